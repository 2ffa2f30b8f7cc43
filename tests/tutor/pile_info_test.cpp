#include <gtest/gtest.h>

#include <tuple>

#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/game/table_preparation.h"
#include "engine/rules/rule_params.h"
#include "layout/shown_piles.h"
#include "tutor/pile_info.h"
#include "tutor_fixture.h"

namespace {

struct TRuleCase {
  int relation;
  int direction;
  const char* text;
};

TEST(DescribeBuildRuleTest, EveryRelationInEveryDirection) {
  const TRuleCase cases[] = {
      {0, 1, "Build up in suit (ex. 2 [h] on Ace [h])"},
      {0, 0, "Build down in suit (ex. 10 [s] on Jack [s])"},
      {0, 2, "Build up or down in suit (ex. 10 [d] on 9 [d] or on Jack [d])"},
      {1, 1, "Build up by the same color (ex. 2 [h] on Ace [h][d])"},
      {1, 0, "Build down by the same color (ex. 10 [h] on Jack [h][d])"},
      {1, 2, "Build up or down by the same color (ex. 10 [d] on 9 [d][h] or on Jack [d][h])"},
      {2, 1, "Build up regardless of suit (ex. 2 [h] on Ace [h][c][d][s])"},
      {2, 0, "Build down regardless of suit (ex. 10 [d] on Jack [h][c][d][s])"},
      {2, 2, "Build up or down regardless of suit (ex. 10 [c] on any 9 or on any Jack)"},
      {3, 1, "Build up in alternating colors (ex. 2 [s] on Ace [h][d])"},
      {3, 0, "Build down in alternating colors (ex. 10 [d] on Jack [c][s])"},
      {3, 2, "Build up or down in alternating colors (ex. 10 [h] on 9 [c][s] or on Jack [c][s])"},
      {4, 1, "The top card is available for play to the foundations "},
      {0, 7, "Build  in suit "},
      {5, 1, ""},
      {-1, 1, ""},
  };
  for (const TRuleCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.relation) + " " + std::to_string(c.direction));
    EXPECT_EQ(fnDescribeBuildRule(c.relation, c.direction, -1), c.text);
    // The game-wide override replaces any pile's own relation.
    EXPECT_EQ(fnDescribeBuildRule(9, c.direction, c.relation == -1 ? 9 : c.relation), c.relation == -1 ? "" : c.text);
  }
}

class PileInfoTest : public TutorTest {};

TEST_F(PileInfoTest, StockWasteTableauAndFoundationTexts) {
  deal(kKlondike);
  lay("T1=S8 W=H1.H2.H3.H4.H5.H6.H7.H8.H9.H10.H11.H12");
  RuleParams[rpStockPasses] = 3;
  MainGame.m_PassesMade = 1;
  const TPileInfo stock = fnDescribePile("Mazzo");
  EXPECT_EQ(stock.kind, "Stock");
  EXPECT_EQ(stock.count, "1");
  EXPECT_EQ(stock.cards, 0);
  EXPECT_EQ(stock.rule, "Click to redeal");
  std::string shortText, longText;
  fnRedealTexts(shortText, longText);
  EXPECT_EQ(shortText, "0/2");
  EXPECT_EQ(longText, "0/2 redeals");

  const TPileInfo waste = fnDescribePile("Mazzo_Vis");
  EXPECT_EQ(fnCardsText(waste.cards), "12 cards");
  EXPECT_EQ(waste.rule, "The top card is available for play to the foundations or to the tableau");

  const TPileInfo tableau = fnDescribePile("Fila02");
  EXPECT_EQ(tableau.count, "7");
  EXPECT_EQ(fnCardsText(tableau.cards), "0 cards");
  EXPECT_EQ(tableau.rule, "Build down in alternating colors (ex. 10 [d] on Jack [c][s])");

  RuleParams[rpPileInfo1] = 4;
  EXPECT_EQ(fnDescribePile("Dest1").rule, "The top card is available for play to the foundations ");
  EXPECT_EQ(fnDescribePile("nothing").kind, "");
}

TEST_F(PileInfoTest, LabelCaptionsShortenForSmallCards) {
  deal(kKlondike);
  const int savedWidth = CardWidth;
  for (const auto& [width, tableau, reserve] :
       {std::tuple{71, "Tableau", "Reserve"}, std::tuple{59, "Tabl.", "Res."}}) {
    CardWidth = width;
    EXPECT_EQ(fnGetPileCaption("Fila03", 2), tableau);
    EXPECT_EQ(fnGetPileCaption("Appogg01", 0), reserve);
    EXPECT_EQ(fnGetPileCaption("Dest01", 0), "Found.");
    EXPECT_EQ(fnGetPileCaption("Mazzo_Waste", 0), "Waste");
  }
  CardWidth = savedWidth;
}

// FreeCell's pile tips call its reserves cells: the status bar's kind and
// count and the labels take the tip, the rule text too.
TEST_F(PileInfoTest, AGamesPileTipsNameItsPiles) {
  deal(kFreeCell);
  TPileInfo cell = fnDescribePile("Appogg02");
  EXPECT_EQ(cell.kind, "Reserve");
  EXPECT_EQ(cell.count, "4");
  fnApplyPileTips(cell);
  EXPECT_EQ(cell.kind, "Cell");
  EXPECT_EQ(cell.count, "04");
  EXPECT_EQ(cell.rule, "A free cell holds any one card until it can be played");
  EXPECT_EQ(fnGetPileCaption("Appogg02", 1), "Cell");
  TPileInfo column = fnDescribePile("Fila01");
  fnApplyPileTips(column);
  EXPECT_EQ(column.kind, "Tableau");
}

// The status bar's rule panel says something for every pile a game shows,
// from the generic texts or the game's own pile tips.
TEST_F(PileInfoTest, EveryPileOfEveryGameShowsItsRuleText) {
  ASSERT_FALSE(MainGame.m_Catalogue.empty());
  for (size_t code = 0; code < MainGame.m_Catalogue.size(); ++code) {
    SCOPED_TRACE("game " + std::to_string(code));
    deal(static_cast<int>(code));
    fnHeadlessShell().windowWidth = 1024;
    fnHeadlessShell().windowHeight = 768;
    std::string reason;
    ASSERT_TRUE(fnComputePileLayout(reason)) << reason;
    for (const TShownPile& pile : fnShownPiles()) {
      TPileInfo info = fnDescribePile(pile.name);
      fnApplyPileTips(info);
      EXPECT_FALSE(info.rule.empty()) << pile.name;
    }
  }
}

}  // namespace
