// The special-game codes the engine never asks about play as an ordinary
// game: a dropped card lands where an ordinary game puts it.
#include "engine/play/drop_moves.h"
#include "engine/rules/special_traits.h"
#include "engine/executor_fixture.h"

namespace {

struct TOrdinaryCodeRow {
  int code;
};
void PrintTo(const TOrdinaryCodeRow& row, std::ostream* out) { *out << "code " << row.code; }

class OrdinaryCodeRows : public ExecutorTest, public ::testing::WithParamInterface<TOrdinaryCodeRow> {};

TEST_P(OrdinaryCodeRows, ADropMovesTheCardAsInAnOrdinaryGame) {
  const int code = GetParam().code;
  EXPECT_EQ(fnSpecialTraitsOf(code).family, sgfNone);
  // Piles build down in alternate colours: the red Six goes on the black Seven.
  fnSetTestParams({{rpSpecialGameCode, code},
                   {rpTableauCount, 2},
                   {rpTableauBuildRule(0), 3},
                   {rpTableauBuildRule(1), 3},
                   {rpTableauEmptyRule(0), 13},
                   {rpTableauEmptyRule(1), 13}});
  fnSetTestBoard("T1=33 T2=6");
  MainGame.m_HeldCard = 6;
  EXPECT_TRUE(fnDropCards(6, {}, {}, pkTableau, 0));
  EXPECT_EQ(TableauPiles[0], "033006");
  EXPECT_TRUE(TableauPiles[1].empty());
  EXPECT_EQ(moves(), 1);
}

INSTANTIATE_TEST_SUITE_P(Codes, OrdinaryCodeRows,
                         ::testing::Values(TOrdinaryCodeRow{0}, TOrdinaryCodeRow{-3}, TOrdinaryCodeRow{5},
                                           TOrdinaryCodeRow{6}, TOrdinaryCodeRow{13}, TOrdinaryCodeRow{19},
                                           TOrdinaryCodeRow{115}, TOrdinaryCodeRow{117}));

}  // namespace
