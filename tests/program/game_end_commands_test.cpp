// A game started from a window of a game's end starts once that end is
// through: its cards are on the table, a press plays, its clock counts from
// nought, and the game that ended is written once. And whatever decides a
// game stops its clock at that move: the boxes that follow add no time.
#include <QMessageBox>
#include <QToolButton>
#include <chrono>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/favorite_list.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/undo_history.h"
#include "engine/game/autoplay_toggle.h"
#include "engine/game/end_game.h"
#include "engine/game/game_start.h"
#include "engine/deal/random_numbers.h"
#include "layout/pile_geometry.h"
#include "end_game_steps.h"
#include "player_steps.h"
#include "program_fixture.h"
#include "shell/catalogue/game_number_dialog.h"
#include "shell/game_panels/memory_end_dialog.h"
#include "shell/main_window/current_game.h"
#include "shell/stats/stats_game_won.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"
#include "support/play_scripts.h"

namespace {

struct TEndCommandRow {
  const char* name;
  int game;
  const char* number;
  bool won;
  // How the window of the end is found, and the button the player presses in it.
  std::function<QAbstractButton*(QWidget*)> button;
  std::function<void()> before = {};
};
void PrintTo(const TEndCommandRow& row, std::ostream* out) { *out << row.name; }

template <QPushButton* TfrmMemoryEnd::*member>
QAbstractButton* memoryButton(QWidget* box) {
  auto* window = dynamic_cast<TfrmMemoryEnd*>(box);
  return window ? window->*member : nullptr;
}

std::function<QAbstractButton*(QWidget*)> wonButton(const char* name) {
  return [name](QWidget* box) -> QAbstractButton* {
    auto* window = qobject_cast<TfrmGameWon*>(box);
    return window ? window->button(name) : nullptr;
  };
}

void klondikeTheOnlyFavourite() {
  TIniFile prefs = fnCfgFile();
  ASSERT_TRUE(fnWriteFavorites(prefs, {{1, kKlondike, "Klondike"}}));
  MainGame.m_RandomGameType = 1;
}

const auto kMemoryNew = memoryButton<&TfrmMemoryEnd::btnNew>;
const auto kMemoryOpen = memoryButton<&TfrmMemoryEnd::btnOpen>;
const auto kMemoryRestart = memoryButton<&TfrmMemoryEnd::btnRestart>;

const TEndCommandRow kEndCommands[] = {
    {"MemoryWonNew", kAceToKing, "0000000000001", true, kMemoryNew},
    {"MemoryWonOpen", kAceToKing, "0000000000001", true, kMemoryOpen},
    {"MemoryWonRestart", kAceToKing, "0000000000001", true, kMemoryRestart},
    {"MemoryLostNew", kAceToKing, "0000000000001", false, kMemoryNew},
    {"MemoryLostOpen", kAceToKing, "0000000000001", false, kMemoryOpen},
    {"MemoryLostRestart", kAceToKing, "0000000000001", false, kMemoryRestart},
    {"GameWonNew", kNinetyOne, "0000000000004", true, wonButton("tbNew_Large")},
    {"GameWonOpen", kNinetyOne, "0000000000004", true, wonButton("tbOpen_Large")},
    {"GameWonRestart", kNinetyOne, "0000000000004", true, wonButton("tbRestart_Large")},
    {"GameWonRandom", kNinetyOne, "0000000000004", true, wonButton("tbRandom_Large"), klondikeTheOnlyFavourite},
    {"GameWonSelect", kNinetyOne, "0000000000004", true, wonButton("tbSelect_Large")},
};

constexpr uint32_t kNewDealSeed = 20261216;

class EndCommands : public GameEndFixture, public ::testing::WithParamInterface<TEndCommandRow> {};

TEST_P(EndCommands, TheNextGameStartsOnceTheEndIsThrough) {
  const TEndCommandRow& row = GetParam();
  startOnTestClock();
  if (row.before) row.before();
  deal(row.game, row.number);
  const size_t loggedBefore = loggedGames().size();

  bool pressed = false;
  const auto answer = ProgramFixture::later([&](QWidget* box) {
    QAbstractButton* button = pressed ? nullptr : row.button(box);
    if (!button) return answerOther(box);
    pressed = true;
    ASSERT_TRUE(button->isEnabled()) << "the window offers no " << button->text().toStdString();
    // A known new deal, which the one press below does not decide.
    fnSeedRandom(kNewDealSeed);
    button->click();
  });
  answerNext(std::deque<TAnswer>(12, answer));
  const int serial = fnGameSerial();
  if (row.won) {
    playScript(*this, row.game == kAceToKing ? "ace-to-king-win.play" : "ninety-one-win.play");
  } else {
    playOnePress(*this);
    passSeconds(40);
    QApplication::setActiveWindow(&window());
    QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return pressed && !QApplication::activeModalWidget(); }, 20000))
      << "the window of the end was not offered";
  QTest::qWait(50);

  ASSERT_TRUE(fnGetStateFlag(sfGameInProgress)) << "no game after the end";
  EXPECT_EQ(fnGameSerial(), serial + 1) << "the new game ended, or the old one twice";
  const std::vector<TStatLogLine> logged = loggedGames();
  ASSERT_EQ(logged.size(), loggedBefore + 1) << "the game that ended is not written once";
  EXPECT_EQ(logged.back().gameCode, row.game);
  EXPECT_EQ(logged.back().won, row.won);
  EXPECT_TRUE(cardPaintedOnFirstPile(*this)) << "the table is bare";
  EXPECT_EQ(clock(), "0:00:00");

  EXPECT_FALSE(command("mnuUndo").isEnabled()) << "a step to take back at the deal";
  playOnePress(*this);
  EXPECT_EQ(fnUndoStepCount(), 1) << "the press played nothing";
  EXPECT_TRUE(command("mnuUndo").isEnabled());
  EXPECT_TRUE(command("mnuPause").isEnabled());
  passSeconds(5);
  EXPECT_EQ(clock(), "0:00:05") << "the new game's clock does not count";
  EXPECT_EQ(loggedGames().size(), loggedBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryButtonOfAnEnd, EndCommands, ::testing::ValuesIn(kEndCommands),
                         [](const auto& info) { return std::string(info.param.name); });

// The ways a game is decided, each played on the table to its deciding move.
struct TDecisionRow {
  const char* name;
  int game;
  const char* number;
  const char* script;
  bool won;
};
void PrintTo(const TDecisionRow& row, std::ostream* out) { *out << row.name; }

const TDecisionRow kDecisions[] = {
    {"AWinningMove", kFiveDigits, "0000000000001", "five-digits-win.play", true},
    {"TheGamesOwnWonMessage", kNinetyOne, "0000000000004", "ninety-one-win.play", true},
    {"ARuleThatLosesIt", kClock, "0000000000001", "clock-score.play", false},
    {"AMemoryGamesLastCard", kAceToKing, "0000000000001", "ace-to-king-win.play", true},
};

class DecidingMoves : public GameEndFixture, public ::testing::WithParamInterface<TDecisionRow> {};

TEST_P(DecidingMoves, TheClockStopsAtTheDecidingMove) {
  const TDecisionRow& row = GetParam();
  startOnTestClock();
  deal(row.game, row.number);
  const std::vector<std::string> lines = fnPlayScriptLines(row.script);
  const size_t moves = lines.size() - 2;
  playScript(*this, row.script, moves - 1);
  ASSERT_TRUE(fnGetStateFlag(sfGameInProgress)) << "decided before its last move";
  passSeconds(75);
  const std::string atTheMove = clock();
  ASSERT_EQ(atTheMove, "0:01:15");

  // Under the first box the player waits; the clock's ticks come and go.
  QString firstBox;
  std::string underTheBox;
  answerNext({[&](QWidget* box) {
    firstBox = box->windowTitle();
    passSeconds(3);
    QTest::qWait(3000);
    underTheBox = clock();
    answerOther(box);
  }});
  playLine(*this, lines.back());
  ASSERT_TRUE(
      QTest::qWaitFor([] { return !fnGetStateFlag(sfGameInProgress) && !QApplication::activeModalWidget(); }, 20000));
  ASSERT_FALSE(firstBox.isEmpty()) << "no box told the result";
  EXPECT_EQ(underTheBox, atTheMove) << "the clock ran under " << firstBox.toStdString();
  const std::vector<TStatLogLine> logged = loggedGames();
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.back().gameCode, row.game);
  EXPECT_EQ(logged.back().won, row.won);
  EXPECT_EQ(logged.back().seconds, 75);
  EXPECT_EQ(clock(), atTheMove);
}

INSTANTIATE_TEST_SUITE_P(EveryWayAGameIsDecided, DecidingMoves, ::testing::ValuesIn(kDecisions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
