// A rules page states the chance of winning exactly when the game data
// publishes one, with the data's figures. Shown as "at least", a figure is
// only one a player can reach, and the word beside it never says less.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "core/win_chance.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/main_game.h"
#include "engine/deal/deal.h"
#include "engine/deal/deal_number.h"
#include "engine/rules/games_file.h"
#include "engine/rules/rule_loader.h"
#include "engine/rules/rule_params.h"
#include "engine_test_support.h"

namespace {

class ChancePages : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(programDir_, nullptr);
    ASSERT_TRUE(fnLoadGamesFile(std::string(programDir_) + "/"));
  }

  // Each game that publishes a figure: its code, wins and plays.
  static std::vector<std::array<int, 3>> publishing() {
    std::vector<std::array<int, 3>> games;
    for (int code = 0; code < static_cast<int>(MainGame.m_Catalogue.size()); ++code)
      if (const std::vector<int> f = fnReadGameParams(code, {rpPublishedWins, rpPublishedPlays}); f[1] > 0)
        games.push_back({code, f[0], f[1]});
    return games;
  }

  const char* programDir_ = std::getenv("CORVANTA_PROGRAM_DIR");
  TGameDataGuard guard_;
};

TEST_F(ChancePages, EveryPageStatesThePublishedChanceAndNoOther) {
  const std::regex sentence(
      "<p>((?:At least|Nearly) ([0-9.]+)%) of deals can be won: our solver won (\\d+) of the (\\d+) deals it tried\\.");
  int published = 0;
  for (int code = 0; code < static_cast<int>(MainGame.m_Catalogue.size()); ++code) {
    std::ifstream file(std::string(programDir_) + "/help/" + std::to_string(3000 + code) + ".html");
    std::stringstream page;
    page << file.rdbuf();
    const std::string text = page.str();
    const std::vector<int> figures = fnReadGameParams(code, {rpPublishedWins, rpPublishedPlays});
    const bool hasSection = text.find("<h2>Chance of winning</h2>") != std::string::npos;
    ASSERT_EQ(hasSection, figures[1] > 0) << "game " << code;
    if (!hasSection) continue;
    ++published;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, sentence)) << "game " << code;
    EXPECT_EQ(std::stoi(m[3]), figures[0]) << "game " << code;
    EXPECT_EQ(std::stoi(m[4]), figures[1]) << "game " << code;
    // The chooser's words for the same figures.
    std::string figure = fnWinChanceFigure(figures[0], figures[1]);
    figure[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(figure[0])));
    EXPECT_EQ(m[1].str(), figure) << "game " << code;
    EXPECT_GE(figures[1], 200) << "game " << code;
    // The percentage never rounds up past what was won.
    const double percent = std::stod(m[2]);
    EXPECT_LE(percent, 100.0 * figures[0] / figures[1]) << "game " << code;
    EXPECT_GT(percent, 100.0 * figures[0] / figures[1] - 0.1) << "game " << code;
  }
  EXPECT_GT(published, 20);
}

// A search that sees the face-down cards or the stock's order wins deals a
// player cannot count on. Cards a player cannot see leave a figure only
// where it was measured without them.
TEST_F(ChancePages, OnlyAChanceAPlayerCanReachIsPublished) {
  const std::map<int, const char*> measuredBlind = {
      {21, "Westcliff: the Klondike model's search as a player sees the cards"},
      {172, "Hidden Forty: every move is forced, so knowing the cards changes nothing"},
  };
  for (const auto& [code, won, played] : publishing()) {
    bool hidden = false;
    for (int number = 1; number <= 3 && !hidden; ++number) {
      ASSERT_TRUE(fnLoadRulesOfGame(code));
      fnInitBoard();
      fnDealCardsOfNumber(fnNormalizeDealNumber(std::to_string(number)));
      hidden = fnAnyCardFaceDownInPlay();
    }
    EXPECT_TRUE(!hidden || measuredBlind.contains(code))
        << MainGame.GameNameOfCode(code) << " deals cards face down, yet publishes " << won << " of " << played;
  }
}

// The words from very high to very low stand for bands of 20 points each:
// a figure above its word's band contradicts it ("Medium (at least 97.5%)").
TEST_F(ChancePages, NoWordPromisesLessThanItsFigure) {
  for (const auto& [code, won, played] : publishing()) {
    const int level = fnReadGameParams(code, {rpWinChance})[0];
    ASSERT_GE(level, 0) << MainGame.GameNameOfCode(code);
    ASSERT_LE(level, 4) << MainGame.GameNameOfCode(code);
    if (level == 0) continue;
    EXPECT_LT(100.0 * won / played, 20.0 * (5 - level))
        << MainGame.GameNameOfCode(code) << " at least " << won << " of " << played << ", word " << level;
  }
}

}  // namespace
