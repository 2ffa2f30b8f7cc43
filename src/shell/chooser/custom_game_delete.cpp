#include "shell/chooser/custom_game_delete.h"

#include <QApplication>
#include <QMessageBox>

#include "catalogue/custom_game_removal.h"
#include "catalogue/custom_games_store.h"
#include "core/build_constants.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "shell/chooser/chooser_window.h"
#include "shell/main_window/current_game.h"
#include "shell/catalogue/fast_search.h"
#include "shell/later_windows.h"
#include "stats/custom_game_statistics.h"
#include "shell/main_window/main_window.h"

namespace {

constexpr const char* kNote = "\nNote: the statistics for this game will also be deleted.";

bool ask(const std::string& question) {
  return QMessageBox::warning(frmMain, QString::fromLatin1(build::kTitle), QString::fromLatin1(question),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace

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
  const TClearReport statistics = removed ? fnClearCustomGameStatistics(code) : TClearReport();
  fnRefreshFastSearch(false);
  if (TfrmOpenGame* chooser = fnGameChooser()) {
    chooser->RebuildCustomGamesNode(chooser->trees[TfrmOpenGame::GameGroups]);
    chooser->RebuildFavoritesTree(chooser->trees[TfrmOpenGame::Favorites]);
  }
  LaterWindows.buildFavoritesMenu(false);
  QApplication::restoreOverrideCursor();
  if (!removed) fnShowInfoMsg("The customized game could not be deleted from " + fnCustomStorePath() + ".");
  if (!statistics.complete()) fnShowInfoMsg(fnClearFailureMessage(statistics, "deleted", " of " + name));
  return removed;
}
