#include "engine/deal/deal.h"

#include <map>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"
#include "engine/deal/deal_number.h"
#include "engine/deal/deal_run.h"
#include "engine/board/pile_string.h"
#include "engine/rules/fan_types.h"
#include "engine/rules/special_traits.h"

namespace deal {
namespace {

void doubleUpperStartRules() {
  const int count = fnFoundationsInUse();
  for (int i = count / 2; i < count; ++i) {
    int rank = 2 * fnRuleParam(rpFoundationStartRule(i - count / 2));
    if (rank > 13) rank -= 13;
    setParam(rpFoundationStartRule(i), rank == 0 ? 13 : rank);
  }
}

// Base rule 5: one card opens foundation 1 and its rank opens the next ones.
void openFoundationsWithRank(TDealRun& run) {
  dealOneFaceUp(run, FoundationPiles, 0);
  if (FoundationPiles[0].empty()) return;
  const int rank = startRank(bottomCode(FoundationPiles[0]));
  int next = 1;
  for (int at = findInOrder(run.order, [rank](int c) { return fnCardRank(c) == rank; }); at >= 0;
       at = findInOrder(run.order, [rank](int c) { return fnCardRank(c) == rank; })) {
    if (next >= kFoundationCount) {
      run.guard("base rule 5: more cards of the rank than foundations");
      break;
    }
    putAlone(run, FoundationPiles, next++, takeAt(run.order, at), "1", "base rule 5");
  }
  for (int k = 0; k < kFoundationCount; ++k) setParam(rpFoundationStartRule(k), rank);
}

void discardStartCard(TDealRun& run) {
  int c = fnRuleParam(rpDiscardStartCard);
  if (c == 0) return;
  if (c > 100) c -= 100;
  if (c > 0 && takeFromOrder(run.order, c)) fnAddCardToPile(StockPiles, kDiscardSlot, c, "1");
}

void dealTableau(TDealRun& run, bool fixedCards) {
  for (int i = 0; i < fnTableauPilesInUse(); ++i) {
    const int v = fnRuleParam(rpTableauDeal(i));
    if (fixedCards ? v <= 1000 : (v < 1 || v > 1000)) continue;
    fnDealPileSpec(v, run.order, TableauPiles, i);
    fnSetPileFaces(TableauPiles[static_cast<size_t>(i)], fnRuleParam(rpTableauFaceMode(i)), "1");
  }
}

void dealProper(TDealRun& run) {
  dealTableau(run, true);
  const int stock = fnRuleParam(rpStockDeal);
  fnDealPileSpec(stock, run.order, StockPiles, kStockSlot);
  if (fnRuleParam(rpStockFaceDown) == 0) fnSetPileFaces(StockPiles[kStockSlot], stock, "1");
  if (const int waste = fnRuleParam(rpWasteDeal); waste > 0) {
    fnDealPileSpec(waste, run.order, StockPiles, kWasteSlot);
    fnSetPileFaces(StockPiles[kWasteSlot], waste, "1");
  }
  dealTableau(run, false);
  const int discard = fnRuleParam(rpDiscardDeal);
  fnDealPileSpec(discard, run.order, StockPiles, kDiscardSlot);
  fnSetPileFaces(StockPiles[kDiscardSlot], discard, "1");
  for (int i = 0; i < fnReservesInUse(); ++i) {
    const int v = fnRuleParam(rpReserveDeal(i));
    if (v <= 0) continue;
    fnDealPileSpec(v, run.order, ReservePiles, i);
    fnSetPileFaces(ReservePiles[static_cast<size_t>(i)], fnRuleParam(rpReserveFaceMode(i)), "1");
  }
}

void emptyRulesBelowBase() {
  for (int i = 0; i < kTableauCount; ++i)
    if (fnRuleParam(rpTableauEmptyRule(i)) == 91)
      setParam(rpTableauEmptyRule(i), fnPrevRank(fnRuleParam(rpFoundationStartRules)));
}

// Special game 11: the Aces of reserve 1 open foundations 2 on; the waste
// gives foundation 1 its Ace and reserve 1 as many cards as Aces left it.
void acesFromReserveAndWaste(TDealRun& run) {
  TPileString& reserve = ReservePiles[0];
  int moved = 0;
  for (size_t offset = 0; offset < reserve.size();) {
    const int code = fnPileCodeAt(reserve, offset);
    if (code <= 0 || fnCardRank(code) != 1) {
      offset += kCodeWidth;
      continue;
    }
    // An Ace with no foundation left for it stays where it was dealt.
    if (moved + 1 >= fnFoundationsInUse()) {
      offset += kCodeWidth;
      continue;
    }
    reserve.erase(offset, kCodeWidth);
    putAlone(run, FoundationPiles, 1 + moved++, code, "", "special game 11");
    offset = 0;
  }
  TPileString& waste = StockPiles[kWasteSlot];
  bool aceToFoundation = false;
  // The cards after one taken close up to its place: the offset stays.
  for (size_t offset = 0; offset < waste.size();) {
    const int code = fnPileCodeAt(waste, offset);
    if (code > 0 && fnCardRank(code) == 1 && !aceToFoundation) {
      waste.erase(offset, kCodeWidth);
      fnAddCardToPile(FoundationPiles, 0, code, "1");
      aceToFoundation = true;
    } else if (moved > 0) {
      waste.erase(offset, kCodeWidth);
      fnAddCardToPile(ReservePiles, 0, code, "");
      fnSetPileFaces(reserve, fnPilePositionCount(reserve), "1");
      --moved;
    } else {
      offset += kCodeWidth;
    }
    if (moved == 0 && aceToFoundation) break;
  }
}

// Special game 22: the Queen of hearts opens tableau pile 1, the King of
// hearts goes to the stock. A card in neither the board nor the order is
// not made up.
void heartsPair(TDealRun& run) {
  bool present[2] = {false, false};
  for (int i = 0; i < 2; ++i) {
    const int code = 12 + i;
    present[i] = fnTakeCard(code) != pkNotFound || takeFromOrder(run.order, code);
    if (!present[i]) run.guard("special game 22: card " + fnCardCodeText(code) + " is not in the deck");
  }
  // The King may have been dealt face up into the row; in the stock it shows as the stock does.
  if (present[1]) fnAddCardToPile(StockPiles, kStockSlot, 13, fnRuleParam(rpStockFaceDown) != 0 ? "0" : "1");
  if (present[0]) fnAddCardToPile(TableauPiles, 0, 12, "1");
}

void gapsBetweenCards() {
  TPileString& pile = TableauPiles[0];
  if (fnPilePositionCount(pile) <= 1) return;
  std::string spread;
  for (size_t offset = 0; offset < pile.size(); offset += kCodeWidth) {
    if (offset > 0) spread += kGap;
    spread += pile.substr(offset, kCodeWidth);
  }
  pile = spread;
}

// Variant 29: the order laid out in tableau pile 1 between the Queen and the
// King of hearts, a gap after each card.
void rowBetweenQueenAndKing(TDealRun& run) {
  emptyPile(run, TableauPiles, 0);
  std::string content;
  for (const auto& entry : run.order) {
    const int code = codeOf(entry);
    if (code == 12 || code == 13) continue;
    content += fnCardCodeText(code) + kGap;
    fnSetCardFace(CardTable, code, "1");
  }
  for (int code : {12, 13})
    if (fnTakeCard(code) != pkNotFound)
      run.guard("deck variant 29: card " + fnCardCodeText(code) + " was on the board");
  run.order.clear();
  TableauPiles[0] = "012" + std::string(kGap) + content + "013";
  fnSetCardFace(CardTable, 12, "1");
  fnSetCardFace(CardTable, 13, "1");
}

}  // namespace
}  // namespace deal

TDealReport fnDealCardsOfNumber(const std::string& number) {
  using namespace deal;
  TDealRun run;
  run.number = fnNormalizeDealNumber(number);
  run.order = fnCardsArrayOfNumber(run.number);
  const int variant = fnRuleParam(rpDeckVariant);

  dealFirstStageVariants(run);
  dealFoundationStarts(run);
  if (fnSpecialHas(ruleDoubledStarts)) doubleUpperStartRules();
  if (variant == 21) removeFromOrder(run, [](int code) { return fnIsFaceCard(code); });
  if (fnRuleParam(rpFoundationBases) == 5) openFoundationsWithRank(run);
  discardStartCard(run);
  dealProper(run);
  dealBaseRules(run);
  emptyRulesBelowBase();
  if (fnRuleParam(rpFirstCardToFoundation) == 1) dealOneFaceUp(run, FoundationPiles, 0);
  if (fnSpecialHas(ruleAcesFromReserve)) acesFromReserveAndWaste(run);
  dealTimePlay(run);
  if (fnRuleParam(rpKingsToBottom) == 1) fnMoveKingsToBottom();
  if (fnSpecialHas(ruleHeartsPair)) heartsPair(run);
  dealSecondStageVariants(run);
  if (fnRuleParam(rpTableauFanType) == ftGrid) gapsBetweenCards();
  if (variant == 27) {
    int x = leadingNumber(run) % 13;
    if (x >= fnRuleParam(rpTableauCount) || x == 6) x = 0;
    emptyPile(run, TableauPiles, x);
  }
  if (variant == 29) rowBetweenQueenAndKing(run);

  for (const auto& entry : run.order)
    if (const int code = codeOf(entry); code > 0) run.report.undealt.push_back(code);
  return run.report;
}

void fnDealCards() { fnDealCardsOfNumber(fnCurrentDealNumber()); }

namespace {
void countBoard(std::map<int, int>& onBoard) {
  for (const TPileGroup* group : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
    for (const auto& pile : *group)
      for (int code : fnPileCodes(pile))
        if (code > 0) ++onBoard[code];
}
}  // namespace

std::string fnDealConservationFault(const TCardOrder& order, const TDealReport& report, bool allowUndealt) {
  std::map<int, int> onBoard;
  countBoard(onBoard);
  std::map<int, int> inOrder;
  for (const auto& entry : order)
    if (const int code = deal::codeOf(entry); code > 0) ++inOrder[code];
  for (const auto& [code, count] : onBoard) {
    if (count > 1) return "card " + fnCardCodeText(code) + " lies " + std::to_string(count) + " times on the board";
    if (inOrder.count(code) == 0 && !fnIsJoker(code))
      return "card " + fnCardCodeText(code) + " is on the board but not in the deck";
  }
  std::map<int, int> accounted = onBoard;
  for (int code : report.removed) ++accounted[code];
  if (allowUndealt)
    for (int code : report.undealt) ++accounted[code];
  for (const auto& [code, count] : inOrder)
    if (accounted[code] < count)
      return "card " + fnCardCodeText(code) + (allowUndealt ? " was lost by the deal" : " was not dealt");
  return {};
}
