// The menu bar: its letters and shortcuts, its status hints and help
// contexts, and the table's pop-up menu.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "main_window_fixture.h"

namespace {

// Each menu's items, and the items of the menus under them, one menu at a time.
void forEachMenu(const QList<QAction*>& actions, const std::string& path,
                 const std::function<void(const std::string&, const QList<QAction*>&)>& visit) {
  visit(path, actions);
  for (QAction* item : actions)
    if (item->menu()) forEachMenu(item->menu()->actions(), path + "/" + item->text().toStdString(), visit);
}

using MenuBarTest = TMainWindowFixture;

// A letter underlined twice in one menu makes Alt+letter pick the first and
// never reach the other.
TEST_F(MenuBarTest, EveryAcceleratorIsUniqueWithinItsMenu) {
  int menus = 0;
  forEachMenu(window_->menuBar()->actions(), "", [&](const std::string& path, const QList<QAction*>& actions) {
    ++menus;
    std::map<int, std::string> taken;
    for (QAction* item : actions) {
      const QKeySequence key = QKeySequence::mnemonic(item->text());
      if (key.isEmpty()) continue;
      const auto [at, fresh] = taken.emplace(key[0].toCombined(), item->text().toStdString());
      EXPECT_TRUE(fresh) << path << ": " << item->text().toStdString() << " and " << at->second;
    }
  });
  EXPECT_GT(menus, 7);
}

// Qt runs neither action of a shortcut two items share.
TEST_F(MenuBarTest, NoTwoItemsShareAShortcut) {
  std::map<QString, std::string> taken;
  forEachMenu(window_->menuBar()->actions(), "", [&](const std::string&, const QList<QAction*>& actions) {
    for (QAction* item : actions) {
      if (item->shortcut().isEmpty()) continue;
      const auto [at, fresh] = taken.emplace(item->shortcut().toString(), item->text().toStdString());
      EXPECT_TRUE(fresh) << item->text().toStdString() << " and " << at->second;
    }
  });
  EXPECT_FALSE(taken.empty());
}

TEST_F(MenuBarTest, MenuHintsBeginWithABlankAndCarryTheirHelpContext) {
  struct {
    const char* name;
    const char* hint;
    int context;
  } const cases[] = {
      {"mnuNew", " Start a new game.", 4014},
      {"mnuAutoPlay", " Automatically move cards that can be played to the foundations.", 4007},
      {"mnuShowHiddenCards", " Shows the hidden cards in  the piles.", 0},
      {"mnuHoldAndExit", " Allows you to exit and \"hold\" the current unfinished game.", 4041},
      {"mnuRules", " Displays the rules of the game.", 4013},
      {"mnuAbout", "", 2005},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QAction* item = window_->action(c.name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->statusTip().toStdString(), c.hint);
    EXPECT_EQ(item->property("helpContext").toInt(), c.context);
  }
}

TEST_F(MenuBarTest, RandomTypeItemsCarryTheirTypeAsTag) {
  const std::pair<const char*, int> cases[] = {
      {"mnuRandom_Adding", 15}, {"mnuRnaodm_FaerieQueen", 25}, {"mnuRandom_Canfield", 2}, {"mnuRandom_Stripped", 23}};
  for (const auto& [name, tag] : cases) EXPECT_EQ(window_->action(name)->property("tag").toInt(), tag) << name;
}

// The bar keeps its height under a hint: the table below the menus would
// otherwise be laid out again, and its cards jump, at every menu opened.
TEST_F(MenuBarTest, HintWithLeadingBlankCoversThePanelsOthersLeaveThem) {
  QStatusBar* bar = window_->statusBar();
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  const int height = bar->height();
  struct {
    QString hint;
    QString shown;
  } const cases[] = {
      {" Start a new game.", " Start a new game."},
      {" ", " "},
      {"Start a new game", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    bar->showMessage("stale");
    QStatusTipEvent tip(c.hint);
    QApplication::sendEvent(window_.get(), &tip);
    EXPECT_EQ(bar->currentMessage(), c.shown) << c.hint.toStdString();
    QApplication::processEvents();
    EXPECT_EQ(bar->height(), height) << c.hint.toStdString();
  }
}

TEST_F(MenuBarTest, TablePopupMenuShowsShortcutsAsTextOnly) {
  std::vector<std::string> captions;
  for (QAction* item : window_->tablePopupMenu()->actions()) {
    captions.push_back(item->isSeparator() ? "-" : item->text().toStdString());
    EXPECT_TRUE(item->shortcut().isEmpty()) << item->text().toStdString();
  }
  const std::vector<std::string> expected = {
      "Game information...", "Favorite games...", "-", "Change card set", "Change deck", "Change background", "-",
      "Pause\tCtrl+P",       "Quit game\tCtrl+Q", "-", "Card counter\tF8"};
  EXPECT_EQ(captions, expected);
}

}  // namespace
