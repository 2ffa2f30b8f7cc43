/*
 * Searches depth first for a line that removes all 28 pyramid cards and the whole stock, and
 * writes it as driver presses. A position is two bit masks and two counters over a deal that stays
 * unchanged, so the waste and the stock are worked out from next and used. search copies the
 * position for each move it tries, while commands plays the finished line again to know which
 * cards still lie in a row. The bit widths rest on the 24-card stock that fnPyramidGameFromEngine
 * insists on.
 */
#include "corvanta-solve/pyramid_search.h"

#include <algorithm>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_names.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"

namespace {
// Row r starts at slot r * (r + 1) / 2; for slot 4 the starts 1 and 3 are passed and 6 is not,
// which gives row 2.
int rowOf(int slot) {
  int row = 0;
  while ((row + 1) * (row + 2) / 2 <= slot) ++row;
  return row;
}
int slotAt(int row, int index) { return row * (row + 1) / 2 + index; }
constexpr uint32_t kAllGone = (uint32_t{1} << kPyramidCards) - 1;
}  // namespace

// The fields must not overlap, or two positions would share a key: gone fills bits 0 to 27, used
// the 24 bits up to 51, next (at most 24) the five from 52, and gathered starts at 57.
uint64_t TPyramidSearch::TPosition::key() const {
  return uint64_t{gone} | uint64_t{used} << kPyramidCards | uint64_t(static_cast<uint8_t>(next)) << 52 |
         uint64_t(static_cast<uint8_t>(gathered)) << 57;
}

bool TPyramidSearch::isFree(const TPosition& at, int slot) const {
  if ((at.gone >> slot & 1u) != 0) return false;
  const int row = rowOf(slot);
  if (row + 1 == kPyramidRows) return true;
  // Slot 4 is index 1 of row 2, so slots 7 and 8 in row 3 must be gone.
  const int below = slotAt(row + 1, slot - slotAt(row, 0));
  return (at.gone >> below & 1u) != 0 && (at.gone >> (below + 1) & 1u) != 0;
}

// The waste is the unused cards before next, so its top is the last of them; stockTop looks the
// other way.
int TPyramidSearch::wasteTop(const TPosition& at) const {
  for (int i = at.next - 1; i >= 0; --i)
    if ((at.used >> i & 1u) == 0) return i;
  return -1;
}

int TPyramidSearch::stockTop(const TPosition& at) const {
  for (int i = at.next; i < static_cast<int>(dealt_.deck.size()); ++i)
    if ((at.used >> i & 1u) == 0) return i;
  return -1;
}

int TPyramidSearch::rankAt(const TPosition& at, int place) const {
  if (place < kPyramidCards) return dealt_.pyramid[static_cast<size_t>(place)];
  const int card = place == kPyramidWaste ? wasteTop(at) : stockTop(at);
  return card < 0 ? 0 : dealt_.deck[static_cast<size_t>(card)];
}

// As the engine's press: the next card onto the waste, or with the stock
// spent the waste gathered back and its first card turned again.
bool TPyramidSearch::turn(TPosition& at) const {
  if (stockTop(at) < 0) {
    if (wasteTop(at) < 0 || (dealt_.gathers >= 0 && at.gathered >= dealt_.gathers)) return false;
    // Without a limit the count stays 0, so a round through the stock that took no card comes back
    // to a key already seen and that branch ends.
    if (dealt_.gathers >= 0) ++at.gathered;
    at.next = 0;
  }
  at.next = static_cast<int8_t>(stockTop(at) + 1);
  return true;
}

void TPyramidSearch::apply(TPosition& at, const TPyramidMove& move) const {
  if (move.first < 0) {
    turn(at);
    return;
  }
  // Both tops are read before any mark, so this move's own marks cannot shift them. With next at
  // 5, waste card 4 and stock card 5 are both marked, and next falls back to 4 if card 3 is still
  // there.
  const int waste = wasteTop(at);
  const int stock = stockTop(at);
  for (const int8_t place : {move.first, move.second}) {
    if (place < 0) continue;
    if (place < kPyramidCards) at.gone |= uint32_t{1} << place;
    else at.used |= uint32_t{1} << (place == kPyramidWaste ? waste : stock);
  }
  // Cards gone from the end of the waste leave the same position.
  while (at.next > 0 && (at.used >> (at.next - 1) & 1u) != 0) --at.next;
}

bool TPyramidSearch::search(const TPosition& at, std::vector<TPyramidMove>& line) {
  const uint32_t allUsed = (uint32_t{1} << dealt_.deck.size()) - 1;
  if (at.gone == kAllGone && at.used == allUsed) return true;
  if (expanded_ >= budget_ || !seen_.insert(at.key()).second) return false;
  ++expanded_;
  std::vector<int8_t> open;
  for (int8_t slot = kPyramidCards - 1; slot >= 0; --slot)
    if (isFree(at, slot)) open.push_back(slot);
  if (wasteTop(at) >= 0) open.push_back(kPyramidWaste);
  if (stockTop(at) >= 0) open.push_back(kPyramidStock);
  std::vector<TPyramidMove> moves;
  // A King leaves alone and frees what it covers: nothing is lost by it.
  for (const int8_t place : open)
    if (place != kPyramidStock && rankAt(at, place) == 13) {
      moves.push_back({place, -1});
      break;
    }
  if (moves.empty()) {
    // The stock's card can only be second: it is taken once another is picked.
    for (size_t a = 0; a < open.size(); ++a)
      for (size_t b = a + 1; b < open.size(); ++b)
        if (rankAt(at, open[a]) + rankAt(at, open[b]) == 13) moves.push_back({open[a], open[b]});
    moves.push_back({});
  }
  for (const TPyramidMove& move : moves) {
    TPosition after = at;
    // turn has already changed the copy here, so apply is left to the other moves or the stock
    // would turn twice.
    if (move.first < 0 && !turn(after)) continue;
    if (move.first >= 0) apply(after, move);
    line.push_back(move);
    if (search(after, line)) return true;
    line.pop_back();
  }
  return false;
}

TCellVerdict TPyramidSearch::solve(std::vector<TPyramidMove>& line) {
  line.clear();
  seen_.clear();
  expanded_ = 0;
  return fnDepthFirstVerdict(search(TPosition{}, line), expanded_, budget_);
}

std::vector<std::string> TPyramidSearch::commands(const std::vector<TPyramidMove>& line) const {
  std::vector<std::string> presses;
  TPosition at;
  const auto press = [&at](int place) -> std::string {
    if (place == kPyramidWaste) return std::string("press ") + kWasteName;
    if (place == kPyramidStock) return std::string("press ") + kStockName;
    // The driver counts a row's cards from its left, gaps skipped.
    const int row = rowOf(place);
    // In the bottom row, with slot 22 gone and 21 still there, slot 23 is card 2.
    int number = 1;
    for (int slot = slotAt(row, 0); slot < place; ++slot) number += (at.gone >> slot & 1u) == 0 ? 1 : 0;
    return "press " + fnTableauPileName(row + 1) + " " + std::to_string(number);
  };
  for (const TPyramidMove& move : line) {
    if (move.first < 0) presses.emplace_back("stock");
    else presses.push_back(press(move.first));
    if (move.second >= 0) presses.push_back(press(move.second));
    // Applied once both presses are worded, so the first card of a pair still counts in its row
    // when the second is numbered.
    apply(at, move);
  }
  return presses;
}

bool fnPyramidGameFromEngine(TPyramidBoard& board) {
  // Pyramid's own rules: only uncovered cards are picked, pairs total 13,
  // and the game is won with the stock and the waste gone too.
  const TSpecialGameTraits& traits = fnCurrentSpecialTraits();
  if (!traits.has(rulePyramidSelection) || !traits.has(rulePairsToThirteen) || traits.win != winDiscardHoldsTheDeck ||
      RuleParams[rpCardCount] != 52 || RuleParams[rpJokerCount] != 0 || RuleParams[rpTableauCount] != kPyramidRows ||
      RuleParams[rpStockTurnCount] != 1 || fnWasteHasCard())
    return false;
  board = {};
  for (int row = 0; row < kPyramidRows; ++row) {
    const std::vector<int> codes = fnPileCodes(TableauPiles[static_cast<size_t>(row)]);
    if (static_cast<int>(codes.size()) != row + 1) return false;
    for (int index = 0; index <= row; ++index) {
      const int code = codes[static_cast<size_t>(index)];
      if (code <= 0 || code > 52) return false;
      board.pyramid[static_cast<size_t>(slotAt(row, index))] = static_cast<int8_t>(fnCardRank(code));
    }
  }
  const std::vector<int> stock = fnPileCodes(StockPiles[kStockSlot]);
  if (stock.size() + kPyramidCards != 52) return false;
  // The card turned first is last in the engine's pile and first in deck.
  for (auto code = stock.rbegin(); code != stock.rend(); ++code) board.deck += static_cast<char>(fnCardRank(*code));
  const int passes = RuleParams[rpStockPasses];
  // The first pass needs no gathering: three passes allow two, one allows none, and a negative
  // count means no limit.
  board.gathers = passes < 0 ? -1 : std::max(0, passes - 1);
  return true;
}
