// The assembled program does what its parts do in their own tests: one row
// per fault a player met in the real window, each on the program built
// through its real entry.
#include <QAbstractButton>
#include <QCursor>
#include <QDialogButtonBox>
#include <QExposeEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/card_codes.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/line_file.h"
#include "core/platform/sort_grid.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_snapshot.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/game/autoplay_toggle.h"
#include "engine/game/game_start.h"
#include "engine/game/end_game.h"
#include "engine/ports/table_captions.h"
#include "layout/pile_geometry.h"
#include "player_steps.h"
#include "program_fixture.h"
#include "render/card_images.h"
#include "render/display_info.h"
#include "render/hint_arrow.h"
#include "render/surfaces.h"
#include "saved/saved_game_board.h"
#include "saved/saved_game_writer.h"
#include "render/table_drawing.h"
#include "customize/customize_dialog.h"
#include "customize/options_advanced.h"
#include "shell/catalogue/game_number_dialog.h"
#include "shell/dialogs_on_screen.h"
#include "shell/later_windows.h"
#include "shell/main_window/current_game.h"
#include "shell/main_window/pile_info_panels.h"
#include "shell/catalogue/fast_search.h"
#include "shell/chooser/chooser_window.h"
#include "shell/main_window/pause.h"
#include "shell/main_window/status_bar.h"
#include "shell/saved/hold_and_exit_dialog.h"
#include "shell/saved/saved_game_commands.h"
#include "shell/series/series_manager.h"
#include "shell/stats/stats_game_won.h"
#include "shell/stats/stats_log_window.h"
#include "shell/stats/stats_overall.h"
#include "shell/stats/stats_window.h"
#include "stats/overall_score.h"
#include "stats/series_store.h"
#include "tutor/demo_run.h"
#include "tutor/tutor.h"

namespace {

// One row of the fault table: a name for the test report and a body that is handed the fixture.
// The one TEST_P at the end runs a row on a fixture of its own, so a body starts the program
// itself and sets up whatever game, setting or file it relies on instead of leaning on an earlier
// row.
struct TFaultRow {
  const char* name;
  std::function<void(ProgramFixture&)> check;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. Without
// it, a failing row would be reported as the raw bytes of the struct.
void PrintTo(const TFaultRow& row, std::ostream* out) { *out << row.name; }

// Adds no members: it only joins the fixture to the row, so that TEST_P can reach both the started
// program and GetParam().
class AssembledWindow : public ProgramFixture, public ::testing::WithParamInterface<TFaultRow> {};

// The time the table widget was first painted with a game on it.
class TFirstTablePaint : public QObject {
 public:
  // Empty until the first matching paint, and then kept: later paints find it set and leave the
  // time alone.
  std::optional<std::chrono::steady_clock::time_point> at;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter is installed on the application, so it sees the events of all kinds of objects;
    // the cast keeps only the table. The state flag leaves out paints of the table made before a
    // game is on it.
    if (event->type() == QEvent::Paint && !at && fnGetStateFlag(sfGameInProgress) &&
        dynamic_cast<TTableWidget*>(watched))
      at = std::chrono::steady_clock::now();
    // Returning false lets the event go on to its widget. The filter runs first, so the recorded
    // time lies just before the painting and not after it.
    return false;
  }
};

constexpr int kPokerSquares = 84;
constexpr int kCourtParade = 159;

std::string currentPlayer() { return fnTrimStr(fnReadCfgField(m_PlayerName)); }

// The middle of a stock-group slot, on the table.
QPoint slotPoint(int slot) {
  // Half a card is added both ways, so that a press lands in the middle of the slot and not on its
  // edge, where a rounding of one pixel could miss it.
  return {MainGame.GetStockX(slot) + CardWidth / 2, MainGame.GetStockY(slot) + CardHeight / 2};
}

// The player presses the stock, or drags the waste's top card onto a tableau pile.
void pressStock(ProgramFixture& f) { QTest::mouseClick(&f.table(), Qt::LeftButton, {}, slotPoint(kStockSlot)); }
// The drag ends on the top card of the target pile. Piles are counted from 1 by the callers here:
// the poker squares row fills cells 1 to 5.
void dragWasteTo(ProgramFixture& f, int pile) { f.drag(slotPoint(kWasteSlot), ProgramFixture::topCardOf(pile)); }

// What the status bar says of the pile under the pointer: its rule and its redeals.
using TPileStatus = std::pair<QString, QString>;
TPileStatus statusOfPileAt(ProgramFixture& f, QPoint point) {
  // From elsewhere: the pointer resting where it was tells nothing new.
  QTest::mouseMove(&f.table(), emptyTablePoint(f));
  // The real cursor is moved as well as the event sent, so that code asking QCursor for the
  // position and code reading the event are told the same place.
  QCursor::setPos(f.table().mapToGlobal(point));
  QTest::mouseMove(&f.table(), point);
  // Panel 3 carries the rule, such as "Click to redeal", and panel 4 the redeals, such as "0/1
  // redeals". The pair keeps that order, which the comparisons with TPileStatus rely on.
  const TStatusPanels& panels = *f.window().statusPanels();
  return {panels.panelText(3), panels.panelText(4)};
}

// How many pixels of the empty stock differ from the named mark on the bare table.
int stockMarkDifference(const char* marker) {
  // The mark cannot be looked up on the table, so it is rebuilt: the mark is drawn over the same
  // patch of bare background and the result compared with what the table buffer holds there.
  QImage mark;
  fnLoadPileMarker(mark, marker);
  // Both bitmaps are cut at this one rectangle, whose y has the scroll position added to the
  // slot's. With different places for the two, the background would differ by itself and drown the
  // mark.
  const QRect place(MainGame.GetStockX(kStockSlot), MainGame.GetStockY(kStockSlot) + fnScrollPosition(), CardWidth,
                    CardHeight);
  // The copy takes the format of the table buffer before the mark is drawn. A format of lower
  // depth rounds colours, and only when both images round alike does an equal colour compare as
  // equal.
  QImage expected = BackgroundBitmap.copy(place).convertToFormat(TableBuffer.format());
  // The painter is a temporary that ends with this statement, so the drawing is finished before
  // the pixels are read.
  QPainter(&expected).drawImage(0, 0, mark, 0, 0, CardWidth, CardHeight);
  const QImage shown = TableBuffer.copy(place);
  // 0 means the mark is there exactly, and the most possible is CardWidth times CardHeight.
  // stockShowsNoRedeal compares the counts of two marks instead of asking for 0, so a few stray
  // pixels do not decide the answer.
  int differing = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
  return differing;
}

// The stock shows that no redeal is left, not that one is.
bool stockShowsNoRedeal() { return stockMarkDifference("StockStop") < stockMarkDifference("StockUp"); }

// The pile with these cards on top, in this order, taken from where they lay in it.
std::string withCardsOnTop(const std::string& pile, const std::vector<int>& top) {
  // The listed cards are first dropped from wherever they lie and then appended, so the pile keeps
  // its size if it holds each of them once. A code that is not in the pile would be added as an
  // extra card, and of two equal cards only one would come back.
  std::string rest;
  for (const int code : fnPileCodes(pile))
    if (std::find(top.begin(), top.end(), code) == top.end()) rest += fnCardCodeText(code);
  // The end of the string is the top of the pile, so the last code in the list is the first card
  // to be played.
  for (const int code : top) rest += fnCardCodeText(code);
  return rest;
}

// The poker squares' score panel as the table shows it.
QImage pokerPanel() {
  // copy() makes an image of its own, so a panel kept from before a move does not change when the
  // table buffer is drawn again.
  return TableBuffer.copy(QRect(MainGame.m_PanelX, MainGame.m_PanelTableY, kPokerPanelWidth, kPokerPanelHeight));
}

// Keeps each text the clock panel painted while it lives.
class TClockPaints : public QObject {
 public:
  explicit TClockPaints(QWidget* panel) {
    // Only labels that exist now are watched, so the panel must be complete when this object is
    // made. Qt drops the filter when the object is destroyed, which ends the recording.
    for (QLabel* label : panel->findChildren<QLabel*>()) label->installEventFilter(this);
  }
  // In the order painted, repeats included: a label painted again with the same text adds it
  // again, so a caller that wants the different times removes duplicates.
  QStringList texts;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter sits on labels alone, so the watched object is cast without a check. Installing
    // it on another kind of widget would break that.
    if (event->type() == QEvent::Paint) texts << static_cast<QLabel*>(watched)->text();
    return false;
  }
};

// Ctrl+Q, and Escape in the chooser that follows: no game and no card on the table.
void quitToABareTable(ProgramFixture& f) {
  // With the question switched off, the first box after Ctrl+Q is the chooser, which is the one
  // box the answer below is meant for.
  fnWriteCfgField(m_ConfirmQuitGame, "N");
  f.answerNext({ProgramFixture::cancel});
  // Shortcuts are matched against the active window, so the window is made active before the key
  // is sent.
  QApplication::setActiveWindow(&f.window());
  QTest::keyClick(&f.window(), Qt::Key_Q, Qt::ControlModifier);
  // A failed ASSERT leaves only this helper, not the row that called it. The three checks make
  // sure that the quit really went through: the chooser came, no game runs and no card lies on the
  // table.
  ASSERT_TRUE(f.answerer_->allAnswered());
  ASSERT_FALSE(fnGetStateFlag(sfGameInProgress));
  ASSERT_FALSE(fnTableHoldsCards());
}

// A command that opens a modal box does not return from trigger() until that box is closed. The
// rows therefore queue their answers with answerNext first, one for each expected box in the order
// the boxes appear, and trigger the command afterwards. Swapping the two would leave a box waiting
// with nobody to answer it.
const TFaultRow kFaults[] = {
    {"SpaceTurnsTheStock",
     [](ProgramFixture& f) {
       f.startProgram();
       const std::string before = StockPiles[kStockSlot];
       // With no card in the stock, Space could change nothing and the comparison below would say
       // nothing about the key.
       ASSERT_FALSE(before.empty());
       QTest::keyClick(&f.window(), Qt::Key_Space);
       EXPECT_NE(StockPiles[kStockSlot], before);
     }},
    {"KeysActOnTheTableAfterAMenuClosedWithEscape",
     [](ProgramFixture& f) {
       f.startProgram();
       QApplication::setActiveWindow(&f.window());
       QMenuBar* bar = f.window().menuBar();
       auto* game = f.window().findChild<QMenu*>("mnuGameMenu");
       ASSERT_NE(game, nullptr);
       // The title is clicked on the menu bar instead of popping the menu up from code, because
       // the row is about what the bar does with the keyboard once a menu it opened has closed.
       QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(game->menuAction()).center());
       ASSERT_TRUE(QTest::qWaitFor([game] { return game->isVisible(); }, 1000));
       QTest::keyClick(game, Qt::Key_Escape);
       ASSERT_TRUE(QTest::qWaitFor([game] { return !game->isVisible(); }, 1000));
       // Lets events queued by the closing menu run, so that the focus has settled before the key
       // is sent.
       QTest::qWait(20);
       const std::string before = StockPiles[kStockSlot];
       const TFlightsNotWaited flights;
       // As the window system sends a key: to the window, which hands it to its focus.
       QTest::keyClick(f.window().windowHandle(), Qt::Key_Space);
       QTest::qWait(20);
       // Read after the key was handled, and used both in the failure texts and in the check that
       // the table itself holds the focus.
       const QWidget* focus = QApplication::focusWidget();
       EXPECT_NE(StockPiles[kStockSlot], before)
           << "Space went to " << (focus ? focus->metaObject()->className() : "nothing");
       // The menu bar holding the keys opens a menu at Space instead.
       EXPECT_EQ(focus, &f.table()) << (focus ? focus->metaObject()->className() : "nothing");
       EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
     }},
    {"CtrlRightClickOpensTheTableMenu",
     [](ProgramFixture& f) {
       f.startProgram();
       EXPECT_TRUE(tableMenuOpensAtCtrlRightClick(f));
     }},
    {"AutoPlayOfTheEmptyPreferencesIsOnAndWrittenBack",
     [](ProgramFixture& f) {
       f.startProgram();
       EXPECT_TRUE(f.command("mnuAutoPlay").isChecked());
     }},
    {"AutoplayTurnedOffInCustomizeIsUncheckedAtOnce",
     [](ProgramFixture& f) {
       f.startProgram();
       {
         // The inner block bounds its life: the flights of this deal are not waited for, while
         // anything after the block runs with the usual waiting.
         const TFlightsNotWaited flights;  // the deal's
         ASSERT_TRUE(fnSelectGame(kKlondike, "Klondike", currentPlayer(), true, kDrawNewNumber));
       }
       ASSERT_TRUE(f.command("mnuAutoPlay").isChecked());
       // Shows that the second handler really found the game and cleared its tick. Without it, a
       // renamed list entry would look like a fault in the menu.
       bool unticked = false;
       // The two boxes are nested. Clicking Advanced opens the second one, which the next handler
       // fills in and closes; only then does OK of the first box get pressed, with the new options
       // already taken.
       f.answerNext({ProgramFixture::later([](QWidget* box) {
                       auto* customize = dynamic_cast<TfrmCustomize*>(box);
                       if (!customize) return ProgramFixture::cancel(box);
                       customize->btnAdvanced->click();
                       customize->btnOK->click();
                     }),
                     [&unticked](QWidget* box) {
                       auto* options = dynamic_cast<TfrmOptionsAdvanced*>(box);
                       if (!options) return ProgramFixture::cancel(box);
                       // The list of games counts only when autoplay is set game by game, so this
                       // choice comes before the tick is changed.
                       options->rbAutoplayEachGame->click();
                       const QList<QListWidgetItem*> games =
                           options->lbAutoplayGames->findItems("Klondike", Qt::MatchExactly);
                       unticked = !games.isEmpty();
                       if (unticked) games.first()->setCheckState(Qt::Unchecked);
                       options->btnOK->click();
                     }});
       f.command("mnuCustomize").trigger();
       ASSERT_TRUE(unticked) << "Klondike is not in the autoplay list";
       EXPECT_TRUE(f.answerer_->allAnswered());
       // The setting is checked before the menu, which separates the two causes: a failure here
       // means the options did not take effect, a failure at the next line means only the display
       // lagged behind.
       ASSERT_FALSE(fnIsAutoPlayOn());
       EXPECT_FALSE(f.command("mnuAutoPlay").isChecked()) << "the menu and the button still show autoplay on";
     }},
    {"ResumedHeldGameHasItsCommands",
     [](ProgramFixture& f) {
       holdGameAndStartAgain(f);
       ASSERT_TRUE(fnGetStateFlag(sfGameInProgress));
       expectGameCommandsEnabled(f);
     }},
    {"SavedGameOpenedFromTheFirstChooserHasItsCommands",
     [](ProgramFixture& f) {
       f.startProgram();
       const std::string saved = f.home / "saved.gam";
       std::string reason;
       ASSERT_TRUE(fnSaveHeldGame(saved, reason)) << reason;
       // The flag is reached through a free function and not through the program object. It is
       // cleared by hand so that the check after the second start shows a game begun by that start
       // and not one left from the first.
       fnSetStateFlag(sfGameInProgress, false);
       f.program_.reset();
       f.startProgram({ProgramFixture::later(openSavedGame), [saved](QWidget* box) {
                         if (auto* dialog = expectBox<QFileDialog>(box)) pickFile(*dialog, saved);
                       }});
       ASSERT_TRUE(fnGetStateFlag(sfGameInProgress));
       expectGameCommandsEnabled(f);
       expectResponsive(f);
     }},
    {"CancellingTheSavedGameDialogBringsTheFirstChooserBack",
     [](ProgramFixture& f) {
       // Counts the chooser's appearances. The boxes are expected as chooser, file dialog,
       // chooser, so the count must end at 2; a chooser that stayed away would leave it at 1.
       int choosers = 0;
       f.startProgram({ProgramFixture::later([&](QWidget* box) {
                         ++choosers;
                         openSavedGame(box);
                       }),
                       [](QWidget* box) {
                         // Done before the dialog is cancelled, because cancelling is what brings
                         // the chooser back. If the chooser were still remembered as answered by
                         // then, the third handler would not be called for it.
                         TModalAnswerer::forgetClosedBoxes();
                         ProgramFixture::cancel(box);
                       },
                       [&](QWidget* box) {
                         ++choosers;
                         if (auto* chooser = expectBox<TfrmOpenGame>(box)) chooseGame(*chooser, "Klondike");
                       }});
       EXPECT_EQ(choosers, 2);
       EXPECT_EQ(storedGame(), kKlondike) << "the game chosen when the chooser came back";
       expectResponsive(f);
     }},
    {"CancellingTheFirstChooserDealsTheStoredGame",
     [](ProgramFixture& f) {
       f.startProgram({ProgramFixture::cancel});
       EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
       // Game codes start at 0 and a negative value stands for no game, so this checks that a real
       // game is stored.
       EXPECT_GE(storedGame(), 0);
       expectGameCommandsEnabled(f);
     }},
    {"ResizingDuringThePauseKeepsThePauseScreen",
     [](ProgramFixture& f) {
       f.startProgram();
       const std::string pile = fnTableauPileName(1);
       f.command("mnuPause").trigger();
       ASSERT_TRUE(fnIsPaused());
       f.window().resize(900, 700);
       QTest::qWait(100);
       // A point ten pixels inside the corner of the first card of the pile, taken after the
       // resize because the layout may have moved the pile. It is a place where a card would show
       // if the pause screen were lost.
       const QPoint card(fnCardLeftInPile(pile, 0, 0, false) + 10, fnCardTopInPile(pile, 0, 0, false) + 10);
       // The pause screen is green fading to black: no red, no blue.
       const QRgb shown = FormImage.pixel(card);
       EXPECT_EQ(qRed(shown), 0);
       EXPECT_EQ(qBlue(shown), 0);
       f.command("mnuPause").trigger();
     }},
    {"APressOnTheTableHidesTheFastSearch",
     [](ProgramFixture& f) {
       f.startProgram();
       f.command("mnuGamesFastSearch").trigger();
       ASSERT_TRUE(fnFastSearch() && fnFastSearch()->isVisible());
       QTest::mouseClick(&f.table(), Qt::LeftButton, Qt::NoModifier, emptyTablePoint(f));
       EXPECT_FALSE(fnFastSearch()->isVisible());
     }},
    {"ALegalMoveShownFromTheMenuStays",
     [](ProgramFixture& f) {
       f.startProgram();
       auto* game = f.window().findChild<QMenu*>("mnuGameMenu");
       ASSERT_NE(game, nullptr);
       game->popup(f.window().mapToGlobal(QPoint(40, 20)));
       QTest::qWait(20);
       // Taken while the menu is still shown, as the area it covered on the screen. The exposure
       // sent later has to cover just this area to stand for the menu's disappearance.
       const QRect trail = game->geometry();
       game->hide();
       f.command("mnuTutorSuggestMove").trigger();
       ASSERT_TRUE(fnHintArrowShown());
       // What the window system sends once the menu has gone.
       QExposeEvent exposed(QRegion(trail.translated(-f.window().mapToGlobal(QPoint(0, 0)))));
       // The region is given in the window's own coordinates, so the window's origin is subtracted
       // from the screen rectangle. For a window at (100, 50) the menu popped up at (140, 70)
       // becomes a region at (40, 20), the point it was opened at.
       QCoreApplication::sendEvent(f.window().windowHandle(), &exposed);
       QTest::qWait(50);
       EXPECT_TRUE(fnHintArrowShown());
     }},
    {"PlayingASeriesWithMissingGamesLeavesTheWindowResponsive",
     [](ProgramFixture& f) {
       f.startProgram();
       const TSavedSeries series = fnSaveUserSeries(-1, "Gone", {7990});
       ASSERT_TRUE(series.ok) << series.message;
       // Two appearances are expected: the first plays the series, a message follows, and the
       // manager then comes back and is cancelled. The last handler counts only a manager, so
       // another box in that place leaves the count at 1.
       int managers = 0;
       f.answerNext({[&](QWidget* box) {
                       auto* manager = qobject_cast<TfrmSeriesManager*>(box);
                       ASSERT_NE(manager, nullptr);
                       ++managers;
                       manager->selectNumber(series.id);
                       manager->btnPlay->click();
                     },
                     [](QWidget* box) {
                       // The manager may come back: it is to be answered again.
                       for (QWidget* window : QApplication::topLevelWidgets())
                         if (qobject_cast<TfrmSeriesManager*>(window)) window->setProperty("answeredByTest", false);
                       qobject_cast<QMessageBox*>(box)->buttons().first()->click();
                     },
                     [&](QWidget* box) {
                       if (qobject_cast<TfrmSeriesManager*>(box)) ++managers;
                       ProgramFixture::cancel(box);
                     }});
       f.command("mnuSeriesManager").trigger();
       QTest::qWait(50);
       EXPECT_EQ(managers, 2) << "the manager comes back after the message";
       // A modal window left behind would keep all input from the table even with nothing to see,
       // so its absence is checked before the table menu is tried.
       EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
       EXPECT_TRUE(tableMenuOpensAtCtrlRightClick(f));
     }},
    {"PlayThisGameInTheChoosersStatisticsListClosesTheChooser",
     [](ProgramFixture& f) {
       f.startProgram();
       // The question before quitting is switched on, so starting the chosen game must first ask.
       // That is the third box, answered by pressOkInMessage once the list's play button has been
       // pressed.
       fnWriteCfgField(m_ConfirmQuitGame, "Y");
       TPlayFromList played;
       f.answerNext({ProgramFixture::later(TPlayFromList::openStatistics), ProgramFixture::later([&](QWidget* box) {
                       auto* statistics = expectBox<TfrmStatistics>(box);
                       if (!statistics) return;
                       statistics->TabbedNotebook1->setCurrentIndex(2);
                       // The name is looked for in column 0 here, while the log below keeps it in
                       // column 3. If the row is not found the box is cancelled, so that the
                       // blocked command can return and the row fail on its checks.
                       if (!selectGameRow(statistics->stgGames, 0, "Klondike")) return ProgramFixture::cancel(box);
                       played.pressPlay(statistics->findChild<QPushButton*>("btnPlay"));
                     }),
                     pressOkInMessage});
       f.command("mnuOpen").trigger();
       EXPECT_TRUE(f.answerer_->allAnswered());
       EXPECT_FALSE(played.chooserLeftOpen);
       EXPECT_EQ(storedGame(), kKlondike);
       EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
       expectResponsive(f);
     }},
    {"PlayThisGameInTheLogClosesTheChooser",
     [](ProgramFixture& f) {
       f.startProgram();
       fnWriteCfgField(m_ConfirmQuitGame, "Y");
       // The question comes first here, before the chooser, because the quit itself asks it. In
       // the statistics row above the game is still running when the list is used, so there the
       // question is the last box.
       TPlayFromList played;
       // Quitting the game logs it and opens the chooser.
       f.answerNext({pressOkInMessage, ProgramFixture::later(TPlayFromList::openStatistics),
                     ProgramFixture::later([](QWidget* box) {
                       auto* statistics = expectBox<TfrmStatistics>(box);
                       if (!statistics) return;
                       statistics->TabbedNotebook1->setCurrentIndex(1);
                       statistics->findChild<QPushButton*>("btnLog")->click();
                     }),
                     ProgramFixture::later([&](QWidget* box) {
                       auto* log = expectBox<TfrmStatisLog>(box);
                       if (!log) return;
                       if (!selectGameRow(log->stgLog, 3, "Spider")) return ProgramFixture::cancel(box);
                       played.pressPlay(log->btnPlay);
                     })});
       // Read before the quit, while the field still holds the running deal. The log entry made by
       // the quit carries the same deal, so playing it must leave this number in the field.
       const std::string number = fnTrimStr(fnReadCfgField(m_DealNumber));
       f.command("mnuQuitGame").trigger();
       EXPECT_TRUE(f.answerer_->allAnswered());
       EXPECT_FALSE(played.chooserLeftOpen);
       EXPECT_EQ(storedGame(), kSpider);
       EXPECT_EQ(fnTrimStr(fnReadCfgField(m_DealNumber)), number) << "the logged deal again";
       EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
       expectResponsive(f);
     }},
    {"RefusingToQuitForAGameOfTheLogKeepsItsWindowsOpen",
     [](ProgramFixture& f) {
       f.startProgram();
       fnWriteCfgField(m_ConfirmQuitGame, "Y");
       const std::string number = fnTrimStr(fnReadCfgField(m_DealNumber));
       // A QPointer turns null if the dialog is destroyed, so the later look at whether it is
       // still there does not touch a deleted window.
       QPointer<QDialog> log;
       bool stillShown = false;
       // The click is put off with a zero timer so that this handler returns first. Clicking
       // directly would open the log from inside the handler and keep it on the stack until the
       // log closed.
       f.answerNext({[](QWidget* box) {
                       if (auto* statistics = expectBox<TfrmStatistics>(box))
                         QTimer::singleShot(0, statistics->findChild<QPushButton*>("btnLog"), &QPushButton::click);
                     },
                     ProgramFixture::later([&](QWidget* box) {
                       auto* shown = expectBox<TfrmStatisLog>(box);
                       log = shown;
                       if (!shown || !selectGameRow(shown->stgLog, 3, "Spider")) return ProgramFixture::cancel(box);
                       shown->btnPlay->click();
                       // Hands over the pointer and the flag to be set once the refusal has been
                       // given. Both are locals of the row, which outlive the boxes because
                       // trigger() returns only after the last one has closed.
                       expectStillAsking(log, stillShown);
                     }),
                     refuseToQuit});
       // A game of the log: the game the program dealt first, ended.
       fnEndGame();
       f.command("mnuNew").trigger();
       f.command("mnuGameStatistics").trigger();
       EXPECT_TRUE(f.answerer_->allAnswered());
       EXPECT_TRUE(stillShown);
       // The number read at the top belongs to the first deal, which is the one in the log. Had
       // the refused game been started after all, the field would show that number again.
       EXPECT_NE(fnTrimStr(fnReadCfgField(m_DealNumber)), number) << "the running deal stays";
       expectResponsive(f);
     }},
    {"PlayThisGameInTheOverallDetailsClosesItsWindows",
     [](ProgramFixture& f) {
       f.startProgram();
       // The program has dealt only Spider so far. This score gives the player an entry in the
       // ranking and a Klondike line in its details, which the handler needs to find.
       fnUpdateOverallScore(kKlondike, fnTrimStr(fnReadCfgField(m_PlayerName)), 50, 60, false);
       fnWriteCfgField(m_ConfirmQuitGame, "Y");
       TPlayFromList played;
       // Three boxes lie on top of one another: the ranking, its details and the question. Playing
       // the game has to close them all, or the command below would not return and no further
       // click would reach the table.
       f.answerNext({ProgramFixture::later([](QWidget* box) {
                       auto* ranking = expectBox<TfrmStatisOverall>(box);
                       if (!ranking) return;
                       ranking->btnDetails->click();
                     }),
                     ProgramFixture::later([&](QWidget* box) {
                       auto* details = expectBox<TfrmStatisOverallDetails>(box);
                       if (!details) return;
                       if (!selectGameRow(details->slDetails, 0, "Klondike")) return ProgramFixture::cancel(box);
                       played.pressPlay(details->btnPlay);
                     }),
                     pressOkInMessage});
       f.command("mnuOverallScore").trigger();
       EXPECT_TRUE(f.answerer_->allAnswered());
       EXPECT_EQ(storedGame(), kKlondike);
       EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
       expectResponsive(f);
     }},
    {"RefusingToQuitForAGameOfTheOverallDetailsKeepsItsWindowsOpen",
     [](ProgramFixture& f) {
       f.startProgram();
       fnUpdateOverallScore(kKlondike, fnTrimStr(fnReadCfgField(m_PlayerName)), 50, 60, false);
       fnWriteCfgField(m_ConfirmQuitGame, "Y");
       QPointer<QDialog> details;
       // Set while the details window is still asked for after the refusal. It starts as false, so
       // a window that vanished, or a handler that never got that far, fails the check.
       bool stillShown = false;
       f.answerNext({ProgramFixture::later([](QWidget* box) {
                       if (auto* ranking = expectBox<TfrmStatisOverall>(box)) ranking->btnDetails->click();
                     }),
                     ProgramFixture::later([&](QWidget* box) {
                       auto* shown = expectBox<TfrmStatisOverallDetails>(box);
                       details = shown;
                       if (!shown || !selectGameRow(shown->slDetails, 0, "Klondike"))
                         return ProgramFixture::cancel(box);
                       shown->btnPlay->click();
                       expectStillAsking(details, stillShown);
                     }),
                     refuseToQuit});
       f.command("mnuOverallScore").trigger();
       EXPECT_TRUE(f.answerer_->allAnswered());
       EXPECT_TRUE(stillShown);
       // Spider is the game dealt at the start and Klondike the one refused, so the stored code
       // tells which of them won.
       EXPECT_EQ(storedGame(), kSpider) << "the running game stays";
       expectResponsive(f);
     }},
    {"PublishingFromTheOverallRankingKeepsTheRankingOpen",
     [](ProgramFixture& f) {
       f.startProgram();
       fnUpdateOverallScore(kKlondike, fnTrimStr(fnReadCfgField(m_PlayerName)), 50, 60, false);
       bool openAfterPublishing = false;
       f.answerNext({ProgramFixture::later([&](QWidget* box) {
                       auto* ranking = expectBox<TfrmStatisOverall>(box);
                       if (!ranking) return ProgramFixture::cancel(box);
                       // Opens the publishing window, which the second handler cancels. The click
                       // returns once that window is closed, so the timer set next looks at the
                       // ranking after the publishing is over.
                       ranking->btnInternet->click();
                       // Runs only while the ranking still has its own loop.
                       QTimer::singleShot(0, ranking, [&openAfterPublishing, ranking] {
                         openAfterPublishing = ranking->isVisible();
                         // Closes the ranking so that the blocked command can return. It comes
                         // after the visibility was noted, because a rejected dialog is hidden.
                         ranking->reject();
                       });
                     }),
                     ProgramFixture::later([](QWidget* box) { ProgramFixture::cancel(box); })});
       f.command("mnuOverallScore").trigger();
       EXPECT_TRUE(f.answerer_->allAnswered());
       EXPECT_TRUE(openAfterPublishing) << "the ranking vanished once its publishing window closed";
       expectResponsive(f);
     }},
    {"TheRecentGamesViewFollowsAGameStart",
     [](ProgramFixture& f) {
       f.startProgram();
       f.command("mnuGamesFastSearch").trigger();
       ASSERT_NE(fnFastSearch(), nullptr);
       fnFastSearch()->viewItems[5]->trigger();
       // The loop looks for the first game that is known and is not the running one. A name
       // without a code gives a negative value and is passed over. The untrimmed name is used for
       // the lookup and the trimmed one for the start and for the list.
       int code = -1;
       std::string name;
       for (const std::string& each : MainGame.AllGameNames()) {
         name = fnRTrimStr(each);
         code = MainGame.GameCodeOfName(each);
         if (code >= 0 && code != storedGame()) break;
       }
       fnWriteCfgField(m_ConfirmQuitGame, "N");
       ASSERT_TRUE(fnSelectGame(code, name, fnTrimStr(fnReadCfgField(m_PlayerName)), true, kDrawNewNumber));
       // The view was chosen before the game started and is not chosen again, so the entry can be
       // there only if the list was refreshed by the start itself.
       EXPECT_FALSE(fnFastSearch()->trvFastSearch->findItems(QString::fromLatin1(name), Qt::MatchExactly).isEmpty());
     }},
    {"TheChoosersRecentGamesFollowAGameStart",
     [](ProgramFixture& f) {
       f.startProgram();
       // Opening the chooser once and cancelling it builds its list of recent games, which is then
       // looked at without opening the chooser again.
       f.answerNext({[](QWidget* box) {
         if (auto* chooser = expectBox<TfrmOpenGame>(box)) chooser->viewButtons[TfrmOpenGame::Recents]->click();
         ProgramFixture::cancel(box);
       }});
       f.command("mnuOpen").trigger();
       QTreeWidget* recents = fnGameChooser()->trees[TfrmOpenGame::Recents];
       // Klondike must be missing before the start, or finding it afterwards would not show that
       // the list had changed.
       ASSERT_TRUE(recents->findItems("Klondike", Qt::MatchExactly).isEmpty());
       ASSERT_TRUE(fnSelectGame(kKlondike, "Klondike", fnTrimStr(fnReadCfgField(m_PlayerName)), true, kDrawNewNumber));
       EXPECT_FALSE(recents->findItems("Klondike", Qt::MatchExactly).isEmpty());
     }},
    {"SwitchingTheChoosersViewsKeepsItsButtonsOnTheScreen",
     [](ProgramFixture& f) {
       f.startProgram();
       bool okOnScreen = false;
       f.answerNext({ProgramFixture::later([&](QWidget* box) {
         auto* chooser = expectBox<TfrmOpenGame>(box);
         if (!chooser) return;
         for (int view : {TfrmOpenGame::Recents, TfrmOpenGame::AllGames, TfrmOpenGame::GameGroups,
                          TfrmOpenGame::Favorites, TfrmOpenGame::AllGames}) {
           // The views are shown one after another with a short wait for the layout in between.
           // All games comes twice, so growth that builds up with each showing is caught as well
           // as one view that is too large.
           chooser->viewButtons[static_cast<size_t>(view)]->click();
           QTest::qWait(20);
         }
         // The last pixel inside the button, in screen coordinates. QRect counts its bottom right
         // corner as part of the rectangle, so contains() here means that the whole of this corner
         // is visible.
         const QPoint corner = chooser->btnOK->mapToGlobal(chooser->btnOK->rect().bottomRight());
         okOnScreen = chooser->screen()->availableGeometry().contains(corner);
         ProgramFixture::cancel(box);
       })});
       f.command("mnuOpen").trigger();
       EXPECT_TRUE(f.answerer_->allAnswered());
       EXPECT_TRUE(okOnScreen) << "the chooser grew with each view shown";
     }},
    {"TheGameWonRandomRepeatsARandomGameType",
     [](ProgramFixture& f) {
       f.startProgram();
       constexpr int kKlondikeType = 5;
       // Three times, so that a draw from all games cannot pass by luck.
       const TFlightsNotWaited flights;  // the three deals'
       for (int round = 0; round < 3; ++round) {
         // The type is stored with its sign turned: -5 goes in, and the game that follows must be
         // of type 5. It is set in each round, so that no round depends on what the start before
         // it left there.
         MainGame.m_RandomGameType = -kKlondikeType;
         fnSetStateFlag(sfGameInProgress, false);
         f.answerNext({[](QWidget* box) {
           auto* random = box->findChild<QAbstractButton*>("tbRandom_Large");
           // A disabled button would ignore the click and leave the window open for good. The
           // handler therefore reports the failure and cancels the box, so that the loop can go
           // on.
           if (random->isEnabled()) return random->click();
           ADD_FAILURE() << "Random is disabled";
           ProgramFixture::cancel(box);
         }});
         // The window is opened directly, without a win being played. The game flag was cleared
         // just before, so that it finds the state of a game that is over.
         fnShowGameWonDialog();
         EXPECT_EQ(MainGame.GameTypeOfCode(storedGame()), kKlondikeType);
       }
     }},
    {"TheChooserKnowsTheRealScreen",
     [](ProgramFixture& f) {
       f.startProgram();
       EXPECT_EQ(ChooserActions.screenWidth(), QGuiApplication::primaryScreen()->size().width());
     }},
    {"ADemonstrationThatWinsSaysNothingMoreOnceItsWindowsClose",
     [](ProgramFixture& f) {
       f.startProgram();
       // The end is looked at, not the thirty seconds of cards thrown before it.
       fnCfgWriteInteger("Preference", "Winning_Animations_Time", 1);
       {
         const TFlightsNotWaited flights;  // the deal's
         ASSERT_TRUE(
             fnSelectGame(kFreeCell, "FreeCell", fnTrimStr(fnReadCfgField(m_PlayerName)), true, kDrawNewNumber));
       }
       layFreeCellOneMoveFromAWin();
       fnRedrawBoard();
       // Gathers the text of the labels in the boxes that come up. The check at the end goes
       // through all of it, so the unwanted message is found in whichever box it appears.
       std::vector<std::string> said;
       auto read = [&](QWidget* box) {
         for (const QLabel* label : box->findChildren<QLabel*>()) said.push_back(label->text().toStdString());
         ProgramFixture::cancel(box);
       };
       // Four readers are queued although one box is enough for the row to pass. An extra box,
       // such as the message that must not come, is then read and closed instead of blocking the
       // demonstration.
       f.answerNext({read, read, read, read});
       f.command("mnuTutorDemo").trigger();
       ASSERT_TRUE(QTest::qWaitFor([] { return !fnGetStateFlag(sfGameInProgress); }, 20000));
       // Two waits in this order: first the game ends, then the windows that follow it close.
       // Looking for a modal window before the end of the game would succeed at once and prove
       // nothing.
       ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 20000));
       // The demonstration's next step would come now.
       QTest::qWait(2 * kDemoStepMs);
       EXPECT_GE(f.answerer_->shown(), 1) << "the game-won window";
       for (const std::string& text : said) EXPECT_EQ(text.find(kNoOtherMoves), std::string::npos) << text;
     }},
    {"APairingGameHintsAPairAtTheDealAndItsDemonstrationTakesIt",
     [](ProgramFixture& f) {
       f.startProgram();
       constexpr int kMonteCarlo = 80;
       // The deal number is fixed and the game started with kStoredNumber, so the same cards lie
       // there in each run and there is a pair to hint at.
       fnWriteCfgField(m_DealNumber, "1");
       {
         const TFlightsNotWaited flights;  // the deal's
         ASSERT_TRUE(
             fnSelectGame(kMonteCarlo, "Monte Carlo", fnTrimStr(fnReadCfgField(m_PlayerName)), true, kStoredNumber));
       }
       // No box is expected. If one comes, its text is reported as the failure and the box is
       // cancelled, so that the run is not held up by it.
       f.answerNext({[](QWidget* box) {
         for (const QLabel* label : box->findChildren<QLabel*>())
           ADD_FAILURE() << "a box says " << label->text().toStdString();
         ProgramFixture::cancel(box);
       }});
       const auto cardsOnTable = [] {
         int cards = 0;
         for (const std::string& pile : TableauPiles) cards += static_cast<int>(fnPileCodes(pile).size());
         return cards;
       };
       const int dealt = cardsOnTable();
       f.command("mnuTutorSuggestMove").trigger();
       EXPECT_TRUE(fnHintArrowShown());
       // The hint may only point at the pair; the count of cards must not fall until the
       // demonstration plays.
       EXPECT_EQ(cardsOnTable(), dealt);
       f.command("mnuTutorDemo").trigger();
       // Counts fall only when cards leave the tableau, so this waits for a pair to be taken, not
       // just for cards to be moved about.
       EXPECT_TRUE(QTest::qWaitFor([&] { return cardsOnTable() < dealt; }, 10000));
       // Stops the demonstration here, so that it does not go on making moves while the fixture is
       // being taken down.
       LaterWindows.stopDemo();
     }},
    {"ThePileUnderThePointerIsToldAgainAfterAnUndo",
     [](ProgramFixture& f) {
       f.startProgram();
       const TFlightsNotWaited flights;
       // Called for its effect and not its result: it leaves the pointer resting on the stock, so
       // that the panels describe that pile. Panel 2 then shows its count.
       statusOfPileAt(f, slotPoint(kStockSlot));
       const TStatusPanels& panels = *f.window().statusPanels();
       const std::string dealt = panels.panelText(2).toStdString();
       pressStock(f);
       QTest::qWait(20);
       ASSERT_NE(panels.panelText(2).toStdString(), dealt) << "the stock's count after a row was dealt";
       // From the keys, the pointer resting on the stock.
       QApplication::setActiveWindow(&f.window());
       // The undo goes through the keyboard because clicking a menu or button would move the
       // pointer off the stock, and the new pointer position would refresh the panel by itself.
       QTest::keyClick(&f.window(), Qt::Key_Z, Qt::ControlModifier);
       QTest::qWait(20);
       EXPECT_EQ(panels.panelText(2).toStdString(), dealt);
     }},
    {"UndoAndRedoWaitForAMove",
     [](ProgramFixture& f) {
       f.startProgram();
       EXPECT_FALSE(f.command("mnuUndo").isEnabled());
       EXPECT_FALSE(f.command("mnuRedo").isEnabled());
       // Turning the stock makes the first move. Undo must then become available while Redo stays
       // off, and only the undo that follows gives Redo something to bring back.
       QTest::keyClick(&f.window(), Qt::Key_Space);
       QTest::qWait(20);
       EXPECT_TRUE(f.command("mnuUndo").isEnabled());
       EXPECT_FALSE(f.command("mnuRedo").isEnabled());
       f.command("mnuUndo").trigger();
       EXPECT_TRUE(f.command("mnuRedo").isEnabled());
     }},
    {"AMessageBeforeTheFirstShowLeavesAProgramThatGoesOn",
     [](ProgramFixture& f) {
       // Each background that cannot be painted says so before the window shows.
       for (const char* preferences :
            {"Background_def=N\r\nCustomized_Background=holiday.jpg\r\n", "Background_def=N\r\nBackground_bmp=999\r\n",
             "Background_def=N\r\nAdditional_Background=nothere\r\n",
             "Background_def=N\r\nCustomized_Background=N\r\n"}) {
         SCOPED_TRACE(preferences);
         // Written before the start, since the program reads its preferences while it is being
         // built. Each round replaces the whole file, so the settings of one round do not mix with
         // the next.
         f.writeDataFile("Cfg.dat", std::string("[Preference]\r\n") + preferences);
         int messages = 0;
         // Filled in by the handler while the message is open, because afterwards the window and
         // its table are both visible and the difference is gone.
         bool insideTheShow = false;
         f.startProgram({[&](QWidget* box) {
                           ++messages;
                           // Shown, with its table still hidden: the box's loop runs within the show.
                           insideTheShow = frmMain && frmMain->isVisible() && !frmMain->table()->isVisible();
                           pressOkInMessage(box);
                         },
                         ProgramFixture::pressOk});
         EXPECT_EQ(messages, 1);
         EXPECT_FALSE(insideTheShow) << "the message came from inside the window's first show";
         EXPECT_TRUE(f.window().isVisible());
         EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
         expectResponsive(f);
         // Ends the round by hand: the game is marked as over and the program destroyed, so that
         // the next start in the loop begins without the last one's game.
         fnSetStateFlag(sfGameInProgress, false);
         f.program_.reset();
       }
     }},
    {"TheEndOfAGameLeavesNothingRunning",
     [](ProgramFixture& f) {
       f.startProgram();
       fnWriteCfgField(m_ConfirmQuitGame, "N");
       // Makes a move, so that Undo was available during the game. Its being disabled after the
       // quit is then the work of the quit and not the state the game began with.
       QTest::keyClick(&f.window(), Qt::Key_Space);
       f.answerNext({ProgramFixture::cancel});  // the chooser after the quit
       f.command("mnuQuitGame").trigger();
       ASSERT_FALSE(fnGetStateFlag(sfGameInProgress));
       for (const char* name : {"mnuPause", "mnuQuitGame", "mnuSnapshotPosition", "mnuUndoToSnapshot", "mnuAutoPlay",
                                "mnuUndo", "mnuRedo"})
         EXPECT_FALSE(f.command(name).isEnabled()) << name;
       EXPECT_FALSE(fnPilesSizePanel()->isVisible());
       // Neither the clock nor a pause's end starts it again.
       const QString shown = f.window().clockText();
       f.command("mnuPause").trigger();
       QTest::keyClick(&f.window(), Qt::Key_A);
       // A little over one second, so a clock that was still running would have moved on by one
       // and changed its text.
       QTest::qWait(1100);
       EXPECT_FALSE(fnGetStateFlag(sfClockRunning));
       EXPECT_EQ(f.window().clockText(), shown);
     }},
    {"TheGameDemoWithNoGameStartsOneInItsWindow",
     [](ProgramFixture& f) {
       f.startProgram();
       fnEndGame();
       // The row is about a demonstration started with no game. Where the command is not offered
       // in that state there is nothing to check, so it ends here.
       if (!f.command("mnuTutorDemo").isEnabled()) return;
       {
         const TFlightsNotWaited flights;  // the deal's
         f.command("mnuTutorDemo").trigger();
       }
       EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
       EXPECT_TRUE(LaterWindows.demoWindowShown()) << "the demonstration runs without its window";
       LaterWindows.stopDemo();
     }},
    {"TheCaptionNamesTheNumberBeingDealt",
     [](ProgramFixture& f) {
       f.startProgram();
       const TFlightsNotWaited flights;  // the deal's
       ASSERT_TRUE(fnStartGame(true, false, kDrawNewNumber, false));
       const std::string number = fnTrimStr(fnReadCfgField(m_DealNumber));
       // The title is compared with the number stored for the deal just started: if 42 is stored,
       // the title must end in "[42]". A title set before the number was drawn would still show
       // the earlier one.
       EXPECT_TRUE(f.window().windowTitle().endsWith(QString::fromStdString("[" + number + "]")))
           << f.window().windowTitle().toStdString() << " during " << number;
     }},
    {"TheNumberTypedIsTheNumberDealt",
     [](ProgramFixture& f) {
       f.startProgram();
       fnWriteCfgField(m_ConfirmQuitGame, "N");
       const TFlightsNotWaited flights;  // the deals'
       // Thirteen digits, too large for 32 bits, and beginning with 5. The second entry is just
       // "5", so a field that completes what is typed from its list would turn it into this
       // number.
       constexpr char kEarlier[] = "5462339593843";
       bool offered = false;
       const auto typeAndEnter = [&offered, kEarlier](const char* typed) {
         return ProgramFixture::later([typed, &offered, kEarlier](QWidget* box) {
           auto* dialog = expectBox<TfrmSelectGameNumber>(box);
           if (!dialog) return;
           // Set anew by each call, so after both entries it tells whether the list held the
           // earlier number at the second one. That is the condition under which a completion
           // could have happened at all.
           offered = dialog->cboNumbers->findText(kEarlier) >= 0;
           QLineEdit* field = dialog->cboNumbers->lineEdit();
           field->setFocus();
           // Selecting everything makes the typed digits replace what the field held. Real key
           // strokes are sent instead of setting the text, because completion reacts to typing.
           field->selectAll();
           QTest::keyClicks(field, typed);
           QTest::keyClick(field, Qt::Key_Return);
           // A guard for an Enter that does nothing: after half a second the dialog is reported
           // and rejected, so that trigger() can return. The dialog is the timer's context, so
           // nothing runs once it has been destroyed.
           QTimer::singleShot(500, dialog, [dialog] {
             if (!dialog->isVisible()) return;
             ADD_FAILURE() << "Enter dealt nothing";
             dialog->reject();
           });
         });
       };
       f.answerNext({typeAndEnter(kEarlier)});
       f.command("mnuSelect").trigger();
       ASSERT_EQ(fnTrimStr(fnReadCfgField(m_DealNumber)), kEarlier);
       // One digit that begins the earlier number.
       f.answerNext({typeAndEnter("5")});
       f.command("mnuSelect").trigger();
       EXPECT_TRUE(offered) << "the earlier number is not in the list";
       // Compared as a number, so leading zeros or the like in the stored text do not matter. The
       // 64-bit conversion is needed because, if the fault returned, the field would hold the
       // thirteen-digit number.
       EXPECT_EQ(std::stoll(fnTrimStr(fnReadCfgField(m_DealNumber))), 5);
     }},
    {"TheChooserAfterAGameChosenElsewhereOffersAList",
     [](ProgramFixture& f) {
       f.startProgram();
       // As the game-number dialog, the log and the statistics start a game.
       ASSERT_TRUE(fnSelectGame(kKlondike, "Klondike", fnTrimStr(fnReadCfgField(m_PlayerName)), true, kDrawNewNumber));
       // Clears the state that a running game would leave behind before the second program is
       // built, as in the other rows that start twice.
       fnSetStateFlag(sfGameInProgress, false);
       f.program_.reset();
       bool offered = false;
       f.startProgram({[&](QWidget* box) {
         auto* chooser = expectBox<TfrmOpenGame>(box);
         if (!chooser) return;
         // The tests are in this order because the later ones mean something only with a list
         // shown: no current tree stops the evaluation before the selection is asked for. A code
         // below 0 means that nothing is selected.
         offered = chooser->currentTree() && chooser->btnOK->isEnabled() && chooser->GetSelectedGame().code >= 0;
         if (offered) chooser->btnOK->click();
         else ProgramFixture::cancel(box);
       }});
       EXPECT_TRUE(offered) << "a chooser with no list to choose from";
     }},
    {"EscapeInTheHoldAndExitDialogIsCancel",
     [](ProgramFixture& f) {
       f.startProgram();
       const std::string log = f.dataFolder() + "Stat_log.dat";
       // A log that does not exist yet counts as 0 bytes, so the comparison also holds for a
       // player without one. A loss posted by the dialog would create the file or make it longer.
       const auto logged = [&] { return std::filesystem::exists(log) ? std::filesystem::file_size(log) : 0; };
       const auto before = logged();
       f.answerNext({[](QWidget* box) {
         if (auto* dialog = expectBox<TfrmHoldAndExit>(box)) QTest::keyClick(dialog, Qt::Key_Escape);
       }});
       f.command("mnuHoldAndExit").trigger();
       EXPECT_TRUE(f.answerer_->allAnswered());
       EXPECT_TRUE(f.window().isVisible());
       EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
       EXPECT_EQ(logged(), before) << "a loss was posted";
       expectResponsive(f);
     }},
    {"SaveWithNoCardsOnTheTableWritesNothing",
     [](ProgramFixture& f) {
       f.startProgram();
       quitToABareTable(f);
       // Checked first, on the command itself. The click handler is then called directly, to show
       // that the refusal does not depend on the command being disabled.
       EXPECT_FALSE(f.command("mnuSave").isEnabled());
       QString said;
       f.answerNext({[&said](QWidget* box) {
         if (auto* message = expectBox<QMessageBox>(box)) {
           said = message->text();
           message->button(QMessageBox::Ok)->click();
         }
       }});
       // However the player reaches it, no file is asked for.
       mnuSaveClick();
       EXPECT_TRUE(f.answerer_->allAnswered());
       EXPECT_TRUE(said.contains("nothing to save")) << said.toStdString();
       expectResponsive(f);
     }},
    {"ASavedGameWithoutCardsIsRefusedAndNeverRecorded",
     [](ProgramFixture& f) {
       f.startProgram();
       quitToABareTable(f);
       // What Save once wrote of that table.
       std::vector<std::string> lines;
       std::string error;
       // The file is built from the bare table with the writer's own functions, since the Save
       // command would refuse it. It is therefore well formed, and the missing cards are the one
       // thing to object to.
       ASSERT_TRUE(fnSavedGameLines(fnCaptureSavedGame(), lines, error)) << error;
       const std::string saved = f.home / "cardless.gam";
       ASSERT_TRUE(fnWriteLineFileAtomic(saved, lines));
       const std::string log = f.dataFolder() + "Stat_log.dat";
       const auto logged = [&] { return std::filesystem::exists(log) ? std::filesystem::file_size(log) : 0; };
       const auto before = logged();
       QString said;
       // Three boxes in turn: the chooser, where a saved game is asked for, the file dialog, and
       // the message that refuses the file.
       f.answerNext({ProgramFixture::later(openSavedGame),
                     [saved](QWidget* box) {
                       if (auto* dialog = expectBox<QFileDialog>(box)) pickFile(*dialog, saved);
                     },
                     [&said](QWidget* box) {
                       if (auto* message = expectBox<QMessageBox>(box)) {
                         said = message->text();
                         message->button(QMessageBox::Ok)->click();
                       }
                     }});
       f.command("mnuOpen").trigger();
       // Both parts of the text are needed: the first shows that the file was refused, the second
       // that the reason was the empty table and not some other error in the file.
       EXPECT_TRUE(said.contains("Error in reading the file") && said.contains("no cards")) << said.toStdString();
       EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
       EXPECT_FALSE(fnGetStateFlag(sfClockRunning));
       EXPECT_EQ(logged(), before) << "a game nobody played was recorded";
       expectResponsive(f);
     }},
    {"DialogsFitASmallScreen",
     [](ProgramFixture& f) {
       // The available area leaves out what the desktop keeps for itself, such as a task bar, so a
       // dialog that passes is not partly covered by one.
       const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
       if (screen.width() > 640) GTEST_SKIP() << "test_program.small_screen runs it on a 640x480 screen";
       // The chooser shows all of itself; a larger window scrolls its contents.
       const auto fits = [screen](QWidget* box) {
         // The frame geometry includes the title bar and borders. Checking the contents alone
         // would pass a dialog whose title bar lies off the screen.
         EXPECT_TRUE(screen.contains(box->frameGeometry())) << box->metaObject()->className();
         // Null where the contents are not wrapped in a scroll area. The chooser must be such a
         // case, since it has to fit without scrolling.
         const auto* scrolled = box->findChild<QScrollArea*>(kContentsScrollName);
         if (qobject_cast<TfrmOpenGame*>(box)) {
           EXPECT_EQ(scrolled, nullptr);
         }
         for (auto* button : box->findChildren<QPushButton*>()) {
           // Buttons on a tab that is not showing have no place on the screen to judge, so they
           // are passed over.
           if (!button->isVisible()) continue;
           const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
           // A button may lie outside the screen only if it sits inside the scroll area, where the
           // player can bring it into view. One outside the area, such as a button row below it,
           // must be on the screen.
           EXPECT_TRUE(screen.contains(shown) || (scrolled && scrolled->isAncestorOf(button)))
               << button->text().toStdString();
         }
       };
       f.startProgram({ProgramFixture::later([&](QWidget* box) {
         fits(box);
         ProgramFixture::pressOk(box);
       })});
       f.answerNext({ProgramFixture::later([&](QWidget* box) {
         fits(box);
         ProgramFixture::cancel(box);
       })});
       f.command("mnuGameStatistics").trigger();
       EXPECT_TRUE(f.answerer_->allAnswered());
     }},
    {"TheToolbarMenuOffersOnlyTheHiddenPanels",
     [](ProgramFixture& f) {
       f.startProgram();
       auto* menu = f.window().findChild<QMenu*>("popTB");
       ASSERT_NE(menu, nullptr);
       for (const auto& [item, panel] : {std::pair{"mnuShowTime", "pnlTempo"}, std::pair{"mnuShowMoves", "pnlMoves"},
                                         std::pair{"mnuShowScore", "pnlScore"}}) {
         // isHidden() is used below instead of isVisible(), because it tells whether the panel
         // itself was hidden, whatever the state of the windows around it.
         auto* shown = f.window().findChild<QWidget*>(panel);
         ASSERT_NE(shown, nullptr) << panel;
         // The two must agree in both directions: an item is enabled for a hidden panel and
         // disabled for one that is already shown.
         EXPECT_EQ(menu->findChild<QAction*>(item)->isEnabled(), shown->isHidden()) << item;
       }
     }},
    {"CourtParadeAfterItsOnlyRedealHasNoneLeft",
     [](ProgramFixture& f) {
       f.startProgram();
       const TFlightsNotWaited flights;
       // A deal whose redeal leaves a card on the first reserve (in others autoplay can take it).
       fnWriteCfgField(m_DealNumber, "1");
       ASSERT_TRUE(fnSelectGame(kCourtParade, "Court Parade", currentPlayer(), true, kStoredNumber));
       // Turns the stock until it is empty. The limit of 52 presses ends the loop when a press no
       // longer moves anything, and the check after it then fails instead of the test hanging.
       for (int turns = 0; turns < 52 && !StockPiles[kStockSlot].empty(); ++turns) pressStock(f);
       ASSERT_TRUE(StockPiles[kStockSlot].empty());
       EXPECT_EQ(statusOfPileAt(f, slotPoint(kStockSlot)), TPileStatus("Click to redeal", "0/1 redeals"));
       // The one redeal lays the waste's bottom cards on the reserves.
       pressStock(f);
       ASSERT_FALSE(ReservePiles[0].empty());
       // The rule is now blank and the count reads one of one: the next press would do nothing,
       // and neither the panel nor the mark may promise otherwise.
       EXPECT_EQ(statusOfPileAt(f, slotPoint(kStockSlot)), TPileStatus("", "1/1 redeals"));
       EXPECT_TRUE(stockShowsNoRedeal());
       // Undo takes the automatic moves after it back, then the redeal.
       const auto reservesHold = [] {
         return std::any_of(ReservePiles.begin(), ReservePiles.end(), [](const std::string& p) { return !p.empty(); });
       };
       // The redeal filled the reserves, so undoing until they are empty goes back exactly past
       // it, however many automatic moves followed. At most 20 steps are tried.
       for (int undone = 0; undone < 20 && reservesHold(); ++undone) f.command("mnuUndo").trigger();
       ASSERT_FALSE(reservesHold());
       EXPECT_EQ(statusOfPileAt(f, slotPoint(kStockSlot)), TPileStatus("Click to redeal", "0/1 redeals"));
       // The redeal was the last thing undone, so a single Redo brings it back, and the panel and
       // mark must change with it.
       f.command("mnuRedo").trigger();
       ASSERT_TRUE(reservesHold());
       EXPECT_EQ(statusOfPileAt(f, slotPoint(kStockSlot)), TPileStatus("", "1/1 redeals"));
       EXPECT_TRUE(stockShowsNoRedeal());
     }},
    {"PokerSquaresHandsPanelFollowsUndoAndRedo",
     [](ProgramFixture& f) {
       f.startProgram();
       const TFlightsNotWaited flights;
       ASSERT_TRUE(fnSelectGame(kPokerSquares, "Poker Squares", currentPlayer(), true, kDrawNewNumber));
       // Two Aces, two Kings and a Queen come next: the first row makes Two Pair.
       StockPiles[kWasteSlot] = withCardsOnTop(StockPiles[kWasteSlot], {12, 13, 26, 1, 14});
       fnRedrawBoard();
       // The cards leave the waste from the end of the list: 14 and 1, the Aces, then 26 and 13,
       // the Kings. The row of five is still incomplete, so nothing is scored until the Queen,
       // code 12, reaches cell 5.
       for (int cell = 1; cell <= 4; ++cell) dragWasteTo(f, cell);
       const QImage before = pokerPanel();
       dragWasteTo(f, 5);
       ASSERT_EQ(fnTrimStr(fnReadCfgField(m_Score)), "5") << "the row did not score Two Pair";
       const QImage made = pokerPanel();
       // The panel must have changed when the hand was made. If it looked the same, the
       // comparisons after Undo and Redo would pass whatever was drawn.
       ASSERT_NE(made, before);
       f.command("mnuUndo").trigger();
       EXPECT_EQ(fnTrimStr(fnReadCfgField(m_Score)), "0");
       EXPECT_EQ(pokerPanel(), before) << "the panel still names the hand taken back";
       f.command("mnuRedo").trigger();
       EXPECT_EQ(pokerPanel(), made) << "the panel does not name the hand made again";
     }},
    {"SpidersClockRunsOnWhileARowIsDealt",
     [](ProgramFixture& f) {
       f.startProgram();
       ASSERT_EQ(storedGame(), kSpider);
       // A clock a second further at every look.
       auto now = std::chrono::steady_clock::now();
       // Each time the clock asks, it is given a time one second later, so any look at it during
       // the deal shows as a new text. The number of texts then depends on how often the clock is
       // served, not on how fast the machine is.
       f.window().gameClock().setNow([&now] { return now += std::chrono::seconds(1); });
       const std::string stock = StockPiles[kStockSlot];
       QStringList painted;
       {
         // Lives only for the deal, so paints before and after it are not counted. The flights are
         // waited for here, unlike in most rows, because the clock has to run during them.
         const TClockPaints clock(f.window().findChild<QWidget*>("pnlTempo"));
         pressStock(f);
         painted = clock.texts;
       }
       f.window().gameClock().setNow({});
       ASSERT_NE(StockPiles[kStockSlot], stock) << "no row was dealt";
       // The same time painted twice says nothing about progress; what counts is how many
       // different times were shown.
       painted.removeDuplicates();
       EXPECT_GE(painted.size(), 10) << "the clock stood still during the deal: " << painted.join(" ").toStdString();
     }},
    {"AHeldGameWithAutoplayShowsItsTableBeforeTheWait",
     [](ProgramFixture& f) {
       f.startProgram();
       {
         const TFlightsNotWaited flights;  // the deal's
         // A game that plays its automatic moves.
         ASSERT_TRUE(
             fnSelectGame(kKlondike, "Klondike", fnTrimStr(fnReadCfgField(m_PlayerName)), true, kDrawNewNumber));
       }
       std::string reason;
       // Written into the data folder, where the next start finds it and resumes the game, with no
       // chooser in between.
       ASSERT_TRUE(fnSaveHeldGame(f.dataFolder() + "Stat_e01.dat", reason)) << reason;
       fnSetStateFlag(sfGameInProgress, false);
       f.program_.reset();
       // Set once the first program is gone, so that nothing it may store while closing can
       // replace the value before the second start reads it.
       fnCfgWriteString("Preference", "AutoPlay", "Y");
       // The second start waits as the program does: no flight skipped.
       TFirstTablePaint painted;
       // Installed before the program is built. The table does not exist yet, so the filter has to
       // sit on the application to catch its very first paint.
       QApplication::instance()->installEventFilter(&painted);
       f.answerNext({[](QWidget* box) { ADD_FAILURE() << "a box: " << box->metaObject()->className(); }});
       // Built directly, so that its own waiting and painting take place in the order a player
       // would see.
       f.program_ = std::make_unique<TProgram>();
       ASSERT_TRUE(QTest::qWaitFor([] { return !fnGetStateFlag(sfFirstActivation); }, 10000));
       // Taken when the first activation is over, which includes the autoplay. If the table had
       // been painted only after the wait, the gap between the two times would be shorter than
       // kAutoplayDelayMs.
       const auto resumed = std::chrono::steady_clock::now();
       QApplication::instance()->removeEventFilter(&painted);
       ASSERT_TRUE(fnGetStateFlag(sfGameInProgress));
       ASSERT_TRUE(painted.at.has_value()) << "the held game was never painted";
       // The autoplay's wait before its first move came after the paint.
       EXPECT_GE(resumed - *painted.at, std::chrono::milliseconds(kAutoplayDelayMs));
     }},
};

// The single test body: it hands the fixture to the row, which does the rest. An ASSERT that fails
// in the row's lambda returns to here and ends the test.
TEST_P(AssembledWindow, FaultIsGone) { GetParam().check(*this); }

// The row's name becomes part of the test's name, so that one fault can be run by itself with a
// filter. GoogleTest therefore needs the names to be unique and to hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Faults, AssembledWindow, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<TFaultRow>& info) { return info.param.name; });

}  // namespace
