#pragma once
// A shipped game dealt through the driver, its piles then replaced by a
// small board (support/lay_board.h), and the tutor installed with a screen
// that records what it is asked to show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "corvanta-play/game_start.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "play/driver_table.h"
#include "tutor/hint_history.h"
#include "tutor/tutor.h"
#include "support/lay_board.h"

struct TArrow {
  int x1, y1, x2, y2;
};

class TRecordingScreen : public TTutorScreen {
 public:
  void drawArrow(int x1, int y1, int x2, int y2) override { arrows.push_back({x1, y1, x2, y2}); }
  void describeDemoMove(const std::string& text) override { captions.push_back(text); }
  void tutorEnded() override { ++ends; }
  std::vector<TArrow> arrows;
  std::vector<std::string> captions;
  int ends = 0;
};

class TutorTest : public ::testing::Test {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }
  void TearDown() override { fnRemoveTutor(); }

  // Deals game code and installs the tutor.
  void deal(int code, const std::string& number = "1") {
    // The pile tips come from the program folder.
    fnHeadlessShell().folder = std::string(std::getenv("CORVANTA_PROGRAM_DIR")) + "/";
    fnWriteCfgField(m_GameCode, std::to_string(code));
    fnWriteCfgField(m_DealNumber, number);
    std::string error;
    ASSERT_TRUE(fnStartHeadlessGame(error)) << error;
    fnInstallTutor(&screen);
    HintHistory.clear();
  }

  static void lay(const std::string& board) { fnLayBoard(board); }

  // Presses M: the last record of the history, or "none" when no move was left.
  std::string hint() {
    const size_t before = driver_.messages.shown.size();
    fnSuggestMove();
    if (driver_.messages.shown.size() > before) return "none";
    return HintHistory.substr(HintHistory.size() - kHintRecordSize);
  }

  static std::string move(const std::string& card, int fromKind, int fromIndex, int toKind, int toIndex) {
    return fnHintRecord(fnCardOfWord(card), fromKind, fromIndex, toKind, toIndex);
  }

  TDriverTable driver_;
  TRecordingScreen screen;
};

inline constexpr int kKlondike = 0;
inline constexpr int kFreeCell = 2;
inline constexpr int kSpider = 18;
