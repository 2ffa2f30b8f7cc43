// The progression charts of the statistics window as the program sizes it:
// every number of the percentage axis is drawn whole, whatever range the
// player's won games span.
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "player_steps.h"
#include "program_fixture.h"
#include "shell/stats/stats_window.h"
#include "stats/progression.h"
#include "stats/stat_files.h"
#include "support/chart_texts.h"

namespace {

class ProgressionChartWindow : public ProgramFixture {
 protected:
  // The texts of the game's and of the total progression chart, with the
  // games (won true, lost false) of this month as Player 1's progression.
  std::vector<QStringList> chartTextsOf(const std::vector<bool>& results) {
    const int game = storedGame();
    std::string records;
    for (const bool won : results) records += fnPackProgressRecord(game, "20261201", won);
    writeDataFile(fnStatPrgFileName("Player 1"), records);
    QStringList gameTab;
    QStringList totalTab;
    answerNext({later([&](QWidget* box) {
      auto* statistics = expectBox<TfrmStatistics>(box);
      if (!statistics) return;
      QTest::qWait(20);
      gameTab = fnChartTexts(statistics->GraphProgressionGame);
      statistics->TabbedNotebook1->setCurrentIndex(1);
      QTest::qWait(20);
      totalTab = fnChartTexts(statistics->GraphProgressionTotal);
      statistics->reject();
    })});
    command("mnuGameStatistics").trigger();
    return {gameTab, totalTab};
  }
};

TEST_F(ProgressionChartWindow, EveryAxisNumberIsDrawnWholeWhateverTheRangeOfWonGames) {
  ASSERT_NO_FATAL_FAILURE(startProgram());
  // Won (true) and lost games in turn, from one end of the scale to the other;
  // a number the axis shows.
  const struct {
    std::vector<bool> results;
    const char* number;
  } cases[] = {
      {{true, false, false, false, false, false, false, false, false, false}, "75"},
      {{false, false, false, false, false, false, false, false, false, true}, "10"},
      {{false, true, true, true, true, true, true, true, true, true}, "50"},
      {{true, true, false}, "100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    for (const QStringList& texts : chartTextsOf(c.results)) {
      EXPECT_TRUE(texts.contains(c.number)) << texts.join('|').toStdString();
      for (const QString& text : texts) EXPECT_FALSE(text.contains("...")) << text.toStdString();
    }
  }
}

// The numbers of the percentage axis, lowest first: where every game was
// lost and where no value reaches ten they are whole as much as elsewhere.
TEST_F(ProgressionChartWindow, ThePercentageAxisReadsWholeNumbersForEveryMixOfResults) {
  ASSERT_NO_FATAL_FAILURE(startProgram());
  const std::vector<bool> lost(12, false);
  std::vector<bool> wonLast = lost;
  wonLast.back() = true;  // 8.3 % at the end
  const struct {
    const char* name;
    std::vector<bool> results;
    QStringList numbers;
  } cases[] = {
      {"all lost", lost, {"0", "25", "50", "75", "100"}},
      {"all won", std::vector<bool>(5, true), {"80", "85", "90", "95", "100"}},
      {"mixed, below ten", wonLast, {"0", "5", "10", "15"}},
      {"one game", {false}, {"0", "25", "50", "75", "100"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const QStringList& texts : chartTextsOf(c.results)) {
      QStringList numbers;
      for (const QString& text : texts)
        if (bool number = false; (void)text.toDouble(&number), number) numbers << text;
      std::sort(numbers.begin(), numbers.end(),
                [](const QString& a, const QString& b) { return a.toDouble() < b.toDouble(); });
      EXPECT_EQ(numbers.join(' ').toStdString(), c.numbers.join(' ').toStdString()) << texts.join('|').toStdString();
    }
  }
}

}  // namespace
