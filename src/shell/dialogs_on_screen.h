#pragma once
// Every dialog of the program fits the screen it opens on: a dialog taller or
// wider than the screen's free area shrinks to it (down to what its contents
// need), and one that would reach past an edge moves back inside.
#include <QObject>

class QWidget;

class TDialogsOnScreen : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Fits dialog, frame included, into the free area of its screen.
void fnFitDialogOnScreen(QWidget& dialog);
