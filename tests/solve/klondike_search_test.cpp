// Klondike's own search: which games it plays, that it decides nothing by
// cards the player cannot see, and that its wins replay in the engine.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "corvanta-play/play_session.h"
#include "corvanta-solve/klondike_search.h"
#include "corvanta-solve/solve_deal.h"
#include "play/driver_table.h"

namespace {

class KlondikeSearchTest : public ::testing::Test {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }

  bool deal(int code, int number, TKlondikeRules& rules, TKlondikeBoard& board) {
    std::ostringstream out;
    TPlaySession session{out};
    std::istringstream script("game " + std::to_string(code) + "\ndeal " + std::to_string(number) + "\n");
    fnRunPlayScript(script, session);
    return fnKlondikeGameFromEngine(rules, board);
  }

  TDriverTable table_;
};

int seenCount(const TKlondikeBoard& board) { return __builtin_popcountll(board.seen); }

TEST_F(KlondikeSearchTest, PlaysTheKlondikeGamesAndNoOthers) {
  TKlondikeRules rules;
  TKlondikeBoard board;
  ASSERT_TRUE(deal(0, 1, rules, board));
  EXPECT_EQ(rules.draw, 1);
  EXPECT_EQ(rules.gathers, -1);
  EXPECT_FALSE(rules.anyFaceUp);
  EXPECT_EQ(board.stock.size(), 24u);
  EXPECT_EQ(seenCount(board), 7);  // the top card of each pile
  ASSERT_TRUE(deal(1, 1, rules, board));
  EXPECT_EQ(rules.draw, 3);
  ASSERT_TRUE(deal(19, 1, rules, board));  // Thoughtful: the stock too lies open
  EXPECT_EQ(seenCount(board), 52);
  ASSERT_TRUE(deal(6, 1, rules, board));  // Yukon: any face-up card moves with those on it
  EXPECT_TRUE(rules.anyFaceUp);
  EXPECT_TRUE(board.stock.empty());
  EXPECT_EQ(seenCount(board), 31);
  // A reserve, two decks, a Canfield base, a stock dealt onto the piles
  // (Easthaven): not this model's.
  for (const int code : {2, 51, 183, 184, 22}) EXPECT_FALSE(deal(code, 1, rules, board)) << "game " << code;
}

// Two deals alike in every card the player has seen must be played alike
// until one of the cards they differ in turns up, that move included: here
// the next cards to turn up in two piles trade places.
TEST_F(KlondikeSearchTest, NoMoveDependsOnACardStillFaceDown) {
  for (const int code : {0, 1, 6}) {
    for (int number = 1; number <= 2; ++number) {
      TKlondikeRules rules;
      TKlondikeBoard board;
      ASSERT_TRUE(deal(code, number, rules, board));
      std::vector<TKlondikeMove> line;
      TKlondikeSearch(rules, 20000).solve(board, line);
      for (size_t p = 1; p + 1 < board.piles.size(); ++p) {
        const size_t q = p + 1;
        TKlondikeBoard swapped = board;
        std::swap(swapped.piles[p][board.down[p] - 1u], swapped.piles[q][board.down[q] - 1u]);
        const auto a = static_cast<uint8_t>(board.piles[p][board.down[p] - 1u]);
        const auto b = static_cast<uint8_t>(board.piles[q][board.down[q] - 1u]);
        std::vector<TKlondikeMove> swappedLine;
        TKlondikeSearch(rules, 20000).solve(swapped, swappedLine);
        size_t blind = 0;
        for (TKlondikeBoard at = board; blind < line.size();) {
          fnApplyKlondikeMove(rules, at, line[blind++]);
          if ((at.seen & ((uint64_t{1} << (a - 1)) | (uint64_t{1} << (b - 1)))) != 0) break;
        }
        const std::string where = "game " + std::to_string(code) + " deal " + std::to_string(number) + " piles " +
                                  std::to_string(p + 1) + " and " + std::to_string(q + 1);
        ASSERT_GE(swappedLine.size(), blind) << where;
        for (size_t i = 0; i < blind; ++i) {
          ASSERT_EQ(line[i].kind, swappedLine[i].kind) << where << " move " << i;
          ASSERT_EQ(line[i].from, swappedLine[i].from) << where << " move " << i;
          ASSERT_EQ(line[i].to, swappedLine[i].to) << where << " move " << i;
          ASSERT_EQ(line[i].count, swappedLine[i].count) << where << " move " << i;
        }
      }
    }
  }
}

struct TVerdictCase {
  int code;
  int number;
  TCellVerdict verdict;
  bool knowing;  // won only by the search that knew the face-down cards
};

class KlondikeVerdictTest : public KlondikeSearchTest {
 protected:
  TSolveOutcome solve(const TVerdictCase& c, bool blindOnly, std::vector<std::string>& line) {
    std::ostringstream dealt;
    TPlaySession dealing{dealt};
    std::istringstream start("game " + std::to_string(c.code) + "\ndeal " + std::to_string(c.number) + "\n");
    fnRunPlayScript(start, dealing);
    TSolveOptions options;
    options.search.budget = 50000;  // per look between two cards turned
    options.blindOnly = blindOnly;
    return fnSolveDealt(options, line);
  }

  // The line played by the driver from the deal: what it says last.
  std::string replayed(const TVerdictCase& c, const std::vector<std::string>& line) {
    std::ostringstream out;
    TPlaySession session{out};
    std::string script = "game " + std::to_string(c.code) + "\ndeal " + std::to_string(c.number) + "\n";
    for (const std::string& command : line) script += command + "\n";
    std::istringstream in(script);
    fnRunPlayScript(in, session);
    EXPECT_EQ(out.str().find("refused"), std::string::npos);
    return out.str().substr(out.str().size() - 4);
  }
};

// A deal the player's search does not win is searched again with the
// face-down cards known, which wins it or tries every position; a won line
// replays to a win through the driver, the stock's presses included.
TEST_F(KlondikeVerdictTest, DealsNotWonBlindAreWonOrLostKnowingTheCards) {
  const TVerdictCase cases[] = {
      {19, 1, TCellVerdict::won, false},   {19, 4, TCellVerdict::won, false},  {19, 5, TCellVerdict::lost, false},
      {0, 1, TCellVerdict::won, false},    {0, 20, TCellVerdict::won, true},   {0, 15, TCellVerdict::lost, false},
      {1, 45, TCellVerdict::won, true},    {1, 57, TCellVerdict::lost, false}, {6, 73, TCellVerdict::won, true},
      {6, 196, TCellVerdict::lost, false},
  };
  for (const TVerdictCase& c : cases) {
    SCOPED_TRACE("game " + std::to_string(c.code) + " deal " + std::to_string(c.number));
    std::vector<std::string> line;
    const TSolveOutcome outcome = solve(c, false, line);
    EXPECT_EQ(outcome.verdict, c.verdict);
    EXPECT_EQ(outcome.knewFaceDown, c.knowing);
    if (c.verdict == TCellVerdict::won) EXPECT_EQ(replayed(c, line), "won\n");
  }
}

// As the player sees them, a guess that ends stuck proves nothing: a loss
// is claimed only where every card lay open and every position was tried.
TEST_F(KlondikeVerdictTest, BlindAloneLeavesGuessedDealsUndecided) {
  const TVerdictCase cases[] = {
      {19, 5, TCellVerdict::lost, false},      {0, 2, TCellVerdict::undecided, false},
      {1, 2, TCellVerdict::undecided, false},  {6, 1, TCellVerdict::undecided, false},
      {0, 20, TCellVerdict::undecided, false},
  };
  for (const TVerdictCase& c : cases) {
    std::vector<std::string> line;
    EXPECT_EQ(solve(c, true, line).verdict, c.verdict) << "game " << c.code << " deal " << c.number;
  }
}

}  // namespace
