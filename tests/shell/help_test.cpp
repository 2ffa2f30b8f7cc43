// The rules of the current game and the help pages of the menu items, shown
// in the program's own help window.
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>

#include "main_window_fixture.h"
#include "shell/help_window.h"

namespace {

class HelpTest : public TMainWindowFixture {
 protected:
  void SetUp() override {
    TMainWindowFixture::SetUp();
    fnSetHelpFolder(fnTestProgramFolder() + "/help");
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  void TearDown() override {
    fnSetHelpFolder({});
    TMainWindowFixture::TearDown();
  }
  static QString shownPage() { return fnHelpBrowser() ? fnHelpBrowser()->source().fileName() : QString(); }
};

TEST_F(HelpTest, F1OpensTheRulesPageOfTheCurrentGame) {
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
  window_->menuBar()->hide();
  QTest::keyClick(window_.get(), Qt::Key_F1);
  EXPECT_EQ(shownPage(), "3018.html");
}

TEST_F(HelpTest, ACustomGameOpensNoHelpPage) {
  startGame(0);
  fnShowGameRules(-1, "");
  ASSERT_EQ(shownPage(), "3000.html");
  fnShowGameRules(kFirstCustomGame + 1, "");
  EXPECT_EQ(shownPage(), "3000.html");
}

TEST_F(HelpTest, EveryHelpContextOfTheMenuHasAPage) {
  for (QAction* item : window_->findChildren<QAction*>()) {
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
  file->popup(QPoint(0, 0));
  file->setActiveAction(window_->action("mnuNew"));
  ASSERT_EQ(file->activeAction(), window_->action("mnuNew"));
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(file, &f1);
  EXPECT_EQ(shownPage(), "4014.html");
  EXPECT_FALSE(file->isVisible());
}

TEST_F(HelpTest, ContentsOpensTheContentsPage) {
  window_->action("mnuContents")->trigger();
  EXPECT_EQ(shownPage(), QString::number(kContentsTopic) + ".html");
}

}  // namespace
