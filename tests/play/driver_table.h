#pragma once
// The driver's front end for one test: the shipped games loaded, a fresh
// engine, a data folder of its own, and everything put back afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "app/front_end.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "corvanta-play/game_start.h"
#include "corvanta-play/play_session.h"
#include "engine/game/engine_reset.h"
#include "engine/rules/games_file.h"
#include "support/temp_folder.h"

class TDriverTable {
 public:
  TDriverTable() : savedDataFolder_(DataFolder) {
    fnResetEngine();
    fnStartFrontEnd(fnDriverFrontEnd(&messages));
    // The games write their settings; keep them out of the working folder.
    DataFolder = dataFolder_.folder();
  }
  ~TDriverTable() {
    fnStopFrontEnd();
    fnResetEngine();
    DataFolder = savedDataFolder_;
  }
  TDriverTable(const TDriverTable&) = delete;
  TDriverTable& operator=(const TDriverTable&) = delete;

  // Call from SetUp.
  static void loadShippedGames() {
    const char* programDir = std::getenv("CORVANTA_PROGRAM_DIR");
    ASSERT_NE(programDir, nullptr);
    ASSERT_TRUE(fnLoadGamesFile(std::string(programDir) + "/"));
  }

  THeadlessMessages messages;

 private:
  std::string savedDataFolder_;
  TTempFolder dataFolder_;
};

// A driver session on a table of its own: each run plays script lines and
// answers what the driver printed for them.
class TDriverSession {
 public:
  std::string run(const std::string& script) {
    std::istringstream in(script);
    out_.str("");
    fnRunPlayScript(in, session_);
    return out_.str();
  }
  const THeadlessMessages& messages() const { return table_.messages; }

 private:
  TDriverTable table_;
  std::ostringstream out_;
  TPlaySession session_{out_};
};
