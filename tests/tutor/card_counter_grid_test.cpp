#include <gtest/gtest.h>

#include "engine/rules/rule_params.h"
#include "tutor/card_counter_grid.h"
#include "tutor_fixture.h"

namespace {

class CardCounterGridTest : public TutorTest {
 protected:
  TCardCounterGrid grid;
};

TEST(CardCounterGeometryTest, RowsAndPointsMatchTheCards) {
  struct TCase {
    int card, row;
  };
  for (const TCase c : {TCase{1, 3}, {14, 1}, {27, 0}, {40, 2}, {53, 7}, {104, 6}, {208, 14}})
    EXPECT_EQ(TCardCounterGrid::rowOfCard(c.card), c.row) << c.card;
  // The pointer on a cell gives its card back; the suit column and the
  // space right of the Kings give none.
  for (int card : {1, 13, 27, 40, 66, 200}) {
    const int x = TCardCounterGrid::cardLeft(card) + 3;
    const int y = TCardCounterGrid::rowTop(TCardCounterGrid::rowOfCard(card)) + 5;
    EXPECT_EQ(TCardCounterGrid::cardAtPoint(x, y, 17), card) << card;
  }
  EXPECT_EQ(TCardCounterGrid::cardAtPoint(5, 10, 17), 0);
  EXPECT_EQ(TCardCounterGrid::cardAtPoint(14 * 14 + 2, 10, 17), 0);
  EXPECT_EQ(TCardCounterGrid::cardAtPoint(30, 16 * 18 + 30, 17), 0);

  TCardCounterGrid grid;
  for (const auto& [cards, rows] : {std::pair{52, 4}, {104, 8}, {156, 12}, {208, 16}, {78, 4}}) {
    grid.clear(cards);
    EXPECT_EQ(grid.rowsInUse(), rows) << cards;
  }
}

// What each choice of piles counts when a card moves between them.
TEST_F(CardCounterGridTest, TheOptionsChooseThePilesCounted) {
  deal(kKlondike);
  const int card = fnCardOfWord("H5");
  struct TCase {
    bool stockOnly, tableauOnly;
    TCounterCell afterWasteToFoundation, afterStockToTableau;
  };
  const TCase cases[] = {
      {true, false, TCounterCell::none, TCounterCell::none},
      {false, true, TCounterCell::up, TCounterCell::up},
      {false, false, TCounterCell::up, TCounterCell::up},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.stockOnly) + std::to_string(c.tableauOnly));
    grid.options.stockOnly = c.stockOnly;
    grid.options.tableauOnly = c.tableauOnly;
    grid.clear(52);
    grid.cardChanged(card, pkWaste, 1, true);
    grid.cardChanged(card, pkWaste, 2, false);
    grid.cardChanged(card, pkFoundation, 1, true);
    EXPECT_EQ(grid.shown(card), c.afterWasteToFoundation);
    grid.clear(52);
    grid.cardChanged(card, pkStock, 2, false);
    grid.cardChanged(card, pkTableau, 1, true);
    EXPECT_EQ(grid.shown(card), c.afterStockToTableau);
  }
}

// A reserve card lying face down has not been seen: it shows face down.
// Inverting swaps the two looks, never the unseen one.
TEST_F(CardCounterGridTest, RecountShowsEachCardAsItLies) {
  deal(kFreeCell);
  lay("T1=S8.d:H9 R1=d:D7 F1=C1");
  RuleParams[rpReserveCount] = 4;
  grid.options = {false, false, false, true};
  grid.recount();
  EXPECT_EQ(grid.shown(fnCardOfWord("S8")), TCounterCell::up);
  EXPECT_EQ(grid.shown(fnCardOfWord("H9")), TCounterCell::down);
  EXPECT_EQ(grid.shown(fnCardOfWord("D7")), TCounterCell::down);
  EXPECT_EQ(grid.shown(fnCardOfWord("C1")), TCounterCell::up);
  EXPECT_EQ(grid.shown(fnCardOfWord("C2")), TCounterCell::none);
  grid.options.inverted = true;
  EXPECT_EQ(grid.shown(fnCardOfWord("S8")), TCounterCell::down);
  EXPECT_EQ(grid.shown(fnCardOfWord("D7")), TCounterCell::up);
  EXPECT_EQ(grid.shown(fnCardOfWord("C2")), TCounterCell::none);
}

}  // namespace
