// Which commands the window offers before a game, during one, after a move
// and once the game has ended.
#include <QAction>
#include <QLabel>
#include <functional>
#include <vector>

#include "engine/board/board_queries.h"
#include "engine/board/move_counter.h"
#include "engine/game/end_game.h"
#include "engine/board/main_game.h"
#include "engine/board/undo_history.h"
#include "shell/main_window/pause.h"
#include "engine/play/pile_action.h"
#include "engine/play/stock_actions.h"
#include "engine/rules/rule_params.h"
#include "main_window_fixture.h"

namespace {

class CommandStateTest : public TMainWindowFixture {
 protected:
  bool enabled(const char* name) const { return window_->action(name)->isEnabled(); }

  void expectEnabled(std::initializer_list<const char*> names, bool expected) const {
    for (const char* name : names) EXPECT_EQ(enabled(name), expected) << name;
  }
};

// The program connects these commands; connected stand-ins let the state show.
void connectProgramCommands(TfrmMain& window) {
  for (const char* name : {"mnuNew", "mnuRestartGame", "mnuQuitGame", "mnuHoldAndExit", "mnuSave",
                           "mnuSnapshotPosition", "mnuUndoToSnapshot"})
    window.connectCommand(name, [] {});
}

TEST_F(CommandStateTest, BeforeAnyGameOnlyWindowCommandsAreOffered) {
  connectProgramCommands(*window_);
  expectEnabled({"mnuNew", "mnuRestartGame", "mnuUndo", "mnuRedo", "mnuAutoPlay", "mnuPause", "mnuQuitGame", "mnuRules",
                 "mnuTutorSuggestMove", "mnuTutorDemo"},
                false);
  expectEnabled({"mnuEsci", "mnuFullScreen", "mnuContents"}, true);
}

TEST_F(CommandStateTest, AStartedGameOffersItsCommands) {
  connectProgramCommands(*window_);
  startGame(0);
  expectEnabled({"mnuNew", "mnuRestartGame", "mnuAutoPlay", "mnuPause", "mnuQuitGame", "mnuRules"}, true);
  // Nothing to take back yet.
  expectEnabled({"mnuUndo", "mnuRedo"}, false);
}

TEST_F(CommandStateTest, AMoveCountsAndLeavesUndoOn) {
  connectProgramCommands(*window_);
  startGame(0);
  const int card = fnTopCardOf(StockPiles, 0);
  ASSERT_GT(card, 0);
  fnPressStock();
  fnReleaseStock();
  ASSERT_TRUE(fnDoPileAction(static_cast<int16_t>(card), "Mazzo_Vis"));
  QCoreApplication::processEvents();
  EXPECT_TRUE(enabled("mnuUndo"));
  EXPECT_FALSE(enabled("mnuRedo"));
  const auto labels = window_->movesPanel()->findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 2);
  EXPECT_EQ(labels[1]->text(), "1");
}

TEST_F(CommandStateTest, AnEndedGameStopsPauseAndQuitButKeepsNewGame) {
  connectProgramCommands(*window_);
  startGame(0);
  fnEndGame();
  expectEnabled({"mnuPause", "mnuQuitGame", "mnuSnapshotPosition", "mnuUndoToSnapshot", "mnuRestartGame", "mnuSave",
                 "mnuHoldAndExit"},
                false);
  expectEnabled({"mnuNew", "mnuRules"}, true);
  EXPECT_FALSE(fnGetStateFlag(sfClockRunning));
}

// Each command follows what the game in progress allows, whatever turned
// the state on or off before.
TEST_F(CommandStateTest, EachCommandFollowsTheStateOfTheGame) {
  connectProgramCommands(*window_);
  struct TRow {
    const char* state;
    std::function<void()> make;
    std::vector<const char*> on;
    std::vector<const char*> off;
  };
  const TRow rows[] = {
      {"a move to take back",
       [] { fnPushUndoSnapshot(true, true); },
       {"mnuUndo", "mnuPause", "mnuQuitGame", "mnuSnapshotPosition", "mnuSave"},
       {"mnuRedo", "mnuUndoToSnapshot"}},
      {"no card on the table",
       [] {
         fnEndGame();
         for (TPileGroup* group : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
           for (TPileString& pile : *group) pile.clear();
       },
       {"mnuNew"},
       {"mnuSave"}},
      {"a step to redo",
       [] {
         fnPushUndoSnapshot(true, true);
         RedoStock.push_back(UndoStock.back());
       },
       {"mnuRedo"},
       {}},
      {"a bookmark stored", [] { fnWriteCfgField(m_BookmarkFile, "bookmark.dat"); }, {"mnuUndoToSnapshot"}, {}},
      {"a game that keeps no steps",
       [] {
         fnPushUndoSnapshot(true, true);
         RuleParams[rpNoSaveOrUndo] = 1;
       },
       {"mnuPause", "mnuQuitGame"},
       {"mnuUndo", "mnuSave", "mnuHoldAndExit", "mnuSnapshotPosition"}},
      {"a game of a series", [] { MainGame.m_SeriesGameNum = 2; }, {"mnuNew", "mnuPause"}, {"mnuRestartGame"}},
      {"a paused game",
       [] {
         fnPushUndoSnapshot(true, true);
         fnSetPause(true);
       },
       {"mnuPause", "mnuNew"},
       {"mnuUndo", "mnuAutoPlay", "mnuSnapshotPosition"}},
      {"an ended game",
       [] {
         fnPushUndoSnapshot(true, true);
         fnEndGame();
       },
       {"mnuNew", "mnuRules"},
       {"mnuUndo", "mnuAutoPlay", "mnuPause", "mnuQuitGame", "mnuSnapshotPosition", "mnuUndoToSnapshot",
        "mnuRestartGame", "mnuSave", "mnuHoldAndExit"}},
  };
  for (const TRow& row : rows) {
    startGame(0);
    row.make();
    fnUpdateCommandState();
    for (const char* name : row.on) EXPECT_TRUE(enabled(name)) << row.state << ": " << name;
    for (const char* name : row.off) EXPECT_FALSE(enabled(name)) << row.state << ": " << name;
    fnWriteCfgField(m_BookmarkFile, "");
    MainGame.m_SeriesGameNum = 0;
    fnSetPause(false);
    fnEndGame();
  }
}

TEST_F(CommandStateTest, ACommandWaitingForItsWindowStaysOffUntilConnected) {
  startGame(0);
  EXPECT_FALSE(enabled("mnuSelect"));
  EXPECT_FALSE(window_->commandAvailable("mnuSelect"));
  window_->connectCommand("mnuSelect", [] {});
  EXPECT_TRUE(enabled("mnuSelect"));
  fnSetGameOpen(false);
  EXPECT_FALSE(enabled("mnuSelect"));
}

TEST_F(CommandStateTest, TutorCommandsFollowTheHintRuleOnlyWhileAGameIsOpen) {
  for (const char* name : {"mnuTutorSuggestMove", "mnuTutorDemo"}) window_->connectCommand(name, [] {});
  struct {
    int hints;
    bool open;
    bool expected;
  } const cases[] = {{1, true, true}, {0, true, false}, {1, false, false}, {0, false, false}};
  for (const auto& c : cases) {
    RuleParams[rpHintsAvailable] = static_cast<int16_t>(c.hints);
    fnSetGameOpen(c.open);
    EXPECT_EQ(enabled("mnuTutorSuggestMove"), c.expected) << c.hints << " " << c.open;
    EXPECT_EQ(enabled("mnuTutorDemo"), c.expected) << c.hints << " " << c.open;
  }
}

TEST_F(CommandStateTest, ADisabledButtonShowsItsOwnGreyedPicture) {
  startGame(0);
  QAction* undo = window_->action("mnuUndo");
  const QImage shown = undo->icon().pixmap(QSize(17, 17), QIcon::Normal).toImage();
  const QImage greyed = undo->icon().pixmap(QSize(17, 17), QIcon::Disabled).toImage();
  ASSERT_FALSE(shown.isNull());
  ASSERT_FALSE(greyed.isNull());
  EXPECT_NE(shown, greyed);
  // Every pixel of the greyed picture is grey.
  for (int y = 0; y < greyed.height(); ++y)
    for (int x = 0; x < greyed.width(); ++x) {
      const QRgb pixel = greyed.pixel(x, y);
      if (qAlpha(pixel) == 255) {
        EXPECT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel));
      }
    }
}

TEST_F(CommandStateTest, SubtractedMovesMayGoBelowZeroInTheLabel) {
  StateInts[siMoveCount] = 1;
  StateInts[siUndoCount] = 2;
  fnSubtractMoves(3);
  const auto labels = window_->movesPanel()->findChildren<QLabel*>();
  EXPECT_EQ(labels[1]->text(), "0");
  EXPECT_EQ(StateInts[siMoveCount], -2);
}

}  // namespace
