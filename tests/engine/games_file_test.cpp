/*
 * Checks that the games file is read cell by cell into the right game and parameter, and that a
 * damaged or shortened file is refused with a message that names the fault. The parsing tests
 * build the lines in memory, spoil them where needed and pass them to fnParseGamesFile, which
 * fills a separate TGamesFile. The last test goes through fnLoadGamesFile, which replaces the
 * global catalogue and rule columns, and checks that a failed load leaves them as they were.
 */
#include "engine/rules/games_file.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/board/main_game.h"
#include "engine_test_support.h"

namespace {

std::vector<std::string> fnThreeGames() {
  return {fnTestCatalogueLine(5, 0, "Alpha"), fnTestCatalogueLine(4, 1, "Beta"), fnTestCatalogueLine(8, 2, "Gamma")};
}

TEST(GamesFileTest, CellsOfEveryColumnIncludingNegativeAndExtremeValues) {
  // Each inner list is one parameter line with a cell per game, while the parsed data is indexed
  // by game first: "-3" in the first line becomes columns[1][1]. Leading blanks and a plus sign
  // are accepted, and the values reach both ends of the 16-bit range.
  const auto lines =
      fnTestGamesFile(fnThreeGames(), {{"5", "-3", "  12"}, {"7", "0", "-32768"}, {"32767", "+1", "2"}}, {"2", "0  "});
  TGamesFile data;
  std::string error;
  ASSERT_TRUE(fnParseGamesFile(lines, data, error)) << error;
  ASSERT_EQ(data.catalogue.size(), 3u);
  EXPECT_EQ(data.catalogue[1], fnTestCatalogueLine(4, 1, "Beta"));
  ASSERT_EQ(data.columns.size(), 3u);
  EXPECT_EQ(data.columns[0][1], 5);
  EXPECT_EQ(data.columns[1][1], -3);
  EXPECT_EQ(data.columns[2][1], 12);
  EXPECT_EQ(data.columns[2][2], -32768);
  EXPECT_EQ(data.columns[0][3], 32767);
  EXPECT_EQ(data.columns[1][3], 1);
  // Only parameters 1 to 3 were given; the rest read as 0.
  EXPECT_EQ(data.columns[0][4], 0);  // not in the file
  EXPECT_EQ(data.columns[2][kLastRuleParam], 0);
  EXPECT_EQ(data.lists.selected, (std::vector<int>{2, 0}));
  EXPECT_TRUE(data.lists.original.empty());
}

TEST(GamesFileTest, HiddenCatalogueLineHasNoColumn) {
  // Three catalogue lines but two cells per parameter line: the hidden game takes no cell, so 11
  // belongs to "Next". Counting the hidden line would shift the columns of the games after it.
  const auto lines = fnTestGamesFile(
      {fnTestCatalogueLine(5, 0, "Shown"), fnTestCatalogueLine(5, 7, "Hidden", '9'), fnTestCatalogueLine(5, 1, "Next")},
      {{"10", "11"}});
  TGamesFile data;
  std::string error;
  ASSERT_TRUE(fnParseGamesFile(lines, data, error)) << error;
  ASSERT_EQ(data.catalogue.size(), 2u);
  EXPECT_EQ(data.catalogue[1], fnTestCatalogueLine(5, 1, "Next"));
  EXPECT_EQ(data.columns[1][1], 11);
}

TEST(GamesFileTest, DamagedFilesAreRefused) {
  struct TCase {
    const char* what;
    std::function<void(std::vector<std::string>&)> damage;
    // Part of the message, so that a file refused for some other reason does not pass the case.
    const char* expected;
  };
  // Line 0 is "[Sect1]", 1-3 the catalogue, 4 "[Sect2]", 5 and 6 parameters 1 and 2.
  const std::vector<TCase> cases = {
      {"cell not a number",
       [](auto& l) {
         l[6] = fnTestRuleLine("0002", {"1", "x1", "3"});
       },
       "'x1' is not a number"},
      {"cell empty",
       [](auto& l) {
         l[6] = fnTestRuleLine("0002", {"1", "", "3"});
       },
       "'' is not a number"},
      {"cell too large",
       [](auto& l) {
         // One cell above the 16-bit maximum of 32767 is enough to refuse the file.
         l[5] = fnTestRuleLine("0001", {"40000", "0", "0"});
       },
       "'40000'"},
      {"line ends before the last game's cell",
       [](auto& l) {
         // Two cells for three games: the missing one is column 2, as game columns count from 0.
         l[6] = fnTestRuleLine("0002", {"1", "2"});
       },
       "game column 2"},
      {"parameter number 0",
       [](auto& l) {
         l[5] = fnTestRuleLine("0000", {"1", "2", "3"});
       },
       "from 1 to 518"},
      {"parameter number 519",
       [](auto& l) {
         // One past the last parameter number, 518; the case before tries 0, one below the first.
         l[5] = fnTestRuleLine("0519", {"1", "2", "3"});
       },
       "from 1 to 518"},
      {"parameter number not a number",
       [](auto& l) {
         l[5] = fnTestRuleLine("00a1", {"1", "2", "3"});
       },
       "from 1 to 518"},
      {"lines out of order", [](auto& l) { std::swap(l[5], l[6]); }, "holds parameter 2"},
      {"list entry not a code", [](auto& l) { *(std::find(l.begin(), l.end(), "[SectS]") + 1) = fnShiftText("abc"); },
       "[SectS]: 'abc'"},
      {"parameter lines missing", [](auto& l) { l.erase(l.begin() + 7, l.begin() + 9); }, "holds 516 parameter lines"},
      {"parameter line added", [](auto& l) { l.insert(l.begin() + 7, l[6]); }, "holds 519 parameter lines"},
      {"section missing", [](auto& l) { l.erase(std::find(l.begin(), l.end(), "[SectO]")); }, "[SectO] is missing"},
      {"catalogue empty", [](auto& l) { l.erase(l.begin() + 1, l.begin() + 4); }, "holds no game"},
      {"blank catalogue line", [](auto& l) { l[2] = fnShiftText("  "); }, "empty line"},
      {"closing line missing", [](auto& l) { l.pop_back(); }, "cut short"},
      {"empty", [](auto& l) { l.clear(); }, "cut short"},
  };
  for (const auto& c : cases) {
    // Built anew for each case, so the damage of one does not reach the next. The sound file has
    // 518 parameter lines, so removing two leaves the 516 and repeating one gives the 519 named in
    // the messages.
    auto lines = fnTestGamesFile(fnThreeGames(), {{"1", "2", "3"}, {"4", "5", "6"}}, {"1"});
    c.damage(lines);
    TGamesFile data;
    std::string error;
    EXPECT_FALSE(fnParseGamesFile(lines, data, error)) << c.what;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
  }
}

// The shipped file cut after any of its lines, as a full disk or a broken
// copy leaves it; only the whole file (and blank lines after it) loads.
TEST(GamesFileTest, ShippedFileCutAtAnyLineEndIsRefused) {
  const char* programDir = std::getenv("CORVANTA_PROGRAM_DIR");
  ASSERT_NE(programDir, nullptr);
  std::vector<std::string> whole;
  ASSERT_TRUE(fnReadLineFile(std::string(programDir) + "/" + kGamesFileName, whole));
  TGamesFile data;
  std::string error;
  ASSERT_TRUE(fnParseGamesFile(whole, data, error)) << error;
  std::vector<std::string> padded = whole;
  padded.insert(padded.end(), {"", "  "});
  EXPECT_TRUE(fnParseGamesFile(padded, data, error)) << error;
  // Runs from the empty file to the file without its last line; the whole file was accepted above.
  for (size_t kept = 0; kept < whole.size(); ++kept) {
    const std::vector<std::string> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(kept));
    ASSERT_FALSE(fnParseGamesFile(cut, data, error)) << "cut after line " << kept;
    // A cut inside a section also breaks other rules, such as the number of parameter lines, but
    // the message has to name the real cause.
    ASSERT_NE(error.find("cut short"), std::string::npos) << error;
  }
}

TEST(GamesFileTest, LoadFillsTheCatalogueOrReportsAndKeepsTheOldOne) {
  TGameDataGuard guard;
  TTempFolder folder;
  TMessageCapture capture;
  folder.write("games.dat", fnTestGamesFile(fnThreeGames(), {{"1", "2", "3"}}));
  ASSERT_TRUE(fnLoadGamesFile(folder.path()));  // name looked up without regard to case
  EXPECT_EQ(MainGame.m_Catalogue.size(), 3u);
  ASSERT_EQ(GameRuleColumns.size(), 3u);
  EXPECT_EQ(GameRuleColumns[2][1], 3);

  // Only a cell of parameter 1 is spoilt. The old value 3 still stands afterwards, so the global
  // data may be replaced only once the whole file has been parsed.
  folder.write("games.dat", fnTestGamesFile(fnThreeGames(), {{"1", "?", "3"}}));
  EXPECT_FALSE(fnLoadGamesFile(folder.path()));
  ASSERT_EQ(capture.messages.shown.size(), 1u);
  EXPECT_NE(capture.messages.shown[0].find("damaged"), std::string::npos);
  EXPECT_EQ(GameRuleColumns[2][1], 3);

  // An empty file is damaged too, not a catalogue without games.
  folder.write("games.dat", std::vector<std::string>{});
  EXPECT_FALSE(fnLoadGamesFile(folder.path()));
  // The capture keeps earlier messages, so the count rises by one with each failed load.
  ASSERT_EQ(capture.messages.shown.size(), 2u);
  EXPECT_NE(capture.messages.shown[1].find("is damaged and cannot be used"), std::string::npos);
  EXPECT_EQ(MainGame.m_Catalogue.size(), 3u);

  EXPECT_FALSE(fnLoadGamesFile(folder.path() + "missing"));
  ASSERT_EQ(capture.messages.shown.size(), 3u);
  EXPECT_NE(capture.messages.shown[2].find("Cannot find file"), std::string::npos);
}

}  // namespace
