// A game whose end shows a window of its own (Ninety-One's won box, a memory
// game's result, the box of a rule that lost the game, a scored game's
// result): answered, or left up while the program is killed, the start that
// follows finds the game written once, as an end answered at once writes it.
#include <QApplication>
#include <QMessageBox>
#include <cctype>
#include <deque>
#include <ostream>
#include <string>

#include "core/build_constants.h"
#include "core/durable_files.h"
#include "data_folder_files.h"
#include "core/line_file.h"
#include "end_game_steps.h"
#include "stats/overall_score.h"
#include "stats/stat_files.h"

namespace {

constexpr int kKnightsColours = 126;

struct TOwnWindowRow {
  const char* name;
  int game;
  const char* number;
  // Played to the deciding move; none: one press, then the game is quit.
  const char* script;
  const char* window;  // the title of the end's first window
};
void PrintTo(const TOwnWindowRow& row, std::ostream* out) { *out << row.name; }

const TOwnWindowRow kOwnWindows[] = {
    {"NinetyOneWon", kNinetyOne, "0000000000004", "ninety-one-win.play", "Game won"},
    {"MemoryGameWon", kAceToKing, "0000000000001", "ace-to-king-win.play", "Game Won"},
    {"MemoryGameLost", kAceToKing, "0000000000001", nullptr, "Game Lost"},
    {"LostByItsRule", kClock, "0000000000001", "clock-score.play", "Information"},
    {"ScoredGameWon", kKnightsColours, "0000000000001", "knights-colours-win.play", "Information"},
};

std::string lowered(const std::string& text) {
  std::string lower;
  for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The player's rows of the hi-score tables, each after its table's name:
// the rows that fill a new table carry the time it was made.
std::string playersHiScoreRows(const std::string& table) {
  std::string rows, section;
  for (const std::string& line : fnSplitLines(table)) {
    if (line.starts_with("[")) section = line;
    else if (line.find("Player 1") != std::string::npos) rows += section + line + "\n";
  }
  return rows;
}

// What the statistics files hold: the log, the game's record, the
// progression and the web values as they are; of the hi-scores and the
// overall score, which are stored scrambled, what they hold of the player.
TDataFiles statisticsOf(const TDataFiles& files) {
  TDataFiles stats;
  for (const auto& [name, bytes] : files) {
    const std::string lower = lowered(name);
    if (lower == lowered(kHiScoreFile)) stats["hi-scores"] = playersHiScoreRows(bytes);
    else if (lower.starts_with("stat") && !lower.starts_with("stat_end") && lower != lowered(kOverallFile))
      stats[name] = bytes;
  }
  for (const TOverallPlayer& player : fnReadOverallScores().players)
    stats["overall"] += player.name + " " + std::to_string(player.score) + " " + std::to_string(player.time) + "\n";
  return stats;
}

class OwnEndWindows : public GameEndFixture, public ::testing::WithParamInterface<TOwnWindowRow> {
 protected:
  void SetUp() override {
    GameEndFixture::SetUp();
    // The name main gives the application, which names the data folder.
    QApplication::setApplicationName(build::kProductName);
  }

  // The data folder put back as `files`, the program started on it: its
  // statistics files then, and the games its log holds.
  TDataFiles startedOn(const TDataFiles& files, size_t& logged) {
    program_.reset();
    fnPutBackDataFiles(dataFolder(), files);
    startProgram(std::deque<TAnswer>(30, cancel));
    fnWaitForSyncs();
    logged = loggedGames().size();
    TDataFiles stats = statisticsOf(fnDataFilesOf(dataFolder()));
    fnSetStateFlag(sfGameInProgress, false);
    program_.reset();
    return stats;
  }
};

TEST_P(OwnEndWindows, KilledWhileItWaitsTheNextStartWritesTheGameAsAnAnswerDoes) {
  const TOwnWindowRow& row = GetParam();
  startOnTestClock();
  deal(row.game, row.number);
  const size_t loggedBefore = loggedGames().size();

  // The first window of the end is left up until the writes under way are
  // done; a kill then leaves the folder as it is.
  QString firstWindow;
  TDataFiles underTheWindow;
  std::deque<TAnswer> answers(12, later(closeEveryWindow));
  answers.front() = [&](QWidget* box) {
    firstWindow = box->windowTitle();
    fnWaitForSyncs();
    underTheWindow = fnDataFilesOf(dataFolder());
    closeEveryWindow(box);
  };
  answerNext(std::move(answers));
  if (row.script) {
    playScript(*this, row.script);
  } else {
    playOnePress(*this);
    QApplication::setActiveWindow(&window());
    QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
  }
  ASSERT_TRUE(
      QTest::qWaitFor([] { return !fnGetStateFlag(sfGameInProgress) && !QApplication::activeModalWidget(); }, 20000));
  fnWaitForSyncs();
  ASSERT_EQ(firstWindow.toStdString(), row.window);
  const TDataFiles answered = fnDataFilesOf(dataFolder());

  size_t loggedAnswered = 0, loggedKilled = 0;
  const TDataFiles afterAnswer = startedOn(answered, loggedAnswered);
  const TDataFiles afterKill = startedOn(underTheWindow, loggedKilled);
  EXPECT_EQ(loggedAnswered, loggedBefore + 1);
  EXPECT_EQ(loggedKilled, loggedBefore + 1) << "the game is not in the log once after a kill under its window";
  for (const auto& [name, bytes] : afterAnswer) {
    const auto killed = afterKill.find(name);
    ASSERT_NE(killed, afterKill.end()) << name;
    EXPECT_EQ(killed->second, bytes) << name;
  }
  EXPECT_EQ(afterKill.size(), afterAnswer.size());
}

INSTANTIATE_TEST_SUITE_P(GamesWithAWindowOfTheirOwn, OwnEndWindows, ::testing::ValuesIn(kOwnWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
