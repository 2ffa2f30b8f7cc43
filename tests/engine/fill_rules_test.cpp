#include <string>
#include <vector>

#include "auto_fixture.h"
#include "engine/play/auto_fill.h"
#include "engine/board/board_piles.h"
#include "engine/board/undo_history.h"
#include "support/param_names.h"

namespace {

struct TFillCase {
  const char* name;
  int rule;
  TParamList params;
  const char* board;
  bool due;
  std::vector<std::pair<std::string, std::string>> piles;  // pile ("T3") and its codes after
};

void PrintTo(const TFillCase& row, std::ostream* out) { *out << row.name; }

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

std::string codes(std::initializer_list<int> list) {
  std::string text;
  for (const int code : list) text += fnCardCodeText(code);
  return text;
}

class FillRuleTest : public AutoTest, public ::testing::WithParamInterface<TFillCase> {};

// The stock's top card is its last one.
const std::vector<TFillCase> kCases = {
    {"Rule17LeavesPileSixOrTheFirstEmpty", 17, {{rpTableauCount, 6}}, "T1=1 T3=3 T5=5 T6=6 S=20.21.22", false,
     {{"T2", ""}, {"T4", codes({22})}, {"S", codes({20, 21})}}},
    {"Rule17KeepsPileSixEmpty", 17, {{rpTableauCount, 6}}, "T1=1 T3=3 T5=5 S=20.21.22", false,
     {{"T2", codes({22})}, {"T4", codes({21})}, {"T6", ""}}},
    {"Rule24FivePerEarlyPileThreeLater", 24, {{rpTableauCount, 8}},
     "T1=1 T2=2 T4=4 T5=5 T6=6 T7=7 S=20.21.22.23.24.25.26.27.28.29",
     true, {{"T3", codes({29, 28, 27, 26, 25})}, {"T8", codes({24, 23, 22})}}},
    {"Rule2WasteCardThenNothing", 2, {{rpTableauCount, 3}}, "T2=2 W=30", true,
     {{"T1", codes({30})}, {"T3", ""}, {"W", ""}}},
    {"Rule2LeavesTheGrid", 2, {{rpTableauCount, 3}, {rpGridRows, 1}, {rpGridColumns, 2}}, "S=20.21", true,
     {{"T1", ""}, {"T2", ""}, {"T3", codes({21})}}},
    {"Rule3StockBeforeWaste", 3, {{rpTableauCount, 2}}, "T2=2 S=20 W=30", true,
     {{"T1", codes({20})}, {"W", codes({30})}}},
    {"Rule1FromReserveOne", 1, {{rpTableauCount, 2}, {rpReserveCount, 1}}, "T1=1 R1=40.41", true,
     {{"T2", codes({41})}, {"R1", codes({40})}}},
    {"Rule13OnlyReserves", 13, {{rpTableauCount, 2}, {rpReserveCount, 2}}, "R1=5 S=20.21", true,
     {{"T1", ""}, {"R2", codes({21})}}},
    {"Rule21SkipsPileWhoseFoundationIsFull", 21, {{rpTableauCount, 2}},
     "F1=1.2.3.4.5.6.7.8.9.10.11.12.13 S=20.21", true, {{"T1", ""}, {"T2", codes({21})}}},
    {"Rule16FillsGapsFaceUp", 16, {{rpTableauCount, 2}}, "T1=1.0.3 T2=0 S=20.21.22", true,
     {{"T1", codes({1, 22, 3})}, {"T2", codes({21})}}},
    {"Rule10NeedsEmptyReserves", 10, {{rpTableauCount, 2}, {rpReserveCount, 1}}, "R1=5 S=20", false,
     {{"T1", ""}, {"T2", ""}}},
};

TEST_P(FillRuleTest, FillsThePilesTheRuleNames) {
  const TFillCase& row = GetParam();
  TParamList params = klondikeRules(4);
  params.push_back({rpAutoFillRule, row.rule});
  params.insert(params.end(), row.params.begin(), row.params.end());
  fnSetTestParams(params);
  fnSetTestBoard(row.board);
  MainGame.m_MoveStep = 2;
  fnPushUndoSnapshot(true, true);

  EXPECT_EQ(fnAutoFillEmptyTableaus(), row.due);
  for (const auto& [pile, expected] : row.piles) EXPECT_EQ(pileOf(pile), expected) << pile;
  // A fill is part of the step that caused it.
  EXPECT_EQ(StateInts[siMoveCount], 0);
  EXPECT_EQ(fnUndoStepCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Rules, FillRuleTest, ::testing::ValuesIn(kCases), TNameByName());

TEST_F(AutoTest, NoFillBeforeTheFirstMoveOfAPhaseGame) {
  TParamList params = klondikeRules(2);
  params.push_back({rpAutoFillRule, 3});
  params.push_back({rpFirstMovePhase, 1});
  fnSetTestParams(params);
  fnSetTestBoard("S=20");
  EXPECT_FALSE(fnAutoFillEmptyTableaus());
  EXPECT_EQ(TableauPiles[0], "");
}

TEST_F(AutoTest, FillGapsFromRightReportsNoSpaceAndCountsNothing) {
  fnSetTestParams({{rpTableauCount, 5}, {rpSpecialGameCode, 14}});
  fnSetTestBoard("T1=1 T2=2 T3=3");
  fnFillGapsFromRight();
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back(), "No tableau space to fill.");
  EXPECT_EQ(StateInts[siMoveCount], 0);

  fnSetTestBoard("T2=2 T4=4.5");
  fnFillGapsFromRight();
  EXPECT_EQ(TableauPiles[0], codes({4, 5}));
  EXPECT_EQ(TableauPiles[1], codes({2}));
  EXPECT_EQ(TableauPiles[3], "");
  EXPECT_EQ(StateInts[siMoveCount], 1);
  EXPECT_EQ(fnUndoStepCount(), 1);
}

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
