// The rules of the current game and the help pages of the menu items, shown
// in the program's own help window.
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolBar>

#include "main_window_fixture.h"
#include "shell/main_window/main_menu_table.h"
#include "shell/help/help_window.h"
#include "support/help_links.h"
#include "support/test_paths.h"

namespace {

class HelpTest : public TMainWindowFixture {
 protected:
  void SetUp() override {
    TMainWindowFixture::SetUp();
    fnSetHelpFolder(fnTestProgramFolder() + "/help");
    window_->show();
    window_->activateWindow();
    // Key presses reach shortcuts only in an active window, and activation comes later than the
    // request for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  void TearDown() override {
    fnSetHelpFolder({});
    TMainWindowFixture::TearDown();
  }
  // The file name of the page on show, or an empty string as long as there is no help browser.
  static QString shownPage() { return fnHelpBrowser() ? fnHelpBrowser()->source().fileName() : QString(); }
  // Clicks the first link of the shown page that leads to `target`.
  static void clickLink(const QString& target) {
    const std::optional<QPoint> at = shownHelpLink(target);
    // Fails the test but only leaves this function, so the caller runs on and its next check of
    // the page fails too.
    if (!at) return ADD_FAILURE() << "no link to " << target.toStdString();
    QTest::mouseClick(fnHelpBrowser()->viewport(), Qt::LeftButton, {}, *at);
  }
};

TEST_F(HelpTest, F1OpensTheRulesPageOfTheCurrentGame) {
  // The page number is 3000 plus the code of the game: 18 opens 3018.html and 0 opens 3000.html.
  for (const auto& [code, page, title] : {std::tuple{18, "3018.html", "Spider"}, {0, "3000.html", "Klondike"}}) {
    startGame(code);
    QTest::keyClick(window_.get(), Qt::Key_F1);
    EXPECT_EQ(shownPage(), page);
    ASSERT_NE(fnHelpBrowser(), nullptr);
    EXPECT_EQ(fnHelpBrowser()->documentTitle(), title);
  }
}

TEST_F(HelpTest, F1StillActsWhileTheMenuBarIsHidden) {
  startGame(18);
  // Qt does not fire a shortcut whose action sits only in a hidden menu bar, so F1 must be
  // reachable in another way.
  window_->menuBar()->hide();
  QTest::keyClick(window_.get(), Qt::Key_F1);
  EXPECT_EQ(shownPage(), "3018.html");
}

TEST_F(HelpTest, ACustomGameOpensNoHelpPage) {
  startGame(0);
  // With -1 the rules of the current game open, here 3000.html. The custom game below must then
  // leave that page as it is.
  fnShowGameRules(-1, "");
  ASSERT_EQ(shownPage(), "3000.html");
  fnShowGameRules(kFirstCustomGame + 1, "");
  EXPECT_EQ(shownPage(), "3000.html");
}

TEST_F(HelpTest, EveryHelpContextOfTheMenuHasAPage) {
  for (QAction* item : window_->findChildren<QAction*>()) {
    // An action without the property gives 0 here and is passed over.
    const int context = item->property("helpContext").toInt();
    if (context > 0) {
      EXPECT_TRUE(QFile::exists(fnHelpPagePath(context))) << item->objectName().toStdString();
    }
  }
  EXPECT_TRUE(QFile::exists(fnHelpPagePath(kContentsTopic)));
}

TEST_F(HelpTest, F1OnAnItemOfAnOpenMenuOpensThatItemsPage) {
  startGame(0);
  auto* file = window_->findChild<QMenu*>("mnuPartita");
  ASSERT_NE(file, nullptr);
  // popup() returns at once, where exec() would hold the test until the menu closes.
  file->popup(QPoint(0, 0));
  file->setActiveAction(window_->action("mnuNew"));
  ASSERT_EQ(file->activeAction(), window_->action("mnuNew"));
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(file, &f1);
  EXPECT_EQ(shownPage(), "4014.html");
  EXPECT_FALSE(file->isVisible());
}

// Every number the windows and commands hand to the help, found in the
// source as it stands: a window's help context or a topic it opens.
TEST_F(HelpTest, EveryHelpNumberUsedInTheProgramHasAPage) {
  // Takes in everything from the call up to the next semicolon, over line ends too, so numbers
  // inside a condition are also found. In setProperty("helpContext", 4012); the second pattern
  // then picks out 4012, as it accepts four digits with no leading zero.
  const QRegularExpression use(R"((helpContext"?,|fnShowHelpTopic\()[^;]*;)");
  const QRegularExpression number(R"(\b[1-9]\d{3}\b)");
  QDirIterator files(QString(kSourceDir) + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
  int found = 0;
  while (files.hasNext()) {
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (auto call = use.globalMatch(text); call.hasNext();)
      for (auto topic = number.globalMatch(call.next().captured()); topic.hasNext();) {
        const int value = topic.next().captured().toInt();
        ++found;
        EXPECT_TRUE(QFile::exists(fnHelpPagePath(value))) << value << " in " << file.fileName().toStdString();
      }
  }
  // Guards against patterns that no longer match anything, with which the loop above would pass
  // without checking a page.
  EXPECT_GT(found, 20);
  // The menu table keeps its numbers in a field, a form the pattern above does not look for.
  for (const TMenuEntry& entry : fnMainMenuEntries())
    if (entry.helpContext > 0) {
      EXPECT_TRUE(QFile::exists(fnHelpPagePath(entry.helpContext))) << entry.name;
    }
}

// Misspellings once carried into the program's texts.
TEST_F(HelpTest, NoTextOfTheProgramCarriesAKnownMisspelling) {
  QDirIterator files(QString(kSourceDir) + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const char* wrong : {"mantain", "piles(s)"})
      EXPECT_FALSE(text.contains(wrong, Qt::CaseInsensitive)) << wrong << " in " << file.fileName().toStdString();
  }
}

TEST_F(HelpTest, EveryLinkOfTheHelpPagesLeadsToAPage) {
  // The raw string needs a delimiter of its own, because the pattern contains a bracket followed
  // by a quote, which would end a plain one.
  const QRegularExpression link(R"re(href="([^"]*)")re");
  const QDir folder(fnTestProgramFolder() + "/help");
  int links = 0;
  for (const QString& name : folder.entryList({"*.html"})) {
    QFile page(folder.filePath(name));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    for (auto match = link.globalMatch(QString::fromUtf8(page.readAll())); match.hasNext();) {
      const QString target = match.next().captured(1);
      ++links;
      // Only the part before # is looked up, so a link such as 3018.html#top needs 3018.html. A
      // web address fails here, since it names no file of the folder.
      EXPECT_TRUE(folder.exists(target.section('#', 0, 0))) << name.toStdString() << " -> " << target.toStdString();
    }
  }
  EXPECT_GT(links, 100);
}

TEST_F(HelpTest, TheHelpWindowGoesBackForwardToTheContentsAndToTheRules) {
  startGame(18);
  window_->action("mnuContents")->trigger();
  ASSERT_NE(fnHelpBrowser(), nullptr);
  auto* bar = fnHelpBrowser()->window()->findChild<QToolBar*>("tlbHelp");
  ASSERT_NE(bar, nullptr);
  // The ASSERTs leave only this lambda, so a missing or disabled button is reported and the test
  // goes on to the page checks.
  const auto press = [bar](const char* name) {
    QAction* action = bar->findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name;
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
  };
  // The contents page is the first one opened, so there is nothing to go back to yet.
  EXPECT_FALSE(bar->findChild<QAction*>("actHelpBack")->isEnabled());
  clickLink("1002.html");
  EXPECT_EQ(shownPage(), "1002.html");
  press("actHelpBack");
  EXPECT_EQ(shownPage(), "4012.html");
  press("actHelpForward");
  EXPECT_EQ(shownPage(), "1002.html");
  press("actHelpRules");
  EXPECT_EQ(shownPage(), "3018.html");
  EXPECT_EQ(fnHelpBrowser()->documentTitle(), "Spider");
  press("actHelpContents");
  EXPECT_EQ(shownPage(), "4012.html");
  // The rules and contents buttons add to the history like links do, so Back leads from the
  // contents to the rules page.
  press("actHelpBack");
  EXPECT_EQ(shownPage(), "3018.html");
}

TEST_F(HelpTest, ContentsOpensTheContentsPage) {
  window_->action("mnuContents")->trigger();
  EXPECT_EQ(shownPage(), QString::number(kContentsTopic) + ".html");
}

}  // namespace
