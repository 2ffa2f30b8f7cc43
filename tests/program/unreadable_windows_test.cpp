// A statistics file that is there but cannot be read (a link into a folder
// that is away), in the program: every window that shows its values says
// that it cannot be read, and shows none of them as empty or zero.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/platform/sort_grid.h"
#include "noting_program_fixture.h"
#include "shell/stats/stats_hi_scores.h"
#include "shell/stats/stats_log_window.h"
#include "shell/stats/stats_window.h"
#include "shell/stats/stats_zoom.h"
#include "stats/stat_files.h"
#include "support/modal_answer.h"

namespace fs = std::filesystem;

namespace {

class UnreadableWindows : public NotingProgramFixture {
 protected:
  // The file back in its place, the link gone.
  void bringBack(const std::string& name) {
    fs::rename(dataFolder() + "gone", dataFolder() + "away");
    fs::remove(dataFolder() + name);
    fs::rename(dataFolder() + "away/" + name, dataFolder() + name);
  }

  // What the window says of its unreadable files, empty when it is hidden.
  static std::string unreadableText(QWidget* window) {
    auto* label = window->findChild<QLabel*>("lblUnreadable");
    EXPECT_NE(label, nullptr);
    return label && label->isVisibleTo(window) ? label->text().toStdString() : std::string();
  }
  std::string told(const std::string& values, const std::string& file) const {
    return values + " cannot be shown: the file " + dataFolder() + file + " cannot be read.";
  }
};

TEST_F(UnreadableWindows, EachWindowSaysItsFileCannotBeReadInPlaceOfItsValues) {
  ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
  endAGame();
  const std::string progression = fnStatPrgFileName("Player 1");
  ASSERT_TRUE(fs::exists(dataFolder() + progression));

  struct TCase {
    std::string file;
    const char* command;
    std::string values;
    // Looks at the window the command opened, then closes it.
    std::function<void(QWidget* box, std::string& said)> look;
  };
  const auto close = [](QWidget* box) { qobject_cast<QDialog*>(box)->reject(); };
  const TCase cases[] = {
      {kStatLogFile, "mnuLogStatistics", "The Log records",
       [&](QWidget* box, std::string& said) {
         auto* log = qobject_cast<TfrmStatisLog*>(box);
         ASSERT_NE(log, nullptr);
         said = unreadableText(log);
         EXPECT_FALSE(log->lblRecCount->isVisibleTo(log)) << "no count of records nobody knows";
         close(box);
       }},
      {kStatFile, "mnuGameStatistics", "The statistics",
       [&](QWidget* box, std::string& said) {
         auto* stats = qobject_cast<TfrmStatistics*>(box);
         ASSERT_NE(stats, nullptr);
         said = unreadableText(stats);
         EXPECT_EQ(stats->game.won->text(), "") << "no 0 for games nobody knows";
         EXPECT_EQ(stats->game.lost->text(), "");
         close(box);
       }},
      {kHiScoreFile, "mnuHiScores", "The Hi-Scores",
       [&](QWidget* box, std::string& said) {
         auto* scores = qobject_cast<TfrmHiScore*>(box);
         ASSERT_NE(scores, nullptr);
         said = unreadableText(scores);
         EXPECT_EQ(scores->slScores->CellText(0, 1), "") << "no default rows for a table nobody knows";
         close(box);
       }},
      {progression, "mnuGameStatistics", "The progression of Player 1",
       [&](QWidget* box, std::string& said) {
         auto* stats = qobject_cast<TfrmStatistics*>(box);
         ASSERT_NE(stats, nullptr);
         EXPECT_EQ(unreadableText(stats), told("The progression of Player 1", progression));
         EXPECT_NE(stats->game.lost->text(), "") << "Stat.dat is read";
         answerNext({later([&said, close](QWidget* zoom) {
           ASSERT_NE(qobject_cast<TfrmStatisProgression*>(zoom), nullptr);
           said = unreadableText(zoom);
           close(zoom);
         })});
         stats->findChild<QPushButton*>("btnProgWonZoom")->click();
         close(box);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.file);
    sendAway(c.file);
    std::string said = "not opened";
    // A box before the window (the progression file made anew through its
    // link fails) is noted and closed.
    std::vector<std::string> boxes;
    const TAnswer look = later([&](QWidget* box) { c.look(box, said); });
    answerNext({later([&](QWidget* box) {
      if (auto* message = qobject_cast<QMessageBox*>(box)) {
        boxes.push_back(message->text().toStdString());
        message->accept();
        answerNext({look});
      } else {
        c.look(box, said);
      }
    })});
    command(c.command).trigger();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
    EXPECT_EQ(said, told(c.values, c.file));
    bringBack(c.file);
  }
}

// Once the file can be read again, the window shows its values and says
// nothing of it.
TEST_F(UnreadableWindows, ALogBackInItsPlaceIsListedAgain) {
  ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
  endAGame();
  sendAway(kStatLogFile);
  bringBack(kStatLogFile);
  std::string said = "not opened";
  QString count;
  answerNext({later([&](QWidget* box) {
    auto* log = qobject_cast<TfrmStatisLog*>(box);
    ASSERT_NE(log, nullptr);
    said = unreadableText(log);
    count = log->lblRecCount->isVisibleTo(log) ? log->lblRecCount->text() : QString();
    log->reject();
  })});
  command("mnuLogStatistics").trigger();
  EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
  EXPECT_EQ(said, "");
  EXPECT_EQ(count, "1");
}

}  // namespace
