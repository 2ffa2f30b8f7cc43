#include "catalogue/game_preview.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "catalogue_fixture.h"
#include "engine/rules/rule_loader.h"

namespace {

TEST(GamePreviewTexts, DecksAndRedeals) {
  EXPECT_EQ(fnDecksText(52), "1");
  EXPECT_EQ(fnDecksText(78), "1");
  EXPECT_EQ(fnDecksText(104), "2");
  const std::pair<int, const char*> redeals[] = {{-1, "Unlimited"}, {0, "0"}, {1, "0"}, {2, "1"}, {4, "3"}};
  for (const auto& [passes, text] : redeals) EXPECT_EQ(fnRedealsText(passes), text) << passes;
}

TEST(GamePreviewTexts, ChanceOfWinningWithPublishedFigures) {
  EXPECT_EQ(fnChanceText(1, 7, 10), "High (at least 70%)");
  EXPECT_EQ(fnChanceText(3, 1, 3), "Low (at least 33.3%)");
  EXPECT_EQ(fnChanceText(0, 1999, 2000), "Very high (at least 99.9%)");
  EXPECT_EQ(fnChanceText(0, 200, 200), "Very high (nearly 100%)");
  EXPECT_EQ(fnChanceText(4, 0, 0), "Very low");
  EXPECT_EQ(fnChanceText(9, 0, 0), "");
}

TEST(GamePreviewTexts, WholePercentRoundsHalfUp) {
  const struct {
    int part, total, percent;
  } cases[] = {{51, 100, 51}, {49, 100, 49}, {1, 3, 33}, {2, 3, 67}, {1, 8, 13}, {0, 5, 0}, {5, 5, 100}, {3, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(fnWholePercent(c.part, c.total), c.percent) << c.part << "/" << c.total;
}

// The shipped games: the chooser gives the figure the rules page gives, in
// the same words (FreeCell's among them).
TEST(ShippedChances, TheChooserAndTheRulesPageGiveOneFigure) {
  const char* programDir = std::getenv("CORVANTA_PROGRAM_DIR");
  ASSERT_NE(programDir, nullptr);
  TGameDataGuard guard;
  ASSERT_TRUE(fnLoadGamesFile(std::string(programDir) + "/"));
  int compared = 0;
  std::string freeCell;
  for (int code = 0; code < static_cast<int>(MainGame.m_Catalogue.size()); ++code) {
    const std::string chance = fnGamePreview(code).features[3];
    const size_t open = chance.find(" (");
    if (open == std::string::npos) continue;
    std::string figure = chance.substr(open + 2, chance.size() - open - 3);
    figure[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(figure[0])));
    std::ifstream file(std::string(programDir) + "/help/" + std::to_string(3000 + code) + ".html");
    std::stringstream page;
    page << file.rdbuf();
    EXPECT_NE(page.str().find("<p>" + figure + " of deals can be won: "), std::string::npos)
        << MainGame.GameNameOfCode(code) << ": the chooser reads " << chance;
    ++compared;
    if (code == 2) freeCell = chance;
  }
  EXPECT_GT(compared, 20);
  EXPECT_EQ(freeCell, "Very high (nearly 100%)");
}

class GamePreviewTest : public CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    useGames({{5, 0, "Klondike", {{386, 52}, {16, -1}, {513, 1}, {514, 1}, {515, 2}, {516, 1}, {517, 7}, {518, 10}}},
              {8, 1, "Spider", {{386, 104}, {16, 1}, {513, 0}, {514, 9}, {515, 0}, {516, 4}}}});
  }
};

TEST_F(GamePreviewTest, BuiltInGameShowsItsFeaturesAndGauges) {
  const TGamePreview klondike = fnGamePreview(0);
  EXPECT_EQ(klondike.features[0], "Medium");
  EXPECT_EQ(klondike.features[2], "Moderate");
  EXPECT_EQ(klondike.features[3], "High (at least 70%)");
  EXPECT_EQ(klondike.gauges[3], "PROG_CHAN_HIGH");
  EXPECT_EQ(klondike.decks, "1");
  EXPECT_EQ(klondike.redeals, "Unlimited");
  EXPECT_EQ(klondike.miniatureGame, 0);

  const TGamePreview spider = fnGamePreview(1);
  EXPECT_EQ(spider.features[0], "Long");
  EXPECT_EQ(spider.features[1], "") << "a value outside the list leaves the text empty";
  EXPECT_EQ(spider.gauges[1], "");
  EXPECT_EQ(spider.features[3], "Very low");
  EXPECT_EQ(spider.decks, "2");
  EXPECT_EQ(spider.redeals, "0");
}

TEST_F(GamePreviewTest, CustomGameShowsItsBaseGameWithoutFeatures) {
  const TGamePreview custom = fnGamePreview(8003, 1, 3);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(custom.features[i], "Customized game");
    EXPECT_EQ(custom.gauges[i], "PROG_DISABLED");
  }
  EXPECT_EQ(custom.redeals, "2");
  EXPECT_EQ(custom.decks, "2");
  EXPECT_EQ(custom.miniatureGame, 1);
}

}  // namespace
