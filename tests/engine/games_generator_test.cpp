/*
 * Checks the path from hand-written game sources to the games file the engine loads. Source lines
 * are parsed into a TGameSource, the set of games is validated together with its lists, and
 * fnGenerateGamesFile does this for a folder and writes the result. The tests spoil one thing at a
 * time at the parsing, validating or rules page stage and look for the matching message, and check
 * that a refused set leaves no file. The last one loads the shipped file and samples values from
 * three games.
 */
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "corvanta-games/game_source.h"
#include "engine/board/column_text.h"
#include "engine/rules/games_file.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_loader.h"
#include "engine/rules/rule_params.h"
#include "engine_test_support.h"

namespace {

// Every card goes to the stock unless a test deals otherwise, so that the
// validator's deal check passes.
std::vector<std::string> fnGameLines(int code, const std::string& name, std::vector<std::string> params) {
  // The parameters of the caller are appended to these lines. A key given twice is refused by the
  // parser, so a caller cannot replace StockDeal this way; cases that need another deal change the
  // parsed game instead.
  std::vector<std::string> lines{"# test game", "code = " + std::to_string(code), "name = " + name, "type = 5",
                                 "StockDeal = 208"};
  lines.insert(lines.end(), params.begin(), params.end());
  return lines;
}

TGameSource fnParsed(const std::vector<std::string>& lines) {
  TGameSource game;
  std::string error;
  // EXPECT is used because ASSERT works only in functions that return void. After a failure the
  // game is still returned, possibly half filled.
  EXPECT_TRUE(fnParseGameSource("t.game", lines, game, error)) << error;
  return game;
}

class GamesGeneratorTest : public ::testing::Test {
 protected:
  TGameDataGuard guard_;
  TTempFolder folder_;
};

TEST_F(GamesGeneratorTest, RoundTripThroughGamesDat) {
  // The '#' belongs to the name and has to survive, while the one after a parameter value in the
  // first game starts a comment.
  const std::string latin1Name = "P\xE2tience # one";  // a Latin-1 letter and a '#' in a name
  const std::vector<std::vector<std::string>> sources = {
      fnGameLines(0, "Alpha",
                  {"CardCount = 52", "TableauCount = 7", "TableauBuildRule[1..7] = 3  # alternating",
                   "TableauMaxCards = -1", "PublishedPlays = 32767", "new = 1"}),
      fnGameLines(1, latin1Name, {"CardCount = 104", "FoundationStartRule[16] = -32768", "large_screen = 1"}),
      fnGameLines(2, "Gamma", {"CardCount = 208", "Jokers = 1", "SpecialGameCode = 54"}),
  };
  // Game 0 goes into b.game and game 1 into a.game, so a generator that numbered games by file
  // name would swap them and fail the name checks.
  const char* files[] = {"b.game", "a.game", "c.game"};  // file order does not decide the codes
  for (size_t i = 0; i < sources.size(); ++i) folder_.write(files[i], sources[i]);
  folder_.write("lists", {"selected = 2 0", "# none yet", "original =", "children = 1"});
  // Shares the folder with the sources but lacks their extension, so it must not be read as a
  // game.
  folder_.write("notes.txt", {"not a game"});

  std::vector<std::string> errors;
  ASSERT_TRUE(fnGenerateGamesFile(folder_.path(), folder_.path() + "GAMES.DAT", errors)) << errors.front();
  ASSERT_TRUE(fnLoadGamesFile(folder_.path()));

  ASSERT_EQ(MainGame.m_Catalogue.size(), 3u);
  EXPECT_EQ(MainGame.GameNameOfCode(1), latin1Name);
  // Found although the case differs from the "Alpha" of the source.
  EXPECT_EQ(MainGame.GameCodeOfName("alpha"), 0);
  EXPECT_EQ(MainGame.GameTypeOfCode(2), 5);
  EXPECT_EQ(fnColumnText(MainGame.m_Catalogue[1], 9, 1), "1");   // large screen
  EXPECT_EQ(fnColumnText(MainGame.m_Catalogue[0], 10, 1), "1");  // new
  EXPECT_EQ(GameLists.selected, (std::vector<int>{2, 0}));
  EXPECT_EQ(GameLists.children, std::vector<int>{1});

  for (int code = 0; code < 3; ++code) {
    // Starts at zero, so parameters the source does not mention must come out of the file as 0.
    // Comparing the whole array also shows values left over from the game loaded before.
    TRuleParams expected{};
    for (const auto& [number, value] : fnParsed(sources[static_cast<size_t>(code)]).params)
      expected[static_cast<size_t>(number)] = static_cast<int16_t>(value);
    ASSERT_TRUE(fnLoadRulesOfGame(code));
    EXPECT_EQ(RuleParams, expected) << "game " << code;
  }
  // Still holds the rules of game 2, the last one loaded by the loop.
  EXPECT_EQ(RuleParams[rpSpecialGameCode], 54);
}

TEST(GameSourceTest, MistakesInASourceAreRefused) {
  struct TCase {
    std::vector<std::string> lines;
    const char* expected;
  };
  // Pile numbers in a source start at 1 and end at 40 for tableau piles, so 0 and 41 are refused.
  // A range sets each pile in it: TableauDeal[1..4] already covers pile 4, and the later line for
  // pile 4 is the second setting. The last case writes its lines out because fnGameLines would add
  // the missing code.
  const std::vector<TCase> cases = {
      {fnGameLines(0, "A", {"TableauBiuldRule[1] = 2"}), "names no rule parameter"},
      {fnGameLines(0, "A", {"TableauBuildRule[41] = 2"}), "(pile 41)"},
      {fnGameLines(0, "A", {"ReserveRule[0..2] = 2"}), "(pile 0)"},
      {fnGameLines(0, "A", {"TableauBuildRule = 2"}), "names no rule parameter"},
      {fnGameLines(0, "A", {"CardCount[1] = 52"}), "(pile 1)"},
      {fnGameLines(0, "A", {"TableauBuildRule[3..1] = 2"}), "[first..last]"},
      {fnGameLines(0, "A", {"TableauBuildRule[1..3 = 2"}), "[first..last]"},
      {fnGameLines(0, "A", {"CardCount = fifty"}), "'fifty' is not a number"},
      {fnGameLines(0, "A", {"CardCount = 40000"}), "does not fit in 16 bits"},
      {fnGameLines(0, "A", {"TableauDeal[1..4] = 7", "TableauDeal[4] = 6"}),
       "parameter 393 (TableauDeal[4]) is set twice"},
      {fnGameLines(0, "A", {"code = 1"}), "code is given twice"},
      {fnGameLines(0, "A", {"CardCount 52"}), "expected 'key = value'"},
      {fnGameLines(0, "A", {"type = five"}), "type: 'five' is not a number"},
      {{"name = A", "type = 5"}, "'code' is missing"},
  };
  for (const auto& c : cases) {
    TGameSource game;
    std::string error;
    EXPECT_FALSE(fnParseGameSource("t.game", c.lines, game, error)) << c.expected;
    // The reason has to match too, since a line can be refused for more than one mistake.
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.expected << " <> " << error;
  }
}

TEST(GameSourceTest, ValidatorRefusesGamesThatWouldBreakTheEngine) {
  struct TCase {
    const char* what;
    // Changes the parsed data directly, which gives the validator values that the parser would
    // refuse or complete by itself.
    std::function<void(std::vector<TGameSource>&, TGameLists&)> change;
    const char* expected;
  };
  const std::vector<TCase> cases = {
      {"jokers 2", [](auto& g, auto&) { g[1].params[rpJokers] = 2; }, "Jokers must be 0 or 1"},
      {"ten-count with a joker",
       [](auto& g, auto&) {
         // Neither value is at fault alone; the joker is refused because of this special game
         // code.
         g[1].params[rpSpecialGameCode] = 64;
         g[1].params[rpJokers] = 1;
       },
       "deals no jokers"},
      {"duplicate name", [](auto& g, auto&) { g[1].name = g[0].name; }, "is used by another game"},
      {"stripped deck", [](auto& g, auto&) { g[1].params[rpCardCount] = 32; }, "CardCount must be"},
      {"odd card count", [](auto& g, auto&) { g[1].params[rpCardCount] = 100; }, "not 100"},
      {"no card count", [](auto& g, auto&) { g[1].params.erase(rpCardCount); }, "not 0"},
      {"too many piles", [](auto& g, auto&) { g[1].params[rpTableauCount] = 41; }, "TableauCount is 41"},
      {"blank name", [](auto& g, auto&) { g[1].name = "   "; }, "has no name"},
      {"long name", [](auto& g, auto&) { g[1].name = std::string(51, 'x'); }, "longer than 50"},
      {"name becomes CR",
       [](auto& g, auto&) {
         // The literal is split because a hex escape takes in all hex digits that follow, and the
         // "d" is one of them.
         g[1].name =
             "Ba\x8D"
             "d";
       },
       "cannot be stored"},
      {"name becomes LF",
       [](auto& g, auto&) {
         g[1].name =
             "Ba\x8A"
             "d";
       },
       "cannot be stored"},
      {"unknown type", [](auto& g, auto&) { g[1].type = 29; }, "type must be 2 to 28"},
      {"code too large", [](auto& g, auto&) { g[1].code = 1000; }, "code must be 0 to 999"},
      {"new not a flag", [](auto& g, auto&) { g[1].isNew = 2; }, "0 or 1"},
      {"duplicate code", [](auto& g, auto&) { g[1].code = 0; }, "code 0 is used by another game"},
      {"gap in codes", [](auto& g, auto&) { g[1].code = 5; }, "no game has code 1"},
      {"list names no game", [](auto&, auto& l) { l.original = {7}; }, "lists: no game has code 7"},
      {"hand-written layout short of piles",
       [](auto& g, auto&) {
         // This layout has fixed places for at least 6 tableau piles, so 5 is one short.
         g[1].params[rpTableauLayout] = 211;
         g[1].params[rpTableauCount] = 5;
       },
       "at least 6 tableau piles"},
      {"row digit 7", [](auto& g, auto&) { g[1].params[rpReserveLayoutRow] = 7; }, "row digit 0..6"},
      {"foundation complete when empty", [](auto& g, auto&) { g[1].params[rpFoundationCount] = 2; },
       "FoundationFullCards[1] is 0"},
      {"foundation complete beyond the deck",
       [](auto& g, auto&) {
         // The pile count of 1 brings foundation 0 under the check. Game B has 104 cards, so 105
         // is one more than the pile could ever receive.
         g[1].params[rpFoundationCount] = 1;
         g[1].params[rpFoundationFullCard(0)] = 105;
       },
       "1 to 104 cards"},
      {"full foundation of no cards",
       [](auto& g, auto&) {
         // -1 ties completeness to FoundationMaxCards, which this game does not set, so the
         // foundation would be full with 0 cards.
         g[1].params[rpFoundationCount] = 1;
         g[1].params[rpFoundationFullCard(0)] = -1;
       },
       "with FoundationMaxCards 0"},
      {"grid without rows", [](auto& g, auto&) { g[1].params[rpTableauLayout] = 18; }, "TableauGridRows"},
      {"cards left undealt", [](auto& g, auto&) { g[1].params[rpStockDeal] = 100; }, "was not dealt"},
      {"deal meets an unsound rule case",
       [](auto& g, auto&) {
         // This case alters the first game instead of the second. No card goes to the stock, so
         // the deal itself has to run into the rule case.
         g[0].params[rpStockDeal] = 0;
         g[0].params[rpTableauCount] = 12;
         g[0].params[rpDeckVariant] = 5;
       },
       "has no tableau pile"},
  };
  for (const auto& c : cases) {
    std::vector<TGameSource> games = {fnParsed(fnGameLines(0, "A", {"CardCount = 52"})),
                                      fnParsed(fnGameLines(1, "B", {"CardCount = 104"}))};
    TGameLists lists;
    // The unchanged pair must pass first, so the error found afterwards can only come from the
    // change.
    EXPECT_TRUE(fnValidateGames(games, lists).empty()) << c.what;
    c.change(games, lists);
    const auto errors = fnValidateGames(games, lists);
    // Stops here when nothing was reported, because front() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty()) << c.what;
    EXPECT_NE(errors.front().find(c.expected), std::string::npos) << c.what << ": " << errors.front();
  }
}

// A foundation the game says nothing of is complete when it holds its maximum.
TEST(GameSourceTest, FoundationsAreCompleteAtTheirMaximumUnlessTheGameSaysOtherwise) {
  // Source piles count from 1 and the parameter helpers from 0: FoundationFullCards[2] is read
  // back at index 1 and keeps its 1. Indexes 0 and 2 are filled in with -1, and index 3 lies
  // beyond the three foundations and gets no entry. Without FoundationMaxCards nothing is filled
  // in, as the second game shows.
  const TGameSource game = fnParsed(fnGameLines(
      0, "A", {"CardCount = 52", "FoundationCount = 3", "FoundationMaxCards = 13", "FoundationFullCards[2] = 1"}));
  EXPECT_EQ(game.params.at(rpFoundationFullCard(0)), -1);
  EXPECT_EQ(game.params.at(rpFoundationFullCard(1)), 1);
  EXPECT_EQ(game.params.at(rpFoundationFullCard(2)), -1);
  EXPECT_EQ(game.params.count(rpFoundationFullCard(3)), 0u);
  EXPECT_EQ(
      fnParsed(fnGameLines(0, "B", {"CardCount = 52", "FoundationCount = 3"})).params.count(rpFoundationFullCard(0)),
      0u);
}

TEST_F(GamesGeneratorTest, EveryGameNeedsItsTitledRulesPage) {
  const std::vector<TGameSource> games = {fnParsed(fnGameLines(0, "Alpha & Co", {"CardCount = 52"})),
                                          fnParsed(fnGameLines(1, "Beta", {"CardCount = 52"})),
                                          fnParsed(fnGameLines(2, "Gamma", {"CardCount = 52"}))};
  // A page is named by 3000 plus the game's code, and its title is compared with the name after
  // the HTML escape is undone, so "&amp;" matches "&".
  folder_.write("3000.html", {"<html><head><title>Alpha &amp; Co</title></head></html>"});
  folder_.write("3001.html", {"<html><head><title>Alpha &amp; Co</title></head></html>"});  // copied, not retitled
  const auto errors = fnCheckRulesPages(games, folder_.path());
  // Both faults are reported in one run, in the order of the games, and the check does not stop at
  // the first.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("3001.html is not titled 'Beta'"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("3002.html is missing"), std::string::npos) << errors[1];

  folder_.write("a.game", fnGameLines(0, "Alpha & Co", {"CardCount = 52"}));
  std::vector<std::string> generated;
  // Passing the folder of pages as the fourth argument adds the page check. Only game 0 has a
  // source so far, and its page is in order.
  EXPECT_TRUE(fnGenerateGamesFile(folder_.path(), folder_.path() + "GAMES.DAT", generated, folder_.path()));
  folder_.write("b.game", fnGameLines(1, "Beta", {"CardCount = 52"}));
  // Beta's page still has the wrong title, so the whole set is refused. Another output name is
  // used because GAMES.DAT exists from the run before.
  EXPECT_FALSE(fnGenerateGamesFile(folder_.path(), folder_.path() + "OTHER.DAT", generated, folder_.path()));
  EXPECT_FALSE(std::filesystem::exists(folder_.path() + "OTHER.DAT"));
}

TEST_F(GamesGeneratorTest, RefusedSourcesWriteNothing) {
  folder_.write("a.game", fnGameLines(0, "A", {"CardCount = 52"}));
  folder_.write("b.game", fnGameLines(1, "B", {"CardCount = 52", "Jokers = 3"}));
  std::vector<std::string> errors;
  EXPECT_FALSE(fnGenerateGamesFile(folder_.path(), folder_.path() + "GAMES.DAT", errors));
  // One faulty game holds back the whole file, although a.game is sound, and the message names the
  // source to correct.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("b.game"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder_.path() + "GAMES.DAT"));
}

// The GAMES.DAT the build put into the program folder.
TEST_F(GamesGeneratorTest, ShippedGamesLoad) {
  const char* programDir = std::getenv("CORVANTA_PROGRAM_DIR");
  ASSERT_NE(programDir, nullptr);
  // The folder is passed as the environment gives it, with no slash added, unlike in
  // GameStartFixture.
  ASSERT_TRUE(fnLoadGamesFile(programDir));
  ASSERT_GE(MainGame.m_Catalogue.size(), 60u);
  for (int code = 0; code < static_cast<int>(MainGame.m_Catalogue.size()); ++code) {
    // Codes run from 0 without gaps and in catalogue order, so a code can serve as the index of
    // its line.
    EXPECT_EQ(MainGame.CatalogIndexOfCode(code), code);
    EXPECT_FALSE(MainGame.GameNameOfCode(code).empty());
    EXPECT_TRUE(std::filesystem::exists(std::string(programDir) + "/help/" + fnRulesPageName(code))) << code;
  }
  EXPECT_EQ(MainGame.GameNameOfCode(0), "Klondike");
  EXPECT_EQ(MainGame.GameNameOfCode(2), "FreeCell");
  EXPECT_EQ(MainGame.GameNameOfCode(18), "Spider");
  EXPECT_EQ(MainGame.GameTypeOfCode(18), 8);

  ASSERT_TRUE(fnLoadRulesOfGame(0));
  EXPECT_EQ(RuleParams[rpTableauCount], 7);
  // With 24 cards in the stock, the seven piles of 1 to 7 cards take the other 28 of the 52.
  EXPECT_EQ(RuleParams[rpStockDeal], 24);
  // The helpers count from 0, so 6 is the last of the seven piles.
  EXPECT_EQ(RuleParams[rpTableauBuildRule(6)], 3);
  EXPECT_EQ(RuleParams[rpTableauEmptyRule(0)], 13);

  ASSERT_TRUE(fnLoadRulesOfGame(2));
  EXPECT_EQ(RuleParams[rpTableauCount], 8);
  EXPECT_EQ(RuleParams[rpReserveCount], 4);
  EXPECT_EQ(RuleParams[rpPickUpRule], -5);

  ASSERT_TRUE(fnLoadRulesOfGame(18));
  EXPECT_EQ(RuleParams[rpCardCount], 104);
  // Two decks of 52 fill eight foundations of 13 cards: 8 * 13 = 104.
  EXPECT_EQ(RuleParams[rpFoundationCount], 8);
  EXPECT_EQ(RuleParams[rpTableauCount], 10);
  // Index 7 is the last foundation and index 9 below the last tableau pile, so rules given for a
  // range must have reached its end.
  EXPECT_EQ(RuleParams[rpFoundationStartRule(7)], 83);
  EXPECT_EQ(RuleParams[rpTableauPlayDeal(9)], 2);
}

}  // namespace
