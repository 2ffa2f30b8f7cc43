#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "auto_fixture.h"
#include "core/cfg_file.h"
#include "core/data_folder.h"
#include "engine/board/undo_history.h"
#include "engine/game/end_game.h"
#include "engine/game/win_check.h"
#include "engine/ports/special_hooks.h"
#include "engine_test_support.h"

namespace {

class EndGameTest : public AutoTest {
 protected:
  void SetUp() override {
    AutoTest::SetUp();
    fnSetDataFolder(folder.path());
    fnWriteCfgField(m_CfgFileName, "Cfg.dat");
    fnWriteCfgField(m_GameCode, "7");
    fnWriteCfgField(m_BookmarkFile, "");
    MainGame.m_MultiPlayerTurn = 0;
    MainGame.m_bDisableStatistics = 0;
    MainGame.m_bCloseRequested = 0;
  }
  void TearDown() override {
    MainGame.m_SeriesGameNum = 0;
    AutoTest::TearDown();
  }
  TTempFolder folder;
};

TEST_F(EndGameTest, NoGameInProgressRecordsNothing) {
  StateFlags[sfGameInProgress] = false;
  EXPECT_FALSE(fnEndGame());
  EXPECT_TRUE(records.calls.empty());
}

TEST_F(EndGameTest, AWinWritesEveryRecordInOrderThenShowsTheDialog) {
  StateFlags[sfGameWon] = true;
  StateFlags[sfClockRunning] = true;
  const std::string bookmark = folder.path() + "mark.bmk";
  std::ofstream(bookmark) << "x";
  fnWriteCfgField(m_BookmarkFile, bookmark);
  MainGame.m_MultiPlayerTurn = 1;
  EXPECT_TRUE(fnEndGame());
  EXPECT_EQ(records.calls, (std::vector<std::string>{"files", "log", "progress", "stats", "web", "hiscore",
                                                     "fastsearch", "totals", "dialog"}));
  EXPECT_EQ(records.results.front().gameCode, 7);
  EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
  EXPECT_FALSE(fnGetStateFlag(sfGameWon));
  EXPECT_FALSE(fnGetStateFlag(sfClockRunning));
  EXPECT_TRUE(fnGetStateFlag(sfStopAutoMoves));
  EXPECT_FALSE(std::filesystem::exists(bookmark));
  EXPECT_EQ(fnTrimStr(fnReadCfgField(m_BookmarkFile)), "");
  // No second end can follow.
  EXPECT_FALSE(fnEndGame());
  EXPECT_EQ(records.calls.size(), 9u);
}

TEST_F(EndGameTest, WithoutTheWonDialogAWinOpensTheChooser) {
  ASSERT_TRUE(fnCfgWriteString("Preference", "Show_Game_Won_Dialog_Box", "N"));
  StateFlags[sfGameWon] = true;
  fnEndGame();
  EXPECT_EQ(records.calls.back(), "chooser");
}

TEST_F(EndGameTest, ATargetScoreDecidesAbandonedGames) {
  fnSetTestParams({{rpTargetScore, 500}});
  fnWriteCfgField(m_Score, "520");
  EXPECT_TRUE(fnEndGame());
  EXPECT_TRUE(records.results.front().won);
}

TEST_F(EndGameTest, ScoredGamesDecideTheirResultAndShowIt) {
  fnSetTestParams({{rpSpecialGameCode, 98}});
  StateFlags[sfGameWon] = true;
  // Nine moves stand in the history; one more made and taken back counts for nothing.
  StateInts[siMoveCount] = 10;
  for (int step = 0; step < 9; ++step) fnPushUndoSnapshot(true, true);
  EXPECT_FALSE(fnEndGame());
  EXPECT_FALSE(records.results.front().won);
  ASSERT_EQ(messages.shown.size(), 1u);
  const std::string& box = messages.shown[0];
  EXPECT_EQ(box.substr(0, 41), "Score for each card correctly placed:  10");
  EXPECT_NE(box.find("\rTotal Moves:  9\r"), std::string::npos);
  EXPECT_EQ(box.substr(box.size() - 11), "Game:  Lost");
}

// A game won by its score shows the same result it records, finished or not.
TEST_F(EndGameTest, AnUnfinishedGameWonByItsScoreShowsAWin) {
  fnSetTestParams({{rpSpecialGameCode, 113}, {rpTargetScore, 100}});
  fnWriteCfgField(m_Score, "102");
  StateInts[siMoveCount] = 36;
  EXPECT_TRUE(fnEndGame());
  EXPECT_TRUE(records.results.front().won);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].substr(messages.shown[0].size() - 10), "Game:  Won");
}

// The Series file has the game with the journaled writers, before the
// hi-scores' window can wait; the next game of the series comes last.
TEST_F(EndGameTest, ASeriesRecordsTheResultAndPlaysOnAfterAWin) {
  MainGame.m_SeriesGameNum = 2;
  StateFlags[sfGameWon] = true;
  fnEndGame();
  EXPECT_EQ(records.calls, (std::vector<std::string>{"files", "log", "progress", "stats", "web", "series", "hiscore",
                                                     "fastsearch", "next"}));
}

// A command chosen in a window of the end (here the hi-score box) runs once
// the end has returned; a won series game leads on to its next game instead.
TEST_F(EndGameTest, ACommandChosenDuringTheEndRunsAfterItUnlessTheSeriesPlaysOn) {
  class TChoosing : public TRecordingEndHooks {
   public:
    void recordHiScore(const TGameResult& r) override {
      TRecordingEndHooks::recordHiScore(r);
      fnRunAfterGameEnd([this] { calls.push_back("chosen"); });
    }
  };
  for (const int seriesGame : {0, 2}) {
    SCOPED_TRACE(seriesGame);
    TChoosing hooks;
    fnSetEndGameHooks(&hooks);
    MainGame.m_SeriesGameNum = seriesGame;
    StateFlags[sfGameInProgress] = true;
    StateFlags[sfGameWon] = true;
    fnEndGame();
    ASSERT_FALSE(hooks.calls.empty());
    EXPECT_EQ(hooks.calls.back(), seriesGame ? "next" : "chosen");
    EXPECT_EQ(std::count(hooks.calls.begin(), hooks.calls.end(), "chosen"), seriesGame ? 0 : 1);
    EXPECT_EQ(std::count(hooks.calls.begin(), hooks.calls.end(), "dialog"), 0);
  }
  fnSetEndGameHooks(&records);
}

// The windows a game shows of its own when it is decided, with the end's
// calls made by the time each shows.
class TWrittenWhenShown : public THeadlessMessages, public TSpecialGameHooks {
 public:
  explicit TWrittenWhenShown(const TRecordingEndHooks& records) : records_(records) {}
  void showInfo(const std::string& message) override {
    THeadlessMessages::showInfo(message);
    writtenAtEachWindow.push_back(records_.calls);
  }
  void showMemoryGameEnd(bool) override { writtenAtEachWindow.push_back(records_.calls); }
  bool isTopSumNinetyOne() override { return topSumNinetyOne; }
  bool topSumNinetyOne = true;
  std::vector<std::vector<std::string>> writtenAtEachWindow;

 private:
  const TRecordingEndHooks& records_;
};

// A window that waits for the player comes once the journal and the writers
// that show nothing have run: a crash under it loses nothing.
TEST_F(EndGameTest, AGamesOwnWindowWaitsOnlyOnceItsEndIsJournaled) {
  struct TCase {
    const char* name;
    int specialCode;
    std::function<void()> decide;
  };
  const TCase cases[] = {
      {"Ninety-One's win, told by its deciding move", 44,
       [] {
         {
           const TEndGameAfterInput input;
           fnRefreshWonFlag();
           fnEndGameIfOver();
         }
         fnEndWaitingGame();
       }},
      {"a scored game's result", 98, [] { fnEndGame(); }},
      {"a memory game's result window", 36, [] { fnEndGame(); }},
  };
  const std::vector<std::string> journaled = {"files", "log", "progress", "stats", "web"};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TWrittenWhenShown watch(records);
    fnSetMessageService(&watch);
    fnSetSpecialGameHooks(&watch);
    records.calls.clear();
    fnSetTestParams({{rpSpecialGameCode, c.specialCode}});
    StateFlags[sfGameInProgress] = true;
    c.decide();
    EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
    EXPECT_EQ(watch.writtenAtEachWindow, std::vector<std::vector<std::string>>{journaled});
    EXPECT_EQ(std::count(records.calls.begin(), records.calls.end(), "log"), 1);
    EXPECT_EQ(std::count(records.calls.begin(), records.calls.end(), "hiscore"), 1);
    fnSetSpecialGameHooks(nullptr);
    fnSetMessageService(&messages);
  }
}

// Ninety-One's box tells the result its end records: a win taken back
// before the end, which is then an abandoned game, shows no box.
TEST_F(EndGameTest, AWinTakenBackBeforeTheEndTellsNothing) {
  TWrittenWhenShown watch(records);
  fnSetMessageService(&watch);
  fnSetSpecialGameHooks(&watch);
  fnSetTestParams({{rpSpecialGameCode, 44}});
  EXPECT_TRUE(fnRefreshWonFlag());
  watch.topSumNinetyOne = false;
  EXPECT_FALSE(fnRefreshWonFlag());
  EXPECT_TRUE(watch.writtenAtEachWindow.empty());
  fnEndGame();
  EXPECT_TRUE(watch.writtenAtEachWindow.empty());
  ASSERT_FALSE(records.results.empty());
  EXPECT_FALSE(records.results.front().won);
  fnSetSpecialGameHooks(nullptr);
  fnSetMessageService(&messages);
}

TEST_F(EndGameTest, QuittingAsksOnlyForARunningGame) {
  fnWriteCfgField(m_ConfirmQuitGame, "Y");
  class TNo : public TRecordingEndHooks {
   public:
    bool confirmQuit(const std::string& question) override {
      asked = question;
      return false;
    }
    std::string asked;
  } hooks;
  fnSetEndGameHooks(&hooks);
  EXPECT_FALSE(fnAskQuitGame(""));
  EXPECT_EQ(hooks.asked, "Quit this game?");
  hooks.asked.clear();
  StateFlags[sfGameWon] = true;
  EXPECT_TRUE(fnAskQuitGame("Start another?"));
  fnWriteCfgField(m_ConfirmQuitGame, "N");
  StateFlags[sfGameWon] = false;
  EXPECT_TRUE(fnAskQuitGame(""));
  EXPECT_EQ(hooks.asked, "");
  StateFlags[sfAnimating] = true;
  EXPECT_FALSE(fnAskQuitGame(""));
}

}  // namespace
