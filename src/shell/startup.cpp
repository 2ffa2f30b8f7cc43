/*
 * Brings up the state of the run in stages and releases it at the end. fnInitEngineGlobals puts
 * the globals in an empty state; the settings loader then mends the settings file, reads the early
 * preferences, loads the catalogue, completes an interrupted game end, loads the card set and
 * reads the last preferences. The stages share MainGame, the settings register and DataFolder, and
 * later ones use what earlier ones left there, so their order matters.
 */
#include "shell/startup.h"

#include <QApplication>
#include <QString>
#include <cstdlib>
#include <filesystem>

#include "core/build_constants.h"
#include "core/cfg_cut.h"
#include "core/cfg_register.h"
#include "core/cfg_write_failure.h"
#include "core/data_folder.h"
#include "core/data_folder_choice.h"
#include "core/file_utils.h"
#include "core/ini_file.h"
#include "core/messages.h"
#include "core/platform/folders.h"
#include "core/platform/resources.h"
#include "core/program_end.h"
#include "core/require_file.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/main_game.h"
#include "engine/deal/random_numbers.h"
#include "engine/ports/table_view.h"
#include "engine/rules/games_file.h"
#include "render/card_images.h"
#include "render/surfaces.h"
#include "shell/later_windows.h"
#include "shell/startup_preferences.h"
#include "shell/main_window/window_effects.h"
#include "stats/game_end_journal.h"
#include "stats/stat_failures.h"

namespace {

constexpr int kDragWidth = 100;
constexpr int kDragHeight = 200;
constexpr int kSuitRuleUnset = 4;

void clearPlayState() {
  MainGame.m_HeldCard = 0;
  MainGame.m_HeldTopCard = 0;
  MainGame.m_TutorState = kTutorNone;
  MainGame.m_MultiPlayerTurn = 0;
  MainGame.m_bPileInfoShown = 0;
  MainGame.m_ShowHiddenCards = 0;
  for (int flag : {sfHoldAndExit, sfSkipMouseDown, sfGameInProgress, sfGameWon, sfAnimating, sfClockRunning})
    fnSetStateFlag(flag, false);
  fnSetStateInt(siLastMouseMove, -1);
  MainGame.m_LoadedSuitRule = kSuitRuleUnset;
}

}  // namespace

void fnInitEngineGlobals() {
  fnSeedRandomFromClock();
  MainGame.CreateLists();
  fnSetDataFolder(fnGetDataFolder());
  fnForgetKeptGameEnds();
  fnForgetRefusedIniChanges();
  // The drag picture alone gets a size here; its pixels are undefined until something is painted.
  // The other pictures become null images.
  DragBitmap = QImage(kDragWidth, kDragHeight, QImage::Format_RGB32);
  for (QImage& picture : CardBitmaps) picture = QImage();
  fnInitBoard();
  BackgroundBitmap = QImage();
  TableBuffer = QImage();
  fnInitCfgRegister();
}

void fnLoadStartupSettings() { fnLoadStartupSettingsFrom(fnGetProgramFolder()); }

void fnLoadStartupSettingsFrom(const std::string& programFolder) {
  // The return matters as much as the call: nothing below may run without the library. This exit
  // reports success, an unreadable catalogue reports failure.
  if (!fnLoadResourceLibrary(QString::fromStdString(programFolder))) {
    fnEndProgram(EXIT_SUCCESS);
    return;
  }
  // TSessionEnd::busy counts this flag as work under way, so a session end arriving now waits for
  // it to clear, up to its time limit. clearPlayState leaves it set.
  fnSetStateFlag(sfFirstActivation, true);
  WindowEffects.loadMenuImages();
  WindowEffects.prepareMenus();
  if (qApp) QApplication::setApplicationName(build::kProductName);
  LaterWindows.enableSeriesCommands(false);
  clearPlayState();

  // Comes before the first preference is read, so that the rows read the mended file.
  fnMendCutCfgFile();
  fnReadStartupPreferences(1, kLastEarlyPreference);
  fnInitBoard();
  if (!fnRequireFile(programFolder + kGamesFileName)) return;
  if (!fnLoadGamesFile(programFolder)) {
    fnEndProgram(EXIT_FAILURE);
    return;
  }
  // A game whose end a crash cut short is written to every file before any is read.
  fnFinishGameEnd();
  // Needs both earlier stages: row 21 put the stored code in the register, and the catalogue must
  // be loaded for the code to be looked up.
  fnForgetUnknownStoredGame();
  fnTableView().loadCardSet();
  MainGame.m_SeriesGameNum = 0;
  fnWriteVersionMarker();
  // Rows 80 and 81 only, held back until the catalogue and the card set are there.
  fnReadStartupPreferences(kLastEarlyPreference + 1, kLastPreference);

  MainGame.m_bCardSizeAdviceShown = 0;
  MainGame.m_bStockPressed = 0;
  MainGame.m_JokerLabel = -1;
  if (fnCfgFlag(m_RandomBackground)) LaterWindows.applyRandomLook();
}

void fnPrepareDataFolder(const std::string& folder) {
  fnSetDataFolder(folder);
  fnCheckDataFolderWrites();
}

void fnCheckDataFolderWrites() {
  std::string consequence = "\r\rYour settings, statistics and held games cannot be saved in this run.";
  std::string problem;
  bool noRoom = false;
  // The trial write is made only when the folder exists, so noRoom stays false for a missing one
  // and the sterner consequence is kept.
  if (!fnDirExists(DataFolder)) problem = "The data folder " + DataFolder + " cannot be created.";
  else if (std::string reason = fnDataFolderWriteProblem(DataFolder, &noRoom); !reason.empty())
    problem = "The data folder " + DataFolder + (noRoom ? " is on a full disk." : " cannot be used.") + "\r\r" + reason;
  // A full disk still takes the changes that fit; a game end that did not
  // fit is finished at a start with room.
  if (noRoom)
    consequence =
        "\r\rYour settings, statistics and held games may not all be saved in this run. The results of games "
        "that do not fit are written at a later start with free space.";
  // The one word of the run: failing writes say nothing more.
  fnSetCfgWriteFailureSaid(!problem.empty());
  // Set on success too, with false, so a good folder lets later write failures be reported again.
  // Both flags are set before the message box opens.
  fnSetStatFailureSaid(!problem.empty());
  if (!problem.empty()) fnShowInfoMsg(problem + consequence);
}

void fnFreeEngineGlobals() {
  MainGame.FreeLists();
  DragBitmap = QImage();
  for (QImage& picture : CardBitmaps) picture = QImage();
  fnInitBoard();
  BackgroundBitmap = QImage();
  TableBuffer = QImage();
  fnDoneCfgRegister();
  // Loaded by fnLoadStartupSettingsFrom, not by fnInitEngineGlobals, but released here with the
  // rest.
  fnFreeResourceLibrary();
}

void fnWriteVersionMarker() {
  const std::string path = DataFolder + kVersionMarkerFile;
  std::error_code error;
  // The error_code form does not throw; if the check itself fails it returns false and the write
  // is tried.
  if (std::filesystem::exists(path, error)) return;
  // A code of 0100 is written as 01.00. It needs at least two characters, since substr(2, 2)
  // throws on a shorter one.
  const std::string code = build::kVersionCode;
  fnWriteFileAtomic(
      path, std::string(build::kProductName) + " version: " + code.substr(0, 2) + "." + code.substr(2, 2) + "\r\n");
}

void fnForgetUnknownStoredGame() {
  // Empty or unreadable text gives -1, which the next line treats as no game and leaves as it is.
  const int code = fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1);
  if (code < 0 || !MainGame.GameNameOfCode(code).empty()) return;
  fnWriteCfgField(m_GameCode, fnZeroPadInt(-1, 4));
  fnWriteCfgField(m_GameName, "");
}
