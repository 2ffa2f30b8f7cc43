// The help answers the player above whatever modal window is up, whether
// that window opened the help or came after it: its buttons, its links and
// Escape. Events go through the window system, which holds back what a
// modal window blocks. F1 in a window opens that window's own page.
#include <QAction>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolBar>
#include <functional>
#include <string>
#include <vector>

#include "help_steps.h"
#include "player_steps.h"
#include "program_fixture.h"
#include "shell/help/help_window.h"
#include "shell/saved/hold_and_exit_dialog.h"
#include "shell/series/series_windows.h"
#include "shell/stats/stats_overall.h"
#include "shell/stats/stats_window.h"
#include "stats/overall_score.h"
#include "support/help_links.h"

namespace {

class OwnedHelpWindow : public ProgramFixture {};

void clickInWindow(QWidget* widget, QPoint at) {
  QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, widget->mapTo(widget->window(), at));
  QTest::qWait(20);
}

void pressHelpButton(const char* name) {
  auto* bar = helpWindow()->findChild<QToolBar*>("tlbHelp");
  QWidget* button = bar ? bar->widgetForAction(bar->findChild<QAction*>(name)) : nullptr;
  if (!button) return ADD_FAILURE() << "no button " << name;
  clickInWindow(button, button->rect().center());
}

// The first link of the shown page that leads to target.
void clickLink(const QString& target) {
  const std::optional<QPoint> at = shownHelpLink(target);
  if (!at) return ADD_FAILURE() << "no link to " << target.toStdString();
  clickInWindow(fnHelpBrowser()->viewport(), *at);
}

void pressEscape() {
  QTest::keyClick(helpWindow()->windowHandle(), Qt::Key_Escape);
  QTest::qWait(20);
}

// What the player saw of the help and of the modal window opened after it.
struct TOverModal {
  std::string opened;
  std::string afterContents;
  bool closedByEscape = false;
  bool modalStillUp = false;
  bool modalAnswered = false;
};

// In the help: Contents, then Escape; then Escape in the modal window,
// which closes it if it still takes the keys.
ProgramFixture::TAnswer useHelpOver(TOverModal& seen) {
  return ProgramFixture::later([&seen](QWidget* box) {
    seen.opened = shownPage().toStdString();
    if (!helpWindow() || !helpWindow()->isVisible()) return ProgramFixture::cancel(box);
    pressHelpButton("actHelpContents");
    seen.afterContents = shownPage().toStdString();
    pressEscape();
    seen.closedByEscape = !helpWindow() || !helpWindow()->isVisible();
    seen.modalStillUp = box->isVisible() && QApplication::activeModalWidget() == box;
    QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
    QTest::qWait(20);
    seen.modalAnswered = !box->isVisible();
    if (!seen.modalAnswered) ProgramFixture::cancel(box);
  });
}

// Opens the help and, after it, a modal window whose answer is given.
using TOpenHelpThenModal = std::function<void(OwnedHelpWindow&, ProgramFixture::TAnswer overModal)>;

struct THelpBeforeModalRow {
  const char* name;
  TOpenHelpThenModal open;
  std::string opened;
};

// The window up when the help opens: its Help, then its modal window.
template <typename TBox>
ProgramFixture::TAnswer helpThenModal(std::function<void(TBox*)> openHelp, std::function<void(TBox*)> openModal) {
  return ProgramFixture::later([openHelp, openModal](QWidget* box) {
    auto* shown = expectBox<TBox>(box);
    if (!shown) return;
    openHelp(shown);
    if (!helpWindow() || !QTest::qWaitForWindowExposed(helpWindow())) ADD_FAILURE() << "its Help opened no window";
    openModal(shown);
    ProgramFixture::cancel(box);
  });
}

TEST_F(OwnedHelpWindow, TheHelpAnswersAboveAModalWindowOpenedAfterIt) {
  const std::vector<THelpBeforeModalRow> rows = {
      {"F1 then F3",
       [](OwnedHelpWindow& f, ProgramFixture::TAnswer overModal) {
         pressF1In(&f.window());
         f.answerNext({std::move(overModal)});
         f.command("mnuSelect").trigger();
       },
       "3018.html"},
      {"the Overall Score's ? then Details",
       [](OwnedHelpWindow& f, ProgramFixture::TAnswer overModal) {
         fnUpdateOverallScore(kKlondike, fnTrimStr(fnReadCfgField(m_PlayerName)), 50, 60, false);
         f.answerNext({helpThenModal<TfrmStatisOverall>(
                           [](TfrmStatisOverall* ranking) { ranking->findChild<QPushButton*>("btnAiuto")->click(); },
                           [](TfrmStatisOverall* ranking) { ranking->btnDetails->click(); }),
                       std::move(overModal)});
         f.command("mnuOverallScore").trigger();
       },
       "4022.html"},
      {"the statistics' help then Clear values",
       [](OwnedHelpWindow& f, ProgramFixture::TAnswer overModal) {
         f.answerNext({helpThenModal<TfrmStatistics>([](TfrmStatistics* statistics) { pressF1In(statistics); },
                                                     [](TfrmStatistics* statistics) {
                                                       statistics->findChild<QAction*>("mnuClearstatistics")->trigger();
                                                     }),
                       std::move(overModal)});
         f.command("mnuGameStatistics").trigger();
       },
       "4008.html"},
  };
  startProgram();
  for (const THelpBeforeModalRow& row : rows) {
    SCOPED_TRACE(row.name);
    TOverModal seen;
    row.open(*this, useHelpOver(seen));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return answerer_->allAnswered() && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_EQ(seen.opened, row.opened);
    EXPECT_EQ(seen.afterContents, "4012.html");
    EXPECT_TRUE(seen.closedByEscape);
    EXPECT_TRUE(seen.modalStillUp);
    EXPECT_TRUE(seen.modalAnswered);
    closeHelp();
  }

  // The help a modal window opened outlives it and answers once it closes.
  answerNext({later([](QWidget* box) {
    pressF1In(box);
    cancel(box);
  })});
  command("mnuGameStatistics").trigger();
  ASSERT_TRUE(
      QTest::qWaitFor([this] { return answerer_->allAnswered() && !QApplication::activeModalWidget(); }, 10000));
  ASSERT_TRUE(helpWindow() && helpWindow()->isVisible()) << "the help went with the statistics";
  pressHelpButton("actHelpContents");
  EXPECT_EQ(shownPage(), "4012.html");
  pressEscape();
  EXPECT_FALSE(helpWindow() && helpWindow()->isVisible());
  expectResponsive(*this);
}

TEST_F(OwnedHelpWindow, F1InEachWindowOpensThatWindowsOwnPage) {
  struct TRow {
    const char* window;
    std::function<void(OwnedHelpWindow&)> open;  // a window that is not modal
    const char* command;                         // or the command of a modal one
    const char* page;
  };
  const std::vector<TRow> rows = {
      {"frmCardCounter", [](OwnedHelpWindow& f) { f.command("mnuCardCounter").trigger(); }, nullptr, "1022.html"},
      {"frmSeriesDisplay", [](OwnedHelpWindow&) { fnSeriesDisplay().show(); }, nullptr, "5982.html"},
      {"frmFastSearch", [](OwnedHelpWindow& f) { f.command("mnuGamesFastSearch").trigger(); }, nullptr, "4043.html"},
      {"frmOpenGame", nullptr, "mnuOpen", "4015.html"},
      {"frmAbout", nullptr, "mnuAbout", "2005.html"},
      {"frmTips", nullptr, "mnuTips", "4018.html"},
      // Its own page, not the log clearing's that shares its number elsewhere.
      {"frmHoldAndExit", nullptr, "mnuHoldAndExit", "4041.html"},
  };
  startProgram();
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.window);
    std::string opened;
    const auto pressF1 = [&opened](QWidget* window) {
      pressF1In(window);
      opened = shownPage().toStdString();
      closeHelp();
    };
    if (row.open) {
      row.open(*this);
      QWidget* window = shownWindow(row.window);
      ASSERT_NE(window, nullptr);
      pressF1(window);
      window->close();
    } else {
      answerNext({later([&](QWidget* box) {
        EXPECT_EQ(box->objectName(), row.window);
        pressF1(box);
        // Its close box would post the game and end the program.
        if (auto* hold = qobject_cast<TfrmHoldAndExit*>(box)) hold->btnCancel->click();
        else cancel(box);
      })});
      command(row.command).trigger();
      ASSERT_TRUE(
          QTest::qWaitFor([this] { return answerer_->allAnswered() && !QApplication::activeModalWidget(); }, 10000));
    }
    EXPECT_EQ(opened, row.page);
  }
}

TEST_F(OwnedHelpWindow, TheChoosersRulesAnswerWhileTheChooserIsUp) {
  startProgram();
  std::vector<std::string> seen;
  bool shownOverChooser = false;
  bool closedByEscape = false;
  answerNext({later([&](QWidget* box) {
    auto* chooser = expectBox<TfrmOpenGame>(box);
    if (!chooser) return;
    chooser->tbRules->click();
    shownOverChooser = helpWindow() && QTest::qWaitForWindowExposed(helpWindow());
    if (shownOverChooser) {
      seen.push_back(shownPage().toStdString());
      pressHelpButton("actHelpContents");
      seen.push_back(shownPage().toStdString());
      clickLink("1002.html");
      seen.push_back(shownPage().toStdString());
      pressHelpButton("actHelpBack");
      seen.push_back(shownPage().toStdString());
      pressEscape();
      closedByEscape = !helpWindow() || !helpWindow()->isVisible();
    }
    chooser->reject();
  })});
  command("mnuOpen").trigger();
  ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 10000));
  ASSERT_TRUE(shownOverChooser) << "Rules opened no window";
  EXPECT_EQ(seen, (std::vector<std::string>{"3018.html", "4012.html", "1002.html", "4012.html"}));
  EXPECT_TRUE(closedByEscape);

  // F1 of the main window still opens the rules, its own window's.
  QApplication::setActiveWindow(&window());
  QTest::keyClick(&window(), Qt::Key_F1);
  ASSERT_NE(helpWindow(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(helpWindow()));
  EXPECT_EQ(shownPage(), "3018.html");
  EXPECT_EQ(helpWindow()->parentWidget(), &window());
  pressHelpButton("actHelpContents");
  EXPECT_EQ(shownPage(), "4012.html");
  pressEscape();
  EXPECT_FALSE(helpWindow() && helpWindow()->isVisible());
}

}  // namespace
