// What the win check and the score tell the routine that finished a move:
// the won flag with its one announcement, and a loss declared by the score.
#include <algorithm>
#include <functional>

#include "engine/board/undo_history.h"
#include "engine/game/end_game.h"
#include "engine/game/win_check.h"
#include "score_fixture.h"

namespace {
const std::string kGameWonBox = "box Game won: Your sequence is equal to 91.\rThe game is won.";

class WinAnnouncementTest : public ScoreTest {
 protected:
  void SetUp() override {
    ScoreTest::SetUp();
    RuleParams[rpSpecialGameCode] = 44;
    layGroup(TableauPiles, rpTableauCount, {"KH"});
  }
  long boxes() const { return std::count(log.begin(), log.end(), kGameWonBox); }
};

TEST_F(WinAnnouncementTest, AskingTheTestShowsNothing) {
  specials.answers.topSumNinetyOne = true;
  EXPECT_TRUE(fnIsGameWon());
  EXPECT_TRUE(fnIsGameWon());
  EXPECT_TRUE(log.empty());
}

TEST_F(WinAnnouncementTest, OneBoxPerWinHoweverOftenTheFlagIsRefreshed) {
  specials.answers.topSumNinetyOne = true;
  EXPECT_TRUE(fnRefreshWonFlag());
  EXPECT_TRUE(fnRefreshWonFlag());
  EXPECT_TRUE(fnGetStateFlag(sfGameWon));
  EXPECT_EQ(log, (TCallLog{kGameWonBox, "refresh"}));

  // Taken back, then won again: a new win.
  specials.answers.topSumNinetyOne = false;
  EXPECT_FALSE(fnRefreshWonFlag());
  EXPECT_FALSE(fnGetStateFlag(sfGameWon));
  specials.answers.topSumNinetyOne = true;
  fnRefreshWonFlag();
  EXPECT_EQ(boxes(), 2);
}

TEST_F(WinAnnouncementTest, OtherGamesWinSilently) {
  RuleParams[rpSpecialGameCode] = 0;
  TableauPiles[0].clear();
  EXPECT_TRUE(fnRefreshWonFlag());
  EXPECT_TRUE(log.empty());
}

class LostByScoreTest : public ScoreTest {
 protected:
  void SetUp() override {
    ScoreTest::SetUp();
    fnSetStateFlag(sfGameInProgress, true);
  }
  // Records where the game ended among the other calls.
  std::function<void()> endGame = [this] { log.push_back("end game"); };
};

// Code 40: thirteen piles; pile 13 collects the Kings.
TEST_F(LostByScoreTest, FourKingsOnPileThirteenShortOfTheTopScore) {
  struct TCase {
    const char* name;
    const char* pileThirteen;
    int topScore;
    bool inProgress;
    bool lost;
  };
  const TCase cases[] = {
      {"short of the top score", "KH KD KC KS", 0, true, true}, {"at the top score", "KH KD KC KS", -32, true, false},
      {"a King face down", "KH KD KC KS*", 0, true, false},     {"three Kings", "KH KD KC", 0, true, false},
      {"no game in progress", "KH KD KC KS", 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fnInitBoard();
    RuleParams[rpSpecialGameCode] = 40;
    RuleParams[rpSpecialValue] = static_cast<int16_t>(c.topScore);
    layGroup(TableauPiles, rpTableauCount, {"", "", "", "", "", "", "", "", "", "", "", "", c.pileThirteen});
    fnSetStateFlag(sfGameInProgress, c.inProgress);
    EXPECT_EQ(fnUpdateScore(), c.lost);
    EXPECT_EQ(fnIsGameLostByScore(), c.lost);
  }
}

// Code 100: every pile down to one card at most after a move, below the target.
TEST_F(LostByScoreTest, PilesDownToOneCardBelowTheTarget) {
  struct TCase {
    const char* name;
    std::vector<std::string> piles;
    int moves;
    int target;
    bool lost;
  };
  const TCase cases[] = {
      {"below the target", {"AH", "", "KS"}, 1, 0, true},
      {"before any move", {"AH", "", "KS"}, 0, 0, false},
      {"a pile of two", {"AH 2H", "", "KS"}, 5, 0, false},
      {"target reached", {"AH", "", "KS"}, 5, -40, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fnInitBoard();
    RuleParams[rpSpecialGameCode] = 100;
    RuleParams[rpTargetScore] = static_cast<int16_t>(c.target);
    layGroup(TableauPiles, rpTableauCount, c.piles);
    fnClearUndoHistory();
    for (int move = 0; move < c.moves; ++move) fnPushUndoSnapshot(true, true);
    fnSetStateInt(siMoveCount, c.moves);
    EXPECT_EQ(fnUpdateScore(), c.lost);
  }
}

TEST_F(LostByScoreTest, TheScoreEndsNothingItselfTheCallerEndsTheGameOnce) {
  RuleParams[rpSpecialGameCode] = 100;
  layGroup(TableauPiles, rpTableauCount, {"AH", "KS"});
  for (int move = 0; move < 3; ++move) fnPushUndoSnapshot(true, true);
  fnSetStateInt(siMoveCount, 3);
  ASSERT_TRUE(fnUpdateScore());
  EXPECT_TRUE(messages.shown.empty());
  // The Ace at the bottom of pile 1 scores its 5.
  EXPECT_EQ(log, (TCallLog{"label -35", "series total"}));

  // The box waits for the end, which shows it once the game is recorded.
  log.clear();
  EXPECT_TRUE(fnEndGameLostByScore([this] {
    log.push_back("end game");
    EXPECT_TRUE(messages.shown.empty());
    fnEndGame();
  }));
  EXPECT_EQ(messages.shown, std::vector<std::string>{"The game is lost."});
  EXPECT_EQ(log, (TCallLog{"end game", "refresh", "background", "copy to window"}));
  EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
  EXPECT_EQ(storedScore(), -35);

  log.clear();
  EXPECT_FALSE(fnIsGameLostByScore());
  EXPECT_FALSE(fnEndGameLostByScore(endGame));
  EXPECT_TRUE(log.empty());
}

TEST_F(LostByScoreTest, TheMarkFollowsTheLatestScore) {
  RuleParams[rpSpecialGameCode] = 40;
  layGroup(TableauPiles, rpTableauCount, {"", "", "", "", "", "", "", "", "", "", "", "", "KH KD KC KS"});
  ASSERT_TRUE(fnUpdateScore());
  TableauPiles[12] = lay("KH KD KC");  // an undo took a King back
  EXPECT_FALSE(fnUpdateScore());
  EXPECT_FALSE(fnEndGameLostByScore(endGame));
  EXPECT_TRUE(messages.shown.empty());
}
}  // namespace
