// The redeal methods that gather and place in their own way.
#include <algorithm>
#include <array>

#include "core/card_codes.h"
#include "core/messages.h"
#include "core/sounds.h"
#include "core/state.h"
#include "core/waits.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/fly_card.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/deal/redeal.h"
#include "engine/deal/redeal_steps.h"
#include "engine/board/seq_lists.h"
#include "engine/ports/shell_services.h"
#include "engine/ports/table_view.h"

namespace {
constexpr int kCombinedPiles = 8;
constexpr int kWasteReserves = 8;

int tableauPilesHolding() {
  int holding = 0;
  for (int t = 0; t < fnRuleParam(rpTableauCount); ++t)
    if (!fnIsPileEmpty(TableauPiles, t)) ++holding;
  return holding;
}

void moveTopCard(int from, int to) {
  const int card = fnTopCardOf(TableauPiles, from);
  fnFlyCardBetween(card, fnTableauLocation(from + 1), fnTableauLocation(to + 1), "", fnIsCardFaceDown(card));
  fnWaitMs(50);
}

// Method 8: the run that starts a row with a 2 and climbs in one suit.
size_t keptRunLength(const std::vector<int>& codes) {
  if (codes.empty() || codes[0] <= kNoCard || fnCardRank(codes[0]) != 2) return 0;
  size_t length = 1;
  while (length < codes.size() && codes[length] > kNoCard && fnCardSuit(codes[length]) == fnCardSuit(codes[0]) &&
         fnCardRank(codes[length]) == fnCardRank(codes[length - 1]) + 1)
    ++length;
  return length;
}

// Method 9 leaves out the piles at the ends of its rows of seven.
bool isRowEnd(int t) {
  constexpr std::array kEnds{0, 6, 7, 13, 14, 20, 21, 27};
  return std::find(kEnds.begin(), kEnds.end(), t) != kEnds.end();
}
}  // namespace

void fnRedealRotatePiles() {
  TTableView& view = fnTableView();
  for (int t = 0; t < fnTableauPilesInUse(); ++t) {
    TPileString& pile = TableauPiles[static_cast<size_t>(t)];
    if (fnPilePositionCount(pile) <= 1) continue;
    const int bottom = fnPileCodeAt(pile, 0);
    fnSetCardFace(CardTable, bottom, "1");
    pile = pile.substr(kCodeWidth) + pile.substr(0, kCodeWidth);
    view.bounceCard(bottom, fnTableauPileName(t + 1));
    view.showPile(fnTableauPileName(t + 1));
  }
  view.showPile(kStockName);
}

void fnRedealGatherAndDeal() {
  TTableView& view = fnTableView();
  const int piles = fnTableauPilesInUse();
  int found = MainGame.m_PassesMade - 2;
  if (found < 0) found = 0;
  while (found < piles && fnIsPileEmpty(TableauPiles, found)) {
    ++MainGame.m_PassesMade;
    ++found;
  }
  if (found >= piles) {
    ++MainGame.m_PassesMade;
    view.showPile(kStockName);
    return;
  }
  TPileString& pile = TableauPiles[static_cast<size_t>(found)];
  const std::vector<int> under = fnPileCodes(pile.substr(0, pile.size() - kCodeWidth));
  pile = pile.substr(pile.size() - kCodeWidth);
  view.showPile(fnTableauPileName(found + 1));
  int target = 0;
  for (int card : under) {
    if (card <= kNoCard) continue;
    view.flyCard(card, fnTableauPileName(found + 1), fnTableauPileName(target + 1), fnIsCardFaceDown(card));
    fnAddCardToPile(TableauPiles, target, card, "");
    view.showPile(fnTableauPileName(target + 1));
    fnWaitMs(50);
    target = (target + 1) % piles;
  }
  view.showPile(fnTableauPileName(found + 1));
  view.showPile(kStockName);
}

bool fnRedealCombinePiles(TInputBlock& block) {
  if (tableauPilesHolding() <= 1) {
    fnStopGameSound();
    block.release();
    fnShowInfoMsg("Only one pile left.  There are no more redeals.");
    return false;
  }
  if (MainGame.m_TutorState == kTutorNone || MainGame.m_TutorState == kTutorDemo) {
    ++StateInts[siRedealCount];
    fnSeqListReplaceLast(kMarkRedealCount);
  }
  const bool forward = StateInts[siRedealCount] % 2 != 0;
  for (int step = 0; step < kCombinedPiles - 1 && tableauPilesHolding() >= 2; ++step) {
    const int from = forward ? step : kCombinedPiles - 1 - step;
    const int to = forward ? from + 1 : from - 1;
    if (fnIsPileEmpty(TableauPiles, from)) continue;
    moveTopCard(from, to);
  }
  return true;
}

bool fnRedealWasteToReserves() {
  if (fnSeqListCountCode(1, kMarkSpecialMove) > 0) return false;
  fnSeqListReplaceLast(kMarkSpecialMove);
  TTableView& view = fnTableView();
  for (int r = 0; r < kWasteReserves && fnWasteHasCard(); ++r)
    fnFlyCardBetween(fnPileCodeAt(StockPiles[kWasteSlot], 0), kLocWaste, fnReserveLocation(r + 1), "");
  view.showPile(kWasteName);
  view.showPile(kStockName);
  return true;
}

void fnRedealRows() {
  TTableView& view = fnTableView();
  std::vector<int> gathered;
  for (int t = 0; t < fnTableauPilesInUse(); ++t) {
    TPileString& pile = TableauPiles[static_cast<size_t>(t)];
    const std::vector<int> codes = fnPileCodes(pile);
    if (codes.size() <= 1) continue;
    const size_t kept = keptRunLength(codes);
    if (kept == codes.size()) continue;
    for (size_t k = codes.size(); k-- > kept;) {
      if (codes[k] <= kNoCard) continue;
      fnFlyCardBetween(codes[k], fnTableauLocation(t + 1), kLocStock, "");
      gathered.push_back(codes[k]);
    }
    pile = fnPileOfCodes({codes.begin(), codes.begin() + static_cast<long>(kept)}) + kGap;
    view.showPile(fnTableauPileName(t + 1));
  }
  const std::vector<int> order = fnRedealReorder(gathered);
  fnRedealCommonEndSteps();
  const int perPile = fnRuleParam(rpTableauDeal(0));
  size_t next = 0;
  // Every card placed leaves the stock; those without a place stay there.
  for (int t = 0; t < fnTableauPilesInUse() && next < order.size(); ++t) {
    while (next < order.size() && fnCardCountOf(TableauPiles, t) < perPile) {
      fnFlyCardBetween(order[next++], kLocStock, fnTableauLocation(t + 1), "1");
    }
  }
  view.showPile(kStockName);
}

void fnRedealFirstCards() {
  TTableView& view = fnTableView();
  view.clearCardSelection();
  std::vector<int> gathered;
  std::vector<int> leftOver;
  for (int t = 0; t < fnTableauPilesInUse(); ++t) {
    if (isRowEnd(t) || fnIsPileEmpty(TableauPiles, t)) continue;
    TPileString& pile = TableauPiles[static_cast<size_t>(t)];
    const int first = fnPileCodeAt(pile, 0);
    pile.erase(0, kCodeWidth);
    if (first > kNoCard) {
      view.flyCard(first, fnTableauPileName(t + 1), kWasteName, false);
      gathered.push_back(first);
    }
  }
  const std::vector<int> order = fnRedealReorder(gathered);
  fnRedealCommonEndSteps();
  fnAppendToSlot(kWasteSlot, order, "1");
  for (int t = 0; t < fnTableauPilesInUse() && fnWasteHasCard(); ++t) {
    if (isRowEnd(t)) continue;
    TPileString& pile = TableauPiles[static_cast<size_t>(t)];
    // Cards left under the first one wait at the bottom of the waste, so the
    // pile can be dealt anew without losing them.
    for (int card : fnPileCodes(pile))
      if (card > kNoCard) leftOver.push_back(card);
    pile.clear();
    StockPiles[kWasteSlot] = fnPileOfCodes(leftOver) + StockPiles[kWasteSlot];
    leftOver.clear();
    if (fnRuleParam(rpTableauDeal(t)) != 0) {
      fnFlyCardBetween(fnTopCardOf(StockPiles, kWasteSlot), kLocWaste, fnTableauLocation(t + 1), "1");
    }
    view.showPile(fnTableauPileName(t + 1));
  }
  view.showPile(kStockName);
  view.showPile(kWasteName);
}

void fnRedealByRank() {
  TTableView& view = fnTableView();
  std::vector<int> gathered = fnGatherTableauPileByPile();
  const std::vector<int> reserve = fnGatherPileTopDown(ReservePiles, 0, fnReservePileName(1));
  gathered.insert(gathered.end(), reserve.begin(), reserve.end());
  fnRedealCommonEndSteps();
  // The stock loses only the cards gathered here.
  for (int card : gathered) fnFindCardInPile(StockPiles, kStockSlot, card, fmDelete);
  for (int t = 0; t < fnTableauPilesInUse(); ++t) TableauPiles[static_cast<size_t>(t)].clear();
  int counter = 1;
  for (int card : gathered) {
    if (fnCardRank(card) == counter) {
      fnAddCardToPile(StockPiles, kStockSlot, card, "0");
      continue;
    }
    const std::string name = counter == 13 ? fnReservePileName(1) : fnTableauPileName(counter);
    view.flyCard(card, kStockName, name, false);
    if (counter == 13) fnAddCardToPile(ReservePiles, 0, card, "1");
    else fnAddCardToPile(TableauPiles, counter - 1, card, "1");
    counter = counter == 13 ? 1 : counter + 1;
  }
  view.repaintTable();
}
