/*
 * Saves the running game to a file and puts a saved one in its place. Saving captures the game,
 * lays it out as lines and writes them atomically. Loading reads and checks the whole file first,
 * then asks the player, ends the running game, and only then restores the board, history, counters
 * and rules through the engine's globals. Much of that restoring depends on its order, because
 * later steps read what earlier ones have set.
 */
#include "saved/saved_games.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/card_codes.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/durable_files.h"
#include "core/file_utils.h"
#include "core/line_file.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/board/seq_lists.h"
#include "engine/board/undo_history.h"
#include "engine/game/end_game.h"
#include "engine/game/game_start.h"
#include "engine/game/score.h"
#include "engine/game/table_preparation.h"
#include "engine/game/win_check.h"
#include "engine/play/game_autoplay.h"
#include "engine/ports/shell_services.h"
#include "engine/ports/table_view.h"
#include "engine/rules/rule_params.h"
#include "saved/saved_game_board.h"
#include "saved/saved_game_writer.h"

namespace {

constexpr int kFollowBase = 91;

// Gives -1 when the field holds no number. A parsed game code is never negative, so any loaded
// game then counts as a change of game.
int currentGameCode() { return fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1); }

// The game clock runs on from the saved time.
void restartClockAt(int seconds) {
  fnSetStateFlag(sfClockRunning, true);
  // The start is set back by the time already played: with 90 saved seconds the game began 90
  // seconds ago.
  fnSetStateTime(stGameStart, TStateClock::now() - std::chrono::seconds(seconds));
}

void applyHeader(const TSavedGame& game) {
  fnRestoreScoreAndDirections(game);
  StateInts[siMoveCount] = game.moves;
  StateInts[siUndoCount] = game.undos;
}

// Empty tableau piles that take the rank below the foundations' base follow
// the base the file holds.
void followFoundationBase() {
  // Reads the first foundation's start rule, so the file's rules must be in place by now. The
  // marker value is overwritten, and a later change of base would not be followed.
  const int below = fnPrevRank(RuleParams[rpFoundationStartRule(0)]);
  for (int i = 0; i < kTableauCount; ++i)
    if (RuleParams[rpTableauEmptyRule(i)] == kFollowBase)
      RuleParams[rpTableauEmptyRule(i)] = static_cast<int16_t>(below);
}

// A memory game's misses lie neither on the board nor in the history: the
// saved score, which they lowered, gives them back.
void restoreMissesOfScore(const std::optional<int>& saved) {
  if (!saved || !fnGetStateFlag(sfGameInProgress)) return;
  // Two trial scores, with no miss and with one, show what a miss costs. If they are 500 and 495
  // and the saved score is 480, a miss costs 5, 20 points are lost and the count is 4.
  MainGame.m_TurnDownCount = 0;
  const int none = fnComputeScore();
  MainGame.m_TurnDownCount = 1;
  const int perMiss = none - fnComputeScore();
  const int lost = none - *saved;
  // The first test also guards the division in a game where misses cost nothing. If the loss is
  // not a whole number of misses, or too many for the counter, the count is set to 0.
  const bool counted = perMiss > 0 && lost > 0 && lost % perMiss == 0 && lost / perMiss <= INT16_MAX;
  MainGame.m_TurnDownCount = static_cast<int16_t>(counted ? lost / perMiss : 0);
  if (counted) fnUpdateScore();
}

// The start of the game on the board as it stands, and what the history
// says about it.
void startOnBoard(bool gameChanged, const std::optional<int>& savedScore) {
  fnTableView().showBusyCursor(true);
  if (gameChanged) fnClearSessionCounters();
  fnApplyGameAutoplay(currentGameCode());
  fnTableView().showBusyCursor(false);
  fnStartGame(false, false, kStoredNumber, false);
  MainGame.m_MoveStep = static_cast<int16_t>(UndoStock.empty() ? 0 : 2);
  // The counters from the log go in before the misses are worked out, so that the trial scores are
  // computed with them in place.
  fnRestoreCountersOfLog();
  restoreMissesOfScore(savedScore);
}

bool boardDecided() { return fnIsGameWon() || fnBoardLosesAtScore(fnComputeScore()); }

}  // namespace

bool fnSaveGameFile(const std::string& path, std::string& error) {
  const TSavedGame game = fnCaptureSavedGame();
  // Tested before any line is made, so an empty table leaves an existing file untouched.
  if (!fnSnapshotHoldsCards(game.board)) {
    error = kNothingToSave;
    return false;
  }
  std::vector<std::string> lines;
  if (!fnSavedGameLines(game, lines, error)) return false;
  if (fnWriteLineFileAtomic(path, lines)) return true;
  error = "The file " + path + " cannot be written.";
  return false;
}

bool fnReadSavedGameFile(const std::string& path, TSavedGame& game, std::string& error) {
  std::vector<std::string> lines;
  if (!fnReadLineFile(path, lines)) {
    error = "The file cannot be read.";
    return false;
  }
  return fnReadSavedGameLines(std::move(lines), game, error);
}

bool fnReadSavedGameLines(std::vector<std::string> lines, TSavedGame& game, std::string& error) {
  if (!fnParseSavedGame(std::move(lines), game, error)) return false;
  // The parse accepts any code that is not negative. An empty name shows that the program has no
  // such game, and this is settled before its card rules are looked up.
  if (MainGame.GameNameOfCode(game.gameCode).empty()) {
    error = "Game " + std::to_string(game.gameCode) + " is not among the games of this program.";
    return false;
  }
  return fnCheckSavedCards(game, fnSavedCardRulesOf(game.gameCode), error);
}

std::string fnReadErrorText(const std::string& path, const std::string& error) {
  return "Error in reading the file: " + path + (error.empty() ? std::string() : "\r\r" + error);
}

// Everything that can refuse the file comes before the player is asked, so a bad file never costs
// the running game. Once fnEndGame has returned false there is no way back to that game, and the
// remaining outcomes are NotReady, Over and Started.
TLoadOutcome fnLoadSavedGame(const std::string& path, std::string& error, TLoadedFile file) {
  error.clear();
  if (fnGetStateFlag(sfAnimating)) return TLoadOutcome::Kept;
  TSavedGame game;
  if (!fnReadSavedGameFile(path, game, error)) return TLoadOutcome::Refused;
  if (!MainGame.CheckScreenForGame(game.gameCode, fnShellServices().screenWidth())) return TLoadOutcome::Refused;
  if (!fnAskQuitGame("")) {
    fnShellServices().refreshWindows();
    return TLoadOutcome::Kept;
  }
  if (fnEndGame()) return TLoadOutcome::Kept;
  if (file == TLoadedFile::Deleted) {
    fnDelFile(path);
    // The folder is synced as well, so that the deletion itself outlasts a crash.
    fnSyncFolder(std::filesystem::path(path).parent_path().string());
  }

  applyHeader(game);
  // Has to be worked out before the new code is written to the field, or it would always be false.
  const bool gameChanged = game.gameCode != currentGameCode();
  if (gameChanged) MainGame.m_CardSizeChecked = 0;
  fnWriteCfgField(m_GameCode, fnZeroPadInt(game.gameCode, 4));
  fnWriteCfgField(m_GameName, MainGame.GameNameOfCode(game.gameCode));
  fnWriteCfgField(m_ShowTime, fnCfgReadString("Preference", "Show_Time", "Y"));
  if (!game.playerName.empty()) fnWriteCfgField(m_PlayerName, game.playerName);
  fnWriteCfgField(m_DealNumber, game.dealNumber);
  fnRestoreSavedBoard(game);
  fnRestoreSavedHistory(game);
  restartClockAt(game.seconds);
  fnTableView().loadCardSet();
  if (!fnPrepareTable()) {
    // The clock was already set running above and must not go on without a game.
    fnSetStateFlag(sfClockRunning, false);
    return TLoadOutcome::NotReady;
  }
  // The file's rules come first, because the next call derives the rank for empty tableau piles
  // from the restored base.
  fnRestoreStartRules(game);
  followFoundationBase();
  if (boardDecided()) {
    // Taken up, it would be won or lost again, and recorded again.
    fnClearTable(true, true);
    error = kGameAlreadyOver;
    return TLoadOutcome::Over;
  }
  startOnBoard(gameChanged, game.score);
  return TLoadOutcome::Started;
}

std::string fnRestartQuestion() {
  // Empty also when no game is in progress, as there is nothing to lose by starting again.
  if (!fnGetStateFlag(sfGameInProgress) || fnGetStateFlag(sfGameWon)) return {};
  return "Restart this game?\rGame number: " + fnReadCfgField(m_DealNumber);
}
