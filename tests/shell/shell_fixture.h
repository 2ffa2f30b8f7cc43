#pragma once
// The shipped games on a headless table, with a fresh data folder: what the
// start-up, current-game and close tests share.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "core/platform/resources.h"
#include "core/preferences.h"
#include "core/state.h"
#include "core/waits.h"
#include "engine/board/main_game.h"
#include "engine/board/undo_history.h"
#include "engine/deal/random_numbers.h"
#include "engine/ports/end_game_hooks.h"
#include "engine/ports/start_hooks.h"
#include "engine/rules/games_file.h"
#include "engine/rules/rule_params.h"
#include "engine/game/end_game.h"
#include "shell/later_windows.h"
#include "shell/main_window/window_effects.h"
#include "support/temp_folder.h"

// Keeps every result the end of a game writes.
class TRecordingEndHooks : public THeadlessEndGame {
 public:
  std::vector<TGameResult> logged;
  void appendStatLog(const TGameResult& result) override { logged.push_back(result); }
};

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    fnFreeResourceLibrary();
    DataFolder = data.folder();
    startAgain();
    fnSetHeadlessWaits(true);
    fnSetMessageService(&messages);
    fnSetEndGameHooks(&ends);
    StartHooks.endGame = [] { fnEndGame(); };
    fnSeedRandom(11);
    StateFlags.fill(false);
    LaterWindows = {};
    WindowEffects = {};
  }

  void TearDown() override {
    fnSetMessageService(nullptr);
    fnSetEndGameHooks(nullptr);
    StartHooks = {};
    LaterWindows = {};
    WindowEffects = {};
    StateFlags.fill(false);
    RuleParams.fill(0);
    fnClearUndoHistory();
    MainGame.m_SeriesGameNum = 0;
    MainGame.m_CardSizeChecked = 0;
    DataFolder.clear();
    fnFreeResourceLibrary();
  }

  static std::string field(CfgField f) { return fnReadCfgField(f); }

  // The catalogue and the register as a new run has them (the close frees
  // both, and the resource library).
  static void startAgain() {
    const char* programDir = std::getenv("CORVANTA_PROGRAM_DIR");
    ASSERT_NE(programDir, nullptr);
    ASSERT_TRUE(fnLoadGamesFile(std::string(programDir) + "/"));
    fnInitCfgRegister();
    fnWriteCfgField(m_CardSize, "B");
    fnWriteCfgField(m_ConfirmQuitGame, "N");
    fnSetFixedPreferences();
  }

  TTempFolder data;
  THeadlessMessages messages;
  TRecordingEndHooks ends;
};
