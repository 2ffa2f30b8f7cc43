// The discards the executor runs after a move. Each card goes through the
// executor ("Waste" or "Dest01") so the table and the counter follow; the
// steps then join the player's move.
#include "special/group_discards.h"

#include <array>
#include <string>
#include <vector>

#include "core/card_codes.h"
#include "core/waits.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/fly_card.h"
#include "engine/board/move_counter.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/board/undo_history.h"
#include "engine/play/auto_fill.h"
#include "engine/play/pile_action.h"
#include "engine/ports/table_view.h"
#include "engine/rules/rule_params.h"
#include "special/folded_steps.h"
#include "special/special_games.h"

namespace {
constexpr int kPauseMs = 100;

int tableauCount() { return fnRuleParam(rpTableauCount); }

// Real cards of the pile, bottom first; codes of 0 or less are left out and a pile that does not
// exist gives an empty list, so callers can test the size alone.
std::vector<int> cardsOf(const TPileGroup& group, int index) {
  if (!fnPileExists(group, index)) return {};
  std::vector<int> cards;
  for (const int code : fnPileCodes(fnPileAt(group, index)))
    if (code > 0) cards.push_back(code);
  return cards;
}

// The card flies from its place and the executor takes it to target.
void sendCard(int card, const std::string& target, const std::string& action) {
  TTableView& view = fnTableView();
  view.liftCard(card, true);
  // The source name is looked up before the executor moves the card, while its location is still
  // the old one.
  view.flyCard(card, fnPileNameOfLocation(fnLocateCard(card)), target, false);
  fnDoSingleCardAction(static_cast<int16_t>(card), action);
}

void discard(int card) { sendCard(card, kDiscardName, "Waste"); }

bool sameRanks(const std::vector<int>& a, const std::vector<int>& b) {
  // Ranks are compared place by place, so 5, 9 matches 5, 9 of other suits but not 9, 5.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (fnCardRank(a[i]) != fnCardRank(b[i])) return false;
  return true;
}

// A whole pile to the discard pile without the executor, then one new card:
// the waste's top face up, else the stock's top face down.
void discardPileAndRefill(int pile) {
  TTableView& view = fnTableView();
  // A copy is taken first, because the pile shrinks while its cards fly off from the top down.
  const std::vector<int> cards = cardsOf(TableauPiles, pile);
  for (auto card = cards.rbegin(); card != cards.rend(); ++card)
    fnFlyCardBetween(*card, fnTableauLocation(pile + 1), kLocDiscard, "1");
  view.showPile(kDiscardName);
  if (fnWasteHasCard()) {
    fnFlyCardBetween(fnTopCardOf(StockPiles, kWasteSlot), kLocWaste, fnTableauLocation(pile + 1), "1");
    fnAddMove();
  } else if (fnStockHasCard()) {
    fnFlyCardBetween(fnTopCardOf(StockPiles, kStockSlot), kLocStock, fnTableauLocation(pile + 1), "0", true);
    fnAddMove();
  }
}

// A card of the grid falls one cell down, as part of the move before it.
void shiftPileCard(int from, int to) {
  // Does nothing when there is no card to drop or the cell below is filled, so the column walk can
  // call it for each pair of cells.
  if (fnIsPileEmpty(TableauPiles, from) || !fnIsPileEmpty(TableauPiles, to)) return;
  fnFlyCardBetween(fnTopCardOf(TableauPiles, from), fnTableauLocation(from + 1), fnTableauLocation(to + 1), "");
}

// Waste before stock as in the refill above, but here no move is counted; with both empty the pile
// stays empty.
void dealCardToPile(int pile) {
  if (fnWasteHasCard())
    fnFlyCardBetween(fnTopCardOf(StockPiles, kWasteSlot), kLocWaste, fnTableauLocation(pile + 1), "1");
  else if (fnStockHasCard())
    fnFlyCardBetween(fnTopCardOf(StockPiles, kStockSlot), kLocStock, fnTableauLocation(pile + 1), "0", true);
}

// The top pair of a pile or reserve, one suit, ranks totalling 13.
bool removeTopPairThirteen(TPileGroup& group, int index) {
  const std::vector<int> cards = cardsOf(group, index);
  if (cards.size() < 2) return false;
  const int top = cards.back(), under = cards[cards.size() - 2];
  // Queen and Ace of one suit give 12 + 1; a lone King has 13 but no partner, so it stays.
  if (fnCardSuit(top) != fnCardSuit(under) || fnCardRank(top) + fnCardRank(under) != 13) return false;
  const std::string foundation = fnFoundationPileName(1);
  sendCard(top, foundation, "Dest01");
  sendCard(under, foundation, "Dest01");
  return true;
}

// The first ten piles run upward by one, a joker standing for the rank its
// place needs.
bool firstRowRuns() {
  int start = 0;
  for (int pile = 0; pile < 10; ++pile) {
    const int card = fnTopCardOf(TableauPiles, pile);
    if (fnIsJoker(card)) continue;
    int rank = fnCardRank(card);
    // Steps back to what pile 0 must hold: a 5 on pile 3 goes 4, 3, 2, so the run starts at 2.
    for (int step = 0; step < pile; ++step) rank = fnPrevRank(rank);
    start = rank;
    break;
  }
  // Ten jokers leave no rank to contradict, and the row counts as a run.
  if (start == 0) return true;
  int rank = start;
  for (int pile = 0; pile < 10; ++pile, rank = fnNextRank(rank)) {
    const int card = fnTopCardOf(TableauPiles, pile);
    if (!fnIsJoker(card) && fnCardRank(card) != rank) return false;
  }
  return true;
}
}  // namespace

bool fnIsFourCardRun(int a, int b, int c, int d) {
  const std::array<int, 4> cards{a, b, c, d};
  bool up = true, down = true;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (cards[i] <= 0) return false;
    if (i == 0) continue;
    const int before = fnCardRank(cards[i - 1]), rank = fnCardRank(cards[i]);
    // Each flag survives only if all three steps agree, so 5, 6, 5, 6 clears both.
    up = up && rank == fnNextRank(before);
    down = down && rank == fnPrevRank(before);
  }
  return up || down;
}

void TSpecialGames::removeFourOfAKind() {
  for (int pile = 0; pile < tableauCount(); ++pile) {
    const std::vector<int> cards = cardsOf(TableauPiles, pile);
    // Exactly four cards: a fifth on the pile, even of the same rank, keeps it in place.
    if (cards.size() != 4) continue;
    bool oneRank = true;
    for (const int card : cards) oneRank = oneRank && fnCardRank(card) == fnCardRank(cards[0]);
    if (!oneRank) continue;
    fnWaitMs(kPauseMs);
    // The baseline must be set before the first discard, or the fold would miss that step.
    TFoldedSteps steps;
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) discard(*card);
    // These discards count as moves of their own.
    steps.fold(steps.movesSince());
    return;
  }
}

void TSpecialGames::discardCoveredCard(int pile) {
  fnWaitMs(kPauseMs);
  const std::vector<int> cards = cardsOf(TableauPiles, pile);
  if (cards.size() != 2) return;
  TFoldedSteps steps;
  // The front of the list is the lower of the two cards, the one that is covered.
  discard(cards.front());
  steps.fold();
}

void TSpecialGames::discardFourOfRank(int pile) {
  const std::vector<int> cards = cardsOf(TableauPiles, pile);
  if (cards.size() < 4) return;
  const int rank = fnCardRank(cards.back());
  for (size_t i = cards.size() - 4; i < cards.size(); ++i)
    if (fnCardRank(cards[i]) != rank) return;
  TFoldedSteps steps;
  // From the top card down; anything below the four stays on the pile.
  for (size_t i = 0; i < 4; ++i) discard(cards[cards.size() - 1 - i]);
  // The four count as one move of their own.
  steps.fold(1);
}

void TSpecialGames::removeGridRun() {
  // Cell numbers of a four by four grid, rows first; when a row and a column both run, the row is
  // the one removed.
  static constexpr std::array<std::array<int, 4>, 8> kLines{{{0, 1, 2, 3},
                                                             {4, 5, 6, 7},
                                                             {8, 9, 10, 11},
                                                             {12, 13, 14, 15},
                                                             {0, 4, 8, 12},
                                                             {1, 5, 9, 13},
                                                             {2, 6, 10, 14},
                                                             {3, 7, 11, 15}}};
  for (const auto& line : kLines) {
    std::array<int, 4> cards{};
    for (size_t i = 0; i < line.size(); ++i) cards[i] = fnTopCardOf(TableauPiles, line[i]);
    if (!fnIsFourCardRun(cards[0], cards[1], cards[2], cards[3])) continue;
    TFoldedSteps steps;
    // The run is handed over in foundation 0, filled just before the action and emptied before the
    // fold.
    FoundationPiles[0] = fnPileOfCodes({cards.begin(), cards.end()});
    fnDoPileAction(0, "Selezionate_Dest");
    FoundationPiles[0].clear();
    steps.fold();
    return;
  }
}

void TSpecialGames::discardMatchingPiles() {
  const int count = tableauCount();
  for (int i = 0; i < count; ++i) {
    const std::vector<int> first = cardsOf(TableauPiles, i);
    if (first.size() < 2) continue;
    for (int j = 0; j < count; ++j) {
      if (j == i || !sameRanks(first, cardsOf(TableauPiles, j))) continue;
      fnWaitMs(kPauseMs);
      // The lower-numbered pile goes first and so has first claim on the waste's top card.
      discardPileAndRefill(std::min(i, j));
      discardPileAndRefill(std::max(i, j));
      return;
    }
  }
}

void TSpecialGames::collapseGridColumns() {
  constexpr int kColumns = 5;
  for (int row = 3; row >= 1; --row) {
    for (int column = 0; column < kColumns; ++column) {
      const int cell = row * kColumns + column;
      if (!fnIsPileEmpty(TableauPiles, cell)) continue;
      // An empty cell 17 is filled from 12, 12 from 7 and 7 from 2; the column's top cell is then
      // free for a new card.
      for (int above = cell; above >= kColumns; above -= kColumns) shiftPileCard(above - kColumns, above);
      if (fnIsPileEmpty(TableauPiles, column)) dealCardToPile(column);
    }
  }
  // Row 0 is not visited above, so a top cell emptied on its own gets its card here.
  for (int column = 0; column < kColumns; ++column)
    if (fnIsPileEmpty(TableauPiles, column)) dealCardToPile(column);
}

void TSpecialGames::moveCardFromUnderTop(int fromPile, int toPile) {
  const std::vector<int> cards = cardsOf(TableauPiles, toPile);
  // A single card has none under it, and a negative fromPile names no pile to send to.
  if (cards.size() < 2 || fromPile < 0) return;
  fnFlyCardBetween(cards[cards.size() - 2], fnTableauLocation(toPile + 1), fnTableauLocation(fromPile + 1), "");
}

void TSpecialGames::removeTopPairsThirteen(int pile) {
  TFoldedSteps steps;
  // A removal uncovers new cards, so both piles are looked at again until neither gives a pair;
  // the reserve of the same index is tried only after the tableau pile fails.
  while (removeTopPairThirteen(TableauPiles, pile) || removeTopPairThirteen(ReservePiles, pile)) {
  }
  if (steps.stepsSince() > 0) steps.fold();
}

void TSpecialGames::checkTopPairMatch(int pile) {
  const std::vector<int> cards = cardsOf(TableauPiles, pile);
  if (cards.size() < 2) return;
  const int top = cards.back(), under = cards[cards.size() - 2];
  // Equal ranks match, and so do two cards from rank 11 up, such as 11 on 13; jokers are kept out
  // of the second rule.
  const bool match = fnCardRank(top) == fnCardRank(under) ||
                     (fnCardRank(top) >= 11 && fnCardRank(under) >= 11 && !fnIsJoker(top) && !fnIsJoker(under));
  if (!match) return;
  TFoldedSteps steps;
  discard(top);
  discard(under);
  steps.fold();
}

void TSpecialGames::fillFirstRowFromPiles() {
  // Goes on only if each of the first ten piles holds exactly one card.
  for (int pile = 0; pile < 10; ++pile)
    if (fnCardCountOf(TableauPiles, pile) != 1) return;
  fnAutoFillEmptyTableaus();
  if (!firstRowRuns()) return;
  TFoldedSteps steps;
  for (int pile = 0; pile < 10; ++pile) discard(fnTopCardOf(TableauPiles, pile));
  steps.fold();
  // Counted after the row has gone: up to eight of the fifteen piles 10 to 24 may hold cards for
  // the bottoms to go too.
  int holding = 0;
  for (int pile = 10; pile < 25; ++pile) holding += fnIsPileEmpty(TableauPiles, pile) ? 0 : 1;
  if (holding > 8) return;
  // A second baseline, since the row's moves were taken back and these are to stay counted.
  TFoldedSteps bottoms;
  for (int pile = 10; pile < 25; ++pile)
    if (const int bottom = fnBottomCardOf(TableauPiles, pile); bottom > 0) discard(bottom);
  for (int reserve = 0; reserve < fnReservesInUse(); ++reserve)
    if (const int bottom = fnBottomCardOf(ReservePiles, reserve); bottom > 0) discard(bottom);
  // These moves stay counted; only their steps join the move.
  bottoms.fold(bottoms.movesSince());
}
