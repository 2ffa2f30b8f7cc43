/*
 * Checks what preparing and starting a game do to the board, the counters, the deal number, the
 * undo history and the turn of players, and how clock text becomes seconds. A test writes game and
 * number to the configuration fields, prepares the table and starts; a restart calls fnStartGame
 * alone on the table already prepared. The first argument of fnStartGame decides between dealing
 * anew and keeping the board, the third between the stored number and a drawn one. Results are
 * read back from global state, the fields and the recording shell and placement.
 */
#include "engine/game/game_start.h"

#include "core/cfg_file.h"
#include "engine/game/score.h"
#include "engine/board/seq_lists.h"
#include "engine/game/table_preparation.h"
#include "game_start_fixture.h"

namespace {

class GameStartTest : public GameStartFixture {
 protected:
  // The fields are written first because the preparation and the start take the game from them. If
  // the preparation refuses, the start is not reached and the result is false.
  bool start(int code, const std::string& number, int numberSource = kStoredNumber) {
    chooseGame(code, number);
    return fnPrepareTable() && fnStartGame(true, false, numberSource, false);
  }
};

TEST_F(GameStartTest, SameGameNumberDealsTheSameBoard) {
  for (int code : {0, 18}) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(start(code, "123"));
    const TBoardSnapshot first = board();
    // The extra card makes the board differ from the dealt one, so the match below can come only
    // from a new deal.
    fnAddCardToPile(TableauPiles, 0, 1, "1");  // a board played on
    fnPushUndoSnapshot(true, true);
    ASSERT_TRUE(fnStartGame(true, false, kStoredNumber, false));
    EXPECT_EQ(board(), first);
    ASSERT_TRUE(start(code, "124"));
    EXPECT_NE(board(), first);
  }
}

TEST_F(GameStartTest, StartResetsCountersFlagsAndHistory) {
  ASSERT_TRUE(start(0, "5"));
  TMainGame& g = MainGame;
  // These values differ from what a start must leave, so a skipped reset shows up below.
  // m_bPointAndClickPref is an input instead: its 1 has to arrive in m_bPointAndClick.
  StateInts[siMoveCount] = 5;
  StateInts[siUndoCount] = 3;
  StateInts[siRedealCount] = 2;
  g.m_MoveStep = 4;
  g.m_PassesMade = 3;
  g.m_TutorState = 3;
  g.m_SelectedCard = 12;
  g.m_bTableDrawn = 1;
  g.m_bPointAndClickPref = 1;
  g.m_PileDirs1 = 7;
  fnWriteCfgField(m_Score, "77");
  fnWriteCfgField(m_UndoUsed, "1");
  fnSetStateFlag(sfGameWon, true);
  fnSetStateFlag(sfClockRunning, false);
  fnPushUndoSnapshot(true, true);
  fnPushUndoSnapshot(false, false);
  shell_.clock = "1:02:03";
  // Cleared so that the count of 1 below belongs to the restart alone.
  placement_.jitterDraws = 0;

  ASSERT_TRUE(fnStartGame(true, false, kStoredNumber, false));
  EXPECT_EQ(placement_.jitterDraws, 1);
  EXPECT_EQ(StateInts[siMoveCount], 0);
  EXPECT_EQ(StateInts[siUndoCount], 0);
  EXPECT_EQ(StateInts[siRedealCount], 0);
  EXPECT_EQ(g.m_MoveStep, 0);
  EXPECT_EQ(g.m_PassesMade, 1);
  EXPECT_EQ(g.m_TutorState, 0);
  EXPECT_EQ(g.m_SelectedCard, 0);
  EXPECT_EQ(g.m_StatsPlayState, -1);
  EXPECT_EQ(g.m_bRandomDeal, 0);
  EXPECT_EQ(g.m_bPointAndClick, 1);
  EXPECT_EQ(g.m_PileDirs1, 0);
  // The start sets the score of the dealt board: 52 cards not yet played.
  EXPECT_EQ(fnTrimStr(fnReadCfgField(m_Score)), "-52");
  EXPECT_EQ(fnReadCfgField(m_UndoUsed), "0");
  EXPECT_EQ(fnUndoStepCount(), 0);
  EXPECT_TRUE(RedoStock.empty());
  EXPECT_EQ(fnSeqListLength(1), 0);
  EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
  EXPECT_FALSE(fnGetStateFlag(sfGameWon));
  EXPECT_TRUE(fnGetStateFlag(sfClockRunning));
  EXPECT_EQ(shell_.clock, "0:00:00");
  // The number was given as "5" and is reported padded with zeros to 13 digits.
  EXPECT_TRUE(shell_.called("recent number 0000000000005"));
  EXPECT_TRUE(shell_.called("last played 0"));
  // The commands learn of the game in progress.
  ASSERT_FALSE(shell_.calls.empty());
  // The notice has to come last and with the flag already set, because the shell reads the flag at
  // the moment it is told.
  EXPECT_EQ(shell_.calls.back(), "state changed, in progress");
}

TEST_F(GameStartTest, TheScoreReadsTheUndoHistoryOfTheGame) {
  ASSERT_TRUE(start(0, "9"));
  fnPushUndoSnapshot(true, true);
  // Comparing addresses shows that the score looks at the live history and not at a copy that
  // could go stale.
  EXPECT_EQ(&fnScoreUndoStock(), &UndoStock);
  EXPECT_EQ(fnScoreUndoStock().size(), 3u);
}

TEST_F(GameStartTest, NewGameNumberIsDrawnOnlyWhenAsked) {
  ASSERT_TRUE(start(0, "42", kDrawNewNumber));
  const std::string drawn = fnTrimStr(fnReadCfgField(m_DealNumber));
  // A drawn number has the same 13-digit form as a padded stored one, and the 42 in the field must
  // not survive the draw.
  EXPECT_EQ(drawn.size(), 13u);
  EXPECT_EQ(drawn.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_NE(drawn, "0000000000042");
  EXPECT_EQ(MainGame.m_bRandomDeal, 1);
  const TBoardSnapshot dealt = board();

  // Seeding with 7 puts the generator back where SetUp left it, so the same preparation and start
  // draw the same number.
  fnSeedRandom(7);
  ASSERT_TRUE(start(0, "42", kDrawNewNumber));
  EXPECT_EQ(fnTrimStr(fnReadCfgField(m_DealNumber)), drawn);  // the generator decides, nothing else
  EXPECT_EQ(board(), dealt);

  ASSERT_TRUE(start(0, "42", kStoredNumber));
  EXPECT_EQ(fnReadCfgField(m_DealNumber).substr(0, 13), "0000000000042");
  EXPECT_EQ(MainGame.m_bRandomDeal, 0);
}

TEST_F(GameStartTest, KeepingTheBoardKeepsTheUndoHistoryButNotTheRedo) {
  ASSERT_TRUE(start(0, "3"));
  fnPushUndoSnapshot(true, true);
  fnPushUndoSnapshot(false, false);
  fnAddCardToPile(TableauPiles, 0, 1, "1");
  const TBoardSnapshot played = board();
  StateInts[siMoveCount] = 4;

  // A new number is asked for on purpose: with the first argument false, the played board, the
  // move count of 4 and number 3 must survive, while the redo entries go.
  ASSERT_TRUE(fnStartGame(false, false, kDrawNewNumber, true));
  EXPECT_EQ(board(), played);
  EXPECT_EQ(fnUndoStepCount(), 1);
  EXPECT_TRUE(RedoStock.empty());
  EXPECT_EQ(StateInts[siMoveCount], 4);
  EXPECT_EQ(fnReadCfgField(m_DealNumber).substr(0, 13), "0000000000003");
  EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
}

// With three named players and one game number for all, players 2 and 3
// replay the number player 1 was given.
TEST_F(GameStartTest, MultiPlayerTurnsShareOneGameNumber) {
  ASSERT_TRUE(fnCfgWriteString("Multi_Player_Mode", "Player_1", "Ann"));
  ASSERT_TRUE(fnCfgWriteString("Multi_Player_Mode", "Player_2", "Bob"));
  ASSERT_TRUE(fnCfgWriteString("Multi_Player_Mode", "Player_3", "Cy"));
  ASSERT_TRUE(fnCfgWriteString("Multi_Player_Mode", "Same_Game_Num", "Y"));
  // The turn holds the number of the player who starts next: 1 becomes 2 after Ann's start and is
  // back at 1 after Cy's.
  MainGame.m_MultiPlayerTurn = 1;
  ASSERT_TRUE(start(0, "42", kDrawNewNumber));
  const std::string first = fnReadCfgField(m_DealNumber);
  EXPECT_NE(first.substr(0, 13), "0000000000042");
  EXPECT_EQ(fnTrimStr(fnReadCfgField(m_PlayerName)), "Ann");
  EXPECT_EQ(MainGame.m_MultiPlayerTurn, 2);
  for (const char* player : {"Bob", "Cy"}) {
    ASSERT_TRUE(fnStartGame(true, false, kDrawNewNumber, true));
    EXPECT_EQ(fnReadCfgField(m_DealNumber), first) << player;
    EXPECT_EQ(fnTrimStr(fnReadCfgField(m_PlayerName)), player);
  }
  EXPECT_EQ(MainGame.m_MultiPlayerTurn, 1);
  // Ann's second start opens a new round, so here the request for a new number is honoured; Bob
  // and Cy made the same request and still got the number of the round.
  ASSERT_TRUE(fnStartGame(true, false, kDrawNewNumber, true));
  EXPECT_NE(fnReadCfgField(m_DealNumber), first);
  EXPECT_EQ(capture_.messages.shown,
            (std::vector<std::string>{"Now play: Ann", "Now play: Bob", "Now play: Cy", "Now play: Ann"}));
}

// Who plays each of six starts in a row, and whether a start replays the
// number of the start before it.
TEST_F(GameStartTest, MultiPlayerTurnOrder) {
  struct TCase {
    const char* third;
    const char* same;
    const char* players[6];
    // Entry i compares start i with start i - 1, so entry 0 is not checked.
    bool replays[6];
  };
  // An empty third name leaves two players. With Cy and "Y", three starts share one number and the
  // next three another, which gives false, true, true, false, true, true.
  const TCase cases[] = {
      {"", "N", {"Ann", "Bob", "Ann", "Bob", "Ann", "Bob"}, {false, false, false, false, false, false}},
      {"", "Y", {"Ann", "Bob", "Ann", "Bob", "Ann", "Bob"}, {false, true, false, true, false, true}},
      {"Cy", "N", {"Ann", "Bob", "Cy", "Ann", "Bob", "Cy"}, {false, false, false, false, false, false}},
      {"Cy", "Y", {"Ann", "Bob", "Cy", "Ann", "Bob", "Cy"}, {false, true, true, false, true, true}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string("third '") + c.third + "' same " + c.same);
    ASSERT_TRUE(fnCfgWriteString("Multi_Player_Mode", "Player_1", "Ann"));
    ASSERT_TRUE(fnCfgWriteString("Multi_Player_Mode", "Player_2", "Bob"));
    ASSERT_TRUE(fnCfgWriteString("Multi_Player_Mode", "Player_3", c.third));
    ASSERT_TRUE(fnCfgWriteString("Multi_Player_Mode", "Same_Game_Num", c.same));
    // Names, mode and turn carry over from the case before, so they are all set again.
    MainGame.m_MultiPlayerTurn = 1;
    ASSERT_TRUE(start(0, "42"));
    std::string previous = fnReadCfgField(m_DealNumber);
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(i);
      if (i > 0) {
        ASSERT_TRUE(fnStartGame(true, false, kDrawNewNumber, true));
      }
      const std::string number = fnReadCfgField(m_DealNumber);
      EXPECT_EQ(fnTrimStr(fnReadCfgField(m_PlayerName)), c.players[i]);
      if (i > 0) {
        EXPECT_EQ(number == previous, c.replays[i]);
      }
      previous = number;
    }
  }
}

// Kept at namespace scope because the hooks below are lambdas without captures, which can still
// reach such variables.
int autoPlayRounds = 0;
int autoFills = 0;

TEST_F(GameStartTest, AutomaticMovesDueAtOnceRunWhileTheyMoveCards) {
  autoPlayRounds = autoFills = 0;
  // Returns true in rounds 1 and 2 and false in round 3, so the loop has to stop after the third
  // call.
  StartHooks.runAutoPlay = [] { return ++autoPlayRounds < 3; };
  StartHooks.autoFillEmptyTableaus = [] { ++autoFills; };
  ASSERT_TRUE(start(0, "1"));
  EXPECT_EQ(autoPlayRounds, 0);  // autoplay is off

  AutoPlayToggle.checked = true;
  ASSERT_TRUE(AutoPlayToggle.enabled);  // Klondike offers autoplay
  ASSERT_TRUE(fnStartGame(true, false, kStoredNumber, true));
  EXPECT_EQ(autoPlayRounds, 3);
  // The counter is not cleared between the two starts, so 3 is the total of both.
  EXPECT_EQ(autoFills, 3);
}

TEST(GameClockTest, SecondsOfTheClockText) {
  struct TCase {
    const char* text;
    const char* separator;
    int seconds;
  };
  // 1:02:03 is 3600 + 120 + 3 = 3723 seconds. Text with a wrong separator, a missing or extra
  // part, a sign, a letter or 60 minutes gives 0, which a caller cannot tell from a clock at zero.
  const TCase cases[] = {
      {"1:02:03", ":", 3723}, {"0:00:00", ":", 0}, {"23:59:59", ":", 86399}, {"1.02.03", ".", 3723},
      {"1:02:03", ".", 0},    {"", ":", 0},        {"1:02", ":", 0},         {"1:02:03:04", ":", 0},
      {"a:02:03", ":", 0},    {"1:60:00", ":", 0}, {"1::03", ":", 0},        {"-1:02:03", ":", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(fnSecondsOfClockText(c.text, c.separator), c.seconds) << c.text;
}

}  // namespace
