// The menu bar walked item by item against the program's menu: captions,
// shortcuts, status hints and order, and the table's pop-up menu.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <string>
#include <vector>

#include "core/text_macros.h"
#include "main_window_fixture.h"

namespace {

struct TExpectedItem {
  int depth;
  const char* caption;
  const char* shortcut;
};

const std::vector<TExpectedItem> kExpectedMenu = {
    {0, "&File", ""},
    {1, "&New game", "F2"},
    {1, "&Open a game...", "Ctrl+F12"},
    {1, "Games &Fast Search...", ""},
    {1, "&Restart game", "Ctrl+F2"},
    {1, "S&elect a game number...", "F3"},
    {1, "R&andom game", ""},
    {2, "From &favorite games", "Shift+Ctrl+F"},
    {2, "From &all games", "Shift+Ctrl+A"},
    {2, "From game type", ""},
    {3, "Adding games type", ""},
    {3, "Baker's Dozen type", ""},
    {3, "Beleaguered Castle type", ""},
    {3, "Canfield type", ""},
    {3, "Faerie Queen type", ""},
    {3, "Fan games type", ""},
    {3, "Flower Garden type", ""},
    {3, "Forty Thieves type", ""},
    {3, "Four Seasons type", ""},
    {3, "FreeCell type", ""},
    {3, "Klondike type", ""},
    {3, "Mathematical games", ""},
    {3, "Memory games type", ""},
    {3, "Non-Builders games", ""},
    {3, "Pairing games type", ""},
    {3, "Puzzle games type", ""},
    {3, "Queen of Italy type", ""},
    {3, "Row games type", ""},
    {3, "Simple games type", ""},
    {3, "Sir Tommy type", ""},
    {3, "Sly Fox type", ""},
    {3, "Spider type", ""},
    {3, "Yukon type", ""},
    {3, "One-Deck games type", ""},
    {3, "Two-Deck games type", ""},
    {3, "Stripped Deck games type", ""},
    {1, "&Save...", "Shift+Ctrl+F12"},
    {1, "&Players...", "Ctrl+L"},
    {1, "&Hold and exit...", ""},
    {1, "E&xit", ""},
    {0, "&Game", ""},
    {1, "&Undo", "Ctrl+Z"},
    {1, "&Redo", "Ctrl+Y"},
    {1, "Insert &bookmark", ""},
    {1, "Go &to bookmark", ""},
    {1, "P&ause", "Ctrl+P"},
    {1, "&Quit game", "Ctrl+Q"},
    {1, "Auto&play", "F7"},
    {1, "Multi-Player Mode", ""},
    {2, "Start Multi-Player Mode", ""},
    {2, "Statistics", ""},
    {2, "Quit Multi-Player Mode", ""},
    {1, "Tut&or", ""},
    {2, "Show a legal &move", "M"},
    {2, "Game &Demo", ""},
    {1, "Show piles' info", ""},
    {1, "Show hidden cards", ""},
    {1, "Full Screen", "F11"},
    {0, "S&eries", ""},
    {1, "Series &Manager...", ""},
    {1, "&Next game", ""},
    {1, "Series &Display", ""},
    {1, "S&ituation...", ""},
    {1, "Se&ries Hi-Scores...", ""},
    {1, "&Quit Series", ""},
    {0, "&Statistics", ""},
    {1, "&Game statistics...", "F4"},
    {1, "&Hi-Scores...", "F9"},
    {1, "&Log statistics...", ""},
    {1, "Game &information...", "F5"},
    {1, "Publish statistics on the &Web", ""},
    {2, "\"&Overall Score\" Champions...", ""},
    {2, "\"&Single Game\" Champions...", ""},
    {0, "F&avorites", ""},
    {1, "&Add to Favorites...", "Ctrl+A"},
    {1, "&Organize Favorites...", "Ctrl+F"},
    {1, "-", ""},
    {0, "&Tools", ""},
    {1, "C&ustomize...", "Ctrl+U"},
    {1, "&Rules Wizard...", "Ctrl+R"},
    {1, "&Card Counter...", "F8"},
    {1, "Co&mments...", ""},
    {0, "&Help", ""},
    {1, "&Rules", "F1"},
    {1, "&Contents", ""},
    {1, "&Tip of the Day...", ""},
    {1, "&Free Newsletter...", ""},
    {1, "[Program] on the &Web...", ""},
    {2, "[Program] &Home Page", ""},
    {2, "&Product News", ""},
    {2, "[Program] &Update", ""},
    {1, "A&bout [Program]...", ""},
};

struct TShownItem {
  int depth;
  std::string caption;
  QKeySequence shortcut;
};

void walk(const QList<QAction*>& actions, int depth, std::vector<TShownItem>& out) {
  for (QAction* item : actions) {
    out.push_back({depth, item->isSeparator() ? "-" : item->text().toStdString(), item->shortcut()});
    if (item->menu()) walk(item->menu()->actions(), depth + 1, out);
  }
}

using MenuBarTest = TMainWindowFixture;

TEST_F(MenuBarTest, EveryItemHasItsCaptionShortcutAndPlace) {
  std::vector<TShownItem> shown;
  walk(window_->menuBar()->actions(), 0, shown);
  ASSERT_EQ(shown.size(), kExpectedMenu.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE("item " + std::to_string(i) + " " + kExpectedMenu[i].caption);
    EXPECT_EQ(shown[i].depth, kExpectedMenu[i].depth);
    EXPECT_EQ(shown[i].caption, fnExpandTextMacros(kExpectedMenu[i].caption));
    EXPECT_EQ(shown[i].shortcut, QKeySequence(kExpectedMenu[i].shortcut));
  }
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

TEST_F(MenuBarTest, HintWithLeadingBlankCoversThePanelsOthersLeaveThem) {
  QStatusBar* bar = window_->statusBar();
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
