#pragma once
// The whole board as text: 3 stock-group lines, 16 foundation lines, 40
// tableau lines and 16 reserve lines, every pile whether in use or not. A
// line holds four characters per position, bottom first: the card code and
// its face flag ("1" up, "0" down); a gap is "0000".
#include <string>
#include <vector>

#include "engine/board/board_types.h"

using TBoardSnapshot = std::vector<std::string>;
inline constexpr int kSnapshotLines = kStockGroupSize + kFoundationCount + kTableauCount + kReserveCount;
inline constexpr int kSnapshotItemWidth = 4;

std::string fnPileToSnapshotLine(const TPileString& pile);
void fnPilesToStrings(TBoardSnapshot& list);

// Item index of group becomes the pile that line describes; items that are
// not a number are skipped. Indexes outside the group change nothing.
void fnStringToPile(TPileGroup& group, int index, const std::string& line);
// The last line of source becomes item index of group. An empty source
// changes nothing.
void fnPopPileRow(TPileGroup& group, std::vector<std::string>& source, int index);
// How many cards a line holds (gaps and items that are not a number left
// out), read without touching the cards' face flags.
int fnSnapshotLineCardCount(const std::string& line);
// Whether a board holds any card: one without holds no game.
bool fnSnapshotHoldsCards(const TBoardSnapshot& board);
// The same of the board on the table.
bool fnTableHoldsCards();
