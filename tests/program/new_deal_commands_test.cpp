// The game commands follow every deal, however it started: after a game has
// ended, a move in the next deal turns Undo on, Ctrl+Z takes it back and
// offers Redo, and Autoplay and the bookmark commands are as the game
// allows. And the windows a win opens take the mouse like any other.
#include <QAbstractItemView>
#include <QComboBox>
#include <QMessageBox>
#include <QToolButton>
#include <functional>
#include <string>

#include "catalogue/favorite_list.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/game/autoplay_toggle.h"
#include "engine/game/end_game.h"
#include "engine/game/game_start.h"
#include "engine/rules/rule_params.h"
#include "player_steps.h"
#include "program_fixture.h"
#include "shell/catalogue/game_number_dialog.h"
#include "shell/main_window/current_game.h"
#include "shell/players/multi_player_windows.h"
#include "shell/series/series_manager.h"
#include "shell/stats/stats_game_won.h"
#include "shell/stats/stats_log_window.h"
#include "shell/stats/stats_window.h"
#include "stats/series_store.h"

namespace {

// The type MainGame.GameTypeOfCode must give for the game a random Klondike command deals. It is a
// type and not a game code: many games can share it, so that row cannot compare with kKlondike.
constexpr int kKlondikeType = 5;
constexpr int kNinetyOne = 87;

// Each pile ends in a bar so that a card passing between neighbours shows: piles "AB" and "" give
// "AB||", while "A" and "B" give "A|B|". Only the stock and the tableau are read, so a change
// confined to other piles leaves the text the same.
std::string cardsOnTable() {
  std::string all;
  for (const auto& pile : StockPiles) all += pile + "|";
  for (const auto& pile : TableauPiles) all += pile + "|";
  return all;
}

// The window is made active first because Qt matches shortcuts against the active window; after a
// dialog has closed, the key could otherwise reach no command. The short wait lets queued events
// run before the caller looks at the result.
void pressKey(ProgramFixture& f, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QApplication::setActiveWindow(&f.window());
  QTest::keyClick(&f.window(), key, modifiers);
  QTest::qWait(20);
}

// A press on the stock through the table's mouse: a card turned or a row dealt.
void pressStock(ProgramFixture& f) {
  const TFlightsNotWaited flights;
  // Half a card in from the slot's corner both ways, so the click lands mid-card whatever the card
  // size: a slot at x 10 with cards 80 wide is pressed at x 50.
  const QPoint stock(MainGame.GetStockX(kStockSlot) + CardWidth / 2, MainGame.GetStockY(kStockSlot) + CardHeight / 2);
  QTest::mouseClick(&f.table(), Qt::LeftButton, {}, stock);
  QTest::qWait(20);
}

// Answers whatever the start of a deal asks: a question is answered OK,
// a window offering a game plays the one the test names.
struct TAnswers {
  // Called for windows that are not message boxes, since those return before it. Left empty, such
  // a window is cancelled.
  std::function<void(QWidget*)> onWindow;
  void operator()(QWidget* box) const {
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
      // OK is preferred, then Yes, then whatever button comes first, so a question without either
      // of the two still gets closed.
      QAbstractButton* ok = message->button(QMessageBox::Ok);
      if (!ok) ok = message->button(QMessageBox::Yes);
      if (!ok) ok = message->buttons().first();
      return ok->click();
    }
    if (onWindow) return onWindow(box);
    ProgramFixture::cancel(box);
  }
};

// Must be called before the command that opens the boxes, as a modal box holds its caller until it
// is answered. Six copies of one answer are queued, so the order of questions and windows does not
// matter up to six boxes. Anything onWindow captures by reference has to outlive them.
void answerWith(ProgramFixture& f, std::function<void(QWidget*)> onWindow) {
  const auto answer = ProgramFixture::later(TAnswers{std::move(onWindow)});
  f.answerNext({answer, answer, answer, answer, answer, answer});
}

// The game just played is won, and its game-won window presses a button.
void winAndPress(ProgramFixture& f, const char* button, std::function<void(QWidget*)> afterwards = {}) {
  fnCfgWriteInteger("Preference", "Winning_Animations_Time", 1);
  answerWith(f, [button, afterwards](QWidget* box) {
    // The game-won window and the windows its button opens all come through this one function, so
    // the cast tells them apart and the later ones go on to afterwards.
    if (auto* won = qobject_cast<TfrmGameWon*>(box)) {
      QToolButton* pressed = won->button(button);
      // A click on a disabled button does nothing in Qt and the window would stay up, so that case
      // is reported and the window cancelled instead.
      if (pressed && pressed->isEnabled()) return pressed->click();
      ADD_FAILURE() << button << " is not offered";
      return ProgramFixture::cancel(box);
    }
    if (afterwards) return afterwards(box);
    ProgramFixture::cancel(box);
  });
  // The win is declared through the flag rather than played, so it has to be set before fnEndGame
  // runs.
  fnSetStateFlag(sfGameWon, true);
  fnEndGame();
}

void typeNumber(QWidget* box, const std::string& number) {
  auto* dialog = expectBox<TfrmSelectGameNumber>(box);
  if (!dialog) return;
  dialog->cboNumbers->setEditText(QString::fromStdString(number));
  dialog->btnOk->click();
}

std::string dealNumber() { return fnTrimStr(fnReadCfgField(m_DealNumber)); }

// One way to start a deal. The name also becomes the test's suffix, so it must be unique and hold
// only letters and digits or underscores.
struct TStartRow {
  const char* name;
  // Runs with the first game still in progress and one move made. An ASSERT that fails inside it
  // leaves only this function; the test body goes on to its own checks.
  std::function<void(ProgramFixture&)> start;
  // A new deal, with nothing to take back (a bookmark, a held or a saved game goes on in its game).
  bool freshDeal = true;
};

// GoogleTest finds this by argument type and prints the name in messages, where it would otherwise
// dump the row's bytes.
void PrintTo(const TStartRow& row, std::ostream* out) { *out << row.name; }

class NewDealCommands : public ProgramFixture, public ::testing::WithParamInterface<TStartRow> {};

// Each start has to leave a game in progress with a stock that can be pressed, because the test
// presses it next. Rows that expect boxes queue their answers before triggering the command.
const TStartRow kStarts[] = {
    {"TheChooserWithTheSameGame",
     [](ProgramFixture& f) {
       answerWith(f, ProgramFixture::pressOk);
       pressKey(f, Qt::Key_Q, Qt::ControlModifier);
     }},
    {"TheChooserWithAnotherGame",
     [](ProgramFixture& f) {
       answerWith(f, [](QWidget* box) {
         if (auto* chooser = expectBox<TfrmOpenGame>(box)) chooseGame(*chooser, "Klondike");
       });
       f.command("mnuOpen").trigger();
       EXPECT_EQ(storedGame(), kKlondike);
     }},
    {"F2", [](ProgramFixture& f) { pressKey(f, Qt::Key_F2); }},
    {"CtrlF2",
     [](ProgramFixture& f) {
       // With no window handler, questions are still accepted and any other window is cancelled.
       answerWith(f, {});
       pressKey(f, Qt::Key_F2, Qt::ControlModifier);
     }},
    {"F3WithTheSameNumber",
     [](ProgramFixture& f) {
       // Read before the key is pressed, while the field still holds the first deal's number, and
       // captured by value for the answer.
       const std::string number = dealNumber();
       answerWith(f, [number](QWidget* box) { typeNumber(box, number); });
       pressKey(f, Qt::Key_F3);
       EXPECT_EQ(dealNumber(), number);
     }},
    {"F3WithAnotherNumber",
     [](ProgramFixture& f) {
       answerWith(f, [](QWidget* box) { typeNumber(box, "12345"); });
       pressKey(f, Qt::Key_F3);
       // Compared as a number because the field can hold leading zeros, like the 0000000000004
       // another test writes; text that is no number becomes 0 and fails.
       EXPECT_EQ(fnStrToIntDef(dealNumber(), 0), 12345);
     }},
    {"TheGameWonNew", [](ProgramFixture& f) { winAndPress(f, "tbNew_Large"); }},
    {"TheGameWonRestart", [](ProgramFixture& f) { winAndPress(f, "tbRestart_Large"); }},
    // A random favourite, Klondike the only one: every game of a type has no stock to press.
    {"TheGameWonRandom",
     [](ProgramFixture& f) {
       TIniFile prefs = fnCfgFile();
       ASSERT_TRUE(fnWriteFavorites(prefs, {{1, kKlondike, "Klondike"}}));
       MainGame.m_RandomGameType = 1;
       winAndPress(f, "tbRandom_Large");
       EXPECT_EQ(storedGame(), kKlondike);
     }},
    {"TheGameWonSelect",
     [](ProgramFixture& f) { winAndPress(f, "tbSelect_Large", [](QWidget* box) { typeNumber(box, "777"); }); }},
    {"ARandomGameOfAType",
     [](ProgramFixture& f) {
       // Some games of the type deal every card: the player asks again until one has a stock to press.
       for (int tries = 0; tries < 20 && (tries == 0 || StockPiles[kStockSlot].empty()); ++tries) {
         // Queued afresh each round, as every round leaves the deal before it. The first round
         // runs whatever the stock holds, or the earlier game's stock would end the loop before
         // any random deal; after that the first deal with a stock stops it, with 20 rounds at
         // most.
         answerWith(f, {});
         f.command("mnuRandom_Klondike").trigger();
       }
       ASSERT_FALSE(StockPiles[kStockSlot].empty());
       EXPECT_EQ(MainGame.GameTypeOfCode(storedGame()), kKlondikeType);
     }},
    {"AFavourite",
     [](ProgramFixture& f) {
       TIniFile prefs = fnCfgFile();
       ASSERT_TRUE(fnWriteFavorites(prefs, {{1, kKlondike, "Klondike"}}));
       answerWith(f, {});
       pressKey(f, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
       EXPECT_EQ(storedGame(), kKlondike);
     }},
    {"TheLogsPlay",
     [](ProgramFixture& f) {
       // Ended before the statistics open, so that the log has the game just left as a row to play
       // again.
       fnEndGame();
       answerWith(f, [](QWidget* box) {
         // A plain cast, since this same function is called again for the log window that btnLog
         // opens.
         if (auto* statistics = qobject_cast<TfrmStatistics*>(box)) {
           statistics->TabbedNotebook1->setCurrentIndex(1);
           return statistics->findChild<QPushButton*>("btnLog")->click();
         }
         if (auto* log = expectBox<TfrmStatisLog>(box))
           if (selectGameRow(log->stgLog, 3, "Spider")) log->btnPlay->click();
       });
       f.command("mnuGameStatistics").trigger();
     }},
    {"TheStatisticsPlay",
     [](ProgramFixture& f) {
       answerWith(f, [](QWidget* box) {
         if (auto* statistics = expectBox<TfrmStatistics>(box)) {
           statistics->TabbedNotebook1->setCurrentIndex(2);
           if (selectGameRow(statistics->stgGames, 0, "Klondike"))
             statistics->findChild<QPushButton*>("btnPlay")->click();
         }
       });
       f.command("mnuGameStatistics").trigger();
       EXPECT_EQ(storedGame(), kKlondike);
     }},
    // A held or saved game comes back with its moves to take back.
    {"AHeldGameResumed", [](ProgramFixture& f) { holdGameAndRestart(f); }, false},
    {"ASavedGameLoaded",
     [](ProgramFixture& f) {
       // The game is written while it is still in progress, then ended, so what comes back can
       // only come from the file.
       const std::string saved = f.home / "saved.gam";
       std::string reason;
       ASSERT_TRUE(fnSaveHeldGame(saved, reason)) << reason;
       fnEndGame();
       // Two different answers in a fixed order: the first serves the window mnuOpen brings up,
       // the second the file dialog opened from it.
       f.answerNext({ProgramFixture::later(openSavedGame), [saved](QWidget* box) {
                       if (auto* dialog = expectBox<QFileDialog>(box)) pickFile(*dialog, saved);
                     }});
       f.command("mnuOpen").trigger();
     },
     false},
    {"ABookmarkGoneTo",
     [](ProgramFixture& f) {
       answerWith(f, {});
       f.command("mnuSnapshotPosition").trigger();
       // Gives the jump back something to undo. The press made before the bookmark remains a step
       // to take back, which is why this row is not a fresh deal.
       pressStock(f);
       f.command("mnuUndoToSnapshot").trigger();
     },
     false},
    {"TheSeriesNextGame",
     [](ProgramFixture& f) {
       const TSavedSeries series = fnSaveUserSeries(-1, "Two", {kKlondike, kSpider, kKlondike});
       ASSERT_TRUE(series.ok) << series.message;
       answerWith(f, [&series](QWidget* box) {
         if (auto* manager = expectBox<TfrmSeriesManager>(box)) {
           // The id is the one the save returned, so the row does not depend on which other series
           // exist.
           manager->selectNumber(series.id);
           manager->btnPlay->click();
         }
       });
       f.command("mnuSeriesManager").trigger();
       // Stops the row here if Play began no series, since the next-game command below needs one
       // under way.
       ASSERT_GT(MainGame.m_SeriesGameNum, 0);
       pressStock(f);
       answerWith(f, {});
       f.command("mnuSeriesNextGame").trigger();
     }},
    {"AMultiPlayerTurn",
     [](ProgramFixture& f) {
       // Ann has to exist before the mode window opens, so that its player lists can offer her.
       ASSERT_TRUE(fnCfgWriteString("Users", "User002", "Ann"));
       const std::string first = fnTrimStr(fnReadCfgField(m_PlayerName));
       answerWith(f, [first](QWidget* box) {
         auto* mode = expectBox<TfrmMultiPlayersMode>(box);
         if (!mode) return;
         mode->cboPlayer[0]->setCurrentText(QString::fromLatin1(first));
         mode->cboPlayer[1]->setCurrentText("Ann");
         mode->findChild<QPushButton*>("btnOK")->click();
       });
       f.command("mnuMultiPlayersStart").trigger();
       ASSERT_GT(MainGame.m_MultiPlayerTurn, 0);
       pressStock(f);
       answerWith(f, {});
       // A new deal after the first player's press passes the turn, so the stored player name must
       // now be Ann.
       pressKey(f, Qt::Key_F2);
       EXPECT_EQ(fnTrimStr(fnReadCfgField(m_PlayerName)), "Ann") << "the second player's turn";
     }},
};

TEST_P(NewDealCommands, AMoveInTheNextDealCanBeTakenBack) {
  const TStartRow& row = GetParam();
  startProgram();
  // Some rows, such as F2, queue no answers of their own, so leaving the first game must not raise
  // a question.
  fnWriteCfgField(m_ConfirmQuitGame, "N");
  // No automatic move joins the player's: the deal is as dealt, and the press
  // is the one step to take back.
  AutoPlayToggle.checked = false;
  // The first game ends with a move to take back.
  pressStock(*this);
  ASSERT_TRUE(command("mnuUndo").isEnabled());
  // Taken after the press, so a larger serial later shows that another deal replaced this game.
  const int ended = fnGameSerial();
  {
    const TFlightsNotWaited flights;
    row.start(*this);
  }
  QTest::qWait(20);
  ASSERT_TRUE(fnGetStateFlag(sfGameInProgress)) << "no deal was started";
  // A resumed, loaded or bookmarked game keeps its earlier moves, so Undo is rightly on there
  // before the next press.
  if (row.freshDeal) {
    EXPECT_GT(fnGameSerial(), ended) << "the earlier game did not end";
    EXPECT_FALSE(command("mnuUndo").isEnabled()) << "a step to take back at the deal";
  }

  const std::string dealt = cardsOnTable();
  pressStock(*this);
  // Without this, a press that did nothing would let the comparison after Ctrl+Z succeed with
  // nothing undone.
  ASSERT_NE(cardsOnTable(), dealt) << "the stock press moved nothing";
  EXPECT_TRUE(command("mnuUndo").isEnabled());
  EXPECT_FALSE(command("mnuRedo").isEnabled());
  pressKey(*this, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(cardsOnTable(), dealt) << "Ctrl+Z took nothing back";
  EXPECT_TRUE(command("mnuRedo").isEnabled());
  // The rows end in different games, so the expected state is read from the current game's rules:
  // with rpNoSaveOrUndo at 1 the bookmark command must be off, with any other value on.
  EXPECT_EQ(command("mnuAutoPlay").isEnabled(), RuleParams[rpAutoPlayAvailable] != 0);
  EXPECT_EQ(command("mnuSnapshotPosition").isEnabled(), RuleParams[rpNoSaveOrUndo] != 1);
  EXPECT_TRUE(command("mnuPause").isEnabled());
  EXPECT_TRUE(command("mnuQuitGame").isEnabled());
}

// The row names make each start a test of its own, for example
// EveryWayADealStarts/NewDealCommands.AMoveInTheNextDealCanBeTakenBack/F2.
INSTANTIATE_TEST_SUITE_P(EveryWayADealStarts, NewDealCommands, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

// A drop-down list of a window the game-won window opens: the player opens
// it and picks its next item.
struct TListRow {
  const char* name;
  const char* button;
  // Gives the list when the box is the row's window and null for any other, so it can be tried on
  // every box that comes up.
  std::function<QComboBox*(QWidget*)> listOf;
};

void PrintTo(const TListRow& row, std::ostream* out) { *out << row.name; }

class ListsAfterADraggedWin : public ProgramFixture, public ::testing::WithParamInterface<TListRow> {};

// True only when the click both changed the choice and closed the popup; a list that opens but
// ignores the mouse gives false.
bool pickNextItem(QComboBox* list) {
  // With fewer than two items the next one would be the current one, and a pick would prove
  // nothing.
  if (!list || list->count() < 2) return false;
  // Wraps at the end: with 3 items and the last one current, (2 + 1) % 3 picks item 0. With
  // nothing selected, index -1 also leads to item 0.
  const int wanted = (list->currentIndex() + 1) % list->count();
  list->showPopup();
  QTest::qWait(20);
  QAbstractItemView* view = list->view();
  // Asked for once the popup is up and laid out. The rectangle is in the viewport's coordinates,
  // which is why the click goes to the viewport and not to the view.
  const QRect item = view->visualRect(view->model()->index(wanted, list->modelColumn()));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  QTest::qWait(20);
  return list->currentIndex() == wanted && !view->isVisible();
}

// The list of a window the test finds among the boxes, or none.
template <typename TWindow, QComboBox* TWindow::*list>
QComboBox* listIn(QWidget* box) {
  auto* window = qobject_cast<TWindow*>(box);
  // The member pointer is a template argument, so each table row gets a plain function for its own
  // window and list.
  return window ? window->*list : nullptr;
}

const TListRow kLists[] = {
    {"TheGameNumbersGameList", "tbSelect_Large", listIn<TfrmSelectGameNumber, &TfrmSelectGameNumber::cboGames>},
    {"TheStatisticsPlayerList", "tbStats_Large", listIn<TfrmStatistics, &TfrmStatistics::cboPlayers>},
    {"TheStatisticsGameList", "tbStats_Large", listIn<TfrmStatistics, &TfrmStatistics::cboGames>},
    {"TheChoosersPlayerList", "tbOpen_Large", listIn<TfrmOpenGame, &TfrmOpenGame::cboPlayers>},
};

// Here the game is won by real drags, unlike winAndPress, which sets the flag, so the windows open
// out of the table's own mouse handling.
TEST_P(ListsAfterADraggedWin, AListOpensAndTakesAPick) {
  const TListRow& row = GetParam();
  startProgram();
  // A second player, so that the player lists have the two items pickNextItem needs.
  ASSERT_TRUE(fnCfgWriteString("Users", "User002", "Ann"));
  fnCfgWriteInteger("Preference", "Winning_Animations_Time", 1);
  // Stored before fnSelectGame, which is told to use the stored number: the two drags below win
  // this deal and would not fit another.
  fnWriteCfgField(m_DealNumber, "0000000000004");
  {
    const TFlightsNotWaited flights;
    ASSERT_TRUE(fnSelectGame(kNinetyOne, "Ninety-One", fnTrimStr(fnReadCfgField(m_PlayerName)), false, kStoredNumber));
  }
  // Both flags are captured by reference in the queued answers, so the test waits until no modal
  // window is left before it returns.
  bool picked = false;
  bool listShown = false;
  const auto answer = ProgramFixture::later(TAnswers{[&](QWidget* box) {
    // The game-won window is in front again once the list's window closes
    // (the statistics window opens over it): the player closes it then.
    if (auto* won = qobject_cast<TfrmGameWon*>(box))
      return listShown ? ProgramFixture::cancel(box) : won->button(row.button)->click();
    if (QComboBox* list = row.listOf(box)) {
      // Set before the pick, which runs the event loop: from here on the game-won window is closed
      // instead of having its button pressed again.
      listShown = true;
      picked = pickNextItem(list);
    }
    ProgramFixture::cancel(box);
    if (listShown)
      QTimer::singleShot(50, [] {
        // Looks up the window in front when the timer fires instead of keeping a pointer, as the
        // game-won window may be gone by then; the cast then gives null and nothing happens.
        if (auto* won = qobject_cast<TfrmGameWon*>(QApplication::activeModalWidget())) won->reject();
      });
  }});
  answerNext({answer, answer, answer, answer, answer, answer});
  drag(1, 7);
  drag(4, 13);
  // The win and its windows can come after the drags have returned, so the test waits up to 20
  // seconds for the list.
  ASSERT_TRUE(QTest::qWaitFor([&] { return listShown; }, 20000)) << "the won game led to no list";
  EXPECT_TRUE(picked) << "the list took no pick";
  ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 20000));
  expectResponsive(*this);
}

INSTANTIATE_TEST_SUITE_P(WindowsOfTheGameWonWindow, ListsAfterADraggedWin, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
