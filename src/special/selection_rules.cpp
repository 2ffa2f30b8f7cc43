/*
 * Keeps the player's selection and judges it: which cards are free to pick, and whether the picked
 * ones form an allowed group. The selection is the code string in foundation pile 0, in the order
 * of picking; fnToggleSelected changes it and the tests read it through fnSelectedCards. Pyramid
 * tests work on slots, where gaps count, while the row tests work on places counted over cards
 * only. Most functions just answer, but fnIsRowPairSelectionValid can also play the pair.
 */
#include "special/selection_rules.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/card_codes.h"
#include "core/waits.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/board_tally.h"
#include "engine/board/card_table.h"
#include "engine/board/move_counter.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/board/row_places.h"
#include "engine/board/undo_history.h"
#include "engine/game/score.h"
#include "engine/game/win_check.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/table_view.h"
#include "engine/rules/rule_params.h"

namespace {
TPileString& selection() { return FoundationPiles[0]; }

// The cap keeps loops over the rows within the tableau if the rule parameter is larger.
int rowCount() { return std::min(fnRuleParam(rpTableauCount), kTableauCount); }

bool sameRankOrSuit(int a, int b) { return fnCardRank(a) == fnCardRank(b) || fnCardSuit(a) == fnCardSuit(b); }

// The code at a slot of a pyramid row; 0 for a gap or beyond the row.
int slotCard(int row, int slot) {
  // Callers may ask for slots outside the row: in a narrowing pyramid slot 0 is covered by slots
  // -1 and 0, and -1 reads as a gap.
  if (row < 0 || row >= rowCount() || slot < 0) return 0;
  const TPileString& pile = TableauPiles[static_cast<size_t>(row)];
  const size_t offset = static_cast<size_t>(slot) * kCodeWidth;
  return offset + kCodeWidth <= pile.size() ? fnPileCodeAt(pile, offset) : 0;
}

bool rowEmpty(int row) { return fnHoldsOnlyGaps(TableauPiles[static_cast<size_t>(row)]); }

struct TSlotPlace {
  int row = -1;
  int slot = -1;
};

// Searches from the last row upwards, so the lowest row holding the code wins; row -1 means not
// found.
TSlotPlace findInRows(int card, int first, int last) {
  for (int row = last; row >= first; --row) {
    const size_t offset = fnFindCodeOffset(TableauPiles[static_cast<size_t>(row)], card);
    if (offset != std::string::npos) return {row, static_cast<int>(offset / kCodeWidth)};
  }
  return {};
}

// A range with first above last is empty and gives true, which makes a card in the last row free.
bool rowsEmpty(int first, int last) {
  for (int row = first; row <= last; ++row)
    if (!rowEmpty(row)) return false;
  return true;
}

// The pyramid widens downwards when its first row holds fewer cards than its second.
bool widens() { return fnRuleParam(rpTableauDeal(0)) < fnRuleParam(rpTableauDeal(1)); }

// The two slots of the next row that cover a slot.
std::pair<int, int> coveringSlots(int slot, bool widening) {
  // Slot 2 is covered by 2 and 3 when widening, by 1 and 2 when narrowing. With the flag reversed,
  // the same sum gives the slots of the row above that this slot covers.
  return widening ? std::pair{slot, slot + 1} : std::pair{slot - 1, slot};
}

// Where a card stands in the row, counted over cards only; -1 when absent.
int rowIndexOf(const std::vector<int>& row, int card) {
  const auto found = std::find(row.begin(), row.end(), card);
  return found == row.end() ? -1 : static_cast<int>(found - row.begin());
}

// Code 112: the column of a row place, the rows laid alternately.
int serpentineColumn(int index) {
  constexpr int kPerRow = 11;
  const int column = index % kPerRow;
  // Odd rows run backwards: place 10 is column 10, place 11 lies under it in column 10 too, and
  // place 21 is back in column 0.
  return (index / kPerRow) % 2 == 0 ? column : kPerRow - 1 - column;
}

// Code 33: the grid of 28 cells in rows of seven.
constexpr int kChainColumns = 7;
}  // namespace

std::vector<int> fnSelectedCards() {
  std::vector<int> cards;
  for (const int code : fnPileCodes(selection()))
    if (code > 0) cards.push_back(code);
  return cards;
}

bool fnIsSelected(int card) { return fnFindCodeOffset(selection(), card) != std::string::npos; }

bool fnToggleSelected(int card) {
  if (fnIsSelected(card)) {
    fnFindCardInPile(FoundationPiles, 0, card, fmDelete);
    return false;
  }
  // Added at the end, because fnIsCardFree and the chain test depend on the order of picking.
  selection() += fnCardCodeText(card);
  return true;
}

std::vector<int> fnRowCards() {
  std::vector<int> cards;
  for (const int code : fnPileCodes(TableauPiles[0]))
    if (code > 0) cards.push_back(code);
  return cards;
}

// Matches only the bottom card of a pile, whereas fnTableauPileOf finds a card at any depth.
int fnPileOfFirstCard(int card) {
  for (int pile = 0; pile < rowCount(); ++pile)
    if (fnBottomCardOf(TableauPiles, pile) == card) return pile;
  return -1;
}

int fnTableauPileOf(int card) {
  for (int pile = 0; pile < rowCount(); ++pile)
    if (fnFindCodeOffset(TableauPiles[static_cast<size_t>(pile)], card) != std::string::npos) return pile;
  return -1;
}

// A card is free when both covering slots are gaps. With selectionMayCover, one covering card is
// accepted as well, provided it was the first one selected.
bool fnIsCardFree(int card, bool selectionMayCover) {
  const int rows = rowCount();
  const TSlotPlace at = findInRows(card, 0, rows - 1);
  if (at.row < 0) return false;
  if (rowsEmpty(at.row + 1, rows - 1)) return true;
  const auto [left, right] = coveringSlots(at.slot, widens());
  const int a = slotCard(at.row + 1, left), b = slotCard(at.row + 1, right);
  if (a == 0 && b == 0) return true;
  if (!selectionMayCover) return false;
  const std::vector<int> selected = fnSelectedCards();
  // Holds the single cover when just one slot is filled; the next line refuses the case where both
  // are.
  const int cover = a == 0 ? b : a;
  if ((a != 0 && b != 0) || selected.empty() || selected.front() != cover) return false;
  // With two cards selected, the second must not be one that this card itself covers in the row
  // above.
  if (selected.size() == 2 && at.row > 0) {
    const auto [upLeft, upRight] = coveringSlots(at.slot, !widens());
    const int second = selected[1];
    if (second == slotCard(at.row - 1, upLeft) || second == slotCard(at.row - 1, upRight)) return false;
  }
  return true;
}

bool fnIsCardFreeTwoHalves(int card) {
  const int rows = rowCount();
  const int half = rows / 2;
  // The lower half is searched first. With 7 rows, half is 3, so the halves are rows 4 to 6 and
  // rows 1 to 3, and row 0 belongs to neither.
  for (const int first : {rows - half, rows - 2 * half}) {
    const int last = first + half - 1;
    const TSlotPlace at = findInRows(card, first, last);
    if (at.row < 0) continue;
    if (rowsEmpty(at.row + 1, last)) return true;
    // Both halves are read as widening downwards, so the covers are always the same slot and the
    // one after it.
    return slotCard(at.row + 1, at.slot) == 0 && slotCard(at.row + 1, at.slot + 1) == 0;
  }
  return false;
}

bool fnIsSelectionContiguous() {
  const std::vector<int> row = fnRowCards();
  // A court card taken from a foundation (code 41) has no place in the row to keep.
  const auto inRow = std::count_if(row.begin(), row.end(), [](int card) { return fnIsSelected(card); });
  if (inRow == 0) return false;
  size_t start = 0;
  while (start < row.size() && !fnIsSelected(row[start])) ++start;
  const size_t selected = static_cast<size_t>(inRow);
  // Too few places are left for an unbroken run, and the loop below would read past the row.
  if (start + selected > row.size()) return false;
  for (size_t i = start; i < start + selected; ++i)
    if (!fnIsSelected(row[i])) return false;
  return true;
}

// Looks only at the cards just outside the first and last selected places; whether the cards
// between are selected is not tested here.
bool fnAreSelectionNeighboursMatched() {
  const std::vector<int> selected = fnSelectedCards();
  if (selected.empty()) return false;
  const std::vector<int> row = fnRowCards();
  int first = static_cast<int>(row.size()), last = -1;
  for (const int card : selected) {
    const int index = rowIndexOf(row, card);
    if (index < 0) return false;
    first = std::min(first, index);
    last = std::max(last, index);
  }
  // Both outer neighbours must exist: in a row of 6 cards the selection has to lie within places 1
  // to 4.
  if (first < 1 || last + 1 >= static_cast<int>(row.size())) return false;
  return sameRankOrSuit(row[static_cast<size_t>(first - 1)], row[static_cast<size_t>(last + 1)]);
}

// Without perform this is a plain test. With it the right card takes the left card's place, the
// left card goes to foundation pile 1, and the row closes up.
bool fnIsRowPairSelectionValid(bool perform) {
  const std::vector<int> selected = fnSelectedCards();
  if (selected.size() != 2) return false;
  const std::vector<int> row = fnRowCards();
  const int x = rowIndexOf(row, selected[0]), y = rowIndexOf(row, selected[1]);
  if (x < 0 || y < 0) return false;
  const int distance = std::abs(x - y);
  // Distance is counted over cards, so gaps do not matter: places 4 and 5 fit, and so do 4 and 7.
  if ((distance != 1 && distance != 3) || !sameRankOrSuit(selected[0], selected[1])) return false;
  if (!perform) return true;

  const int left = row[static_cast<size_t>(std::min(x, y))], right = row[static_cast<size_t>(std::max(x, y))];
  // Taken before anything changes, so that it holds the row and the selection as they were.
  fnPushUndoSnapshot(true, true);
  fnWaitMs(200);
  TRowPlaces shown = fnRowCardPlaces();
  const auto placeOf = [&shown](int card) {
    return std::find_if(shown.begin(), shown.end(), [card](const TRowCardPlace& p) { return p.card == card; });
  };
  fnTableView().flyCardBetweenPlaces(right, placeOf(right)->place, placeOf(left)->place, true);
  // Records the flight just shown; otherwise closeSingleRowGap would find the right card at its
  // old place and fly it again.
  placeOf(right)->place = placeOf(left)->place;
  TPileString& pile = TableauPiles[0];
  // Deleted before its code is written over the left card, or the row would hold the same code
  // twice and the search could hit the wrong one.
  fnFindCardInPile(TableauPiles, 0, right, fmDeleteWithGapBelow);
  const size_t at = fnFindCodeOffset(pile, left);
  if (at != std::string::npos) pile.replace(at, kCodeWidth, fnCardCodeText(right));
  selection().clear();
  fnAddCardToPile(FoundationPiles, 1, left, "1");
  fnAddMove();
  // Must follow the changes to the row string, since it compares the places shown before with
  // those the row gives now.
  fnSpecialGames().closeSingleRowGap(shown);
  fnUpdateScore();
  fnRefreshWonFlag();
  return true;
}

// Card b must be next to a in row order, or be the nearest card before or after it in the same
// column, or stand beside one of those two. From place 13, in column 8, the candidates are 12, 14,
// 7 to 9 and 29 to 31, as far as the row reaches.
bool fnIsGridPairSelectionValid(int a, int b) {
  const std::vector<int> row = fnRowCards();
  const int at = rowIndexOf(row, a);
  if (at < 0 || rowIndexOf(row, b) < 0 || !sameRankOrSuit(a, b)) return false;
  const int count = static_cast<int>(row.size());
  std::vector<int> candidates{at - 1, at + 1};
  const int column = serpentineColumn(at);
  for (int i = at - 1; i >= 0; --i)
    if (serpentineColumn(i) == column) {
      candidates.insert(candidates.end(), {i, i - 1, i + 1});
      break;
    }
  for (int i = at + 1; i < count; ++i)
    if (serpentineColumn(i) == column) {
      candidates.insert(candidates.end(), {i, i - 1, i + 1});
      break;
    }
  // At the turn of a row a candidate can be the card itself: from place 11 the column match is 10,
  // and 10 + 1 is 11 again.
  return std::any_of(candidates.begin(), candidates.end(),
                     [&](int i) { return i >= 0 && i < count && i != at && row[static_cast<size_t>(i)] == b; });
}

// Returns true for a chain that is valid so far; complete tells whether it also reaches the right
// edge.
bool fnIsValidSelectionChain(bool& complete) {
  // Cleared first, so each refusal below leaves it false.
  complete = false;
  const std::vector<int> selected = fnSelectedCards();
  if (selected.empty()) return false;
  const int cells = fnRuleParam(rpTableauCount);
  int leftCount = 0, rightCount = 0;
  int previousCell = -1, previousCard = 0;
  for (const int card : selected) {
    const int cell = fnTableauPileOf(card);
    if (cell < 0) return false;
    const int column = cell % kChainColumns;
    leftCount += column == 0 ? 1 : 0;
    rightCount += column == kChainColumns - 1 ? 1 : 0;
    if (previousCell < 0) {
      // The chain has to start in the left column.
      if (column != 0) return false;
    } else {
      const int r1 = fnCardRank(previousCard), r2 = fnCardRank(card);
      // Equal ranks fit as well as neighbouring ones, and King and Ace join in either order.
      const bool ranksFit = std::abs(r1 - r2) <= 1 || (r1 == 13 && r2 == 1) || (r1 == 1 && r2 == 13);
      const int dc = column - previousCell % kChainColumns, dr = cell / kChainColumns - previousCell / kChainColumns;
      // Diagonal steps count. Row and column are compared separately, so cells 6 and 7 are not
      // neighbours: their columns differ by 6.
      const bool around = std::abs(dc) <= 1 && std::abs(dr) <= 1 && cell <= cells - 1;
      if (!ranksFit || !around) return false;
    }
    previousCell = cell;
    previousCard = card;
  }
  // Each edge column may be used once only, so a second card in the left or right column breaks
  // the chain.
  if (leftCount > 1 || rightCount > 1) return false;
  complete = leftCount == 1 && rightCount == 1;
  return true;
}
