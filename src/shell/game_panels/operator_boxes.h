#pragma once
// The three operator boxes of the two-digit target game: small lists of
// "+", "-", "*" and "/" standing in the gaps right of cells 8, 9 and 10 of
// the table. A choice goes to the game's rules at once.
#include <QListWidget>
#include <array>

#include "special/arithmetic_games.h"

class TOperatorBoxes : public TOperatorBoxesView {
 public:
  explicit TOperatorBoxes(QWidget* table);
  int boxWidth() override;
  int boxHeight() override;
  void showBoxes(const std::array<TBoxPlace, kOperatorBoxes>& places, const TOperators& ops) override;
  void hideBoxes() override;
  bool boxesShown() override;

  std::array<QListWidget*, kOperatorBoxes> lbListBox{};
};

// Installs the boxes over the main window's table (once the window exists).
void fnInstallOperatorBoxes(QWidget* table);
