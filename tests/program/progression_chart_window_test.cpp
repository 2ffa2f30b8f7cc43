// The progression charts of the statistics window as the program sizes it:
// every number of the percentage axis is drawn whole, whatever range the
// player's won games span.
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "player_steps.h"
#include "program_fixture.h"
#include "shell/stats/stats_window.h"
#include "stats/progression.h"
#include "stats/stat_files.h"
#include "support/chart_texts.h"

namespace {

class ProgressionChartWindow : public ProgramFixture {};

TEST_F(ProgressionChartWindow, EveryAxisNumberIsDrawnWholeWhateverTheRangeOfWonGames) {
  ASSERT_NO_FATAL_FAILURE(startProgram());
  const int game = storedGame();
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
    std::string records;
    for (const bool won : c.results) records += fnPackProgressRecord(game, "20261201", won);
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
    for (const QStringList& texts : {gameTab, totalTab}) {
      EXPECT_TRUE(texts.contains(c.number)) << texts.join('|').toStdString();
      for (const QString& text : texts) EXPECT_FALSE(text.contains("...")) << text.toStdString();
    }
  }
}

}  // namespace
