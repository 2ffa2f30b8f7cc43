// Every game of the built GAMES.DAT placed at size B in the two smaller
// windows: each pile in use is shown, and where the window is large enough
// no two piles overlap and all lie inside it.
#include <algorithm>
#include <cstdlib>

#include "engine/rules/games_file.h"
#include "engine/rules/rule_loader.h"
#include "engine/rules/special_traits.h"
#include "engine/game/tableau_places.h"
#include "layout/layout_codes.h"
#include "layout_fixture.h"

namespace {

TEST_F(LayoutTest, EveryCatalogueGameIsPlaced) {
  const char* programDir = std::getenv("CORVANTA_PROGRAM_DIR");
  ASSERT_NE(programDir, nullptr);
  ASSERT_TRUE(fnLoadGamesFile(programDir));
  ASSERT_FALSE(GameRuleColumns.empty());
  for (int code = 0; code < static_cast<int>(GameRuleColumns.size()); ++code)
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1024, 768}}) {
      SCOPED_TRACE(MainGame.GameNameOfCode(code) + " in " + std::to_string(width) + "x" + std::to_string(height));
      ASSERT_TRUE(fnLoadRulesOfGame(code));
      EXPECT_EQ(fnLayoutFault(RuleParams), "");
      ASSERT_TRUE(fnSetCardMetrics('B'));
      useScreen(width, height);
      if (!placeInWindow(width, height)) continue;
      const auto shown = fnShownPiles();
      const int piles = RuleParams[rpTableauCount];
      for (int j = 1; j <= piles; ++j) EXPECT_TRUE(fnIsShown(shown, fnTableauPileName(j))) << j;
      // Foundation 1 of a selection game holds the selection, never shown as a pile.
      const int firstShownFoundation = RuleParams[rpSelectionBuffer] != 0 ? 2 : 1;
      for (int j = firstShownFoundation; j <= RuleParams[rpFoundationCount]; ++j)
        EXPECT_TRUE(fnIsShown(shown, fnFoundationPileName(j))) << j;
      for (int j = 1; j <= RuleParams[rpReserveCount]; ++j) EXPECT_TRUE(fnIsShown(shown, fnReservePileName(j))) << j;
      const char* slots[] = {kStockName, kWasteName};
      // A deck dealt whole to the waste leaves the stock without a place.
      const bool stockNeverHolds = RuleParams[rpStockDeal] == 0 && RuleParams[rpWasteDeal] > 0;
      for (int slot = stockNeverHolds ? 1 : 0; slot < std::min<int>(RuleParams[rpStockSlotCount], 2); ++slot) {
        EXPECT_TRUE(fnIsShown(shown, slots[slot]));
      }
      if (RuleParams[rpDiscardSlotCount] > 0) {
        EXPECT_TRUE(fnIsShown(shown, kDiscardName));
      }

      // Room for the tableau row with generous gaps and four rows of cards,
      // plus a column for piles placed left of the tableau.
      const bool leftColumn = std::any_of(shown.begin(), shown.end(), [](const auto& pile) {
        return TableauX[0] > -9999 && pile.x > -9999 && pile.x + CardWidth <= TableauX[0];
      });
      const int columns = piles + (leftColumn ? 1 : 0);
      const bool largeEnough = columns * (CardWidth + 20) + 60 <= width - 2 && 4 * (CardHeight + 10) + 40 <= height;
      if (!largeEnough) continue;
      // The rows of a pyramid cover one another by design, and so do the
      // one-row game's foundations and the cards that name their suits.
      if (!fnSpecialHas(rulePyramidSlots) && !fnSpecialHas(hkRowCardMoves)) {
        EXPECT_TRUE(fnOverlaps(shown).empty()) << fnJoined(fnOverlaps(shown));
      }
      EXPECT_TRUE(fnOutside(shown, width, height).empty()) << fnJoined(fnOutside(shown, width, height));
    }
}

}  // namespace
