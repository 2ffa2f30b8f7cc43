// The playing time in the game log and the hi-scores is the time the
// window's clock showed when the game ended, or when its winning move was made.
#include <QMessageBox>
#include <QPushButton>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/deal/deal_number.h"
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
  enum TEnd { quit, declaredWon, wonUnderItsOwnMessage };
  const struct {
    const char* game;
    const char* deal;  // empty: a new number
    int seconds;
    const char* shown;
    TEnd end;
  } cases[] = {
      // Two moves win the deal; the player reads the game's message for a while.
      {"Ninety-One", "4", 23, "0:00:23", wonUnderItsOwnMessage},
      {"Klondike", "", 249, "0:04:09", quit},
      {"Hours", "", 1103, "0:18:23", quit},
      {"FreeCell", "", 137, "0:02:17", declaredWon},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    const int code = MainGame.GameCodeOfName(c.game);
    ASSERT_GE(code, 0);
    {
      const TFlightsNotWaited flights;
      if (*c.deal) fnWriteCfgField(m_DealNumber, fnNormalizeDealNumber(c.deal));
      ASSERT_TRUE(fnSelectGame(code, c.game, player, true, *c.deal ? kStoredNumber : kDrawNewNumber));
    }
    MainGame.m_StatsPlayState = 1;  // the player moved: the game counts
    now += std::chrono::seconds(c.seconds);
    window().Timer1Timer();
    ASSERT_EQ(window().clockText().toStdString(), c.shown);
    // The last move comes most of a second after the tick, before the next.
    now += std::chrono::milliseconds(900);
    const std::string deal = fnTrimStr(fnReadCfgField(m_DealNumber));
    answerNext({});
    switch (c.end) {
      case quit: command("mnuQuitGame").trigger(); break;
      case declaredWon:
        fnWriteCfgField(m_Score, "100");  // above the table's default rows
        fnSetStateFlag(sfGameWon, true);
        fnEndGame();
        break;
      case wonUnderItsOwnMessage: {
        QString said;
        answerNext({[&](QWidget* box) {
          // Ten seconds later, the clock ticks before OK.
          now += std::chrono::seconds(10);
          window().Timer1Timer();
          auto* message = qobject_cast<QMessageBox*>(box);
          if (!message) return ProgramFixture::cancel(box);
          said = message->text();
          message->button(QMessageBox::Ok)->click();
        }});
        drag(1, 7);
        drag(4, 13);
        ASSERT_TRUE(said.contains("The game is won.")) << "the game's own message: " << said.toStdString();
        break;
      }
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return !fnGetStateFlag(sfGameInProgress); }, 5000));
    TStatLogLine logged;
    ASSERT_TRUE(fnParseStatLogLine(lastLogLine(), logged));
    EXPECT_EQ(logged.gameName, c.game);
    EXPECT_EQ(logged.seconds, c.seconds);
    if (c.end != quit) EXPECT_EQ(hiScoreSeconds(code, deal), c.seconds);
    // A decided game's clock stands at the recorded time; a quit game leaves none to show.
    EXPECT_EQ(window().clockText().toStdString(), c.end == quit ? "0:00:00" : c.shown);
  }
}

}  // namespace
