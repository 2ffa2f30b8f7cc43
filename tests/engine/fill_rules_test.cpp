/*
 * Checks how empty tableau piles are refilled: by the automatic fill under each rule number from 1
 * to 27, and by two routines that move whole piles into gaps. The rule cases are rows of a table,
 * and one test body lays a row's rules and board, runs the fill once and compares the return
 * value, the named piles and the faces of their cards. Piles, rules and counters are globals, so
 * rules and board must be laid before the call. The automatic fill has to stay inside the step
 * that caused it, while a successful fill from the right counts as a move.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "auto_fixture.h"
#include "engine/play/auto_fill.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_string.h"
#include "engine/board/seq_lists.h"
#include "engine/board/undo_history.h"
#include "support/param_names.h"

namespace {

// One row of the rule table. Piles that a row does not list are not compared, so a row has to name
// the piles that must stay empty as well as those that receive cards.
struct TFillCase {
  const char* name;
  int rule;
  // Appended after the Klondike base rules and the rule number, so a row gives just what its board
  // needs, such as pile counts or the grid size.
  TParamList params;
  // Cards of a pile run from bottom to top, joined by dots, and a pile left out is empty. A 0
  // holds a place without a card: under rule 16 "T1=1.0.3" ends as 1, 22, 3, because the stock's
  // top card goes into the middle place.
  const char* board;
  // The expected return value, which does not tell whether cards moved: the first rule 17 row
  // expects false although card 22 goes from the stock to pile 4.
  bool due;
  // The codes are compared in order, so a row also fixes which card is taken first: under rule 24
  // a stock of 20 to 29 gives pile 3 the cards 29 down to 25, and pile 8 then gets 24, 23 and 22.
  std::vector<std::pair<std::string, std::string>> piles;  // pile ("T3") and its codes after
  std::vector<int> faceDown = {};                          // of the cards on those piles; the others lie face up
};

// GoogleTest finds this overload through the namespace of the argument and prints the row's name
// in its reports; without it the struct would appear as raw bytes.
void PrintTo(const TFillCase& row, std::ostream* out) { *out << row.name; }

// The number in a name counts from 1, so "T3" reads index 2, while a bare letter such as "S" needs
// none. The result is a copy of the pile as it stands at the call.
std::string pileOf(const std::string& name) {
  const int n = name.size() > 1 ? std::stoi(name.substr(1)) - 1 : 0;
  switch (name[0]) {
    case 'T': return TableauPiles[static_cast<size_t>(n)];
    case 'R': return ReservePiles[static_cast<size_t>(n)];
    case 'S': return StockPiles[kStockSlot];
    case 'W': return StockPiles[kWasteSlot];
    default: return FoundationPiles[static_cast<size_t>(n)];
  }
}

// Builds a pile string as the board stores it, three characters per card with the bottom card
// first: codes({1, 14}) is "001014".
std::string codes(std::initializer_list<int> list) {
  std::string text;
  for (const int code : list) text += fnCardCodeText(code);
  return text;
}

// Joins the fixture with a table row, so each row runs with its own SetUp and TearDown.
class FillRuleTest : public AutoTest, public ::testing::WithParamInterface<TFillCase> {};

// The stock's top card is its last one.
const std::vector<TFillCase> kCases = {
    {"Rule17LeavesPileSixOrTheFirstEmpty",
     17,
     {{rpTableauCount, 6}},
     "T1=1 T3=3 T5=5 T6=6 S=20.21.22",
     false,
     {{"T2", ""}, {"T4", codes({22})}, {"S", codes({20, 21})}}},
    {"Rule17KeepsPileSixEmpty",
     17,
     {{rpTableauCount, 6}},
     "T1=1 T3=3 T5=5 S=20.21.22",
     false,
     {{"T2", codes({22})}, {"T4", codes({21})}, {"T6", ""}}},
    {"Rule24FivePerEarlyPileThreeLater",
     24,
     {{rpTableauCount, 8}},
     "T1=1 T2=2 T4=4 T5=5 T6=6 T7=7 S=20.21.22.23.24.25.26.27.28.29",
     true,
     {{"T3", codes({29, 28, 27, 26, 25})}, {"T8", codes({24, 23, 22})}}},
    {"Rule2WasteCardThenNothing",
     2,
     {{rpTableauCount, 3}},
     "T2=2 W=30",
     true,
     {{"T1", codes({30})}, {"T3", ""}, {"W", ""}}},
    {"Rule2LeavesTheGrid",
     2,
     {{rpTableauCount, 3}, {rpGridRows, 1}, {rpGridColumns, 2}},
     "S=20.21",
     true,
     {{"T1", ""}, {"T2", ""}, {"T3", codes({21})}}},
    {"Rule3StockBeforeWaste",
     3,
     {{rpTableauCount, 2}},
     "T2=2 S=20 W=30",
     true,
     {{"T1", codes({20})}, {"W", codes({30})}}},
    {"Rule1FromReserveOne",
     1,
     {{rpTableauCount, 2}, {rpReserveCount, 1}},
     "T1=1 R1=40.41",
     true,
     {{"T2", codes({41})}, {"R1", codes({40})}}},
    {"Rule13OnlyReserves",
     13,
     {{rpTableauCount, 2}, {rpReserveCount, 2}},
     "R1=5 S=20.21",
     true,
     {{"T1", ""}, {"R2", codes({21})}}},
    {"Rule21SkipsPileWhoseFoundationIsFull",
     21,
     {{rpTableauCount, 2}},
     "F1=1.2.3.4.5.6.7.8.9.10.11.12.13 S=20.21",
     true,
     {{"T1", ""}, {"T2", codes({21})}}},
    {"Rule16FillsGapsFaceUp",
     16,
     {{rpTableauCount, 2}},
     "T1=1.0.3 T2=0 S=20.21.22",
     true,
     {{"T1", codes({1, 22, 3})}, {"T2", codes({21})}}},
    {"Rule10NeedsEmptyReserves",
     10,
     {{rpTableauCount, 2}, {rpReserveCount, 1}},
     "R1=5 S=20",
     false,
     {{"T1", ""}, {"T2", ""}}},
    {"Rule4WasteFirstOutsideTheGrid",
     4,
     {{rpTableauCount, 3}, {rpGridRows, 1}, {rpGridColumns, 1}},
     "T3=3 S=20 W=30",
     true,
     {{"T1", ""}, {"T2", codes({30})}, {"S", codes({20})}, {"W", ""}}},
    {"Rule5UpToThreeFromTheWaste",
     5,
     {{rpTableauCount, 2}},
     "T2=2 W=30.31.32.33",
     true,
     {{"T1", codes({33, 32, 31})}, {"W", codes({30})}}},
    {"Rule6OnlyTheEndsOfTheRows",
     6,
     {{rpTableauCount, 8}},
     "T1=1 T3=3 T4=4 T5=5 T6=6 W=30.31.32",
     true,
     {{"T2", ""}, {"T7", codes({32})}, {"T8", codes({31})}, {"W", codes({30})}}},
    {"Rule7FromPileElevenOn",
     7,
     {{rpTableauCount, 12}},
     "T12=5 S=20.21",
     true,
     {{"T1", ""}, {"T10", ""}, {"T11", codes({21})}, {"S", codes({20})}}},
    {"Rule8AlsoTheReservesOutsideTheGrid",
     8,
     {{rpTableauCount, 2}, {rpReserveCount, 2}, {rpGridRows, 1}, {rpGridColumns, 1}},
     "S=20 W=30.31",
     true,
     {{"T1", ""}, {"T2", codes({31})}, {"R1", ""}, {"R2", codes({30})}, {"S", codes({20})}}},
    {"Rule9UpToFourFromTheStock",
     9,
     {{rpTableauCount, 2}},
     "T1=1 S=20.21.22.23.24",
     true,
     {{"T2", codes({24, 23, 22, 21})}, {"S", codes({20})}}},
    {"Rule11PilesTwentyFiveOn",
     11,
     {{rpTableauCount, 26}},
     "S=20 W=30",
     true,
     {{"T24", ""}, {"T25", codes({30})}, {"T26", codes({20})}}},
    {"Rule12UpToFourWasteFirstEachCard",
     12,
     {{rpTableauCount, 2}},
     "T1=1 S=20.21 W=30.31",
     true,
     {{"T2", codes({31, 30, 21, 20})}, {"S", ""}, {"W", ""}}},
    {"Rule14FromThePartnerInTheMiddleRow",
     14,
     {{rpTableauCount, 24}},
     "T1=1 T3=3 T4=4 T5=5 T6=6 T7=7 T8=8 T9=40.41 T10=42 T17=17 T18=18 T20=20 T21=21 T22=22 T23=23 T24=24",
     true,
     {{"T2", codes({42})}, {"T19", codes({41})}, {"T9", codes({40})}, {"T10", ""}}},
    {"Rule14ElseTheRightmostMiddlePile",
     14,
     {{rpTableauCount, 24}},
     "T2=2 T3=3 T4=4 T5=5 T6=6 T7=7 T8=8 T12=42 T13=43 T17=17 T18=18 T19=19 T20=20 T21=21 T22=22 T23=23 T24=24",
     true,
     {{"T1", codes({43})}, {"T12", codes({42})}, {"T13", ""}}},
    {"Rule15CoversTheSelectedTops",
     15,
     {{rpTableauCount, 4}},
     "F1=2.3 T1=40.2 T2=3 T3=45 T4=46 S=20.21",
     true,
     {{"T1", codes({40, 2, 21})}, {"T2", codes({3, 20})}, {"T3", codes({45})}, {"F1", ""}}},
    {"Rule15NeedsAsManySuitedTopsAsSelected",
     15,
     {{rpTableauCount, 4}},
     "F1=2.3.4 T1=2 T2=3 T3=45 S=20.21",
     false,
     {{"T1", codes({2})}, {"T4", ""}, {"F1", codes({2, 3, 4})}}},
    {"Rule18ThreeFaceDownThenOneUp",
     18,
     {{rpTableauCount, 2}},
     "T1=1 S=20.21 W=30.31",
     true,
     {{"T2", codes({31, 30, 21, 20})}, {"W", ""}},
     {31, 30, 21}},
    {"Rule19PilesFifteenToTwentySix",
     19,
     {{rpTableauCount, 16}},
     "S=20 W=30",
     true,
     {{"T14", ""}, {"T15", codes({30})}, {"T16", codes({20})}}},
    {"Rule20PilesSeventeenToTwentyFive",
     20,
     {{rpTableauCount, 18}},
     "S=20 W=30",
     true,
     {{"T16", ""}, {"T17", codes({30})}, {"T18", codes({20})}}},
    {"Rule22PilesOneToFiveFromTheDiscards",
     22,
     {{rpTableauCount, 6}},
     "T2=2 D=40.41",
     true,
     {{"T1", codes({41})}, {"T3", codes({40})}, {"T4", ""}, {"T6", ""}, {"D", ""}}},
    {"Rule23WasteStockThenReservesFromTheFourth",
     23,
     {{rpTableauCount, 28}, {rpReserveCount, 4}},
     "W=30 R2=40 R3=41.42",
     true,
     {{"T1", ""},
      {"T25", codes({30})},
      {"T26", codes({42})},
      {"T27", codes({41})},
      {"T28", codes({40})},
      {"R2", ""},
      {"R3", ""}}},
    {"Rule25NewRoundOnABareTable",
     25,
     {{rpTableauCount, 8}, {rpReserveCount, 2}},
     "S=20.21.22.23.24.25.26.27.28.29.30",
     true,
     {{"R1", codes({30})},
      {"R2", codes({29})},
      {"T1", codes({28})},
      {"T7", codes({22})},
      {"T8", ""},
      {"S", codes({20, 21})}}},
    {"Rule25WaitsForABareTable",
     25,
     {{rpTableauCount, 8}, {rpReserveCount, 2}},
     "T3=3 S=20.21",
     false,
     {{"T1", ""}, {"R1", ""}, {"S", codes({20, 21})}}},
    {"Rule26PilesTwentyTwoToTwentyEight",
     26,
     {{rpTableauCount, 23}},
     "S=20 W=30",
     true,
     {{"T21", ""}, {"T22", codes({30})}, {"T23", codes({20})}}},
    {"Rule27FillsNothing", 27, {{rpTableauCount, 2}}, "S=20", false, {{"T1", ""}, {"S", codes({20})}}},
};

TEST_P(FillRuleTest, FillsThePilesTheRuleNames) {
  const TFillCase& row = GetParam();
  TParamList params = klondikeRules(4);
  params.push_back({rpAutoFillRule, row.rule});
  params.insert(params.end(), row.params.begin(), row.params.end());
  fnSetTestParams(params);
  fnSetTestBoard(row.board);
  MainGame.m_MoveStep = 2;
  // Puts one step into the history to stand for the move that left the gap. The fill must not add
  // another, which the step count of 1 at the end confirms.
  fnPushUndoSnapshot(true, true);

  // A wrong return value does not stop the test, so the piles are still compared and the report
  // shows where the cards went.
  EXPECT_EQ(fnAutoFillEmptyTableaus(), row.due);
  for (const auto& [pile, expected] : row.piles) {
    EXPECT_EQ(pileOf(pile), expected) << pile;
    // Faces are checked for cards that were already on the pile as well as for those just dealt. A
    // pile that ends empty has no codes and needs no face check.
    for (const int card : fnPileCodes(pileOf(pile))) {
      // Rule 18 shows both outcomes: pile 2 ends as 31, 30, 21, 20, where the first three are
      // listed and must be face down, and 20, dealt last, must be face up.
      const bool down = std::find(row.faceDown.begin(), row.faceDown.end(), card) != row.faceDown.end();
      EXPECT_EQ(fnIsCardFaceDown(card), down) << "card " << card << " on " << pile;
    }
  }
  // A fill is part of the step that caused it.
  EXPECT_EQ(StateInts[siMoveCount], 0);
  EXPECT_EQ(fnUndoStepCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Rules, FillRuleTest, ::testing::ValuesIn(kCases), TNameByName());

TEST_F(AutoTest, Rule4StopsOnceACardWasDroppedOnTheTableau) {
  TParamList params = klondikeRules(2);
  params.push_back({rpAutoFillRule, 4});
  fnSetTestParams(params);
  fnSetTestBoard("S=20");
  // This mark alone must hold the fill back: the stock has a card and pile 1 is empty, and the
  // rule 4 row in the table does fill such a pile. It is written like a card code with a comma
  // after it.
  UndoSeqList = fnCardCodeText(kMarkTableauDrop) + ",";
  EXPECT_FALSE(fnAutoFillEmptyTableaus());
  EXPECT_EQ(TableauPiles[0], "");
}

// Rule 3 would deal card 20 to the empty pile, as its table row does with the same stock card.
// Here the first-move phase is on and no step has been pushed, so the pile has to stay empty.
TEST_F(AutoTest, NoFillBeforeTheFirstMoveOfAPhaseGame) {
  TParamList params = klondikeRules(2);
  params.push_back({rpAutoFillRule, 3});
  params.push_back({rpFirstMovePhase, 1});
  fnSetTestParams(params);
  fnSetTestBoard("S=20");
  EXPECT_FALSE(fnAutoFillEmptyTableaus());
  EXPECT_EQ(TableauPiles[0], "");
}

struct TGapFillCase {
  const char* board;
  const char* message;                  // "" when none
  std::vector<std::string> firstPiles;  // piles 1 to 4 after
  // Expected for the move counter and the undo step count alike, since a successful fill is one
  // undoable move and a refused one leaves no trace in either.
  int moves;
};

// In the first case pile 4 goes as a whole to the gap at pile 1. The gap at pile 3 then stays,
// because nothing lies to its right. In the second case the gaps are all behind the last card, so
// the message appears and nothing moves.
TEST_F(AutoTest, FillGapsFromRightMovesTheLastPilesIntoTheFirstGaps) {
  const TGapFillCase cases[] = {
      {"T2=2 T4=4.5", "", {codes({4, 5}), codes({2}), "", ""}, 1},
      {"T1=1 T2=2 T3=3", "No tableau space to fill.", {codes({1}), codes({2}), codes({3}), ""}, 0},
      // A bare tableau has nothing to move and nothing to say.
      {"S=7", "", {"", "", "", ""}, 0},
  };
  fnSetTestParams({{rpTableauCount, 5}, {rpSpecialGameCode, 14}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.board);
    // The cases share one fixture, so messages, history and move count are reset by hand;
    // otherwise the first case's move would be counted again in the second, which expects 0.
    messages.shown.clear();
    fnClearUndoHistory();
    StateInts[siMoveCount] = 0;
    fnSetTestBoard(c.board);
    fnFillGapsFromRight();
    // An empty message text means that no message at all was shown, not that an empty one was.
    EXPECT_EQ(messages.shown,
              std::string(c.message).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    for (size_t t = 0; t < c.firstPiles.size(); ++t) EXPECT_EQ(TableauPiles[t], c.firstPiles[t]) << "T" << t + 1;
    EXPECT_EQ(StateInts[siMoveCount], c.moves);
    EXPECT_EQ(fnUndoStepCount(), c.moves);
  }
}

// Piles 2, 4 and 5 slide to 1, 2 and 3 in their old order, unlike the fill from the right, which
// takes the last pile first. No undo step is recorded by this call.
TEST_F(AutoTest, CompactTableauLeftClosesEveryGap) {
  fnSetTestParams({{rpTableauCount, 5}, {rpSpecialGameCode, 75}});
  fnSetTestBoard("T2=2 T4=4 T5=5.6");
  fnCompactTableauLeft();
  EXPECT_EQ(TableauPiles[0], codes({2}));
  EXPECT_EQ(TableauPiles[1], codes({4}));
  EXPECT_EQ(TableauPiles[2], codes({5, 6}));
  EXPECT_EQ(TableauPiles[3], "");
  EXPECT_EQ(fnUndoStepCount(), 0);
}

}  // namespace
