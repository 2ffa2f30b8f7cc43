// The log or a progression file whose end was cut (by an editor, a cut-off
// copy) before a game ends: the game goes on a line (a record) of its own and
// every earlier game stays, whether written at the game's end or by the
// replay of its journal.
#include <unistd.h>

#include <filesystem>

#include "core/line_file.h"
#include "stats/game_end_journal.h"
#include "stats/game_end_journal_check.h"
#include "stats/game_end_journal_file.h"
#include "stats/progression.h"
#include "stats/stat_log.h"
#include "stats_fixture.h"
#include "support/change_kill.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLog = "Stat_log.dat";
constexpr const char* kProgression = "Stat_prg_Player 1.dat";

enum class TEnd { Appended, AtOnce, Replayed, ReplayedAfterACutAppend };
// The appends themselves and their replay after a log cut at every byte; the
// whole end of a game, and the replay of appends cut short, after some.
const struct {
  const char* name;
  TEnd how;
  bool everyCut;
} kEnds[] = {{"the line and the record appended", TEnd::Appended, true},
             {"replayed from its journal", TEnd::Replayed, true},
             {"written at once", TEnd::AtOnce, false},
             {"replayed after its appends were cut short", TEnd::ReplayedAfterACutAppend, false}};

class LineAppendsTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    folder.write("Cfg.dat", "[Users]\r\nUser001=Player 1\r\n");
    finish(true, 40);
    finish(false, 12);
    finish(false, 12);
    before = snapshot();
    ASSERT_TRUE(fnRunKilledBeforeChange(0, [this] {
      GameEndStep = [](int writer) {
        if (writer == gwNone) ::_exit(0);
      };
      finish(false, 12);
    }));
    ASSERT_EQ(fnReadGameEndJournal(folder / kGameEndJournal, journal), TJournalState::Whole);
    ASSERT_EQ(journal.size(), std::size_t{jlFirstWriter});
    restore(kLog, before.at(kLog));
  }
  void TearDown() override {
    GameEndStep = nullptr;
    StatsTest::TearDown();
  }

  void restore(const std::string& name, const std::string& bytes) {
    for (const auto& entry : fs::directory_iterator(folder.folder())) fs::remove_all(entry.path());
    for (const auto& [file, content] : before) folder.write(file, content);
    folder.write(name, bytes);
  }

  // The lost game of the tests once more. Replayed: a copy of the program
  // was killed right after the game's journal began, with the log and the
  // progression file as they are now, having written at most all but the end
  // of the appends it was to make.
  void endTheGame(TEnd how, const std::string& logAppend = {}, const std::string& recordAppend = {}) {
    if (how == TEnd::Appended) {
      fnAppendStatLogText(journal[jlLogLine]);
      fnAppendProgressRecord(false, "20040315");
      return;
    }
    if (how == TEnd::AtOnce) {
      finish(false, 12);
      return;
    }
    std::vector<std::string> lines = journal;
    lines[jlLogSize] = std::to_string(read(kLog).size());
    lines[jlProgressionSize] = std::to_string(read(kProgression).size());
    ASSERT_TRUE(fnWriteGameEndJournal(folder / kGameEndJournal, lines));
    if (how == TEnd::ReplayedAfterACutAppend) {
      folder.write(kLog, read(kLog) + logAppend.substr(0, logAppend.size() - 3));
      folder.write(kProgression, read(kProgression) + recordAppend.substr(0, recordAppend.size() - 1));
    }
    EXPECT_TRUE(fnFinishGameEnd());
    EXPECT_FALSE(fnFinishGameEnd());
  }

  std::map<std::string, std::string> before;
  // The journal of the game's end, the log and the progression file whole.
  std::vector<std::string> journal;
};

TEST_F(LineAppendsTest, AGameAfterALogCutAtAnyByteOfItsLastLineHasALineOfItsOwn) {
  const std::string log = before.at(kLog);
  const std::size_t lineSize = kStatLogLineLength + 2;
  ASSERT_EQ(log.size(), 3 * lineSize);
  const std::string earlier = log.substr(0, 2 * lineSize);
  const std::string last = log.substr(2 * lineSize);
  const std::string record = before.at(kProgression).substr(8);
  for (const auto& end : kEnds) {
    for (std::size_t kept = 0; kept < last.size(); ++kept) {
      if (!end.everyCut && kept > 1 && kept != last.size() / 2 && kept + 3 < last.size()) continue;
      SCOPED_TRACE(testing::Message() << end.name << ", " << kept << " bytes of the last line kept");
      const std::string cut = earlier + last.substr(0, kept);
      const std::string lineBreak = kept == 0 ? "" : kept == last.size() - 1 ? "\n" : "\r\n";
      restore(kLog, cut);
      ASSERT_NO_FATAL_FAILURE(endTheGame(end.how, lineBreak + last, record));

      EXPECT_EQ(read(kLog), cut + lineBreak + last);
      const std::vector<std::string> lines = fnSplitLines(read(kLog));
      ASSERT_EQ(lines.size(), kept == 0 ? 3u : 4u);
      EXPECT_EQ(lines.back() + "\r\n", last);
      for (const std::string& line : lines) EXPECT_LE(line.size(), std::size_t{kStatLogLineLength});
      EXPECT_EQ(read(kProgression), before.at(kProgression) + record);
    }
  }
}

TEST_F(LineAppendsTest, AGameAfterAProgressionFileCutInsideItsLastRecordHasARecordOfItsOwn) {
  const std::string progression = before.at(kProgression);
  ASSERT_EQ(progression.size(), 12u);
  const std::vector<TProgressRecord> earlier = fnUnpackProgressRecords(progression.substr(0, 8));
  const std::string record = progression.substr(8);
  const std::string line = before.at(kLog).substr(2 * (kStatLogLineLength + 2));
  for (const auto& end : kEnds) {
    for (const std::size_t size : {8u, 9u, 10u, 11u, 12u}) {
      SCOPED_TRACE(testing::Message() << end.name << ", the file cut to " << size << " bytes");
      const std::string cut = progression.substr(0, size);
      const std::string filler((4 - size % 4) % 4, '\0');
      restore(kProgression, cut);
      ASSERT_NO_FATAL_FAILURE(endTheGame(end.how, line, filler + record));

      const std::string after = read(kProgression);
      EXPECT_EQ(after, cut + filler + record);
      const std::vector<TProgressRecord> records = fnUnpackProgressRecords(after);
      ASSERT_EQ(records.size(), size == 12 ? 4u : 3u);
      for (std::size_t i = 0; i < earlier.size(); ++i) {
        EXPECT_EQ(records[i].gameCode, earlier[i].gameCode);
        EXPECT_EQ(records[i].won, earlier[i].won);
      }
      EXPECT_EQ(records.back().gameCode, 18);
      EXPECT_FALSE(records.back().won);
      EXPECT_EQ(records.back().month, 3);
      EXPECT_EQ(fnSplitLines(read(kLog)).size(), 4u);
    }
  }
}

}  // namespace
