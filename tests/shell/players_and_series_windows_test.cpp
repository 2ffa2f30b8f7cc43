// The players dialog, the multi-player windows and the series windows on a
// temporary data folder.
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "engine/board/main_game.h"
#include "engine/rules/games_file.h"
#include "shell/chooser/game_list_box.h"
#include "shell/players/multi_player_windows.h"
#include "shell/players/players_dialog.h"
#include "shell/series/series_manager.h"
#include "shell/series/series_windows.h"
#include "shell/stats/stats_clear.h"
#include "shell/stats/stats_widgets.h"
#include "stats/multi_player.h"
#include "stats/series_run.h"
#include "stats/series_store.h"
#include "stats/stats_fixture.h"

namespace {

class PlayersAndSeriesTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    folder.write("Cfg.dat",
                 "[Users]\r\nUser001=zoe\r\nUser002=Player 1\r\nUser003=Bob\r\n[Preference]\r\n"
                 "UserDefault=Player 1\r\n");
    savedQuestion = StatsQuestion;
    StatsQuestion = [](const QString&, bool) { return true; };
  }
  void TearDown() override {
    StatsQuestion = savedQuestion;
    StatsTest::TearDown();
  }
  std::function<bool(const QString&, bool)> savedQuestion;
  // The prompt answers with these names in turn, then Cancel.
  void answer(TfrmPlayers& dialog, std::vector<std::string> names) {
    dialog.runPrompt = [names](TfrmPlayers2& prompt) mutable {
      if (names.empty()) return false;
      prompt.edtOperatore->setText(QString::fromLatin1(names.front().c_str()));
      names.erase(names.begin());
      return true;
    };
  }
  static QStringList items(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
};

TEST_F(PlayersAndSeriesTest, PlayersAreListedSortedAndTheCurrentOneCannotBeDeleted) {
  TfrmPlayers dialog;
  EXPECT_EQ(items(dialog.lboOperatori), (QStringList{"Bob", "Player 1", "zoe"}));
  EXPECT_EQ(dialog.lboOperatori->currentItem()->text(), "Player 1");
  EXPECT_FALSE(dialog.tbDelete->isEnabled());
  dialog.DeletePlayer();
  EXPECT_EQ(messages.shown.back(), "It is impossible to delete the selected player.");
  dialog.lboOperatori->setCurrentRow(0);
  EXPECT_TRUE(dialog.tbDelete->isEnabled());
}

TEST_F(PlayersAndSeriesTest, NewNamesAreCheckedUntilOneIsGood) {
  TfrmPlayers dialog;
  answer(dialog, {"a/b", "Bob ", "[x", "bob"});
  dialog.EditPlayer(true);
  ASSERT_EQ(messages.shown.size(), 3u);
  EXPECT_EQ(messages.shown[1], "This player name already exists.");
  EXPECT_EQ(items(dialog.lboOperatori), (QStringList{"Bob", "bob", "Player 1", "zoe"}));
}

// Every character a name may not hold, typed or stored: the name is refused
// by a message whose list of characters holds the one it has.
TEST_F(PlayersAndSeriesTest, ARefusedNameIsToldTheCharacterThatRefusesIt) {
  // The characters listed, without the name that may follow them.
  const auto listed = [](const std::string& message) {
    const size_t from = message.find(':') + 1;
    return message.substr(from, message.find('\r') - from);
  };
  for (const char bad : std::string("\\/:*?\"<>|;=+")) {
    const std::string name = std::string("a") + bad + "b";
    TfrmPlayers dialog;
    messages.shown.clear();
    answer(dialog, {name});
    dialog.EditPlayer(true);
    ASSERT_EQ(messages.shown.size(), 1u) << name;
    EXPECT_NE(listed(messages.shown[0]).find(bad), std::string::npos) << messages.shown[0];
    EXPECT_EQ(dialog.players().size(), 3u) << name << " is refused";
  }
  folder.write("Cfg.dat", "[Users]\r\nUser001=Player 1\r\nUser002=a=b\r\n[Preference]\r\nUserDefault=Player 1\r\n");
  TfrmPlayers stored;
  messages.shown.clear();
  EXPECT_FALSE(stored.CheckPlayerNames());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(listed(messages.shown[0]).find('='), std::string::npos) << messages.shown[0];
  EXPECT_EQ(messages.shown[0].substr(messages.shown[0].size() - 5), "  a=b");
}

TEST_F(PlayersAndSeriesTest, ATwentyFirstPlayerIsRefused) {
  std::string prefs = "[Users]\r\n";
  for (int i = 1; i <= 20; ++i)
    prefs += "User" + std::string(i < 10 ? "00" : "0") + std::to_string(i) + "=P" + std::to_string(i) + "\r\n";
  folder.write("Cfg.dat", prefs);
  TfrmPlayers dialog;
  answer(dialog, {"One more"});
  dialog.EditPlayer(true);
  EXPECT_EQ(messages.shown.back(), "There can be at most 20 players.");
  EXPECT_EQ(dialog.players().size(), 20u);
}

TEST_F(PlayersAndSeriesTest, RenamingTheCurrentPlayerKeepsItCurrentUnderTheNewName) {
  TfrmPlayers dialog;
  dialog.show();
  answer(dialog, {"Player One"});
  dialog.EditPlayer(false);
  EXPECT_EQ(messages.shown.back(), "Player renamed.");
  dialog.btnAnnulla->click();
  EXPECT_EQ(fnReadCfgField(m_PlayerName), "Player One");
  EXPECT_EQ(fnCfgReadString("Preference", "UserDefault", ""), "Player One");
  EXPECT_EQ(fnCfgPlayerNames(), (std::vector<std::string>{"Bob", "Player One", "zoe"}));
}

TEST_F(PlayersAndSeriesTest, TheMultiPlayerDialogChecksItsChoiceAndStartsTheTotalsFromZero) {
  TfrmMultiPlayersMode dialog;
  EXPECT_FALSE(dialog.cboPlayer[2]->isEnabled());
  dialog.cboPlayer[0]->setCurrentIndex(dialog.cboPlayer[0]->findText("Bob"));
  dialog.btnOKClick();
  EXPECT_EQ(messages.shown.back(), "Select two Players.");
  dialog.cboPlayer[1]->setCurrentIndex(dialog.cboPlayer[1]->findText("Bob"));
  dialog.btnOKClick();
  EXPECT_EQ(messages.shown.back(), "All the selected Players must be different.");
  EXPECT_FALSE(dialog.started());
  fnUpdatePlayerTotals("Bob", true, 5, 5);

  folder.write("Cfg.dat", read("Cfg.dat") +
                              "[Multi_Player_Mode]\r\nPlayer_1=Bob\r\nPlayer_2=zoe\r\n"
                              "Stat_Played_1=4\r\nStat_Won_1=2\r\nStat_Score_1=60\r\nStat_Time_1=3725\r\n");
  TfrmMultiPlayersStatistics statistics;
  ASSERT_EQ(statistics.slScores->rowCount(), 2);
  EXPECT_EQ(fnGridCell(statistics.slScores, 0, 0), "Bob");
  EXPECT_EQ(fnGridCell(statistics.slScores, 0, 1), "4");
  EXPECT_EQ(fnGridCell(statistics.slScores, 0, 4), "01:02:05");
}

TEST_F(PlayersAndSeriesTest, TheManagerOpensOnItsGroupsAndSavesANewSeries) {
  TfrmSeriesManager manager;
  ASSERT_NE(manager.trvSeries->currentItem(), nullptr);
  EXPECT_EQ(manager.trvSeries->currentItem()->text(0), "Customized");
  EXPECT_FALSE(manager.btnPlay->isEnabled());
  EXPECT_EQ(manager.trvSeries->topLevelItem(0)->child(0)->text(0), "(Add a new Series)");
  QTreeWidgetItem* builtIn = manager.trvSeries->topLevelItem(1);
  EXPECT_EQ(builtIn->text(0), "All series (alphabetically)");
  EXPECT_EQ(builtIn->child(1)->text(0), "Ancient games");
  manager.trvSeries->setCurrentItem(builtIn->child(4));
  EXPECT_TRUE(manager.btnPlay->isEnabled());
  EXPECT_FALSE(manager.tbEdit->isEnabled());
  EXPECT_EQ(manager.memGames->toPlainText().split('\n').size(), 3);

  TfrmSeriesAdd editor(-1);
  editor.edtname->setText("  My tour ");
  editor.btnOKClick();
  EXPECT_EQ(messages.shown.back(), "You haven't selected any game.");
  editor.lbAll->item(0)->setSelected(true);
  editor.btnAddClick();
  editor.btnAddClick();
  EXPECT_EQ(editor.lbSelected->count(), 2);
  editor.btnOKClick();
  EXPECT_EQ(editor.m_SeriesId, 5000);
  EXPECT_EQ(fnGetSeriesName(5000), "My tour");
  EXPECT_EQ(fnGetSeriesGames(5000).size(), 2u);
  manager.FillUserGroup();
  manager.selectNumber(5000);
  EXPECT_TRUE(manager.tbEdit->isEnabled());
}

// A drop from the other list adds or removes the selected games; the list
// the drag came from keeps its entries, and a drop from anything else is
// refused.
TEST_F(PlayersAndSeriesTest, TheEditorsListsTakeDropsFromEachOther) {
  TfrmSeriesAdd editor(-1);
  auto* all = static_cast<TGameListBox*>(editor.lbAll);
  auto* selected = static_cast<TGameListBox*>(editor.lbSelected);
  const int games = all->count();
  all->item(1)->setSelected(true);
  all->item(3)->setSelected(true);
  EXPECT_TRUE(selected->dropFrom(all));
  ASSERT_EQ(selected->count(), 2);
  EXPECT_EQ(selected->item(0)->text(), all->item(1)->text());
  EXPECT_EQ(selected->item(1)->text(), all->item(3)->text());
  EXPECT_EQ(all->count(), games);

  EXPECT_FALSE(selected->dropFrom(selected));
  EXPECT_FALSE(selected->dropFrom(&editor));
  EXPECT_FALSE(selected->dropFrom(nullptr));
  EXPECT_EQ(selected->count(), 2);

  selected->item(0)->setSelected(true);
  EXPECT_TRUE(all->dropFrom(selected));
  ASSERT_EQ(selected->count(), 1);
  EXPECT_EQ(selected->item(0)->text(), all->item(3)->text());
  EXPECT_EQ(all->count(), games);
}

TEST_F(PlayersAndSeriesTest, TheSeriesWindowsFollowTheGameBeingPlayed) {
  ASSERT_TRUE(fnStartSeries(2, false, {}).ok);
  ASSERT_TRUE(fnRecordSeriesResult(90, true, 60, "01", "10"));
  ASSERT_TRUE(fnRecordSeriesResult(94, false, 30, "01", "30"));
  fnWriteCfgField(m_Score, "12");
  TfrmSeriesDisplay display;
  display.show();
  display.UpdateDisplay();
  EXPECT_EQ(display.lblCount->text(), "3/5  ");
  EXPECT_EQ(display.lblPreviousGame->text().toStdString(), "Ace-To-King");
  EXPECT_EQ(display.lblWLPrevious->text(), "Lost");
  EXPECT_EQ(display.pnlTotScore->text(), "52 ");
  EXPECT_TRUE(display.nextEnabled());
  TfrmSeriesSituation situation;
  EXPECT_EQ(situation.lblStart->text(), "3");
  EXPECT_EQ(situation.lblTo->text(), "5");
  EXPECT_EQ(fnGridCell(situation.stgLog, 2, 2), "12");
  EXPECT_EQ(situation.lblTotScore->text(), "52");
  TfrmSeriesEnd end("Series in progress: Memory games", false);
  EXPECT_FALSE(end.btnNext->isEnabled());
}

// Every time of the series shows whole, however long the game took.
TEST_F(PlayersAndSeriesTest, TheSeriesSituationShowsEachTimeWhole) {
  ASSERT_TRUE(fnStartSeries(2, false, {}).ok);
  ASSERT_TRUE(fnRecordSeriesResult(90, true, 0, "01", "10"));
  ASSERT_TRUE(fnRecordSeriesResult(94, false, 3725, "01", "30"));
  ASSERT_TRUE(fnRecordSeriesResult(95, true, 35999, "01", "30"));
  TfrmSeriesSituation situation;
  situation.show();
  constexpr int kTime = 4;
  TSortGrid* grid = situation.stgLog;
  QStringList times;
  for (int row = 0; row < 3; ++row) {
    const QString time = grid->CellText(row, kTime);
    times << time;
    // Drawn two pixels into its cell, in the cell's font.
    const int end = 2 + QFontMetrics(grid->GetCellFormat(kTime, row).font).horizontalAdvance(time);
    EXPECT_LT(end, grid->columnWidth(kTime)) << time.toStdString();
  }
  EXPECT_EQ(times, QStringList({"0:00:00", "1:02:05", "9:59:59"}));
}

}  // namespace
