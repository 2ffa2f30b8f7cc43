/*
 * Runs fnDoPileAction, which takes a card code and the name of a target pile, on small boards and
 * checks what it leaves behind: pile strings, undo and redo steps, the move count, m_MoveStep and
 * state flags. In normal play the old board is stored as an undo step before the cards move, and
 * follow-ups such as a completed run or a fill share that step. The rule parameters choose the
 * follow-ups, so a test sets them before the action.
 */
#include <gtest/gtest.h>

#include "engine/play/undo_redo.h"
#include "engine/play/pile_action.h"
#include "engine/board/pile_string.h"
#include "engine/board/seq_lists.h"
#include "executor_fixture.h"
#include "support/param_names.h"

namespace {
constexpr int kJoker = 209;

struct TNameCase {
  const char* action;
  int foundation;  // 0-based
};

void PrintTo(const TNameCase& c, std::ostream* out) { *out << c.action; }

class ActionNameTest : public ExecutorTest, public ::testing::WithParamInterface<TNameCase> {};

TEST_P(ActionNameTest, FoundationNamesReachTheirPile) {
  fnSetTestBoard("T1=1.2");
  EXPECT_TRUE(fnDoPileAction(2, GetParam().action));
  EXPECT_EQ(FoundationPiles[static_cast<size_t>(GetParam().foundation)], "002");
  EXPECT_EQ(TableauPiles[0], "001");
}

// Numbers in names count from 1, with or without a leading zero, while the expected index counts
// from 0.
const TNameCase kNames[] = {{"Dest01", 0}, {"Dest1", 0}, {"Dest_Autoplay2", 1}, {"Dest_Autoplay02", 1}, {"Dest16", 15}};
INSTANTIATE_TEST_SUITE_P(Names, ActionNameTest, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return fnTestNameOf(info.param.action); });

TEST_F(ExecutorTest, TailPushesTheStepFirstCountsOnceAndClearsRedo) {
  fnSetTestBoard("T1=40.5 T2=6");
  // Gives the redo list an entry, so that its being empty after the move proves something.
  fnPushUndoSnapshot(false, false);
  ASSERT_FALSE(RedoStock.empty());
  EXPECT_TRUE(fnDoPileAction(5, "Fila02"));
  EXPECT_EQ(TableauPiles[1], "006005");
  EXPECT_EQ(fnUndoStepCount(), 1);
  TPileGroup before;
  ASSERT_TRUE(fnLastTableauSnapshot(before));
  // The snapshot still shows the Five on its old pile, so it was taken before the move.
  EXPECT_EQ(before[0], "040005");
  EXPECT_EQ(moves(), 1);
  EXPECT_TRUE(RedoStock.empty());
  EXPECT_EQ(MainGame.m_MoveStep, 1);
  EXPECT_EQ(MainGame.m_StatsPlayState, -1);
  ASSERT_TRUE(fnUndoRedo(1));
  EXPECT_EQ(TableauPiles[0], "040005");
  EXPECT_EQ(TableauPiles[1], "006");
}

TEST_F(ExecutorTest, UnknownOrOutOfRangeNamesMoveNothingButAdvanceTheStep) {
  fnSetTestBoard("T1=5");
  // The numbers fall on both sides of the range: 17 is past the sixteen foundations and 00 is
  // below the first pile.
  for (const char* name : {"Nothing", "Dest17", "Fila00", "Appogg99"}) {
    EXPECT_FALSE(fnDoPileAction(5, name)) << name;
    EXPECT_EQ(TableauPiles[0], "005") << name;
  }
  EXPECT_EQ(fnUndoStepCount(), 0);
  EXPECT_EQ(moves(), 0);
  // Four failed calls leave 2, since the step stops there.
  EXPECT_EQ(MainGame.m_MoveStep, 2);
}

TEST_F(ExecutorTest, UnderAHintNoMoveIsCountedAndRedoIsKept) {
  fnSetTestBoard("T1=5 T2=6");
  fnPushUndoSnapshot(false, false);
  // With a non-zero tutor state the move is carried out, but it stays out of the count and leaves
  // redo usable.
  MainGame.m_TutorState = 1;
  EXPECT_TRUE(fnDoPileAction(5, "Dest01"));
  EXPECT_EQ(moves(), 0);
  EXPECT_FALSE(RedoStock.empty());
}

TEST_F(ExecutorTest, TheLastCardToAFoundationSetsTheWonFlag) {
  fnSetTestBoard("T1=1");
  EXPECT_FALSE(StateFlags[sfGameWon]);
  EXPECT_TRUE(fnDoPileAction(1, "Dest01"));
  EXPECT_TRUE(StateFlags[sfGameWon]);
}

TEST_F(ExecutorTest, PhaseRuleLetsOnlyATableauCardToAFoundationFirst) {
  fnSetTestParams({{42, 1}});
  fnSetTestBoard("T1=5 T2=6 W=7");
  EXPECT_FALSE(fnDoPileAction(5, "Fila02"));
  EXPECT_FALSE(fnDoPileAction(7, "Dest01"));
  // Unlike an unknown name, a refusal by the phase rule must not advance the step; otherwise a
  // refused try would itself open the next phase.
  EXPECT_EQ(MainGame.m_MoveStep, 0);
  EXPECT_EQ(fnUndoStepCount(), 0);
  EXPECT_TRUE(fnDoPileAction(5, "Dest01"));
  EXPECT_TRUE(fnDoPileAction(7, "Fila02"));
}

TEST_F(ExecutorTest, ARunMovesWhenTheHeldPictureIsTall) {
  fnSetTestBoard("T1=40.5.4 T2=6");
  // A held picture taller than one card is what tells the executor that a run is being moved, so
  // the Four travels with the Five.
  DragImageHeight = CardHeight + 20;
  EXPECT_TRUE(fnDoPileAction(5, "Fila2"));
  EXPECT_EQ(TableauPiles[0], "040");
  EXPECT_EQ(TableauPiles[1], "006005004");
  // A tall picture over a waste card still moves that one card.
  fnSetTestBoard("W=9 T2=10");
  EXPECT_TRUE(fnDoPileAction(9, "Fila2"));
  EXPECT_EQ(TableauPiles[1], "010009");
  EXPECT_TRUE(StockPiles[kWasteSlot].empty());
}

TEST_F(ExecutorTest, OtherNamedPiles) {
  fnSetTestBoard("T1=3.4.5");
  EXPECT_TRUE(fnDoPileAction(5, "Appogg3"));
  // The names and slots cross over here: Waste fills the discard slot and Stock02 the waste slot.
  // Taking 5, 4, 3 in that order keeps each card on top when it is moved.
  EXPECT_TRUE(fnDoPileAction(4, "Waste"));
  EXPECT_TRUE(fnDoPileAction(3, "Stock02"));
  EXPECT_EQ(ReservePiles[2], "005");
  EXPECT_EQ(StockPiles[kDiscardSlot], "004");
  EXPECT_EQ(StockPiles[kWasteSlot], "003");
  EXPECT_EQ(moves(), 3);
  EXPECT_EQ(fnUndoStepCount(), 3);
}

TEST_F(ExecutorTest, AJokerOnAFoundationGivesItsPlaceToTheRealCard) {
  fnSetTestParams({{87, 72}});
  fnSetTestBoard("F1=3.209.5 T1=4");
  EXPECT_TRUE(fnDoPileAction(4, "Dest01"));
  // The Four takes the place of joker 209 between Three and Five, and the joker moves to the top.
  EXPECT_EQ(FoundationPiles[0], "003004005209");
  // An ordinary step up leaves the joker where it is.
  fnSetTestBoard("F1=209.2 T1=3");
  EXPECT_TRUE(fnDoPileAction(3, "Dest01"));
  EXPECT_EQ(FoundationPiles[0], "209002003");
  (void)kJoker;
}

TEST_F(ExecutorTest, ACompletedRunGoesUpAsOneMoveWithoutAStepOfItsOwn) {
  fnSetTestParams({{55, 83}, {382, 4}});
  std::string pile = "T1=30";
  // King down to Two makes twelve cards; the Ace waiting on T2 is the thirteenth and completes the
  // run.
  for (int rank = 13; rank >= 2; --rank) pile += "." + std::to_string(S(rank));
  fnSetTestBoard(pile + " T2=" + std::to_string(S(1)));
  fnSetCardFace(CardTable, 30, "0");
  DragImageHeight = CardHeight;
  EXPECT_TRUE(fnDoPileAction(static_cast<int16_t>(S(1)), "Fila01"));
  EXPECT_EQ(fnPilePositionCount(FoundationPiles[0]), 13);
  // The King ends on top, so the run is laid on the foundation in reverse, Ace first.
  EXPECT_EQ(fnPileTopCode(FoundationPiles[0]), S(13));
  EXPECT_EQ(TableauPiles[0], "030");
  // The Ace's move and the run's count as two moves but share one undo step, so a single undo
  // takes back both.
  EXPECT_EQ(moves(), 2);
  EXPECT_EQ(fnUndoStepCount(), 1);
  ASSERT_TRUE(fnUndoRedo(1));
  EXPECT_TRUE(FoundationPiles[0].empty());
  EXPECT_EQ(TableauPiles[1], fnCardCodeText(S(1)));
}

TEST_F(ExecutorTest, Game49SwapsTheTwoCardsOfATwoCardPile) {
  fnSetTestParams({{54, 49}, {136, 1}});
  fnSetTestBoard("T1=5 T2=9");
  EXPECT_TRUE(fnDoPileAction(5, "Fila02"));
  // The Nine that was covered goes back to the pile the Five came from.
  EXPECT_EQ(TableauPiles[0], "009");
  EXPECT_EQ(TableauPiles[1], "005");
}

TEST_F(ExecutorTest, MoveStepStopsAtTwoAndTheFillRunsOnceAfterTheFirstMove) {
  fnSetTestParams({{43, 1}, {383, 3}, {295, 1}});
  fnSetTestBoard("T1=5 T2=6 S=20.21.22");
  EXPECT_TRUE(fnDoPileAction(5, "Fila02"));
  // The move empties T1 and T3 was empty already, so the fill deals 22 and then 21 from the top of
  // the stock.
  EXPECT_EQ(TableauPiles[0], "022");
  EXPECT_EQ(TableauPiles[2], "021");
  EXPECT_EQ(fnUndoStepCount(), 1);
  EXPECT_EQ(MainGame.m_MoveStep, 2);
  EXPECT_TRUE(fnDoPileAction(22, "Fila02"));
  // T1 stays empty and 20 stays in the stock, because the fill does not run again after the second
  // move.
  EXPECT_TRUE(TableauPiles[0].empty());
  EXPECT_EQ(StockPiles[kStockSlot], "020");
}
}  // namespace

// The cribbage solitaire ends its own game once the last round is counted.
TEST_F(ExecutorTest, CribbageSolitaireEndsTheGameWhenTheStockIsEmpty) {
  fnSetTestParams({{rpSpecialGameCode, 76}});
  fnSetTestBoard("T1=5 T3=6 T4=7");
  EXPECT_TRUE(fnDoPileAction(5, "Fila02"));
  EXPECT_FALSE(StateFlags[sfGameInProgress]);

  fnSetTestBoard("S=9 T1=5 T3=6 T4=7");
  // The first half cleared this flag, so it is set again before checking that a card left in the
  // stock keeps the game going.
  StateFlags[sfGameInProgress] = true;
  EXPECT_TRUE(fnDoPileAction(5, "Fila02"));
  EXPECT_TRUE(StateFlags[sfGameInProgress]);
}
