#include <gtest/gtest.h>

#include "board_fixture.h"
#include "core/cfg_register.h"
#include "core/state.h"
#include "engine/board/board_snapshot.h"
#include "engine/board/main_game.h"
#include "engine/board/seq_lists.h"
#include "engine/ports/table_view.h"
#include "engine/board/undo_history.h"
#include "engine/play/undo_redo.h"

namespace {

class TRecordingView : public TTableView {
 public:
  void beep() override { ++beeps; }
  void resetHintHistory(bool all) override { ++hintResets; }
  void showMoveCount(int moves) override { shownMoves = moves; }
  int beeps = 0;
  int hintResets = 0;
  int shownMoves = -1;
};

class UndoTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    fnSetTableView(&view_);
    fnClearUndoHistory();
    fnSetStateFlag(sfGameInProgress, true);
    StateInts.fill(0);
    MainGame.m_PassesMade = 1;
    MainGame.m_PileDirs1 = 0;
    fnWriteCfgField(m_UndoEnabled, "0");
    fnWriteCfgField(m_UndoUsed, "0");
    fnWriteCfgField(m_RedoUsed, "0");
    TableauPiles[0] = pile({1, 14, 27});
    StockPiles[kStockSlot] = pile({5, 6});
    fnSetCardFace(CardTable, 1, "0");
  }
  void TearDown() override {
    fnSetTableView(nullptr);
    fnClearUndoHistory();
    fnSetStateFlag(sfGameInProgress, false);
    BoardTest::TearDown();
  }

  static TBoardSnapshot board() {
    TBoardSnapshot lines;
    fnPilesToStrings(lines);
    return lines;
  }

  // A move as the executor makes it: the step first, then the change.
  static void move(int card, int toPile, int mark = 0) {
    fnPushUndoSnapshot(true, true);
    if (mark) fnSeqListReplaceLast(mark);
    fnTakeCard(card);
    fnAddCardToPile(TableauPiles, toPile, card, "1");
    fnPushUndoSnapshot(false, true);
  }

  TRecordingView view_;
};

TEST_F(UndoTest, SnapshotLinesRoundTrip) {
  TableauPiles[5] = pile({1, 0, 52});
  const TBoardSnapshot lines = board();
  ASSERT_EQ(lines.size(), 75u);
  EXPECT_EQ(lines[3 + 16 + 5], "001000000521");
  EXPECT_EQ(lines[0], "00510061");
  EXPECT_EQ(lines[1], "");

  const TPileGroup tableau = TableauPiles;
  fnSetCardFace(CardTable, 1, "1");
  for (int i = 0; i < kTableauCount; ++i) fnStringToPile(TableauPiles, i, lines[static_cast<size_t>(3 + 16 + i)]);
  EXPECT_EQ(TableauPiles, tableau);
  EXPECT_TRUE(fnIsCardFaceDown(1));
  fnStringToPile(TableauPiles, 5, "");
  EXPECT_TRUE(TableauPiles[5].empty());
}

TEST_F(UndoTest, UndoAndRedoGiveBackBoardFacesMarksAndCounters) {
  const TBoardSnapshot before = board();
  move(27, 2, kMarkRedealCount);
  StateInts[siRedealCount] = 1;
  fnSetCardFace(CardTable, 14, "0");
  const TBoardSnapshot after = board();

  EXPECT_TRUE(fnUndoRedo(1));
  EXPECT_EQ(board(), before);
  EXPECT_EQ(StateInts[siRedealCount], 0);
  EXPECT_EQ(StateInts[siUndoCount], 1);
  EXPECT_EQ(view_.shownMoves, 1);
  EXPECT_EQ(UndoSeqList, "");
  EXPECT_EQ(RedoSeqList, "002,");
  EXPECT_EQ(MainGame.m_MoveStep, 0);

  EXPECT_TRUE(fnUndoRedo(0));
  EXPECT_EQ(board(), after);
  EXPECT_EQ(StateInts[siRedealCount], 1);
  EXPECT_EQ(UndoSeqList, "002,");
  EXPECT_EQ(RedoSeqList, "");
  EXPECT_EQ(view_.beeps, 0);
}

TEST_F(UndoTest, PassesAndTheSpecialMoveFollowTheirMarks) {
  // A redeal that refilled the stock: the stock test already counts the pass.
  StockPiles[kStockSlot].clear();
  fnPushUndoSnapshot(true, true);
  fnSeqListReplaceLast(kMarkRedeal);
  StockPiles[kStockSlot] = pile({5, 6});
  MainGame.m_PassesMade = 2;
  ASSERT_TRUE(fnUndoRedo(1));
  EXPECT_EQ(MainGame.m_PassesMade, 1);
  ASSERT_TRUE(fnUndoRedo(0));
  EXPECT_EQ(MainGame.m_PassesMade, 2);

  move(14, 3, kMarkSpecialMove);
  MainGame.m_PileDirs1 = 1;
  ASSERT_TRUE(fnUndoRedo(1));
  EXPECT_EQ(MainGame.m_PileDirs1, 0);
  ASSERT_TRUE(fnUndoRedo(0));
  EXPECT_EQ(MainGame.m_PileDirs1, 1);
}

TEST_F(UndoTest, UndoModesRefuseWithABeep) {
  struct TCase {
    const char* mode;
    std::vector<int> commands;  // 1 undo, 0 redo
    std::vector<bool> done;
  };
  const std::vector<TCase> cases = {
      {"0", {1, 1, 0, 0, 0}, {true, true, true, true, false}},
      {"1", {1, 1}, {true, false}},
      {"1", {1, 0, 1}, {true, true, true}},
      {"1", {1, 0, 0}, {true, true, false}},
      {"2", {1, 0}, {false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("mode ") + c.mode);
    SetUp();
    fnWriteCfgField(m_UndoEnabled, c.mode);
    move(27, 2);
    move(14, 3);
    for (size_t i = 0; i < c.commands.size(); ++i) EXPECT_EQ(fnUndoRedo(c.commands[i]), c.done[i]) << "command " << i;
  }
  EXPECT_EQ(fnUndoStepCount(), 2);  // mode 2 still records the steps
}

TEST_F(UndoTest, RefusalsStillDropTheChoiceAndTheHints) {
  MainGame.m_SelectedCard = 14;
  MainGame.m_ClickCount = 1;
  const TBoardSnapshot before = board();
  EXPECT_FALSE(fnUndoRedo(1));  // right after the deal
  EXPECT_EQ(view_.beeps, 1);
  EXPECT_EQ(view_.hintResets, 1);
  EXPECT_EQ(MainGame.m_SelectedCard, 0);
  EXPECT_EQ(MainGame.m_ClickCount, 0);
  EXPECT_EQ(board(), before);

  move(27, 2);
  fnSetStateFlag(sfGameInProgress, false);
  EXPECT_FALSE(fnUndoRedo(1));
  fnSetStateFlag(sfGameInProgress, true);
  fnUndoRedo(1);
  move(14, 4);  // a new move clears the redo history
  EXPECT_FALSE(fnUndoRedo(0));
  EXPECT_EQ(view_.beeps, 3);
}

// Lists out of step, as a damaged saved game may leave them: never a line
// before the first is read, and a short step is not laid out.
TEST_F(UndoTest, DamagedHistoriesAreNeverReadBeforeTheirFirstLine) {
  move(27, 2);
  UndoTableau.resize(10);
  UndoSeqList = "";
  const TBoardSnapshot before = board();
  EXPECT_FALSE(fnUndoRedo(1));
  EXPECT_EQ(board(), before);

  fnClearUndoHistory();
  UndoStock = {"", "", ""};
  UndoFoundations.assign(16, "");
  UndoTableau.assign(40, "0011");
  UndoReserves.assign(16, "");
  UndoSeqList = "xx";
  EXPECT_TRUE(fnUndoRedo(1));
  EXPECT_EQ(TableauPiles[39], pile({1}));
  EXPECT_TRUE(UndoStock.empty());

  TSnapshotList empty;
  fnPopPileRow(TableauPiles, empty, 0);
  EXPECT_EQ(TableauPiles[0], pile({1}));
}

// Foundation 1 holds the selection in the games that select cards. The games
// selecting by a total start every step afresh; the pairing games of their
// own keep the selection through undo as part of the board, and the other
// games keep foundation 1 as a foundation.
TEST_F(UndoTest, OnlyGamesSelectingByATotalKeepTheSelectionOutOfTheHistory) {
  struct TCase {
    int specialCode;
    int selectionBuffer;
    bool selects;
  };
  const TCase cases[] = {{3, 0, false},  {4, 0, false}, {33, 0, false}, {67, 0, false}, {83, 0, false},
                         {87, 0, false}, {0, 1, true},  {0, 0, false},  {40, 0, false}, {34, 0, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE("special code " + std::to_string(c.specialCode));
    fnClearUndoHistory();
    fnInitBoard();
    RuleParams[rpSpecialGameCode] = static_cast<int16_t>(c.specialCode);
    RuleParams[rpSelectionBuffer] = static_cast<int16_t>(c.selectionBuffer);
    FoundationPiles[0] = pile({40});
    move(27, 2);
    FoundationPiles[0] = pile({41});
    ASSERT_TRUE(fnUndoRedo(1));
    EXPECT_EQ(FoundationPiles[0], c.selects ? "" : pile({40}));
  }
}

// A compound move leaves one step: one undo restores the board before it,
// and the mark of the inner move stays with the step.
TEST_F(UndoTest, CompoundMovesMergeIntoOneStep) {
  const TBoardSnapshot before = board();
  move(27, 2);
  move(14, 3);
  move(1, 4, kMarkSpecialMove);
  fnDropUndoSteps(2);
  EXPECT_EQ(fnUndoStepCount(), 1);
  EXPECT_EQ(UndoSeqList, "004,");
  ASSERT_TRUE(fnUndoRedo(1));
  EXPECT_EQ(board(), before);
  EXPECT_FALSE(fnUndoRedo(1));

  fnClearUndoHistory();
  move(27, 2);
  fnDropUndoStepBeforeLast(3);  // more steps than there are
  EXPECT_TRUE(UndoStock.empty());
  EXPECT_TRUE(UndoTableau.empty());
}

TEST(SeqLists, GroupsAreReadAndDroppedFromTheEnd) {
  fnSeqListSet(1, "001,,");
  fnSeqListDropLast(1);
  EXPECT_EQ(fnSeqListGet(1), "001,");
  fnSeqListDropLast(1);
  EXPECT_EQ(fnSeqListGet(1), "");
  fnSeqListSet(1, "001,004,");
  EXPECT_EQ(fnSeqListLast(1), "004");
  EXPECT_TRUE(fnSeqListLastHasCode(1, 4));
  fnSeqListSet(1, "001,002,003,");
  fnSeqListDropPrevious(1);
  EXPECT_EQ(fnSeqListGet(1), "001,003,");
  fnSeqListSet(1, "003,001,003,");
  EXPECT_EQ(fnSeqListCountCode(1, 3), 2);
  fnSeqListSet(1, "003,001003,003");  // characters after the last comma are not read
  EXPECT_EQ(fnSeqListCountCode(1, 3), 2);
  fnSeqListSet(1, "003,");
  fnSeqListDropPrevious(1);
  EXPECT_EQ(fnSeqListGet(1), "003,");
  fnSeqListClear(1);
  fnSeqListDropPrevious(1);
  EXPECT_EQ(fnSeqListLength(1), 0);
  fnSeqListSet(2, ",");
  fnSeqListReplaceLast(2);  // list 1 only
  EXPECT_EQ(fnSeqListGet(1), "002,");
  EXPECT_EQ(fnSeqListGet(2), ",");
  fnSeqListClear(1);
  fnSeqListClear(2);
}

}  // namespace
