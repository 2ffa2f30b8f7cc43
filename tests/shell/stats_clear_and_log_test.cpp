// The clear dialogs, the log window, the overall and publishing windows and
// the smaller statistics windows on a temporary data folder.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <filesystem>
#include <gtest/gtest.h>

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/rules/games_file.h"
#include "shell/stats/stats_clear.h"
#include "shell/stats/stats_game_won.h"
#include "shell/stats/stats_log_window.h"
#include "shell/stats/stats_overall.h"
#include "shell/stats/stats_small_windows.h"
#include "shell/stats/stats_web_single.h"
#include "shell/stats/stats_widgets.h"
#include "shell/stats/stats_zoom.h"
#include "stats/game_stats.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"
#include "stats/stat_writers.h"
#include "stats/stats_fixture.h"

namespace {

class StatsMoreWindowsTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    folder.write("Cfg.dat", "[Users]\r\nUser001=Player 1\r\nUser002=Player 2\r\n");
    fnWriteCfgField(m_ConfirmEnterHiScores, "N");
    choose("Player 1", 18);
    savedQuestion = StatsQuestion;
    StatsQuestion = [this](const QString& text, bool) {
      questions.push_back(text);
      const bool answer = answers.empty() || answers.front();
      if (!answers.empty()) answers.erase(answers.begin());
      return answer;
    };
  }
  void TearDown() override {
    StatsQuestion = savedQuestion;
    fnFreeGameWonDialog();
    StatsTest::TearDown();
  }
  using StatsTest::choose;
  void choose(const std::string& player, int code) { StatsTest::choose(player, code, MainGame.GameNameOfCode(code)); }
  // A game of 75 seconds ended in the month of 2004.
  void play(bool won, int score, int month) { finish(won, score, 75, fnLocalMoment(2004, month, 15)); }
  static QString text(QWidget* window, const char* name) { return window->findChild<QLabel*>(name)->text(); }

  std::function<bool(const QString&, bool)> savedQuestion;
  std::vector<QString> questions;
  std::vector<bool> answers;
};

TEST_F(StatsMoreWindowsTest, ClearingAllValuesAsksTwiceAndStopsAtTheFirstNo) {
  play(true, 10, 3);
  const std::string stat = read("Stat.dat");
  TfrmClearValues dialog;
  dialog.show();
  EXPECT_EQ(dialog.nbkClearValues->currentWidget()->objectName(), "AllValues");
  EXPECT_FALSE(dialog.cboSelect->isEnabled());
  answers = {true, false};
  dialog.btnOK->click();
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(read("Stat.dat"), stat);
  answers = {true, true};
  dialog.btnOK->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(read("Stat.dat"), "[Version]\r\nVersion=0300\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "Stat_log.dat"));
  EXPECT_EQ(messages.shown.back(), "Statistics, Hi-Scores, Log, Overall Score and Series have been cleared.");
}

TEST_F(StatsMoreWindowsTest, TheDescriptionFollowsTheChoiceOfValues) {
  TfrmClearValues dialog;
  dialog.rbSelect->setChecked(true);
  const char* pages[] = {"Statistics", "HiScore", "Log", "Series"};
  for (int i = 0; i < 4; ++i) {
    dialog.cboSelect->setCurrentIndex(i);
    EXPECT_EQ(dialog.nbkClearValues->currentWidget()->objectName(), pages[i]);
  }
  EXPECT_TRUE(dialog.cboSelect->isEnabled());
}

TEST_F(StatsMoreWindowsTest, ClearingOneOtherGameKeepsTheSessionAndNamesTheChoiceInTheQuestion) {
  play(true, 10, 3);
  choose("Player 1", 5);
  play(false, 10, 3);
  choose("Player 1", 18);
  TfrmStatisDelete dialog(0);
  EXPECT_EQ(dialog.windowTitle(), "Clear statistics");
  dialog.cboPlayers->setCurrentIndex(dialog.cboPlayers->findText("Player 1"));
  dialog.cboGames->setCurrentIndex(dialog.cboGames->findText(QString::fromStdString(MainGame.GameNameOfCode(5))));
  dialog.btnOK->click();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_TRUE(
      questions[0].startsWith("Are you sure you want to clear the statistics for player: Player 1\nfor game: "));
  EXPECT_EQ(fnReadGameStats(nullptr, 5, "Player 1").record.lost, 0);
  EXPECT_EQ(fnReadGameStats(nullptr, 18, "Player 1").record.won, 1);
  EXPECT_EQ(fnReadCfgField(m_SessionWon), "0001");

  TfrmStatisDelete scores(1);
  scores.btnOK->click();
  EXPECT_EQ(questions.back(),
            "Are you sure you want to clear the Hi-Scores? for player: [All players]\nfor game: [All games]?");
  EXPECT_EQ(fnReadCfgField(m_SessionWon), "0000");
}

TEST_F(StatsMoreWindowsTest, TheLogDialogKeepsTheNumberAskedAndNeedsOneBelowTheCount) {
  TStatLogLine line;
  line.date = "20040315";
  line.timeOfDay = "10:00:00";
  line.gameName = "Spider";
  line.player = "Player 2";
  std::string log;
  for (int i = 0; i < 3000; ++i) {
    line.gameCode = i % 7;
    log += fnFormatStatLogLine(line) + "\r\n";
  }
  folder.write("Stat_log.dat", log);
  TfrmStatisDeleteLog dialog;
  EXPECT_EQ(dialog.lblRecCount->text(), "3000 record(s).");
  EXPECT_EQ(dialog.edtNum->value(), 3000);
  EXPECT_FALSE(dialog.btnOK->isEnabled());
  dialog.edtNum->setValue(1000);
  ASSERT_TRUE(dialog.btnOK->isEnabled());
  dialog.btnOK->click();
  EXPECT_EQ(read("Stat_log.dat"), log.substr(log.size() - 1000 * 156));
  EXPECT_EQ(read("Stat_prg_Player 2.dat").size(), 4000u);
}

TEST_F(StatsMoreWindowsTest, TheLogWindowListsNewestFirstAndFiltersByPlayer) {
  play(true, 10, 1);
  choose("Player 2", 5);
  play(false, 20, 2);
  choose("Player 1", 18);
  play(false, 30, 3);
  TfrmStatisLog window;
  window.show();
  EXPECT_FALSE(window.cboBrowse->isVisible());
  ASSERT_EQ(window.stgLog->rowCount(), 3);
  EXPECT_EQ(fnGridCell(window.stgLog, 0, 5), "30");
  EXPECT_EQ(fnGridCell(window.stgLog, 2, 4), "Won");
  EXPECT_EQ(fnGridCell(window.stgLog, 0, 2), "0:01:15");
  EXPECT_EQ(fnGridCell(window.stgLog, 0, 8), "1234567");
  // Every column, the game number last, shows whole in the window.
  const QHeaderView* header = window.stgLog->horizontalHeader();
  EXPECT_LE(header->sectionViewportPosition(8) + header->sectionSize(8), window.stgLog->viewport()->width());
  EXPECT_EQ(fnGridCell(window.stgLog, 0, 3), QString::fromStdString(MainGame.GameNameOfCode(18)));
  EXPECT_EQ(window.lblRecCount->text(), "3");
  window.cboPlayers->setCurrentIndex(window.cboPlayers->findText("Player 2"));
  ASSERT_EQ(window.stgLog->rowCount(), 1);
  EXPECT_EQ(fnGridCell(window.stgLog, 0, 7).trimmed(), "Player 2");
  EXPECT_TRUE(window.btnPlay->isEnabled());
  window.cboGames->setCurrentIndex(window.cboGames->findText("Spider"));
  EXPECT_EQ(window.lblRecCount->text(), "0");
  EXPECT_FALSE(window.btnPlay->isEnabled());
}

TEST_F(StatsMoreWindowsTest, TheLogSortsByAHeaderClickAndReloadsNewestFirst) {
  play(false, 20, 1);
  choose("Player 2", 5);
  play(true, 30, 2);
  choose("Player 1", 18);
  play(false, 10, 3);
  TfrmStatisLog window;
  window.show();
  QWidget* header = window.stgLog->horizontalHeader()->viewport();
  const int score = window.stgLog->horizontalHeader()->sectionViewportPosition(5) + 5;
  QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(score, 5));
  EXPECT_EQ(fnGridCell(window.stgLog, 0, 5), "10");
  EXPECT_EQ(fnGridCell(window.stgLog, 1, 5), "20");
  EXPECT_EQ(fnGridCell(window.stgLog, 2, 7).trimmed(), "Player 2") << "rows travel whole";
  EXPECT_EQ(fnGridCell(window.stgLog, 2, 4), "Won");
  window.cboPlayers->setCurrentIndex(window.cboPlayers->findText("Player 1"));
  ASSERT_EQ(window.stgLog->rowCount(), 2);
  EXPECT_EQ(fnGridCell(window.stgLog, 0, 5), "10");
  EXPECT_EQ(fnGridCell(window.stgLog, 1, 5), "20");
}

TEST_F(StatsMoreWindowsTest, TheOverallRankingListsPlayersWithPointsOnly) {
  TfrmStatisOverall empty;
  empty.show();
  EXPECT_EQ(empty.slScores->rowCount(), 6);
  EXPECT_FALSE(empty.btnDetails->isEnabled());
  EXPECT_FALSE(empty.btnInternet->isEnabled());
  play(true, 40, 3);
  choose("Player 2", 18);
  play(true, 55, 3);
  TfrmStatisOverall ranking;
  ranking.show();
  EXPECT_EQ(fnGridCell(ranking.slScores, 0, 1), "Player 2");
  EXPECT_EQ(fnGridCell(ranking.slScores, 1, 2), "40");
  EXPECT_TRUE(ranking.btnDetails->isEnabled());
  TfrmStatisOverallDetails details("Player 2");
  EXPECT_EQ(details.windowTitle(), "Overall score details [Player 2]");
  EXPECT_EQ(details.lblScore->text(), "55");
  const int allRows = details.slDetails->rowCount();
  EXPECT_EQ(allRows, static_cast<int>(MainGame.m_Catalogue.size()));
  TfrmStatisOverallInternet1 publish("Player 2", ranking.scores().players[0].rawCode);
  EXPECT_TRUE(publish.codeText().startsWith('2'));
  EXPECT_FALSE(publish.codeText().contains('\n'));
}

TEST_F(StatsMoreWindowsTest, OnlyGamesWonOnRandomDealsCanBePublished) {
  MainGame.m_bRandomDeal = 0;
  play(true, 10, 3);
  TfrmStatInternetSingleGame none;
  EXPECT_FALSE(none.btnInternet->isEnabled());
  MainGame.m_bRandomDeal = 1;
  play(true, 10, 3);
  choose("Player 1", 5);
  play(true, 10, 3);
  TfrmStatInternetSingleGame window;
  ASSERT_EQ(window.stgGames->rowCount(), 2);
  EXPECT_TRUE(window.btnInternet->isEnabled());
  std::vector<std::string> codes;
  ASSERT_TRUE(window.BuildScoreCodes(codes));
  ASSERT_EQ(codes.size(), 2u);
  EXPECT_EQ(codes[0].size(), 105u);
  TfrmStatInternetSingleGame2 shown(codes);
  EXPECT_EQ(shown.lblGameNum->text(), "2");
}

TEST_F(StatsMoreWindowsTest, ThePlayersChartShowsTheBestFive) {
  std::vector<std::string> players;
  for (int i = 1; i <= 6; ++i) {
    const std::string name = "Contestant " + std::to_string(i);
    players.push_back(name);
    choose(name, 18);
    for (int game = 0; game < i; ++game) play(true, 10, 3);
  }
  TfrmStatisOperat window(players, MainGame.GameNameIndex(MainGame.AllGameNames(), 18));
  window.rgbTypeVal->button(1)->click();
  const auto series = window.grafPlayer->chart()->series();
  ASSERT_EQ(series.size(), 1);
  const auto sets = static_cast<QAbstractBarSeries*>(series[0])->barSets();
  ASSERT_EQ(sets.size(), 5);
  EXPECT_EQ(sets[0]->label(), "Contestant");
  EXPECT_EQ(sets[0]->at(0), 6);
  EXPECT_EQ(sets[4]->at(0), 2);
}

// A player whose scores average below zero: the value axis reaches down to
// the bar, so the bar and its mark are drawn, and the other bar still fits.
TEST_F(StatsMoreWindowsTest, ThePlayersChartDrawsANegativeAverageScore) {
  play(true, 40, 3);
  choose("Player 2", 18);
  play(false, -11, 3);
  TfrmStatisOperat window({"Player 1", "Player 2"}, MainGame.GameNameIndex(MainGame.AllGameNames(), 18));
  window.rgbTypeVal->button(2)->click();
  const auto series = window.grafPlayer->chart()->series();
  ASSERT_EQ(series.size(), 1);
  const auto sets = static_cast<QAbstractBarSeries*>(series[0])->barSets();
  ASSERT_EQ(sets.size(), 2);
  EXPECT_EQ(sets[1]->at(0), -11);
  const auto axes = window.grafPlayer->chart()->axes(Qt::Vertical);
  ASSERT_EQ(axes.size(), 1);
  const auto* axis = static_cast<const QValueAxis*>(axes[0]);
  EXPECT_LE(axis->min(), -11);
  EXPECT_GE(axis->max(), 40);
}

TEST_F(StatsMoreWindowsTest, SequencesSessionAndCatalogueCounts) {
  TfrmStatSequences nothing(18, "Player 1");
  EXPECT_EQ(nothing.lblSerCur->text(), "Current:");
  play(true, 10, 3);
  play(true, 10, 3);
  play(false, 10, 3);
  TfrmStatSequences sequences(18, "Player 1");
  EXPECT_EQ(sequences.lblGraphSerWon->text(), "2");
  EXPECT_EQ(sequences.lblSerCur->text(), "Current: 1 Lost");
  TfrmStatSession session(18, "Player 1");
  EXPECT_EQ(session.lblGraphSesPercWon->text(), "(66.7%)");
  TfrmStatSession other(18, "Player 2");
  EXPECT_EQ(other.lblGraphSesTotal->text(), "0");
  EXPECT_EQ(other.lblGraphSesPercWon->text(), "");
  TfrmStatCatalogue won("Player 1", {});
  EXPECT_EQ(won.count[0]->text(), "1");
  EXPECT_EQ(won.count[3]->text(), QString::number(MainGame.m_Catalogue.size()));
}

TEST_F(StatsMoreWindowsTest, TheZoomRefusesAStartAfterTheEnd) {
  play(true, 10, 1);
  play(false, 10, 3);
  TfrmStatisProgression zoom(18, "Player 1", false, "200401", "200403");
  ASSERT_EQ(zoom.months().size(), 3u);
  EXPECT_EQ(zoom.cboStart->count(), 4);
  zoom.chkAllValues->setChecked(false);
  EXPECT_TRUE(zoom.cboStart->isEnabled());
  zoom.cboStart->setCurrentIndex(3);
  zoom.cboEnd->setCurrentIndex(1);
  EXPECT_EQ(messages.shown.back(), "Start Date is more recent than End Date.");
}

}  // namespace
