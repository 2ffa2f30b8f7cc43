// The windows that act on the game chosen, as the player meets them: with no
// game chosen, with a custom game played last, and after a game only the
// demonstration played.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <string>

#include "catalogue/favorite_list.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/game/game_start.h"
#include "player_steps.h"
#include "program_fixture.h"
#include "render/table_drawing.h"
#include "shell/catalogue/favorites_dialogs.h"
#include "shell/main_window/command_state.h"
#include "shell/main_window/current_game.h"
#include "shell/stats/stats_game_won.h"

namespace {

class ChosenGameWindows : public ProgramFixture {
 protected:
  // The entries below the Favorites menu's fixed items.
  QStringList favoritesMenu() {
    QStringList captions;
    for (const QAction* item : window().findChild<QMenu*>("mnuListFavorites")->actions())
      if (item->property("tag").toInt() != 1 && !item->isSeparator()) captions << item->text();
    return captions;
  }
  // From the keys, as the player adds the game.
  void pressCtrlA() {
    QApplication::setActiveWindow(&window());
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    QTest::qWait(20);
  }
};

// The custom game in play deleted from the chooser, which is then closed,
// leaves no game chosen.
TEST_F(ChosenGameWindows, AddToFavoritesWaitsForAChosenGame) {
  ASSERT_NO_FATAL_FAILURE(startProgram());
  const int code = makeCustomGame(*this, "My Variant");
  ASSERT_EQ(storedGame(), code);
  answerNext({later([code](QWidget* box) {
                auto* chooser = expectBox<TfrmOpenGame>(box);
                if (!chooser) return;
                // The game played last is the one selected.
                EXPECT_EQ(chooser->GetSelectedGame().code, code);
                chooser->mnuRightClickDeleteCustomGame->trigger();
                cancel(chooser);
              }),
              [](QWidget* box) {
                if (auto* question = expectBox<QMessageBox>(box)) question->button(QMessageBox::Yes)->click();
              }});
  command("mnuOpen").trigger();
  ASSERT_FALSE(fnGameOpen());
  EXPECT_FALSE(command("mnuAddFavorites").isEnabled());
  answerNext({[](QWidget* box) {
    ADD_FAILURE() << "Ctrl+A with no game opened " << box->metaObject()->className();
    cancel(box);
  }});
  pressCtrlA();
  EXPECT_TRUE(fnReadFavorites(fnCfgFile()).empty());
  EXPECT_TRUE(favoritesMenu().isEmpty()) << favoritesMenu().join(", ").toStdString();

  answerNext({later([](QWidget* box) {
    if (auto* chooser = expectBox<TfrmOpenGame>(box)) chooseGame(*chooser, "Klondike");
  })});
  {
    const TFlightsNotWaited flights;  // the deal's
    command("mnuOpen").trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return storedGame() == kKlondike && fnGetStateFlag(sfGameInProgress); }, 5000));
  }
  ASSERT_TRUE(fnGameOpen());
  EXPECT_TRUE(command("mnuAddFavorites").isEnabled());
  answerNext({later([](QWidget* box) {
    if (auto* add = expectBox<TfrmFavoriteAdd>(box)) add->btnOK->click();
  })});
  pressCtrlA();
  const auto favorites = fnReadFavorites(fnCfgFile());
  ASSERT_EQ(favorites.size(), 1u);
  EXPECT_EQ(favorites[0].code, kKlondike);
  EXPECT_EQ(fnRTrimStr(favorites[0].caption), "Klondike");
  EXPECT_EQ(favoritesMenu(), QStringList{"Klondike"});
}

// A custom game is in no list of all games: the chooser finds it in its
// group, later in the run and at the next start.
TEST_F(ChosenGameWindows, TheChooserOpensOnTheCustomGamePlayedLast) {
  ASSERT_NO_FATAL_FAILURE(startProgram());
  const int code = makeCustomGame(*this, "My Variant");
  ASSERT_GE(code, kFirstCustomCode);
  ASSERT_EQ(storedGame(), code);
  int offered = -1;
  const auto look = [&offered](bool play) {
    return later([&offered, play](QWidget* box) {
      auto* chooser = expectBox<TfrmOpenGame>(box);
      if (!chooser) return;
      offered = chooser->GetSelectedGame().code;
      if (play) chooser->btnOK->click();
      else cancel(box);
    });
  };
  answerNext({look(false)});
  command("mnuOpen").trigger();
  EXPECT_EQ(offered, code);

  program_.reset();
  offered = -1;
  ASSERT_NO_FATAL_FAILURE(startProgram({look(true)}));
  EXPECT_EQ(offered, code);
  EXPECT_EQ(storedGame(), code);
}

// Only the demonstration moved: the game is not counted, and the window
// shows the player's totals without a share of no games.
TEST_F(ChosenGameWindows, TheGameWonWindowAfterTheDemonstrationsWinGivesNoShareOfNoGames) {
  ASSERT_NO_FATAL_FAILURE(startProgram());
  fnCfgWriteInteger("Preference", "Winning_Animations_Time", 1);
  {
    const TFlightsNotWaited flights;  // the deal's
    ASSERT_TRUE(fnSelectGame(kFreeCell, "FreeCell", fnTrimStr(fnReadCfgField(m_PlayerName)), true, kDrawNewNumber));
  }
  layFreeCellOneMoveFromAWin();
  fnRedrawBoard();
  bool seen = false;
  QStringList shares;
  QString total;
  bool noGamesPicture = false;
  const TAnswer readWon = [&](QWidget* box) {
    if (auto* won = qobject_cast<TfrmGameWon*>(box)) {
      seen = true;
      total = won->lblGraphTotTotal->text();
      shares = {won->lblGraphTotPercWon->text(), won->lblGraphTotPercLost->text(), won->lblGraphTotPercTotal->text()};
      noGamesPicture = won->imgGraphTot->isVisible();
    }
    cancel(box);
  };
  answerNext({readWon, readWon, readWon});
  command("mnuTutorDemo").trigger();
  ASSERT_TRUE(QTest::qWaitFor([] { return !fnGetStateFlag(sfGameInProgress); }, 20000));
  ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 20000));
  ASSERT_TRUE(seen) << "no game-won window";
  EXPECT_EQ(total, "0");
  EXPECT_EQ(shares, (QStringList{"", "", ""}));
  EXPECT_TRUE(noGamesPicture);
}

}  // namespace
