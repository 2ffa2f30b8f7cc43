// The executor's moves of one card, or of a run, to a named pile.
#include <string>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/sounds.h"
#include "core/waits.h"
#include "engine/play/after_move_rules.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/fly_card.h"
#include "engine/deal/deal.h"
#include "engine/rules/fan_types.h"
#include "engine/rules/foundation_jokers.h"
#include "engine/board/main_game.h"
#include "engine/play/pile_action_steps.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_runs.h"
#include "engine/game/score.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/table_view.h"
#include "engine/board/undo_history.h"
#include "engine/game/win_check.h"
#include "engine/rules/special_traits.h"

namespace {
void pushUndoStep() { fnPushUndoSnapshot(true, true); }

// The pile a card is about to leave.
std::string pileOfCard(int card) { return fnPileNameOfLocation(fnLocateCard(card)); }

// The card taken from pile `from` (of kind source) reaches pile index of
// group face up: both piles shown, the held picture settled on it, the card
// counter told. The pile it left is shown whether or not a press lifted the
// card from it first.
void arrive(TActionCall& call, const std::string& from, TPileKind source, TPileGroup& group, int index, TPileKind kind,
            bool wasteTop = true) {
  if (source == pkTableau) call.fromTableau = true;
  fnAddCardToPile(group, index, call.card, "1");
  call.placedOn = kind == pkFoundation ? fnFoundationPileName(index + 1)
                  : kind == pkTableau  ? fnTableauPileName(index + 1)
                  : kind == pkReserve  ? fnReservePileName(index + 1)
                                       : fnPileNameOfLocation(kind == pkWaste ? kLocWaste : kLocDiscard);
  TTableView& view = fnTableView();
  view.showPile(call.placedOn);
  if (!from.empty() && from != call.placedOn) view.showPile(from);
  view.placeDragImage(call.placedOn);
  fnCountCardMove(call.card, source, kind, wasteTop);
}

TPileKind takeForFoundation(TActionCall& call) {
  const bool inTableau = fnIsTableauLocation(fnLocateCard(call.card));
  if (fnSpecialHas(ruleSlotGaps)) return inTableau ? fnTakeTableauCardKeepGaps(call.card) : fnTakeCard(call.card);
  if (fnRuleParam(rpTableauFanType) == ftDownWide) {
    const TPileKind kind = inTableau ? fnTakeCardLeaveGap(call.card) : fnTakeCard(call.card);
    fnSpecialGames().stripGapsWhenStockEmpty();
    return kind;
  }
  // The row routine takes the card itself.
  if (fnSpecialHas(hkRowCardMoves)) return pkTableau;
  return fnTakeCard(call.card);
}

void runTableauFollowUps(const TActionCall& call, int t, TPileLocation source) {
  TSpecialGameHooks& hooks = fnSpecialGames();
  const TSpecialGameTraits& special = fnCurrentSpecialTraits();
  if (special.has(hkDiscardFourOfRank)) hooks.discardFourOfRank(t);
  const int buildRule = fnRuleParam(rpTableauBuildRule(t));
  if (buildRule == 69) hooks.fillFirstRowFromPiles();
  else if (buildRule == 71 || buildRule == 187) hooks.jumpMove(source, t);
  else if (buildRule == 180) hooks.swapCardsByRule(call.card, t);

  if (special.has(hkForgetMeNotCheck)) hooks.checkForgetMeNotDone();
  if (special.has(hkTopCardToBottom)) hooks.moveTopCardToBottom(t);
  if (special.has(hkPileCardCounts)) hooks.drawPileCardCounts();
  if (special.has(hkRemoveFourOfAKind)) hooks.removeFourOfAKind();
  if (special.has(hkDiscardCoveredCard)) hooks.discardCoveredCard(t);
  if (special.has(hkRemoveTopPairsThirteen)) hooks.removeTopPairsThirteen(t);
  if (special.has(hkCheckTopPairMatch)) hooks.checkTopPairMatch(t);
  if (special.has(hkEvaluateOperators)) hooks.evaluateOperators();

  const bool cameFromTableau = fnIsTableauLocation(source);
  const int sourcePile = source - 1;
  if (special.has(ruleLoneCardReturns)) {
    const int bottom = fnBottomCardOf(TableauPiles, t);
    if (cameFromTableau && fnCardCountOf(TableauPiles, t) == 2 &&
        fnCardRank(bottom) != fnRuleParam(rpTableauEmptyRule(t))) {
      fnWaitMs(100);
      // The bottom card joins the source pile rather than replacing it, so a
      // source that still held cards keeps them.
      fnFlyCardBetween(bottom, fnTableauLocation(t + 1), source, "");
    }
  }
  if (special.has(hkCardFromUnderTop) && cameFromTableau && fnCardCountOf(TableauPiles, t) >= 2) {
    const std::vector<int> codes = fnPileCodes(TableauPiles[static_cast<size_t>(t)]);
    if (fnIsRedCard(codes.back()) != fnIsRedCard(codes[codes.size() - 2])) hooks.moveCardFromUnderTop(sourcePile, t);
  }
  if (special.has(hkRankCircleAfterMove)) hooks.collectRankCircle();
  if (special.has(ruleScoreAfterTableauMove)) fnUpdateScore();
  if (special.has(ruleWonAfterTableauMove)) fnRefreshWonFlag();
}
}  // namespace

void fnCountCardMove(int card, int sourceKind, int destKind, bool wasteTop) {
  TTableView& view = fnTableView();
  if (sourceKind != destKind) {
    view.cardCounterChanged(card, sourceKind, 0, 2);
    if (wasteTop) view.wasteTopChanged(sourceKind);
  }
  view.cardCounterChanged(card, destKind, 1, 1);
}

void fnMoveToFoundation(TActionCall& call, int i, bool autoplay) {
  TTableView& view = fnTableView();
  const std::string name = fnFoundationPileName(i + 1);
  pushUndoStep();
  const std::string from = pileOfCard(call.card);
  arrive(call, from, takeForFoundation(call), FoundationPiles, i, pkFoundation);
  fnRefreshWonFlag();
  call.moved = true;
  if (autoplay) fnPlayGameSound("Autoplay", fnCfgFlag(m_SoundsAutoplay));
  else fnPlayGameSound("Foundation", fnCfgFlag(m_SoundsFoundation));
  if (fnRuleParam(rpSortFoundations) == 1) fnReorderFoundation(i);
  const int firstBuildRule = fnRuleParam(rpFoundationBuildRule(0));
  if (firstBuildRule == 72 || firstBuildRule == 75) {
    if (const int joker = fnSubstituteFoundationJoker(i)) {
      view.bounceCard(joker, name);
      view.showPile(name);
    }
  }
  if (fnSpecialHas(hkFoundationSuits) && fnCardCountOf(FoundationPiles, i) == 1)
    fnSpecialGames().drawFoundationSuits(i);
  if (fnSpecialHas(hkRowCardMoves)) {
    fnSpecialGames().moveRowCard(call.card, call.workList);
    fnUpdateScore();
    fnRefreshWonFlag();
  }
  if (MainGame.m_HighlightMark != 0) view.highlightFoundations(i);
}

void fnMoveToTableau(TActionCall& call, int t) {
  TTableView& view = fnTableView();
  const std::string name = fnTableauPileName(t + 1);
  pushUndoStep();
  const TPileLocation source = fnLocateCard(call.card);
  std::vector<std::string> run;
  if (!fnSingleCardHeld()) run = fnGetCardsFromCard(call.card);
  if (run.empty()) {
    // One card: also a "run" whose card lies outside the tableau and reserves.
    const std::string from = pileOfCard(call.card);
    arrive(call, from, fnTakeCard(call.card), TableauPiles, t, pkTableau);
  } else {
    const std::string from = pileOfCard(call.card);
    fnRemoveRun(call.card);
    call.fromTableau = true;
    for (const std::string& entry : run) fnAddCardToPile(TableauPiles, t, std::stoi(entry), "1");
    call.placedOn = name;
    view.placeDragImage(name);
    view.showPile(name);
    if (from != name) view.showPile(from);
  }
  fnMoveCompletedRunToFoundation(source - 1);
  fnMoveCompletedRunToFoundation(t);
  fnPlayGameSound("Tableau", fnCfgFlag(m_SoundsTableau));
  runTableauFollowUps(call, t, source);
  call.moved = true;
}

void fnMoveToReserve(TActionCall& call, int r) {
  pushUndoStep();
  const std::string from = pileOfCard(call.card);
  arrive(call, from, fnTakeCard(call.card), ReservePiles, r, pkReserve);
  fnPlayGameSound("Tableau", fnCfgFlag(m_SoundsTableau));
  call.moved = true;
  if (fnSpecialHas(hkRemoveTopPairsThirteen)) {
    fnSpecialGames().removeTopPairsThirteen(r);
    fnRefreshWonFlag();
  }
}

void fnMoveToDiscard(TActionCall& call) {
  TTableView& view = fnTableView();
  const bool leavesGap = fnSpecialHas(ruleDiscardLeavesGap);
  if (leavesGap) view.copyBufferToForm();
  pushUndoStep();
  const std::string from = pileOfCard(call.card);
  TPileKind source = pkTableau;
  if (leavesGap) fnTakeCardLeaveGap(call.card);
  else source = fnTakeCard(call.card);
  arrive(call, from, source, StockPiles, kDiscardSlot, pkDiscard);
  fnRefreshWonFlag();
  if (fnSpecialHas(ruleDiscardSound)) fnPlayGameSound("Eddy", fnCfgFlag(m_SoundsFoundation));
  call.moved = true;
}

void fnMoveOntoWaste(TActionCall& call) {
  pushUndoStep();
  const std::string from = pileOfCard(call.card);
  arrive(call, from, fnTakeCard(call.card), StockPiles, kWasteSlot, pkWaste, false);
  fnRefreshWonFlag();
  fnPlayGameSound("Tableau", fnCfgFlag(m_SoundsTableau));
  call.moved = true;
}
