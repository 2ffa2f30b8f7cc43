#pragma once
// Connects what the engine asks of the main window (labels, commands, clock,
// busy cursor, beep) to frmMain, over the table's window services.
#include "app/front_end.h"
#include "render/table_view_qt.h"

class TMainWindowTableView : public TRenderedTableView {
 public:
  void showMoveCount(int moves) override;
  void historyChanged() override;
  void beep() override;
  void showBusyCursor(bool busy) override;
  void playWinningAnimation() override;
  // The card counter window.
  void cardCounterChanged(int card, int kind, int inOut, int mode) override;
  void wasteTopChanged(int kind) override;
  void recountCardCounter() override;
  void drawCardCounterBoard() override;
};

// Wraps the shell services of frontEnd and gives it the score view; they
// live until the next call or the program's end.
void fnAddMainWindowPorts(TFrontEnd& frontEnd);
