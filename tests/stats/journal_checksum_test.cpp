// A game's journal carries a checksum of all of it: one changed or cut on the
// disk is set aside and the player told which game it held and what of it may
// be missing; one whose checksum holds is the player's game, whatever became
// of the player list.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/cfg_file.h"
#include "core/line_file.h"
#include "stats/game_end_journal_check.h"
#include "stats/game_end_journal.h"
#include "stats/game_end_journal_file.h"
#include "stats/game_stats.h"
#include "stats/progression.h"
#include "stats_fixture.h"
#include "support/change_kill.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPlayers = "[Users]\r\nUser001=Player 1\r\nUser002=Bob\r\n";
constexpr const char* kMissing = "These of its results may be missing: ";

// Tests for a prefix, so the kept copies, whose names continue with ".damaged-", count as journals
// too.
bool isJournal(const std::string& name) { return name.rfind(kGameEndJournal, 0) == 0; }

// Each test starts from one finished won game, then has a lost game cut off in a copy of the
// program, alters the journal that copy left, and runs fnFinishGameEnd as the next start would.
// Because the files are captured as maps of name to bytes, one interrupted state can be restored
// for many variations without playing the game again.
class JournalChecksumTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    // The player list has to be there before the game ends, so that the files kept in before
    // already belong to a listed player.
    folder.write("Cfg.dat", kPlayers);
    finish(true, 40);
    before = snapshot();
  }
  void TearDown() override {
    // The step hook is global; one left set would fire in the game ends of later tests.
    GameEndStep = nullptr;
    StatsTest::TearDown();
  }

  // The lost game of the tests ended in a copy of the program killed right
  // after the writer (or the journal, gwNone); the files as it left them.
  std::map<std::string, std::string> endKilledAfter(int writer) {
    EXPECT_TRUE(fnRunKilledBeforeChange(0, [this, writer] {
      // _exit stops the copy at once, without destructors or exit handlers, much as a crash would.
      // It runs after the given writer is done, so the files of that writer are complete.
      GameEndStep = [writer](int done) {
        if (done == writer) ::_exit(0);
      };
      finish(false, 12);
    }));
    return snapshot();
  }

  void restore(const std::map<std::string, std::string>& files) {
    // Emptied first, since files that are not in the map, such as a copy set aside in the previous
    // case, would otherwise stay and upset the count of kept copies.
    for (const auto& entry : fs::directory_iterator(folder.folder())) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : files) folder.write(name, bytes);
  }

  // The files but the journals and their kept copies.
  std::map<std::string, std::string> dataFiles() const {
    auto files = snapshot();
    // What remains can be compared before and after a journal is refused, when only the journal's
    // own file may change its name.
    std::erase_if(files, [](const auto& file) { return isJournal(file.first); });
    return files;
  }
  int keptCopies() const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder.folder()))
      n += entry.path().filename().string().rfind(std::string(kGameEndJournal) + ".damaged-", 0) == 0;
    return n;
  }

  // The journal set aside, nothing of it written, and the player told once.
  std::string setAsideAndTold(const std::map<std::string, std::string>& data) {
    // Messages of earlier cases are dropped, so that the count below belongs to this journal
    // alone.
    messages.shown.clear();
    // True here means that a journal was found and dealt with, not that its game was entered.
    EXPECT_TRUE(fnFinishGameEnd());
    EXPECT_FALSE(fs::exists(folder / kGameEndJournal));
    EXPECT_EQ(keptCopies(), 1);
    EXPECT_EQ(dataFiles(), data);
    // The second call has nothing left to do. It comes before the message count, so a box shown
    // again would be noticed.
    EXPECT_FALSE(fnFinishGameEnd());
    EXPECT_EQ(messages.shown.size(), 1u);
    return messages.shown.empty() ? std::string() : messages.shown[0];
  }

  long long lost(const std::string& player) { return fnReadGameStats(nullptr, 18, player).record.lost; }

  // The files after the won game and before the lost one, for tests that need to play from that
  // point again.
  std::map<std::string, std::string> before;
};

// The line end can be chosen, so a test can rebuild a journal that differs from the original in
// nothing else.
std::string joined(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + end;
  return bytes;
}

// The log line's columns as the game's end writes them, from 0.
std::string changed(std::string line, std::size_t at, const std::string& text) {
  // Overwrites as many characters as the text has, so the columns behind the change stay where
  // they were.
  return line.replace(at, text.size(), text);
}

// Each field of a waiting journal changed as an editor would, each a value a
// game's end could have written; its checksum taken off; its line ends changed.
TEST_F(JournalChecksumTest, AJournalChangedAtAnyFieldIsSetAsideAndTheGameNamed) {
  const auto data = endKilledAfter(gwNone);
  const std::vector<std::string> lines = fnSplitLines(data.at(kGameEndJournal));
  // No writer has run yet, so the line at the place of the first writer's mark is the checksum,
  // and it is the last.
  ASSERT_EQ(lines.size(), std::size_t{jlFirstWriter} + 1);
  // Guards the column numbers used below: if the layout of the log line moved, the changes would
  // hit other fields.
  ASSERT_EQ(lines[jlLogLine].substr(112, 4), "Lost");
  // Each case names a line, a change to it and a piece of text the box must then show. The box
  // reports what the altered line says: with Bob written over the name it reads "by Bob,". A mark
  // 5 put before the checksum takes the hi-scores off the list of missing results, which then ends
  // with the web values.
  const struct {
    const char* name;
    std::size_t line;
    std::function<std::string(const std::string&)> change;
    const char* shown;
  } changes[] = {
      {"the result, Lost to Won", jlLogLine, [](const std::string& l) { return changed(l, 112, "Won "); }, ", won."},
      {"the score", jlLogLine, [](const std::string& l) { return changed(l, 120, "99"); }, ", lost."},
      {"the deal number", jlLogLine, [](const std::string& l) { return changed(l, 127, "7654321"); },
       "number 7654321,"},
      {"the time", jlLogLine, [](const std::string& l) { return changed(l, 15, "31"); }, "at 10:20:31 "},
      {"the seconds played", jlLogLine, [](const std::string& l) { return changed(l, 18, "000061"); }, "Spider"},
      {"another player's name", jlLogLine, [](const std::string& l) { return changed(l, 81, "Bob     "); }, "by Bob,"},
      {"the game code, the name kept", jlLogLine, [](const std::string& l) { return changed(l, 25, "0019"); },
       "Spider"},
      {"a NUL in the name", jlLogLine, [](const std::string& l) { return changed(l, 84, std::string(1, '\0')); },
       "by Pla?er 1,"},
      {"the random-deal mark", jlRandomDeal, [](const std::string& l) { return l == "1" ? "0" : "1"; }, "Spider"},
      {"the log's size", jlLogSize, [](const std::string&) { return "0"; }, "Spider"},
      {"the progression file's size", jlProgressionSize, [](const std::string& l) { return l == "8" ? "4" : "8"; },
       "Spider"},
      {"the game's record", jlStatRecord, [](const std::string& l) { return changed(l, 5, l[5] == '1' ? "2" : "1"); },
       "Spider"},
      {"the web values", jlWebValues, [](const std::string&) { return "5 5"; }, "Spider"},
      {"the hi-score mark", jlHiScores, [](const std::string& l) { return l == "00000000" ? "00000001" : "00000000"; },
       "Spider"},
      {"the multi-player totals", jlPlayerTotals, [](const std::string&) { return "1 0 0 0 0"; },
       "the multi-player totals."},
      {"a writer's mark added", jlFirstWriter, [](const std::string& l) { return "5\r\n" + l; },
       "statistics and the web values."},
      {"its checksum taken off", jlFirstWriter, [](const std::string&) { return ""; }, "Spider"},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> journal = lines;
    journal[c.line] = c.change(journal[c.line]);
    // For the case without a checksum the emptied line is dropped altogether, so the journal ends
    // after its last field.
    if (journal.back().empty()) journal.pop_back();
    restore(data);
    folder.write(kGameEndJournal, joined(journal));
    // The argument is read before the call starts, so it holds the data files as they stood just
    // before the journal was looked at.
    const std::string told = setAsideAndTold(dataFiles());
    EXPECT_NE(told.find("is damaged"), std::string::npos) << told;
    EXPECT_NE(told.find("The game: Spider, game number "), std::string::npos) << told;
    // The last digit of the time is left out because one case changes the seconds from 30 to 31.
    EXPECT_NE(told.find("played on 2004-03-15 at 10:20:3"), std::string::npos) << told;
    EXPECT_NE(told.find(c.shown), std::string::npos) << told;
    // Compared only up to the statistics, as the rest of the list differs between the cases.
    EXPECT_NE(told.find(std::string(kMissing) + "the game log, the progression chart, the game statistics"),
              std::string::npos)
        << told;
    // With the journal damaged its marks prove little, so the box may say what could be missing
    // but not that nothing was done.
    EXPECT_EQ(told.find("nothing in it was done"), std::string::npos) << told;
  }
  SCOPED_TRACE("its line ends made LF");
  restore(data);
  // Every field is intact here and still the journal is refused: the line ends count as part of
  // what must be unchanged.
  folder.write(kGameEndJournal, joined(lines, "\n"));
  EXPECT_NE(setAsideAndTold(dataFiles()).find("The game: Spider"), std::string::npos);
}

// Cut at any byte: what is left names the game as far as it holds it.
TEST_F(JournalChecksumTest, AJournalCutAtAnyByteIsSetAsideAndTold) {
  const auto data = endKilledAfter(gwNone);
  const std::string journal = data.at(kGameEndJournal);
  // The log line begins with the date, which gives a fixed point for the columns below.
  const std::size_t logLine = journal.find("20040315");
  ASSERT_NE(logLine, std::string::npos);
  // Runs from an empty file to one short of just its last byte, and even that one is refused.
  for (std::size_t kept = 0; kept < journal.size(); ++kept) {
    SCOPED_TRACE(testing::Message() << kept << " bytes kept");
    restore(data);
    folder.write(kGameEndJournal, journal.substr(0, kept));
    const std::string told = setAsideAndTold(dataFiles());
    // The game's name starts at column 30 of the log line and "Spider" takes six, so 36 bytes hold
    // all of it and 30 hold none. Between the two only a part of the name is left, and the wording
    // of the box is not checked.
    if (kept >= logLine + 36) {
      EXPECT_NE(told.find("The game: Spider"), std::string::npos) << told;
    } else if (kept <= logLine + 30) {
      EXPECT_NE(told.find("cannot be read"), std::string::npos) << told;
    }
  }
}

// The writers marked done are not said missing.
TEST_F(JournalChecksumTest, TheBoxSaysOnlyTheResultsNotWrittenMayBeMissing) {
  const auto data = endKilledAfter(gwGameStats);
  std::string journal = data.at(kGameEndJournal);
  const std::size_t result = journal.find("Lost ");
  ASSERT_NE(result, std::string::npos);
  // Both texts have five characters, so nothing behind the result moves and the marks of the
  // finished writers can still be read.
  journal.replace(result, 5, "Won  ");
  restore(data);
  folder.write(kGameEndJournal, journal);
  const std::string told = setAsideAndTold(dataFiles());
  // The log, the chart and the statistics were marked done before the kill, so only the two
  // writers after them are named.
  EXPECT_NE(told.find(std::string(kMissing) + "the web values and the hi-scores with the overall score."),
            std::string::npos)
      << told;
  EXPECT_EQ(told.find("the game log"), std::string::npos) << told;
  EXPECT_EQ(told.find("nothing in it was done"), std::string::npos) << told;
}

// Behind a good checksum the lines are checked all the same.
TEST_F(JournalChecksumTest, AJournalWhoseChecksumHoldsButWhoseLinesNoGameEndWritesIsSetAside) {
  const auto data = endKilledAfter(gwNone);
  std::vector<std::string> lines;
  restore(data);
  // The lines come back without the checksum, ready to be changed and written again.
  ASSERT_EQ(fnReadGameEndJournal(folder / kGameEndJournal, lines), TJournalState::Whole);
  const struct {
    const char* name;
    std::size_t line;
    std::size_t at;
    std::string text;
  } changes[] = {
      {"a NUL in the name", jlLogLine, 84, std::string(1, '\0')},
      {"a slash in the name", jlLogLine, 84, "/"},
      {"the scoring kind", jlLogLine, 117, "02"},
      {"the month", jlLogLine, 4, "13"},
      {"a number in the record", jlStatRecord, 0, "x"},
      {"the random-deal mark", jlRandomDeal, 0, "2"},
      {"a letter of the hi-score mark no hex digit", jlHiScores, 0, "g"},
      {"a hi-score mark in capitals", jlHiScores, 0, "ABCDEFAB"},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> journal = lines;
    journal[c.line].replace(c.at, c.text.size(), c.text);
    restore(data);
    // Writing through the journal's own function gives the changed lines a matching checksum, so
    // only the check of the lines themselves can refuse them.
    ASSERT_TRUE(fnWriteGameEndJournal(folder / kGameEndJournal, journal));
    EXPECT_NE(setAsideAndTold(dataFiles()).find("is damaged"), std::string::npos);
  }
}

// A mark's append cut at any byte by a crash leaves the writer to find what
// it did: the game is counted once.
TEST_F(JournalChecksumTest, AMarkCutShortIsTakenAsNotWritten) {
  // Played through without a break first, to learn the bytes the files should hold; the folder
  // then goes back to the state before that game.
  finish(false, 12);
  const auto atOnce = snapshot();
  restore(before);
  const auto data = endKilledAfter(gwProgression);
  const std::string journal = data.at(kGameEndJournal);
  // The search finds the line end before the mark, which belongs to the previous line, hence the 2
  // taken off. The append is the mark's own line, three bytes, and 17 bytes behind it.
  const std::size_t markAppend = journal.size() - journal.rfind("\r\n2\r\n") - 2;
  ASSERT_EQ(markAppend, 20u);
  // With 0 bytes kept the journal is as it was before the mark, although the progression file is
  // already written. The replay must recognise that instead of adding the game again.
  for (std::size_t kept = 0; kept < markAppend; ++kept) {
    SCOPED_TRACE(testing::Message() << kept << " bytes of the mark kept");
    restore(data);
    folder.write(kGameEndJournal, journal.substr(0, journal.size() - markAppend + kept));
    messages.shown.clear();
    EXPECT_TRUE(fnFinishGameEnd());
    // Unlike a cut inside the fields, an unfinished append at the end is no damage, so the player
    // is told nothing.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(snapshot().count(kGameEndJournal), 0u);
    for (const char* name : {"Stat_log.dat", "Stat_prg_Player 1.dat", "Stat.dat"})
      EXPECT_EQ(read(name), atOnce.at(name)) << name;
    EXPECT_EQ(lost("Player 1"), 1);
  }
}

// The journal unchanged, its player no longer on the list: a preferences file
// garbled, lost, reset, or a list of other players.
TEST_F(JournalChecksumTest, AGameWhosePlayerTheListLostIsReplayedOnceAndThePlayerListedAgain) {
  // The uninterrupted game supplies the expected log and count of wins; restoring before then lets
  // the same game be cut off.
  finish(false, 12);
  const std::string log = read("Stat_log.dat");
  const long long statWon = fnReadGameStats(nullptr, 18, "Player 1").record.won;
  restore(before);
  std::string full = "[Users]\r\n";
  // Twenty names fill the list, so there is no place to put Player 1 back, yet the game must still
  // be entered.
  for (int i = 1; i <= 20; ++i) full += "User" + fnZeroPadInt(i, 3) + "=P" + std::to_string(i) + "\r\n";
  // A cfg without a value means the file is removed. The garbled one is built with an explicit
  // length because it contains a NUL, where a plain literal would end.
  const struct {
    const char* name;
    std::optional<std::string> cfg;
    bool listed;
  } lists[] = {
      {"the list's section garbled", "[Us\x01rs]\r\nUser001=Player 1\r\nUser002=Bob\r\n", true},
      {"the file garbled", std::string("\xff\xfe\x00[=\x01\r\n\x80\x81", 10), true},
      {"the file removed", std::nullopt, true},
      {"the file reset", "[Preference]\r\nUserDefault=Bob\r\n", true},
      {"a list of other players", "[Users]\r\nUser001=Bob\r\nUser002=Ann\r\n", true},
      {"a full list of others", full, false},
  };
  const auto data = endKilledAfter(gwNone);
  for (const auto& l : lists) {
    SCOPED_TRACE(l.name);
    restore(data);
    if (l.cfg) folder.write("Cfg.dat", *l.cfg);
    else fs::remove(folder / "Cfg.dat");
    // Chosen after the list is altered, so the replay has to work for Player 1 while somebody else
    // is the current player.
    choose("Bob", 2, "Other game");
    messages.shown.clear();

    EXPECT_TRUE(fnFinishGameEnd());
    // A file that is not one of settings is told as such, and that alone.
    for (const std::string& told : messages.shown) EXPECT_EQ(told.find("journal"), std::string::npos) << told;
    // Only the garbled file, known here by its 0xff byte, may bring up one message; the other
    // cases must stay silent.
    EXPECT_LE(messages.shown.size(), l.cfg && l.cfg->find("\xff") != std::string::npos ? 1u : 0u);
    EXPECT_FALSE(fs::exists(folder / kGameEndJournal));
    EXPECT_EQ(keptCopies(), 0);
    EXPECT_EQ(read("Stat_log.dat"), log);
    EXPECT_EQ(lost("Player 1"), 1);
    EXPECT_EQ(fnReadGameStats(nullptr, 18, "Player 1").record.won, statWon);
    // One record from the won game of the setup and one from the replayed game; a third would mean
    // it was entered twice.
    EXPECT_EQ(fnUnpackProgressRecords(read("Stat_prg_Player 1.dat")).size(), 2u);
    const std::vector<std::string> names = fnCfgPlayerNames();
    // The name must come back exactly once, not as a second entry, except where the full list has
    // no room.
    EXPECT_EQ(std::ranges::count(names, "Player 1"), l.listed ? 1 : 0);
    EXPECT_EQ(fnCurrentPlayer(), "Bob");
    EXPECT_FALSE(fnFinishGameEnd());
    EXPECT_EQ(read("Stat_log.dat"), log);
    // Back to the journal's player and game, so the next case does not start with Bob still
    // chosen.
    choose("Player 1", 18, "Spider");
  }
}

}  // namespace
