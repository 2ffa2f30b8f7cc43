/*
 * Checks how the game object answers questions about piles: the top card of a named pile, whether
 * a card tops a tableau pile, and the tip texts of a data file. The first two tests write the
 * global pile strings and then ask MainGame. The tip test loads its file into a TMainGame of its
 * own, so MainGame's tips stay as they are.
 */
#include "board_fixture.h"
#include "core/codec_constants.h"
#include "core/encoders.h"
#include "engine/board/main_game.h"
#include "engine_test_support.h"

namespace {

using MainGamePilesTest = BoardTest;

TEST_F(MainGamePilesTest, TopCardOfPileByName) {
  TableauPiles[2] = pile({1, 14});
  StockPiles[kWasteSlot] = pile({7});
  StockPiles[kDiscardSlot] = pile({8});
  ReservePiles[11] = pile({30, 0});
  FoundationPiles[15] = pile({40});
  // Names count from 1, so Fila3 is index 2. An empty pile and a number past the last pile both
  // answer 0 rather than fail.
  EXPECT_EQ(MainGame.TopCardOfPile("Fila3"), 14);
  EXPECT_EQ(MainGame.TopCardOfPile("Fila03"), 14);
  EXPECT_EQ(MainGame.TopCardOfPile("Fila4"), 0);
  EXPECT_EQ(MainGame.TopCardOfPile("Mazzo_Vis"), 7);
  EXPECT_EQ(MainGame.TopCardOfPile("Mazzo_Waste"), 0);
  EXPECT_EQ(MainGame.TopCardOfPile("Appogg12"), 0);  // a gap on top
  EXPECT_EQ(MainGame.TopCardOfPile("Dest16"), 40);
  EXPECT_EQ(MainGame.TopCardOfPile("Dest17"), 0);
  EXPECT_EQ(MainGame.TopCardOfPile("Fila41"), 0);
}

// With a count of three, index 3 is out of use and its 9 is not found; the 5 is covered by the 6.
TEST_F(MainGamePilesTest, TopOfTableauLooksOnlyAtPilesInUse) {
  RuleParams[rpTableauCount] = 3;
  TableauPiles[1] = pile({5, 6});
  TableauPiles[3] = pile({9});
  EXPECT_TRUE(MainGame.IsTopOfTableau(6));
  EXPECT_FALSE(MainGame.IsTopOfTableau(5));
  EXPECT_FALSE(MainGame.IsTopOfTableau(9));
}

TEST_F(MainGamePilesTest, PileTipsAreReadThroughTheScrambler) {
  TTempFolder folder;
  const auto scrambled = [](const std::string& text) { return fnScrambleText(text, codec::kPileTipsKey); };
  const std::string tag = scrambled("0012");
  // The game tag and the texts are scrambled, but the F1 or F2 part of the key stays plain.
  folder.write("CORR.DAT", {scrambled("0011") + "=x", tag + "F1=" + scrambled("Build down, by suit"),
                            tag + "F2=" + scrambled("Any card,Kings only")});
  TMainGame game;
  game.LoadPileTips(12, folder.path());
  ASSERT_EQ(game.m_PileTips.size(), 2u);
  std::string value;
  EXPECT_TRUE(game.PileTipValue("Main", tag + "F2", "", value));
  EXPECT_EQ(value, "Any card,Kings only");
  EXPECT_FALSE(game.PileTipValue("Main", tag + "F3", "", value));
  EXPECT_EQ(value, "");
  game.LoadPileTips(12, folder.path() + "missing/");
  EXPECT_TRUE(game.m_PileTips.empty());
}

}  // namespace
