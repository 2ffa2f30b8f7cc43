/*
 * Checks where the cards of a pile are drawn, against coordinates worked out by hand. Tests set
 * the rule parameters and pile contents, which are globals, then ask for places by pile name,
 * index and depth from the top; a value set early in a test stays in force for its later queries.
 * Tableau pile k has its base at (100 * k, 200), and cards are 71 by 96. Grid and spread layouts
 * are also asked through their own functions, which must agree with the general queries.
 */
#include "layout/pile_geometry.h"

#include <gtest/gtest.h>

#include <vector>

#include "board_fixture.h"
#include "layout/jitter_rows.h"
#include "layout/layout_screen.h"

namespace {

// The defaulted comparison lets EXPECT_EQ compare single points as well as whole vectors of them.
struct TPoint {
  int x;
  int y;
  bool operator==(const TPoint&) const = default;
};

// GoogleTest uses this to print points readably when a comparison fails.
std::ostream& operator<<(std::ostream& out, const TPoint& p) { return out << "(" << p.x << ", " << p.y << ")"; }

// The meaning of depth shifts with forNewCard. When false, depth 0 is the top card; when true,
// depth 0 is the free place after it and depth 1 is the top card.
TPoint placeOf(const std::string& name, int index, int depth, bool forNewCard) {
  return {fnCardLeftInPile(name, index, depth, forNewCard), fnCardTopInPile(name, index, depth, forNewCard)};
}

// Card i of an n-card pile as the painter asks for it; entry n is the next place.
std::vector<TPoint> paintedPlaces(const std::string& name, int index, int count) {
  std::vector<TPoint> places;
  // With three cards, i = 0 asks for depth 3, the bottom card, and i = 3 for depth 0, the next
  // free place.
  for (int i = 0; i <= count; ++i) places.push_back(placeOf(name, index, count - i, true));
  return places;
}

class PileGeometryTest : public TBoardFixture {};

struct TFanCase {
  const char* label;
  int fanType;
  std::vector<TPoint> places;  // cards 0..2 and the next place, pile 1 at (100, 200)
  TPoint top;                  // the top card asked for with depth 0
};

// The step after a card depends on that card's own face: the face-down 5d moves the next card by 6
// down or 5 sideways, a face-up card by 20 or 15. Type 1 therefore gives y 200, 206, 226 and 246.
// Types 4 and 6 use one step for both faces.
TEST_F(PileGeometryTest, EveryFanTypeLaysOutAFaceDownCardUnderTwoFaceUpCards) {
  const int W = 71;
  const std::vector<TFanCase> cases{
      {"down", 1, {{100, 200}, {100, 206}, {100, 226}, {100, 246}}, {100, 226}},
      {"right", 2, {{100, 200}, {105, 200}, {120, 200}, {135, 200}}, {120, 200}},
      {"stacked", 3, {{100, 200}, {100, 200}, {100, 200}, {100, 200}}, {100, 200}},
      {"spread",
       4,
       {{100, 200}, {100 + W + 4, 200}, {100 + 2 * (W + 4), 200}, {100 + 3 * (W + 4), 200}},
       {100 + 2 * (W + 4), 200}},
      // The fixed downward step fans reserves; a tableau pile of that type stays put.
      {"down fixed", 5, {{100, 200}, {100, 200}, {100, 200}, {100, 200}}, {100, 200}},
      {"right fixed", 6, {{100, 200}, {118, 200}, {136, 200}, {154, 200}}, {136, 200}},
      {"stacked with step", 7, {{100, 200}, {100, 220}, {100, 220}, {100, 220}}, {100, 220}},
      {"left", 10, {{100, 200}, {95, 200}, {80, 200}, {65, 200}}, {80, 200}},
      {"down wide", 12, {{100, 200}, {100, 206}, {100, 226}, {100, 246}}, {100, 226}},
      {"down wider", 13, {{100, 200}, {100, 206}, {100, 226}, {100, 246}}, {100, 226}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    RuleParams[rpTableauFanType] = static_cast<int16_t>(c.fanType);
    TableauPiles[0] = pileOf({"5d", "20", "33"});
    EXPECT_EQ(paintedPlaces("Fila1", 0, 3), c.places);
    EXPECT_EQ(placeOf("Fila1", 0, 0, false), c.top);
  }
}

// The bottom of an empty pile still counts one card height, 200 + 96. A depth of 7 in a pile of
// two cards falls back to the base instead of reaching outside the pile.
TEST_F(PileGeometryTest, EmptyPilesAndPilesShallowerThanTheDepthAnswerTheBase) {
  TableauPiles[0].clear();
  EXPECT_EQ(placeOf("Fila1", 0, 0, false), (TPoint{100, 200}));
  EXPECT_EQ(placeOf("Fila1", 0, 0, true), (TPoint{100, 200}));
  EXPECT_EQ(fnPileBottom("Fila1"), 200 + 96);
  TableauPiles[0] = pileOf({"5", "6"});
  EXPECT_EQ(placeOf("Fila1", 0, 7, true), (TPoint{100, 200}));
}

// The step of type 7 is taken once, not per card. A lone card lies at 200 while the place for the
// second is already 220, and with two cards depth 2 is the bottom card, back at 200.
TEST_F(PileGeometryTest, StackedWithStepLiesLowerOnlyOnceASecondCardIsThere) {
  RuleParams[rpTableauFanType] = 7;
  TableauPiles[0] = pileOf({"5"});
  EXPECT_EQ(placeOf("Fila1", 0, 0, false), (TPoint{100, 200}));
  EXPECT_EQ(placeOf("Fila1", 0, 0, true), (TPoint{100, 220}));
  TableauPiles[0] = pileOf({"5", "6"});
  EXPECT_EQ(placeOf("Fila1", 0, 0, false), (TPoint{100, 220}));
  EXPECT_EQ(placeOf("Fila1", 0, 2, true), (TPoint{100, 200}));
  EXPECT_EQ(fnPileBottom("Fila1"), 220 + 96);
}

// The top card adds its full height instead of a step: two face-down steps of 6, one face-up step
// of 20, then 96 give 328. The stock name Mazzo has no bottom and answers 0.
TEST_F(PileGeometryTest, PileBottomAddsTheStepsOfAllButTheTopCard) {
  TableauPiles[0] = pileOf({"5d", "6d", "20", "33"});
  EXPECT_EQ(fnPileBottom("Fila1"), 200 + 6 + 6 + 20 + 96);
  RuleParams[rpFoundationFanType] = 5;
  FoundationPiles[0] = pileOf({"1", "2", "3"});
  EXPECT_EQ(fnPileBottom("Dest1"), 20 + 12 + 12 + 96);
  EXPECT_EQ(fnPileBottom("Mazzo"), 0);
}

// Tableau type 11 hands the choice to the mixed scheme, which picks a fan type by pile index.
// Under scheme 4, index 5 is stacked and stays at x 600, while index 9 fans right and its second
// card lies 15 further on. An index without a type, such as 12, gives -1.
TEST_F(PileGeometryTest, MixedFansGiveEachPileItsOwnType) {
  RuleParams[rpTableauFanType] = 11;
  RuleParams[rpMixedFanScheme] = 4;
  const std::vector<std::pair<int, int>> expected{{0, 10}, {3, 10}, {5, 3}, {7, 3}, {9, 2}, {11, 2}, {12, -1}};
  for (const auto& [index, type] : expected) EXPECT_EQ(fnMixedSchemeFanType(index), type) << index;
  TableauPiles[5] = pileOf({"5", "6"});
  TableauPiles[9] = pileOf({"7", "8"});
  EXPECT_EQ(placeOf("Fila6", 5, 0, false), (TPoint{600, 200}));
  EXPECT_EQ(placeOf("Fila10", 9, 0, false), (TPoint{1000 + 15, 200}));
  RuleParams[rpMixedFanScheme] = 2;
  TableauPiles[0] = pileOf({"9", "10"});
  EXPECT_EQ(placeOf("Fila1", 0, 0, true), (TPoint{100, 240}));
}

// Each pile holds two face-up cards and the next free place is asked for, so a fanning pile shows
// two steps: 20 + 2 * 20 = 60 for a foundation of type 1, and 200 + 2 * 12 = 224 for a reserve of
// type 5.
TEST_F(PileGeometryTest, FoundationsAndReservesFanOnlyInTheirListedTypes) {
  FoundationPiles[0] = pileOf({"1", "2"});
  ReservePiles[0] = pileOf({"40", "41"});
  const struct {
    int foundationType, reserveType;
    TPoint dest, reserve;
  } cases[] = {
      {1, 1, {400, 60}, {1200, 240}},   {2, 2, {430, 20}, {1230, 200}},
      {5, 5, {400, 20}, {1200, 224}},    // a foundation does not fan by the fixed step
      {12, 13, {400, 20}, {1200, 240}},  // nor by the wide steps; a reserve of 13 does
      {10, 10, {400, 20}, {1200, 200}},  // fanned left is a tableau-only type
  };
  for (const auto& c : cases) {
    RuleParams[rpFoundationFanType] = static_cast<int16_t>(c.foundationType);
    RuleParams[rpReserveFanType] = static_cast<int16_t>(c.reserveType);
    EXPECT_EQ(placeOf("Dest1", 0, 0, true), c.dest) << c.foundationType;
    EXPECT_EQ(placeOf("Appogg1", 0, 0, true), c.reserve) << c.reserveType;
  }
}

// A leading zero in the pile number makes no difference. Unknown names, and numbers past 40 for
// the tableau or 16 for foundations and reserves, answer (0, 0).
TEST_F(PileGeometryTest, NamesAndScrolling) {
  TableauPiles[6] = pileOf({"5", "6"});
  EXPECT_EQ(placeOf("Fila07", 6, 0, false), placeOf("Fila7", 6, 0, false));
  EXPECT_EQ(placeOf("Mazzo", 0, 0, true), (TPoint{100, 20}));
  EXPECT_EQ(placeOf("Mazzo_Vis", 1, 3, false), (TPoint{200, 20}));
  for (const char* name : {"Mazzo_Waste", "Fila41", "Fila99", "Dest17", "Appogg17", "Fila", "Other"})
    EXPECT_EQ(placeOf(name, 0, 0, false), (TPoint{0, 0})) << name;
  // Scrolling is subtracted from y alone: the second card of Fila7 moves from 220 to 180, and a
  // foundation may end up above the window at -20.
  MainGame.m_ScrollOffset = 40;
  EXPECT_EQ(placeOf("Fila7", 6, 0, false), (TPoint{700, 180}));
  EXPECT_EQ(placeOf("Dest1", 0, 0, false), (TPoint{400, -20}));
}

// Under code 49 a lone card that does not match the empty-pile rank, here 13, gets the new card
// right on top of it at y 200. A lone 13 fans as usual, to 220.
TEST_F(PileGeometryTest, CodeFortyNineCoversALoneCardOfTheWrongRank) {
  RuleParams[rpSpecialGameCode] = 49;
  RuleParams[rpTableauEmptyRule(0)] = 13;
  TableauPiles[0] = pileOf({"5"});
  EXPECT_EQ(placeOf("Fila1", 0, 0, true), (TPoint{100, 200}));
  TableauPiles[0] = pileOf({"13"});
  EXPECT_EQ(placeOf("Fila1", 0, 0, true), (TPoint{100, 220}));
}

// The "0" entries are gaps that take no cell. In rows of 4, cell 5 is the second of row 1, and
// that row runs from right to left, so it lands in column 3 - 1 = 2. A card that is not found sets
// both coordinates to -1.
TEST_F(PileGeometryTest, GridRowsRunInTurnsAndTheirLengthFollowsTheRulesOrTheScreen) {
  RuleParams[rpTableauFanType] = 8;
  RuleParams[rpGridRowCards] = 4;
  // Cells 0..5, the card after five gaps in cell 5: row 1, drawn at column 2.
  TableauPiles[0] = pileOf({"1", "0", "2", "0", "3", "0", "4", "0", "5", "0", "6"});
  int x = 0, y = 0;
  ASSERT_TRUE(fnGridCardPosition(0, 6, x, y));
  EXPECT_EQ(x, 100 + 2 * (71 + 12));
  EXPECT_EQ(y, 200 + 96 + 8);
  EXPECT_EQ(placeOf("Fila1", 0, 1, true), (TPoint{x, y}));
  EXPECT_FALSE(fnGridCardPosition(0, 50, x, y));
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
  // With -1 the row length comes from the screen width instead, and special code 112 then gives 11
  // at the same width of 800.
  RuleParams[rpGridRowCards] = -1;
  TFixedLayoutScreen screen;
  fnSetLayoutScreen(&screen);
  EXPECT_EQ(fnGridCardsPerRow(), 12);
  screen.width = 800;
  EXPECT_EQ(fnGridCardsPerRow(), 9);
  RuleParams[rpSpecialGameCode] = 112;
  EXPECT_EQ(fnGridCardsPerRow(), 11);
  // The screen is a local object, so the pointer to it must be cleared before it goes out of
  // scope. The checks since it was set are EXPECTs, so a failing one cannot skip this line.
  fnSetLayoutScreen(nullptr);
}

// The step of type 9 is 71 + 3 = 74, so card 5, third in pile index 1, lies at 200 + 148 = 348.
// Searching pile index 0 for it fails even though the next pile holds it.
TEST_F(PileGeometryTest, HorizontalSpreadFindsCardsOnlyInTheirOwnPile) {
  RuleParams[rpTableauFanType] = 9;
  TableauPiles[0] = pileOf({"1", "2"});
  TableauPiles[1] = pileOf({"3", "4", "5"});
  int x = 0;
  EXPECT_FALSE(fnFindCardInSpread(x, 5, 0));
  ASSERT_TRUE(fnFindCardInSpread(x, 5, 1));
  EXPECT_EQ(x, 200 + 2 * (71 + 3));
  EXPECT_EQ(paintedPlaces("Fila2", 1, 3)[2], (TPoint{200 + 2 * 74, 200}));
  int fx = 0, fy = 0, code = 0;
  fnFanCardPosition(fx, fy, code, 1, 4);
  EXPECT_EQ(code, 4);
}

// Pile index 0 reads row 1, and a card's position counted from 0 selects the entry: the third card
// takes entry 2 and moves by 2, while the next place takes entry 3 and stays at 100. A pile that
// fans right ignores the rows, giving 100 + 2 * 15.
TEST_F(PileGeometryTest, JitterMovesOnlyDownwardTableauFansWhenIrregularPilesAreOn) {
  fnSetStateRow(1, 2, 2);
  fnSetStateRow(4, 2, -1);
  TableauPiles[0] = pileOf({"1", "2", "3"});
  EXPECT_EQ(fnCardLeftInPile("Fila1", 0, 0, false), 100);
  fnWriteCfgField(m_PilesTT, "Y");
  EXPECT_EQ(fnCardLeftInPile("Fila1", 0, 0, false), 102);
  EXPECT_EQ(fnCardLeftInPile("Fila1", 0, 0, true), 100);
  // Pile index 9 reads row 4; position 14 wraps to entry 2.
  std::string fourteen;
  // A card takes three characters in a pile string, so this builds 010 to 023, 14 cards.
  for (int i = 0; i < 14; ++i) fourteen += "0" + std::to_string(10 + i);
  TableauPiles[9] = fourteen;
  EXPECT_EQ(fnCardLeftInPile("Fila10", 9, 0, true), 1000 - 1);
  RuleParams[rpTableauFanType] = 2;
  EXPECT_EQ(fnCardLeftInPile("Fila1", 0, 0, false), 130);
}

// The bound of 2 holds for the running sum of entries 1 to 12, not for a single step, which may be
// as low as -3. The fixed seed makes the 200 rounds repeatable.
TEST(JitterRowsTest, RowsStartAtZeroAndNeverDriftBeyondTwo) {
  fnSeedJitterRows(7);
  for (int round = 0; round < 200; ++round) {
    fnMakeJitterRows();
    for (int row = 1; row <= kJitterRows; ++row) {
      EXPECT_EQ(fnGetStateRow(row, 0), 0);
      EXPECT_EQ(fnGetStateRow(row, 13), 0);
      int sum = 0;
      for (int i = 1; i <= 12; ++i) {
        const int step = fnGetStateRow(row, i);
        ASSERT_GE(step, -1 - 2);
        ASSERT_LE(step, 2);
        sum += step;
        ASSERT_GE(sum, -2);
        ASSERT_LE(sum, 2);
      }
    }
  }
  // Rows are numbered from 1. A write to row 8, past the last one, is dropped, and reading it or
  // row 0 gives 0.
  fnSetStateRow(8, 1, 5);
  EXPECT_EQ(fnGetStateRow(8, 1), 0);
  EXPECT_EQ(fnGetStateRow(0, 1), 0);
}

// Both halves start from the same seed, so a single std::rand call inside fnMakeJitterRows would
// shift the sequence and change the value compared.
TEST(JitterRowsTest, TheirOwnStreamLeavesTheProgramsRandomNumbersAlone) {
  std::srand(99);
  const int expected = std::rand();
  std::srand(99);
  fnMakeJitterRows();
  EXPECT_EQ(std::rand(), expected);
}

}  // namespace
