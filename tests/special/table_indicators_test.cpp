// The captions beside the piles, worked out from tiny boards.
#include "special/table_indicators.h"
#include "layout/pile_geometry.h"

#include "engine/board/seq_lists.h"
#include "engine/legality_fixture.h"
#include "engine/rules/drop_rules.h"
#include "special/special_fixture.h"

namespace {

// Compares the captions drawn beside the piles with the text, suit and box position expected for
// small boards. A test picks the game code and parameters, sets the board, then calls a caption
// function, which works from that shared state. Most tests do without the special games' rules;
// only the deal group rows install them, because they also check that the stock counter and the
// foundation agree on when a group is done.
class IndicatorTest : public LegalityTest {
 protected:
  static void game(int code, TParamList params = {}) {
    // The list is taken by value, so a caller can use the same parameters for two games, as the
    // deal group test does.
    params.push_back({rpSpecialGameCode, code});
    fnSetTestParams(params);
  }
};

struct TNextRankRow {
  const char* what;
  int code;
  const char* board;
  int foundation;
  const char* caption;
};
void PrintTo(const TNextRankRow& row, std::ostream* out) { *out << row.what; }

// Ranks past 13 start again at the Ace: by threes, 12 + 3 = 15 gives 2, and twice a partner's 8 is
// 16, which gives 3. A sum of exactly 13 stays a King.
const TNextRankRow kNextRanks[] = {
    // Foundation f builds by f + 1: an Ace, then 2, 4, 6 ... on the second.
    {"by ones after an Ace", 10, "F1=1", 0, "2"},
    {"by twos after a 2", 10, "F2=2", 1, "4"},
    {"by threes past the King", 10, "F3=3.6.9.12", 2, "2"},
    {"by fours to the King", 10, "F4=4.8.12.3.7.11.2.6.10.1.5.9", 3, "K"},
    {"a full foundation shows nothing", 10, "F1=1.2.3.4.5.6.7.8.9.10.11.12.13", 0, ""},
    {"an empty foundation shows nothing", 10, "", 0, ""},
    // Doubled starts: the partner of foundation f is f - 4.
    {"an empty foundation: twice its partner's top", 50, "F1=3", 4, "6"},
    {"past the King from the partner", 50, "F1=8", 4, "3"},
    {"top plus partner's top", 50, "F1=2 F5=4", 4, "6"},
    {"a sum of 13 is a King", 50, "F1=6 F5=7", 4, "K"},
    {"a sum of 26 shows nothing", 50, "F1=13 F5=13", 4, ""},
};

class NextRankRows : public IndicatorTest, public ::testing::WithParamInterface<TNextRankRow> {};

TEST_P(NextRankRows, Caption) {
  const TNextRankRow& row = GetParam();
  game(row.code, {{rpFoundationCount, 8}});
  fnSetTestBoard(row.board);
  EXPECT_EQ(fnGetNextRankCaption(row.foundation), row.caption) << row.what;
}

INSTANTIATE_TEST_SUITE_P(Captions, NextRankRows, ::testing::ValuesIn(kNextRanks));

TEST_F(IndicatorTest, FourOfRankCountsTheCardsStillToCome) {
  game(93);
  // Eight cards make two full ranks, so all four Threes are still to come; the ninth card below
  // leaves three.
  fnSetTestBoard("F1=1.14.27.40.2.15.28.41");  // four Aces, four Twos: Threes next
  EXPECT_EQ(fnFourOfRankCaption().text, "3 (4)");
  fnSetTestBoard("F1=1.14.27.40.2.15.28.41.3");
  EXPECT_EQ(fnFourOfRankCaption().text, "3 (3)");
  fnSetTestBoard(
      "F1=1.14.27.40.2.15.28.41.3.16.29.42.4.17.30.43.5.18.30.43.6.19.32.45.7.20.33.46.8.21.34.47.9.22.35.48."
      "10.23.36.49.11.24.37.50.12.25.38.51.13.26.39.52");
  EXPECT_EQ(fnFourOfRankCaption().text, "") << "a full foundation erases the caption";
}

TEST_F(IndicatorTest, CardCountsReplaceCompletedWithoutLeavingTheWiderBox) {
  game(42, {{rpTableauCount, 2}});
  fnSetTestBoard("T1=13.12.11.10.9.8.7.6.5.4.3.2.1 T2=5");
  const std::vector<TCaptionBox> full = fnPileCardCountCaptions();
  // A completed pile gives one box and a counted pile two, the blank one first: 1 + 2 here, 2 + 2
  // once T1 is down to twelve cards. The size is asserted because the lines below index into the
  // list.
  ASSERT_EQ(full.size(), 3u);
  EXPECT_EQ(full[0].text, "Completed");
  EXPECT_TRUE(full[0].bold);
  EXPECT_EQ(full[0].width, 69);
  EXPECT_EQ(full[2].text, "1 card");
  fnSetTestBoard("T1=13.12.11.10.9.8.7.6.5.4.3.2 T2=5.6");
  const std::vector<TCaptionBox> twelve = fnPileCardCountCaptions();
  ASSERT_EQ(twelve.size(), 4u);
  EXPECT_TRUE(twelve[0].text.empty()) << "the rest of the wider box is erased";
  EXPECT_EQ(twelve[0].x + twelve[0].width, twelve[1].x + 69);
  EXPECT_EQ(twelve[1].text, "12 cards");
}

TEST_F(IndicatorTest, AFoundationStartedByAnAceShowsKingAndTheAcesSuit) {
  game(68, {{rpFoundationCount, 2}});
  // Card 27 is the Ace of clubs, and (27 - 1) / 13 = 2 is the suit expected below. The empty
  // foundation still gets a box, with no text and suit -1.
  fnSetTestBoard("F1=27.28 F2=");
  const std::vector<TCaptionBox> boxes = fnFoundationSuitCaptions(-1);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "K");
  EXPECT_EQ(boxes[0].suit, 2);
  EXPECT_TRUE(boxes[1].text.empty());
  EXPECT_EQ(boxes[1].suit, -1);
}

TEST_F(IndicatorTest, AJokerOnASevenOfClubsStandsForAnEightWhateverTheResolution) {
  game(0, {{rpFoundationCount, 4}, {rpFoundationBuildRule(0), 72}});
  // The two cards under the joker differ in suit, which shows where each part of its value comes
  // from: the rank is 7 + 1 from the card beneath it, the suit that of the King at the bottom.
  fnSetTestBoard("F2=26.33.209");  // King of diamonds, Seven of clubs, joker
  const TJokerValue joker = fnFindJokerValue();
  EXPECT_EQ(joker.foundation, 1);
  EXPECT_EQ(joker.rank, 8);
  EXPECT_EQ(joker.suit, 1);  // the suit of the foundation's bottom card
  EXPECT_EQ(fnJokerCaptionText(joker.rank), "Joker = 8");
  EXPECT_EQ(fnJokerCaptionText(10), "Joker=10");
  EXPECT_EQ(fnJokerCaptionText(12), "Joker= Q");
}

TEST_F(IndicatorTest, AJokerAtTheBottomStandsForTheRankBelowTheCardOnIt) {
  game(0, {{rpFoundationCount, 4}});
  fnSetTestBoard("F1=209.5");
  EXPECT_EQ(fnFindJokerValue().rank, 4);
  fnSetTestBoard("F1=209");
  // 14 lies outside the ranks 1 to 13, so it cannot be mistaken for a card's rank.
  EXPECT_EQ(fnFindJokerValue().rank, 14) << "a lone joker stands for nothing yet";
  fnSetTestBoard("F3=12.13.209");
  EXPECT_EQ(fnFindJokerValue().rank, 1) << "after a King comes the Ace";
}

TEST_F(IndicatorTest, RowSuitsFollowTheRowsOfTen) {
  game(100, {{rpTableauCount, 40}});
  fnSetTestBoard("");
  const std::vector<TCaptionBox> boxes = fnRowNumberAndSuitCaptions();
  // Ten column numbers come first, then one suit for each of the four rows that 40 piles make.
  ASSERT_EQ(boxes.size(), 14u);
  EXPECT_EQ(boxes[0].text, "1");
  EXPECT_EQ(boxes[9].text, "10");
  const int suits[] = {boxes[10].suit, boxes[11].suit, boxes[12].suit, boxes[13].suit};
  EXPECT_EQ(std::vector<int>(std::begin(suits), std::end(suits)), (std::vector<int>{0, 2, 1, 3}));
  // However large the suit picture, the box keeps clear of the first column.
  EXPECT_TRUE(boxes[10].growsLeft);
  EXPECT_LT(boxes[10].x + boxes[10].width, fnTableauPileX(0));
}

struct TDealGroupRow {
  const char* what;
  int waste;         // cards on the waste
  int tableauDrops;  // steps marked as a card moved onto the tableau
  bool done;
  const char* caption;
};
void PrintTo(const TDealGroupRow& row, std::ostream* out) { *out << row.what; }

// The first number is 20 less the cards still to place, which are the smaller of the waste and
// what the group has left. With 5 on the waste and 3 placed that is min(5, 17) = 5, so 15; with 3
// and 41 it is min(3, 19) = 3, so 17. A group is done when the waste is empty or the drops are a
// multiple of 20.
const TDealGroupRow kDealGroups[] = {
    {"nothing turned yet", 0, 0, true, "20/20"},
    {"a group turned, none placed", 20, 0, true, "0/20"},
    {"one placed of a full group", 19, 1, false, "1/20"},
    {"the waste shorter than the rest of the group", 5, 3, false, "15/20"},
    {"twenty placed close the group", 10, 20, true, "10/20"},
    {"the count runs on over groups", 3, 41, false, "17/20"},
    {"an empty waste closes the group", 0, 7, true, "20/20"},
};

class DealGroupRows : public TWithSpecialGames<IndicatorTest>, public ::testing::WithParamInterface<TDealGroupRow> {
 protected:
  void TearDown() override {
    // The marks are not part of the fixture and would otherwise count as drops in the next row.
    fnSeqListClear(1);
    TWithSpecialGames<IndicatorTest>::TearDown();
  }
};

TEST_P(DealGroupRows, CounterAndFoundationGate) {
  const TDealGroupRow& row = GetParam();
  const TParamList aceFoundation{
      {rpStockSlotCount, 2}, {rpFoundationCount, 4}, {rpFoundationStartRules + 1, 1}, {rpFoundationDirections + 1, 1}};
  // The same parameters are tried first under game code 0, so that a refusal under code 23 can
  // only come from the deal group.
  game(0, aceFoundation);
  fnSetTestBoard("T1=40");
  ASSERT_TRUE(fnCanPlayOnFoundation(FoundationPiles, 1, S(1), 1)) << "an ordinary game takes the Ace";
  game(23, aceFoundation);
  std::string waste = "W=";
  // Three cards give W=2.3.4. The longest waste ends at 21, so the Ace of spades, card 40, lies on
  // T1 alone.
  for (int i = 1; i <= row.waste; ++i) waste += (i > 1 ? "." : "") + std::to_string(i + 1);
  fnSetTestBoard(waste + " T1=40");
  std::string marks;
  for (int i = 0; i < row.tableauDrops; ++i) marks += "001,,";
  fnSeqListSet(1, marks);
  EXPECT_EQ(fnIsDealGroupDone(), row.done);
  EXPECT_EQ(fnStockCounterCaption().text, row.caption);
  // The Ace of spades waits on the tableau while the group runs.
  EXPECT_EQ(fnCanPlayOnFoundation(FoundationPiles, 1, S(1), 1), row.done);
}

INSTANTIATE_TEST_SUITE_P(Groups, DealGroupRows, ::testing::ValuesIn(kDealGroups));

}  // namespace
