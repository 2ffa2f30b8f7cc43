// Games whose one rule of their own lives in the engine, played through the
// driver: the Draw of a fan game, the rows that free a card, the receiving
// row, and the memory game played by pressing the next card.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "corvanta-play/play_session.h"
#include "driver_table.h"

namespace {

class OneRuleGamesTest : public ::testing::Test {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }

  std::string run(const std::string& script) {
    std::istringstream in(script);
    out_.str("");
    fnRunPlayScript(in, session_);
    return out_.str();
  }

  // The line of a pile in the board that `show` printed last.
  static std::string pileLine(const std::string& shown, const std::string& pile) {
    const size_t at = shown.rfind("\n" + pile + " ");
    if (at == std::string::npos) return {};
    return shown.substr(at + 1, shown.find('\n', at + 1) - at - 1);
  }

  TDriverTable table_;
  std::ostringstream out_;
  TPlaySession session_{out_};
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

}  // namespace
