#include "catalogue/game_lists.h"

#include "catalogue/chooser_groups.h"
#include "catalogue_fixture.h"

namespace {

std::vector<std::string> namesOf(const std::vector<TGameNode>& games) {
  std::vector<std::string> names;
  for (const auto& game : games) names.push_back(game.name);
  return names;
}

class GameListsTest : public CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    // Codes are dense (code = catalogue index); names deliberately out of order and in mixed case.
    useGames({{5, 0, "Westcliff", {{513, 2}, {514, 0}, {515, 5}, {516, 1}}},
              {8, 1, "Spider", {{513, 0}, {514, 2}, {515, 0}, {516, 4}}, '1'},
              {5, 2, "agnes Sorel", {{513, 1}, {514, 2}, {515, 3}, {516, 4}}},
              {5, 3, "Klondike", {{513, 1}, {514, 1}, {515, 2}, {516, 3}}, '1'},
              {4, 4, "FreeCell", {{513, 2}, {514, 0}, {515, 1}, {516, 0}}},
              {5, 5, "aces up", {{513, 2}, {514, 0}, {515, 4}, {516, 1}}}});
    catalog_ = fnBuildCatalogList(MainGame.m_Catalogue);
  }
  std::vector<TCatalogEntry> catalog_;
};

TEST_F(GameListsTest, TypeGroupListsExactlyItsTypeByNameIgnoringCase) {
  EXPECT_EQ(namesOf(fnGamesOfGroup(catalog_, -202030)),
            (std::vector<std::string>{"aces up", "agnes Sorel", "Klondike", "Westcliff"}));
  EXPECT_EQ(namesOf(fnGamesOfGroup(catalog_, kSpiderTypeGroup)), (std::vector<std::string>{"Spider"}));
  EXPECT_TRUE(fnGamesOfGroup(catalog_, -202160).empty());  // a type without games
  EXPECT_TRUE(fnGamesOfGroup(catalog_, -2020).empty());    // not a group that fills
}

TEST_F(GameListsTest, FeatureLevelsListTheGamesWithThatValue) {
  const struct {
    int group;
    std::vector<std::string> names;
  } cases[] = {
      {-203010, {"aces up", "FreeCell", "Westcliff"}},  // quick: 513 = 2
      {-203030, {"Spider"}},                            // long: 513 = 0
      {-204030, {"agnes Sorel", "Spider"}},             // hard: 514 = 2
      {-205010, {"Spider"}},                            // difficult: 515 = 0
      {-205050, {"aces up"}},                           // chance only: 515 = 4; 5 is in no level
      {-206050, {"FreeCell"}},                          // very high: 516 = 0
      {-206010, {"agnes Sorel", "Spider"}},             // very low: 516 = 4
      {-206030, {}},                                    // medium: nobody
  };
  for (const auto& c : cases) EXPECT_EQ(namesOf(fnGamesOfGroup(catalog_, c.group)), c.names) << c.group;
  int skillLevels = 0;
  for (int group : {-205010, -205020, -205030, -205040, -205050})
    for (const auto& game : fnGamesOfGroup(catalog_, group)) skillLevels += game.code == 0;
  EXPECT_EQ(skillLevels, 0) << "a skill value of 5 belongs to no level";
}

TEST_F(GameListsTest, NewGamesAndAllGames) {
  EXPECT_EQ(namesOf(fnGamesOfGroup(catalog_, kNewGamesGroup)), (std::vector<std::string>{"Klondike", "Spider"}));
  EXPECT_EQ(namesOf(fnAllGames(catalog_)),
            (std::vector<std::string>{"aces up", "agnes Sorel", "FreeCell", "Klondike", "Spider", "Westcliff"}));
}

TEST_F(GameListsTest, ListSectionsDecodeTheirCodesAndSkipUnknownOnes) {
  std::vector<std::string> plain;
  for (const auto& line : MainGame.m_Catalogue) plain.push_back(line);
  std::vector<std::string> lines = fnTestGamesFile(plain, {{"0", "0", "0", "0", "0", "0"}}, {"4", "1"});
  // "[SectO]" holds a known code with trailing blanks, one no game has, and another known one.
  const auto original = std::find(lines.begin(), lines.end(), "[SectO]");
  lines.insert(original + 1, {fnShiftText("3   "), fnShiftText("77"), fnShiftText("0")});
  TGamesFile parsed;
  std::string error;
  ASSERT_TRUE(fnParseGamesFile(lines, parsed, error)) << error;
  GameLists = parsed.lists;

  EXPECT_EQ(namesOf(fnGamesOfGroup(catalog_, kOriginalGamesGroup)),
            (std::vector<std::string>{"Klondike", "Westcliff"}));
  EXPECT_EQ(namesOf(fnSelectedGames()), (std::vector<std::string>{"FreeCell", "Spider"}));
  EXPECT_TRUE(fnGamesOfGroup(catalog_, kChildrenGamesGroup).empty());
}

TEST_F(GameListsTest, CustomGamesByNameWithBaseAndRedeals) {
  folder_.write("Gam_cust.dat",
                fnTestCustomFile({{"8001", "Zebra", "0003", "0050025"}, {"8000", "alpha", "0001", "000-01"}}));
  const auto entries = fnCustomGameEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "alpha");
  EXPECT_EQ(entries[0].code, 8000);
  EXPECT_EQ(entries[0].baseCode, 1);
  EXPECT_EQ(entries[0].redealCode, -1);
  EXPECT_EQ(entries[1].name, "Zebra");
  EXPECT_EQ(entries[1].baseCode, 3);
  EXPECT_EQ(entries[1].redealCode, 2);
}

}  // namespace
