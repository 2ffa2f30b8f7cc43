// The game-won dialog, the statistics window and the hi-score window on the
// statistics files of a temporary data folder.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QToolButton>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "core/platform/sort_grid.h"
#include "engine/board/main_game.h"
#include "engine/rules/games_file.h"
#include "shell/stats/stats_game_won.h"
#include "shell/stats/stats_hi_scores.h"
#include "shell/stats/stats_pie.h"
#include "shell/stats/stats_small_windows.h"
#include "shell/stats/stats_window.h"
#include "stats/game_stats.h"
#include "stats/progression.h"
#include "stats/stat_files.h"
#include "stats/hi_scores.h"
#include "support/chart_texts.h"
#include "support/temp_folder.h"

namespace {

class StatsWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* programDir = std::getenv("CORVANTA_PROGRAM_DIR");
    ASSERT_NE(programDir, nullptr);
    ASSERT_TRUE(fnLoadGamesFile(std::string(programDir) + "/"));
    DataFolder = data.folder();
    fnInitCfgRegister();
    fnSetMessageService(&messages);
    data.write("Cfg.dat", "[Users]\r\nUser001=Player 1\r\nUser002=Player 2\r\n");
    fnWriteCfgField(m_PlayerName, "Player 1");
    fnWriteCfgField(m_ScoreKind, "01");
    fnWriteCfgField(m_ConfirmEnterHiScores, "N");
    MainGame.m_bDisableStatistics = 0;
    MainGame.m_StatsPlayState = 1;
    choose(18);
  }
  void TearDown() override {
    fnFreeGameWonDialog();
    fnSetMessageService(nullptr);
    MainGame.m_StatsPlayState = 0;
    fnInitCfgRegister();
  }

  void choose(int code) {
    fnWriteCfgField(m_GameCode, std::to_string(code));
    fnWriteCfgField(m_GameName, MainGame.GameNameOfCode(code));
  }
  void play(const std::vector<bool>& results) {
    for (bool won : results) fnUpdateGameStats(won);
  }
  static QString text(QWidget* window, const char* name) { return window->findChild<QLabel*>(name)->text(); }

  TTempFolder data;
  THeadlessMessages messages;
};

TEST_F(StatsWindowsTest, GameWonDialogShowsTwoWinsAndALoss) {
  play({true, false, true});
  TfrmGameWon& dialog = fnGameWonDialog();
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Game won");
  EXPECT_EQ(dialog.grbGame->title(), "Total [Spider]");
  EXPECT_EQ(dialog.lblGraphTotWon->text(), "2");
  EXPECT_EQ(dialog.lblGraphTotLost->text(), "1");
  EXPECT_EQ(dialog.lblGraphTotTotal->text(), "3");
  EXPECT_EQ(dialog.lblGraphTotPercWon->text(), "(66.7%)");
  EXPECT_EQ(dialog.lblGraphTotPercLost->text(), "(33.3%)");
  EXPECT_EQ(dialog.lblGraphTotPercTotal->text(), "(100%)");
  EXPECT_EQ(dialog.pie()->value(), 66);
  EXPECT_TRUE(dialog.pie()->isVisible());
  EXPECT_EQ(dialog.pie()->usedColor(), QColor(153, 255, 102));
  EXPECT_EQ(dialog.pie()->freeColor(), QColor(255, 121, 75));
  // Without a main window no command is there to run.
  for (const char* name : {"tbNew_Large", "tbOpen_Large", "tbRestart_Large", "tbRandom_Large", "tbSelect_Large"})
    EXPECT_FALSE(dialog.button(name)->isEnabled()) << name;
  dialog.hide();
}

TEST_F(StatsWindowsTest, GameWonDialogWithoutResultsShowsThePictureOfNoGames) {
  play({true});
  fnGameWonDialog().show();
  EXPECT_EQ(fnGameWonDialog().lblGraphTotPercWon->text(), "(100%)");
  EXPECT_EQ(fnGameWonDialog().pie()->value(), 100);
  fnGameWonDialog().hide();
  choose(17);
  TfrmGameWon& dialog = fnGameWonDialog();
  dialog.show();
  EXPECT_EQ(dialog.lblGraphTotTotal->text(), "0");
  EXPECT_TRUE(dialog.lblGraphTotPercWon->text().isEmpty());
  EXPECT_TRUE(dialog.lblGraphTotPercLost->text().isEmpty());
  EXPECT_TRUE(dialog.lblGraphTotPercTotal->text().isEmpty());
  EXPECT_FALSE(dialog.pie()->isVisible());
  EXPECT_TRUE(dialog.imgGraphTot->isVisible());
  dialog.hide();
}

TEST_F(StatsWindowsTest, StatisticsGameTabComparesThePlayerWithThePublishedChance) {
  const int index = MainGame.CatalogIndexOfCode(18);
  ASSERT_GE(index, 0);
  TRuleParams& column = GameRuleColumns[static_cast<std::size_t>(index)];
  const TRuleParams saved = column;
  column[517] = 1;
  column[518] = 3;
  play({true, false});
  TfrmStatistics window;
  window.show();
  EXPECT_EQ(window.cboPlayers->currentText(), "Player 1");
  EXPECT_EQ(window.cboGames->currentText(), "Spider");
  EXPECT_EQ(text(&window, "lblGameChanceOfWinning"), "At least 1 in 3");
  EXPECT_EQ(text(&window, "lblAverageGame"), "33.3 %");
  EXPECT_EQ(text(&window, "lblAverageGameYours"), "50 %");
  EXPECT_TRUE(window.lblAverageGameYours->font().bold());
  EXPECT_EQ(window.shownYours, 50);
  EXPECT_EQ(window.shownAverage, 33);
  EXPECT_EQ(text(&window, "lblGameTotPercWon"), "(50%)");
  // Another player who never played the game.
  window.cboPlayers->setCurrentIndex(1);
  EXPECT_EQ(text(&window, "lblGameTotTotal"), "0");
  EXPECT_FALSE(window.lblAverageGameYours->font().bold());
  EXPECT_TRUE(window.game.picture->isVisible());
  column = saved;
}

// The bars of a chance chart, the player's first.
std::vector<double> chanceBars(QChartView* view) {
  std::vector<double> values;
  for (QAbstractSeries* series : view->chart()->series())
    if (auto* bars = qobject_cast<QAbstractBarSeries*>(series))
      for (QBarSet* set : bars->barSets()) values.push_back(set->at(0));
  return values;
}

// Without a published chance nobody's average is 0 %: none is shown.
TEST_F(StatsWindowsTest, AGameWithoutAPublishedChanceShowsNoAverage) {
  const int index = MainGame.CatalogIndexOfCode(18);
  ASSERT_GE(index, 0);
  TRuleParams& column = GameRuleColumns[static_cast<std::size_t>(index)];
  const TRuleParams saved = column;
  column[517] = 0;
  column[518] = 0;
  play({false});
  TfrmStatistics window;
  window.show();
  ASSERT_EQ(window.cboGames->currentText(), "Spider");
  EXPECT_EQ(text(&window, "lblGameChanceOfWinning"), "");
  EXPECT_EQ(text(&window, "lblAverageGame"), "");
  EXPECT_EQ(text(&window, "lblAverageGameYours"), "0 %");
  EXPECT_FALSE(window.shownAverage.has_value());
  EXPECT_EQ(chanceBars(window.GraphSer), std::vector<double>{0});

  column[517] = 1;
  column[518] = 4;
  window.ShowGameStats();
  EXPECT_EQ(text(&window, "lblAverageGame"), "25 %");
  EXPECT_EQ(chanceBars(window.GraphSer), (std::vector<double>{0, 25}));
  column = saved;
}

TEST_F(StatsWindowsTest, TheProgressionChartNumbersItsAxisWhateverItsPercentages) {
  // Won (true) and lost (false) games of Spider, in turn; an axis number the
  // chart should show.
  const struct {
    std::vector<bool> results;
    const char* number;
  } cases[] = {
      {{true, true}, "100"},
      {{false, false}, "0.0"},
      {{true, false}, "60"},
      {{false, true, true, true}, "80"},
      // From 100 down to 10: the widest range, and as many numbers as fit.
      {{true, false, false, false, false, false, false, false, false, false}, "75"},
      {{false, false, false, true, true, true, true, true, true, true}, "40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    std::string records;
    for (const bool won : c.results) records += fnPackProgressRecord(18, "20261201", won);
    data.write(fnStatPrgFileName("Player 1"), records);
    TfrmStatistics window;
    window.show();
    QApplication::processEvents();
    const QStringList texts = fnChartTexts(window.GraphProgressionGame);
    EXPECT_TRUE(texts.contains(c.number)) << texts.join('|').toStdString();
    for (const QString& text : texts) EXPECT_FALSE(text.contains("...")) << text.toStdString();
  }
}

TEST_F(StatsWindowsTest, TotalAndListTabsCountOnlyCatalogueGames) {
  play({true, true});
  choose(0);
  play({false});
  choose(8002);
  play({true});
  choose(18);
  TfrmStatistics window;
  window.show();
  window.TabbedNotebook1->setCurrentIndex(1);
  EXPECT_EQ(text(&window, "lblTotalTotWon"), "2");
  EXPECT_EQ(text(&window, "lblTotalTotLost"), "1");
  EXPECT_EQ(text(&window, "lblTotalTotPercWon"), "(66.7%)");
  window.TabbedNotebook1->setCurrentIndex(2);
  const int games = static_cast<int>(MainGame.m_Catalogue.size());
  EXPECT_EQ(text(&window, "lblTotGames"), QString::number(games));
  window.rgbType->button(1)->click();  // Won
  EXPECT_EQ(text(&window, "lblTotGames"), "1");
  EXPECT_EQ(window.stgGames->CellText(0, 0), "Spider");
  EXPECT_EQ(window.stgGames->CellText(0, 3), "100");
  window.rgbType->button(2)->click();  // Not won
  EXPECT_EQ(window.stgGames->CellText(0, 0), "Klondike");
  window.rgbType->button(5)->click();  // Not played
  EXPECT_EQ(text(&window, "lblTotGames"), QString::number(games - 2));
  // A player who played every game has nothing left to list.
  window.cboPlayers->setCurrentIndex(1);
  window.TabbedNotebook1->setCurrentIndex(0);
  window.TabbedNotebook1->setCurrentIndex(2);
  window.rgbType->button(1)->click();
  EXPECT_EQ(text(&window, "lblTotGames"), "0");
  EXPECT_EQ(window.stgGames->rowCount(), 1);
  EXPECT_FALSE(window.findChild<QAbstractButton*>("btnPlay")->isEnabled());
}

TEST_F(StatsWindowsTest, HiScoreWindowShowsTheTableOfTheCurrentGame) {
  fnWriteCfgField(m_DealNumber, "4711");
  fnWriteCfgField(m_Score, "250");
  THiScoreResult result;
  result.code = 18;
  result.player = "Player 1";
  result.score = 250;
  result.seconds = 3725;
  result.date = "20040315";
  result.timeOfDay = "10:20:30";
  result.deal = "4711";
  result.won = true;
  ASSERT_EQ(fnRecordHiScore(result), 0);
  TfrmHiScore window;
  window.show();
  EXPECT_EQ(window.windowTitle(), "Hi-Scores [Spider]");
  EXPECT_EQ(window.lsbGames->currentItem()->text(), "Spider");
  EXPECT_EQ(window.slScores->CellText(0, 0), "01");
  EXPECT_EQ(window.slScores->CellText(0, 1), "Player 1");
  EXPECT_EQ(window.slScores->CellText(0, 2), "250");
  EXPECT_EQ(window.slScores->CellText(0, 3), "1:02:05");
  EXPECT_EQ(window.slScores->CellText(0, 4), "Won");
  EXPECT_EQ(window.slScores->CellText(0, 6), "4711");
  EXPECT_EQ(window.slScores->CellText(19, 0), "20");
  EXPECT_TRUE(window.imgScore->isVisible());
  EXPECT_FALSE(window.imgNewScore->isVisible());
}

TEST_F(StatsWindowsTest, HiScoreRowsWithABadDateShowNoDateAndNoTime) {
  const std::string good = "000250 003725 20040315 10:20:30 " + std::string(30, ' ') + " 4711            Won  x";
  std::string badYear = good;
  badYear.replace(14, 4, "20x4");
  std::string badMonth = good;
  badMonth.replace(18, 2, "13");
  data.write("Stat_scr.dat",
             "[Version]\r\nVersion=0300\r\n[0018]\r\n01-01=" + badYear + "\r\n01-02=" + badMonth + "\r\n");
  TfrmHiScore window;
  window.m_HiScoreCaption = "Congratulations!";
  window.setNewEntry(true);
  window.selectRow(1);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Congratulations!");
  EXPECT_EQ(window.slScores->currentRow(), 1);
  EXPECT_TRUE(window.imgNewScore->isVisible());
  EXPECT_EQ(window.slScores->CellText(0, 2), "");
  EXPECT_EQ(window.slScores->CellText(0, 3), "0:00:00");
  EXPECT_EQ(window.slScores->CellText(0, 5), "");
  EXPECT_EQ(window.slScores->CellText(1, 2), "250");
  EXPECT_EQ(window.slScores->CellText(1, 3), "0:00:00");
  EXPECT_EQ(window.slScores->CellText(1, 5), "");
  // Another game: the ordinary caption.
  window.lsbGames->setCurrentRow(0);
  EXPECT_TRUE(window.windowTitle().startsWith("Hi-Scores ["));
}

TEST_F(StatsWindowsTest, WithStatisticsOffTheCommandsSaySo) {
  MainGame.m_bDisableStatistics = 1;
  fnShowGameStatistics();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0],
            "The Statistics are disabled. To enable the Statistics, change the value in the \"Customize\" dialog box.");
  MainGame.m_bDisableStatistics = 0;
}

// The pie as drawn: a disc of 135 x 75, 10 pixels deep, in its own colours.
QImage pieImage(C_TPieChart& pie) { return pie.grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST(PieChart, TheUsedShareStartsAtNineOClockAndRunsClockwise) {
  C_TPieChart pie;
  EXPECT_EQ(pie.size(), QSize(135, 75));
  pie.setValue(25);
  const QImage drawn = pieImage(pie);
  // The top face spans y 0..65 around x 67; its centre line is y 32.
  EXPECT_EQ(QColor(drawn.pixel(35, 18)), pie.usedColor()) << "between nine and twelve o'clock";
  EXPECT_EQ(QColor(drawn.pixel(100, 18)), pie.freeColor()) << "between twelve and three o'clock";
  EXPECT_EQ(QColor(drawn.pixel(35, 46)), pie.freeColor()) << "between six and nine o'clock";
  EXPECT_EQ(QColor(drawn.pixel(100, 46)), pie.freeColor()) << "between three and six o'clock";
  EXPECT_EQ(QColor(drawn.pixel(67, 70)), pie.freeShadowColor()) << "the side under the free share";

  for (const auto& [value, face, side] : {std::tuple{0, pie.freeColor(), pie.freeShadowColor()},
                                          std::tuple{100, pie.usedColor(), pie.usedShadowColor()}}) {
    pie.setValue(value);
    const QImage whole = pieImage(pie);
    for (const QPoint& p : {QPoint(35, 18), QPoint(100, 18), QPoint(35, 46), QPoint(100, 46)})
      EXPECT_EQ(QColor(whole.pixel(p)), face) << value << " at " << p.x() << "," << p.y();
    EXPECT_EQ(QColor(whole.pixel(67, 70)), side) << value;
  }
  // Three quarters: the used share reaches round to six o'clock, with its side.
  pie.setValue(75);
  const QImage most = pieImage(pie);
  EXPECT_EQ(QColor(most.pixel(100, 46)), pie.usedColor());
  EXPECT_EQ(QColor(most.pixel(35, 46)), pie.freeColor());
  EXPECT_EQ(QColor(most.pixel(110, 62)), pie.usedShadowColor());
  EXPECT_EQ(QColor(most.pixel(25, 62)), pie.freeShadowColor());
}

TEST(PieChart, DefaultsAndIgnoredValues) {
  C_TPieChart pie;
  EXPECT_EQ(pie.value(), 80);
  EXPECT_EQ(pie.maximum(), 100);
  EXPECT_EQ(pie.depth(), 10);
  EXPECT_EQ(pie.usedColor(), QColor(Qt::blue));
  EXPECT_EQ(pie.usedShadowColor(), QColor(0, 0, 128));
  EXPECT_EQ(pie.freeColor(), QColor(255, 0, 255));
  EXPECT_EQ(pie.freeShadowColor(), QColor(128, 0, 128));
  EXPECT_EQ(pie.lineColor(), QColor(Qt::black));

  pie.setValue(30);
  pie.setMaximum(200);
  pie.setDepth(6);
  const struct {
    const char* what;
    std::function<void()> set;
  } ignored[] = {
      {"negative value", [&] { pie.setValue(-1); }},
      {"maximum 0", [&] { pie.setMaximum(0); }},
      {"negative maximum", [&] { pie.setMaximum(-5); }},
      {"negative depth", [&] { pie.setDepth(-3); }},
  };
  for (const auto& c : ignored) {
    c.set();
    EXPECT_EQ(pie.value(), 30) << c.what;
    EXPECT_EQ(pie.maximum(), 200) << c.what;
    EXPECT_EQ(pie.depth(), 6) << c.what;
  }
  pie.setDepth(0);
  EXPECT_EQ(pie.depth(), 0);
}

// The longest sequences are counts: their axis shows whole numbers, each once.
TEST_F(StatsWindowsTest, TheSequencesChartNumbersItsAxisInWholeSteps) {
  const struct {
    int game;
    std::vector<bool> results;
    const char* numbers;
  } cases[] = {
      {1, {true, false}, "0 1"},
      {2, {false}, "0 1"},
      {3, {true, true, false}, "0 1 2"},
      {4, {true, true, true, false, false}, "0 1 2 3"},
      {5, {true, true, true, true, true, true, true, false}, "0 2 4 6 8"},
      {6, std::vector<bool>(12, true), "0 5 10 15"},
  };
  for (const auto& c : cases) {
    choose(c.game);
    play(c.results);
    TfrmStatSequences window(c.game, "Player 1");
    window.show();
    QApplication::processEvents();
    QStringList numbers;
    for (const QString& text : fnChartTexts(window.GraphSer))
      if (bool number = false; text.toDouble(&number), number) numbers << text;
    std::sort(numbers.begin(), numbers.end(),
              [](const QString& a, const QString& b) { return a.toDouble() < b.toDouble(); });
    EXPECT_EQ(numbers.join(' ').toStdString(), c.numbers);
  }
}

TEST(PieChart, OutlinesTakeTheLineColour) {
  C_TPieChart pie;
  pie.setLineColor(QColor(0, 200, 0));
  pie.setValue(25);
  const QImage drawn = pieImage(pie);
  // The border between the used and the free share runs up from the centre.
  int green = 0;
  // Neither share holds any green.
  for (int x = 60; x <= 74; ++x) green += QColor(drawn.pixel(x, 12)).green() > 80;
  EXPECT_GT(green, 0);
}

}  // namespace
