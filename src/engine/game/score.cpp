#include "engine/game/score.h"

#include <algorithm>

#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/board_tally.h"
#include "engine/board/undo_history.h"
#include "engine/game/end_game.h"
#include "engine/game/game_state.h"
#include "engine/rules/rule_params.h"
#include "engine/ports/score_view.h"
#include "engine/ports/special_hooks.h"
#include "engine/rules/special_patterns.h"
#include "engine/ports/table_view.h"
#include "engine/rules/special_traits.h"

namespace {
bool& lostByScore = EngineState.lostByScore;
const std::vector<std::string> kNoHistory;
const std::vector<std::string>* undoStock = nullptr;

void showAndStore(int score) {
  const std::string text = std::to_string(score);
  fnScoreView().showScore(text);
  fnWriteCfgField(m_Score, text);
  fnScoreView().updateSeriesScorePanel();
}

void redrawCaptions() {
  auto& hooks = fnSpecialGames();
  if (fnSpecialHas(hkFoundationNextCards)) hooks.drawFoundationNextCards();
  if (fnSpecialHas(hkNextRankCaption)) hooks.drawNextRankCaption();
  if (fnSpecialFamily() == sgfTenCount) hooks.drawTenCountHint();
  const int firstFoundationRule = RuleParams[rpFoundationBuildRule(0)];
  if (firstFoundationRule == 72 || firstFoundationRule == 75) hooks.drawJokerValues();
}

bool scoreLosesGame(int score) { return fnGetStateFlag(sfGameInProgress) && fnBoardLosesAtScore(score); }
}  // namespace

bool fnBoardLosesAtScore(int score) {
  // The four Kings lie face up on pile 13 short of the top score.
  if (fnSpecialHas(ruleLostWithKingsOnPile13))
    return fnFaceUpCardsOfRank(fnTableauPile(13), 13) >= 4 && score != RuleParams[rpSpecialValue];
  if (!fnSpecialHas(ruleLostWhenPilesRunOut)) return false;
  const auto piles = fnTableauOfGame();
  // A move counts while it stands on the table: an undo back to the deal
  // leaves every pile at one card again without the game being stuck.
  return std::all_of(piles.begin(), piles.end(), [](const TPileString& p) { return fnCardCount(p) <= 1; }) &&
         fnUndoStepCount() >= 1 && score < RuleParams[rpTargetScore];
}

bool fnUpdateScore() {
  lostByScore = false;
  if (fnSpecialHas(hkPokerSquareScore)) {
    fnSpecialGames().drawPokerSquareScore(0, -1);
  } else {
    const int score = fnComputeScore();
    lostByScore = scoreLosesGame(score);
    showAndStore(score);
  }
  redrawCaptions();
  return lostByScore;
}

void fnAddScore(int8_t count) {
  if (fnSpecialHas(ruleKeepsOwnPoints)) return;
  int score = fnStrToIntDef(fnReadCfgField(m_Score), 0);
  if (fnReadCfgField(m_ScoreKind) == "01") score += 5 * count;
  showAndStore(score);
}

bool fnIsGameLostByScore() { return lostByScore; }

void fnForgetScoreLoss() { lostByScore = false; }

bool fnEndGameLostByScore(const std::function<void()>& endGame) {
  if (!lostByScore) return false;
  lostByScore = false;
  fnStopClockAtDecision();
  fnTellAtEnd([] { fnShowInfoMsg("The game is lost."); });
  if (endGame) endGame();
  fnTableView().paintChosenBackground();
  fnTableView().copyBufferToForm();
  return true;
}

void fnSetScoreUndoStock(const std::vector<std::string>* history) { undoStock = history; }
const std::vector<std::string>& fnScoreUndoStock() { return undoStock ? *undoStock : kNoHistory; }
