/*
 * Answers the engine's questions about special layouts from the piles as they lie: may a card go
 * here, is it uncovered, are two cells neighbours, which cell does a jump pass over. Small helpers
 * and fixed tables describe the shapes, and the methods combine them with the rule parameters. A
 * tableau location counts from 1 but a cell or pile index from 0, so location 1 is cell 0.
 * isNextToLastPlaced also writes to MainGame.
 */
#include "special/special_build_rules.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "core/card_codes.h"
#include "engine/board/board_queries.h"
#include "engine/rules/foundation_rules.h"
#include "engine/board/main_game.h"
#include "engine/board/undo_history.h"
#include "engine/rules/special_traits.h"
#include "special/pile_directions.h"

namespace {

using TCellList = std::vector<int>;

bool contains(const TCellList& cells, int cell) { return std::find(cells.begin(), cells.end(), cell) != cells.end(); }

bool tableauEmpty(int index) { return fnIsPileEmpty(TableauPiles, index); }

// Both ends count. A range with first past last passes, so a card at the edge of its block is free
// in isBlockFreeLeft and isBlockFreeRight.
bool tableauCellsEmpty(int first, int last) {
  for (int index = first; index <= last; ++index)
    if (!tableauEmpty(index)) return false;
  return true;
}

bool reservesEmpty(int first, int last) {
  for (int index = first; index <= last; ++index)
    if (!fnIsPileEmpty(ReservePiles, index)) return false;
  return true;
}

// The 3 x 4 grid of rule 170, diagonals included.
const std::array<TCellList, 12> kNeighbours12{{{1, 2, 3},
                                               {0, 2, 4, 5},
                                               {0, 1, 3, 5, 6},
                                               {0, 2, 6, 7},
                                               {1, 5, 8},
                                               {1, 2, 4, 8, 9},
                                               {2, 3, 7, 9, 10},
                                               {3, 6, 10},
                                               {4, 5, 9, 11},
                                               {5, 6, 8, 10, 11},
                                               {6, 7, 9, 11},
                                               {8, 9, 10}}};

// The twelve-cell frame of rule 208.
const std::array<TCellList, 12> kAdjacent12{{{1, 2, 3, 9, 10, 11},
                                             {0, 2, 3, 8},
                                             {0, 1, 3, 7},
                                             {0, 1, 2, 4, 5, 6},
                                             {3, 5, 6, 11},
                                             {3, 4, 6, 10},
                                             {3, 4, 5, 7, 8, 9},
                                             {2, 6, 8, 9},
                                             {1, 6, 7, 9},
                                             {0, 6, 7, 8, 10, 11},
                                             {0, 5, 9, 11},
                                             {0, 4, 9, 10}}};

// Lines of the grid of rule 139: outer pile -> the grid cells at its end.
TCellList gridLineOfOuterPile(int outerPile) {
  // Both end piles of a line give the same cells. isGridLineOpen repeats this pairing in its own
  // tables, so the two must change together.
  switch (outerPile) {
    case 0:
    case 10: return {0, 4, 8};
    case 1:
    case 9: return {1, 5, 9};
    case 2:
    case 8: return {2, 6, 10};
    case 3:
    case 7: return {3, 7, 11};
    case 4:
    case 13: return {0, 1, 2, 3};
    case 5:
    case 12: return {4, 5, 6, 7};
    case 6:
    case 11: return {8, 9, 10, 11};
    default: return {};
  }
}

// The 13-cell diamond: (from, to, over) of the jumps two rows apart.
constexpr std::array<std::array<int, 3>, 20> kDiamondJumps{
    {{0, 5, 2},  {0, 7, 3},  {1, 9, 5},  {2, 8, 5},  {2, 10, 6},  {3, 9, 6},  {3, 11, 7},
     {4, 10, 7}, {5, 0, 2},  {5, 12, 9}, {7, 0, 3},  {7, 12, 10}, {8, 2, 5},  {9, 1, 5},
     {9, 3, 6},  {10, 2, 6}, {10, 4, 7}, {11, 3, 7}, {12, 5, 9},  {12, 7, 10}}};

// The rows hold 1, 4, 3, 4 and 1 cells, so no fixed step leads two rows on and kDiamondJumps lists
// those jumps.
int diamondRow(int cell) {
  if (cell == 0) return 0;
  if (cell <= 4) return 1;
  if (cell <= 7) return 2;
  if (cell <= 11) return 3;
  return 4;
}

// Rule 113: the 5 x 5 grid's orthogonal neighbours inside the grid.
bool gridNeighbour25(int a, int b) {
  if (a < 0 || a > 24 || b < 0 || b > 24) return false;
  if (b == a + 5 || b == a - 5) return true;
  return a / 5 == b / 5 && (b == a + 1 || b == a - 1);
}

int cardsOf(const TPileGroup& group, int index) { return fnCardCountOf(group, index); }

}  // namespace

// A filled foundation asks for its suit, an empty one for the start rank or, without startRank, a
// new suit in the colour opposite to the pile on its left. Past foundation 0 the left pile must
// also hold the card's rank: a 7 goes on foundation 2 only if foundation 1 has a 7.
bool TSpecialGameRules::canPlaceByRowNeighbour(int card, int f, bool startRank) {
  if (!fnIsPileEmpty(FoundationPiles, f)) {
    if (fnCardSuit(fnBottomCardOf(FoundationPiles, f)) != fnCardSuit(card)) return false;
  } else if (startRank) {
    if (fnCardRank(card) != fnRuleParam(rpFoundationStartRule(f))) return false;
  } else if (f > 0) {
    if (fnIsPileEmpty(FoundationPiles, f - 1) ||
        fnIsRedCard(fnBottomCardOf(FoundationPiles, f - 1)) == fnIsRedCard(card))
      return false;
    for (int j = 0; j < 4; ++j)
      if (!fnIsPileEmpty(FoundationPiles, j) && fnCardSuit(fnBottomCardOf(FoundationPiles, j)) == fnCardSuit(card))
        return false;
  }
  if (f == 0) return true;
  const TPileString& before = fnPileAt(FoundationPiles, f - 1);
  for (size_t at = 0; at + kCodeWidth <= before.size(); at += kCodeWidth)
    if (fnCardRank(fnPileCodeAt(before, at)) == fnCardRank(card)) return true;
  return false;
}

// The opening rank takes the leftmost empty cell. Other ranks need a filled cell with an empty one
// after it: with cells 0 to 2 filled, cell 2 qualifies. Cell 7 ends the row and has no next cell
// to test.
bool TSpecialGameRules::canPlaceOnEmptyRowCell(int card, int cell, int openingRank) {
  if (fnLocateCard(card) >= 0) return false;
  if (fnCardRank(card) == openingRank) {
    if (!tableauEmpty(cell)) return false;
    for (int index = 0; index < cell; ++index)
      if (tableauEmpty(index)) return false;
    return cell < fnTableauPilesInUse();
  }
  if (tableauEmpty(cell)) return false;
  if (cell == 0) return tableauEmpty(1);
  return !tableauEmpty(cell - 1) && (cell == 7 || tableauEmpty(cell + 1));
}

// Foundations 0 and 1 open with aces of one colour, 2 and 3 with kings of the other. A red ace on
// 0 leaves a red ace for 1 and black kings for 2 and 3.
bool TSpecialGameRules::isFoundationPairColourOk(int f, int card) {
  const int own = f <= 1 ? 0 : 2;
  const int other = f <= 1 ? 2 : 0;
  const bool red = fnIsRedCard(card);
  for (int j : {own, own + 1}) {
    if (fnIsPileEmpty(FoundationPiles, j)) continue;
    if (fnIsRedCard(fnTopCardOf(FoundationPiles, j)) != red) return false;
    break;
  }
  for (int j : {other, other + 1})
    if (!fnIsPileEmpty(FoundationPiles, j) && fnIsRedCard(fnTopCardOf(FoundationPiles, j)) == red) return false;
  if (!fnFoundationSuitsDistinct(0, 1, 2, 3, card, -1)) return false;
  return fnCardRank(card) == (f <= 1 ? 1 : 13);
}

// A jack or king opens an empty foundation of that start rank if its partner in suit, the ace or
// the queen, tops a tableau pile or the waste. Aces and queens are refused; other ranks build down
// in suit, a 10 on the jack.
bool TSpecialGameRules::canPlaceCourtCard(int card, int top, int f) {
  if (!fnSpecialHas(hkCourtCardToFoundation)) return false;
  const int rank = fnCardRank(card);
  if (rank == 1 || rank == 12) return false;
  if (rank == 11 || rank == 13) {
    if (!fnIsPileEmpty(FoundationPiles, f) || fnRuleParam(rpFoundationStartRule(f)) != rank) return false;
    const int partnerRank = rank == 11 ? 1 : 12;
    const auto isPartner = [&](int code) {
      return code > 0 && fnCardRank(code) == partnerRank && fnCardSuit(code) == fnCardSuit(card);
    };
    for (int t = 0; t < fnTableauPilesInUse(); ++t)
      if (isPartner(fnTopCardOf(TableauPiles, t))) return true;
    return isPartner(fnTopCardOf(StockPiles, kWasteSlot));
  }
  return top > 0 && fnCardSuit(top) == fnCardSuit(card) && rank == fnCardRank(top) - 1;
}

bool TSpecialGameRules::isEmptyTableauFromOutside(int card, int cell) {
  return tableauEmpty(cell) && fnLocateCard(card) <= 0;
}

// Reserves 0 to 4 are one group: reserve 2 needs 3 and 4 empty. Otherwise the test runs to 9, so 7
// needs 8 and 9.
bool TSpecialGameRules::areReservesEmptyAfter(int reserve) {
  return reservesEmpty(reserve + 1, reserve >= 0 && reserve <= 4 ? 4 : 9);
}

// The last placed pile is the first one filled now but empty in the last snapshot; without one,
// cell 0 stands in. On an empty tableau each empty cell is accepted. Asking has a side effect: an
// accepted cell is stored in m_PileDirs1.
bool TSpecialGameRules::isNextToLastPlaced(int cell) {
  if (!tableauEmpty(cell)) return false;
  if (!fnAnyTableauHoldsCard()) {
    MainGame.m_PileDirs1 = -1;
  } else {
    TPileGroup before;
    int last = 0;
    if (fnLastTableauSnapshot(before)) {
      for (int index = 0; index < fnTableauPilesInUse(); ++index) {
        if (!tableauEmpty(index) && fnIsPileEmpty(before, index)) {
          last = index;
          break;
        }
      }
    }
    if (!gridNeighbour25(last, cell)) return false;
  }
  MainGame.m_PileDirs1 = static_cast<int16_t>(cell);
  return true;
}

bool TSpecialGameRules::isInGridLine(int outerPile, int cell) { return contains(gridLineOfOuterPile(outerPile), cell); }

// One empty pile at either end of the cell's column or row is enough. Cell 6 is column 2, row 1,
// so piles 2, 8, 5 and 12 are asked.
bool TSpecialGameRules::isGridLineOpen(int cell) {
  if (cell < 0 || cell > 11) return false;
  static constexpr std::array<std::array<int, 2>, 4> kColumnEnds{{{0, 10}, {1, 9}, {2, 8}, {3, 7}}};
  static constexpr std::array<std::array<int, 2>, 3> kRowEnds{{{4, 13}, {5, 12}, {6, 11}}};
  const auto& column = kColumnEnds[static_cast<size_t>(cell % 4)];
  const auto& row = kRowEnds[static_cast<size_t>(cell / 4)];
  return tableauEmpty(column[0]) || tableauEmpty(column[1]) || tableauEmpty(row[0]) || tableauEmpty(row[1]);
}

int TSpecialGameRules::pileDirection(int index) { return fnGetPileDirection(index); }

// A negative argument is a location with its sign turned, otherwise a card to look up. The rows
// are twelve wide: location 3 is cell 2 and needs cells 14 and 26 empty, location 13 needs only
// cell 24.
bool TSpecialGameRules::isRowPileUncovered(int cardOrCell) {
  const int pile = cardOrCell < 0 ? -cardOrCell : fnLocateCard(cardOrCell);
  if (pile >= 1 && pile <= 12) return tableauEmpty(pile + 11) && tableauEmpty(pile + 23);
  if (pile >= 13 && pile <= 24) return tableauEmpty(pile + 11);
  return true;
}

// Steps down one grid width at a time: in 4 rows of 8, pile 10 needs 18 and 26 empty. Without grid
// parameters nothing blocks.
bool TSpecialGameRules::isColumnBelowEmpty(int pile) {
  const int rows = fnRuleParam(rpGridRows), columns = fnRuleParam(rpGridColumns);
  if (rows <= 0 || columns <= 0) return true;
  for (int below = pile + columns; below < rows * columns; below += columns)
    if (!tableauEmpty(below)) return false;
  return true;
}

bool TSpecialGameRules::isPileBelow(int cardA, int cardB) {
  if (cardA <= 0 || cardB <= 0) return false;
  const TPileLocation b = fnLocateCard(cardB);
  return fnIsTableauLocation(b) && fnLocateCard(cardA) == b + 12;
}

// In blocks of four, locations up to 16 need the later cells of their block empty, higher ones the
// earlier cells. Location 6 is cell 5 and tests 6 and 7; location 22 is cell 21 and tests 20.
// isBlockFreeRight tests the opposite sides.
bool TSpecialGameRules::isBlockFreeLeft(int location) {
  if (location < 1 || location > 32) return false;
  const int blockStart = (location - 1) / 4 * 4 + 1;
  if (location <= 16) return tableauCellsEmpty(location, blockStart + 2);
  return tableauCellsEmpty(blockStart - 1, location - 2);
}

bool TSpecialGameRules::isBlockFreeRight(int location) {
  if (location < 1 || location > 32) return false;
  const int blockStart = (location - 1) / 4 * 4 + 1;
  if (location <= 16) return tableauCellsEmpty(blockStart - 1, location - 2);
  return tableauCellsEmpty(location, blockStart + 2);
}

bool TSpecialGameRules::isOuterPileGroup(int cell) { return (cell >= 0 && cell <= 2) || (cell >= 9 && cell <= 11); }

bool TSpecialGameRules::isNeighbourCell12(int cellA, int cellB) {
  if (cellA <= -1 && cellA >= -20) return contains({1, 2, 3, 5, 6, 8, 9, 10}, cellB);
  if (cellA < 0 || cellA > 11) return false;
  return contains(kNeighbours12[static_cast<size_t>(cellA)], cellB);
}

// Returns a column from 1 to 8, not a place in the pile. Gaps are not counted and every second row
// runs backwards: the eleventh card has k = 10, row 1, column 2, and gives 8 - 2 = 6.
int TSpecialGameRules::locateGridCard(int card) {
  const TPileString& row = fnPileAt(TableauPiles, 0);
  int k = 0;
  for (size_t at = 0; at + kCodeWidth <= row.size(); at += kCodeWidth) {
    if (row.compare(at, kCodeWidth, kGap) == 0) continue;
    if (fnPileCodeAt(row, at) == card) {
      const int column = k % 8;
      return (k / 8) % 2 == 0 ? column + 1 : 8 - column;
    }
    ++k;
  }
  return -1;
}

bool TSpecialGameRules::isRowEndOrExposed(int cell) {
  // These are the ends of rows of 10, 6, 8, 6 and 10 cells. Settling them first keeps the
  // neighbour tests below inside one row.
  if (contains({0, 9, 10, 15, 16, 23, 24, 29, 30, 39}, cell)) return true;
  if (cell < 0 || cell > 39) return false;
  return tableauEmpty(cell - 1) || tableauEmpty(cell + 1);
}

bool TSpecialGameRules::isOnLine12(int line, int cell) {
  static const std::array<TCellList, 4> kLines{{{1, 4, 8, 11}, {2, 4, 7, 11}, {1, 5, 8, 10}, {2, 5, 7, 10}}};
  return line >= 0 && line <= 3 && contains(kLines[static_cast<size_t>(line)], cell);
}

// The table holds each pair both ways, so the cells may be swapped. It also joins cells across the
// frame, such as 1 and 8.
bool TSpecialGameRules::isAdjacentCell12(int cellA, int cellB) {
  return cellA >= 0 && cellA <= 11 && contains(kAdjacent12[static_cast<size_t>(cellA)], cellB);
}

// The pile eight cells earlier gives the reference rank. Once the column's first two piles are
// filled they fix its direction: 5 then 6 means upward, so cell 16 below them takes a 7. Until
// then one rank either way will do.
bool TSpecialGameRules::canBuildByReferenceRow(int cell, int card) {
  if (cell < 8 || tableauEmpty(cell - 8)) return false;
  const int column = cell % 8;
  const int reference = fnCardRank(fnBottomCardOf(TableauPiles, cell - 8));
  const int rank = fnCardRank(card);
  bool upward = true;
  bool downward = true;
  if (!tableauEmpty(column) && !tableauEmpty(column + 8)) {
    upward = fnCardRank(fnBottomCardOf(TableauPiles, column)) < fnCardRank(fnBottomCardOf(TableauPiles, column + 8));
    downward = !upward;
  }
  return (upward && rank == reference + 1) || (downward && rank == reference - 1);
}

bool TSpecialGameRules::isUncoveredInRowsOf8(int card) {
  const TPileLocation where = fnLocateCard(card);
  // The card's own cell is where - 1, so where + 7 is the cell eight further on. Locations 25 to
  // 32 count as uncovered.
  if ((where >= 1 && where <= 24) || where > 32) return tableauEmpty(where + 7);
  return true;
}

// Diagonals count. Columns and rows are compared apart, so 6 and 12 match, but 4 and 5, in columns
// 4 and 0, do not.
bool TSpecialGameRules::isGridNeighbour5(int cellA, int cellB) {
  if (cellA == cellB || cellA < 0 || cellB < 0) return false;
  return std::abs(cellA % 5 - cellB % 5) <= 1 && std::abs(cellA / 5 - cellB / 5) <= 1;
}

// By waste count, a parameter of 52 with 50 waste cards gives pile 2, and a negative remainder
// matches no pile. Otherwise the target follows the last of the longest piles: lengths 2, 2, 1, 1
// give pile 2, equal lengths pile 0.
bool TSpecialGameRules::isAllowedWasteTarget(bool byWasteCount, int pileIndex) {
  if (byWasteCount) {
    const int remainder = (fnRuleParam(rpWasteDeal) - fnWasteCardCount()) % 12;
    return remainder >= 0 && pileIndex == remainder;
  }
  const int piles = fnRuleParam(rpTableauCount);
  int longest = cardsOf(TableauPiles, 0);
  int after = longest > 0 ? 1 : 0;
  for (int f = 1; f <= piles - 1; ++f) {
    if (cardsOf(TableauPiles, f) >= longest) {
      longest = cardsOf(TableauPiles, f);
      after = f + 1;
    }
  }
  if (after > piles - 1) after = 0;
  return pileIndex == after;
}

// from is a location, to a cell. In a grid five wide, from 8 (cell 7) to 17 is two rows, so cell
// 12 is jumped and must hold a card. Go by the result: jumped can be set when it is false.
bool TSpecialGameRules::findJumpedCell(int from, int to, int& jumped) {
  jumped = -1;
  const int columns = fnRuleParam(rpJumpGridColumns);
  const int source = from - 1;
  if (columns <= 0 || source < 0 || to < 0) return false;
  const int distance = std::abs(source - to);
  if (distance == 2 && source / columns == to / columns) jumped = (source + to) / 2;
  else if (distance == 2 * columns) jumped = (source + to) / 2;
  return jumped >= 0 && !tableauEmpty(jumped);
}

bool TSpecialGameRules::findJumpedCellDiamond(int from, int to, int& jumped) {
  jumped = -1;
  const int source = from - 1;
  if (source == to || source < 0 || source > 12 || to < 0 || to > 12) return false;
  const int rowsApart = std::abs(diamondRow(source) - diamondRow(to));
  if (rowsApart == 0 && std::abs(source - to) == 2) jumped = (source + to) / 2;
  if (rowsApart == 2) {
    // Each jump is listed in both directions. A pair without an entry, such as 1 and 8, leaves
    // jumped at -1.
    for (const auto& jump : kDiamondJumps)
      if (jump[0] == source && jump[1] == to) jumped = jump[2];
  }
  return jumped >= 0 && !tableauEmpty(jumped);
}
