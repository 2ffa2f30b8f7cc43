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

// A few pixels inside the top-left corner of a card, where a fan shows it.
QPoint gripOf(int card) {
  int x = 0, y = 0;
  EXPECT_TRUE(fnCardPlaceOnPile(card, fnPileNameOfLocation(fnLocateCard(card)), x, y)) << card;
  return {x + 6, y + 6};
}

const TPileString& cardsOf(const std::string& pile) {
  return pile == kWasteName ? StockPiles[kWasteSlot] : *fnPilePlaceOfName(pile).pile;
}

// The count-th card from the top of a pile.
int cardFromTop(const std::string& pile, int count) {
  const TPileString& cards = cardsOf(pile);
  return fnPileCodeAt(cards, static_cast<size_t>(fnPilePositionCount(cards) - count) * kCodeWidth);
}

// The n-th card from the bottom, gaps not counted; the top card without n.
int pressedCard(const std::string& pile, int n) {
  int last = 0;
  for (const int code : fnPileCodes(cardsOf(pile))) {
    if (code <= 0) continue;
    last = code;
    if (--n == 0) return code;
  }
  return last;
}

// One line of a script, with the mouse.
void playMove(ProgramFixture& f, const std::string& line) {
  std::istringstream words(line);
  std::string verb, pile, kind;
  int count = 0, index = 0;
  words >> verb >> pile >> count >> kind >> index;
  const TFlightsNotWaited flights;
  if (verb == "stock" || pile == kStockName)
    return click(f, {MainGame.GetStockX(kStockSlot) + 10, MainGame.GetStockY(kStockSlot) + 10});
  if (verb == "press") return click(f, gripOf(pressedCard(pile, count)));
  if (verb == "place") return playLine(f, line);
  ASSERT_EQ(verb, "drop") << line;
  const QPoint to =
      kind == "foundation" ? middleOf(fnFoundationPileName(index), index - 1) : ProgramFixture::topCardOf(index);
  f.drag(gripOf(cardFromTop(pile, count)), to);
}

// A script's game and deal, and its first moves played.
void playOpening(ProgramFixture& f, const char* script, size_t moves) {
  const std::vector<std::string> lines = fnPlayScriptLines(script);
  ASSERT_GE(lines.size(), moves + 2);
  std::string game = lines[0].substr(5);
  game.erase(std::remove(game.begin(), game.end(), '"'), game.end());
  const int code = fnStrToIntDef(game, MainGame.GameCodeOfName(game));
  ASSERT_GE(code, 0) << lines[0];
  deal(code, lines[1].substr(5).c_str());
  for (size_t i = 2; i < moves + 2; ++i) {
    ASSERT_NO_FATAL_FAILURE(playMove(f, lines[i]));
    ASSERT_TRUE(fnGetStateFlag(sfGameInProgress)) << "ended at " << lines[i];
  }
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

// Special games whose moves draw more than their piles: a matched pair
// leaving a gap at the start of its row, a score panel under a waste whose
// depth changes, captions over the waste and over the foundations.
const TPlayedGame kSteppedGames[] = {
    {"MemoryPairs", "pairs-win.play", 4},
    {"PokerSquares", "poker-squares-win.play", 3},
    {"Turnstile", "turnstile-win.play", 3},
    {"Calculation", "calculation-win.play", 9},
    // A press on a back selects that card; a waste card pressed to the
    // foundation; a Queen that follows her King up as dealt; cards of the
    // sixth row taken from under the seventh.
    {"Isabel", "isabel-win.play", 6},
    {"IsabelTurningUpByHand", "isabel-win.play", 6, true},
    {"Recall", "recall-win.play", 8},
    {"RoyalWedding", "royal-wedding-score.play", 3},
    {"Pyramid", "pyramid-win.play", 9},
    {"Sphinx", "sphinx-win.play", 9},
    {"PyramidOfSevens", "pyramid-of-sevens-score.play", 6},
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
  for (const TPlayedGame& game : kSteppedGames) {
    SCOPED_TRACE(game.name);
    answerNext({answerOther, answerOther, answerOther});
    if (fnGetStateFlag(sfGameInProgress)) fnEndGame();
    fnWriteCfgField(m_AutomaticFaceUp, game.turnsUpByHand ? "N" : "Y");
    ASSERT_NO_FATAL_FAILURE(playOpening(*this, game.script, 0));
    EXPECT_EQ(differenceFromWholeDrawing(table()), "") << "as dealt";
    const std::vector<std::string> lines = fnPlayScriptLines(game.script);
    ASSERT_GE(lines.size(), game.moves + 2);
    for (size_t i = 2; i < game.moves + 2; ++i) {
      ASSERT_NO_FATAL_FAILURE(playMove(*this, lines[i]));
      ASSERT_TRUE(fnGetStateFlag(sfGameInProgress)) << "ended at " << lines[i];
      EXPECT_EQ(differenceFromWholeDrawing(table()), "") << "after " << lines[i];
    }
  }
}
