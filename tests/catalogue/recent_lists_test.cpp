#include "catalogue/recent_lists.h"

#include "catalogue_fixture.h"
#include "core/ini_file.h"

namespace {

class RecentListsTest : public CatalogueFixture {
 protected:
  TIniFile prefs() { return TIniFile(folder_.path() + "Cfg.dat"); }
};

TEST_F(RecentListsTest, ARepeatedGameKeepsItsPlaceAndTheTwentyFirstDropsTheOldest) {
  TIniFile file = prefs();
  EXPECT_TRUE(fnAddLastPlayedGame(file, 7));
  EXPECT_TRUE(fnAddLastPlayedGame(file, 3));
  EXPECT_FALSE(fnAddLastPlayedGame(file, 7));
  EXPECT_EQ(fnLastPlayedGames(file), (std::vector<int>{3, 7}));
  EXPECT_EQ(file.readString("Last Played Games", "Game001", ""), "0003");

  for (int code = 100; code < 119; ++code) fnAddLastPlayedGame(file, code);
  const std::vector<int> codes = fnLastPlayedGames(file);
  ASSERT_EQ(codes.size(), 20u);
  EXPECT_EQ(codes.front(), 118);
  EXPECT_EQ(codes.back(), 3) << "game 7 fell off";

  fnRemoveLastPlayedGame(file, 110);
  EXPECT_EQ(fnLastPlayedGames(file).size(), 19u);
  EXPECT_EQ(file.readString("Last Played Games", "Game020", "missing"), "");
}

TEST_F(RecentListsTest, ADealtNumberMovesToTheFrontOnce) {
  TIniFile file = prefs();
  for (const char* number : {"111", "222", "333", "222", ""}) fnAddRecentDealNumber(file, number);
  EXPECT_EQ(fnRecentDealNumbers(file), (std::vector<std::string>{"222", "333", "111"}));
}

TEST_F(RecentListsTest, RemovingAGameNotListedWritesNothing) {
  TIniFile file = prefs();
  fnRemoveLastPlayedGame(file, 5);
  EXPECT_FALSE(std::filesystem::exists(file.fileName()));
}

}  // namespace
