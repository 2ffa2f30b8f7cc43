#include "engine/play/auto_fill.h"

#include <algorithm>
#include <set>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/sounds.h"
#include "core/waits.h"
#include "engine/board/board_queries.h"
#include "engine/play/card_flights.h"
#include "engine/board/main_game.h"
#include "engine/board/move_counter.h"
#include "engine/board/pile_names.h"
#include "engine/board/seq_lists.h"
#include "engine/ports/table_view.h"
#include "engine/board/undo_history.h"

namespace {

enum class TSource { wasteFirst, stockFirst, waste, stock, reserveOne, middleRow, wasteStockReserves, discard };

// One row of the fill table: which empty piles (1-based numbers), whence,
// how many cards each. The source is asked anew for every card.
struct TFillRow {
  bool (*fills)(int pileNumber);
  TSource source;
  int (*cardsFor)(int pileNumber);
  bool multiCard = false;  // several cards on one pile
  int faceDownFirst = 0;   // the first cards laid stay face down
};

int gridCells() { return fnRuleParam(rpGridRows) * fnRuleParam(rpGridColumns); }
int one(int) { return 1; }
bool all(int) { return true; }
bool between(int n, int low, int high) { return n >= low && n <= high; }

int topOf(int slot) { return fnTopCardOf(StockPiles, slot); }

// Flies the card onto the pile; the slot it left is redrawn.
void fly(const std::string& pileName, int card, bool faceDown = false) {
  const TPileLocation where = fnLocateCard(card);
  const int slot = where == kLocStock ? kStockSlot : where == kLocWaste ? kWasteSlot : kFlightFromElsewhere;
  if (faceDown) fnFlyCardFaceDown(pileName, card, slot);
  else fnFlyCardToPile(pileName, card, slot);
}

// Rule 14: the middle row (piles 9 to 16) feeds the rows above and below.
int middleRowCard(int pileNumber) {
  const int partner = pileNumber <= 8 ? pileNumber + 8 : pileNumber - 8;
  const auto holds = [](int n) { return !fnIsPileEmpty(TableauPiles, n - 1); };
  int source = 0;
  if (holds(partner)) source = partner;
  for (int n = partner - 1; source == 0 && n >= 9; --n)
    if (holds(n)) source = n;
  for (int n = 16; source == 0 && n >= 9; --n)
    if (holds(n)) source = n;
  return source == 0 ? -1 : fnTopCardOf(TableauPiles, source - 1);
}

int sourceCard(TSource source, int pileNumber) {
  const int stock = topOf(kStockSlot);
  const int waste = topOf(kWasteSlot);
  switch (source) {
    case TSource::wasteFirst: return waste > 0 ? waste : stock;
    case TSource::stockFirst: return stock > 0 ? stock : waste;
    case TSource::waste: return waste;
    case TSource::stock: return stock;
    case TSource::reserveOne: return fnTopCardOf(ReservePiles, 0);
    case TSource::middleRow: return middleRowCard(pileNumber);
    case TSource::discard: return topOf(kDiscardSlot);
    case TSource::wasteStockReserves:
      if (waste > 0) return waste;
      if (stock > 0) return stock;
      for (int r = 3; r >= 0; --r)
        if (!fnIsPileEmpty(ReservePiles, r)) return fnTopCardOf(ReservePiles, r);
      return -1;
  }
  return -1;
}

bool sourceHolds(TSource source, int pileNumber) { return sourceCard(source, pileNumber) > 0; }

const TFillRow* fillRow(int rule) {
  static const TFillRow kOutsideGrid{[](int n) { return n - 1 >= gridCells(); }, TSource::wasteFirst, one};
  static const TFillRow kRows[] = {
      {all, TSource::reserveOne, one},                                                                       // 1
      {all, TSource::stockFirst, one},                                                                       // 3
      {all, TSource::waste, [](int) { return 3; }, true},                                                    // 5
      {[](int n) { return std::set<int>{1, 7, 8, 14, 15, 21, 22, 28}.count(n) > 0; }, TSource::waste, one},  // 6
      {[](int n) { return n >= 11; }, TSource::stock, one},                                                  // 7
      {all, TSource::stock, [](int) { return 4; }, true},                                                    // 9
      {[](int n) { return between(n, 25, 32); }, TSource::wasteFirst, one},                                  // 11
      {all, TSource::wasteFirst, [](int) { return 4; }, true},                                               // 12
      {[](int n) { return between(n, 1, 8) || between(n, 17, 24); }, TSource::middleRow, one},               // 14
      {all, TSource::wasteFirst, [](int) { return 4; }, true, 3},                                            // 18
      {[](int n) { return between(n, 15, 26); }, TSource::wasteFirst, one},                                  // 19
      {[](int n) { return between(n, 17, 25); }, TSource::wasteFirst, one},                                  // 20
      {[](int n) { return fnCardCountOf(FoundationPiles, n - 1) != 13; }, TSource::wasteFirst, one},         // 21
      {[](int n) { return between(n, 25, 32); }, TSource::wasteStockReserves, one},                          // 23
      {all, TSource::stock, [](int n) { return n <= 5 ? 5 : 3; }},                                           // 24
      {[](int n) { return between(n, 22, 28); }, TSource::wasteFirst, one},                                  // 26
  };
  switch (rule) {
    case 1: return &kRows[0];
    case 2:
    case 4:
    case 8:
    case 10: return &kOutsideGrid;
    case 3: return &kRows[1];
    case 5: return &kRows[2];
    case 6: return &kRows[3];
    case 7: return &kRows[4];
    case 9: return &kRows[5];
    case 11: return &kRows[6];
    case 12: return &kRows[7];
    case 14: return &kRows[8];
    case 18: return &kRows[9];
    case 19: return &kRows[10];
    case 20: return &kRows[11];
    case 21: return &kRows[12];
    case 23: return &kRows[13];
    case 24: return &kRows[14];
    case 26: return &kRows[15];
    default: return nullptr;
  }
}

bool needsStockOrWaste(int rule) {
  static const std::set<int> kRules{2, 3, 8, 9, 11, 12, 13, 16, 17, 18, 19, 21, 26};
  return kRules.count(rule) > 0;
}

int foundationOneSuitMatches() {
  const int top = fnTopCardOf(FoundationPiles, 0);
  int matches = 0;
  for (int t = 0; t < 4; ++t) {
    const int card = fnTopCardOf(TableauPiles, t);
    if (card > 0 && top > 0 && fnCardSuit(card) == fnCardSuit(top)) ++matches;
  }
  return matches;
}

bool preconditionsHold(int rule) {
  if (rule == 1 && fnIsPileEmpty(ReservePiles, 0)) return false;
  if (needsStockOrWaste(rule) && !fnStockHasCard() && !fnWasteHasCard()) return false;
  if (rule == 10 && fnAnyReserveHoldsCard()) return false;
  if (rule == 4 && fnSeqListCountCode(1, kMarkTableauDrop) > 0) return false;
  if (rule == 15) {
    const int onFoundation = fnCardCountOf(FoundationPiles, 0);
    const int matches = foundationOneSuitMatches();
    if (onFoundation == 0 || matches < 2 || matches != onFoundation) return false;
    fnWaitMs(300);
  }
  return true;
}

void fillPile(const TFillRow& row, int pileNumber) {
  const std::string name = fnTableauPileName(pileNumber);
  const int cards = row.cardsFor(pileNumber);
  if (row.multiCard) MainGame.m_bMultiCardFill = 1;
  for (int k = 0; k < cards && sourceHolds(row.source, pileNumber); ++k) {
    fly(name, sourceCard(row.source, pileNumber), k < row.faceDownFirst);
  }
  MainGame.m_bMultiCardFill = 0;
}

// Rule 15: a stock card on every pile whose top card was selected.
bool coverSelectedTops() {
  const TPileString selection = fnPileAt(FoundationPiles, 0);
  bool due = false;
  for (int t = 0; t < fnTableauPilesInUse(); ++t) {
    const int top = fnTopCardOf(TableauPiles, t);
    if (top <= 0 || fnFindCodeOffset(selection, top) == std::string::npos) continue;
    due = true;
    fly(fnTableauPileName(t + 1), topOf(kStockSlot));
    fnWaitMs(35);
  }
  FoundationPiles[0].clear();
  fnTableView().showPile(fnFoundationPileName(1));
  if (!fnStockHasCard()) fnWaitMs(1000);
  return due;
}

// Rule 16: every gap of the first ten positions takes a stock card.
bool fillGaps() {
  bool due = false;
  for (int t = 0; t < fnTableauPilesInUse(); ++t) {
    const int positions = std::min(10, fnCardCountOf(TableauPiles, t));
    for (int p = 0; p < positions; ++p) {
      if (fnPileCodeAt(TableauPiles[static_cast<size_t>(t)], static_cast<size_t>(p) * kCodeWidth) != 0) continue;
      due = true;
      fnFlyCardFaceUp(t, p, topOf(kStockSlot));
    }
  }
  return due;
}

bool fillEmptyReserves(bool (*eligible)(int index), TSource source) {
  bool due = false;
  for (int r = 0; r < fnReservesInUse(); ++r) {
    if (!fnIsPileEmpty(ReservePiles, r) || !eligible(r)) continue;
    due = true;
    if (sourceHolds(source, 0)) fly(fnReservePileName(r + 1), sourceCard(source, 0));
  }
  return due;
}

// Rule 17: one empty pile stays empty, pile 6 when it can.
void fillAllButOne() {
  std::vector<int> empty;
  for (int t = 0; t < fnTableauPilesInUse(); ++t)
    if (fnIsPileEmpty(TableauPiles, t)) empty.push_back(t);
  if (empty.empty()) return;
  const int kept = std::find(empty.begin(), empty.end(), 5) != empty.end() ? 5 : empty.front();
  for (const int t : empty)
    if (t != kept && fnStockHasCard()) fly(fnTableauPileName(t + 1), topOf(kStockSlot));
}

// Rule 22: the discard pile refills piles 1 to 5.
bool fillFromDiscard() {
  bool due = false;
  for (int t = 0; t < std::min(5, fnTableauPilesInUse()); ++t) {
    if (!fnIsPileEmpty(TableauPiles, t)) continue;
    due = true;
    const int card = topOf(kDiscardSlot);
    if (card <= 0) continue;
    fly(fnTableauPileName(t + 1), card);
    if (fnIsPileEmpty(StockPiles, kDiscardSlot)) fnTableView().showPile(kDiscardName);
  }
  return due;
}

// Rule 25: a new round once the table is bare.
bool dealNewRound() {
  if (fnAnyReserveHoldsCard() || fnAnyTableauHoldsCard()) return false;
  for (int r = 0; r < fnReservesInUse() && fnStockHasCard(); ++r) fly(fnReservePileName(r + 1), topOf(kStockSlot));
  for (int t = 0; t < std::min(7, fnTableauPilesInUse()) && fnStockHasCard(); ++t)
    fly(fnTableauPileName(t + 1), topOf(kStockSlot));
  return true;
}

bool visitTableau(const TFillRow& row) {
  bool due = false;
  for (int t = 0; t < fnTableauPilesInUse(); ++t) {
    if (!fnIsPileEmpty(TableauPiles, t) || !row.fills(t + 1)) continue;
    due = true;
    fillPile(row, t + 1);
  }
  return due;
}

}  // namespace

bool fnAutoFillEmptyTableaus() {
  const int rule = fnRuleParam(rpAutoFillRule);
  if (rule == 0 || (fnRuleParam(rpFirstMovePhase) != 0 && MainGame.m_MoveStep == 0)) return false;
  if (!preconditionsHold(rule)) return false;
  switch (rule) {
    case 13: return fillEmptyReserves([](int) { return true; }, TSource::stock);
    case 15: return coverSelectedTops();
    case 16: return fillGaps();
    case 17: fillAllButOne(); return false;
    case 22: return fillFromDiscard();
    case 25: return dealNewRound();
    default: break;
  }
  const TFillRow* row = fillRow(rule);
  if (row == nullptr) return false;
  bool due = visitTableau(*row);
  if (rule == 8 && fillEmptyReserves([](int r) { return r >= gridCells(); }, TSource::wasteFirst)) due = true;
  return due;
}
