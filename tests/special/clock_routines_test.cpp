// The numbered piles of the clock games and the stock and sum tests of
// single games.
#include "special/clock_routines.h"

#include "engine/board/board_snapshot.h"
#include "engine/board/card_table.h"
#include "engine/board/undo_history.h"
#include "engine/legality_fixture.h"
#include "special/special_games.h"

namespace {

class ClockTest : public LegalityTest {
 protected:
  static void faceDown(std::initializer_list<int> cards) {
    for (int card : cards) fnSetCardFace(CardTable, card, "0");
  }
  static std::string pile(int number) { return TableauPiles[static_cast<size_t>(number - 1)]; }
};

TEST_F(ClockTest, TheTopCardGoesUnderThePileAndTheNextTurnsUp) {
  fnSetTestParams({{rpSpecialGameCode, 100}, {rpTableauCount, 2}});
  fnSetTestBoard("T1=1.2.3");
  faceDown({1, 2});
  fnMoveTopCardToBottom(0);
  EXPECT_EQ(pile(1), "003001002");
  EXPECT_FALSE(fnIsCardFaceDown(2));
  EXPECT_TRUE(fnIsCardFaceDown(1));
}

TEST_F(ClockTest, AClockPileShowingItsOwnNumberPassesPlayToTheNextFaceDownPileWrappingAround) {
  fnSetTestParams({{rpSpecialGameCode, 40}, {rpTableauCount, 13}});
  // Pile 3: its Three on top with only face-up cards under it. Piles 4 to 13
  // and pile 2 show face-up tops; pile 1's top is face down.
  fnSetTestBoard("T1=20.21 T2=22 T3=44.3 T4=23 T5=24 T6=25 T7=26 T8=30 T9=31 T10=32 T11=33 T12=34 T13=35");
  faceDown({20, 21});
  fnCycleMatchedPile(2);
  EXPECT_EQ(pile(1), "021020") << "pile 1 was cycled";
  EXPECT_FALSE(fnIsCardFaceDown(20));
  EXPECT_EQ(pile(3), "044003");
}

TEST_F(ClockTest, AClockPileWhoseOwnCardLiesOnAFaceDownCardCyclesAgain) {
  fnSetTestParams({{rpSpecialGameCode, 40}, {rpTableauCount, 13}});
  fnSetTestBoard("T2=5.6.2");  // a Two on pile 2, two face-down cards below
  faceDown({5, 6});
  fnCycleMatchedPile(1);
  EXPECT_EQ(pile(2), "002005006");
  EXPECT_FALSE(fnIsCardFaceDown(6));
}

// Pile 13's King on top: drawing the table leaves every pile and face as it
// was; a deal that turns the King up over backs plays on from it.
TEST_F(ClockTest, DrawingNeverPlaysOnAndADealtKingDoes) {
  struct TCase {
    const char* name;
    const char* board;
    std::initializer_list<int> down;
    const char* dealtPile13;  // nullptr: no deal leaves such a board
  };
  const TCase cases[] = {
      {"KingOverBacks", "T1=20.21 T2=22 T13=5.6.13", {20, 21, 5, 6}, "013005006"},
      {"KingOverItsOwnPlayedCards", "T1=20.21 T2=22 T13=26.39.13", {20, 21}, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    fnSetTestParams({{rpSpecialGameCode, 40}, {rpTableauCount, 13}});
    fnSetTestBoard(c.board);
    faceDown(c.down);
    TBoardSnapshot before, after;
    fnPilesToStrings(before);
    TSpecialGames games;
    games.drawTableIndicators();
    games.drawTableIndicators();
    fnPilesToStrings(after);
    EXPECT_EQ(after, before);
    if (c.dealtPile13 == nullptr) continue;
    games.playOnDealtBoard();
    EXPECT_EQ(pile(13), c.dealtPile13);
    EXPECT_FALSE(fnIsCardFaceDown(6));
    EXPECT_EQ(pile(1), "020021") << "play stays on pile 13";
  }
}

TEST_F(ClockTest, TheFoundationsFullTestAsksEveryTableauPileButTheLast) {
  fnSetTestParams({{rpSpecialGameCode, 49}, {rpTableauCount, 3}});
  fnSetTestBoard("T1=1 T2=2");
  EXPECT_TRUE(fnCheckFoundationsFull()) << "an empty last pile does not refuse the stock";
  fnSetTestBoard("T1=1 T3=2");
  EXPECT_FALSE(fnCheckFoundationsFull());
}

// A board with the row of piles 1 to 13 full or with pile 1 vacant, the
// given numbers of stock and waste cards, and optional extra words.
std::string rowBoard(bool rowFull, int stock, int waste, const std::string& extra = "") {
  std::string board = extra;
  for (int pile = rowFull ? 1 : 2; pile <= 13; ++pile)
    board += " T" + std::to_string(pile) + "=" + std::to_string(pile);
  auto cards = [](int first, int count) {
    std::string list;
    for (int card = first; card < first + count; ++card) list += (list.empty() ? "" : ".") + std::to_string(card);
    return list;
  };
  if (stock > 0) board += " S=" + cards(14, stock);
  if (waste > 0) board += " W=" + cards(40, waste);
  return board;
}

class SecondRowTest : public ClockTest {
 protected:
  void SetUp() override {
    ClockTest::SetUp();
    fnSetTestParams({{rpSpecialGameCode, 60}, {rpTableauCount, 22}});
    fnClearUndoHistory();
  }
  void TearDown() override {
    fnClearUndoHistory();
    ClockTest::TearDown();
  }
  // Each board but the last goes onto the history; the last one is the table now.
  static void play(const std::vector<std::string>& boards) {
    for (size_t i = 0; i < boards.size(); ++i) {
      if (i > 0) fnPushUndoSnapshot(true, true);
      fnSetTestBoard(boards[i]);
    }
  }
};

TEST_F(SecondRowTest, ThreeSingleTurnsPastAVacancyRefuseTheNextWhileTheWasteCouldFillIt) {
  // The row full, a card taken from it, then three single stock turns.
  const std::vector<std::string> past = {rowBoard(true, 10, 0), rowBoard(false, 10, 0), rowBoard(false, 9, 1),
                                         rowBoard(false, 8, 2)};
  struct Case {
    const char* what;
    std::string now;
    bool allowed;
  };
  const Case cases[] = {
      {"the waste holds a card for the vacancy", rowBoard(false, 7, 3), false},
      {"the vacancy is filled", rowBoard(true, 7, 2), true},
      {"nothing at hand fills it", rowBoard(false, 7, 0), true},
      {"a card in piles 14 to 22 could fill it", rowBoard(false, 7, 0, "T14=50"), false},
      {"only two single turns so far", rowBoard(false, 8, 2), true},
      {"the stock grew again (a redeal)", rowBoard(false, 10, 0), true},
  };
  for (const Case& c : cases) {
    fnClearUndoHistory();
    std::vector<std::string> boards = past;
    boards.push_back(c.now);
    play(boards);
    EXPECT_EQ(fnCheckSecondRowFilled(), c.allowed) << c.what;
  }
}

TEST_F(SecondRowTest, TheCountStartsAfterTheRowWasLastFull) {
  // Full, vacant, full again, vacant: only two turns since the last full row.
  play({rowBoard(true, 10, 0), rowBoard(false, 9, 1), rowBoard(false, 8, 2), rowBoard(true, 8, 1),
        rowBoard(false, 8, 1), rowBoard(false, 7, 2), rowBoard(false, 6, 3)});
  EXPECT_TRUE(fnCheckSecondRowFilled());
  fnPushUndoSnapshot(true, true);
  fnSetTestBoard(rowBoard(false, 5, 4));
  EXPECT_FALSE(fnCheckSecondRowFilled());
}

TEST_F(SecondRowTest, AShortHistoryNeverRefuses) {
  play({rowBoard(false, 9, 1), rowBoard(false, 8, 2)});
  EXPECT_TRUE(fnCheckSecondRowFilled());
}

TEST_F(ClockTest, NinetyOneCountsTopCardsUpToTheFirstEmptyPile) {
  fnSetTestParams({{rpSpecialGameCode, 44}, {rpTableauCount, 14}});
  // Ace to King in any order on the tops (1 + 2 + ... + 13 = 91).
  fnSetTestBoard("T1=13 T2=1 T3=12 T4=2 T5=11 T6=3 T7=10 T8=4 T9=9 T10=5 T11=8 T12=6 T13=20.7");
  EXPECT_TRUE(fnIsTopSumNinetyOne());
  fnSetTestBoard("T1=13 T2=1 T3=12 T4=2 T5=11 T6=3 T8=10 T9=4 T10=9 T11=5 T12=8 T13=6 T14=7");
  EXPECT_FALSE(fnIsTopSumNinetyOne()) << "an empty pile stops the sum";
}

}  // namespace
