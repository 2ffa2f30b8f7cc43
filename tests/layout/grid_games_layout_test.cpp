// The grid games of the catalogue on the tables players have (the window
// less its menu, toolbar and status bar): the grid never covers the stock or
// the discard pile of the first row, and its last row ends on the table
// wherever the rows would fit there.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/rules/games_file.h"
#include "engine/rules/rule_loader.h"
#include "layout_fixture.h"

namespace {

struct TTableSize {
  int screenWidth, screenHeight;  // the table is the screen less 100 pixels of window
  int width, height;
};

constexpr TTableSize kTables[] = {
    {1024, 768, 1024, 668}, {1280, 800, 1280, 700}, {800, 600, 800, 500}, {640, 480, 520, 320}};

// Every game of the catalogue whose tableau is the grid laid from the left.
constexpr int kGridLayout = 10;

TEST_F(LayoutTest, GridGamesClearTheFirstRowAndEndOnTheTable) {
  const char* programDir = std::getenv("CORVANTA_PROGRAM_DIR");
  ASSERT_NE(programDir, nullptr);
  ASSERT_TRUE(fnLoadGamesFile(programDir));
  int games = 0;
  for (int code = 0; code < static_cast<int>(GameRuleColumns.size()); ++code) {
    ASSERT_TRUE(fnLoadRulesOfGame(code));
    if (RuleParams[rpTableauLayout] != kGridLayout) continue;
    ++games;
    for (const TTableSize& table : kTables) {
      SCOPED_TRACE(MainGame.GameNameOfCode(code) + " on " + std::to_string(table.width) + "x" +
                   std::to_string(table.height));
      ASSERT_TRUE(fnLoadRulesOfGame(code));
      ASSERT_TRUE(fnSetCardMetrics('B'));
      screen_.width = table.screenWidth;
      screen_.height = table.screenHeight;
      if (!placeInWindow(table.width, table.height)) continue;
      const auto shown = fnShownPiles();
      const auto isGrid = [](const TShownPile& pile) { return pile.name.rfind("Fila", 0) == 0; };
      int firstRowBottom = 0;
      int lowest = 0;
      int gridTop = table.height;
      for (const TShownPile& pile : shown) {
        if (isGrid(pile)) {
          lowest = std::max(lowest, pile.y + CardHeight);
          gridTop = std::min(gridTop, pile.y);
        } else {
          firstRowBottom = std::max(firstRowBottom, pile.y + CardHeight);
          for (const TShownPile& cell : shown) {
            if (isGrid(cell)) {
              EXPECT_FALSE(fnCardsOverlap(pile, cell)) << fnDescribe(pile) << " " << fnDescribe(cell);
            }
          }
        }
      }
      EXPECT_GT(gridTop, firstRowBottom);
      // Rows of cards 4 pixels apart, with a gap above and below them.
      std::set<int> rowYs;
      for (const TShownPile& pile : shown)
        if (isGrid(pile)) rowYs.insert(pile.y);
      const int rows = static_cast<int>(rowYs.size());
      const bool wouldFit = firstRowBottom + 10 + rows * CardHeight + (rows - 1) * 4 + 10 < table.height;
      if (wouldFit) {
        EXPECT_LE(lowest, table.height);
      }
    }
  }
  EXPECT_EQ(games, 13);
}

}  // namespace
