// The chooser's favorites view after the favorites changed: folders show
// their arrows and their games, and stay as the player left them.
#include <QTest>

#include "catalogue/chooser_groups.h"
#include "catalogue/favorite_list.h"
#include "core/cfg_file.h"
#include "shell/catalogue/favorites_dialogs.h"
#include "shell/chooser/chooser_window.h"
#include "shell_fixture.h"

namespace {

class ChooserFavoritesTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    fnCfgWriteInteger("Preference", "Game_TreeType", TfrmOpenGame::Favorites);
    fnCreateGameChooser(nullptr);
    chooser = fnGameChooser();
    chooser->show();
    tree = chooser->trees[TfrmOpenGame::Favorites];
  }
  void TearDown() override {
    fnFreeGameChooser();
    ShellFixture::TearDown();
  }

  static TFavoriteEntry folder(const char* caption) { return {1, kFavoriteFolderCode, caption}; }
  static TFavoriteEntry game(const char* name, int level) { return {level, MainGame.GameCodeOfName(name), name}; }

  // The favorites as the organize dialog's OK stores them.
  void store(const std::vector<TFavoriteEntry>& entries) {
    TIniFile prefs = fnCfgFile();
    ASSERT_TRUE(fnWriteFavorites(prefs, entries));
    TfrmFavorite organize;
    organize.btnOKClick();
  }

  QTreeWidgetItem* node(const char* caption) const {
    const QList<QTreeWidgetItem*> found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }
  bool showsArrow(const QTreeWidgetItem* item) const {
    if (item->parent() ? false : !tree->rootIsDecorated()) return false;
    switch (item->childIndicatorPolicy()) {
      case QTreeWidgetItem::ShowIndicator: return true;
      case QTreeWidgetItem::DontShowIndicator: return false;
      default: return item->childCount() > 0;
    }
  }
  // On screen in the view as it is: its parents open.
  bool shown(const char* caption) const {
    const QTreeWidgetItem* item = node(caption);
    return item && tree->visualItemRect(item).isValid();
  }

  TfrmOpenGame* chooser = nullptr;
  QTreeWidget* tree = nullptr;
};

struct TFolderLook {
  const char* caption;
  bool arrow;
  bool open;
};

TEST_F(ChooserFavoritesTest, FoldersWithGamesShowTheirArrowsAndOpen) {
  const struct {
    const char* name;
    std::vector<TFavoriteEntry> entries;
    std::vector<TFolderLook> folders;
    std::vector<const char*> gamesShown;
  } cases[] = {
      {"a new folder with a game", {folder("Easy"), game("Hours", 2)}, {{"Easy", true, true}}, {"Hours"}},
      {"a folder and a game outside it",
       {folder("Easy"), game("Hours", 2), game("FreeCell", 1)},
       {{"Easy", true, true}},
       {"Hours", "FreeCell"}},
      {"an empty folder beside a full one",
       {folder("Later"), folder("Easy"), game("Hours", 2), game("Spider", 2)},
       {{"Later", false, false}, {"Easy", true, true}},
       {"Hours", "Spider"}},
      {"two full folders",
       {folder("Easy"), game("Hours", 2), folder("Hard"), game("Spider", 2)},
       {{"Easy", true, true}, {"Hard", true, true}},
       {"Hours", "Spider"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store(c.entries);
    EXPECT_TRUE(tree->rootIsDecorated()) << "the folders' arrows";
    for (const TFolderLook& look : c.folders) {
      const QTreeWidgetItem* item = node(look.caption);
      ASSERT_NE(item, nullptr) << look.caption;
      EXPECT_EQ(showsArrow(item), look.arrow) << look.caption;
      EXPECT_EQ(item->isExpanded(), look.open) << look.caption;
    }
    for (const char* name : c.gamesShown) EXPECT_TRUE(shown(name)) << name;
  }
}

TEST_F(ChooserFavoritesTest, GamesWithoutFoldersKeepTheirPlaceAtTheLeftEdge) {
  store({game("Hours", 1), game("FreeCell", 1)});
  EXPECT_FALSE(tree->rootIsDecorated());
  EXPECT_TRUE(shown("Hours"));
}

TEST_F(ChooserFavoritesTest, AFolderStaysAsThePlayerLeftItWhenTheFavoritesChange) {
  store({folder("Easy"), game("Hours", 2), folder("Hard"), game("Spider", 2)});
  node("Easy")->setExpanded(false);
  store({folder("Easy"), game("Hours", 2), game("FreeCell", 2), folder("Hard"), game("Spider", 2), folder("New"),
         game("Klondike", 2)});
  EXPECT_FALSE(node("Easy")->isExpanded()) << "closed by the player";
  EXPECT_TRUE(showsArrow(node("Easy")));
  EXPECT_FALSE(shown("FreeCell"));
  EXPECT_TRUE(node("Hard")->isExpanded());
  EXPECT_TRUE(node("New")->isExpanded());
  EXPECT_TRUE(shown("Klondike"));

  node("Easy")->setExpanded(true);
  store({folder("Easy"), game("Hours", 2), game("FreeCell", 2)});
  EXPECT_TRUE(node("Easy")->isExpanded()) << "opened again by the player";
}

}  // namespace
