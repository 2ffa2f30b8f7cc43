// Games whose one rule of their own lives in the engine, played through the
// driver: the Draw of a fan game, the rows that free a card, the receiving
// row, the memory game played by pressing the next card, and the places that
// must be filled before the stock turns on.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "corvanta-play/play_session.h"
#include "driver_table.h"

namespace {

class OneRuleGamesTest : public ::testing::Test {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }

  std::string run(const std::string& script) { return driver_.run(script); }

  // The line of a pile in the board that `show` printed last.
  static std::string pileLine(const std::string& shown, const std::string& pile) {
    const size_t at = shown.rfind("\n" + pile + " ");
    if (at == std::string::npos) return {};
    return shown.substr(at + 1, shown.find('\n', at + 1) - at - 1);
  }

  TDriverSession driver_;
};

// Deal 1 has 040 026 012 in the first fan after two redeals: the buried 026
// is drawn onto its own fan once, and only after the last redeal.
TEST_F(OneRuleGamesTest, TheDrawComesAfterTheLastRedealAndOnlyOnce) {
  std::string shown = run("game \"Three Shuffles and a Draw\"\ndeal 1\ndrop Fila1 2 tableau 2\nshow\n");
  EXPECT_EQ(pileLine(shown, "Fila1"), "Fila1 040100410431");

  shown = run("stock\nstock\nshow\n");
  ASSERT_EQ(pileLine(shown, "Fila1"), "Fila1 050102610121");
  shown = run("drop Fila1 2 tableau 2\nshow\n");
  EXPECT_EQ(pileLine(shown, "Fila1"), "Fila1 050101210261");
  EXPECT_NE(shown.find("\nmoves 1\n"), std::string::npos);

  shown = run("drop Fila1 3 tableau 2\nshow\n");
  EXPECT_EQ(pileLine(shown, "Fila1"), "Fila1 050101210261");

  // Undoing the Draw gives it back.
  shown = run("undo\ndrop Fila1 3 tableau 2\nshow\n");
  EXPECT_EQ(pileLine(shown, "Fila1"), "Fila1 026101210501");
}

// Deal 14 turns twenty cards, and the Ace of hearts lies on top of the
// second pile: one card moved onto the tableau keeps it there until the
// move is undone.
TEST_F(OneRuleGamesTest, OnceTheGroupHasBegunTheTableauWaitsForItsEnd) {
  ASSERT_NE(run("game \"Turnstile\"\ndeal 14\nstock\n").find("Turnstile\ndeal 0000000000014\nok\n"), std::string::npos);
  EXPECT_EQ(run("drop Mazzo_Vis 1 tableau 6\ndrop Fila2 1 foundation 1\n"), "ok\nrefused\n");
  EXPECT_EQ(run("undo\ndrop Fila2 1 foundation 1\n"), "ok\n");
}

// Deal 12 sends the Two from place 8 to its foundation after twenty-one
// single turns of the stock; the waste then holds cards to fill the place.
TEST_F(OneRuleGamesTest, ThreeTurnsPastAnEmptyPlaceAndItMustBeFilledFirst) {
  const auto turns = [](int count) {
    std::string script;
    for (int i = 0; i < count; ++i) script += "stock\n";
    return script;
  };
  const std::string opening = run("game \"Muster\"\ndeal 12\n" + turns(8) + "drop Mazzo_Vis 1 foundation 1\n" +
                                  turns(13) + "drop Mazzo_Vis 1 foundation 2\ndrop Fila8 1 foundation 2\nshow\n");
  ASSERT_EQ(opening.find("refused"), std::string::npos);
  ASSERT_NE(opening.find("\nFila8\n"), std::string::npos) << "place 8 is empty";

  EXPECT_EQ(run(turns(4)), "ok\nok\nok\nrefused\n");
  EXPECT_EQ(run("drop Mazzo_Vis 1 tableau 8\nstock\n"), "ok\nok\n");
  EXPECT_EQ(run("undo\nundo\nstock\n"), "refused\n") << "the place is empty again";
}

}  // namespace
