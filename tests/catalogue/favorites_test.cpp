#include "catalogue/favorite_list.h"
#include "catalogue/favorite_tree.h"
#include "catalogue_fixture.h"
#include "core/ini_file.h"

namespace {

class FavoritesTest : public CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    useGames({{5, 0, "Klondike", {}}, {8, 1, "Spider", {}}, {4, 2, "FreeCell", {}}, {5, 3, "Westcliff", {}}});
  }
  TIniFile prefs() { return TIniFile(folder_.path() + "Cfg.dat"); }
};

// Captions in tree order, a folder's games after ">".
std::string shape(const TFavoriteTree& tree) {
  std::string text;
  for (const TFavoriteNode& node : tree) {
    text += (text.empty() ? "" : " ") + node.caption;
    for (const TFavoriteNode& child : node.children) text += " >" + child.caption;
  }
  return text;
}

TFavoriteTree sample() {
  // Folder A (Spider, Westcliff), folder B (empty), then Klondike at the top level.
  return {{"A", kLoadedFolderCode, {{"Spider", 1, {}}, {"Westcliff", 3, {}}}},
          {"B", kLoadedFolderCode, {}},
          {"Klondike", 0, {}}};
}

TEST_F(FavoritesTest, FoldersWithTheirGamesSurviveASaveAndARead) {
  TIniFile file = prefs();
  file.writeValues(kFavoritesSection, {{"Game0000", "01-001A"},
                                       {"Game0001", "020001Spider"},
                                       {"Game0002", "010000Klondike"},
                                       {"Game0003", "01-010B"},
                                       {"Game0004", "020002FreeCell"}});
  const TFavoriteTree tree = fnFavoriteTree(fnReadFavorites(file));
  EXPECT_EQ(shape(tree), "A >Spider Klondike B >FreeCell");
  ASSERT_TRUE(fnWriteFavorites(file, fnFavoriteEntries(tree)));
  EXPECT_EQ(file.readString(kFavoritesSection, "Game0000", ""), "01-011A") << "folders read back as -011";
  EXPECT_EQ(file.readString(kFavoritesSection, "Game0001", ""), "020001Spider");
  EXPECT_EQ(file.readString(kFavoritesSection, "Game0004", ""), "020002FreeCell");
  EXPECT_EQ(shape(fnFavoriteTree(fnReadFavorites(file))), shape(tree));

  ASSERT_TRUE(fnWriteFavorites(file, {{1, 2, "FreeCell"}}));
  EXPECT_EQ(fnReadFavorites(file).size(), 1u) << "a shorter list leaves no old keys behind";
}

TEST_F(FavoritesTest, TheOldListIsConvertedOnceAndAnUnknownNameBecomesAFolder) {
  TIniFile file = prefs();
  file.writeValues("Favourite Games", {{"Game000", "Spider"}, {"Game001", "Gone Game"}, {"Game002", "klondike"}});
  fnMigrateFavorites(file);
  EXPECT_FALSE(file.document().sectionExists("Favourite Games"));
  EXPECT_EQ(file.readString(kFavoritesSection, "Game0000", ""), "010001Spider");
  const TFavoriteTree tree = fnFavoriteTree(fnReadFavorites(file));
  ASSERT_EQ(tree.size(), 3u);
  EXPECT_TRUE(tree[1].isFolder());
  EXPECT_EQ(tree[1].caption, "Gone Game");
  EXPECT_EQ(tree[2].code, 0);

  fnMigrateFavorites(file);  // nothing left to convert
  EXPECT_EQ(fnReadFavorites(file).size(), 3u);
}

TEST(FavoriteTree, GamesAreAddedInOrderWithinTheTargetsLevel) {
  TFavoriteTree tree = sample();
  // Onto a game inside A: into A, in order.
  EXPECT_EQ(fnAddFavoriteGame(tree, {0, 1}, "Tower", 9), (TFavoritePos{0, 1}));
  // Onto the top-level folder B: into B.
  EXPECT_EQ(fnAddFavoriteGame(tree, {1, -1}, "Canfield", 4), (TFavoritePos{1, 0}));
  // No node, or a top-level game: among the top-level games, passing folders over.
  EXPECT_EQ(fnAddFavoriteGame(tree, {}, "Bristol", 5), (TFavoritePos{2, -1}));
  EXPECT_EQ(fnAddFavoriteGame(tree, {2, -1}, "Yukon", 6), (TFavoritePos{4, -1}));
  EXPECT_EQ(shape(tree), "A >Spider >Tower >Westcliff B >Canfield Bristol Klondike Yukon");
}

TEST(FavoriteTree, TheAddDialogAsksOnceForAGameListedAlready) {
  TFavoriteTree tree = sample();
  int asked = 0;
  EXPECT_FALSE(fnAddFavoriteGame(tree, {0, 0}, "Spider", 1, [&] { return ++asked, false; }).valid());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(shape(tree), shape(sample()));
  EXPECT_EQ(fnAddFavoriteGame(tree, {0, 0}, "Spider", 1, [&] { return ++asked, true; }), (TFavoritePos{0, 1}));
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(fnAddFavoriteGame(tree, {0, 0}, "Zebra", 8, [&] { return ++asked, true; }), (TFavoritePos{0, 3}));
  EXPECT_EQ(asked, 2) << "no equal caption on the way";
}

TEST(FavoriteTree, MovesFollowTheDropTargetAndRefuseToNestFolders) {
  const struct {
    TFavoritePos from, onto;
    bool done;
    const char* after;
  } cases[] = {
      {{0, 1}, {2, -1}, true, "Westcliff A >Spider B Klondike"},     // onto a top-level game: first top-level
      {{2, -1}, {0, 1}, true, "A >Klondike >Spider >Westcliff B"},   // onto a game in a folder: first of that folder
      {{2, -1}, {1, -1}, true, "A >Spider >Westcliff B >Klondike"},  // onto a folder: its last child
      {{0, 0}, {}, true, "A >Westcliff B Klondike Spider"},          // onto nothing: last top-level
      {{0, -1}, {2, -1}, true, "A >Spider >Westcliff B Klondike"},   // a folder onto a top-level game, games with it
      {{1, -1}, {}, true, "A >Spider >Westcliff Klondike B"},
      {{0, -1}, {1, -1}, false, nullptr},  // a folder onto a folder
      {{1, -1}, {0, 0}, false, nullptr},   // a folder onto a game inside a folder
      {{0, -1}, {0, 1}, false, nullptr},   // a folder into itself
      {{2, -1}, {2, -1}, false, nullptr},  // a node onto itself
  };
  for (const auto& c : cases) {
    TFavoriteTree tree = sample();
    EXPECT_EQ(fnMoveFavorite(tree, c.from, c.onto), c.done) << c.from.top << "," << c.from.child;
    EXPECT_EQ(shape(tree), c.after ? c.after : shape(sample())) << c.from.top << "," << c.from.child;
  }
}

TEST(FavoriteTree, NewFoldersGoBeforeTheFirstTopLevelGame) {
  TFavoriteTree tree = sample();
  EXPECT_EQ(fnAddFavoriteFolder(tree, "C"), (TFavoritePos{2, -1}));
  EXPECT_EQ(fnFavoriteAbsoluteIndex(tree, {3, -1}), 5);
  TFavoriteTree folders{{"A", kLoadedFolderCode, {}}};
  EXPECT_EQ(fnAddFavoriteFolder(folders, "B"), (TFavoritePos{1, -1}));
  fnRemoveFavorite(tree, {0, -1});
  EXPECT_EQ(shape(tree), "B C Klondike");
}

}  // namespace
