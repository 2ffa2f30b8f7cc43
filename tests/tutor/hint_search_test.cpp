#include <gtest/gtest.h>

#include <set>

#include "core/messages.h"
#include "engine/board/board_queries.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/game/engine_reset.h"
#include "engine/game/game_state.h"
#include "engine/play/click_moves.h"
#include "layout/pile_geometry.h"
#include "tutor_fixture.h"

namespace {

constexpr int kTableau = 4;
constexpr int kReserve = 6;

class HintSearchTest : public TutorTest {};

// Every move once, every free cell counting as one target, no single card
// onto an empty column; then "No other moves.", then the first move again.
TEST_F(HintSearchTest, PressingMWalksEveryMoveOnceThenStartsAgain) {
  deal(kFreeCell);
  lay("T1=S8 T2=H9 T3=D7 T4=C5");
  const std::vector<std::string> expected = {
      move("S8", kTableau, 0, kTableau, 1), move("D7", kTableau, 2, kTableau, 0), move("S8", kTableau, 0, kReserve, 0),
      move("H9", kTableau, 1, kReserve, 0), move("D7", kTableau, 2, kReserve, 0), move("C5", kTableau, 3, kReserve, 0),
  };
  for (const std::string& record : expected) EXPECT_EQ(hint(), record);
  EXPECT_EQ(hint(), "none");
  EXPECT_EQ(driver_.messages.shown.back(), kNoOtherMoves);
  EXPECT_EQ(hint(), expected.front());
  EXPECT_EQ(screen.arrows.size(), expected.size() + 1);
}

// A hint looks for its move on a copy of the game: the board, its undo
// history and its counters stay byte for byte; only the shown hint is marked.
TEST_F(HintSearchTest, AHintLeavesTheGameAsItWas) {
  const struct {
    int code;
    const char* board;  // empty: the deal as dealt
  } cases[] = {{kKlondike, ""}, {kFreeCell, ""}, {kSpider, ""}, {kKlondike, "T1=S13 S=H5.C9"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.board);
    deal(c.code);
    if (*c.board != '\0') lay(c.board);
    const TGameState before = fnCurrentGameState();
    const std::string shown = hint();
    ASSERT_NE(shown, "none");
    TGameState after = fnCurrentGameState();
    EXPECT_EQ(after.engine.mainGame.m_bHintShown, 1);
    EXPECT_EQ(after.engine.hintHistory, before.engine.hintHistory + shown);
    after.engine.hintHistory = before.engine.hintHistory;
    after.engine.mainGame.m_bHintShown = before.engine.mainGame.m_bHintShown;
    after.engine.mainGame.m_TutorState = before.engine.mainGame.m_TutorState;
    EXPECT_EQ(after.engine.stockPiles, before.engine.stockPiles);
    EXPECT_EQ(after.engine.tableauPiles, before.engine.tableauPiles);
    EXPECT_EQ(after.engine.cardTable, before.engine.cardTable);
    EXPECT_EQ(after.engine.undoStock, before.engine.undoStock);
    EXPECT_EQ(after.engine.undoSeqList, before.engine.undoSeqList);
    EXPECT_EQ(after.run.ints, before.run.ints);
    EXPECT_EQ(after.cfg.strings, before.cfg.strings);
    EXPECT_TRUE(after == before);
    fnStopDemo(true);
  }
}

// The hints shown so far belong to their game: a copy of the game from
// before them hints from the first move again, and a reset forgets them.
TEST_F(HintSearchTest, TheHintsShownGoWithTheirGame) {
  deal(kFreeCell);
  lay("T1=S8 T2=H9 T3=D7 T4=C5");
  const TGameState unhinted = fnCurrentGameState();
  const std::string first = hint();
  ASSERT_NE(hint(), first);
  fnSetGameState(unhinted);
  EXPECT_EQ(hint(), first);
  fnStopDemo(true);
  fnResetEngine();
  EXPECT_EQ(HintHistory, "");
}

// A King alone on its pile could go to any empty pile: that only moves the
// pile, so it is never hinted; a King over other cards is.
TEST_F(HintSearchTest, AWholePileIsNeverHintedOntoAnEmptyPile) {
  deal(kKlondike);
  lay("T1=S13");
  EXPECT_EQ(hint(), "none");
  lay("T1=d:H3.S13");
  EXPECT_EQ(hint(), move("S13", kTableau, 0, kTableau, 1));
}

// After a hint, a click sends the card to the hinted target, not to the first
// target it would take; once a move is made the hint no longer binds.
TEST_F(HintSearchTest, TheHintedTargetWinsOverTheClicksOwnChoice) {
  deal(kFreeCell);
  for (const bool hinted : {false, true}) {
    SCOPED_TRACE(hinted ? "after two hints" : "without a hint");
    lay("T1=S8 T2=D7 T3=C8");
    MainGame.m_bHintShown = 0;
    HintHistory.clear();
    if (hinted) {
      EXPECT_EQ(hint(), move("D7", kTableau, 1, kTableau, 0));
      EXPECT_EQ(hint(), move("D7", kTableau, 1, kTableau, 2));
      fnStopDemo(false);
    }
    ASSERT_TRUE(fnMoveCardByClick(TClickKind::doubleClick, false, "Fila02", fnCardOfWord("D7"), {}));
    EXPECT_EQ(fnTopCardOf(TableauPiles, hinted ? 2 : 0), fnCardOfWord("D7"));
    EXPECT_EQ(MainGame.m_bHintShown, 0);
  }
}

// The card moved by the player is not hinted straight back, while other
// moves of it are.
TEST_F(HintSearchTest, AMoveBackIsNotHintedWhileTheFirstIsRemembered) {
  deal(kFreeCell);
  lay("T1=S8 T2=D7");
  EXPECT_EQ(hint(), move("D7", kTableau, 1, kTableau, 0));
  fnStopDemo(false);
  ASSERT_TRUE(fnMoveCardByClick(TClickKind::doubleClick, false, "Fila02", fnCardOfWord("D7"), {}));
  ASSERT_EQ(fnTopCardOf(TableauPiles, 0), fnCardOfWord("D7"));
  std::set<std::string> shown;
  for (std::string record = hint(); record != "none"; record = hint()) ASSERT_TRUE(shown.insert(record).second);
  EXPECT_EQ(shown.count(move("D7", kTableau, 0, kTableau, 1)), 0u);
  EXPECT_EQ(shown.count(move("D7", kTableau, 0, kReserve, 0)), 1u);
}

// A run already in sequence is offered for a shift only while every top
// card lies in sequence too.
TEST_F(HintSearchTest, ARunInSequenceShiftsOnlyWhileEveryTopIsInSequence) {
  deal(kFreeCell);
  for (const bool topsInSequence : {true, false}) {
    SCOPED_TRACE(topsInSequence ? "tops in sequence" : "a top out of sequence");
    lay(topsInSequence ? "T1=S8.D7 T2=C8" : "T1=S8.D7 T2=C8 T3=H2.H5");
    HintHistory.clear();
    std::set<std::string> shown;
    for (std::string record = hint(); record != "none"; record = hint()) ASSERT_TRUE(shown.insert(record).second);
    EXPECT_EQ(shown.count(move("D7", kTableau, 0, kTableau, 1)), topsInSequence ? 1u : 0u);
  }
}

// The stock is offered whenever nothing else is left, with an arrow that
// points at its middle from the left.
TEST_F(HintSearchTest, TheStockIsHintedAgainWhenNothingElseIsLeft) {
  deal(kKlondike);
  lay("T1=S8 S=d:C2.d:C3");
  const std::string stock = fnHintRecord(0, -1, 0, 0, 0);
  EXPECT_EQ(hint(), stock);
  EXPECT_EQ(hint(), stock);
  ASSERT_FALSE(screen.arrows.empty());
  const TArrow& arrow = screen.arrows.back();
  EXPECT_EQ(arrow.y1, arrow.y2);
  EXPECT_EQ(arrow.x2, MainGame.GetStockX(0) + CardWidth / 2);
  EXPECT_EQ(arrow.y1, MainGame.GetStockY(0) + CardHeight / 2);
  EXPECT_EQ(fnCardCountOf(StockPiles, kStockSlot), 2) << "a hint moves nothing";
}

// The arrow runs from the middle of the card to be moved to the middle of
// the card it would go on, never from that place alone.
TEST_F(HintSearchTest, TheArrowRunsFromTheCardToItsTarget) {
  deal(kKlondike);
  lay("T1=S8 T2=H7");
  EXPECT_EQ(hint(), move("H7", kTableau, 1, kTableau, 0));
  ASSERT_FALSE(screen.arrows.empty());
  const TArrow& arrow = screen.arrows.back();
  const std::string source = fnTableauPileName(2);
  EXPECT_EQ(arrow.x1, fnCardLeftInPile(source, 1, 0, false) + CardWidth / 2);
  EXPECT_EQ(arrow.y1, fnCardTopInPile(source, 1, 0, false) + CardHeight / 2);
  const std::string target = fnTableauPileName(1);
  EXPECT_EQ(arrow.x2, fnCardLeftInPile(target, 0, 0, false) + CardWidth / 2);
  EXPECT_EQ(arrow.y2, fnCardTopInPile(target, 0, 0, false) + CardHeight / 2);
}

TEST(HintHistoryTest, RecordsKeepTheirWidthAndTheLastThirty) {
  EXPECT_EQ(fnHintRecord(7, -1, 0, 5, 3), "007-100005003");
  EXPECT_EQ(fnHintRecord(0, -1, 0, 0, 2), "000-100000002");
  HintHistory.clear();
  for (int card = 1; card <= 31; ++card) fnRecordHintMove(card, 5, 0);
  EXPECT_EQ(HintHistory.size(), static_cast<size_t>(kHintHistorySize));
  EXPECT_EQ(HintHistory.substr(0, 3), "002");
  fnResetHintHistory(false);
  EXPECT_EQ(HintHistory.substr(0, 3), "031");
  EXPECT_EQ(HintHistory.size(), static_cast<size_t>(kHintRecordSize));
  HintHistory.clear();
}

}  // namespace
