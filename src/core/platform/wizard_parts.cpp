#include "core/platform/wizard_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QLabel* fnMakeWizardText(const QString& caption, QWidget* parent, bool bold) {
  auto* label = new QLabel(caption, parent);
  label->setWordWrap(true);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

TWizardButtons fnMakeWizardButtons(QWidget* parent) {
  TWizardButtons buttons{new QPushButton("< &Back", parent), new QPushButton("&Next >", parent),
                         new QPushButton("Cancel", parent), new QHBoxLayout};
  buttons.back->setObjectName("btnBack");
  buttons.next->setObjectName("btnNext");
  buttons.cancel->setObjectName("btnCancel");
  buttons.row->addStretch();
  buttons.row->addWidget(buttons.back);
  buttons.row->addWidget(buttons.next);
  buttons.row->addSpacing(10);
  buttons.row->addWidget(buttons.cancel);
  return buttons;
}
