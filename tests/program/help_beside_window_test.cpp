// A help window opened from a window, or over which a modal window comes up,
// stands beside that window where the screen leaves a readable width beside
// it, and never over its buttons where the screen leaves room elsewhere. The
// screens of 640 x 480, 800 x 600 and 1280 x 1024 run it through their own
// CTest entries.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "help_steps.h"
#include "player_steps.h"
#include "program_fixture.h"
#include "customize/customize_dialog.h"
#include "shell/chooser/chooser_window.h"
#include "shell/dialogs_on_screen.h"
#include "shell/help/help_owner.h"
#include "shell/saved/hold_and_exit_dialog.h"
#include "stats/overall_score.h"

namespace {

// Narrower or lower than this a page beside the window could not be read.
constexpr int kReadableWidth = 320;
constexpr int kReadableHeight = 200;

class HelpBesideItsWindow : public ProgramFixture {};

struct TBesideRow {
  const char* name;
  const char* command;  // opens the window
  // Asks for help in it; none: the help was up before the window opened.
  std::function<void(QWidget*)> askHelp;
  // A window that is not modal, by its name.
  const char* window = nullptr;
};

QRect frameOf(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

// The help on the screen, and off the window where a side leaves room.
void expectOnTheScreenBeside(const QRect& help, const QWidget* window) {
  const QRect owner = window->frameGeometry();
  const QRect screen = window->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(help)) << "the help reaches off the screen";
  if (std::max(screen.right() - owner.right(), owner.left() - screen.left()) >= kReadableWidth ||
      std::max(screen.bottom() - owner.bottom(), owner.top() - screen.top()) >= kReadableHeight) {
    EXPECT_FALSE(help.intersects(owner)) << "the help covers the window, with room beside it";
  }
}

// Where the help stands against the window, as the player sees both.
void expectBeside(QWidget* window) {
  ASSERT_TRUE(helpShown()) << "no help";
  const QRect help = helpWindow()->frameGeometry();
  expectOnTheScreenBeside(help, window);
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->window() != window || !button->isVisible()) continue;
    EXPECT_FALSE(help.intersects(frameOf(button))) << "the help covers \"" << button->text().toStdString() << "\"";
  }
  for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
    if (tabs->window() != window || !tabs->isVisible()) continue;
    for (int index = 0; index < tabs->count(); ++index)
      EXPECT_FALSE(help.intersects(tabs->tabRect(index).translated(tabs->mapToGlobal(QPoint(0, 0)))))
          << "the help covers the tab \"" << tabs->tabText(index).toStdString() << "\"";
  }
}

// Leaves a window without posting the game or ending the program.
void leave(QWidget* window) {
  if (auto* hold = qobject_cast<TfrmHoldAndExit*>(window)) return hold->btnCancel->click();
  if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isModal()) return dialog->reject();
  window->close();
}

TEST_F(HelpBesideItsWindow, OffTheWindowAndItsButtonsWhereTheScreenLeavesRoom) {
  const std::vector<TBesideRow> rows = {
      {"About", "mnuAbout", pressF1In},
      {"Hold and exit", "mnuHoldAndExit", pressF1In},
      {"the chooser's Rules", "mnuOpen",
       [](QWidget* window) {
         if (auto* chooser = expectBox<TfrmOpenGame>(window)) chooser->tbRules->click();
       }},
      {"Tip of the Day", "mnuTips", pressF1In},
      {"the Overall Score's ?", "mnuOverallScore",
       [](QWidget* window) { window->findChild<QPushButton*>("btnAiuto")->click(); }},
      {"Statistics", "mnuGameStatistics", pressF1In},
      {"the game number window after the help", "mnuSelect", nullptr},
      {"the card counter", "mnuCardCounter", pressF1In, "frmCardCounter"},
  };
  startProgram();
  fnUpdateOverallScore(kKlondike, fnTrimStr(fnReadCfgField(m_PlayerName)), 50, 60, false);
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  for (const TBesideRow& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " on " + std::to_string(screen.width()) + "x" +
                 std::to_string(screen.height()));
    if (!row.askHelp) pressF1In(&window());
    const auto check = [&row](QWidget* window) {
      if (row.askHelp) row.askHelp(window);
      QTest::qWait(20);
      expectBeside(window);
      closeHelp();
      leave(window);
    };
    if (!row.window) {
      answerNext({later(check)});
      command(row.command).trigger();
      ASSERT_TRUE(
          QTest::qWaitFor([this] { return answerer_->allAnswered() && !QApplication::activeModalWidget(); }, 10000));
    } else {
      command(row.command).trigger();
      QWidget* shown = shownWindow(row.window);
      ASSERT_NE(shown, nullptr);
      check(shown);
    }
  }
}

// Whatever room the screen leaves, the help stays on it and covers neither
// the window's tabs nor the buttons it is answered with, so that the player
// can still go to another page, accept or cancel; where a side leaves room it
// stands beside the window.
struct TKeptRow {
  const char* name;
  const char* command;  // opens the first window
  // Steps through the windows before the one asked; the last is asked.
  std::deque<std::function<void(QWidget*)>> before;
};

bool answersTheWindow(const QPushButton* button) {
  const QString text = QString(button->text()).remove('&');
  return button->isDefault() || text == "OK" || text == "Cancel" || text == "Apply" || text == "Close";
}

// The player scrolls the window's contents, where they do not fit the
// screen, to their start or to their end.
void scrollContents(QWidget* window, bool toEnd) {
  auto* scroll = window->findChild<QScrollArea*>(kContentsScrollName);
  if (!scroll) return;
  for (QScrollBar* bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()})
    bar->setValue(toEnd ? bar->maximum() : bar->minimum());
  QApplication::processEvents();
}

void expectOffItsTabsAndAnswers(QWidget* window) {
  ASSERT_TRUE(helpShown()) << "no help";
  const QRect help = helpWindow()->frameGeometry();
  expectOnTheScreenBeside(help, window);
  EXPECT_GE(help.width(), 240) << "too narrow to read";
  EXPECT_GE(help.height(), 120) << "too low to read";
  scrollContents(window, false);
  for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
    if (tabs->window() == window && tabs->isVisible()) {
      EXPECT_FALSE(help.intersects(frameOf(tabs))) << "the help covers the tabs";
    }
  }
  scrollContents(window, true);
  int answers = 0;
  for (const QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->window() != window || !button->isVisible() || !answersTheWindow(button)) continue;
    ++answers;
    EXPECT_FALSE(help.intersects(frameOf(button))) << "the help covers \"" << button->text().toStdString() << "\"";
  }
  EXPECT_GE(answers, 2) << "the window's OK and Cancel are not found";
  // Where the help still covers part of the window, it says how to get the
  // window back, and Esc does.
  const auto* back = helpWindow()->findChild<QLabel*>(kHelpBackNoteName);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->isVisible(), help.intersects(window->frameGeometry()));
  if (back->isVisible()) {
    EXPECT_TRUE(back->text().contains(window->windowTitle())) << back->text().toStdString();
  }
  QTest::keyClick(helpWindow()->windowHandle(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([] { return !helpShown(); }, 1000)) << "Esc leaves the help up";
  EXPECT_EQ(QApplication::activeModalWidget(), window);
}

TEST_F(HelpBesideItsWindow, KeepsOffTheTabsAndTheAnsweringButtonsOnEveryScreen) {
  const auto advanced = [](QWidget* box) {
    if (auto* customize = dynamic_cast<TfrmCustomize*>(box)) customize->btnAdvanced->click();
    cancel(box);
  };
  const std::vector<TKeptRow> rows = {
      {"Customize", "mnuCustomize", {}},
      {"Players", "mnuPlayers", {}},
      {"the advanced options' check boxes and radio buttons", "mnuCustomize", {advanced}},
  };
  startProgram();
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  for (const TKeptRow& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " on " + std::to_string(screen.width()) + "x" +
                 std::to_string(screen.height()));
    std::deque<TAnswer> answers;
    for (const auto& step : row.before) answers.push_back(later(step));
    answers.push_back(later([](QWidget* window) {
      pressF1In(window);
      expectOffItsTabsAndAnswers(window);
      closeHelp();
      cancel(window);
    }));
    answerNext(std::move(answers));
    command(row.command).trigger();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return answerer_->allAnswered() && !QApplication::activeModalWidget(); }, 10000));
  }
}

}  // namespace
