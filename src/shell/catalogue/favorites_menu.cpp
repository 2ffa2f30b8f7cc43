#include "shell/catalogue/favorites_menu.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include "catalogue/catalogue_stats.h"
#include "catalogue/chooser_groups.h"
#include "catalogue/favorite_list.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/game/game_start.h"
#include "shell/chooser/chooser_window.h"
#include "shell/main_window/current_game.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"

namespace {

std::string currentPlayer() { return fnTrimStr(fnReadCfgField(m_PlayerName)); }

// The type's picture, or its won/lost variant while the chooser shows those.
QIcon gameIcon(int code) {
  std::string key = fnGameTypeKey(MainGame.GameTypeOfCode(code));
  if (key.empty()) return {};
  if (LaterWindows.chooserShowsWonLost()) {
    const int status = CatalogueStats.playedStatus(code, currentPlayer());
    key += status == 1 ? "_WIN" : status == 2 ? "_NOWIN" : "_NOPLAYED";
  }
  const QImage picture = fnLoadTreePicture(key);
  return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

bool isFixedItem(const QAction* item) { return item->property("tag").toInt() == 1; }

}  // namespace

void fnPlayFavoriteGame(const std::string& name) {
  const int code = MainGame.GameCodeOfName(name);
  if (code < 0) return;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!MainGame.CheckScreenForGame(code, screen ? screen->geometry().width() : 1024)) return;
  fnSelectGame(code, name, currentPlayer(), true, kDrawNewNumber);
}

void fnBuildFavoritesMenu(TfrmMain& window) {
  auto* menu = window.findChild<QMenu*>("mnuListFavorites");
  if (!menu) return;
  for (QAction* item : menu->actions())
    if (!isFixedItem(item)) {
      menu->removeAction(item);
      if (item->menu()) item->menu()->deleteLater();
      else item->deleteLater();
    }
  QAction* separator = nullptr;
  for (QAction* item : menu->actions())
    if (item->isSeparator()) separator = item;

  const std::vector<TFavoriteEntry> entries = fnReadFavorites(fnCfgFile());
  QMenu* folder = nullptr;
  for (const TFavoriteEntry& entry : entries) {
    const QString caption = QString::fromLatin1(fnRTrimStr(entry.caption));
    if (entry.code < 0) {
      folder = menu->addMenu(caption);
      const QImage picture = fnLoadTreePicture("S_TREE1");
      if (!picture.isNull()) folder->setIcon(QIcon(QPixmap::fromImage(picture)));
      continue;
    }
    QMenu* into = entry.level == 1 || !folder ? menu : folder;
    QAction* item = into->addAction(gameIcon(entry.code), caption);
    const std::string name = fnRTrimStr(entry.caption);
    QObject::connect(item, &QAction::triggered, item, [name] { fnPlayFavoriteGame(name); });
  }
  if (separator) separator->setVisible(!entries.empty());
}
