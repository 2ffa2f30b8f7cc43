#include <gtest/gtest.h>

#include <sstream>

#include "core/state.h"
#include "corvanta-play/play_demo.h"
#include "corvanta-play/play_session.h"
#include "engine/board/board_queries.h"
#include "engine/board/board_snapshot.h"
#include "engine/board/undo_history.h"
#include "engine/play/undo_redo.h"
#include "tutor/demo_run.h"
#include "tutor_fixture.h"

namespace {

class DemoRunTest : public TutorTest {};

// Unlimited passes through a stock whose cards go nowhere: the demonstration
// stops once the stock comes round to a position it has shown.
TEST_F(DemoRunTest, AStockCyclingWithoutAMoveEndsTheDemonstration) {
  deal(kKlondike);
  lay("T1=C2 S=d:H5.d:D6");
  TDemoRun run;
  run.begin();
  int steps = 0;
  while (run.step(screen)) ASSERT_LT(++steps, 20);
  ASSERT_FALSE(screen.captions.empty());
  EXPECT_EQ(screen.captions.back(), kEndOfDemo);
  EXPECT_EQ(MainGame.m_TutorState, 0);
  EXPECT_EQ(fnCardCountOf(StockPiles, kStockSlot) + fnCardCountOf(StockPiles, kWasteSlot), 2);
}

// Pause is the tutor state set to 0: the next step stops, and play goes on
// from there with the count kept.
TEST_F(DemoRunTest, PlayAfterPauseGoesOnWithTheMoveCount) {
  deal(kKlondike, "7");
  TDemoRun run;
  run.begin();
  ASSERT_TRUE(run.step(screen));
  ASSERT_TRUE(run.step(screen));
  EXPECT_EQ(MainGame.m_DemoMoves, 2);
  MainGame.m_TutorState = 0;
  EXPECT_FALSE(run.step(screen));
  EXPECT_EQ(MainGame.m_DemoMoves, 2);
  run.begin();
  ASSERT_TRUE(run.step(screen));
  EXPECT_EQ(MainGame.m_DemoMoves, 3);
  EXPECT_FALSE(screen.captions.empty());
}

// Whole demonstrations of the three games: every card stays on the board
// once after every move, and each ends by a win or by running out of moves.
TEST_F(DemoRunTest, DemonstrationsKeepEveryCard) {
  for (const int game : {kKlondike, kFreeCell, kSpider}) {
    for (const char* number : {"1", "2", "3"}) {
      SCOPED_TRACE("game " + std::to_string(game) + " deal " + number);
      deal(game, number);
      const TDemoOutcome outcome = fnRunDemo();
      EXPECT_EQ(outcome.fault, "");
      EXPECT_FALSE(outcome.capped);
      EXPECT_GT(outcome.moves, 0);
      EXPECT_EQ(outcome.won, !fnGetStateFlag(sfGameInProgress));
    }
  }
}

// Clock has no choice: each face-up card goes under the pile of its rank and
// the pile's next card turns up. Deal 39 comes out, the demonstration must
// win it; turning a face-down top card itself would leave cards lying on top.
TEST_F(DemoRunTest, TheClockDemonstrationPlaysTheForcedMovesToAWin) {
  constexpr int kClock = 85;
  deal(kClock, "39");
  const TDemoOutcome outcome = fnRunDemo();
  EXPECT_EQ(outcome.fault, "");
  EXPECT_TRUE(outcome.won) << outcome.moves << " moves";
  for (int pile = 0; pile < 13; ++pile) EXPECT_EQ(fnCardCountOf(TableauPiles, pile), 4) << "pile " << pile + 1;

  // Deal 38 ends with the King of clubs on its pile, as deal 39 begins: the
  // moves shown in one deal do not hold back the next.
  std::istringstream in("game 85\ndemotally 38 39\n");
  std::ostringstream out;
  TPlaySession session{out};
  EXPECT_EQ(fnRunPlayScript(in, session), 0);
  EXPECT_NE(out.str().find("demotally 85 38-39 won 1 of 2"), std::string::npos) << out.str();
}

// Monte Carlo's stock press closes the gaps of the tableau and deals into the
// places left. The hint and the demonstration press it as the player does:
// the hint points at it and changes nothing, the demonstration's press is
// one step of its own with one move.
TEST_F(DemoRunTest, MonteCarloStockPressOfTheTutorIsThePlayers) {
  constexpr int kMonteCarlo = 80;
  deal(kMonteCarlo);
  lay("T1=H5 T3=S9 S=d:C2.d:C3");
  fnClearUndoHistory();
  const auto board = [] {
    TBoardSnapshot lines;
    fnPilesToStrings(lines);
    return lines;
  };
  const TBoardSnapshot gaps = board();

  EXPECT_EQ(hint(), fnHintRecord(0, -1, 0, 0, 0));
  EXPECT_EQ(board(), gaps) << "a hint moves nothing";
  EXPECT_EQ(StateInts[siMoveCount], 0);
  EXPECT_EQ(fnUndoStepCount(), 0);

  TDemoRun run;
  run.begin();
  ASSERT_TRUE(run.step(screen));
  EXPECT_EQ(fnTopCardOf(TableauPiles, 1), fnCardOfWord("S9")) << "the gap closed";
  EXPECT_EQ(fnTopCardOf(TableauPiles, 2), fnCardOfWord("C3"));
  EXPECT_EQ(fnTopCardOf(TableauPiles, 3), fnCardOfWord("C2"));
  EXPECT_FALSE(fnStockHasCard());
  EXPECT_EQ(StateInts[siMoveCount], 1);
  MainGame.m_TutorState = 0;
  ASSERT_TRUE(fnUndoRedo(1));
  EXPECT_EQ(board(), gaps) << "one undo takes the press back";
}

TEST_F(DemoRunTest, TheDriverTalliesTheDemonstrationsOfARange) {
  std::istringstream in("game 2\ndemotally 1 3\n");
  std::ostringstream out;
  TPlaySession session{out};
  EXPECT_EQ(fnRunPlayScript(in, session), 0);
  EXPECT_NE(out.str().find("demotally 2 1-3 won "), std::string::npos) << out.str();
  EXPECT_NE(out.str().find(" of 3 capped 0"), std::string::npos) << out.str();
}

}  // namespace
