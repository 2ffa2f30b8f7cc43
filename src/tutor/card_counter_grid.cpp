#include "tutor/card_counter_grid.h"

#include <algorithm>
#include <array>

#include "core/card_codes.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"

namespace {

// The first card code of each row, by suit block: hearts 1, diamonds 14,
// clubs 27, spades 40 of deck 1.
constexpr std::array<int, 16> kRowBase = {26, 13, 39, 0, 78, 65, 91, 52, 130, 117, 143, 104, 182, 169, 195, 156};

}  // namespace

void TCardCounterGrid::clear(int cardCount) {
  cells_.assign(static_cast<size_t>(std::max(cardCount, 0)), TCounterCell::none);
}

void TCardCounterGrid::set(int card, TCounterCell cell) {
  if (card >= 1 && card <= cardCount()) cells_[static_cast<size_t>(card - 1)] = cell;
}

void TCardCounterGrid::recount() {
  clear(fnRuleParam(rpCardCount));
  const auto faced = [](int card) { return fnIsCardFaceDown(card) ? TCounterCell::down : TCounterCell::up; };
  if (countsStock()) {
    for (const int card : fnPileCodes(StockPiles[kStockSlot])) set(card, TCounterCell::down);
    const std::vector<int> waste = fnPileCodes(StockPiles[kWasteSlot]);
    const int stockPressable = fnRuleParam(rpStockPressable);
    // Where only the waste's top card is played, the cards under it are not seen.
    if (fnRuleParam(rpWastePressable) == 1 && (stockPressable == 0 || stockPressable == 1)) {
      for (size_t at = 0; at < waste.size(); ++at)
        set(waste[at], stockPressable == 1 || at + 1 == waste.size() ? TCounterCell::up : TCounterCell::down);
    }
  }
  if (countsTable()) {
    for (int t = 0; t < fnRuleParam(rpTableauCount); ++t)
      for (const int card : fnPileCodes(fnPileAt(TableauPiles, t))) set(card, faced(card));
    for (int f = 0; f < fnRuleParam(rpFoundationCount); ++f)
      for (const int card : fnPileCodes(fnPileAt(FoundationPiles, f))) set(card, faced(card));
    // A face-down reserve card shows face down: the player has not seen it.
    for (int r = 0; r < fnRuleParam(rpReserveCount); ++r)
      for (const int card : fnPileCodes(fnPileAt(ReservePiles, r))) set(card, faced(card));
    for (const int card : fnPileCodes(StockPiles[kDiscardSlot])) set(card, faced(card));
  }
}

bool TCardCounterGrid::cardChanged(int card, int pileKind, int state, bool faceUp) {
  if (card == -1) {
    recount();
    return true;
  }
  if (card < 0) return false;
  const bool stockKind = pileKind == pkStock || pileKind == pkWaste;
  if (stockKind ? !countsStock() : !countsTable()) return false;
  set(card, state == 2 ? TCounterCell::none : faceUp ? TCounterCell::up : TCounterCell::down);
  return true;
}

bool TCardCounterGrid::wasteTopChanged(int pileKind) {
  if (!countsStock() || pileKind != pkWaste || fnRuleParam(rpStockPressable) != 0 ||
      fnRuleParam(rpWastePressable) != 1 || !fnWasteHasCard())
    return false;
  set(fnTopCardOf(StockPiles, kWasteSlot), TCounterCell::up);
  return true;
}

TCounterCell TCardCounterGrid::shown(int card) const {
  if (card < 1 || card > cardCount()) return TCounterCell::none;
  const TCounterCell cell = cells_[static_cast<size_t>(card - 1)];
  if (!options.inverted || cell == TCounterCell::none) return cell;
  return cell == TCounterCell::up ? TCounterCell::down : TCounterCell::up;
}

int TCardCounterGrid::rowsInUse() const {
  switch (cardCount()) {
    case 208: return 16;
    case 156: return 12;
    case 104: return 8;
    default: return 4;
  }
}

int TCardCounterGrid::rowOfCard(int card) {
  const int deck = (card - 1) / 52;
  constexpr std::array<int, 4> kSuitRow = {3, 1, 0, 2};  // hearts, diamonds, clubs, spades
  return 4 * deck + kSuitRow[static_cast<size_t>(((card - 1) % 52) / 13)];
}

int TCardCounterGrid::cardLeft(int card) { return kCounterColumnPitch * fnCardRank(card) + 2; }

int TCardCounterGrid::cardAtPoint(int x, int y, int pictureHeight) {
  int row = -1;
  for (int r = 0; r < static_cast<int>(kRowBase.size()); ++r)
    if (rowTop(r) + pictureHeight >= y) {
      row = r;
      break;
    }
  const int column = x / kCounterColumnPitch;
  if (x < 16 || row < 0 || column > 13) return 0;
  return column + kRowBase[static_cast<size_t>(row)];
}
