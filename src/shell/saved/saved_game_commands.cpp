/*
 * Serves the commands that save, open, bookmark, restart and hold a game, putting the questions
 * and messages of the shell around the functions that do the work. The commands ask through
 * SavedGameDialogs and report failures in a message box, while the two functions for held games
 * hand the reason back to their caller. saveFileName carries the last chosen file from one save or
 * open to the next. fnConnectSavedGames puts the functions into the menu and the shared hook
 * tables, and fnDisconnectSavedGames restores the headless hooks.
 */
#include "shell/saved/saved_game_commands.h"

#include <QFileDialog>
#include <QMessageBox>
#include <filesystem>

#include "core/build_constants.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/file_utils.h"
#include "core/messages.h"
#include "core/platform/box_text.h"
#include "core/platform/folders.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/board_snapshot.h"
#include "engine/game/game_start.h"
#include "engine/ports/shell_services.h"
#include "saved/bookmarks.h"
#include "saved/saved_games.h"
#include "shell/chooser/chooser_window.h"
#include "shell/main_window/current_game.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/window_effects.h"
#include "shell/main_window/command_state.h"

namespace {

constexpr char kFilter[] = "Corvanta Game (*.gam *.GAM)";
constexpr char kPreference[] = "Preference";
constexpr char kDirSave[] = "Dir_Save";

// The full path last picked for saving or opening, or a bare proposed name before the first pick.
// Blank means that the next save proposes a name from the game.
std::string saveFileName;

QWidget* owner() { return fnCaptionWindow(); }
QString title() { return QString::fromLatin1(build::kTitle); }
// Boxes break lines at CR, as the messages of the engine do.
QMessageBox::StandardButton ask(QMessageBox::Icon icon, const std::string& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton) {
  return fnRunMessageBox(owner(), icon, title(), fnReplaceCharBy("\r", "\n", text), buttons, defaultButton);
}

std::string saveFolder() { return fnFileDialogFolder(fnCfgReadString(kPreference, kDirSave, "")); }
void rememberFolderOf(const std::string& file) {
  // The folder is stored with its trailing slash: a file /games/a.gam leaves /games/ in the
  // settings.
  fnCfgWriteString(kPreference, kDirSave, fnWithTrailingSlash(std::filesystem::path(file).parent_path().string()));
}

std::string pickSaveFile(const std::string& folder, const std::string& name) {
  // Folder and name are joined as they stand, so the folder has to end in a slash.
  QFileDialog dialog(owner(), "Save game", QString::fromLatin1(folder + name), kFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("gam");
  // mnuSaveClick asks about replacing a file itself; without this option the player would be asked
  // twice.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first().toStdString();
}

std::string pickOpenFile(const std::string& folder) {
  QFileDialog dialog(owner(), "Open game", QString::fromLatin1(folder), kFilter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first().toStdString();
}

// Gives 1 for Yes, 0 for No and -1 for Cancel, which is also what closing the box amounts to.
int yesNoCancel(const std::string& text) {
  switch (ask(QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes: return 1;
    case QMessageBox::No: return 0;
    default: return -1;
  }
}

bool okCancel(const std::string& text) {
  return ask(QMessageBox::Information, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

void refreshWindows() { fnShellServices().refreshWindows(); }

bool exists(const std::string& path) {
  std::error_code ignored;
  // The overload with an error code does not throw; a path that cannot be examined counts as
  // missing.
  return std::filesystem::exists(path, ignored);
}

// A held game that cannot be used moves aside, so that the next start does
// not meet it again and the player can still look at it.
std::string moveAside(const std::string& path) {
  const std::filesystem::path held(path);
  const std::optional<std::string> aside = fnMakeTempFileNameExt(fnWithTrailingSlash(held.parent_path().string()),
                                                                 held.stem().string() + "-unusable-", "dat");
  std::error_code error;
  if (aside) std::filesystem::rename(held, *aside, error);
  if (!aside || error) {
    // The rename failed, so whatever stands under the new name is removed and the held file stays
    // where it was.
    if (aside) fnDelFile(*aside);
    return {};
  }
  return *aside;
}

}  // namespace

// The commands reach their dialogs through this table, so replacing an entry changes what they ask
// without touching them.
TSavedGameDialogs SavedGameDialogs{pickSaveFile, pickOpenFile, yesNoCancel, okCancel};

std::string fnSaveDialogFileName() { return saveFileName; }

void mnuSaveClick() {
  if (!fnTableHoldsCards()) {
    fnShowInfoMsg(kNothingToSave);
    return;
  }
  const std::string folder = saveFolder();
  // A game named Abc is proposed as Abc.gam, but only while no earlier file name is known.
  if (fnTrimStr(saveFileName).empty()) saveFileName = fnTrimStr(fnReadCfgField(m_GameName)) + ".gam";
  std::string file;
  // Answering No to the replace question goes round again with the name just picked as the new
  // proposal. The folder was read once before the loop, so the dialog opens there again even if
  // the pick lay elsewhere. Yes or a new file leaves the loop, and Cancel in either box ends the
  // command.
  while (true) {
    file = SavedGameDialogs.chooseSaveFile(folder, std::filesystem::path(saveFileName).filename().string());
    refreshWindows();
    if (file.empty()) return;
    saveFileName = file;
    if (!exists(file)) break;
    const int answer = SavedGameDialogs.askYesNoCancel(file + "\rThis file already exists. Replace existing file?");
    refreshWindows();
    if (answer == 1) break;
    if (answer < 0) return;
  }
  std::string error;
  if (!fnSaveGameFile(file, error)) {
    fnShowInfoMsg("The game is not saved.\r\r" + error);
    return;
  }
  // Reached only after a successful save, so a failed one leaves the remembered folder as it was.
  rememberFolderOf(file);
}

namespace {

// A loaded game is the current game as a chosen one is: its table is
// prepared and the game commands serve it, also when no game ran before.
void noteLoadedGame() {
  fnNoteTablePrepared();
  WindowEffects.setGameOpen(true);
}

}  // namespace

// The result says whether a game is in progress, not whether a file was loaded: cancelling the
// dialog during a running game still returns true.
bool fnOpenSavedGame() {
  const std::string file = SavedGameDialogs.chooseOpenFile(saveFolder());
  refreshWindows();
  if (file.empty()) return fnGetStateFlag(sfGameInProgress);
  if (!exists(file)) {
    fnShowInfoMsg("File not found: " + file);
    return fnGetStateFlag(sfGameInProgress);
  }
  saveFileName = file;
  std::string error;
  const TLoadOutcome outcome = fnLoadSavedGame(file, error);
  rememberFolderOf(file);
  // A refusal without a text stays silent. A game that is already over gets its message and still
  // becomes the current game below.
  if (outcome == TLoadOutcome::Refused && !error.empty()) fnShowInfoMsg(fnReadErrorText(file, error));
  if (outcome == TLoadOutcome::Over) fnShowInfoMsg(error + "\r\r" + file);
  if (outcome == TLoadOutcome::Started || outcome == TLoadOutcome::Over) noteLoadedGame();
  fnUpdateMainCaption();
  return fnGetStateFlag(sfGameInProgress);
}

void mnuSnapshotPositionClick() {
  if (!SavedGameDialogs.askOkCancel("Insert bookmark?")) return;
  std::string error;
  if (!fnInsertBookmark(error)) {
    fnShowInfoMsg("The bookmark is not inserted.\r\r" + error);
    return;
  }
  fnUpdateCommandState();
}

void mnuUndoToSnapshotClick() {
  if (!SavedGameDialogs.askOkCancel("Go to bookmark?")) return;
  std::string error;
  if (!fnGoToBookmark(error)) fnShowInfoMsg(error);
  // The command state is refreshed after a failed jump too, whereas a failed insert returns before
  // it.
  fnUpdateCommandState();
}

void fnRestartSavedDeal() {
  // An empty question means that the deal restarts without asking.
  const std::string question = fnRestartQuestion();
  if (!question.empty() && !SavedGameDialogs.askOkCancel(question)) {
    refreshWindows();
    return;
  }
  fnRestartDeal();
}

bool fnSaveHeldGame(const std::string& path, std::string& reason) { return fnSaveGameFile(path, reason); }

// Returns true only when the game has started. On any other outcome reason may carry a text for
// the caller to show.
bool fnLoadHeldGame(const std::string& path, std::string& reason) {
  const TLoadOutcome outcome = fnLoadSavedGame(path, reason, TLoadedFile::Deleted);
  if (outcome == TLoadOutcome::Started) {
    noteLoadedGame();
    fnUpdateMainCaption();
    return true;
  }
  // Kept returns before moveAside, so the file is not renamed.
  if (outcome == TLoadOutcome::Kept) return false;
  // A finished game still lies on the table and is noted as current, though the result is false
  // and its file moves aside like a refused one.
  if (outcome == TLoadOutcome::Over) noteLoadedGame();
  const std::string aside = moveAside(path);
  // The note becomes a paragraph of its own after an existing reason, and stands alone when there
  // is none. If the move failed, reason stays as it was.
  if (!aside.empty()) reason += (reason.empty() ? "" : "\r\r") + ("It is kept as " + aside + ".");
  return false;
}

void fnConnectSavedGames(TfrmMain& window) {
  window.connectCommand("mnuSave", [] { mnuSaveClick(); });
  window.connectCommand("mnuSnapshotPosition", [] { mnuSnapshotPositionClick(); });
  window.connectCommand("mnuUndoToSnapshot", [] { mnuUndoToSnapshotClick(); });
  ChooserActions.openSavedGame = fnOpenSavedGame;
  LaterWindows.saveHeldGame = fnSaveHeldGame;
  LaterWindows.loadHeldGame = fnLoadHeldGame;
  LaterWindows.restartGame = fnRestartSavedDeal;
  // The name is private to this file, so other code clears it through this hook.
  WindowEffects.clearSaveFileName = [] { saveFileName.clear(); };
}

void fnDisconnectSavedGames() {
  ChooserActions.openSavedGame = TChooserActions{}.openSavedGame;
  // A default-constructed table holds the headless functions. Only the three entries set by
  // fnConnectSavedGames are copied back, so the rest of LaterWindows keeps its connections.
  const TLaterWindows headless;
  LaterWindows.saveHeldGame = headless.saveHeldGame;
  LaterWindows.loadHeldGame = headless.loadHeldGame;
  LaterWindows.restartGame = headless.restartGame;
  WindowEffects.clearSaveFileName = [] {};
  saveFileName.clear();
}
