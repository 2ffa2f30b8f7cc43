// Texts of the assembled program's windows that the player reads whole: the
// caption once the game in play is gone, and the series situation's headers.
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

#include "catalogue/custom_games_store.h"
#include "core/build_constants.h"
#include "core/cfg_register.h"
#include "end_game_steps.h"
#include "player_steps.h"
#include "program_fixture.h"
#include "customize/skins.h"
#include "shell/series/series_windows.h"
#include "stats/stat_files.h"
#include "stats/series_play.h"
#include "stats/series_store.h"

namespace {

using WindowTexts = ProgramFixture;

// The custom game in play deleted from the chooser: no game is left, and the
// caption names none, not even by an empty pair of brackets.
TEST_F(WindowTexts, TheCaptionNamesNoGameOnceTheCustomGameInPlayIsDeleted) {
  startProgram();
  const char* name = "My Klondike";
  const TCustomAdded added = fnAppendCustomGame(name, kKlondike, {});
  ASSERT_EQ(added.result, TCustomStoreResult::Ok);
  // As the rules wizard leaves the chooser once it made the game.
  fnGameChooser()->RebuildCustomGamesNode(fnGameChooser()->trees[TfrmOpenGame::GameGroups]);
  deal(added.code, "0000000000001");
  ASSERT_TRUE(window().windowTitle().contains(name));
  bool asked = false;
  answerNext({later([&](QWidget* box) {
                auto* chooser = expectBox<TfrmOpenGame>(box);
                if (chooser == nullptr) return;
                chooser->viewButtons[TfrmOpenGame::GameGroups]->click();
                const QList<QTreeWidgetItem*> nodes =
                    chooser->currentTree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
                if (nodes.size() == 1) {
                  chooser->currentTree()->setCurrentItem(nodes[0]);
                  chooser->mnuRightClickDeleteCustomGame->trigger();
                } else {
                  ADD_FAILURE() << name << " is not in the chooser";
                }
                cancel(chooser);
              }),
              [&](QWidget* box) {
                auto* question = expectBox<QMessageBox>(box);
                if (question == nullptr) return;
                asked = question->text().startsWith("You are now playing");
                question->button(QMessageBox::Yes)->click();
              }});
  command("mnuOpen").trigger();
  QApplication::processEvents();
  EXPECT_TRUE(asked);
  EXPECT_EQ(storedGame(), -1);
  const std::string player = fnTrimStr(fnReadCfgField(m_PlayerName));
  EXPECT_EQ(window().windowTitle().toStdString(),
            std::string(build::kTitle) + " " + build::kVersion + "  [" + player + "]");
}

// Each header of the series situation shows its whole text, with the skins
// off and on.
TEST_F(WindowTexts, EveryHeaderOfTheSeriesSituationShowsWhole) {
  startProgram();
  const TSavedSeries saved = fnSaveUserSeries(-1, "Two games", {kKlondike, kFreeCell});
  ASSERT_TRUE(saved.ok) << saved.message;
  {
    const TFlightsNotWaited flights;
    ASSERT_TRUE(fnPlaySeries(saved.id, false, fnCurrentPlayer(), "Two games", -10));
  }
  for (const bool skinned : {false, true}) {
    SCOPED_TRACE(skinned ? "skinned" : "plain");
    fnApplySkin(skinned, true, skinned ? "Sunset" : "");
    ASSERT_EQ(qApp->styleSheet().isEmpty(), !skinned);
    QStringList drawn, headers;
    answerNext({[&](QWidget* box) {
      auto* situation = expectBox<TfrmSeriesSituation>(box);
      if (situation == nullptr) return;
      QApplication::processEvents();
      const TSortGrid* grid = situation->stgLog;
      for (int column = 0; column < grid->columnCount(); ++column) {
        headers << grid->model()->headerData(column, Qt::Horizontal).toString();
        drawn << grid->HeaderCaption(column);
      }
      cancel(situation);
    }});
    command("mnuSeriesSituation").trigger();
    EXPECT_EQ(headers.join(" | ").toStdString(), "N. | Game | Score | Max | Time | W/L");
    EXPECT_EQ(drawn.join(" | ").toStdString(), headers.join(" | ").toStdString());
  }
}

}  // namespace
