#include "shell/chooser/chooser_window.h"

#include <QGroupBox>
#include <QTest>
#include <map>

#include "catalogue/catalogue_stats.h"
#include "catalogue/chooser_groups.h"
#include "core/cfg_file.h"
#include "core/text_utils.h"
#include "shell/catalogue/about_game.h"
#include "shell/chooser/chooser_hooks.h"
#include "shell_fixture.h"
#include "support/modal_answer.h"

namespace {

class ChooserWindowTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    saved_ = CatalogueStats;
    stubStatistics();
    fnWriteCfgField(m_PlayerName, "Ann");
  }
  void stubStatistics() {
    CatalogueStats.playerNames = [] { return std::vector<std::string>{"Ann", "Bob"}; };
    CatalogueStats.playedStatus = [this](int code, const std::string& player) {
      const auto found = results_.find({player, code});
      return found == results_.end() ? 0 : found->second;
    };
  }
  void TearDown() override {
    fnFreeGameChooser();
    CatalogueStats = saved_;
    ShellFixture::TearDown();
  }

  TfrmOpenGame& open() {
    fnCreateGameChooser(nullptr);
    TfrmOpenGame& chooser = *fnGameChooser();
    chooser.show();
    return chooser;
  }

  static QTreeWidgetItem* node(TfrmOpenGame& chooser, TfrmOpenGame::TTree tree, int code) {
    return chooser.findNode(chooser.trees[tree], code);
  }
  static int picture(QTreeWidgetItem* item) { return item->data(0, kNodeClosedPictureRole).toInt(); }

  std::map<std::pair<std::string, int>, int> results_;
  TCatalogueStats saved_;
};

TEST_F(ChooserWindowTest, GameChosenInAGroupIsStoredAndSelectedAgainAtTheNextStart) {
  fnCfgWriteInteger("Preference", "Game_TreeType", 1);
  TfrmOpenGame& chooser = open();
  QTreeWidget* groups = chooser.trees[TfrmOpenGame::GameGroups];
  ASSERT_EQ(chooser.currentTree(), groups);
  QTreeWidgetItem* klondikeType = node(chooser, TfrmOpenGame::GameGroups, -202030);
  ASSERT_NE(klondikeType, nullptr);
  klondikeType->setExpanded(true);
  ASSERT_GT(klondikeType->childCount(), 1);
  QTreeWidgetItem* game = klondikeType->child(1);
  const int code = game->data(0, kNodeCodeRole).toInt();
  groups->setCurrentItem(game);
  EXPECT_TRUE(chooser.lblGameName->isVisible());
  EXPECT_EQ(chooser.lblGameName->text(), game->text(0));
  QTest::mouseClick(chooser.btnOK, Qt::LeftButton);

  EXPECT_TRUE(chooser.m_bGameChosen);
  EXPECT_EQ(chooser.m_SelectedCode, code);
  EXPECT_EQ(fnCfgReadInteger("Preference", "Game", -1), code);
  EXPECT_EQ(fnCfgReadString("Preference", "Game_Name", ""), game->text(0).toStdString());
  EXPECT_EQ(fnCfgReadInteger("Preference", "Game_TreeType", -1), 1);
  EXPECT_EQ(fnCfgReadInteger("Preference", "Game_TreeNum", 0), -202030);
  const int position = fnCfgReadInteger("Preference", "Game_TreePos", -1);
  EXPECT_GT(position, 0);

  // The next run: the stored game is current and the chooser is made anew.
  fnWriteCfgField(m_GameCode, std::to_string(code));
  TfrmOpenGame& again = open();
  const TSelectedNode selected = again.GetSelectedGame();
  EXPECT_EQ(selected.code, code);
  EXPECT_EQ(selected.parentCode, -202030);
  EXPECT_EQ(selected.absoluteIndex, position);
}

TEST_F(ChooserWindowTest, WithoutAStoredViewTheChooserOpensOnAllGames) {
  fnCfgWriteInteger("Preference", "Game_TreeType", -1);
  TfrmOpenGame& chooser = open();
  EXPECT_EQ(chooser.currentTree(), chooser.trees[TfrmOpenGame::AllGames]) << "a list to choose from";
  EXPECT_GT(chooser.currentTree()->topLevelItemCount(), 0);

  QTest::mouseClick(chooser.viewButtons[TfrmOpenGame::GameGroups], Qt::LeftButton);
  EXPECT_EQ(chooser.GetSelectedGame().code, 18) << "the groups open on Spider";
  EXPECT_EQ(chooser.GetSelectedGame().parentCode, kSpiderTypeGroup);
  EXPECT_TRUE(chooser.btnOK->isEnabled());
}

// A press selects only after the tree made the node current, so the preview
// and "OK" must follow the selection, not the current node.
TEST_F(ChooserWindowTest, ClickedOrKeyedGameIsPreviewedAndChosen) {
  fnCfgWriteInteger("Preference", "Game_TreeType", 0);
  TfrmOpenGame& chooser = open();
  QTreeWidget* all = chooser.trees[TfrmOpenGame::AllGames];
  const auto click = [&](QTreeWidgetItem* item) {
    all->scrollToItem(item);
    QTest::mouseClick(all->viewport(), Qt::LeftButton, {}, all->visualItemRect(item).center());
  };
  for (const int row : {3, 4, 9}) {
    QTreeWidgetItem* game = all->topLevelItem(row);
    click(game);
    EXPECT_EQ(chooser.GetSelectedGame().code, game->data(0, kNodeCodeRole).toInt()) << "row " << row;
    EXPECT_EQ(chooser.lblGameName->text(), game->text(0)) << "row " << row;
    EXPECT_TRUE(chooser.btnOK->isEnabled()) << "row " << row;
  }
  QTest::keyClick(all, Qt::Key_Down);
  EXPECT_EQ(chooser.lblGameName->text(), all->topLevelItem(10)->text(0));

  QTreeWidgetItem* chosen = all->topLevelItem(5);
  click(chosen);
  QTest::mouseClick(chooser.btnOK, Qt::LeftButton);
  EXPECT_TRUE(chooser.m_bGameChosen);
  EXPECT_EQ(chooser.m_SelectedCode, chosen->data(0, kNodeCodeRole).toInt());
}

TEST_F(ChooserWindowTest, PicturesShowThePlayersResultsAndCancelBringsThePlayerBack) {
  results_[{"Ann", 0}] = 1;
  results_[{"Ann", 1}] = 2;
  results_[{"Bob", 1}] = 1;
  fnCfgWriteString("Preference", "Open_Show_Won_Lost", "Y");
  fnCfgWriteInteger("Preference", "Game_TreeType", 0);
  fnConnectGameChooser();
  stubStatistics();
  fnCreateGameChooser(nullptr);
  TfrmOpenGame& chooser = *fnGameChooser();
  const TTypeRow& klondikeRow = *fnTypeRowOfType(MainGame.GameTypeOfCode(0));
  const TTypeRow& secondRow = *fnTypeRowOfType(MainGame.GameTypeOfCode(1));
  const TTypeRow& freeCellRow = *fnTypeRowOfType(MainGame.GameTypeOfCode(2));

  TModalAnswerer answers({[&](QWidget*) {
    EXPECT_EQ(picture(node(chooser, TfrmOpenGame::AllGames, 0)), klondikeRow.won);
    EXPECT_EQ(picture(node(chooser, TfrmOpenGame::AllGames, 1)), secondRow.notWon);
    EXPECT_EQ(picture(node(chooser, TfrmOpenGame::AllGames, 2)), freeCellRow.notPlayed);
    chooser.cboPlayers->setCurrentIndex(chooser.cboPlayers->findText("Bob"));
    emit chooser.cboPlayers->activated(chooser.cboPlayers->currentIndex());
    EXPECT_EQ(picture(node(chooser, TfrmOpenGame::AllGames, 0)), klondikeRow.notPlayed);
    EXPECT_EQ(picture(node(chooser, TfrmOpenGame::AllGames, 1)), secondRow.won);
    chooser.reject();
  }});
  const TChosenGame chosen = LaterWindows.runGameChooser();
  EXPECT_FALSE(chosen.chosen);
  EXPECT_EQ(fnTrimStr(fnReadCfgField(m_PlayerName)), "Ann");
  EXPECT_EQ(chooser.cboPlayers->currentText(), "Ann");
  EXPECT_EQ(picture(node(chooser, TfrmOpenGame::AllGames, 0)), klondikeRow.won);

  chooser.chkWonLost->click();
  EXPECT_EQ(picture(node(chooser, TfrmOpenGame::AllGames, 0)), klondikeRow.plain);
}

TEST_F(ChooserWindowTest, CustomGamesGroupShowsItsHintAndItsGames) {
  fnCfgWriteInteger("Preference", "Game_TreeType", 1);
  TfrmOpenGame& chooser = open();
  QTreeWidgetItem* custom = node(chooser, TfrmOpenGame::GameGroups, kCustomGamesGroup);
  custom->setExpanded(true);
  ASSERT_EQ(custom->childCount(), 1);
  EXPECT_EQ(custom->child(0)->data(0, kNodeCodeRole).toInt(), kCustomizeHintCode);

  std::string record = "[R-0301]\r\n8000" + fnPadRightStr("My Spider", 50) + "0018\r\n0000025\r\n";
  for (int line = 0; line < 28; ++line) record += "\r\n";
  data.write("Gam_cust.dat", record);
  chooser.RebuildCustomGamesNode(chooser.trees[TfrmOpenGame::GameGroups]);
  ASSERT_EQ(custom->childCount(), 1);
  EXPECT_EQ(custom->child(0)->text(0), "My Spider");
  chooser.trees[TfrmOpenGame::GameGroups]->setCurrentItem(custom->child(0));
  EXPECT_EQ(chooser.featureLabels[0]->text(), "Customized game");
  EXPECT_EQ(chooser.lblRedeal->text(), "1");
}

}  // namespace

namespace {

TEST_F(ChooserWindowTest, GameInformationRoundsTheWonShareHalfUp) {
  fnWriteCfgField(m_GameCode, "0");
  CatalogueStats.wonLost = [](int, const std::string& player) {
    return player == "Ann" ? TWonLost{51, 49} : TWonLost{1, 2};
  };
  TfrmAboutGame window;
  EXPECT_EQ(window.windowTitle(), QString::fromStdString(MainGame.GameNameOfCode(0)));
  EXPECT_EQ(window.label("lblCurrentPlayer")->text(), "Ann ");
  // Named once: by the group that holds the player's results.
  int named = 0;
  for (const QLabel* label : window.findChildren<QLabel*>()) named += label->text().contains("Current player");
  for (const QGroupBox* box : window.findChildren<QGroupBox*>()) named += box->title().contains("Current player");
  EXPECT_EQ(named, 1);
  EXPECT_EQ(window.label("lblCUGamesWonPercWon")->text(), "(51%)");
  EXPECT_EQ(window.label("lblCUGamesLossesPercLost")->text(), "(49%)");
  EXPECT_EQ(window.label("lblGloTotalPlayed")->text(), "103");
  EXPECT_EQ(window.label("lblGloGamesWonPercWon")->text(), "(50%)");  // 52 of 103
  EXPECT_EQ(window.label("lblTotalUndo")->text(), "0 )");
}

}  // namespace
