#pragma once
// A temporary data folder, the catalogue of the program folder, a current
// player and game, and the end of a game played through the statistics
// writers in the engine's order (the multi-player totals in that mode).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ctime>
#include <map>

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/rules/games_file.h"
#include "stats/game_end_journal.h"
#include "stats/hi_scores.h"
#include "stats/overall_score.h"
#include "stats/stat_failures.h"
#include "stats/stat_files.h"
#include "stats/stat_writers.h"
#include "stats/web_values.h"
#include "support/temp_folder.h"

// A local moment: day.month.year hh:mm:ss.
inline TDateTime fnLocalMoment(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  return TStateClock::from_time_t(std::mktime(&local));
}

class StatsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* programDir = std::getenv("CORVANTA_PROGRAM_DIR");
    ASSERT_NE(programDir, nullptr);
    ASSERT_TRUE(fnLoadGamesFile(std::string(programDir) + "/"));
  }

  void SetUp() override {
    DataFolder = folder.folder();
    fnForgetKeptGameEnds();
    fnInitCfgRegister();
    fnSetMessageService(&messages);
    fnSetStatFailureSaid(false);
    fnWriteCfgField(m_ScoreKind, "01");
    fnWriteCfgField(m_ConfirmEnterHiScores, "Y");
    fnClearSessionCounters();
    MainGame.m_bDisableStatistics = 0;
    MainGame.m_StatsPlayState = 1;
    MainGame.m_bRandomDeal = 1;
    StateInts[siMoveCount] = 0;
    StateInts[siUndoCount] = 0;
    HiScoreWindows.showHiScores = [this](int mode, int row, const std::string& message, int game) {
      shownHiScores.push_back({mode, row, message, game});
    };
    choose("Player 1", 18, "Spider");
  }

  void TearDown() override {
    HiScoreWindows = {};
    fnSetMessageService(nullptr);
    MainGame.m_StatsPlayState = 0;
    MainGame.m_bRandomDeal = 0;
    MainGame.m_MultiPlayerTurn = 0;
    fnInitCfgRegister();
  }

  // Player 1, the one chosen, then Bob and Carol.
  void writeThreePlayers() {
    folder.write(
        "Cfg.dat",
        "[Users]\r\nUser001=Player 1\r\nUser002=Bob\r\nUser003=Carol\r\n[Preference]\r\nUserDefault=Player 1\r\n");
  }

  void choose(const std::string& player, int code, const std::string& name, const std::string& deal = "1234567") {
    fnWriteCfgField(m_PlayerName, player);
    fnWriteCfgField(m_GameCode, fnZeroPadInt(code, 4));
    fnWriteCfgField(m_GameName, name);
    fnWriteCfgField(m_DealNumber, deal);
  }

  // One finished game through the writers, as the engine calls them.
  void finish(bool won, int score = 0, int seconds = 60, TDateTime when = fnLocalMoment(2004, 3, 15, 10, 20, 30)) {
    fnWriteCfgField(m_Score, std::to_string(score));
    TGameResult result;
    result.won = won;
    result.gameCode = fnStrToIntDef(fnReadCfgField(m_GameCode), 0);
    result.player = fnCurrentPlayer();
    result.scoringKind = fnReadCfgField(m_ScoreKind);
    result.score = score;
    result.seconds = seconds;
    result.when = when;
    hooks.ensureStatFiles();
    hooks.appendStatLog(result);
    hooks.appendProgressRecord(result);
    hooks.updateGameStats(result);
    hooks.updateInternetGameValues(result);
    hooks.recordHiScore(result);
    if (MainGame.m_MultiPlayerTurn > 0) hooks.updatePlayerTotals(result);
  }

  std::string read(const std::string& name) const { return folder.read(name); }

  // Every file of the data folder with its bytes.
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.folder()))
      files[entry.path().filename().string()] = folder.read(entry.path().filename().string());
    return files;
  }

  // What the statistics files tell, by name: the bytes, or for the files
  // whose values are stored with random filler, the values; the default
  // hi-score rows without the moment they were made.
  std::map<std::string, std::string> statistics() const {
    std::map<std::string, std::string> told;
    for (const auto& entry : std::filesystem::directory_iterator(folder.folder())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(kGameEndJournal, 0) == 0 || entry.is_directory()) continue;
      told[name] = folder.read(name);
    }
    if (told.contains(kHiScoreFile)) {
      std::string& rows = told[kHiScoreFile];
      // key=score seconds date time name: a default name begins with "* ".
      for (std::size_t at = rows.find('='); at != std::string::npos; at = rows.find('=', at + 1))
        if (at + 35 <= rows.size() && rows.compare(at + 33, 2, "* ") == 0)
          rows.replace(at + 15, 17, std::string(17, '.'));
    }
    // A Series' row holds the moment the Series ended, which no test holds still.
    if (told.contains(kSeriesScoreFile)) {
      std::string& rows = told[kSeriesScoreFile];
      for (std::size_t at = rows.find('='); at != std::string::npos; at = rows.find('=', at + 1))
        if (rows.find('\r', at) >= at + 32) rows.replace(at + 15, 17, std::string(17, '.'));
    }
    if (told.contains(kOverallFile)) {
      std::string values;
      for (const TOverallPlayer& player : fnReadOverallScores().players) {
        values += player.name + " " + std::to_string(player.score) + " " + std::to_string(player.time) + ":";
        for (const TOverallGameLine& game : fnSumOverallGameValues(player.name).details)
          if (game.score != 0 || game.time != 0)
            values += " " + game.name + " " + std::to_string(game.score) + " " + std::to_string(game.time);
        values += "\n";
      }
      told[kOverallFile] = values;
    }
    if (told.contains(kWebValuesFile)) {
      std::string values;
      for (const char* player : {"Player 1", "Bob"})
        for (int code : {2, 18, 8000}) {
          const TWebGameValues web = fnReadInternetGameValues(code, player);
          values += std::string(player) + " " + std::to_string(code) + ": " + std::to_string(web.won) + " " +
                    std::to_string(web.lost) + "\n";
        }
      told[kWebValuesFile] = values;
    }
    return told;
  }

  struct TShown {
    int mode;
    int row;
    std::string message;
    int game;
  };

  TTempFolder folder;
  THeadlessMessages messages;
  // The statistics half alone; the window's half has nothing to do here.
  struct TStatsOnly : TStatsEndHooks {
    bool demoWindowShown() override { return false; }
    void closeDemoWindow() override {}
    void hideInfoPanels() override {}
    int elapsedSeconds() override { return 0; }
    void clearPileInfo() override {}
    void beginWinCelebration() override {}
    void endWinCelebration() override {}
    void closeMainWindow() override {}
    void showGameWonDialog() override {}
    void openChooser() override {}
    bool confirmQuit(const std::string&) override { return true; }
    int askSeriesChoice(const std::string&) override { return 0; }
    void removeWonGameFromFastSearch(int) override {}
    bool chooserShowsWonLost() override { return false; }
    void refreshGameIcons(int) override {}
  } hooks;
  std::vector<TShown> shownHiScores;
};
