// Cards the engine flies for the player (fills): they join the step of the
// move that caused them, and the card counter hears where they came from.
#include "engine/play/card_flights.h"

#include <string>
#include <vector>

#include "core/waits.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_names.h"
#include "engine/board/seq_lists.h"
#include "engine/board/undo_history.h"
#include "engine/ports/table_view.h"
#include "engine_test_support.h"
#include "executor_fixture.h"

namespace {

class TCounterLog : public TTableView {
 public:
  void cardCounterChanged(int card, int kind, int inOut, int mode) override {
    reports.push_back("card " + std::to_string(card) + " kind " + std::to_string(kind) + " " + std::to_string(inOut) +
                      "/" + std::to_string(mode));
  }
  void wasteTopChanged(int kind) override { reports.push_back("top of kind " + std::to_string(kind)); }
  std::vector<std::string> reports;
};

// Counts the waits that let the player's input through.
class TPauseCount : public TWaitHost {
 public:
  void processEvents() override { ++pauses; }
  void flushPaint() override {}
  int pauses = 0;
};

class CardFlightsTest : public ExecutorTest {
 protected:
  void SetUp() override {
    ExecutorTest::SetUp();
    fnSetTestParams({{383, 3}});
  }
  // The caller's own step: one move counted, one snapshot pushed.
  static void callersStep() {
    fnPushUndoSnapshot(true, true);
    StateInts[siMoveCount] = 4;
  }
};

TEST_F(CardFlightsTest, FlightsToAPileLeaveTheMovesAndTheHistoryToTheCaller) {
  for (const bool faceDown : {false, true}) {
    SCOPED_TRACE(faceDown ? "face down" : "face up");
    fnSetTestBoard("S=20.21 T1=1");
    callersStep();
    const std::string history = UndoSeqList;
    TPauseCount pauses;
    fnSetWaitHost(&pauses);
    if (faceDown) fnFlyCardFaceDown("Fila02", 21, kStockSlot);
    else fnFlyCardToPile("Fila02", 21, kStockSlot);
    fnSetWaitHost(nullptr);
    // Only the face-up flight pauses for the player's input.
    EXPECT_EQ(pauses.pauses > 0, !faceDown);
    EXPECT_EQ(TableauPiles[1], "021");
    EXPECT_EQ(StockPiles[kStockSlot], "020");
    EXPECT_EQ(fnIsCardFaceDown(21), faceDown);
    EXPECT_EQ(moves(), 4);
    EXPECT_EQ(fnUndoStepCount(), 1);
    EXPECT_EQ(UndoSeqList, history);
    fnClearUndoHistory();
  }
}

TEST_F(CardFlightsTest, AStockCardFlownIntoAGapLeavesTheStockOnTheCounter) {
  TCounterLog view;
  fnSetTableView(&view);
  fnSetTestBoard("S=20.21 T1=1.0.3");
  fnFlyCardFaceUp(0, 1, 21);
  fnSetTableView(nullptr);
  EXPECT_EQ(TableauPiles[0], "001021003");
  EXPECT_FALSE(fnIsCardFaceDown(21));
  EXPECT_EQ(view.reports, (std::vector<std::string>{"card 21 kind 1 0/2", "top of kind 1", "card 21 kind 4 1/1"}));
  EXPECT_EQ(moves(), 0);
  EXPECT_EQ(fnUndoStepCount(), 0);
}

}  // namespace
