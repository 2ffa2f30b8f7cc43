/*
 * Declares the layout rules as overrides of the engine's hook interface, so the engine reaches
 * them through the hooks and not by this type. The class has no data members: answers come from
 * the board and the rule parameters at the time of the call.
 */
#pragma once
// The special layouts' answers to the engine's placement, pick-up and drop
// questions: rows, grids, frames, blocks and reserve groups.
#include "engine/ports/special_hooks.h"

class TSpecialGameRules : public TSpecialGameHooks {
 public:
  bool canPlaceByRowNeighbour(int card, int foundation, bool startRank) override;
  bool canPlaceOnEmptyRowCell(int card, int cell, int openingRank) override;
  bool isFoundationPairColourOk(int foundation, int card) override;
  bool canPlaceCourtCard(int card, int top, int foundation) override;
  bool isEmptyTableauFromOutside(int card, int cell) override;
  bool areReservesEmptyAfter(int reserve) override;
  // Not a pure query: a true answer also records the cell on the board, so call it for a real
  // placement.
  bool isNextToLastPlaced(int cell) override;
  bool isInGridLine(int outerPile, int cell) override;
  bool isGridLineOpen(int cell) override;
  int pileDirection(int index) override;
  bool isRowPileUncovered(int cardOrCell) override;
  bool isPileBelow(int cardA, int cardB) override;
  bool isColumnBelowEmpty(int pile) override;
  bool isBlockFreeLeft(int location) override;
  bool isBlockFreeRight(int location) override;
  bool isOuterPileGroup(int cell) override;
  bool isNeighbourCell12(int cellA, int cellB) override;
  int locateGridCard(int card) override;
  bool isRowEndOrExposed(int cell) override;
  bool isOnLine12(int line, int cell) override;
  bool isAdjacentCell12(int cellA, int cellB) override;
  bool canBuildByReferenceRow(int cell, int card) override;
  bool isUncoveredInRowsOf8(int card) override;
  bool isGridNeighbour5(int cellA, int cellB) override;
  bool isAllowedWasteTarget(bool byWasteCount, int pileIndex) override;
  // from counts from 1 and to from 0, here and in the diamond variant; jumped is meaningful only
  // when the result is true.
  bool findJumpedCell(int from, int to, int& jumped) override;
  bool findJumpedCellDiamond(int from, int to, int& jumped) override;
};
