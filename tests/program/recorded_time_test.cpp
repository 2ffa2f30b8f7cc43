// The playing time in the game log and the hi-scores is the time the
// window's clock showed when the game ended.
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/game/end_game.h"
#include "engine/game/game_start.h"
#include "program_fixture.h"
#include "shell/main_window/current_game.h"
#include "stats/hi_scores.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"

namespace {

class RecordedTimeTest : public ProgramFixture {
 protected:
  // The data folder the program chose.
  static std::string lastLogLine() {
    std::string log;
    fnReadFileBytes(DataFolder + kStatLogFile, log);
    if (log.size() < 2) return {};
    const std::size_t start = log.rfind('\n', log.size() - 2);
    return fnRTrimStr(log.substr(start == std::string::npos ? 0 : start + 1));
  }

  // The seconds of the hi-score row of this deal; -1 when none holds it.
  static long long hiScoreSeconds(int code, const std::string& deal) {
    const std::vector<std::string> rows = fnReadHiScoreRows(true, code, fnReadCfgField(m_ScoreKind));
    const std::vector<THiScoreKey> keys = fnHiScoreKeys(rows);
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].find(" " + deal + " ") != std::string::npos) return keys[i].seconds;
    return -1;
  }
};

TEST_F(RecordedTimeTest, TheRecordsKeepTheTimeTheClockShowed) {
  startProgram();
  auto now = std::chrono::steady_clock::now();
  window().gameClock().setNow([&now] { return now; });
  fnWriteCfgField(m_ConfirmQuitGame, "N");
  fnCfgWriteInteger("Preference", "Winning_Animations_Time", 0);
  fnCfgWriteString("Preference", "Show_Game_Won_Dialog_Box", "N");
  const std::string player = fnTrimStr(fnReadCfgField(m_PlayerName));
  const struct {
    const char* game;
    int seconds;
    const char* shown;
    bool won;
  } cases[] = {
      {"Klondike", 249, "0:04:09", false},
      {"Hours", 1103, "0:18:23", false},
      {"FreeCell", 137, "0:02:17", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    const int code = MainGame.GameCodeOfName(c.game);
    ASSERT_GE(code, 0);
    {
      const TFlightsNotWaited flights;
      ASSERT_TRUE(fnSelectGame(code, c.game, player, true, kDrawNewNumber));
    }
    MainGame.m_StatsPlayState = 1;  // the player moved: the game counts
    now += std::chrono::seconds(c.seconds);
    window().Timer1Timer();
    ASSERT_EQ(window().clockText().toStdString(), c.shown);
    // The last move comes most of a second after the tick, before the next.
    now += std::chrono::milliseconds(900);
    const std::string deal = fnTrimStr(fnReadCfgField(m_DealNumber));
    answerNext({});
    if (c.won) {
      fnWriteCfgField(m_Score, "100");  // above the table's default rows
      fnSetStateFlag(sfGameWon, true);
      fnEndGame();
    } else {
      command("mnuQuitGame").trigger();
    }
    ASSERT_FALSE(fnGetStateFlag(sfGameInProgress));
    TStatLogLine logged;
    ASSERT_TRUE(fnParseStatLogLine(lastLogLine(), logged));
    EXPECT_EQ(logged.gameName, c.game);
    EXPECT_EQ(logged.seconds, c.seconds);
    if (c.won) EXPECT_EQ(hiScoreSeconds(code, deal), c.seconds);
    EXPECT_EQ(window().clockText().toStdString(), c.shown) << "the clock stands at the recorded time";
  }
}

}  // namespace
