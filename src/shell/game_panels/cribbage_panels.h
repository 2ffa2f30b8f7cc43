#pragma once
// The panels of cribbage solitaire beside the table (rounds left, score to
// win, the tip; the round's score table) and the cribbage square's score
// sheet, as the cribbage games ask for them.
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <memory>

#include "special/cribbage_view.h"

class TCribbageCountGrid;

class TCribbagePanels : public TCribbageView {
 public:
  explicit TCribbagePanels(QWidget* table);
  ~TCribbagePanels() override;
  void showRoundsPanel(bool visible) override;
  void showRoundsLeft(const std::string& rounds) override;
  void showTip(const std::string& tip) override;
  void showRoundScore(const TCribbageRoundScore& score) override;
  void hideRoundScore() override;
  void showSquareSheet(const TCribbageSquareScore& score) override;

  QFrame* pnlCribbage2 = nullptr;
  QFrame* pnlCribbage = nullptr;
  QLabel* lblCribbageNumDeals = nullptr;
  QLabel* lblCribbage_Info = nullptr;
  QLabel* lblScoreToWin = nullptr;
  QLabel* lbl_TotCurrent = nullptr;
  QLabel* lbl_TotPrevious = nullptr;
  QLabel* lbl_Total = nullptr;

 private:
  void place();
  std::unique_ptr<TCribbageCountGrid> grid_;
};

// Installs the panels over the main window's table (once the window exists).
void fnInstallCribbagePanels(QWidget* table);
