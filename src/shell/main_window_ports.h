#pragma once
// Connects what the engine asks of the main window (labels, commands, clock,
// busy cursor, beep) to frmMain. Install after the table's window services,
// which it wraps.
#include "render/table_view_qt.h"

class TMainWindowTableView : public TRenderedTableView {
 public:
  void showMoveCount(int moves) override;
  void beep() override;
  void showBusyCursor(bool busy) override;
  void playWinningAnimation() override;
};

// Wraps the shell services installed now and installs the score view;
// nothing installed is owned by the caller.
void fnInstallMainWindowPorts();
// Puts back what fnInstallMainWindowPorts replaced.
void fnRemoveMainWindowPorts();
