// The help a modal window opens (the chooser's Rules) answers the player
// while that window is up: its buttons, its links and Escape. Events go
// through the window system, which holds back what a modal window blocks.
#include <QAction>
#include <QTextBrowser>
#include <QToolBar>
#include <string>

#include "player_steps.h"
#include "program_fixture.h"
#include "shell/help/help_window.h"
#include "support/help_links.h"

namespace {

class OwnedHelpWindow : public ProgramFixture {};

QString shownPage() { return fnHelpBrowser() ? fnHelpBrowser()->source().fileName() : QString(); }

QWidget* helpWindow() { return fnHelpBrowser() ? fnHelpBrowser()->window() : nullptr; }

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
