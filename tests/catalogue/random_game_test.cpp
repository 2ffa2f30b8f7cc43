#include "catalogue/random_game.h"

#include "catalogue_fixture.h"

namespace {

class RandomGameTest : public CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    useGames({{5, 0, "Klondike", {}}, {8, 1, "Spider", {}}, {5, 2, "Westcliff", {}}, {4, 3, "FreeCell", {}}});
  }
};

// Answers the numbers given, in turn.
TRandomBelow scripted(std::vector<int> answers) {
  auto next = std::make_shared<size_t>(0);
  return [answers, next](int n) {
    const int value = answers[(*next)++ % answers.size()];
    EXPECT_LT(value, n);
    return value;
  };
}

TEST_F(RandomGameTest, FavoritesOfFoldersOnlyCountAsEmpty) {
  EXPECT_EQ(fnRandomFavoriteGame({-11, -3}, scripted({0})), -1);
  EXPECT_EQ(fnRandomFavoriteGame({-11, 2, -3, 1}, scripted({1})), 1);
}

TEST_F(RandomGameTest, AllGamesReachesTheHighestCodeAndRedrawsCodesWithoutAGame) {
  EXPECT_EQ(fnRandomCatalogueGame(scripted({3})), 3);
  MainGame.m_Catalogue.pop_back();
  MainGame.m_Catalogue.push_back(fnTestCatalogueLine(4, 9, "FreeCell"));  // code 3 now names no game
  EXPECT_EQ(fnRandomCatalogueGame(scripted({3, 3, 2})), 2);
}

TEST_F(RandomGameTest, GameOfTypeDrawsAmongThatTypeInCatalogueOrder) {
  EXPECT_EQ(fnRandomGameOfType(5, scripted({1})), 2);
  EXPECT_EQ(fnRandomGameOfType(5, scripted({0})), 0);
  EXPECT_EQ(fnRandomGameOfType(27, scripted({0})), -1);
}

}  // namespace
