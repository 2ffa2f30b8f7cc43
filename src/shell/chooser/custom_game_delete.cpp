#include "shell/chooser/custom_game_delete.h"

#include <QApplication>
#include <QMessageBox>
#include <filesystem>

#include "catalogue/custom_game_removal.h"
#include "catalogue/custom_games_store.h"
#include "core/build_constants.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/file_utils.h"
#include "core/ini_file.h"
#include "core/line_file.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "engine/board/column_text.h"
#include "shell/chooser/chooser_window.h"
#include "shell/main_window/current_game.h"
#include "shell/catalogue/fast_search.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"
#include "stats/game_end_journal.h"
#include "stats/hi_scores.h"
#include "stats/progression.h"
#include "stats/stat_files.h"

namespace {

constexpr const char* kNote = "\nNote: the statistics for this game will also be deleted.";

bool ask(const std::string& question) {
  return QMessageBox::warning(frmMain, QString::fromLatin1(build::kTitle), QString::fromLatin1(question),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void removeLogLines(const std::string& code4) {
  const std::string path = fnStatPath(kStatLogFile);
  std::vector<std::string> lines;
  std::error_code error;
  if (!std::filesystem::exists(path, error) || !fnReadLineFile(path, lines)) return;
  const auto before = lines.size();
  std::erase_if(lines, [&code4](const std::string& line) { return fnColumnText(line, 26, 4) == code4; });
  if (lines.size() != before) fnWriteLineFileAtomic(path, lines);
}

void removeProgressRecords(int code) {
  for (const std::string& player : fnCfgPlayerNames()) {
    const std::string path = fnStatPath(fnStatPrgFileName(player));
    std::string bytes;
    std::error_code error;
    if (!std::filesystem::exists(path, error) || !fnReadFileBytes(path, bytes)) continue;
    std::string kept;
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
      const std::string record = bytes.substr(at, 4);
      const auto unpacked = fnUnpackProgressRecords(record);
      if (unpacked.empty() || unpacked.front().gameCode != code) kept += record;
    }
    if (kept != bytes) fnWriteFileAtomic(path, kept);
  }
}

}  // namespace

void fnClearCustomGameStatistics(int code) {
  // A waiting game is written before the files it changes are rewritten.
  fnFinishGameEnd();
  const std::string code4 = fnZeroPadInt(code, 4);
  const std::string statPath = fnStatPath(kStatFile);
  std::error_code error;
  if (std::filesystem::exists(statPath, error)) {
    TIniFile stats(statPath);
    stats.eraseSection(code4);
  }
  removeLogLines(code4);
  removeProgressRecords(code);
  fnClearGameHiScores(code, fnReadCfgField(m_ScoreKind));
  fnClearSessionCounters();
}

bool fnDeleteGame(int code, int mode, const std::string& name) {
  const bool current = fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1) == code;
  const std::string second = "Are you sure you want to delete this customized game\n" + name + "?" + kNote;
  if (current) {
    const std::string first = "You are now playing " + name + ".\nAre you sure you want to delete this game?" + kNote;
    if (!ask(mode == 1 ? first : second)) return false;
    fnCloseGame();
  } else if (!ask(second)) {
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TIniFile prefs = fnCfgFile();
  const bool removed = fnForgetCustomGame(prefs, code);
  if (removed) fnClearCustomGameStatistics(code);
  fnRefreshFastSearch(false);
  if (TfrmOpenGame* chooser = fnGameChooser()) {
    chooser->RebuildCustomGamesNode(chooser->trees[TfrmOpenGame::GameGroups]);
    chooser->RebuildFavoritesTree(chooser->trees[TfrmOpenGame::Favorites]);
  }
  LaterWindows.buildFavoritesMenu(false);
  QApplication::restoreOverrideCursor();
  if (!removed) fnShowInfoMsg("The customized game could not be deleted from " + fnCustomStorePath() + ".");
  return removed;
}
