#pragma once
// The player's steps around the help window in the program built through
// its real entry: F1 in a window, the page shown, the help closed.
#include <QApplication>
#include <QString>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>

#include "shell/help/help_window.h"

inline QString shownPage() { return fnHelpBrowser() ? fnHelpBrowser()->source().fileName() : QString(); }

inline QWidget* helpWindow() { return fnHelpBrowser() ? fnHelpBrowser()->window() : nullptr; }

inline bool helpShown() { return helpWindow() && helpWindow()->isVisible(); }

// F1 pressed in a window, through the window system as the player's key.
inline void pressF1In(QWidget* window) {
  window->activateWindow();
  // A window the platform never activates still takes the key.
  [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window);
  QTest::keyClick(window->windowHandle(), Qt::Key_F1);
  QTest::qWait(20);
}

inline void closeHelp() {
  if (helpWindow()) helpWindow()->close();
  QTest::qWait(20);
}
