#pragma once
// The arithmetic games on the table: the operator boxes of the two-digit
// target game and their evaluation, the checks and scores of the target
// total, group-sum, magic-square and card-count games, and the exchange of
// two cards that the group-sum and magic-square games are played with.
#include <array>

#include "engine/ports/special_hooks.h"
#include "special/arithmetic_rules.h"

// The three operator boxes beside cells 8, 9 and 10. The rules keep each
// box's operator; the window shows them and reports a choice through
// fnOperatorBoxClick.
struct TBoxPlace {
  int x = 0;
  int y = 0;
};

class TOperatorBoxesView {
 public:
  virtual ~TOperatorBoxesView() = default;
  // A box's size on the table.
  virtual int boxWidth() { return 24; }
  virtual int boxHeight() { return 68; }
  // Top left corners in window coordinates; each box shows its operator.
  virtual void showBoxes(const std::array<TBoxPlace, kOperatorBoxes>& places, const TOperators& ops) {}
  virtual void hideBoxes() {}
  virtual bool boxesShown() { return false; }
};
void fnSetOperatorBoxesView(TOperatorBoxesView* view);
TOperatorBoxesView& fnOperatorBoxesView();

const TOperators& fnCurrentOperators();
// Mode 1 shows the boxes in the operator game and hides them in any other;
// boxes that were hidden show "+" again. Mode 2 hides them. Another mode
// changes nothing.
void fnPlaceOperatorBoxes(int mode);
// Cells 8 to 11 against the target of the two reserves; when they meet it,
// the table's cards go face down to the discard pile and a new round is
// dealt while the stock lasts. True when the target was met.
bool fnEvaluateOperators();
// The player chose operator op in box (from 0): evaluated at once, and a
// won game ends.
void fnOperatorBoxClick(int box, int op);

// The total the five foundations must reach, from the current game number.
int fnGetTargetTotal();
// The checks set score to the game's own value for a win, -52 otherwise.
bool fnCheckFiveFoundationSum(int& score);
bool fnCheckGroupSums(int& score);
bool fnCheckMagicSquare(int& score);
// -104 and 5 for each card in the first eight tableau piles.
int fnScoreTableauCards();

// The games whose two pressed cards change places.
TSpecialPressAnswer fnExchangePress(const TSpecialPress& press);
void fnRegisterArithmeticGames();
