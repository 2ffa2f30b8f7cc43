// A game started from a window of a game's end starts once that end is
// through: its cards are on the table, a press plays, its clock counts from
// nought, and the game that ended is written once. And whatever decides a
// game stops its clock at that move: the boxes that follow add no time,
// and offer none of the commands of a game in progress.
#include <QLabel>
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
#include "core/line_file.h"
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
#include "saved/saved_game_board.h"
#include "saved/saved_game_writer.h"
#include "shell/main_window/card_counter.h"
#include "stats/hi_scores.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"
#include "support/play_scripts.h"

namespace {

// Plays games to their end with the mouse and keys, then checks what that end leaves behind: the
// next deal, the clock, the log, the menu commands and the hi-score rows. The tests share
// GameEndFixture, whose time moves only through passSeconds, so clock texts can be compared
// exactly. Each test deals by game code and number, queues the answers to the boxes before the
// move, key or command that brings them up, and waits until no modal window is left before it
// checks the outcome. Tables of rows drive the tests, except the last one, which saves a won board
// and opens it again.
struct TEndCommandRow {
  const char* name;
  int game;
  const char* number;
  // Chooses how the game ends as well as the result expected in the log: true plays the winning
  // script, false plays one press and quits with Ctrl+Q.
  bool won;
  // How the window of the end is found, and the button the player presses in it.
  std::function<QAbstractButton*(QWidget*)> button;
  // Runs after the program has started and before the deal, so it can change preferences the end
  // will use.
  std::function<void()> before = {};
};
void PrintTo(const TEndCommandRow& row, std::ostream* out) { *out << row.name; }

// The member pointer is a template argument, so each button gets a plain function of its own. A
// box of another type gives null, which tells the test to answer it as a box on the way.
template <QPushButton* TfrmMemoryEnd::*member>
QAbstractButton* memoryButton(QWidget* box) {
  auto* window = dynamic_cast<TfrmMemoryEnd*>(box);
  return window ? window->*member : nullptr;
}

// The lambda keeps the pointer and not the text, so the name must outlive it; the table passes
// string literals.
std::function<QAbstractButton*(QWidget*)> wonButton(const char* name) {
  return [name](QWidget* box) -> QAbstractButton* {
    auto* window = qobject_cast<TfrmGameWon*>(box);
    return window ? window->button(name) : nullptr;
  };
}

// With one game in the favourites, the random choice can be foreseen. A failed ASSERT here leaves
// only this helper, and the test that called it goes on.
void klondikeTheOnlyFavourite() {
  TIniFile prefs = fnCfgFile();
  ASSERT_TRUE(fnWriteFavorites(prefs, {{1, kKlondike, "Klondike"}}));
  MainGame.m_RandomGameType = 1;
}

const auto kMemoryNew = memoryButton<&TfrmMemoryEnd::btnNew>;
const auto kMemoryOpen = memoryButton<&TfrmMemoryEnd::btnOpen>;
const auto kMemoryRestart = memoryButton<&TfrmMemoryEnd::btnRestart>;

// Each number must be the deal its script was written for: the test deals from the row, and
// playScript skips the two script lines that name the game and number.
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

// A fixed seed gives the same new deal on each run. With another value, check that one press still
// plays a move and leaves the game undecided.
constexpr uint32_t kNewDealSeed = 20261216;

class EndCommands : public GameEndFixture, public ::testing::WithParamInterface<TEndCommandRow> {};

TEST_P(EndCommands, TheNextGameStartsOnceTheEndIsThrough) {
  const TEndCommandRow& row = GetParam();
  startOnTestClock();
  if (row.before) row.before();
  deal(row.game, row.number);
  // Counted after the deal, so anything written when the start's own game made way is not taken
  // for the game that ends here.
  const size_t loggedBefore = loggedGames().size();

  bool pressed = false;
  // One answer serves whatever box comes up. The first box that holds the row's button gets it
  // pressed; boxes before and after go to answerOther, which picks Klondike in the chooser that
  // may follow Open and types 777 in the number dialog.
  const auto answer = ProgramFixture::later([&](QWidget* box) {
    QAbstractButton* button = pressed ? nullptr : row.button(box);
    if (!button) return answerOther(box);
    // Set before the click, because the click may bring up further boxes before it returns, and
    // those must not have the button pressed again.
    pressed = true;
    ASSERT_TRUE(button->isEnabled()) << "the window offers no " << button->text().toStdString();
    // A known new deal, which the one press below does not decide.
    fnSeedRandom(kNewDealSeed);
    button->click();
  });
  // Twelve is a ceiling, not a count: the number of boxes differs from row to row, and answers
  // left over are not checked.
  answerNext(std::deque<TAnswer>(12, answer));
  // Read once the game is dealt, so the check below asks for a step of exactly one across the end.
  const int serial = fnGameSerial();
  if (row.won) {
    // The script is picked by game here, not by the row, so a row with a third game needs its own
    // case.
    playScript(*this, row.game == kAceToKing ? "ace-to-king-win.play" : "ninety-one-win.play");
  } else {
    playOnePress(*this);
    // Puts 40 seconds on the old game's clock, so that the 0:00:00 expected later shows a clock
    // that was reset and not one that never moved.
    passSeconds(40);
    // Qt delivers a menu shortcut only in the active window, so the main window is made active
    // before the key.
    QApplication::setActiveWindow(&window());
    QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
  }
  // Both conditions are needed: no modal window is up before the first box appears either, and the
  // button is marked pressed while its window is still open.
  ASSERT_TRUE(QTest::qWaitFor([&] { return pressed && !QApplication::activeModalWidget(); }, 20000))
      << "the window of the end was not offered";
  QTest::qWait(50);

  ASSERT_TRUE(fnGetStateFlag(sfGameInProgress)) << "no game after the end";
  EXPECT_EQ(fnGameSerial(), serial + 1) << "the new game ended, or the old one twice";
  const std::vector<TStatLogLine> logged = loggedGames();
  ASSERT_EQ(logged.size(), loggedBefore + 1) << "the game that ended is not written once";
  EXPECT_EQ(logged.back().gameCode, row.game);
  EXPECT_EQ(logged.back().won, row.won);
  // The deal played, not the one its end dealt.
  EXPECT_EQ(logged.back().dealNumber, row.number);
  EXPECT_TRUE(cardPaintedOnFirstPile(*this)) << "the table is bare";
  EXPECT_EQ(clock(), "0:00:00");

  EXPECT_FALSE(command("mnuUndo").isEnabled()) << "a step to take back at the deal";
  // The press follows the game now stored, not the row: after Open it is a click on Klondike's
  // stock, after a restart of kNinetyOne a drag from pile 1 to pile 7.
  playOnePress(*this);
  EXPECT_EQ(fnUndoStepCount(), 1) << "the press played nothing";
  EXPECT_TRUE(command("mnuUndo").isEnabled());
  EXPECT_TRUE(command("mnuPause").isEnabled());
  passSeconds(5);
  EXPECT_EQ(clock(), "0:00:05") << "the new game's clock does not count";
  // Looked at again after play in the new game, to catch an old game written late or a second
  // time.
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

// The last line of each script must be the deciding move: the test plays the lines before it and
// requires the game to be still in progress.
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
  // The two lines that name the game and number are not moves. A script of 12 lines has 10 moves:
  // playScript plays 9 and lines.back() is the tenth.
  const size_t moves = lines.size() - 2;
  playScript(*this, row.script, moves - 1);
  ASSERT_TRUE(fnGetStateFlag(sfGameInProgress)) << "decided before its last move";
  // The time passes before the deciding move, so 75 seconds, shown as 0:01:15, is the time the
  // game must keep.
  passSeconds(75);
  const std::string atTheMove = clock();
  ASSERT_EQ(atTheMove, "0:01:15");

  // Under the first box the player waits; the clock's ticks come and go.
  // The game is over already: nothing offers to restart it or take a move back.
  QString firstBox;
  std::string underTheBox;
  std::vector<std::string> onUnderTheBox;
  answerNext({[&](QWidget* box) {
    firstBox = box->windowTitle();
    // Three seconds pass on the test's clock with one tick made by hand, then the real wait lets
    // the program's own timers fire. A clock still running would show 0:01:18.
    passSeconds(3);
    QTest::qWait(3000);
    underTheBox = clock();
    // The names are collected while the box is still up and compared later, so a failure lists
    // each command left enabled.
    for (const char* name : {"mnuRestartGame", "mnuUndo", "mnuPause", "mnuSave", "mnuHoldAndExit"})
      if (command(name).isEnabled()) onUnderTheBox.push_back(name);
    answerOther(box);
  }});
  playLine(*this, lines.back());
  ASSERT_TRUE(
      QTest::qWaitFor([] { return !fnGetStateFlag(sfGameInProgress) && !QApplication::activeModalWidget(); }, 20000));
  ASSERT_FALSE(firstBox.isEmpty()) << "no box told the result";
  EXPECT_EQ(underTheBox, atTheMove) << "the clock ran under " << firstBox.toStdString();
  EXPECT_EQ(onUnderTheBox, std::vector<std::string>{})
      << "commands of a game in progress under " << firstBox.toStdString();
  const std::vector<TStatLogLine> logged = loggedGames();
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.back().gameCode, row.game);
  EXPECT_EQ(logged.back().won, row.won);
  EXPECT_EQ(logged.back().dealNumber, row.number);
  // The log must hold the time of the move; 78 would mean that the seconds under the box were
  // counted.
  EXPECT_EQ(logged.back().seconds, 75);
  EXPECT_EQ(clock(), atTheMove);
}

INSTANTIATE_TEST_SUITE_P(EveryWayAGameIsDecided, DecidingMoves, ::testing::ValuesIn(kDecisions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Takes the second of the panel's two labels. Any other number of labels gives a text of its own,
// because an empty string is a real value here: the score panel shows it after a quit.
QString panelValue(QWidget* panel) {
  const auto labels = panel->findChildren<QLabel*>();
  return labels.size() == 2 ? labels[1]->text() : QStringLiteral("(no value)");
}

// Cards are numbered from 1. A grid without cards also passes, and the counter must have been
// opened before this is called.
bool counterShowsNoCard() {
  const TCardCounterGrid& grid = fnCardCounter()->grid();
  for (int card = 1; card <= grid.cardCount(); ++card)
    if (grid.shown(card) != TCounterCell::none) return false;
  return true;
}

// A game decided on the table, quit, or just dealt.
struct TDecidedRow {
  const char* name;
  int game;
  const char* number;
  const char* script;  // played to its end; none: one press only
  bool quit;
  // The state expected of the game and, with it, of the commands that need a game in progress.
  bool inProgress;
};
void PrintTo(const TDecidedRow& row, std::ostream* out) { *out << row.name; }

// The fresh deal is the counterpart of the others: it shows that the commands are enabled when a
// game is on, so commands that are simply off cannot pass the table.
const TDecidedRow kDecidedGames[] = {
    {"Won", kFiveDigits, "0000000000001", "five-digits-win.play", false, false},
    {"WonWithItsOwnMessage", kNinetyOne, "0000000000004", "ninety-one-win.play", false, false},
    {"LostByARule", kClock, "0000000000001", "clock-score.play", false, false},
    {"Quit", kKlondike, "0000000000001", nullptr, true, false},
    {"AFreshDeal", kKlondike, "0000000000001", nullptr, false, true},
};

class DecidedGames : public GameEndFixture, public ::testing::WithParamInterface<TDecidedRow> {};

TEST_P(DecidedGames, OnlyAGameInProgressCanBeRestartedSavedHeldOrBookmarked) {
  const TDecidedRow& row = GetParam();
  startOnTestClock();
  // Opened before the deal, so the counter is up while the game is played and its grid can be read
  // after a quit.
  command("mnuCardCounter").trigger();
  ASSERT_TRUE(fnCardCounter()->isVisible());
  deal(row.game, row.number);
  answerNext(std::deque<TAnswer>(12, later(closeEveryWindow)));
  if (row.script) {
    playScript(*this, row.script);
  } else {
    playOnePress(*this);
    // The press and the seven seconds give the quit row a game with something to clear; on an
    // untouched deal the zeros checked below would prove little.
    passSeconds(7);
  }
  if (row.quit) {
    QApplication::setActiveWindow(&window());
    QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
  }
  ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 20000));
  QTest::qWait(50);
  ASSERT_EQ(fnGetStateFlag(sfGameInProgress), row.inProgress);

  for (const char* name : {"mnuRestartGame", "mnuSave", "mnuHoldAndExit", "mnuSnapshotPosition"})
    EXPECT_EQ(command(name).isEnabled(), row.inProgress) << name;
  EXPECT_TRUE(command("mnuNew").isEnabled());
  if (!row.inProgress) {
    // The keys ask nothing, open nothing and deal nothing.
    bool asked = false;
    answerNext({[&asked](QWidget* box) {
      asked = true;
      closeEveryWindow(box);
    }});
    // Catches a deal made without a question, which the asked flag alone would miss.
    const int serial = fnGameSerial();
    QApplication::setActiveWindow(&window());
    // The keys are sent as well as the menu items read, so a shortcut that works apart from its
    // menu item is noticed.
    QTest::keyClick(&window(), Qt::Key_F2, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    // Leaves time for a box that comes up late, before asked is read.
    QTest::qWait(50);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
    EXPECT_EQ(fnGameSerial(), serial);
  }
  // Only a quit is expected to clear the panels; a decided game keeps its final time on the clock,
  // as DecidingMoves checks. The score becomes empty, not 0.
  if (row.quit) {
    EXPECT_EQ(clock(), "0:00:00");
    EXPECT_EQ(panelValue(window().movesPanel()), "0");
    EXPECT_EQ(panelValue(window().scorePanel()), "");
    EXPECT_TRUE(counterShowsNoCard()) << "the card counter shows the quit game";
  }
  command("mnuCardCounter").trigger();
}

INSTANTIATE_TEST_SUITE_P(EveryWayAGameStops, DecidedGames, ::testing::ValuesIn(kDecidedGames),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that holds a board already won, as Save once wrote it after the win.
TEST_F(GameEndFixture, ASavedWonBoardIsRefusedAsOverAndNeverRecorded) {
  startOnTestClock();
  deal(kNinetyOne, "0000000000004");
  answerNext(std::deque<TAnswer>(12, later(closeEveryWindow)));
  playScript(*this, "ninety-one-win.play");
  ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 20000));
  ASSERT_FALSE(fnGetStateFlag(sfGameInProgress));
  std::vector<std::string> lines;
  std::string error;
  // The lines are captured directly from the finished board, because the Save command is disabled
  // once the game is over.
  ASSERT_TRUE(fnSavedGameLines(fnCaptureSavedGame(), lines, error)) << error;
  const std::string saved = home / "won.gam";
  ASSERT_TRUE(fnWriteLineFileAtomic(saved, lines));
  const std::string scoring = fnReadCfgField(m_ScoreKind);
  const std::vector<std::string> hiScores = fnReadHiScoreRows(true, kNinetyOne, scoring);
  // Without a row from the win, the comparison at the end would only find two empty tables equal.
  ASSERT_FALSE(fnIsEmptyHiScoreRow(hiScores[0])) << "the win made no hi-score row";
  // Gives the opening a game in progress to replace. That game is expected in the log as lost, the
  // one line added after loggedBefore.
  deal(kKlondike, "0000000000001");
  const size_t loggedBefore = loggedGames().size();
  QStringList said;
  // Notes the text of messages only; other windows are closed without a trace in said.
  const auto tell = [&said](QWidget* box) {
    if (auto* message = qobject_cast<QMessageBox*>(box)) said << message->text();
    closeEveryWindow(box);
  };
  // The order follows the boxes: the first is answered by openSavedGame, the file dialog picks the
  // won board, and the rest are told. Four of these leave room for unexpected messages, so the
  // count of one below can fail with their texts.
  answerNext({later(openSavedGame),
              [saved](QWidget* box) {
                if (auto* dialog = expectBox<QFileDialog>(box)) pickFile(*dialog, saved);
              },
              tell, tell, tell, tell});
  command("mnuOpen").trigger();
  ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 20000));
  QTest::qWait(50);

  ASSERT_EQ(said.size(), 1) << said.join(" / ").toStdString();
  EXPECT_TRUE(said[0].contains("This game is already over.")) << said[0].toStdString();
  // Neither game is left in play: the Klondike has been given up and the won board is not taken
  // up.
  EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
  EXPECT_FALSE(fnGetStateFlag(sfClockRunning));
  EXPECT_FALSE(command("mnuRestartGame").isEnabled());
  EXPECT_FALSE(command("mnuSave").isEnabled());
  // Only the Klondike deal that made way is written.
  const std::vector<TStatLogLine> logged = loggedGames();
  ASSERT_EQ(logged.size(), loggedBefore + 1);
  EXPECT_EQ(logged.back().gameCode, kKlondike);
  EXPECT_FALSE(logged.back().won);
  // The rows must match those from the real win, so opening the board has not entered its result a
  // second time.
  EXPECT_EQ(fnReadHiScoreRows(true, kNinetyOne, scoring), hiScores);
}

}  // namespace
