#include "engine/play/auto_play.h"
#include "engine/game/autoplay_toggle.h"
#include "engine/game/game_start.h"

#include <vector>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/durable_files.h"
#include "core/messages.h"
#include "core/session_ending.h"
#include "core/sounds.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/waits.h"
#include "engine/board/board_piles.h"
#include "engine/deal/deal.h"
#include "engine/deal/deal_number.h"
#include "engine/game/end_game.h"
#include "engine/game/engine_reset.h"
#include "engine/board/main_game.h"
#include "engine/ports/placement_service.h"
#include "engine/rules/rule_loader.h"
#include "engine/rules/rule_params.h"
#include "engine/game/score.h"
#include "engine/ports/score_view.h"
#include "engine/ports/shell_services.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/start_hooks.h"
#include "engine/game/table_preparation.h"
#include "engine/ports/table_view.h"
#include "engine/board/undo_history.h"
#include "engine/game/win_check.h"
#include "engine/rules/special_traits.h"

namespace {

// The next player's turn; true when the game number is to be kept.
bool nextPlayersTurn() {
  TMainGame& g = MainGame;
  if (g.m_MultiPlayerTurn <= 0) return false;
  const std::string section = "Multi_Player_Mode";
  auto player = [&](int n) { return fnCfgReadString(section, "Player_" + std::to_string(n), ""); };
  std::string name;
  if (g.m_MultiPlayerTurn == 1) {
    name = player(1);
    g.m_MultiPlayerTurn = 2;
  } else if (g.m_MultiPlayerTurn == 2) {
    name = player(2);
    g.m_MultiPlayerTurn = fnTrimStr(player(3)).empty() ? 1 : 3;
  } else {
    name = player(3);
    g.m_MultiPlayerTurn = 1;
  }
  const bool keepNumber = fnCfgReadString(section, "Same_Game_Num", "") == "Y" && g.m_MultiPlayerTurn != 2;
  fnWriteCfgField(m_PlayerName, name);
  fnShellServices().updateMainCaption();
  if (!name.empty()) fnShowInfoMsg("Now play: " + name);
  return keepNumber;
}

std::string zeroClockText() {
  const std::string sep = fnShellServices().timeSeparator();
  return "0" + sep + "00" + sep + "00";
}

// False when a deal finds no rules it can load.
bool dealNewGame(int numberSource, bool keepNumber) {
  TMainGame& g = MainGame;
  const int16_t dirs = fnSpecialHas(rulePileDirections) ? 1111 : 0;
  g.m_PileDirs1 = g.m_PileDirs2 = dirs;
  if (RuleParams[rpCardCount] == 0) {
    if (!fnPrepareTable()) return false;
  } else {
    fnBackupPileRules(true);
    // Placed when the table was prepared, so placed again.
    std::string reason;
    fnLayOutFreshTable(reason);
  }
  fnSetStateFlag(sfClockRunning, false);
  fnShellServices().showClockText(zeroClockText());
  g.m_PassesMade = 1;
  fnWriteCfgField(m_Score, "0");
  StateInts[siMoveCount] = 0;
  StateInts[siUndoCount] = 0;
  if (numberSource == kDrawNewNumber && !keepNumber) {
    g.m_bRandomDeal = 1;
    fnNewGameNumber();
  }
  fnDealCards();
  return true;
}

void drawTable(bool animate) {
  auto& view = fnTableView();
  view.hideBoardScrollBar();
  if (fnReadCfgField(m_DealAnimation) != "N" && animate) {
    view.copyBufferToForm();
    fnShellServices().blockInput(true);
    view.drawTable(true);
    fnShellServices().blockInput(false);
  } else {
    view.drawTable(false);
    view.copyBufferToForm();
  }
  view.waitUntilTableDrawn();
}

void playAutomaticMovesDue() {
  if (StartHooks.runAutoPlay == nullptr) return;
  fnWaitMs(kAutoplayDelayMs);
  bool moved = StartHooks.runAutoPlay();
  while (true) {
    if (StartHooks.autoFillEmptyTableaus) StartHooks.autoFillEmptyTableaus();
    if (!moved || !fnGetStateFlag(sfGameInProgress)) break;
    moved = StartHooks.runAutoPlay();
  }
}

}  // namespace

void fnClearTable(bool repaint, bool all) {
  fnSetScoreUndoStock(&UndoStock);
  if (all) {
    fnInitBoard();
    fnClearUndoHistory();
  } else {
    fnPushUndoSnapshot(false, true);
  }
  fnTableView().resetHintHistory(true);
  fnSetStateFlag(sfGameInProgress, false);
  if (repaint) {
    fnTableView().paintChosenBackground();
    fnTableView().copyBufferToForm();
    if (all) fnShowNoGame();
  }
}

void fnShowNoGame() {
  fnSetStateFlag(sfClockRunning, false);
  fnShellServices().showClockText(zeroClockText());
  fnTableView().showMoveCount(0);
  fnScoreView().showScore("");
  fnTableView().drawCardCounterBoard();
}

bool fnStartGame(bool deal, bool animate, int numberSource, bool noDraw) {
  // Nobody would see it: the program is closing.
  if (fnSessionEnding()) return false;
  auto& shell = fnShellServices();
  auto& view = fnTableView();
  TMainGame& g = MainGame;

  if (fnSpecialHas(hkCribbageRounds)) fnSpecialGames().hideCribbagePanel();
  const bool keepNumber = nextPlayersTurn();
  view.showBusyCursor(true);
  shell.refreshWindows();
  shell.updateMainCaption();
  if (g.m_AutoPlayMode == 3 && AutoPlayToggle.enabled) {
    // Autoplay is off at the start of each game: the command is run from checked.
    AutoPlayToggle.checked = true;
    fnAutoPlayCommand();
  }

  fnResetGameState();
  fnClearTable(false, deal);
  g.m_TutorState = kTutorNone;
  g.m_bMultiCardFill = g.m_bSimulatedClick = 0;
  fnPlacementService().makeJitterRows();
  fnWriteCfgField(m_UndoUsed, "0");
  fnWriteCfgField(m_RedoUsed, "0");
  g.m_bRandomDeal = 0;
  if (deal && !dealNewGame(numberSource, keepNumber)) {
    view.showBusyCursor(false);
    return false;
  }

  fnForgetWaitingEnd();
  fnSetStateFlag(sfGameInProgress, true);
  fnSetStateFlag(sfGameWon, false);
  view.drawCardCounterBoard();
  if (!noDraw) {
    if (fnCfgFlag(m_RandomBackground) || fnCfgFlag(m_RandomCard) || fnCfgFlag(m_RandomDeck)) shell.applyRandomLook();
    view.paintChosenBackground();
  }
  fnUpdateScore();
  shell.refreshTimeLabel();
  view.showMoveCount(StateInts[siMoveCount] + StateInts[siUndoCount]);
  if (!noDraw) drawTable(animate);
  // Played on once the dealt cards lie on the table, where its steps are drawn.
  if (deal) fnSpecialGames().playOnDealtBoard();
  // The lists of the settings file are written once the deal is on the table.
  {
    const TJoinedReplaces oneReplace;
    shell.addRecentDealNumber(fnCurrentDealNumber());
    shell.addLastPlayedGame(fnStrToIntDef(fnReadCfgField(m_GameCode), -1));
  }
  if (!fnGetStateFlag(sfClockRunning)) {
    fnSetStateTime(stGameStart, TStateClock::now());
    fnSetStateFlag(sfClockRunning, true);
    shell.refreshTimeLabel();
  }
  view.recountCardCounter();

  bool inProgress = false;
  if (fnGetStateFlag(sfGameInProgress)) {
    if (fnIsAutoPlayOn()) playAutomaticMovesDue();
    inProgress = true;
    g.m_bPointAndClick = g.m_bPointAndClickPref;
    fnSpecialGames().forceDragModeForGame();
    if (fnSpecialHas(ruleWonAtDeal) && fnRefreshWonFlag() && StartHooks.endGame) StartHooks.endGame();
  }
  shell.gameStateChanged();
  // The cursor comes back also when the automatic moves ended the game.
  view.showBusyCursor(false);
  return inProgress;
}

bool fnRestartDeal() {
  TTableView& view = fnTableView();
  view.showBusyCursor(true);
  fnShellServices().refreshWindows();
  view.paintChosenBackground();
  view.copyBufferToForm();
  const bool won = fnEndGame();
  view.showBusyCursor(false);
  if (won) return false;
  fnPlayGameSound("Restart", fnCfgFlag(m_SoundsRestart));
  fnStartGame(true, true, kStoredNumber, false);
  return true;
}

int fnSecondsOfClockText(const std::string& text, const std::string& separator) {
  if (separator.empty()) return 0;
  std::vector<int> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || part.size() > 6) return 0;
    parts.push_back(fnStrToInt(part));
    if (end == std::string::npos) break;
    start = end + separator.size();
  }
  if (parts.size() != 3 || parts[1] > 59 || parts[2] > 59) return 0;
  return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

int fnElapsedSeconds() {
  auto& shell = fnShellServices();
  return fnSecondsOfClockText(shell.clockText(), shell.timeSeparator());
}
