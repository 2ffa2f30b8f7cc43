// Pick-up rules, run rules and the row tests they share with the placement.
#include "engine/rules/pick_up.h"

#include "core/messages.h"
#include "engine_test_support.h"
#include "engine/board/card_table.h"
#include "engine/board/undo_history.h"
#include "legality_fixture.h"
#include "support/param_names.h"

namespace {

// One question to fnCanPickUp: may this card, with the cards lying on it, be lifted under the
// given rule? The counting rules depend on what is free. Under -5, R1 and R2 filled out of four
// reserves leave two cells, so 2 + 1 = 3 cards may go when no pile is empty.
struct TPickRow {
  const char* what;
  int rule;
  const char* board;
  int card;
  // An empty pile that is itself the target cannot help with the move: under -5 with two cells and
  // one empty pile, four cards may go to an occupied pile but three to the empty one.
  bool toEmptyPile;
  bool expected;
  int tableauPiles = 4;
  int reserves = 4;
  // A space helps just when it can take a loose card: 13, Kings only, adds nothing, while 86, a
  // single card, does.
  int emptyRule = -1;  // of every tableau pile
};

void PrintTo(const TPickRow& row, std::ostream* out) { *out << row.what; }

class PickUpTest : public LegalityTest, public ::testing::WithParamInterface<TPickRow> {};

TEST_P(PickUpTest, Verdict) {
  const TPickRow& row = GetParam();
  fnSetTestParams({{14, row.rule}, {383, row.tableauPiles}, {384, row.reserves}});
  // This has to follow fnSetTestParams, which zeroes the whole parameter array first.
  for (int i = 0; i < row.tableauPiles; ++i) RuleParams[rpTableauEmptyRule(i)] = static_cast<int16_t>(row.emptyRule);
  fnSetTestBoard(row.board);
  EXPECT_EQ(fnCanPickUp(row.card, row.toEmptyPile), row.expected) << row.what;
}

// Piles "full" hold something so that only the named piles count as empty.
const TPickRow kRows[] = {
    {"0: not even a single card", 0, "T1=5", H(5), false, false},
    {"-5: 2 free cells, no empty pile, 3 cards", -5, "T1=5.4.3 T2=9 T3=10 T4=11 R1=20 R2=21", H(5), false, true},
    {"-5: 2 free cells, no empty pile, not 4", -5, "T1=5.4.3.2 T2=9 T3=10 T4=11 R1=20 R2=21", H(5), false, false},
    {"-5: one empty pile, 4 to a pile", -5, "T1=5.4.3.2 T2=9 T3=10 R1=20 R2=21", H(5), false, true},
    {"-5: one empty pile, 3 to it", -5, "T1=5.4.3 T2=9 T3=10 R1=20 R2=21", H(5), true, true},
    {"-5: one empty pile, not 4 to it", -5, "T1=5.4.3.2 T2=9 T3=10 R1=20 R2=21", H(5), true, false},
    {"-6: 2 cells, 1 empty pile: 3", -6, "T1=5.4.3 T2=9 T3=10 R1=20 R2=21", H(5), false, true},
    {"-6: 2 cells, 1 empty pile: not 4", -6, "T1=5.4.3.2 T2=9 T3=10 R1=20 R2=21", H(5), false, false},
    {"-5: a space for Kings only does not count", -5, "T1=5.4 T2=9 T3=10 R1=20 R2=21 R3=22 R4=23", H(5), false, false,
     4, 4, 13},
    {"-5: a space for any single card counts", -5, "T1=5.4 T2=9 T3=10 R1=20 R2=21 R3=22 R4=23", H(5), false, true, 4, 4,
     86},
    {"-6: two spaces for Kings only count for nothing", -6, "T1=5.4.3 T2=9 R1=20 R2=21 R3=22 R4=23", H(4), false, false,
     4, 4, 13},
    {"-2: no empty pile, one card", -2, "T1=5 T2=9 T3=10 T4=11", H(5), false, true},
    {"-2: no empty pile, not two", -2, "T1=5.4 T2=9 T3=10 T4=11", H(5), false, false},
    {"-9: three empty piles, three cards", -9, "T1=5.4.3", H(5), false, true},
    {"-13: whole pile of three", -13, "T1=5.4.3", H(5), false, true},
    {"-13: two of five refused", -13, "T1=7.6.5.4.3", H(4), false, false},
    {"-13: never from a reserve", -13, "R1=5", H(5), false, false},
    {"-12: a King's run", -12, "T1=13.12", H(13), false, true},
    {"-12: another run refused", -12, "T1=12.11", H(12), false, false},
    {"-16: all gaps below", -16, "T1=0.0.7.8", H(7), false, true},
    {"-16: cards on both sides", -16, "T1=6.0.7.8", H(7), false, false},
    {"-22: gap above", -22, "T1=7.0.8", H(7), false, true},
    {"-22: card above", -22, "T1=7.8", H(7), false, false},
    {"2: two cards", 2, "T1=7.8", H(7), false, true},
    {"-1: anything", -1, "T1=7.8.9.10", H(7), false, true},
    {"a card in no pile", -1, "W=7", H(7), false, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, PickUpTest, ::testing::ValuesIn(kRows), TNameByWhat());

TEST_F(LegalityTest, PickUpRecordsTheTopOfTheRun) {
  fnSetTestParams({{14, -1}});
  fnSetTestBoard("T1=5.4.3");
  // Cleared so that a value left from earlier cannot pass the check below, which expects the last
  // card of the run 4.3 and not the card asked for.
  MainGame.m_HeldTopCard = 0;
  EXPECT_TRUE(fnCanPickUp(H(4)));
  EXPECT_EQ(MainGame.m_HeldTopCard, H(3));
}

// Under rule -17 the top card lifts freely, while asking for a buried card is a request for the
// Draw. The third argument marks a real press; without it the refusal is silent and nothing is
// moved.
TEST_F(LegalityTest, TheDrawOncePerDealAndOnlyOnPress) {
  TMessageCapture capture;
  fnSetTestParams({{14, -17}});
  fnSetTestBoard("T1=5.4.3");
  MainGame.m_TutorState = 0;
  MainGame.m_PileDirs1 = 0;
  MainGame.m_PassesMade = 1;

  EXPECT_TRUE(fnCanPickUp(H(3), false, true));
  EXPECT_FALSE(fnCanPickUp(H(5), false, false));
  EXPECT_TRUE(capture.messages.shown.empty());
  EXPECT_FALSE(fnCanPickUp(H(5), false, true));
  ASSERT_EQ(capture.messages.shown.size(), 1u);
  EXPECT_EQ(capture.messages.shown[0], "The Draw is allowed after the last Redeal.");

  MainGame.m_PassesMade = 3;
  // The answer is false although the Draw takes place: the Five is pulled from under the run and
  // laid on top, turning 5.4.3 into 4.3.5. m_PileDirs1 then records that the Draw is used up, so
  // the next press is refused.
  EXPECT_FALSE(fnCanPickUp(H(5), false, true));
  EXPECT_EQ(TableauPiles[0], "004003005");
  EXPECT_EQ(MainGame.m_PileDirs1, 1);
  EXPECT_FALSE(fnCanPickUp(H(4), false, true));
  EXPECT_EQ(capture.messages.shown.back(), "Only one Draw is permitted.");
  EXPECT_EQ(TableauPiles[0], "004003005");
  // The fixture's TearDown makes no explicit call to clear undo steps, so the test does it.
  fnClearUndoHistory();
}

TEST_F(LegalityTest, RunRulesAndFaceDownCards) {
  fnSetTestParams({{2, 1}, {215, 3}, {135, -1}});
  fnSetTestBoard("T1=13.51.11");
  // 51 is S(12), so the colours alternate red, black, red; the 25 tried next is D(12), a second
  // red card in a row.
  EXPECT_TRUE(fnIsMovableRun(H(13), 0));
  fnSetTestBoard("T1=13.25.11");
  EXPECT_FALSE(fnIsMovableRun(H(13), 0));
  fnSetTestBoard("T1=13.51.11");
  fnSetCardFace(CardTable, S(12), "0");
  EXPECT_FALSE(fnIsMovableRun(H(13), 0));
  // The same face-down Queen is accepted under run rule 12.
  RuleParams[rpRunRule] = 12;
  EXPECT_TRUE(fnIsMovableRun(H(13), 0));
  // Turned face up again so that the refusal under rule 10 cannot be put down to a hidden card.
  fnSetCardFace(CardTable, S(12), "1");
  RuleParams[rpRunRule] = 10;
  EXPECT_FALSE(fnIsMovableRun(H(13), 0));
}

TEST_F(LegalityTest, OutwardSideAndRowsOf8) {
  fnSetTestBoard("T3=5 T1=6");
  // T3 is blocked by T1 but T17 by T20, so the outward side lies towards lower numbers for the one
  // and higher for the other. A reserve card is not blocked by R1.
  EXPECT_FALSE(fnIsOutwardSideEmpty(H(5)));
  fnSetTestBoard("T3=5");
  EXPECT_TRUE(fnIsOutwardSideEmpty(H(5)));
  fnSetTestBoard("T17=5 T20=7");
  EXPECT_FALSE(fnIsOutwardSideEmpty(H(5)));
  fnSetTestBoard("R12=5 R1=6");
  EXPECT_TRUE(fnIsOutwardSideEmpty(H(5)));

  std::string full;
  // Codes 53 to 84 give the 32 piles distinct cards.
  for (int n = 1; n <= 32; ++n) full += " T" + std::to_string(n) + "=" + std::to_string(n + 52);
  fnSetTestBoard(full);
  TableauPiles[1].clear();
  EXPECT_FALSE(fnCheckRowsOf8());
  // The board is rebuilt to refill index 1, leaving the gap at index 25 as the sole difference.
  fnSetTestBoard(full);
  TableauPiles[25].clear();
  EXPECT_TRUE(fnCheckRowsOf8());
  // One stock card turns the answer to false with the tableau unchanged.
  StockPiles[kStockSlot] = "001";
  EXPECT_FALSE(fnCheckRowsOf8());
}

}  // namespace
