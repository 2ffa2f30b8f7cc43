#include "engine/board/board_piles.h"

#include <algorithm>

#include "core/card_codes.h"
#include "engine/ports/table_view.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/rules/rule_params.h"

namespace {
constexpr int kMaxTrailingGaps = 5;

int paramWithin(int number, int limit) { return std::clamp(fnRuleParam(number), 0, limit); }

bool validIndex(const TPileGroup& group, int index) { return index >= 0 && static_cast<size_t>(index) < group.size(); }

// The pile number (from 1) of the first of the first `count` piles holding
// code, after applying mode there; 0 when none holds it.
int findInGroup(TPileGroup& group, int count, int code, int mode) {
  for (int index = 0; index < fnPilesToSearch(group, count); ++index)
    if (fnFindCardInPile(group, index, code, mode)) return index + 1;
  return 0;
}

bool isGapAt(const TPileString& pile, size_t offset) { return pile.compare(offset, kCodeWidth, kGap) == 0; }

// No gap at the bottom and no run of more than five gaps; each deletion
// restarts the scan, so the walk ends after at most one pass per position.
void tidyGaps(TPileString& pile) {
  size_t offset = 0;
  int gapsInRow = 0;
  while (offset < pile.size()) {
    if (offset == 0 && isGapAt(pile, 0)) {
      pile.erase(0, kCodeWidth);
      gapsInRow = 0;
      continue;
    }
    gapsInRow = isGapAt(pile, offset) ? gapsInRow + 1 : 0;
    if (gapsInRow > kMaxTrailingGaps) {
      pile.erase(offset, kCodeWidth);
      gapsInRow = 0;
      offset = 0;
      continue;
    }
    offset += kCodeWidth;
  }
}
}  // namespace

void fnInitBoard() {
  fnResetCardTable(CardTable);
  StockPiles.assign(kStockGroupSize, {});
  FoundationPiles.assign(kFoundationCount, {});
  TableauPiles.assign(kTableauCount, {});
  ReservePiles.assign(kReserveCount, {});
}

int fnPilesToSearch(const TPileGroup& group, int count) { return std::clamp(count, 0, static_cast<int>(group.size())); }

int fnFoundationsInUse() { return paramWithin(rpFoundationCount, kFoundationCount); }
int fnTableauPilesInUse() { return paramWithin(rpTableauCount, kTableauCount); }
int fnReservesInUse() { return paramWithin(rpReserveCount, kReserveCount); }

void fnAddCardToPile(TPileGroup& group, int index, int code, const std::string& face) {
  if (!validIndex(group, index)) return;
  group[static_cast<size_t>(index)] += fnCardCodeText(code);
  if (code != kNoCard && !face.empty()) fnSetCardFace(CardTable, code, face);
}

void fnAddCardToNamedPile(const std::string& name, int code, const std::string& face) {
  if (const int n = fnPileNumberOfName(name, kTableauPrefix, kTableauCount); n > 0)
    fnAddCardToPile(TableauPiles, n - 1, code, "");
  else if (const int f = fnPileNumberOfName(name, kFoundationPrefix, kFoundationCount); f > 0)
    fnAddCardToPile(FoundationPiles, f - 1, code, "");
  else if (name == kWasteName) fnAddCardToPile(StockPiles, kWasteSlot, code, "");
  else if (const int r = fnPileNumberOfName(name, kReservePrefix, kReserveCount); r > 0)
    fnAddCardToPile(ReservePiles, r - 1, code, "");
  if (!face.empty()) fnSetCardFace(CardTable, code, face);
}

bool fnFindCardInPile(TPileGroup& group, int index, int code, int mode) {
  if (!validIndex(group, index)) return false;
  TPileString& pile = group[static_cast<size_t>(index)];
  const size_t offset = fnFindCodeOffset(pile, code);
  if (offset == std::string::npos) return false;
  switch (mode) {
    case fmDelete: pile.erase(offset, kCodeWidth); break;
    case fmLeaveGap: pile.replace(offset, kCodeWidth, kGap); break;
    case fmDeleteWithGapBelow: {
      pile.erase(offset, kCodeWidth);
      const size_t below = offset >= kCodeWidth ? offset - kCodeWidth : 0;
      if (below < pile.size() && isGapAt(pile, below)) pile.erase(below, kCodeWidth);
      break;
    }
    case fmFiveGaps: pile.replace(offset, kCodeWidth, std::string(kCodeWidth * 5, '0')); break;
    default: break;
  }
  return true;
}

TPileKind fnFindAndTakeCard(int code, int mode) {
  if (fnFindCardInPile(StockPiles, kWasteSlot, code, mode)) return pkWaste;
  if (findInGroup(TableauPiles, fnTableauPilesInUse(), code, mode)) return pkTableau;
  if (findInGroup(FoundationPiles, kFoundationCount, code, mode)) return pkFoundation;
  if (fnFindCardInPile(StockPiles, kStockSlot, code, mode)) return pkStock;
  if (fnFindCardInPile(StockPiles, kDiscardSlot, code, mode)) return pkDiscard;
  if (findInGroup(ReservePiles, kReserveCount, code, mode)) return pkReserve;
  return pkNotFound;
}

TPileKind fnTakeTableauCardKeepGaps(int code) {
  const int pileNumber = findInGroup(TableauPiles, fnTableauPilesInUse(), code, fmFiveGaps);
  if (pileNumber == 0) return pkNone;
  tidyGaps(TableauPiles[static_cast<size_t>(pileNumber - 1)]);
  fnTableView().redrawTableauPile(pileNumber);
  return pkTableau;
}

TPileLocation fnLocateCard(int code) {
  if (fnFindCardInPile(StockPiles, kStockSlot, code, fmSearchOnly)) return kLocStock;
  if (fnFindCardInPile(StockPiles, kWasteSlot, code, fmSearchOnly)) return kLocWaste;
  if (fnFindCardInPile(StockPiles, kDiscardSlot, code, fmSearchOnly)) return kLocDiscard;
  if (const int n = findInGroup(FoundationPiles, kFoundationCount, code, fmSearchOnly)) return fnFoundationLocation(n);
  if (const int n = findInGroup(TableauPiles, fnTableauPilesInUse(), code, fmSearchOnly)) return fnTableauLocation(n);
  if (const int n = findInGroup(ReservePiles, fnReservesInUse(), code, fmSearchOnly)) return fnReserveLocation(n);
  return kLocNowhere;
}

TCardSource fnCardSourcePile(int code) {
  const TPileLocation where = fnLocateCard(code);
  if (where > 0) return {pkTableau, where - 1};
  if (const int reserve = -where - 20; reserve >= 1 && reserve <= kReserveCount) return {pkReserve, reserve - 1};
  if (where == kLocWaste) return {3, 0};
  return {-1, 0};
}

bool fnIsTopCardOfTableauOrReserve(int code) {
  const auto onTop = [code](const TPileGroup& group, int count) {
    for (int index = 0; index < fnPilesToSearch(group, count); ++index)
      if (fnPileTopCode(group[static_cast<size_t>(index)]) == code) return true;
    return false;
  };
  return onTop(TableauPiles, fnTableauPilesInUse()) || onTop(ReservePiles, fnReservesInUse());
}

void fnBackupPileLists() {
  SavedStock = StockPiles;
  SavedFoundations = FoundationPiles;
  SavedTableau = TableauPiles;
  SavedReserves = ReservePiles;
}

void fnRestorePileLists() {
  StockPiles = SavedStock;
  FoundationPiles = SavedFoundations;
  TableauPiles = SavedTableau;
  ReservePiles = SavedReserves;
}
