#pragma once
// Every dialog of the program fits the screen it opens on: a dialog taller or
// wider than the screen's free area shrinks to it, its contents scrolling
// when they need more room, and one that would reach past an edge moves back
// inside.
#include <QObject>

class QWidget;

// The scroll area that holds the contents of a dialog too large for its screen.
inline constexpr const char* kContentsScrollName = "scrDialogContents";

class TDialogsOnScreen : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Fits dialog, frame included, into the free area of its screen.
void fnFitDialogOnScreen(QWidget& dialog);
