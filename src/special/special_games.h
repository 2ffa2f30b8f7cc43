#pragma once
// The special games as the engine sees them: the special layouts' answers
// (special_build_rules.h), the presses of the registered codes
// (special_codes.h) and the routines the executor calls after a move. Each
// family's file defines the members it brings.
#include "special/special_build_rules.h"

class TSpecialGames : public TSpecialGameRules {
 public:
  TSpecialPressAnswer pressCard(const TSpecialPress& press) override;
  TSpecialPressAnswer pressSelection(const TSpecialPress& press) override;
  void forceDragModeForGame() override;

  // Group discards after a move (group_discards.cpp).
  void removeFourOfAKind() override;
  void discardCoveredCard(int pile) override;
  void discardFourOfRank(int pile) override;
  void removeGridRun() override;
  void discardMatchingPiles() override;
  void collapseGridColumns() override;
  void moveCardFromUnderTop(int fromPile, int toPile) override;
  void removeTopPairsThirteen(int pile) override;
  void checkTopPairMatch(int pile) override;
  void fillFirstRowFromPiles() override;

  // Closing gaps in rows (row_gaps.cpp).
  void stripGapsWhenStockEmpty() override;
  bool closeRowGap(int pile) override;
  void slideRowPiles(int pile) override;
  void closeSingleRowGap(const TRowPlaces& before) override;

  // Captions, scored grids, cribbage rounds and numbered piles (scored_games.cpp).
  void drawTableIndicators() override;
  void placeTablePanels() override;
  void drawFoundationNextCards() override;
  void drawStockCounter() override;
  bool isDealGroupDone() override;
  void drawNextRankCaption() override;
  void drawJokerValues() override;
  void drawPileCardCounts() override;
  void drawFoundationSuits(int foundation) override;
  void drawPokerSquareScore(int mode, int card) override;
  void moveTopCardToBottom(int pile) override;
  void playOnDealtBoard() override;
  bool isTopSumNinetyOne() override;
  bool checkFoundationsFull() override;
  bool checkSecondRowFilled() override;
  void hideCribbagePanel() override;
  void finishCribbageRound() override;
  void scoreCribbageSquare() override;
  bool cribbageStockClick() override;
  void moveCourtCardToFoundation(int card) override;
  void collectRankCircle() override;

  // Gap and chess-move grids (gap_games.cpp, chess_grid_games.cpp).
  bool moveIntoGap(int card, int pileIndex, int slot) override;
  bool moveInRowGrid(int card, int pileIndex, int slot) override;
  int countGridRuns() override;
  // The row whose columns each take one suit (column_suit_games.cpp).
  void moveRowCard(int card, const std::vector<int>& workList) override;

  // Ten-count (ten_count.cpp).
  int tenCountPartialScore(const std::string& group, int width) override;
  void drawTenCountHint() override;
  // Arithmetic and target games (arithmetic_games.cpp).
  bool checkGroupSums(int& score) override;
  bool checkFiveFoundationSum(int& score) override;
  bool checkMagicSquare(int& score) override;
  int scoreTableauCards() override;
  void evaluateOperators() override;
  void placeOperatorBoxes(int mode) override;

  // Jump games (jump_games.cpp).
  void jumpMove(int fromLocation, int toPile) override;
  void swapCardsByRule(int card, int pile) override;

  // Memory games (memory_games.cpp).
  int sequenceLength() override;
  int countForgetMeNotMatches() override;
  void checkForgetMeNotDone() override;
  void showMemoryGameEnd(bool won) override;
  bool dealStockToFoundations() override;

  // Piles building each their own way (pile_directions.cpp).
  bool reversePileOrder(int index) override;
  void carryStepMark(int mark) override;
};

// Makes the engine ask the special games (once at start-up).
void fnInstallSpecialGameRules();
