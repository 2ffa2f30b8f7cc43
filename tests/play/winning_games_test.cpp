// Whole games played to a win through the driver, and undone back to the deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/data_folder.h"
#include "corvanta-play/play_session.h"
#include "engine/board/undo_history.h"
#include "engine/rules/games_file.h"
#include "driver_table.h"
#include "support/play_scripts.h"

namespace {

// Runs scripts of whole games through a driver and checks how each ends, then replays them to test
// undo and redo. The winning scripts must finish with "won"; the scored ones must finish without
// it and show a given score. Both kinds rely on the first two lines of a script setting up and
// dealing the game, with the moves from index 2 on. For the way back, the board is captured right
// after the deal, the moves are replayed except the last, and undo is repeated until it has
// nothing left to take back.
std::string join(const std::vector<std::string>& lines, size_t from, size_t to) {
  std::string text;
  // The range is half open, so `to` is left out: with 0 and 2 the text holds the first two lines,
  // and with `to` at size() - 1 the last line is dropped.
  for (size_t i = from; i < to; ++i) text += lines[i] + "\n";
  return text;
}

// The board as `show` prints it, without the move counter (undos count) and
// without the cards a pairing game shows selected: an undone pair comes back
// selected, and the selection lies in foundation 1.
std::string boardOf(const std::string& output) {
  // Everything from the last "moves " on is cut. If the text has no such line, rfind gives npos
  // and the whole output is kept.
  std::string board = output.substr(0, output.rfind("moves "));
  // In other games foundation 1 holds cards that belong to the position, so its line must stay in
  // the comparison. The answer depends on the game on the table now, so call this before another
  // game is dealt.
  if (!fnIsPairingGame()) return board;
  const size_t selection = board.find("Dest1 ");
  // The count includes the line's newline, so no blank line is left behind: with the line starting
  // at 10 and its newline at 18, 18 + 1 - 10 = 9 characters go. A board with no "Dest1 " line is
  // left as it is.
  if (selection != std::string::npos) board.erase(selection, board.find('\n', selection) + 1 - selection);
  return board;
}

// A script and the game it must deal.
struct TWinningScript {
  const char* script;
  // Compared with the name in the first line of the output, so a script that deals some other game
  // fails even if it wins.
  const char* game;
};

// GoogleTest calls this to print the parameter, so a failure names the script instead of dumping
// the bytes of the struct.
void PrintTo(const TWinningScript& c, std::ostream* out) { *out << c.script; }

// The fixture for both kinds of script; only the parameter type differs, and each alias below
// gives its tests a suite name of their own.
template <typename TScript>
class TScriptTest : public ::testing::TestWithParam<TScript> {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }

  std::string run(const std::string& script) { return driver_.run(script); }

  // One driver lasts for the whole test, so each call of run goes on from the position the call
  // before it left. That is what allows a script to be fed in pieces, with undo and show in
  // between.
  TDriverSession driver_;
};

using WinningGamesTest = TScriptTest<TWinningScript>;

TEST_P(WinningGamesTest, TheScriptWinsAndEveryMoveUndoesToTheDeal) {
  const std::vector<std::string> lines = fnPlayScriptLines(GetParam().script);
  // Four lines are the least that leave something to undo: two set the game up, one is replayed
  // and taken back, and the last is held out of the replay.
  ASSERT_GT(lines.size(), 3u);
  const std::string won = run(join(lines, 0, lines.size()));
  // The name is what follows the second space of the first line. Searching from index 5 passes the
  // first word and its space: in "deal 12 Golf" the space found is at 7, so the name starts at 8.
  EXPECT_EQ(won.substr(0, won.find('\n')).substr(won.find(' ', 5) + 1), GetParam().game);
  EXPECT_EQ(won.find("refused"), std::string::npos);
  EXPECT_EQ(won.find("error"), std::string::npos);
  EXPECT_EQ(won.substr(won.size() - 4), "won\n");

  // The same game up to its last move, then undone step by step.
  run(join(lines, 0, 2));
  // Taken after the two opening lines and before the first move, this is the board that the undos
  // have to reach.
  const std::string dealt = boardOf(run("show\n"));
  // The last line is held back, so the game is still going on when the undos begin. Of 30 lines,
  // those at index 2 to 28 are played.
  run(join(lines, 2, lines.size() - 1));
  // An undo that takes a step back prints nothing, so the loop stops at the first one that prints
  // something, such as the "beep" given when there is no step to undo.
  int undos = 0;
  while (run("undo\n").empty()) ++undos;
  // Without this, a replay that left no steps behind could pass the board comparison with no undo
  // tested.
  EXPECT_GT(undos, 0);
  EXPECT_EQ(boardOf(run("show\n")), dealt);
}

// Each move taken back and made again on the way: the game is won all the
// same (an undone move must give back all it changed, its points too).
TEST_P(WinningGamesTest, TheScriptStillWinsWithEveryMoveUndoneAndRedone) {
  const std::vector<std::string> lines = fnPlayScriptLines(GetParam().script);
  ASSERT_GT(lines.size(), 3u);
  run(join(lines, 0, 2));
  // Declared outside the loop because the check at the end needs the output of the last line
  // played.
  std::string played;
  for (size_t i = 2; i < lines.size(); ++i) {
    // Only an "ok" is followed by an undo. After any other output, such as "still", an undo would
    // take back the step before this line, and the rest of the script would no longer fit the
    // position.
    played = run(lines[i] + "\n");
    // Leaves before any undo once the game is won or the script is used up, so that the winning
    // output stays in `played`.
    if (i + 1 == lines.size() || played.find("won") != std::string::npos) break;
    // A card pressed and kept selected ("still") is half a move, no step yet.
    if (played != "ok\n" || run("undo\n") == "beep\n") continue;
    // The redo must succeed before the next line is played, since the rest of the script counts on
    // this move standing. An empty output means it was made again.
    ASSERT_EQ(run("redo\n"), "") << "redo of " << lines[i];
  }
  // The min keeps the start at 0 when the output is shorter than four characters, as "ok" with its
  // newline is, so the check fails with a message instead of substr throwing.
  EXPECT_EQ(played.substr(played.size() - std::min<size_t>(played.size(), 4)), "won\n") << played;
}

// One game of each family of the chooser.
INSTANTIATE_TEST_SUITE_P(
    Scripts, WinningGamesTest,
    ::testing::Values(
        TWinningScript{"klondike-win.play", "Klondike"}, TWinningScript{"freecell-win.play", "FreeCell"},
        TWinningScript{"double-freecell-win.play", "Double FreeCell"}, TWinningScript{"canfield-win.play", "Canfield"},
        TWinningScript{"acme-win.play", "Acme"}, TWinningScript{"spanish-patience-win.play", "Spanish Patience"},
        TWinningScript{"rainbow-win.play", "Rainbow"}, TWinningScript{"lucas-win.play", "Lucas"},
        TWinningScript{"castles-in-spain-win.play", "Castles in Spain"}, TWinningScript{"citadel-win.play", "Citadel"},
        TWinningScript{"four-seasons-win.play", "Four Seasons"}, TWinningScript{"yukon-win.play", "Yukon"},
        TWinningScript{"bakers-dozen-win.play", "Baker's Dozen"}, TWinningScript{"fan-win.play", "Fan"},
        TWinningScript{"bristol-win.play", "Bristol"}, TWinningScript{"spider-one-suit-win.play", "Spider (One Suit)"},
        TWinningScript{"spider-win.play", "Spider"}, TWinningScript{"calculation-win.play", "Calculation"},
        TWinningScript{"gypsy-win.play", "Gypsy"}, TWinningScript{"trefoil-win.play", "Trefoil"},
        TWinningScript{"pyramid-win.play", "Pyramid"}, TWinningScript{"elevens-win.play", "Elevens"},
        TWinningScript{"tens-win.play", "Tens"}, TWinningScript{"nestor-win.play", "Nestor"},
        TWinningScript{"fourteen-out-win.play", "Fourteen Out"}, TWinningScript{"golf-win.play", "Golf"},
        TWinningScript{"aces-up-win.play", "Aces Up"}, TWinningScript{"monte-carlo-win.play", "Monte Carlo"},
        TWinningScript{"poker-squares-win.play", "Poker Squares"}, TWinningScript{"betsy-ross-win.play", "Betsy Ross"},
        TWinningScript{"ninety-one-win.play", "Ninety-One"}, TWinningScript{"hours-win.play", "Hours"},
        TWinningScript{"full-circle-win.play", "Full Circle"},
        TWinningScript{"three-shuffles-and-a-draw-win.play", "Three Shuffles and a Draw"},
        TWinningScript{"concentration-win.play", "Concentration"}, TWinningScript{"penguin-win.play", "Penguin"},
        TWinningScript{"chameleon-win.play", "Chameleon"}, TWinningScript{"ace-to-king-win.play", "Ace-To-King"},
        TWinningScript{"pairs-win.play", "Pairs"}, TWinningScript{"thirties-win.play", "Thirties"},
        TWinningScript{"fourteen-square-win.play", "Fourteen Square"},
        TWinningScript{"jumping-diamond-win.play", "Jumping Diamond"},
        TWinningScript{"jumping-grid-win.play", "Jumping Grid"},
        TWinningScript{"target-reckoner-win.play", "Target Reckoner"},
        TWinningScript{"five-digits-win.play", "Five Digits"}, TWinningScript{"four-sums-win.play", "Four Sums"},
        TWinningScript{"magic-fifteen-win.play", "Magic Fifteen"}, TWinningScript{"baroness-win.play", "Baroness"},
        TWinningScript{"cribbage-squares-win.play", "Cribbage Squares"},
        TWinningScript{"putt-putt-win.play", "Putt Putt"}, TWinningScript{"black-hole-win.play", "Black Hole"},
        TWinningScript{"monte-carlo-thirteens-win.play", "Monte Carlo Thirteens"},
        TWinningScript{"nines-win.play", "Nines"}, TWinningScript{"isabel-win.play", "Isabel"},
        TWinningScript{"sphinx-win.play", "Sphinx"}, TWinningScript{"three-steps-win.play", "Three Steps"},
        TWinningScript{"odd-sums-win.play", "Odd Sums"}, TWinningScript{"four-alike-win.play", "Four Alike"},
        TWinningScript{"one-colour-win.play", "One Colour"}, TWinningScript{"colour-swap-win.play", "Colour Swap"},
        TWinningScript{"ring-of-thirteen-win.play", "Ring of Thirteen"},
        TWinningScript{"circle-exchange-win.play", "Circle Exchange"},
        TWinningScript{"knights-colours-win.play", "Knight's Colours"},
        TWinningScript{"court-dance-win.play", "Court Dance"},
        TWinningScript{"forget-me-not-win.play", "Forget Me Not"}, TWinningScript{"last-digit-win.play", "Last Digit"},
        TWinningScript{"suit-columns-win.play", "Suit Columns"}, TWinningScript{"obelisk-win.play", "Obelisk"},
        TWinningScript{"courtship-win.play", "Courtship"}, TWinningScript{"twin-turns-win.play", "Twin Turns"},
        TWinningScript{"covered-elevens-win.play", "Covered Elevens"}, TWinningScript{"tapestry-win.play", "Tapestry"},
        TWinningScript{"four-links-win.play", "Four Links"}, TWinningScript{"lantern-win.play", "Lantern"},
        TWinningScript{"twin-pyramids-win.play", "Twin Pyramids"},
        TWinningScript{"royal-marriage-win.play", "Royal Marriage"},
        TWinningScript{"counting-house-win.play", "Counting House"}, TWinningScript{"signpost-win.play", "Signpost"},
        TWinningScript{"cellar-win.play", "Cellar"}, TWinningScript{"through-the-pack-win.play", "Through the Pack"},
        TWinningScript{"haystacks-win.play", "Haystacks"}, TWinningScript{"harvest-win.play", "Harvest"},
        TWinningScript{"kings-guard-win.play", "King's Guard"}, TWinningScript{"levellers-win.play", "Levellers"},
        TWinningScript{"nine-wells-win.play", "Nine Wells"}, TWinningScript{"handfuls-win.play", "Handfuls"},
        TWinningScript{"furrows-win.play", "Furrows"}, TWinningScript{"benches-win.play", "Benches"},
        TWinningScript{"nine-to-one-win.play", "Nine to One"}, TWinningScript{"suit-parade-win.play", "Suit Parade"},
        TWinningScript{"stepping-stones-win.play", "Stepping Stones"},
        TWinningScript{"turnstile-win.play", "Turnstile"}, TWinningScript{"hidden-forty-win.play", "Hidden Forty"},
        TWinningScript{"twin-piles-win.play", "Twin Piles"}, TWinningScript{"landslide-win.play", "Landslide"},
        TWinningScript{"six-streams-win.play", "Six Streams"}, TWinningScript{"muster-win.play", "Muster"},
        TWinningScript{"strongbox-win.play", "Strongbox"}, TWinningScript{"spring-thaw-win.play", "Spring Thaw"},
        TWinningScript{"do-si-do-win.play", "Do-Si-Do"}, TWinningScript{"napoleons-exile-win.play", "Napoleon's Exile"},
        TWinningScript{"josephine-win.play", "Josephine"}, TWinningScript{"forty-thieves-win.play", "Forty Thieves"},
        TWinningScript{"klondike-draw-three-win.play", "Klondike (Draw Three)"},
        TWinningScript{"thoughtful-win.play", "Thoughtful"}, TWinningScript{"whitehead-win.play", "Whitehead"},
        TWinningScript{"bakers-game-win.play", "Baker's Game"},
        TWinningScript{"superior-canfield-win.play", "Superior Canfield"},
        TWinningScript{"westcliff-win.play", "Westcliff"},
        TWinningScript{"relaxed-freecell-win.play", "Relaxed FreeCell"}, TWinningScript{"alaska-win.play", "Alaska"},
        TWinningScript{"australian-patience-win.play", "Australian Patience"},
        TWinningScript{"clock-win.play", "Clock"}, TWinningScript{"la-belle-lucie-win.play", "La Belle Lucie"},
        TWinningScript{"recall-win.play", "Recall"}),
    [](const auto& info) {
      std::string name = info.param.script;
      // The last "-win" is cut along with the extension, and the dashes give way to underscores
      // because test names allow only letters, digits and underscores: "castles-in-spain-win.play"
      // becomes "castles_in_spain".
      name = name.substr(0, name.rfind("-win"));
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

// A game played to its end without a win, and the score it leaves. A game
// whose rounds are final once scored undoes only within its last round.
struct TScoredScript {
  const char* script;
  // May be below zero, as the -52 of rank-towers-score.play is.
  int score;
  // When false, the test stops after checking the score and result. In the list below only
  // Cribbage Solitaire sets it so.
  bool undoesToTheDeal = true;
};

void PrintTo(const TScoredScript& c, std::ostream* out) { *out << c.script; }

using ScoredGamesTest = TScriptTest<TScoredScript>;

TEST_P(ScoredGamesTest, TheScriptScoresAndEveryMoveUndoesToTheDeal) {
  const std::vector<std::string> lines = fnPlayScriptLines(GetParam().script);
  ASSERT_GT(lines.size(), 3u);
  // The added `show` prints the board after the last move, so the final score is in the output
  // even if the script never asks for it.
  const std::string played = run(join(lines, 0, lines.size()) + "show\n");
  EXPECT_EQ(played.find("refused"), std::string::npos);
  EXPECT_EQ(played.find("error"), std::string::npos);
  // The win test may hold (a full grid) while the end of the game found the score short.
  EXPECT_NE(played.find("\nscore " + std::to_string(GetParam().score) + "\n"), std::string::npos) << played;
  // Looks for a line holding "won" alone, which announces a win. The board's own line goes on
  // after the word with yes or no, so it does not match.
  EXPECT_EQ(played.find("\nwon\n"), std::string::npos) << played;
  if (!GetParam().undoesToTheDeal) return;

  // Short of its last move, which may end the game and its undo history.
  run(join(lines, 0, 2));
  const std::string dealt = boardOf(run("show\n"));
  run(join(lines, 2, lines.size() - 1));
  // The undo in the condition does all the work, so the body is empty; the first undo that prints
  // anything ends the loop.
  while (run("undo\n").empty()) {
  }
  // Both boards went through boardOf, so a differing move count or a card left selected by an
  // undone pair does not fail the comparison.
  EXPECT_EQ(boardOf(run("show\n")), dealt);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScoredGamesTest,
    ::testing::Values(TScoredScript{"accordion-score.play", 48}, TScoredScript{"decade-score.play", 178},
                      TScoredScript{"eighteens-score.play", 21}, TScoredScript{"nestor-score.play", 78},
                      TScoredScript{"clock-score.play", 168}, TScoredScript{"cribbage-solitaire-score.play", 50, false},
                      TScoredScript{"montana-score.play", 73}, TScoredScript{"either-side-score.play", 23},
                      TScoredScript{"montana-ring-score.play", 73}, TScoredScript{"chess-rows-score.play", 61},
                      TScoredScript{"double-calculation-score.play", 226},
                      TScoredScript{"pyramid-of-sevens-score.play", 153}, TScoredScript{"rank-towers-score.play", -52},
                      TScoredScript{"court-pairs-score.play", 128}, TScoredScript{"thirteen-in-suit-score.play", 38},
                      TScoredScript{"grid-runs-score.play", 88}, TScoredScript{"sandwich-score.play", 153},
                      TScoredScript{"throne-room-score.play", -47}, TScoredScript{"recall-score.play", -37},
                      TScoredScript{"the-wall-score.play", -47}, TScoredScript{"gallery-score.play", -37},
                      TScoredScript{"court-parade-score.play", -37}, TScoredScript{"poker-draw-score.play", 12},
                      TScoredScript{"rank-ladder-score.play", -37}, TScoredScript{"full-circle-score.play", 83},
                      TScoredScript{"cobweb-score.play", -52}, TScoredScript{"turnabout-score.play", -74},
                      TScoredScript{"royal-wedding-score.play", -37}, TScoredScript{"red-row-score.play", -32},
                      TScoredScript{"ace-harbour-score.play", -37}, TScoredScript{"royal-parade-score.play", 206},
                      TScoredScript{"hidden-forty-score.play", 95}, TScoredScript{"grand-review-score.play", 296},
                      TScoredScript{"hit-or-miss-score.play", 28}, TScoredScript{"aces-square-score.play", 158},

                      TScoredScript{"bridges-score.play", 51}, TScoredScript{"six-streams-score.play", 136}),
    [](const auto& info) {
      std::string name = info.param.script;
      // Cuts at the last "-score", so "the-wall-score.play" is listed as "the_wall".
      name = name.substr(0, name.rfind("-score"));
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

}  // namespace
