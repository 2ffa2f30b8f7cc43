#include "shell/main_window/current_game.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <filesystem>

#include "core/build_constants.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/durable_files.h"
#include "core/messages.h"
#include "core/session_ending.h"
#include "core/sounds.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/game/end_game.h"
#include "engine/game/game_start.h"
#include "engine/game/table_preparation.h"
#include "shell/later_windows.h"
#include "shell/main_window/command_state.h"
#include "shell/main_window/current_game_prefs.h"
#include "shell/main_window/pile_info_panels.h"
#include "shell/main_window/window_effects.h"
#include "stats/series_play.h"
#include "stats/stat_gates.h"

namespace {

constexpr const char* kHeldGameFile = "Stat_e01.dat";
constexpr const char* kSeriesFile = "Series_e01.dat";

QPointer<QWidget> captionWindow;
// The game whose table was last prepared: the stored game of a new run is
// current before its table is ready.
int preparedGame = -1;

// Shows the hourglass until the end of the scope.
class TBusyCursor {
 public:
  TBusyCursor() {
    if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~TBusyCursor() {
    if (qApp) QApplication::restoreOverrideCursor();
  }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

int storedGameCode() { return fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1); }

std::string dataFile(const char* name) { return DataFolder + name; }

bool fileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

void fnSetCaptionWindow(QWidget* window) { captionWindow = window; }

QWidget* fnCaptionWindow() { return captionWindow; }

std::string fnMainCaption() {
  std::string caption = std::string(build::kTitle) + " " + build::kVersion;
  // With no game chosen (none yet, or the one played was deleted) an empty
  // pair of brackets would stand where the name goes.
  const std::string game = fnTrimStr(fnReadCfgField(m_GameName));
  if (!game.empty()) caption += "  [" + game + "]";
  caption += "  [" + fnTrimStr(fnReadCfgField(m_PlayerName)) + "]";
  const std::string number = fnTrimStr(fnReadCfgField(m_DealNumber));
  if (!number.empty()) caption += "  [" + number + "]";
  return caption;
}

void fnUpdateMainCaption() {
  if (!captionWindow) return;
  const QString caption = QString::fromLatin1(fnMainCaption());
  if (captionWindow->windowTitle() != caption) captionWindow->setWindowTitle(caption);
}

TIniValues fnCurrentGamePrefs(int code, const std::string& name, int treeNum, int treePos, int treeType) {
  return {{"Game", std::to_string(code)},
          {"Game_Name", name},
          {"Game_TreeNum", std::to_string(treeNum)},
          {"Game_TreePos", std::to_string(treePos)},
          {"Game_TreeType", std::to_string(treeType)}};
}

void fnSaveCurrentGamePrefs(TIniFile& ini, int code, const std::string& name, int treeNum, int treePos, int treeType) {
  ini.writeValues("Preference", fnCurrentGamePrefs(code, name, treeNum, treePos, treeType));
}

bool fnSelectGame(int code, const std::string& name, const std::string& player, bool remember, int numberMode) {
  TBusyCursor busy;
  const bool gameChanges = code != storedGameCode();
  const bool playerChanges = player != fnTrimStr(fnReadCfgField(m_PlayerName));
  if (!gameChanges && !playerChanges && fnGetStateFlag(sfGameInProgress)) return false;
  if (!fnAskQuitGame("")) return false;
  // The end's and the deal's settings go to the disk in one replace.
  const TJoinedReplaces oneReplace;
  if (fnEndGame()) return true;

  if (gameChanges || playerChanges) fnClearSessionCounters();
  // The settings are replaced on the sync thread: the deal does not wait for the disk.
  TIniFile prefs = fnCfgFile();
  prefs.replaceLater();
  if (playerChanges) {
    fnWriteCfgField(m_PlayerName, player);
    prefs.writeString("Preference", "UserDefault", player);
    fnUpdateMainCaption();
    if (LaterWindows.chooserShowsWonLost()) LaterWindows.refreshChooserMarks();
  }
  if (gameChanges || MainGame.m_CardSizeChecked == 2) MainGame.m_CardSizeChecked = 0;
  fnWriteCfgField(m_GameCode, std::to_string(code));
  fnWriteCfgField(m_GameName, name);
  fnUpdateMainCaption();
  if (gameChanges || code != preparedGame) {
    preparedGame = -1;
    // The ended game's cards would widen the new layout, and its panels
    // would cover the new deal: the new table is laid out empty, as at a
    // fresh start.
    WindowEffects.hideCribbagePanels();
    fnClearTable(false, true);
    if (!fnPrepareTable()) return true;
    preparedGame = code;
  }
  WindowEffects.setGameOpen(true);
  if (gameChanges) {
    WindowEffects.clearSaveFileName();
    fnClearPileInfo();
  }
  fnStartGame(true, true, numberMode, false);
  fnUpdateMainCaption();
  if (remember) fnSaveCurrentGamePrefs(prefs, code, name, -30, -1, -1);
  return true;
}

void fnNewGame() {
  if (!fnAskQuitGame("")) return;
  const TJoinedReplaces oneReplace;
  if (fnEndGame()) return;
  {
    TBusyCursor busy;
    fnPlayGameSoundWait("New", fnCfgFlag(m_SoundsNewGame));
  }
  fnStartGame(true, true, kDrawNewNumber, false);
  fnUpdateMainCaption();
}

void fnOpenGame() {
  const std::string player = fnTrimStr(fnReadCfgField(m_PlayerName));
  // The choice the chooser's OK stores and the deal's settings: one replace.
  const TJoinedReplaces oneReplace;
  const TChosenGame chosen = LaterWindows.runGameChooser();
  fnWriteCfgField(m_PlayerName, player);
  if (chosen.chosen) fnSelectGame(chosen.code, chosen.name, chosen.player, false, kDrawNewNumber);
}

void fnSelectGameNumber() { LaterWindows.runGameNumberDialog(); }

void fnRestartGame() {
  if (fnGetStateFlag(sfGameInProgress)) LaterWindows.restartGame();
}

void fnQuitGame() {
  if (fnEndGame()) return;
  WindowEffects.hideCribbagePanels();
  // The quit game's cards leave the table as they leave the screen: nothing
  // of a game already recorded is left to save or to resume.
  fnClearTable(true, true);
  fnUpdateCommandState();
  fnOpenGame();
}

void fnCloseGame() {
  {
    const TEndInsideAction close(TEndInsideAction::TAfter::nothing);
    fnEndGame();
  }
  preparedGame = -1;
  fnWriteCfgField(m_GameCode, fnZeroPadInt(-1, 4));
  fnWriteCfgField(m_GameName, "");
  // Nothing of the closed game stays to be shown: neither its number, nor
  // its cards, score and time.
  fnWriteCfgField(m_DealNumber, "");
  fnUpdateMainCaption();
  WindowEffects.hideCribbagePanels();
  fnClearTable(true, true);
  WindowEffects.setGameOpen(false);
}

void fnHoldAndExitCommand() {
  fnSetStateFlag(sfHoldAndExit, true);
  WindowEffects.close();
}

bool fnHoldAndExit() {
  std::string path;
  fnHeldGameFileName(path);
  std::string reason;
  if (!LaterWindows.saveHeldGame(path, reason)) {
    std::string after = "The game goes on.";
    // At the end of the session the close goes on: it ends the game as Exit
    // ends a game it does not hold.
    if (fnSessionEnding())
      after = std::string("The program closes all the same: the game is ended where it stands") +
              (fnStatisticsGateOpen() ? " and recorded." : "; the statistics record nothing of it.");
    fnShowInfoMsg("The game could not be held in " + path + "." + (reason.empty() ? "" : "\r\r" + reason) + "\r\r" +
                  after);
    return false;
  }
  fnSetStateFlag(sfGameInProgress, false);
  fnEndGame();
  return true;
}

void fnNoteTablePrepared() { preparedGame = storedGameCode(); }

bool fnHeldGameFileName(std::string& fileName) {
  fileName = dataFile(kHeldGameFile);
  return true;
}

bool fnResumeHeldGame(bool resume) {
  std::string held;
  fnHeldGameFileName(held);
  const bool exists = fileExists(held);
  if (!resume) return exists;
  if (!exists) {
    // A Series the end of a session left between its games goes on; any
    // other Series without its held game is over.
    if (fnPlayDueSeriesGame()) return true;
    std::error_code ignored;
    std::filesystem::remove(dataFile(kSeriesFile), ignored);
    return false;
  }
  std::string reason;
  if (!LaterWindows.loadHeldGame(held, reason)) {
    fnShowInfoMsg("The held game in " + held + " could not be resumed." + (reason.empty() ? "" : "\r\r" + reason));
    fnOpenGame();
    return true;
  }
  // A damaged series file is set aside as it is read: the game is then a game of its own.
  const int series = fileExists(dataFile(kSeriesFile)) ? LaterWindows.currentSeriesId() : -1;
  if (series >= 0) {
    MainGame.m_SeriesGameNum = static_cast<int16_t>(series);
    LaterWindows.showSeriesDisplay();
    LaterWindows.enableSeriesCommands(true);
    LaterWindows.updateSeriesDisplay();
  }
  return true;
}
