#pragma once
// Pieces the wizards share: the wording of a page and the row of buttons
// that steps through the pages.
class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;
class QWidget;

// A wrapped line of a wizard page; a page's title is bold.
QLabel* fnMakeWizardText(const QString& caption, QWidget* parent = nullptr, bool bold = false);

struct TWizardButtons {
  QPushButton* back;
  QPushButton* next;
  QPushButton* cancel;
  QHBoxLayout* row;
};
// Back, Next and Cancel at the right of a row, Cancel set a little apart.
TWizardButtons fnMakeWizardButtons(QWidget* parent);
