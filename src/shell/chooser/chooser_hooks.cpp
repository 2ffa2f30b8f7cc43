#include "shell/chooser/chooser_hooks.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <utility>

#include "catalogue/catalogue_stats.h"
#include "catalogue/chooser_groups.h"
#include "catalogue/favorite_list.h"
#include "catalogue/random_game.h"
#include "catalogue/recent_lists.h"
#include "core/build_constants.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/game/game_start.h"
#include "engine/game/end_game.h"
#include "shell/catalogue/about_game.h"
#include "render/display_info.h"
#include "shell/chooser/chooser_window.h"
#include "shell/catalogue/fast_search.h"
#include "shell/main_window/current_game.h"
#include "shell/chooser/custom_games_hooks.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"
#include "shell/saved/saved_game_commands.h"
#include "shell/stats/stats_window.h"
#include "stats/game_stats.h"
#include "stats/hi_scores.h"

namespace {

std::string currentPlayer() { return fnTrimStr(fnReadCfgField(m_PlayerName)); }

TChosenGame runChooser() {
  TfrmOpenGame* chooser = fnGameChooser();
  if (!chooser) return fnChooseStoredGame();
  const std::string kept = currentPlayer();
  // Shown again while the saved game asked for does not leave a game in progress.
  do chooser->exec();
  while (std::exchange(chooser->openAsked_, false) && !ChooserActions.openSavedGame());
  TChosenGame chosen;
  if (chooser->m_bGameChosen) {
    chosen = {true, chooser->m_SelectedCode, chooser->m_SelectedName,
              chooser->cboPlayers->currentText().toLatin1().toStdString()};
    chooser->m_bGameChosen = false;
  } else if (currentPlayer() != kept) {
    // Cancel keeps the player, so the pictures show that player's results again.
    fnWriteCfgField(m_PlayerName, kept);
    chooser->fillPlayers();
    chooser->chkWonLostClick();
  }
  return chosen;
}

void setRandomTypeMenuIcons() {
  if (!frmMain) return;
  for (QAction* item : frmMain->findChildren<QAction*>()) {
    if (!fnIsRandomTypeItem(*item)) continue;
    const QImage picture = fnLoadTreePicture(fnGameTypeKey(item->property("tag").toInt()));
    if (!picture.isNull()) item->setIcon(QIcon(QPixmap::fromImage(picture)));
  }
}

// The chooser and the game information read the statistics files.
void connectStatistics() {
  CatalogueStats.playedStatus = [](int code, const std::string& player) {
    return static_cast<int>(fnGamePlayedStatusOf(nullptr, code, player));
  };
  CatalogueStats.wonLost = [](int code, const std::string& player) {
    const TStatRecord record = fnReadGameStats(nullptr, code, player).record;
    return TWonLost{static_cast<int>(record.won), static_cast<int>(record.lost)};
  };
  CatalogueStats.hiScoreRows = [](int code) { return fnLoadHiScores(true, code, fnReadCfgField(m_ScoreKind)); };
}

void showStatistics(int code, const std::string& player) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmStatistics window(fnGameChooser());
  if (code >= 0) {
    const int game = window.cboGames->findText(QString::fromLatin1(MainGame.GameNameOfCode(code)));
    if (game >= 0) window.cboGames->setCurrentIndex(game);
  }
  const int chosen =
      window.cboPlayers->findText(QString::fromLatin1(player), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (chosen >= 0) window.cboPlayers->setCurrentIndex(chosen);
  QApplication::restoreOverrideCursor();
  window.exec();
}

}  // namespace

void fnConnectGameChooser() {
  connectStatistics();
  ChooserActions.showStatistics = showStatistics;
  ChooserActions.openSavedGame = fnOpenSavedGame;
  ChooserActions.statisticsDisabled = fnRefuseDisabledStatistics;
  ChooserActions.screenWidth = fnScreenWidth;
  LaterWindows.createGameChooser = [] { fnCreateGameChooser(frmMain); };
  LaterWindows.runGameChooser = runChooser;
  LaterWindows.chooserShowsWonLost = [] { return fnGameChooser() && fnGameChooser()->chkWonLost->isChecked(); };
  LaterWindows.refreshChooserMarks = [] {
    if (fnGameChooser()) fnGameChooser()->chkWonLostClick();
  };
  LaterWindows.setRandomTypeMenuIcons = setRandomTypeMenuIcons;
  fnConnectCustomGames();
}

void fnConnectChooserCommands(TfrmMain& window) {
  window.connectCommand("mnuRandomFavorites", [] { fnPlayRandomGame(kRandomFromFavorites); });
  window.connectCommand("mnuRandomAll", [] { fnPlayRandomGame(kRandomFromAll); });
  for (QAction* item : window.findChildren<QAction*>()) {
    if (!fnIsRandomTypeItem(*item)) continue;
    const int type = item->property("tag").toInt();
    window.connectCommand(item->objectName(), [type] { fnPlayRandomGame(-type); });
  }
  window.connectCommand("mnuGameInformation", [] { fnShowGameInformation(); });
  window.connectCommand("mnuPopGameInformation", [] { fnShowGameInformation(); });
  fnConnectCustomGameCommands(window);
}

// Written once the deal is on the table: the window does not wait for the disk.
void fnChooserAddRecentDealNumber(const std::string& number) {
  TIniFile prefs = fnCfgFile();
  prefs.replaceLater();
  fnAddRecentDealNumber(prefs, fnTrimStr(number));
}

void fnChooserAddLastPlayedGame(int code) {
  if (code < 0) return;
  TIniFile prefs = fnCfgFile();
  prefs.replaceLater();
  if (!fnAddLastPlayedGame(prefs, code)) return;
  if (TfrmOpenGame* chooser = fnGameChooser()) chooser->FillLastPlayedList(fnLastPlayedGames(prefs), -1);
  fnRefreshFastSearchRecents();
}

void fnPlayRandomGame(int kind) {
  int code = -1;
  if (kind == kRandomFromFavorites) {
    code = fnRandomFavoriteGame(fnFavoriteCodes(fnReadFavorites(fnCfgFile())));
    if (code < 0) {
      if (QMessageBox::question(frmMain, QString::fromLatin1(build::kTitle),
                                "You haven't selected any favorite game.\nDo you want to select now your favorite "
                                "games?",
                                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        ChooserActions.showFavorites();
      return;
    }
  } else if (kind == kRandomFromAll) {
    code = fnRandomCatalogueGame();
  } else {
    code = fnRandomGameOfType(-kind);
  }
  if (code < 0) return;
  const std::string name = MainGame.GameNameOfCode(code);
  if (!fnAskQuitGame("")) return;
  if (fnEndGame()) return;
  MainGame.m_RandomGameType = static_cast<int16_t>(kind);
  fnSelectGame(code, name, currentPlayer(), true, kDrawNewNumber);
}

bool fnIsRandomTypeItem(const QObject& item) {
  return item.objectName().startsWith("mnuRandom_") || item.objectName() == "mnuRnaodm_FaerieQueen";
}
