#pragma once
// What the player does in the program's windows, step by step, for the tests
// that drive the program built through its real entry.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <string>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/platform/sort_grid.h"
#include "core/text_utils.h"
#include "program_fixture.h"
#include "shell/catalogue/rules_wizard.h"
#include "shell/chooser/chooser_window.h"
#include "shell/saved/saved_game_commands.h"

inline int storedGame() { return fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1); }

// A point of the table that no pile covers.
inline QPoint emptyTablePoint(ProgramFixture& f) { return {f.table().width() - 4, f.table().height() - 4}; }

// The game in play is held, and the program starts again with it.
inline void holdGameAndRestart(ProgramFixture& f) {
  std::string reason;
  ASSERT_TRUE(fnSaveHeldGame(f.dataFolder() + "Stat_e01.dat", reason)) << reason;
  fnSetStateFlag(sfGameInProgress, false);
  f.program_.reset();
  f.startProgram(
      {[](QWidget* box) { ADD_FAILURE() << "a box after a held game: " << box->objectName().toStdString(); }});
}

// A held game written by a first run, which the second run finds.
inline void holdGameAndStartAgain(ProgramFixture& f) {
  f.startProgram();
  holdGameAndRestart(f);
}

// Ctrl+right press on the empty table: whether its menu came up. The menu is
// closed and the button let go, or later clicks of the same process would be
// taken as moves of a button still held.
inline bool tableMenuOpensAtCtrlRightClick(ProgramFixture& f) {
  const QPoint at = emptyTablePoint(f);
  QTest::mousePress(&f.table(), Qt::RightButton, Qt::ControlModifier, at);
  const bool shown = QTest::qWaitFor([&] { return f.window().tablePopupMenu()->isVisible(); }, 1000);
  f.window().tablePopupMenu()->close();
  QTest::mouseRelease(&f.table(), Qt::RightButton, Qt::ControlModifier, at);
  return shown;
}

// A window up beside the main window, by its name.
inline QWidget* shownWindow(const char* name) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == name && window->isVisible()) return window;
  return nullptr;
}

// The main window takes the mouse: no modal window is left over it.
inline void expectResponsive(ProgramFixture& f) {
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
  EXPECT_TRUE(tableMenuOpensAtCtrlRightClick(f));
}

inline constexpr int kKlondike = 0;
inline constexpr int kSpider = 18;
inline constexpr int kFreeCell = 2;

// The box an answer expects, or a failure with the box closed, so that no
// modal loop is left running.
template <typename TBox>
inline TBox* expectBox(QWidget* box) {
  auto* expected = qobject_cast<TBox*>(box);
  if (expected) return expected;
  ADD_FAILURE() << "an unexpected box: " << box->metaObject()->className();
  ProgramFixture::cancel(box);
  return nullptr;
}

inline void pressOkInMessage(QWidget* box) {
  if (auto* message = expectBox<QMessageBox>(box)) message->button(QMessageBox::Ok)->click();
}

// A window opened from the chooser plays a game of its list; a chooser
// still shown behind the new deal is noted and closed, so the test goes on.
struct TPlayFromList {
  bool chooserLeftOpen = false;

  void pressPlay(QAbstractButton* play) {
    play->click();
    chooserLeftOpen = fnGameChooser()->isVisible();
    if (chooserLeftOpen) fnGameChooser()->reject();
  }
  static void openStatistics(QWidget* box) {
    if (auto* chooser = expectBox<TfrmOpenGame>(box)) chooser->tbStatistics->click();
  }
};

// Selects the row of a grid whose first cell names the game.
inline bool selectGameRow(TSortGrid* grid, int column, const char* name) {
  for (int row = 0; row < grid->rowCount(); ++row)
    if (grid->CellText(row, column).trimmed() == name) {
      grid->setCurrentCell(row, column);
      return true;
    }
  ADD_FAILURE() << name << " is not listed";
  return false;
}

// "Quit this game?": Cancel.
inline void refuseToQuit(QWidget* box) {
  if (auto* message = expectBox<QMessageBox>(box)) message->button(QMessageBox::Cancel)->click();
}

// Once the player kept the running game, the window that offered the game is
// still the one in front, taking the mouse; then it and its openers close.
inline void expectStillAsking(const QPointer<QDialog>& window, bool& stillShown) {
  QTimer::singleShot(100, [window, &stillShown] {
    stillShown = window && QApplication::activeModalWidget() == window.data();
    for (QWidget* each : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QDialog*>(each); dialog && dialog->isVisible()) dialog->reject();
  });
}

inline void openSavedGame(QWidget* box) {
  if (auto* chooser = expectBox<TfrmOpenGame>(box)) chooser->btnOpen->click();
}

// The player types the file's name in the Open dialog.
inline void pickFile(QFileDialog& dialog, const std::string& path) {
  EXPECT_EQ(dialog.windowTitle(), "Open game");
  dialog.selectFile(QString::fromStdString(path));
  auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
  if (!buttons || !buttons->button(QDialogButtonBox::Open)) {
    ADD_FAILURE() << "the Open dialog has no Open button";
    return ProgramFixture::cancel(&dialog);
  }
  buttons->button(QDialogButtonBox::Open)->click();
}

// Picks a game in the chooser's list of all games and presses OK.
inline void chooseGame(TfrmOpenGame& chooser, const char* name) {
  chooser.viewButtons[TfrmOpenGame::AllGames]->click();
  const QList<QTreeWidgetItem*> nodes = chooser.currentTree()->findItems(name, Qt::MatchExactly);
  if (nodes.isEmpty()) {
    ADD_FAILURE() << name << " is not in the chooser";
    return ProgramFixture::cancel(&chooser);
  }
  chooser.currentTree()->setCurrentItem(nodes.first());
  chooser.btnOK->click();
}

inline void expectGameCommandsEnabled(ProgramFixture& f) {
  for (const char* name : {"mnuNew", "mnuSelect", "mnuRules", "mnuGameInformation", "mnuCustomizeRules"})
    EXPECT_TRUE(f.command(name).isEnabled()) << name;
}

// FreeCell with Queen high on every foundation and the Kings alone on the
// first four piles: the next move wins.
inline void layFreeCellOneMoveFromAWin() {
  for (int suit = 0; suit < 4; ++suit) {
    std::string run;
    for (int rank = 1; rank <= 12; ++rank) run += fnCardCodeText(suit * 13 + rank);
    FoundationPiles[static_cast<size_t>(suit)] = run;
  }
  for (size_t t = 0; t < TableauPiles.size(); ++t) TableauPiles[t] = t < 4 ? fnCardCodeText(13 * (t + 1)) : "";
  for (std::string& reserve : ReservePiles) reserve.clear();
}

// The Rules Wizard's game under `name`, every page taken as it comes, and
// played at once: its code.
inline int makeCustomGame(ProgramFixture& f, const std::string& name) {
  int code = -1;
  f.answerNext({ProgramFixture::later([&code, name](QWidget* box) {
                  auto* wizard = expectBox<TfrmWizardRules>(box);
                  if (!wizard) return;
                  for (int page = 0; page < 5; ++page) wizard->btnNextClick();
                  wizard->edtName->setText(QString::fromStdString(name));
                  wizard->btnNextClick();
                  code = wizard->m_CreatedCode;
                }),
                [](QWidget* box) {
                  auto* question = expectBox<QMessageBox>(box);
                  if (question && question->button(QMessageBox::Yes)) question->button(QMessageBox::Yes)->click();
                  else if (question) ADD_FAILURE() << question->text().toStdString();
                }});
  const TFlightsNotWaited flights;
  f.command("mnuCustomizeRules").trigger();
  EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
  return code;
}
