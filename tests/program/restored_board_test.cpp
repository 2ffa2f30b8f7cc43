// A game brought back by each route of the File menu, or drawn again at other
// window sizes, is the game that was left: every pile with its cards' faces,
// the score and the move count. Drawing never plays a step of its own.
#include <QScrollArea>
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/cfg_register.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/board_snapshot.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/board/board_piles.h"
#include "engine/game/end_game.h"
#include "engine/game/game_start.h"
#include "engine/ports/table_view.h"
#include "end_game_steps.h"
#include "layout/pile_geometry.h"
#include "player_steps.h"
#include "script_moves.h"
#include "render/card_motion.h"
#include "shell/saved/hold_and_exit_dialog.h"
#include "shell/saved/saved_game_commands.h"
#include "tutor/demo_run.h"
#include "tutor/tutor.h"
#include "whole_drawing.h"

namespace {

// What the player left: the board, the score and the move count.
struct TLeftGame {
  TBoardSnapshot board;
  std::string score;
  int moves = 0;
  bool operator==(const TLeftGame&) const = default;
};

TLeftGame leftGame() {
  TLeftGame game;
  fnPilesToStrings(game.board);
  game.score = fnTrimStr(fnReadCfgField(m_Score));
  game.moves = StateInts[siMoveCount] + StateInts[siUndoCount];
  return game;
}

// The lines that differ, for the failure's message.
std::string changes(const TLeftGame& before, const TLeftGame& after) {
  std::ostringstream text;
  for (size_t i = 0; i < std::max(before.board.size(), after.board.size()); ++i) {
    const std::string a = i < before.board.size() ? before.board[i] : "-";
    const std::string b = i < after.board.size() ? after.board[i] : "-";
    if (a != b) text << "line " << i << ": " << a << " -> " << b << "\n";
  }
  if (before.score != after.score) text << "score " << before.score << " -> " << after.score << "\n";
  if (before.moves != after.moves) text << "moves " << before.moves << " -> " << after.moves << "\n";
  return text.str();
}

// Public: the rows of a table of routes drive it.
class RestoredBoard : public ProgramFixture {
 public:
  void SetUp() override {
    ProgramFixture::SetUp();
    dialogs_ = SavedGameDialogs;
  }
  void TearDown() override {
    SavedGameDialogs = dialogs_;
    ProgramFixture::TearDown();
  }

  void startQuietly() {
    startProgram();
    quietly();
  }
  // No question before a game is left, and no flight or sound to wait for.
  static void quietly() {
    fnWriteCfgField(m_ConfirmQuitGame, "N");
    fnWriteCfgField(m_DealAnimation, "N");
    fnWriteCfgField(m_CardsAnimate, "N");
    fnWriteCfgField(m_SoundsEnabled, "N");
  }

  // The File menu's Save into a file of the test, then the file opened.
  void saveAndOpen() {
    const std::string file = home / "left.gam";
    SavedGameDialogs.chooseSaveFile = [file](const std::string&, const std::string&) { return file; };
    SavedGameDialogs.askYesNoCancel = [](const std::string&) { return 1; };
    SavedGameDialogs.chooseOpenFile = [file](const std::string&) { return file; };
    answerNext({answerOther, answerOther});
    command("mnuSave").trigger();
    ASSERT_TRUE(fnOpenSavedGame());
    QTest::qWait(50);
  }

  // Hold and exit, and the program started again.
  void holdAndResume() {
    answerNext({[](QWidget* box) {
      if (auto* hold = qobject_cast<TfrmHoldAndExit*>(box)) hold->btnSave->click();
      else cancel(box);
    }});
    command("mnuHoldAndExit").trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window().isVisible(); }, 5000));
    program_.reset();
    // The newsletter's invitation may come at any later start.
    startProgram({[](QWidget* box) {
      if (box->objectName() != "frmNews") ADD_FAILURE() << "a box at the resume: " << box->objectName().toStdString();
      cancel(box);
    }});
    quietly();
  }

  // A bookmark inserted, and the game taken back to it.
  void bookmarkAndGoBack() {
    SavedGameDialogs.askOkCancel = [](const std::string&) { return true; };
    command("mnuSnapshotPosition").trigger();
    ASSERT_TRUE(command("mnuUndoToSnapshot").isEnabled());
    command("mnuUndoToSnapshot").trigger();
    QTest::qWait(50);
  }

  // The window at three sizes, the table drawn again whole at each.
  void drawAtThreeSizes() {
    for (const QSize size : {QSize(800, 600), QSize(1280, 1000), QSize(1024, 768)}) {
      window().resize(size);
      QTest::qWait(50);
      fnTableView().repaintTable();
      table().repaint();
      QApplication::processEvents();
    }
  }

 private:
  TSavedGameDialogs dialogs_;
};

struct TPlayedGame {
  const char* name;
  const char* script;
  size_t moves;
  // The player turns uncovered cards up by hand ("Automatic face-up" off).
  bool turnsUpByHand = false;
};

// Games with face-down cards or numbered piles, some way into a script: the
// clock game with seven piles still showing backs, and its pile 13 a King.
const TPlayedGame kPlayedGames[] = {
    {"ClockWithBacksLeft", "clock-score.play", 41},
    {"Klondike", "klondike-win.play", 20},
    {"Spider", "spider-win.play", 12},
    {"MontanaGaps", "montana-score.play", 6},
    {"MemoryPairs", "pairs-win.play", 8},
};

struct TRoute {
  const char* name;
  void (RestoredBoard::*bringBack)();
};

const TRoute kRoutes[] = {
    {"SaveThenOpen", &RestoredBoard::saveAndOpen},
    {"HoldThenResume", &RestoredBoard::holdAndResume},
    {"BookmarkThenGoTo", &RestoredBoard::bookmarkAndGoBack},
    {"FullRepaintAtThreeSizes", &RestoredBoard::drawAtThreeSizes},
};

// The scripts' own runs, move by move against a full repaint, are the
// drawing test's; here the one run with a setting of its own: a player who
// turns uncovered cards up by hand presses a back to select it.
const TPlayedGame kSteppedByHand[] = {
    {"IsabelTurningUpByHand", "isabel-win.play", 6, true},
};

}  // namespace

TEST_F(RestoredBoard, EveryRouteBringsBackTheGameAsItWasLeft) {
  startQuietly();
  for (const TPlayedGame& game : kPlayedGames) {
    for (const TRoute& route : kRoutes) {
      SCOPED_TRACE(std::string(game.name) + " " + route.name);
      // The game left before is given up first, its boxes answered.
      answerNext({answerOther, answerOther, answerOther});
      if (fnGetStateFlag(sfGameInProgress)) fnEndGame();
      QTest::qWait(20);
      ASSERT_NO_FATAL_FAILURE(playOpening(*this, game.script, game.moves));
      const TLeftGame left = leftGame();
      ASSERT_NO_FATAL_FAILURE((this->*route.bringBack)());
      ASSERT_TRUE(fnGetStateFlag(sfGameInProgress));
      const TLeftGame back = leftGame();
      EXPECT_EQ(back, left) << changes(left, back);
      // And the table drawn once more plays nothing either.
      drawAtThreeSizes();
      const TLeftGame drawn = leftGame();
      EXPECT_EQ(drawn, left) << changes(left, drawn);
    }
  }
}

// Every built-in game, dealt and a few steps of the demonstration played, is
// the same game after its table is drawn again and the window resized.
TEST_F(RestoredBoard, DrawingNeverChangesAGame) {
  startQuietly();
  for (int code = 0; code < static_cast<int>(MainGame.m_Catalogue.size()); ++code) {
    if (MainGame.GameNameOfCode(code).empty()) continue;
    SCOPED_TRACE(std::to_string(code) + " " + MainGame.GameNameOfCode(code));
    answerNext({answerOther, answerOther, answerOther});
    ASSERT_NO_FATAL_FAILURE(deal(code, "7"));
    {
      const TFlightsNotWaited flights;
      TDemoRun demo;
      TTutorScreen screen;
      demo.begin();
      for (int step = 0; step < 3 && demo.step(screen);) ++step;
      MainGame.m_TutorState = kTutorNone;
    }
    QApplication::processEvents();
    if (!fnGetStateFlag(sfGameInProgress)) continue;
    const TLeftGame played = leftGame();
    drawAtThreeSizes();
    const TLeftGame drawn = leftGame();
    EXPECT_EQ(drawn, played) << changes(played, drawn);
  }
}

// After each move a game's table drawn by steps is the table drawn whole:
// a pile the move draws again in the wrong place, or a mark left where none
// belongs, shows up as differing pixels.
TEST_F(RestoredBoard, EveryMoveLeavesThePictureAFullRepaintDraws) {
  startQuietly();
  for (const TPlayedGame& game : kSteppedByHand) {
    SCOPED_TRACE(game.name);
    answerNext({answerOther, answerOther, answerOther});
    if (fnGetStateFlag(sfGameInProgress)) fnEndGame();
    fnWriteCfgField(m_AutomaticFaceUp, game.turnsUpByHand ? "N" : "Y");
    ASSERT_NO_FATAL_FAILURE(playOpening(*this, game.script, 0));
    EXPECT_EQ(differenceFromWholeDrawing(table()), "") << "as dealt";
    const std::vector<std::string> lines = fnPlayScriptLines(game.script);
    ASSERT_GE(lines.size(), game.moves + 2);
    for (size_t i = 2; i < game.moves + 2; ++i) {
      ASSERT_NO_FATAL_FAILURE(playScriptMove(*this, lines[i]));
      ASSERT_TRUE(fnGetStateFlag(sfGameInProgress)) << "ended at " << lines[i];
      EXPECT_EQ(differenceFromWholeDrawing(table()), "") << "after " << lines[i];
    }
  }
}
