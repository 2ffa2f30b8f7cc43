#include "engine/board/board_snapshot.h"

#include <algorithm>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_string.h"

namespace {
char faceFlagOf(int code) {
  if (code < 1 || code > static_cast<int>(CardTable.size())) return '1';
  const std::string& line = CardTable[static_cast<size_t>(code - 1)];
  return line.size() >= kCardTableLineWidth ? line[kCardTableLineWidth - 1] : '1';
}

bool isNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}
}  // namespace

std::string fnPileToSnapshotLine(const TPileString& pile) {
  std::string line;
  for (size_t offset = 0; offset + kCodeWidth <= pile.size(); offset += kCodeWidth) {
    const int code = fnPileCodeAt(pile, offset);
    line += code < 1 ? std::string("0000") : fnCardCodeText(code) + faceFlagOf(code);
  }
  return line;
}

void fnPilesToStrings(TBoardSnapshot& list) {
  list.clear();
  list.reserve(kSnapshotLines);
  for (const TPileGroup* group : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
    for (const auto& pile : *group) list.push_back(fnPileToSnapshotLine(pile));
}

void fnStringToPile(TPileGroup& group, int index, const std::string& line) {
  if (index < 0 || static_cast<size_t>(index) >= group.size()) return;
  group[static_cast<size_t>(index)].clear();
  for (size_t offset = 0; offset + kSnapshotItemWidth <= line.size(); offset += kSnapshotItemWidth) {
    const std::string code = line.substr(offset, kCodeWidth);
    if (!isNumber(code)) continue;
    const int value = std::stoi(code);
    fnAddCardToPile(group, index, value, value == kNoCard ? std::string() : line.substr(offset + kCodeWidth, 1));
  }
}

void fnPopPileRow(TPileGroup& group, std::vector<std::string>& source, int index) {
  if (source.empty()) return;
  const std::string line = std::move(source.back());
  source.pop_back();
  fnStringToPile(group, index, line);
}

int fnSnapshotLineCardCount(const std::string& line) {
  int count = 0;
  for (size_t offset = 0; offset + kSnapshotItemWidth <= line.size(); offset += kSnapshotItemWidth) {
    const std::string code = line.substr(offset, kCodeWidth);
    if (isNumber(code) && std::stoi(code) > 0) ++count;
  }
  return count;
}

bool fnSnapshotHoldsCards(const TBoardSnapshot& board) {
  return std::any_of(board.begin(), board.end(),
                     [](const std::string& line) { return fnSnapshotLineCardCount(line) > 0; });
}

bool fnTableHoldsCards() {
  TBoardSnapshot board;
  fnPilesToStrings(board);
  return fnSnapshotHoldsCards(board);
}
