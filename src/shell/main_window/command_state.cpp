#include "shell/main_window/command_state.h"

#include <QAction>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "core/cfg_register.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/board_snapshot.h"
#include "engine/board/main_game.h"
#include "engine/board/undo_history.h"
#include "engine/game/autoplay_toggle.h"
#include "engine/game/end_game.h"
#include "engine/rules/rule_params.h"
#include "render/table_widget.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/pause.h"

namespace {

bool gameOpen = false;
bool updatePending = false;

// What the commands depend on, read from the program.
struct TGameState {
  bool open = false;
  bool inProgress = false;
  bool paused = false;
  bool undoStep = false;
  bool redoStep = false;
  bool bookmark = false;
  bool saving = false;
  bool cards = false;
  bool autoplay = false;
  bool hints = false;
  bool demo = false;
  bool series = false;

  static TGameState now() {
    TGameState s;
    s.open = gameOpen;
    // A decided game whose end waits (for the input handler, behind the box
    // that tells its result) is over already.
    s.inProgress = s.open && fnGetStateFlag(sfGameInProgress) && !fnEndGameWaiting() && !fnGameDecided();
    s.paused = fnIsPaused();
    s.undoStep = fnUndoStepCount() > 0;
    s.redoStep = !RedoStock.empty();
    s.bookmark = !fnTrimStr(fnReadCfgField(m_BookmarkFile)).empty();
    s.saving = RuleParams[rpNoSaveOrUndo] != 1;
    s.cards = fnTableHoldsCards();
    s.autoplay = AutoPlayToggle.enabled;
    s.hints = RuleParams[rpHintsAvailable] == 1;
    s.demo = LaterWindows.demoWindowShown();
    s.series = MainGame.m_SeriesGameNum > 0;
    return s;
  }
};

std::vector<std::pair<const char*, bool>> commandsFor(const TGameState& s) {
  const bool open = s.open;
  const bool playing = s.inProgress && !s.paused;
  return {
      {"mnuNew", open},
      {"mnuSelect", open},
      {"mnuRules", open},
      {"mnuCustomizeRules", open},
      {"mnuGameInformation", open},
      // With no game chosen there is nothing to add.
      {"mnuAddFavorites", open},
      // A decided or abandoned game has nothing left to restart, save or hold.
      {"mnuRestartGame", s.inProgress && !s.series},
      {"mnuSave", s.inProgress && s.saving && s.cards},
      {"mnuHoldAndExit", s.inProgress && s.saving},
      {"mnuPause", s.inProgress},
      {"mnuQuitGame", s.inProgress},
      {"mnuSnapshotPosition", playing && s.saving},
      {"mnuUndoToSnapshot", playing && s.saving && s.bookmark},
      {"mnuUndo", playing && s.saving && s.undoStep},
      {"mnuRedo", playing && s.saving && s.redoStep},
      {"mnuAutoPlay", playing && s.autoplay},
      {"mnuTutorSuggestMove", open && s.hints && !s.paused},
      {"mnuTutorDemo", open && s.hints && !s.paused && !s.demo},
  };
}

}  // namespace

void fnSetGameOpen(bool open) {
  gameOpen = open;
  fnUpdateCommandState();
}

bool fnGameOpen() { return gameOpen; }

void fnUpdateCommandState() {
  updatePending = false;
  if (!frmMain) return;
  for (const auto& [name, enabled] : commandsFor(TGameState::now())) frmMain->setCommandEnabled(name, enabled);
  fnSyncAutoplayCheck();
}

void fnUpdateCommandStateSoon() {
  if (updatePending || !frmMain) return;
  updatePending = true;
  QTimer::singleShot(0, frmMain, fnUpdateCommandState);
}

void fnSyncAutoplayCheck() {
  if (QAction* autoplay = frmMain ? frmMain->action("mnuAutoPlay") : nullptr)
    autoplay->setChecked(AutoPlayToggle.checked);
}

void fnRefreshTimeLabel() {
  if (frmMain) frmMain->Timer1Timer();
}

void fnRepaintTable() {
  if (!frmMain) return;
  frmMain->table()->update();
  frmMain->table()->repaint();
}

void fnRepaintRect(QWidget* window, const QRect& rect) {
  if (window) window->update(rect);
  if (frmMain) frmMain->repaint();
}
