// A rules page states the chance of winning exactly when the game data
// publishes one, with the data's figures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/board/main_game.h"
#include "engine/rules/games_file.h"
#include "engine/rules/rule_loader.h"
#include "engine/rules/rule_params.h"
#include "engine_test_support.h"

namespace {

TEST(ChancePages, EveryPageStatesThePublishedChanceAndNoOther) {
  TGameDataGuard guard;
  const char* programDir = std::getenv("CORVANTA_PROGRAM_DIR");
  ASSERT_NE(programDir, nullptr);
  ASSERT_TRUE(fnLoadGamesFile(std::string(programDir) + "/"));
  const std::regex sentence(
      "<p>At least ([0-9.]+)% of deals can be won: our solver won (\\d+) of the (\\d+) deals it tried\\.");
  int published = 0;
  for (int code = 0; code < static_cast<int>(MainGame.m_Catalogue.size()); ++code) {
    std::ifstream file(std::string(programDir) + "/help/" + std::to_string(3000 + code) + ".html");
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
    EXPECT_EQ(std::stoi(m[2]), figures[0]) << "game " << code;
    EXPECT_EQ(std::stoi(m[3]), figures[1]) << "game " << code;
    EXPECT_GE(figures[1], 200) << "game " << code;
    // The percentage never rounds up past what was won.
    const double percent = std::stod(m[1]);
    EXPECT_LE(percent, 100.0 * figures[0] / figures[1] + 0.05) << "game " << code;
    EXPECT_GT(percent, 100.0 * figures[0] / figures[1] - 0.1) << "game " << code;
  }
  EXPECT_GT(published, 20);
}

}  // namespace
