#include "shell/program_close.h"

#include <QMessageBox>
#include <string>

#include "core/build_constants.h"
#include "core/cfg_file.h"
#include "core/durable_files.h"
#include "core/session_ending.h"
#include "core/sounds.h"
#include "core/state.h"
#include "engine/board/main_game.h"
#include "engine/game/end_game.h"
#include "engine/ports/shell_services.h"
#include "shell/main_window/current_game.h"
#include "shell/saved/hold_and_exit_dialog.h"
#include "shell/later_windows.h"
#include "shell/startup.h"
#include "shell/main_window/window_effects.h"
#include "shell/main_window/window_state.h"
#include "stats/game_end_journal.h"
#include "stats/series_run.h"

namespace {

constexpr const char* kPreference = "Preference";

bool playerAllowsExit() {
  const QString question = QString("Exit %1?").arg(QString::fromLatin1(build::kTitle));
  return QMessageBox::question(fnCaptionWindow(), QString::fromLatin1(build::kTitle), question,
                               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

// The running game is held, or the player chooses; false when he cancels.
// At the end of the session nobody answers: where Exit would ask, the game is
// held, and a hold that fails leaves the game to be posted, as the session
// ends all the same. A Series resumes only with its held game, and the
// player did not choose to leave it: its game is held too.
bool settleRunningGame(bool confirmQuit, bool confirmHold, int holdWithoutAsking) {
  if (!fnGetStateFlag(sfGameInProgress) || !WindowEffects.holdAndExitEnabled()) return true;
  const bool askHold = fnGetStateFlag(sfHoldAndExit) || confirmHold;
  if (fnSessionEnding()) {
    const bool inSeries = MainGame.m_SeriesGameNum > 0;
    if (askHold || confirmQuit || holdWithoutAsking == 1 || inSeries) fnHoldAndExit();
    return true;
  }
  if (askHold) {
    const bool cancelled = fnAskHoldAndExit(fnCaptionWindow());
    fnShellServices().refreshWindows();
    return !cancelled;
  }
  // A game that cannot be held stays on the table.
  if (holdWithoutAsking == 1) return fnHoldAndExit();
  return true;
}

}  // namespace

bool fnMainWindowCloseQuery() {
  if (MainGame.m_TutorState != kTutorNone) {
    LaterWindows.stopDemo();
    return false;
  }
  const TIniDocument prefs = fnCfgFile().document();
  const bool confirmQuit = prefs.readString(kPreference, "ConfirmQuit", "N") != "N";
  const bool confirmHold = prefs.readString(kPreference, "ConfirmSaveAndExit", "N") == "Y";
  const int holdType = prefs.readInteger(kPreference, "ConfirmSaveAndExitType", 0);
  fnStoreMainWindowState(WindowEffects.placement());

  bool canClose = false;
  if (fnGetStateFlag(sfAnimating)) {
    WindowEffects.stopAnimation();
    MainGame.m_bCloseRequested = 1;
  } else {
    canClose = !confirmQuit || fnSessionEnding() || playerAllowsExit();
    if (canClose) canClose = settleRunningGame(confirmQuit, confirmHold, holdType);
    else MainGame.m_bCloseRequested = 0;
  }
  if (!canClose) fnSetStateFlag(sfHoldAndExit, false);
  return canClose;
}

void fnMainWindowClose() {
  LaterWindows.enableSeriesCommands(false);
  fnExitBegins();
  {
    const TEndInsideAction leave(TEndInsideAction::TAfter::nothing);
    fnEndGame();
  }
  // A Series whose game is decided and not held waits for its next game,
  // which the next start deals: the close deals nothing.
  if (fnSessionEnding() && MainGame.m_SeriesGameNum > 0 && !fnResumeHeldGame(false)) fnNoteSeriesNextGameDue();
  // Results the data folder refused wait no longer: written now, or named.
  fnWriteKeptGameEndsAtExit();
  LaterWindows.saveCardCounterOptions();
  LaterWindows.hideCardCounter();
  LaterWindows.hideFastSearch();
  fnShellServices().refreshWindows();
  WindowEffects.hide();
  fnStopGameSound();
  TIniFile prefs = fnCfgFile();
  if (MainGame.m_AutoPlayMode == 1)
    prefs.writeString(kPreference, "AutoPlay", WindowEffects.autoplayChecked() ? "Y" : "N");
  prefs.writeInteger("Settings", "Random_Game_Type", MainGame.m_RandomGameType);
  // Settings the data folder refused are written now that it may take them.
  fnWriteRefusedIniFiles();
  // The last game's results are on the disk before the program ends.
  fnWaitForSyncs();
  fnFreeEngineGlobals();
}
