/*
 * Checks that flying a card changes the board and tells the table view about it. A recording view
 * is installed for each test, and the tests compare the piles, the card's face and the recorded
 * calls.
 */
#include "engine/board/fly_card.h"

#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/board/board_queries.h"
#include "engine/board/pile_names.h"
#include "engine/ports/table_view.h"

namespace {
// Keeps flights and redraws in separate lists, so their order relative to each other is not
// tested.
class TFlightLog : public TTableView {
 public:
  void flyCard(int card, const std::string& fromPile, const std::string& toPile, bool showBack) override {
    flights.push_back(fromPile + ">" + toPile + (showBack ? " back" : ""));
  }
  void showPile(const std::string& pileName) override { shown.push_back(pileName); }
  std::vector<std::string> flights;
  std::vector<std::string> shown;
};

class FlyCardTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    fnSetTableView(&view);
  }
  // The view is a member of the fixture, so it is unhooked before it is destroyed and no pointer
  // to it stays behind.
  void TearDown() override {
    fnSetTableView(nullptr);
    BoardTest::TearDown();
  }
  TFlightLog view;
};

// The card leaves the pile it is said to come from, even a pile the game does
// not use, and only that card: one below it stays.
TEST_F(FlyCardTest, CardLeavesItsPileAndJoinsTheTarget) {
  RuleParams[rpTableauCount] = 3;
  TableauPiles[5] = pile({7, 8});
  // Locations count from 1: location 6 is TableauPiles[5], shown as "Fila6".
  fnFlyCardBetween(8, fnTableauLocation(6), fnTableauLocation(7), "", true);
  EXPECT_EQ(TableauPiles[5], pile({7}));
  EXPECT_EQ(TableauPiles[6], pile({8}));
  EXPECT_EQ(view.flights, std::vector<std::string>{"Fila6>Fila7 back"});
  EXPECT_EQ(view.shown, (std::vector<std::string>{"Fila6", "Fila7"}));
}

TEST_F(FlyCardTest, FaceIsSetOrKept) {
  struct Case {
    const char* name;
    const char* face;
    bool downBefore;
    bool downAfter;
  };
  const Case cases[] = {
      {"face up", "1", true, false},
      {"face down", "0", false, true},
      {"kept down", "", true, true},
      {"kept up", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a fresh board the waste would still hold card 20 from the previous case.
    fnInitBoard();
    StockPiles[kStockSlot] = pile({20});
    fnSetCardFace(CardTable, 20, c.downBefore ? "0" : "1");
    fnFlyCardBetween(20, kLocStock, kLocWaste, c.face);
    EXPECT_EQ(StockPiles[kStockSlot], "");
    EXPECT_EQ(StockPiles[kWasteSlot], pile({20}));
    EXPECT_EQ(fnIsCardFaceDown(20), c.downAfter);
  }
}

}  // namespace
