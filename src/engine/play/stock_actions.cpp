#include "engine/play/stock_actions.h"

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/sounds.h"
#include "core/state.h"
#include "core/waits.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/fly_card.h"
#include "engine/board/main_game.h"
#include "engine/board/move_counter.h"
#include "engine/play/pile_action.h"
#include "engine/play/pile_action_steps.h"
#include "engine/board/pile_names.h"
#include "engine/deal/redeal.h"
#include "engine/board/seq_lists.h"
#include "engine/ports/shell_services.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/table_view.h"
#include "engine/board/undo_history.h"
#include "engine/game/win_check.h"
#include "engine/rules/special_traits.h"

namespace {
// A turned card's step carries the turn mark; every other step of these games
// is a hit going home, and the step that turned the waste back also carries
// the pass mark.
bool lastTwoPassesMissed() {
  int missed = 0;
  for (const std::string& group : fnSeqListGroupsNewestFirst(1)) {
    if (fnSeqGroupHasCode(group, kMarkRedeal)) {
      if (++missed == 2) return true;
    } else if (!fnSeqGroupHasCode(group, kMarkRedealCount)) {
      return false;
    }
  }
  // The first pass began with the deal.
  return missed + 1 >= 2;
}

bool hintOnly() { return MainGame.m_TutorState == kTutorHint || MainGame.m_TutorState == kTutorHintShown; }

// What one stock click did so far.
struct TClick {
  bool hintShown = false;
  bool redealt = false;
  bool undoPushed = false;
  bool turnedBack = false;
};

// The hint and the press; true when the call goes no further than that.
bool hintOrPress(TActionCall& call, TClick& click) {
  call.moved = true;
  if (MainGame.m_TutorState != kTutorNone) {
    fnTableView().showStockHint(0);
    click.hintShown = true;
    if (hintOnly()) return true;
  }
  if (MainGame.m_bStockPressed != 1) {
    fnPressStock();
    return true;
  }
  return false;
}

// The demonstration has no mouse release: it lets the stock up itself.
void releaseForDemonstration() {
  if (MainGame.m_TutorState != kTutorDemo) return;
  fnShellServices().refreshWindows();
  fnReleaseStock();
  MainGame.m_bStockPressed = 0;
  fnShellServices().refreshWindows();
  fnWaitMs(100);
  MainGame.m_bMultiCardFill = 1;
}

void redeal(TActionCall& call, TClick& click) {
  if (hintOrPress(call, click)) return;
  releaseForDemonstration();
  click.redealt = true;
  // A refused redeal is no move either.
  if (!fnRedealAsStep()) call.moved = false;
}

void turnWasteBack(TActionCall& call, TClick& click) {
  if (hintOrPress(call, click)) return;
  releaseForDemonstration();
  ++MainGame.m_PassesMade;
  fnPushUndoSnapshot(true, true);
  click.undoPushed = true;
  click.turnedBack = true;
  TTableView& view = fnTableView();
  const bool animate = fnReadCfgField(m_RedealAnimation) != "N";
  const bool faceDown = fnRuleParam(rpStockFaceDown) != 0;
  StockPiles[kStockSlot].clear();
  if (animate) fnPlayGameSoundLoop("Redeal", fnCfgFlag(m_SoundsRedeal));
  else fnPlayGameSound("Red_no_a", fnCfgFlag(m_SoundsRedealNoAnim));
  TPileString& waste = StockPiles[kWasteSlot];
  while (waste.size() >= kCodeWidth) {
    const int card = fnPileTopCode(waste);
    if (animate) view.flyCard(card, kWasteName, kStockName, faceDown);
    StockPiles[kStockSlot] += waste.substr(waste.size() - kCodeWidth);
    fnSetCardFace(CardTable, card, faceDown ? "0" : "1");
    waste.resize(waste.size() - kCodeWidth);
  }
  waste.clear();
  view.showPile(kStockName);
  view.showPile(kWasteName);
  if (animate) {
    fnWaitMs(100);
    fnStopGameSound();
  }
  TPileString& selection = FoundationPiles[0];
  // The stock's new bottom card can no longer be selected.
  if (fnSpecialHas(rulePyramidSelection) && !selection.empty()) {
    const int bottom = fnBottomCardOf(StockPiles, kStockSlot);
    if (fnPileCodeAt(selection, 0) == bottom) selection.erase(0, kCodeWidth);
    else if (fnPileCodeAt(selection, kCodeWidth) == bottom) selection.erase(kCodeWidth, kCodeWidth);
  }
  view.recountCardCounter();
}

void turnCards(TActionCall& call, TClick& click) {
  call.moved = true;
  TTableView& view = fnTableView();
  if (MainGame.m_TutorState != kTutorNone && !click.hintShown) view.showStockHint(0);
  if (hintOnly()) return;
  if (!click.undoPushed) fnPushUndoSnapshot(true, true);
  if (fnRuleParam(rpTableauPlayDeal(0)) == 12) {
    call.moved = fnDoPileAction(1, "Add_Tableaus");
    fnSubtractMoves(1);
  }
  const bool toWaste = call.action == kWasteName;
  const TPileKind destinationKind = toWaste ? pkWaste : pkDiscard;
  for (int turned = 0; turned < fnRuleParam(rpStockTurnCount) && fnStockHasCard(); ++turned) {
    const int card = fnTopCardOf(StockPiles, kStockSlot);
    fnFlyCardBetween(card, kLocStock, toWaste ? kLocWaste : kLocDiscard, "1");
    if (!toWaste) view.cardCounterChanged(card, pkStock, 0, 2);
    view.cardCounterChanged(card, destinationKind, 1, 1);
    fnPlayGameSound("Stock", fnCfgFlag(m_SoundsStock));
    call.moved = true;
    fnRefreshWonFlag();
  }
  if (fnSpecialHas(ruleDealCountsAsRedeal)) {
    ++StateInts[siRedealCount];
    fnSeqListReplaceLast(kMarkRedealCount);
  }
}
}  // namespace

bool fnPassesRemain() {
  const int allowed = fnRuleParam(rpStockPasses);
  if (fnSpecialHas(ruleMissedPassesEnd) && lastTwoPassesMissed()) return false;
  return allowed == -1 || MainGame.m_PassesMade < allowed;
}

bool fnRedealAsStep() {
  fnPushUndoSnapshot(true, true);
  ++MainGame.m_PassesMade;
  if (fnRedeal()) return true;
  --MainGame.m_PassesMade;
  fnPopUndoStep();
  return false;
}

void fnPressStock() {
  fnTableView().showStockPressed(true);
  MainGame.m_bStockPressed = 1;
}

void fnReleaseStock() {
  fnTableView().showStockPressed(false);
  fnWaitMs(50);
}

bool fnStockClick(TActionCall& call) {
  if (fnSpecialHas(hkSecondRowFilled) && !fnSpecialGames().checkSecondRowFilled()) return false;
  TClick click;
  const int method = fnRuleParam(rpRedealMethod);
  if (method > 0 && fnPassesRemain() && (!fnStockHasCard() || method == rdmAcesFirst)) redeal(call, click);
  else if (call.action == kWasteName && !fnStockHasCard() && fnWasteCardCount() >= 2 && fnPassesRemain())
    turnWasteBack(call, click);
  MainGame.m_bMultiCardFill = 0;
  if (fnStockHasCard() && !click.redealt) turnCards(call, click);
  if (click.turnedBack && fnSpecialHas(ruleMissedPassesEnd)) fnSeqListAddToLast(kMarkRedeal);
  if (call.moved && MainGame.m_StatsPlayState < 1 && MainGame.m_TutorState == kTutorNone) MainGame.m_StatsPlayState = 1;
  return true;
}
