// The nine built-in series: every game they name is one of ours, of the kind
// the series' name promises, and each series plays through to its end on the
// winning scripts of its games (a game without one is left with Next game).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "corvanta-play/play_session.h"
#include "driver_table.h"
#include "engine/board/main_game.h"
#include "engine/rules/games_file.h"
#include "stats/series_play.h"
#include "stats/series_store.h"
#include "support/play_scripts.h"
#include "support/test_paths.h"

namespace {

// Reads the game's help page, named by 3000 plus its code: game 18 has 3018.html. A page that
// can't be opened gives an empty text, so every pageSays on it is false.
std::string rulesPage(int code) {
  const char* programDir = std::getenv("CORVANTA_PROGRAM_DIR");
  std::ifstream file(std::string(programDir ? programDir : ".") + "/help/" + std::to_string(3000 + code) + ".html");
  std::stringstream html;
  html << file.rdbuf();
  // Tags and runs of white space each become a space, so a phrase broken over two lines still
  // matches a pattern written with one.
  return std::regex_replace(html.str(), std::regex("<[^>]*>|\\s+"), " ");
}

bool pageSays(int code, const char* pattern) {
  return std::regex_search(rulesPage(code), std::regex(pattern, std::regex::icase));
}

// The place a game's name takes the player to, by country; empty for none.
std::string countryOf(const std::string& name) {
  static const std::pair<const char*, const char*> kPlaces[] = {
      {"Bristol", "England"}, {"Spain", "Spain"},    {"Spanish", "Spain"},        {"Monte Carlo", "Monaco"},
      {"Russian", "Russia"},  {"Indian", "India"},   {"Australian", "Australia"}, {"Yukon", "Canada"},
      {"Klondike", "Canada"}, {"Alaska", "America"}, {"Montana", "America"},      {"Portuguese", "Portugal"}};
  // The place may stand anywhere in the name, and the first entry that fits decides.
  for (const auto& [place, country] : kPlaces)
    if (name.find(place) != std::string::npos) return country;
  return {};
}

class BuiltInSeriesTest : public ::testing::Test {
 protected:
  // The fixture's table_ is built before SetUp, so the games are loaded into an engine already
  // reset.
  void SetUp() override { TDriverTable::loadShippedGames(); }
  // SeriesPorts is global; emptying it keeps one test's series from reaching the next.
  void TearDown() override { SeriesPorts = {}; }

  static std::vector<int> codesOf(int id) {
    std::vector<int> codes;
    for (const std::string& code : fnGetSeriesGames(id)) codes.push_back(std::stoi(code));
    return codes;
  }

  std::string run(const std::string& script) {
    std::istringstream in(script);
    // Emptied first, so that the answer holds only what this script printed.
    out_.str("");
    EXPECT_EQ(fnRunPlayScript(in, session_), 0) << out_.str();
    return out_.str();
  }

  // The order matters: the session writes to out_ and plays on the table, so it is built after
  // both and destroyed before them.
  TDriverTable table_;
  std::ostringstream out_;
  TPlaySession session_{out_};
};

TEST_F(BuiltInSeriesTest, EveryGameIsOursAndOfTheKindTheNamePromises) {
  // Makes a check out of a type number: type(5) accepts the codes of games of type 5.
  const auto type = [](int t) { return [t](int code) { return MainGame.GameTypeOfCode(code) == t; }; };
  const struct {
    int id;
    const char* name;
    size_t length;
    // Says whether a game keeps the promise of the series' name, by its type, its rules page, the
    // country in its name or the children's list. Series 1 takes either type or page, series 2
    // wants both.
    std::function<bool(int)> promise;
  } series[] = {
      {1, "Adding games", 4,
       [](int code) { return MainGame.GameTypeOfCode(code) == 15 || pageSays(code, "\\badds? up to\\b"); }},
      {2, "Memory games", 5,
       [](int code) { return MainGame.GameTypeOfCode(code) == 16 && pageSays(code, "memory|remember"); }},
      {3, "World Tour", 6, [](int code) { return !countryOf(MainGame.GameNameOfCode(code)).empty(); }},
      {4, "Napoleon's games", 4, [](int code) { return pageSays(code, "Napoleon"); }},
      {5, "Klondike variations", 4, type(5)},
      {6, "Freecell variations", 3, type(4)},
      {7, "Canfield variations", 4, type(2)},
      {8, "Ancient games", 6, [](int code) { return pageSays(code, "\\bold (French )?patience\\b"); }},
      {9, "For Children", 5,
       [](int code) {
         const auto& easy = GameLists.children;
         return std::find(easy.begin(), easy.end(), code) != easy.end();
       }},
  };
  for (const auto& s : series) {
    EXPECT_EQ(fnGetSeriesName(s.id), s.name);
    const std::vector<int> codes = codesOf(s.id);
    EXPECT_EQ(codes.size(), s.length) << s.name;
    for (const int code : codes) {
      const std::string game = MainGame.GameNameOfCode(code);
      // An unknown code has an empty name; the test stops here, since the promise would mean
      // nothing for it.
      ASSERT_FALSE(game.empty()) << s.name << ": no game " << code;
      EXPECT_TRUE(s.promise(code)) << s.name << ": " << game;
    }
    // A set drops repeats, so equal sizes mean that no game stands twice in the series.
    EXPECT_EQ(std::set<int>(codes.begin(), codes.end()).size(), codes.size()) << s.name;
  }
  // A tour goes somewhere new with every game.
  std::set<std::string> countries;
  // Two games from one country, such as a "Spain" and a "Spanish", would leave the set one short.
  for (const int code : codesOf(3)) countries.insert(countryOf(MainGame.GameNameOfCode(code)));
  EXPECT_EQ(countries.size(), codesOf(3).size());
}

// Elsewhere the program names one catalogue game by its code: game 18, the
// game the chooser's "Spider type" group and the statistics fall back on.
TEST_F(BuiltInSeriesTest, TheFallbackGameIsSpiderOfTheSpiderType) {
  EXPECT_EQ(MainGame.GameNameOfCode(18), "Spider");
  EXPECT_EQ(MainGame.GameTypeOfCode(18), 8);
}

// The winning script of each game, found by the game it starts.
std::map<int, std::string> winningScripts() {
  std::map<int, std::string> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(kPlayScripts)) {
    const std::string file = entry.path().filename().string();
    // The length is tested first: for a shorter name file.size() - 9 would wrap round to a huge
    // number and substr would throw.
    if (file.size() < 9 || file.substr(file.size() - 9) != "-win.play") continue;
    const std::vector<std::string> lines = fnPlayScriptLines(file);
    // rfind with position 0 looks at the start of the line only, so this asks whether it begins
    // with "game ".
    if (lines.empty() || lines[0].rfind("game ", 0) != 0) continue;
    std::string game = lines[0].substr(5);
    // A name in quotes loses them: "Isabel" with its quotes has 8 characters, and the 6 between
    // them are kept.
    if (!game.empty() && game.front() == '"') game = game.substr(1, game.size() - 2);
    // A script may name its game by code or by name. The test for empty is needed because all_of
    // is true for an empty text, on which stoi would throw.
    const bool number = !game.empty() && std::all_of(game.begin(), game.end(), ::isdigit);
    const int code = number ? std::stoi(game) : MainGame.GameCodeOfName(game);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    // Kept by code, so codesOf can look it up; should two scripts win the same game, the one read
    // last stays.
    scripts[code] = text;
  }
  return scripts;
}

TEST_F(BuiltInSeriesTest, EverySeriesPlaysThroughToItsEnd) {
  const std::map<int, std::string> scripts = winningScripts();
  for (int id = 1; id <= 9; ++id) {
    const std::vector<int> codes = codesOf(id);
    const std::string started = run("series play " + std::to_string(id) + "\n");
    // The space after the code keeps a short code from matching the start of a longer one, as 8
    // would in 85.
    ASSERT_NE(started.find("series game 1 " + std::to_string(codes[0]) + " "), std::string::npos) << started;
    for (size_t at = 0; at < codes.size(); ++at) {
      const auto script = scripts.find(codes[at]);
      // A game without a won script is dealt and left for the next one.
      const std::string moves = script != scripts.end() ? script->second : "deal 1\nseries next\n";
      // "series show" makes the session print where the series stands after the moves, which is
      // what the checks below read.
      const std::string played = run(moves + "series show\n");
      if (at + 1 < codes.size()) {
        // Positions count from 0 here and from 1 in the printed line: after the game at 0 the
        // answer must name series game 2 with codes[1].
        const std::string next = "series game " + std::to_string(at + 2) + " " + std::to_string(codes[at + 1]) + " ";
        EXPECT_NE(played.find(next), std::string::npos) << fnGetSeriesName(id) << ": " << played;
      } else {
        // After its last game the series is over and none may be left running, or the next id
        // would start inside it.
        EXPECT_NE(played.find("series none\n"), std::string::npos) << fnGetSeriesName(id) << ": " << played;
      }
    }
  }
}

}  // namespace
