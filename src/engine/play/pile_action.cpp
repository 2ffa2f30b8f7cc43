/*
 * Carries out one named action on the board. The name selects a step routine, which changes the
 * piles and reports back through a TActionCall; a common tail then does the counting, scoring,
 * undo snapshot, special-game hooks and won flag from that report. The tail also depends on the
 * tutor state and move step in MainGame, so the order of its steps matters.
 */
#include "engine/play/pile_action.h"

#include "engine/game/end_game.h"

#include "core/card_codes.h"
#include "core/state.h"
#include "engine/play/after_move_rules.h"
#include "engine/game/autoplay_toggle.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/game/end_game.h"
#include "engine/board/main_game.h"
#include "engine/board/move_counter.h"
#include "engine/play/pile_action_steps.h"
#include "engine/board/pile_names.h"
#include "engine/game/score.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/table_view.h"
#include "engine/play/turn_up.h"
#include "engine/board/undo_history.h"
#include "engine/game/win_check.h"
#include "engine/rules/special_traits.h"

namespace {
constexpr char kAutoplayPrefix[] = "Dest_Autoplay";

// A text shorter than the prefix compares unequal, so it needs no length test.
bool startsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// In the other tutor states, such as a shown hint, the tail neither counts a move nor pushes its
// undo snapshot.
bool countsForPlay() { return MainGame.m_TutorState == kTutorNone || MainGame.m_TutorState == kTutorDemo; }

// The pile number after a prefix, 0-based; -1 when the name holds no pile of
// the group (such a name moves nothing, so no card is taken and lost).
int pileIndexAfter(const std::string& action, const char* prefix, int count) {
  return fnPileNumberOfName(action, prefix, count) - 1;
}

// A name outside the vocabulary moves nothing; the tail still runs. For the
// stock click, refused tells the frame to skip the tail.
void dispatch(TActionCall& call, bool& refused) {
  const std::string& action = call.action;
  if (startsWith(action, kStockName)) {
    refused = !fnStockClick(call);
    return;
  }
  if (startsWith(action, kAutoplayPrefix)) {
    const int i = pileIndexAfter(action, kAutoplayPrefix, kFoundationCount);
    // The call's moved flag is still false here, so the tail runs without counting a move or
    // updating the score.
    if (i < 0) return;
    fnMoveToFoundation(call, i, true);
    return;
  }
  if (startsWith(action, kFoundationPrefix)) {
    const int i = pileIndexAfter(action, kFoundationPrefix, kFoundationCount);
    if (i < 0) return;
    fnMoveToFoundation(call, i, false);
    return;
  }
  if (startsWith(action, kTableauPrefix)) {
    const int t = pileIndexAfter(action, kTableauPrefix, kTableauCount);
    if (t < 0) return;
    fnMoveToTableau(call, t);
    return;
  }
  if (startsWith(action, kReservePrefix)) {
    const int r = pileIndexAfter(action, kReservePrefix, kReserveCount);
    if (r < 0) return;
    fnMoveToReserve(call, r);
    return;
  }
  if (action == "Waste") {
    fnMoveToDiscard(call);
    return;
  }
  if (action == "Stock02") {
    fnMoveOntoWaste(call);
    return;
  }
  if (startsWith(action, "Add_Tableau") || startsWith(action, "Add_Reserve") || action == "Fill_Tableaus") {
    fnDealAction(call);
    return;
  }
  if (action == "Selezionate_Dest" || action == "Selezionate_Dest_Deck" || action == "Selezionate_Reserve") {
    fnRemoveSelection(call);
    return;
  }
  if (action == "Selezionate_Fila") {
    fnRefillAfterRemoval(call);
    return;
  }
  if (action == "Stock_To_Pile_Monte_Carlo") {
    fnCloseGapsAndRefill(call);
  }
}

void updateScoreAfterMove(const TActionCall& call) {
  TSpecialGameHooks& hooks = fnSpecialGames();
  const TSpecialGameTraits& special = fnCurrentSpecialTraits();
  if (special.has(hkPokerSquareScore)) hooks.drawPokerSquareScore(0, call.card);
  else if (special.has(hkCribbageSquareScore) && !fnWasteHasCard()) hooks.scoreCribbageSquare();
  else if (!special.has(ruleKeepsOwnPoints)) fnUpdateScore();
}

bool runTail(TActionCall& call, bool stockWasFull) {
  TTableView& view = fnTableView();
  TSpecialGameHooks& hooks = fnSpecialGames();
  const TSpecialGameTraits& special = fnCurrentSpecialTraits();
  // The stock is redrawn when this call used it up: one stock card and an empty waste before, no
  // stock and one waste card after.
  if (stockWasFull && !fnStockHasCard() && fnWasteCardCount() <= 1) view.showPile(kStockName);
  if (call.moved) {
    // A redeal changes the board but is not counted as a move.
    if (call.action != "Mazzo_Redeal" && countsForPlay()) fnAddMove();
    MainGame.m_bHintShown = 0;
    if (special.has(hkDiscardMatchingPiles)) {
      hooks.discardMatchingPiles();
      // The hook may have taken cards away, so the won flag is worked out again.
      fnRefreshWonFlag();
    }
    if (special.has(hkCollapseGridColumns)) hooks.collapseGridColumns();
    // Scored after both hooks above, so that the points reflect the board they leave.
    updateScoreAfterMove(call);
  }
  if (!call.placedOn.empty()) view.extendScrollRange(call.placedOn);
  // Comes before the undo snapshot below, so cards turned up here are already face up when it is
  // taken.
  if (call.fromTableau && !fnIsAutoPlayOn()) fnAutoTurnUpCards();
  const bool result = call.moved;
  if (result && countsForPlay()) fnPushUndoSnapshot(false, true);
  // The step goes from 0 to 1 to 2 and then stays there. It advances even when nothing moved, and
  // the fill below can run only in a call that leaves it at 1.
  if (MainGame.m_MoveStep <= 1) ++MainGame.m_MoveStep;
  if (fnRuleParam(rpFillAfterFirstMove) != 0 && MainGame.m_MoveStep == 1) fnTriggerFillTableaus();
  if (special.has(hkCourtCardToFoundation) && startsWith(call.action, kFoundationPrefix)) {
    const int rank = fnCardRank(call.card);
    // Ranks 11 and 13 call the hook; rank 12 does not.
    if (rank == 11 || rank == 13) hooks.moveCourtCardToFoundation(call.card);
  }
  // Indexes are 0-based: piles 3 and 4 must hold cards while pile 11 is empty. With the stock used
  // up as well, the hook runs a second time and the game ends from here.
  if (special.has(hkCribbageRounds) && !fnIsPileEmpty(TableauPiles, 2) && !fnIsPileEmpty(TableauPiles, 3) &&
      fnIsPileEmpty(TableauPiles, 10)) {
    hooks.finishCribbageRound();
    if (!fnStockHasCard()) {
      hooks.finishCribbageRound();
      fnEndGame();
    }
  }
  if (special.has(ruleStripTrailingGaps)) fnStripTrailingGaps();
  if (special.has(hkRemoveGridRun)) {
    hooks.removeGridRun();
    fnRefreshWonFlag();
  }
  if (result && MainGame.m_TutorState != kTutorNone) {
    view.resetHintHistory(false);
    if (MainGame.m_StatsPlayState == -1) MainGame.m_StatsPlayState = 0;
  }
  if (special.has(ruleWonAfterAnyMove) ||
      (special.has(ruleWonAfterReserveMove) && startsWith(call.action, kReservePrefix)))
    fnRefreshWonFlag();
  return result;
}
}  // namespace

bool fnDoPileAction(int16_t card, const std::string& actionName) {
  // Applies only at move step 0. A refusal leaves before dispatch and the tail, so the step stays
  // 0 and the phase goes on.
  if (fnRuleParam(rpFirstMovePhase) != 0 && MainGame.m_MoveStep == 0 && !fnIsPhaseMoveAllowed(card, actionName))
    return false;
  // Must be read before dispatch, which may empty the stock; the tail compares it with the state
  // afterwards.
  const bool stockWasFull = fnStockHasCard() || fnWasteCardCount() > 1;
  TActionCall call;
  call.card = card;
  call.action = actionName;
  bool refused = false;
  dispatch(call, refused);
  // Only a stock click can be refused.
  if (refused) return false;
  return runTail(call, stockWasFull);
}

// DragImageHeight is shared, so it is lent the height of one card for the duration of the call and
// then gets back the height of whatever is held.
bool fnDoSingleCardAction(int16_t card, const std::string& actionName) {
  const int heldHeight = DragImageHeight;
  DragImageHeight = CardHeight;
  const bool moved = fnDoPileAction(card, actionName);
  DragImageHeight = heldHeight;
  return moved;
}
