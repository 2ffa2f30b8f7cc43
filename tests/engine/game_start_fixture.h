/*
 * Sets up a test so that a game can be prepared and started without a window, and undoes it
 * afterwards. SetUp loads the real games file, points the data folder at a temporary one and hands
 * the engine a shell and a placement that note calls made to them. A test then picks a game
 * through the configuration fields and reads what was noted. The engine's state is global, so
 * TearDown resets what a start leaves behind before the next test.
 */
#pragma once
// The shipped games on a headless table whose shell and placement record what
// the preparation and the start ask of them.
#include <cstdlib>
#include <string>
#include <vector>

#include "core/cfg_register.h"
#include "core/preferences.h"
#include "core/state.h"
#include "core/waits.h"
#include "engine/game/autoplay_toggle.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_snapshot.h"
#include "engine/rules/games_file.h"
#include "engine/board/main_game.h"
#include "engine/ports/placement_service.h"
#include "engine/deal/random_numbers.h"
#include "engine/rules/rule_params.h"
#include "engine/ports/shell_services.h"
#include "engine/ports/start_hooks.h"
#include "engine/game/tableau_places.h"
#include "engine/board/undo_history.h"
#include "engine_test_support.h"

class TRecordingShell : public THeadlessShell {
 public:
  std::vector<std::string> calls;

  // The game's state as the commands would read it when told of a change.
  void gameStateChanged() override {
    // The flag is read at the moment of the call, so the entry shows whether it was set before the
    // notice went out.
    calls.push_back(std::string("state changed, ") +
                    (fnGetStateFlag(sfGameInProgress) ? "in progress" : "not in progress"));
  }
  void addRecentDealNumber(const std::string& number) override { calls.push_back("recent number " + number); }
  void addLastPlayedGame(int code) override { calls.push_back("last played " + std::to_string(code)); }

  bool called(const std::string& call) const {
    for (const auto& c : calls)
      if (c == call) return true;
    return false;
  }
};

// Remembers the area and the positions the piles had when it was asked.
class TRecordingPlacement : public TPlacementService {
 public:
  int calls = 0;
  int jitterDraws = 0;
  bool refuse = false;
  TLayoutArea area;
  std::vector<int> positions;  // stock x, foundation y, tableau x, reserve y, an angle

  bool placePiles(const TLayoutArea& asked, std::string& reason) override {
    ++calls;
    area = asked;
    // Read during the call, so a test can tell which positions were already in place before the
    // layout; a later call overwrites them.
    positions = {MainGame.m_StockX[2], MainGame.m_FoundationY[15], TableauX[39], MainGame.m_ReserveY[0],
                 MainGame.m_ReserveAngle[3]};
    if (refuse) reason = "layout 051 is drawn by hand";
    return !refuse;
  }
  void makeJitterRows() override { ++jitterDraws; }
};

class GameStartFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* programDir = std::getenv("CORVANTA_PROGRAM_DIR");
    // A failed assertion here ends SetUp and skips the test body, but TearDown still runs.
    ASSERT_NE(programDir, nullptr);
    ASSERT_TRUE(fnLoadGamesFile(std::string(programDir) + "/"));
    DataFolder = folder_.path();
    fnInitCfgRegister();
    fnSetFixedPreferences();
    fnWriteCfgField(m_CardSize, "B");
    fnSetShellServices(&shell_);
    fnSetPlacementService(&placement_);
    fnSetHeadlessWaits(true);
    // A fixed seed makes drawn deal numbers repeatable; a test that seeds with 7 again can expect
    // the same draw.
    fnSeedRandom(7);
    MainGame.m_MultiPlayerTurn = 0;
    MainGame.m_AutoPlayMode = 0;
    MainGame.m_bPreviewMode = 0;
    RuleParams.fill(0);
  }

  void TearDown() override {
    // The engine was given the addresses of members of this fixture, which are destroyed after
    // TearDown, so they are withdrawn first.
    fnSetShellServices(nullptr);
    fnSetPlacementService(nullptr);
    StartHooks = {};
    AutoPlayToggle = {};
    RuleParams.fill(0);
    fnInitBoard();
    fnClearUndoHistory();
    StateFlags.fill(false);
    MainGame.m_bPreviewMode = 0;
    MainGame.m_MultiPlayerTurn = 0;
  }

  static void chooseGame(int code, const std::string& number) {
    fnWriteCfgField(m_GameCode, std::to_string(code));
    fnWriteCfgField(m_DealNumber, number);
  }

  static TBoardSnapshot board() {
    TBoardSnapshot lines;
    fnPilesToStrings(lines);
    return lines;
  }

  TGameDataGuard guard_;
  TTempFolder folder_;
  TMessageCapture capture_;
  TRecordingShell shell_;
  TRecordingPlacement placement_;
};
