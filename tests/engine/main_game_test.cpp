/*
 * Exercises game look-ups over two sources, the catalogue in memory and the custom games file,
 * along with the screen check, pile coordinates and pile tips. The fixture points DataFolder at a
 * temporary folder and gives MainGame three catalogue games; a test that needs custom games writes
 * their file before its first question. The coordinate and tip tests use a TMainGame of their own.
 */
#include "engine/board/main_game.h"

#include "engine_test_support.h"

namespace {

class MainGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataFolder = folder_.path();
    // Code 3 sits at index 1, so look-ups by code must scan.
    MainGame.m_Catalogue = {fnTestCatalogueLine(5, 0, "Klondike"), fnTestCatalogueLine(8, 3, "Spider", ' ', '1'),
                            fnTestCatalogueLine(4, 2, "FreeCell")};
  }
  void writeCustomGames(const std::vector<TTestCustomGame>& games) {
    folder_.write("Gam_cust.dat", fnTestCustomFile(games));
  }

  // Members are built before SetUp and destroyed after TearDown in reverse order, so guard_ exists
  // before SetUp changes the globals and outlives the folder.
  TGameDataGuard guard_;
  TTempFolder folder_;
};

TEST_F(MainGameTest, CatalogueLookUpsByCode) {
  EXPECT_EQ(MainGame.CatalogIndexOfCode(0), 0);
  EXPECT_EQ(MainGame.CatalogIndexOfCode(3), 1);
  EXPECT_EQ(MainGame.CatalogIndexOfCode(2), 2);
  EXPECT_EQ(MainGame.CatalogIndexOfCode(1), -1);
  EXPECT_EQ(MainGame.CatalogIndexOfCode(-1), -1);
  EXPECT_EQ(MainGame.CatalogIndexOfCode(8000), -1);
  EXPECT_EQ(MainGame.GameNameOfCode(3), "Spider");
  EXPECT_EQ(MainGame.GameNameOfCode(1), "");
  EXPECT_EQ(MainGame.GameTypeOfCode(2), 4);
  // This test writes no custom file, so 800 follows from the code 8123 without a record, while the
  // uncatalogued 7 gives -1.
  EXPECT_EQ(MainGame.GameTypeOfCode(8123), 800);
  EXPECT_EQ(MainGame.GameTypeOfCode(-1), -1);
  EXPECT_EQ(MainGame.GameTypeOfCode(7), -1);
}

TEST_F(MainGameTest, GameCodeOfNameIgnoresCaseAndTrailingBlanksOnly) {
  writeCustomGames({{"8000", "My Spider", "0003", ""}});
  EXPECT_EQ(MainGame.GameCodeOfName("spider   "), 3);
  EXPECT_EQ(MainGame.GameCodeOfName("FREECELL"), 2);
  EXPECT_EQ(MainGame.GameCodeOfName(" Spider"), -1);
  // The catalogue holds no such name, so the answer comes from the custom record.
  EXPECT_EQ(MainGame.GameCodeOfName("my spider"), 8000);
  EXPECT_EQ(MainGame.GameCodeOfName("Unknown"), -1);
}

TEST_F(MainGameTest, CustomRecordsSharingNamesOrCodes) {
  writeCustomGames({{"8001", "Twin", "0000", "first"},
                    {"80x2", "Twin", "0000", ""},  // a code that is not a number never answers a name
                    {"8003", "TWIN  ", "0002", "second"},
                    {"8001", "Other", "0003", "third"}});
  // Three records match once case and trailing blanks are ignored. The last one with a numeric
  // code answers, hence 8003, whereas a search by code takes the first 8001 record.
  EXPECT_EQ(MainGame.CustomCodeOfName("twin"), 8003);
  EXPECT_EQ(MainGame.CustomNameOfCode(8001), "Twin");
  EXPECT_EQ(MainGame.GameNameOfCode(8003), "TWIN");
  EXPECT_EQ(MainGame.CustomNameOfCode(8999), "");

  int base = 0;
  std::string ruleLine = "unchanged";
  EXPECT_TRUE(MainGame.CustomBaseGame(8001, base, ruleLine));
  EXPECT_EQ(base, 0);
  EXPECT_EQ(ruleLine, "first");
  // A failed look-up sets base to -1 but leaves the rule line alone, so the line still holds the
  // text of the previous success; the result has to be tested first.
  EXPECT_FALSE(MainGame.CustomBaseGame(8999, base, ruleLine));
  EXPECT_EQ(base, -1);
  EXPECT_EQ(ruleLine, "first");
}

TEST_F(MainGameTest, CustomBaseGameOfAMissingFileIsAFailure) {
  int base = 5;
  std::string ruleLine = "kept";
  EXPECT_FALSE(MainGame.CustomBaseGame(8000, base, ruleLine));
  EXPECT_EQ(base, -1);
  EXPECT_EQ(ruleLine, "kept");
  EXPECT_EQ(MainGame.CustomCodeOfName("x"), -1);
  std::vector<std::string> names{"old"}, codes, bases, heads;
  // The names list is emptied even though the read fails, so the old entry does not survive.
  EXPECT_FALSE(MainGame.ReadCustomGames(names, codes, bases, heads));
  EXPECT_TRUE(names.empty());
}

TEST_F(MainGameTest, CustomGamesAndAllNamesSortWithoutRegardToCase) {
  writeCustomGames({{"8000", "zebra", "0000", "0010012300000"}, {"8001", "Apple", "0003", "003"}});
  std::vector<std::string> names, codes, bases, heads;
  ASSERT_TRUE(MainGame.ReadCustomGames(names, codes, bases, heads));
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], fnPadRightStr("Apple", 50));
  // The four lists run in parallel: sorting by name brings 8001 and 0003 to the front together
  // with Apple. A head is the first seven characters of the rule line, so 0010012300000 gives
  // 0010012, and the shorter 003 stays whole.
  EXPECT_EQ(codes, (std::vector<std::string>{"8001", "8000"}));
  EXPECT_EQ(bases, (std::vector<std::string>{"0003", "0000"}));
  EXPECT_EQ(heads, (std::vector<std::string>{"003", "0010012"}));

  const auto all = MainGame.AllGameNames();
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[0], "Apple");
  EXPECT_EQ(all[1], fnPadRightStr("FreeCell", 50));  // catalogue names keep their blanks
  EXPECT_EQ(all[4], "zebra");
  // The merged order is Apple, FreeCell, Klondike, Spider, zebra, which puts Spider, code 3, at
  // index 3.
  EXPECT_EQ(MainGame.GameNameIndex(all, 3), 3);
  EXPECT_EQ(MainGame.GameNameIndex(all, 8000), 4);
  EXPECT_EQ(MainGame.GameNameIndex(all, -1), -1);
}

TEST_F(MainGameTest, ScreenCheck) {
  writeCustomGames({{"8000", "Big custom", "0003", ""}});
  TMessageCapture capture;
  EXPECT_TRUE(MainGame.CheckScreenForGame(3, 800));
  EXPECT_TRUE(MainGame.CheckScreenForGame(0, 640));
  EXPECT_TRUE(MainGame.CheckScreenForGame(9, 640));  // not in the catalogue
  EXPECT_TRUE(capture.messages.shown.empty());
  EXPECT_FALSE(MainGame.CheckScreenForGame(3, 640));
  // Base 0003 makes code 8000 fail at 640 just as Spider does, but the message carries the custom
  // name.
  EXPECT_FALSE(MainGame.CheckScreenForGame(8000, 640));  // through its base game
  ASSERT_EQ(capture.messages.shown.size(), 2u);
  EXPECT_NE(capture.messages.shown[0].find("You can't play: Spider"), std::string::npos);
  EXPECT_NE(capture.messages.shown[1].find("You can't play: Big custom"), std::string::npos);
}

TEST_F(MainGameTest, YGettersAnswerWindowCoordinates) {
  TMainGame game;
  game.SetStockY(1, 300);
  game.SetFoundationY(15, 200);
  game.SetReserveY(0, 100);
  game.SetReserveX(0, 50);
  // The offset is subtracted on reading, 300 - 40 = 260; the stored value stays 300 and x is not
  // shifted.
  game.m_ScrollOffset = 40;
  EXPECT_EQ(game.GetStockY(1), 260);
  EXPECT_EQ(game.GetFoundationY(15), 160);
  EXPECT_EQ(game.GetReserveY(0), 60);
  EXPECT_EQ(game.GetReserveX(0), 50);
  EXPECT_EQ(game.m_StockY[1], 300);
}

TEST_F(MainGameTest, PileTipsKeepOnlyTheFirstRunOfTheGamesLines) {
  folder_.write("corr.dat", {"AAAAk1=x", "BBBBk1=one", "BBBBk2=two", "AAAAk3=y", "BBBBk3=three"});
  TMainGame game;
  game.LoadPileTipLines(folder_.path() + "corr.dat", "BBBB");
  // Loading stops at the AAAA line that ends the first BBBB run, so BBBBk3 is not kept. A game's
  // lines therefore have to lie together in the file.
  EXPECT_EQ(game.m_PileTips, (std::vector<std::string>{"BBBBk1=one", "BBBBk2=two"}));
  std::string value;
  EXPECT_TRUE(game.PileTipRawValue("BBBBk2", value));
  EXPECT_EQ(value, "two");
  EXPECT_FALSE(game.PileTipRawValue("BBBBk3", value));
  EXPECT_EQ(value, "");
  game.LoadPileTipLines(folder_.path() + "missing.dat", "BBBB");
  EXPECT_TRUE(game.m_PileTips.empty());
}

}  // namespace
