// Keys of the main window: the table's character keys and, while the menu
// bar is hidden, the menu's shortcuts.
#include <QAction>
#include <QKeyEvent>

#include "engine/rules/rule_params.h"
#include "input/end_after_input.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/key_hooks.h"

// Empty until assigned elsewhere; tableKeyPress tests a hook before calling it, so a key whose
// hook is not set does nothing.
TKeyHooks KeyHooks;

namespace {

enum class TCtrl { any, with, without };
enum class TShift { any, with, without };

struct TShortcutRow {
  int key;
  TCtrl ctrl;
  TShift shift;
  const char* command;  // nullptr: the key does nothing here
};

// Tried in order; the first row that matches runs. A command that the state
// has disabled does not run.
constexpr TShortcutRow kShortcutRows[] = {
    {Qt::Key_F2, TCtrl::without, TShift::any, "mnuNew"},
    {Qt::Key_F12, TCtrl::with, TShift::without, "mnuOpen"},
    {Qt::Key_F2, TCtrl::with, TShift::any, "mnuRestartGame"},
    {Qt::Key_F3, TCtrl::any, TShift::any, "mnuSelect"},
    {Qt::Key_F, TCtrl::with, TShift::with, "mnuRandomFavorites"},
    {Qt::Key_A, TCtrl::with, TShift::with, "mnuRandomAll"},
    {Qt::Key_F12, TCtrl::with, TShift::with, "mnuSave"},
    {Qt::Key_L, TCtrl::with, TShift::any, "mnuPlayers"},
    {Qt::Key_Z, TCtrl::with, TShift::any, "mnuUndo"},
    {Qt::Key_Y, TCtrl::with, TShift::any, "mnuRedo"},
    {Qt::Key_P, TCtrl::with, TShift::any, "mnuPause"},
    {Qt::Key_Q, TCtrl::with, TShift::any, "mnuQuitGame"},
    {Qt::Key_F7, TCtrl::any, TShift::any, "mnuAutoPlay"},
    {Qt::Key_F11, TCtrl::any, TShift::any, "mnuFullScreen"},
    {Qt::Key_F4, TCtrl::any, TShift::any, "mnuGameStatistics"},
    {Qt::Key_F9, TCtrl::any, TShift::any, "mnuHiScores"},
    {Qt::Key_F5, TCtrl::any, TShift::any, "mnuGameInformation"},
    {Qt::Key_M, TCtrl::any, TShift::any, nullptr},
    {Qt::Key_A, TCtrl::with, TShift::any, "mnuAddFavorites"},
    {Qt::Key_F, TCtrl::with, TShift::any, "mnuOrganizeFavorite"},
    {Qt::Key_U, TCtrl::with, TShift::any, "mnuCustomize"},
    {Qt::Key_R, TCtrl::with, TShift::any, "mnuCustomizeRules"},
    {Qt::Key_F8, TCtrl::any, TShift::any, "mnuCardCounter"},
    {Qt::Key_F1, TCtrl::any, TShift::any, "mnuRules"},
};

// The inner comparison turns the wish into the state it needs: with wants pressed to be true,
// without wants it false. An unpressed Ctrl thus matches without, and any skips the test.
bool matches(bool pressed, TCtrl wanted) { return wanted == TCtrl::any || pressed == (wanted == TCtrl::with); }
bool matches(bool pressed, TShift wanted) { return wanted == TShift::any || pressed == (wanted == TShift::with); }

}  // namespace

// Returns true as soon as a row claims the key, which tells keyPressEvent to stop there. Only the
// first match counts: Ctrl+Shift+A runs mnuRandomAll, because its row stands above the Ctrl+A row,
// which accepts Shift as well. Alt and other modifiers are not looked at.
bool TfrmMain::ShortcutKey(int key, Qt::KeyboardModifiers shift) {
  const bool ctrl = shift & Qt::ControlModifier;
  const bool withShift = shift & Qt::ShiftModifier;
  for (const TShortcutRow& row : kShortcutRows) {
    if (row.key != key || !matches(ctrl, row.ctrl) || !matches(withShift, row.shift)) continue;
    // The key still counts as handled, so in full screen M does not go on to tableKeyPress.
    if (!row.command) return true;
    QAction* command = action(row.command);
    // A disabled command swallows its key too: the function returns true without running anything.
    if (command && command->isEnabled()) command->trigger();
    return true;
  }
  return false;
}

// Any key that gets here first takes down a shown pile tip, whether or not it has a meaning of its
// own.
void TfrmMain::tableKeyPress(QChar key) {
  if (KeyHooks.pileTipShown && KeyHooks.pileTipShown() && KeyHooks.hidePileTips) KeyHooks.hidePileTips();
  if (key == ' ') {
    if (KeyHooks.pressStock) fnHandleInput(KeyHooks.pressStock);
  } else if (key == QChar(27)) {
    // mnuFullScreenClick toggles, so the check mark is tested first; otherwise Esc in the normal
    // view would enter full screen.
    if (action("mnuFullScreen")->isChecked()) mnuFullScreenClick();
  } else if (key.toUpper() == 'M') {
    QAction* hint = action("mnuTutorSuggestMove");
    if (RuleParams[rpHintsAvailable] == 1 && hint->isEnabled()) hint->trigger();
  }
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
  // Outside full screen this step is skipped and the key goes straight to the table's own
  // handling.
  if (fullScreen() && ShortcutKey(event->key(), event->modifiers())) return;
  const QString text = event->text();
  // Escape is told by its key code and passed on as character 27, so it does not depend on the
  // text of the event.
  if (event->key() == Qt::Key_Escape) tableKeyPress(QChar(27));
  else if (text.size() == 1) tableKeyPress(text[0]);
  else QMainWindow::keyPressEvent(event);
}
