#include "engine/play/after_move_rules.h"

#include <array>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/sounds.h"
#include "core/waits.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/rules/foundation_rules.h"
#include "engine/board/main_game.h"
#include "engine/board/move_counter.h"
#include "engine/play/pile_action.h"
#include "engine/board/pile_names.h"
#include "engine/ports/table_view.h"
#include "engine/board/undo_history.h"

namespace {
constexpr int kRunLength = 13;
constexpr std::array kRunStartRules{82, 83, 95, 97, 98, 99};

bool takesWholeRuns(int startRule) {
  for (int rule : kRunStartRules)
    if (rule == startRule) return true;
  return false;
}

// The first empty foundation that takes whole runs, -1 when there is none.
int runFoundation() {
  for (int j = 0; j < fnFoundationsInUse(); ++j)
    if (takesWholeRuns(fnRuleParam(rpFoundationStartRule(j))) && fnIsPileEmpty(FoundationPiles, j)) return j;
  return -1;
}

bool ranksNeighbour(int a, int b) { return a - b == 1 || b - a == 1 || (a == 1 && b == 13) || (a == 13 && b == 1); }

bool passesSuitTest(int rule, int buildRule, int card, int above, int top) {
  switch (rule) {
    case 82:
      if (buildRule == 3) return fnIsRedCard(card) != fnIsRedCard(above);
      if (buildRule == 0) return fnCardSuit(card) == fnCardSuit(top);
      return true;
    case 98: return fnIsRedCard(card) == fnIsRedCard(above);
    case 99: return true;
    default: return fnCardSuit(card) == fnCardSuit(top);
  }
}

// Walks pile t from its top card down under start rule `rule`.
bool isCompleteRun(int t, int rule) {
  const std::vector<int> codes = fnPileCodes(fnPileAt(TableauPiles, t));
  const int top = codes.back();
  const int buildRule = fnRuleParam(rpTableauBuildRule(t));
  int expected = rule == 95 ? 13 : 1;
  bool complete = false;
  for (size_t k = codes.size(); k-- > 0;) {
    const int card = codes[k];
    const bool isTop = k + 1 == codes.size();
    if (fnIsCardFaceDown(card)) return false;
    const int above = isTop ? card : codes[k + 1];
    if (!isTop && !passesSuitTest(rule, buildRule, card, above, top)) return false;
    if (rule == 99) {
      if (!isTop && !ranksNeighbour(fnCardRank(card), fnCardRank(above))) return false;
      complete = true;
      continue;
    }
    if (fnCardRank(card) != expected) return false;
    if (rule == 95) {
      if (expected == 1) return true;
      --expected;
    } else {
      if (expected == kRunLength) return true;
      ++expected;
    }
  }
  return complete;
}
}  // namespace

void fnMoveCompletedRunToFoundation(int pileIndex) {
  if (pileIndex < 0 || pileIndex > fnRuleParam(rpTableauCount) - 1) return;
  if (fnCardCountOf(TableauPiles, pileIndex) < kRunLength) return;
  const int target = runFoundation();
  if (target < 0) return;
  const int rule = fnRuleParam(rpFoundationStartRule(target));
  if (!isCompleteRun(pileIndex, rule)) return;
  if (rule != 95 && !fnCanStartFoundation(82, fnTopCardOf(TableauPiles, pileIndex))) return;

  fnPlayGameSoundLoop("Redeal", fnCfgFlag(m_SoundsRedeal));
  TTableView& view = fnTableView();
  const bool shown = MainGame.m_FoundationX[target] >= 0;
  const std::string destination = shown ? fnFoundationPileName(target + 1) : "Waste";
  for (int moved = 0; moved < kRunLength && !fnIsPileEmpty(TableauPiles, pileIndex); ++moved) {
    const int card = fnTopCardOf(TableauPiles, pileIndex);
    view.liftCard(card, true);
    view.flyCard(card, fnTableauPileName(pileIndex + 1), shown ? destination : kDiscardName, false);
    fnDoPileAction(static_cast<int16_t>(card), destination);
    fnDropUndoSteps(1);
    fnSubtractMoves(1);
  }
  fnAddMove();
  fnStopGameSound();
}

bool fnIsPhaseMoveAllowed(int card, const std::string& action, int& kind1, int& kind2, int& kind3, int& kind4) {
  if (fnRuleParam(rpFirstMovePhase) != 1 || MainGame.m_MoveStep != 0) return true;
  if (fnLocateCard(card) <= 0) return false;
  if (!action.empty() && action.compare(0, 4, kFoundationPrefix) != 0) return false;
  for (int* kind : {&kind1, &kind2, &kind3, &kind4})
    if (*kind != pkFoundation) *kind = -1;
  return true;
}

bool fnIsPhaseMoveAllowed(int card, const std::string& action) {
  int kinds[4] = {pkFoundation, pkFoundation, pkFoundation, pkFoundation};
  return fnIsPhaseMoveAllowed(card, action, kinds[0], kinds[1], kinds[2], kinds[3]);
}

void fnTriggerFillTableaus() {
  if (fnRuleParam(rpFillAfterFirstMove) != 1 || MainGame.m_MoveStep != 1) return;
  MainGame.m_MoveStep = 2;
  fnDoPileAction(0, "Fill_Tableaus");
}

void fnStripTrailingGaps() {
  for (int index = 0; index < fnTableauPilesInUse(); ++index) {
    TPileString& pile = TableauPiles[static_cast<size_t>(index)];
    while (pile.size() >= kCodeWidth && pile.compare(pile.size() - kCodeWidth, kCodeWidth, kGap) == 0)
      pile.resize(pile.size() - kCodeWidth);
  }
}

void fnTurnTableauCardsDown() {
  ++MainGame.m_TurnDownCount;
  for (int index = 0; index < fnTableauPilesInUse(); ++index) {
    for (int card : fnPileCodes(TableauPiles[static_cast<size_t>(index)])) {
      if (card <= kNoCard || fnIsCardFaceDown(card)) continue;
      fnWaitMs(200);
      fnSetCardFace(CardTable, card, "0");
      fnTableView().showPile(fnTableauPileName(index + 1));
    }
  }
}
