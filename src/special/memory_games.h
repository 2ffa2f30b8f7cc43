#pragma once
// The memory games on the table: cards turned by a press, the run of Ace to
// King in turned order, pairs that leave the table, and the result window
// at the end.
#include <string>

// The run found so far (kept in the hidden reserve 1); a card given joins it
// first, and a card that breaks the run turns every face-up card down again.
int fnSequenceLength(const std::string& cardText);
// A press on a face-down card in the pairs games; the second card of a pair
// decides: a match leaves the table, a miss turns both down again.
bool fnTurnMemoryCard(int card);
// The games register their presses (once at start-up).
void fnRegisterMemoryGames();

// What the result window shows for the game just ended.
struct TMemoryResult {
  int page = 0;  // 0 Pairs, 1 Ace-To-King, 2 Forget me not, 3 Concentration
  bool won = false;
  int start = -52;
  int perMatch = 0;
  int perMiss = 0;
  int matches = 0;
  int misses = 0;
  int total = 0;
  int target = 0;
  int gridRows = 0;  // the pairs grid's rows, 0 when not shown
};
TMemoryResult fnMemoryResult(bool won);

// The result window and what its buttons start.
class TMemoryEndView {
 public:
  virtual ~TMemoryEndView() = default;
  virtual void showResult(const TMemoryResult& result) {}
};
void fnSetMemoryEndView(TMemoryEndView* view);
TMemoryEndView& fnMemoryEndView();
void fnShowMemoryGameEnd(bool won);
