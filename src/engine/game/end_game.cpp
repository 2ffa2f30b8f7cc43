#include "engine/game/end_game.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/durable_files.h"
#include "core/messages.h"
#include "core/session_ending.h"
#include "core/sounds.h"
#include "core/text_utils.h"
#include "core/waits.h"
#include "engine/ports/end_game_hooks.h"
#include "engine/board/main_game.h"
#include "engine/board/undo_history.h"
#include "engine/rules/rule_params.h"
#include "engine/game/score.h"
#include "engine/ports/shell_services.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/table_view.h"
#include "engine/rules/special_traits.h"

namespace {

int serial = 0;
bool ending = false;
int inputDepth = 0;
// The serial of the game whose end waits for the input handler, or -1.
int waitingSerial = -1;
// The serial of the game a move has decided, or -1.
int decidedSerial = -1;
// What a window of the running end chose to do once the end has returned.
std::function<void()> chosenAfterEnd;
// Larger actions that end the game as one of their steps, and those of them
// after which no game goes on (see TEndInsideAction).
int actionDepth = 0;
int closingDepth = 0;
// What a window of an end chose, kept until the outermost action lets go.
std::function<void()> chosenAfterAction;
// The boxes of the move that decided the game, kept until its end is on disk.
std::vector<std::function<void()>> decisionBoxes;

constexpr char kCR[] = "\r";

int storedScore() { return fnStrToIntDef(fnTrimStr(fnReadCfgField(m_Score)), 0); }
// The moves that stand: a move taken back gives its points back and no
// longer counts against a limit either.
int movesMade() { return fnUndoStepCount(); }

std::string totalsText(bool won) {
  return std::string(kCR) + kCR + "Total Moves:  " + std::to_string(movesMade()) + kCR +
         "Total Score:  " + std::to_string(storedScore()) + kCR + kCR + "Game:  " + (won ? "Won" : "Lost");
}

// The games that decide their own result at the end and show how they were
// scored: finished within a number of moves, or ended with a score, finished
// or not.
struct TEndScoring {
  int code;
  const char* cardPoints;
  const char* movePoints;
  const char* howWon;
  int mostMoves;
  int leastScore;
  bool mustFinish = true;
};
constexpr int kAnyMoves = std::numeric_limits<int>::max();
constexpr int kAnyScore = std::numeric_limits<int>::min();
constexpr TEndScoring kEndScorings[] = {
    {98, "Score for each card correctly placed:  10", "Score for each move made:  -5",
     "The game is won when finished within 8 moves.", 8, kAnyScore},
    {99, "Score for each card removed:  20", "Score for each move made:  -5",
     "The game is won when finished within 18 moves.", 18, kAnyScore},
    {113, "Score for each card correctly placed:  10", "Score for each move made:  -1",
     "The game is won when your score is 100 points or more.", kAnyMoves, 100, false},
};

const TEndScoring* scoringOf(int code) {
  const auto row = std::ranges::find(kEndScorings, code, &TEndScoring::code);
  return row == std::end(kEndScorings) ? nullptr : &*row;
}

void settleScoredGame(const TEndScoring& row) {
  fnSetStateFlag(sfGameWon, (fnGetStateFlag(sfGameWon) || !row.mustFinish) && movesMade() <= row.mostMoves &&
                                storedScore() >= row.leastScore);
}

void showScoredGame(const TEndScoring& row, bool won) {
  const std::string text = std::string(row.cardPoints) + kCR + row.movePoints + kCR + kCR + row.howWon;
  fnShowInfoMsg(text + totalsText(won));
  if (!won) {
    fnTableView().paintChosenBackground();
    fnTableView().copyBufferToForm();
  }
}

void showBox(const std::function<void()>& box) {
  box();
  fnShellServices().refreshWindows();
}

void showDecisionBoxes() {
  for (const std::function<void()>& box : std::exchange(decisionBoxes, {})) showBox(box);
}

void deleteBookmark() {
  const std::string file = fnTrimStr(fnReadCfgField(m_BookmarkFile));
  if (file.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  fnWriteCfgField(m_BookmarkFile, "");
}

TGameResult resultOf(bool won, int seconds) {
  TGameResult result;
  result.won = won;
  result.gameCode = fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), 0);
  result.player = fnTrimStr(fnReadCfgField(m_PlayerName));
  result.scoringKind = fnReadCfgField(m_ScoreKind);
  result.score = storedScore();
  result.seconds = seconds;
  result.when = TStateClock::now();
  return result;
}

// The records in their order. `tell` shows the windows of the game once the
// journal and the writers that show nothing have run: from there on a crash
// is finished at the next start, whatever window waits.
void writeRecords(TEndGameHooks& hooks, const TGameResult& result, const std::function<void()>& tell) {
  // Each file the records change is synced once, not at each of its writes;
  // the files a first end makes are synced with them, after the journal.
  const TSyncBatch syncs;
  hooks.ensureStatFiles();
  hooks.appendStatLog(result);
  hooks.appendProgressRecord(result);
  hooks.updateGameStats(result);
  hooks.updateInternetGameValues(result);
  tell();
  hooks.recordHiScore(result);
  if (result.won) hooks.removeWonGameFromFastSearch(result.gameCode);
  if (MainGame.m_MultiPlayerTurn > 0) hooks.updatePlayerTotals(result);
  if (hooks.chooserShowsWonLost()) hooks.refreshGameIcons(result.gameCode);
}

void leaveGame() {
  MainGame.m_HeldCard = 0;
  MainGame.m_HeldTopCard = 0;
  fnShellServices().refreshTimeLabel();
  fnSetStateFlag(sfGameWon, false);
  fnSetStateFlag(sfGameInProgress, false);
  fnSetStateFlag(sfStopAutoMoves, true);
  ++serial;
  fnEndGameHooks().clearPileInfo();
  MainGame.m_bCloseRequested = 0;
  fnSpecialGames().placeOperatorBoxes(2);
  fnShellServices().gameStateChanged();
}

void celebrateWin() {
  TTableView& view = fnTableView();
  view.showBusyCursor(false);
  fnPauseMs(200);
  fnEndGameHooks().beginWinCelebration();
  fnPlayGameSound("Won", fnCfgFlag(m_SoundsGameWon));
  view.playWinningAnimation();
}

void leadOnAfterWin(TEndGameHooks& hooks, bool inSeries) {
  hooks.endWinCelebration();
  // A command chosen in the memory games' result window leads on already;
  // the close leads nowhere.
  if (inSeries || chosenAfterEnd || fnSessionEnding()) return;
  const bool dialog = fnCfgReadString("Preference", "Show_Game_Won_Dialog_Box", "Y") == "Y";
  if (MainGame.m_bDisableStatistics == 0 && dialog) hooks.showGameWonDialog();
  else fnRunAfterGameEnd([] { fnEndGameHooks().openChooser(); });
}

bool endGameInProgress() {
  TEndGameHooks& hooks = fnEndGameHooks();
  const int code = RuleParams[rpSpecialGameCode];
  fnStopClockAtDecision();
  const TEndScoring* scoring = scoringOf(code);
  if (scoring) settleScoredGame(*scoring);
  fnTableView().showBusyCursor(true);
  hooks.hideInfoPanels();
  if (RuleParams[rpTargetScore] != 0) fnSetStateFlag(sfGameWon, storedScore() >= RuleParams[rpTargetScore]);

  const bool won = fnGetStateFlag(sfGameWon);
  const TGameResult result = resultOf(won, hooks.elapsedSeconds());
  deleteBookmark();
  const bool inSeries = MainGame.m_SeriesGameNum > 0;
  writeRecords(hooks, result, [&] {
    // The game is on disk, in its Series too, before a window of it waits
    // for the player: the windows only tell what is written.
    if (inSeries) hooks.recordSeriesResult(result);
    fnTableView().showBusyCursor(false);
    showDecisionBoxes();
    if (scoring) showScoredGame(*scoring, won);
    // Its buttons only choose what follows, and nothing follows the close.
    if (fnSpecialHas(hkMemoryGameEnd)) {
      if (fnSessionEnding()) fnTellUnattended("Closed unanswered", won ? "Game Won" : "Game Lost");
      else fnSpecialGames().showMemoryGameEnd(won);
    }
    fnTableView().showBusyCursor(true);
  });
  leaveGame();

  if (won && !fnSessionEnding()) celebrateWin();
  fnTableView().showBusyCursor(false);
  if (MainGame.m_bCloseRequested == 1) {
    chosenAfterEnd = nullptr;
    hooks.closeMainWindow();
    return won;
  }
  if (won && !fnGetStateFlag(sfGameInProgress)) leadOnAfterWin(hooks, inSeries);
  hooks.endWinCelebration();
  if (won && MainGame.m_SeriesGameNum > 0 && !fnSessionEnding()) {
    // The series chooses the next game: what a result window chose would end it at once.
    chosenAfterEnd = nullptr;
    hooks.playNextSeriesGame(false);
  }
  return won;
}

}  // namespace

bool fnEndGame() {
  TEndGameHooks& hooks = fnEndGameHooks();
  if (hooks.demoWindowShown()) {
    hooks.closeDemoWindow();
    fnShellServices().refreshWindows();
  }
  // A record or dialog that ends the game again finds it already ending.
  if (ending) return false;
  if (!fnGetStateFlag(sfGameInProgress)) {
    showDecisionBoxes();
    return false;
  }
  if (inputDepth > 0) {
    if (waitingSerial != serial) {
      waitingSerial = serial;
      fnStopClockAtDecision();
      fnSetStateFlag(sfStopAutoMoves, true);
      fnShellServices().gameStateChanged();
    }
    return false;
  }
  waitingSerial = -1;
  ending = true;
  chosenAfterEnd = nullptr;
  const bool won = endGameInProgress();
  ending = false;
  std::function<void()> chosen = std::exchange(chosenAfterEnd, nullptr);
  // The program closes beneath the end's windows: neither what was chosen in
  // them nor the command that ended the game goes on to a deal nobody sees.
  if (fnSessionEnding()) return true;
  if (!chosen) return won;
  if (closingDepth > 0) return won;
  if (actionDepth > 0) {
    chosenAfterAction = std::move(chosen);
    return true;
  }
  chosen();
  return true;
}

void fnTellAtEnd(std::function<void()> box) {
  if (!box) return;
  if (fnGetStateFlag(sfGameInProgress) && !ending) decisionBoxes.push_back(std::move(box));
  else showBox(box);
}

void fnRunAfterGameEnd(std::function<void()> command) {
  if (!command) return;
  if (ending) chosenAfterEnd = std::move(command);
  else command();
}

bool fnEndOffersNextGame() { return closingDepth == 0; }

bool fnEndPending() { return ending || fnEndGameWaiting(); }

TEndInsideAction::TEndInsideAction(TEndInsideAction::TAfter after) : closes_(after == TAfter::nothing) {
  ++actionDepth;
  if (closes_) ++closingDepth;
}

TEndInsideAction::~TEndInsideAction() { finish(); }

bool TEndInsideAction::finish() {
  if (finished_) return false;
  finished_ = true;
  if (closes_) --closingDepth;
  if (--actionDepth > 0) return false;
  const std::function<void()> chosen = std::exchange(chosenAfterAction, nullptr);
  if (!chosen) return false;
  chosen();
  return true;
}

// The clock's text is left as it was last shown: it is the time recorded.
void fnStopClockAtDecision() {
  fnSetStateFlag(sfClockRunning, false);
  if (decidedSerial == serial) return;
  decidedSerial = serial;
  // The commands of a running game go off before any box tells the result.
  fnShellServices().gameStateChanged();
}

bool fnGameDecided() { return decidedSerial == serial && fnGetStateFlag(sfGameInProgress); }

bool fnAskQuitGame(const std::string& question) {
  if (fnGetStateFlag(sfAnimating)) return false;
  const bool running = fnGetStateFlag(sfGameInProgress) && !fnGetStateFlag(sfGameWon);
  TEndGameHooks& hooks = fnEndGameHooks();
  if (MainGame.m_SeriesGameNum > 0) {
    if (!running) return true;
    const int choice = hooks.askSeriesChoice("Series in progress: " + hooks.currentSeriesName());
    fnShellServices().refreshWindows();
    if (choice == 1) hooks.playNextSeriesGame(true);
    if (choice != 2) return false;
    // The command that asked leads on: a window of the series game's end offers nothing of its own.
    const TEndInsideAction quit(TEndInsideAction::TAfter::nothing);
    hooks.quitSeries();
    return true;
  }
  if (fnReadCfgField(m_ConfirmQuitGame) == "N" || !running) return true;
  const bool ok = hooks.confirmQuit(question.empty() ? "Quit this game?" : question);
  fnShellServices().refreshWindows();
  return ok;
}

bool fnEndGameIfOver() {
  if (fnGetStateFlag(sfGameWon) && fnGetStateFlag(sfGameInProgress)) {
    fnEndGame();
    return true;
  }
  return fnEndGameLostByScore([] { fnEndGame(); });
}

int fnGameSerial() { return serial; }

TGameWatch::TGameWatch() : serial_(serial) {}
bool TGameWatch::gameEnded() const {
  return serial_ != serial || !fnGetStateFlag(sfGameInProgress) || waitingSerial == serial;
}

TEndGameAfterInput::TEndGameAfterInput() { ++inputDepth; }
TEndGameAfterInput::~TEndGameAfterInput() { --inputDepth; }

bool fnEndGameWaiting() { return waitingSerial >= 0 && waitingSerial == serial; }

void fnForgetWaitingEnd() {
  waitingSerial = -1;
  decidedSerial = -1;
  decisionBoxes.clear();
}

void fnEndWaitingGame() {
  if (!fnEndGameWaiting()) return;
  fnEndGame();
}
