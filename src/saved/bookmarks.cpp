/*
 * Saves the running game to a temporary file and brings it back on request. The register field
 * m_BookmarkFile links the two: fnInsertBookmark changes it last, once the file is written, and
 * fnGoToBookmark finds the file through it. Going back reads into a local TSavedGame and checks it
 * before the running game is touched, then restores the parts in order and redraws the table.
 */
#include "saved/bookmarks.h"

#include <filesystem>

#include "core/cfg_register.h"
#include "core/file_utils.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/board/undo_history.h"
#include "engine/game/score.h"
#include "engine/ports/table_view.h"
#include "saved/saved_game_board.h"
#include "saved/saved_games.h"

namespace {

constexpr char kBookmarkPrefix[] = "~co";

std::string bookmarkFile() { return fnTrimStr(fnReadCfgField(m_BookmarkFile)); }

}  // namespace

bool fnInsertBookmark(std::string& error) {
  const std::optional<std::string> file = fnMakeTempFileName("", kBookmarkPrefix);
  if (!file) {
    error = "No bookmark file can be made in the temporary folder.";
    return false;
  }
  // A name longer than the field could not be read back whole. The test comes before saving, so
  // the earlier bookmark stays in use.
  if (file->size() > static_cast<size_t>(m_BookmarkFile.len)) {
    fnDelFile(*file);
    error = "The name of the bookmark file " + *file + " is too long.";
    return false;
  }
  if (!fnSaveGameFile(*file, error)) {
    fnDelFile(*file);
    return false;
  }
  const std::string earlier = bookmarkFile();
  // If the new file has the earlier name, deleting it would lose the bookmark just written.
  if (!earlier.empty() && earlier != *file) fnDelFile(earlier);
  fnWriteCfgField(m_BookmarkFile, *file);
  return true;
}

bool fnGoToBookmark(std::string& error) {
  const std::string file = bookmarkFile();
  std::error_code ignored;
  if (file.empty() || !std::filesystem::exists(file, ignored)) {
    error = "File not found: " + file;
    return false;
  }
  TTableView& view = fnTableView();
  view.showBusyCursor(true);
  TSavedGame game;
  std::string reason;
  const bool readable = fnReadSavedGameFile(file, game, reason);
  if (!readable || game.gameCode != fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1)) {
    view.showBusyCursor(false);
    error = fnReadErrorText(file, readable ? "The bookmark belongs to another game." : reason);
    return false;
  }
  fnRestoreScoreAndDirections(game);
  fnRestoreSavedBoard(game);
  fnRestoreSavedHistory(game);
  fnRestoreStartRules(game);
  // Counts marks in the log that fnRestoreSavedHistory put back and may replace the m_PileDirs1
  // written by fnRestoreScoreAndDirections, so it must follow both.
  fnRestoreCountersOfLog();
  fnPushUndoSnapshot(false, true);
  MainGame.m_MoveStep = static_cast<int16_t>(UndoStock.empty() ? 0 : 2);
  view.paintChosenBackground();
  view.drawTable(false);
  view.repaintTable();
  fnUpdateScore();
  view.showBusyCursor(false);
  return true;
}
