#include "shell/main_window/command_state.h"

#include <QAction>
#include <QTimer>
#include <QWidget>

#include "engine/board/undo_history.h"
#include "engine/game/autoplay_toggle.h"
#include "engine/rules/rule_params.h"
#include "render/table_widget.h"
#include "shell/main_window/main_window.h"

namespace {

// The game lets the player undo; each command also needs a step to take.
bool undoAllowed = false;
bool syncPending = false;

void setEnabled(std::initializer_list<const char*> names, bool enabled) {
  if (!frmMain) return;
  for (const char* name : names) frmMain->setCommandEnabled(name, enabled);
}

}  // namespace

void fnSetAutoplayEnabled(bool enabled) {
  setEnabled({"mnuAutoPlay"}, enabled);
  fnSyncAutoplayCheck();
}

void fnSetUndoEnabled(bool enabled) {
  undoAllowed = enabled;
  fnSyncUndoCommands();
}

void fnSyncUndoCommands() {
  syncPending = false;
  setEnabled({"mnuUndo"}, undoAllowed && fnUndoStepCount() > 0);
  setEnabled({"mnuRedo"}, undoAllowed && !RedoStock.empty());
}

void fnSyncUndoCommandsSoon() {
  if (syncPending || !frmMain) return;
  syncPending = true;
  QTimer::singleShot(0, frmMain, fnSyncUndoCommands);
}

void fnSetRestartEnabled(bool enabled) { setEnabled({"mnuRestartGame"}, enabled); }

void fnSetSaveEnabled(bool enabled) { setEnabled({"mnuSave"}, enabled); }

void fnSetTutorEnabled(bool enabled) { setEnabled({"mnuTutorSuggestMove", "mnuTutorDemo"}, enabled); }

void fnEnableGameCommands(bool enabled) {
  setEnabled({"mnuNew"}, enabled);
  fnSetRestartEnabled(enabled);
  fnSetSaveEnabled(enabled);
  fnSetUndoEnabled(enabled);
  fnSetAutoplayEnabled(enabled);
  setEnabled({"mnuRules", "mnuSelect", "mnuQuitGame", "mnuSnapshotPosition", "mnuUndoToSnapshot", "mnuPause",
              "mnuCustomizeRules", "mnuGameInformation"},
             enabled);
  fnSetTutorEnabled(enabled && RuleParams[rpHintsAvailable] == 1);
}

void fnEnablePlayCommands(bool snapshots) {
  setEnabled({"mnuPause", "mnuQuitGame"}, true);
  if (snapshots) setEnabled({"mnuSnapshotPosition"}, true);
}

void fnDisablePlayCommands() {
  setEnabled({"mnuPause", "mnuQuitGame", "mnuSnapshotPosition", "mnuUndoToSnapshot"}, false);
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
