#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <map>
#include <regex>
#include <utility>
#include <vector>
#include <sstream>

#include "core/card_codes.h"
#include "corvanta-play/game_start.h"
#include "corvanta-play/play_session.h"
#include "core/data_folder.h"
#include "engine/board/board_piles.h"
#include "engine/board/main_game.h"
#include "engine/deal/card_order.h"
#include "engine/rules/games_file.h"
#include "engine/rules/rule_loader.h"
#include "engine/rules/rule_params.h"
#include "driver_table.h"
#include "support/temp_folder.h"

namespace {

class PlayDriverTest : public ::testing::Test {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }
  // A `layout` command resizes the driver's window for the rest of the process.
  void TearDown() override {
    const THeadlessShell defaults;
    fnHeadlessShell().windowWidth = defaults.windowWidth;
    fnHeadlessShell().windowHeight = defaults.windowHeight;
  }

  std::string run(const std::string& script, int* errors = nullptr) {
    std::istringstream in(script);
    std::ostringstream out;
    TPlaySession session{out};
    const int count = fnRunPlayScript(in, session);
    if (errors) *errors = count;
    return out.str();
  }

  TDriverTable table_;
};

// The board of game number 1 under our Klondike's deal values: 24 cards to
// the stock face down, then one to seven cards to the piles, the top one up.
TEST_F(PlayDriverTest, KlondikeShowsTheBoardOfTheCardOrder) {
  ASSERT_TRUE(fnLoadRulesOfGame(0));
  const TCardOrder order = fnCardsArrayOfNumber("1");
  ASSERT_EQ(order.size(), 52u);
  std::string expected = "game 0 Klondike\ndeal 0000000000001\nMazzo ";
  size_t next = 0;
  for (; next < 24; ++next) expected += order[next] + "0";
  expected += "\nMazzo_Vis\nDest1\nDest2\nDest3\nDest4\n";
  for (int pile = 1; pile <= 7; ++pile) {
    expected += "Fila" + std::to_string(pile) + " ";
    for (int i = 1; i <= pile; ++i) expected += order[next++] + (i == pile ? "1" : "0");
    expected += "\n";
  }
  expected += "moves 0\nwon no\nscore -52\n";
  EXPECT_EQ(run("game \"Klondike\"\ndeal 1\nshow\n"), expected);
}

TEST_F(PlayDriverTest, BadCommandsAreReportedAndTheScriptGoesOn) {
  int errors = 0;
  const std::string out =
      run("show\n"
          "deal 5\n"
          "game\n"
          "game \"No such game\"\n"
          "game 999\n"
          "# a comment\n"
          "\n"
          "game 18\r\n"
          "deal twelve\n"
          "deal 12345678901234\n"
          "fly\n"
          "deal 7\n"
          "undo now\n"
          "undo\n"
          "redo\n",
          &errors);
  EXPECT_EQ(out,
            "error: no game dealt\n"
            "error: no game chosen\n"
            "error: game needs a code or a name in double quotes\n"
            "error: no game is named \"No such game\"\n"
            "error: no game has code 999\n"
            "game 18 Spider\n"
            "error: deal needs a game number of 1 to 13 digits\n"
            "error: deal needs a game number of 1 to 13 digits\n"
            "error: unknown command 'fly'\n"
            "deal 0000000000007\n"
            "error: undo takes no argument\n"
            "beep\n"
            "beep\n");
  EXPECT_EQ(errors, 9);
}

TEST_F(PlayDriverTest, SpiderDealsEveryCardOnce) {
  const std::string out = run("game 18\ndeal 4242\nshow\n");
  int cards = 0;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const size_t blank = line.find(' ');
    if (line.rfind("Fila", 0) == 0 || line.rfind("Mazzo ", 0) == 0)
      cards += static_cast<int>((line.size() - blank - 1) / 4);
  }
  EXPECT_EQ(cards, 104);
}

// The number of cards the `show` output gives the stock.
int stockCards(const std::string& shown) {
  std::istringstream lines(shown);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("Mazzo", 0) == 0 && (line.size() == 5 || line[5] == ' '))
      return line.size() > 6 ? static_cast<int>((line.size() - 6) / 4) : 0;
  return -1;
}

// Two presses on the stock, each doing what the game's rules choose: a row
// to every tableau pile or to the reserves, or a card to the waste (which
// Sir Tommy allows only while the waste is empty).
TEST_F(PlayDriverTest, TheStockPressDealsAsTheGameSays) {
  struct TCase {
    int game;
    const char* answers;
    int taken;
  };
  for (const TCase& c : {TCase{18, "ok\nok\n", 20}, TCase{70, "ok\nok\n", 16}, TCase{66, "ok\nok\n", 6},
                         TCase{0, "ok\nok\n", 2}, TCase{67, "ok\nrefused\n", 1}}) {
    SCOPED_TRACE(c.game);
    const std::string dealt = "game " + std::to_string(c.game) + "\ndeal 1\n";
    const std::string before = run(dealt + "show\n");
    const std::string after = run(dealt + "stock\nstock\nshow\n");
    EXPECT_EQ(after.substr(after.find('\n', after.find("deal ")) + 1).substr(0, std::string(c.answers).size()),
              c.answers);
    EXPECT_EQ(stockCards(before) - stockCards(after), c.taken);
  }
}

// A stock the rules do not let the player press has no place on the table,
// and the driver refuses its press as the window does.
TEST_F(PlayDriverTest, AStockTheTableDoesNotShowIsNotPressed) {
  TRuleParams& klondike = GameRuleColumns[static_cast<size_t>(MainGame.CatalogIndexOfCode(0))];
  for (const int pressable : {1, 0}) {
    SCOPED_TRACE(pressable);
    klondike[rpStockPressable] = pressable;
    const std::string dealt = "game 0\ndeal 1\n";
    const std::string after = run(dealt + "stock\nshow\n");
    EXPECT_EQ(after.substr(after.find('\n', after.find("deal ")) + 1).substr(0, 3), pressable ? "ok\n" : "ref");
    EXPECT_EQ(stockCards(run(dealt + "show\n")) - stockCards(after), pressable);
  }
}

// A row dealt to the tableau is one undo step.
TEST_F(PlayDriverTest, OneUndoTakesBackADealtRow) {
  const auto board = [](const std::string& shown) {
    const size_t from = shown.find("Mazzo");
    return shown.substr(from, shown.find("moves ") - from);
  };
  const std::string dealt = run("game 18\ndeal 1\nshow\n");
  EXPECT_EQ(board(run("game 18\ndeal 1\nstock\nundo\nshow\n")), board(dealt));
  EXPECT_NE(board(run("game 18\ndeal 1\nstock\nshow\n")), board(dealt));
}

// In the row whose columns take one suit each, an exchange and the cards it
// sends on to the foundations are one undo step, and the undo leaves the
// step before it alone.
TEST_F(PlayDriverTest, AnExchangeAndTheCardsItSendsOnUndoInOneStep) {
  const auto board = [](const std::string& shown) {
    const size_t from = shown.find("Dest1");
    return shown.substr(from, shown.find("moves ") - from);
  };
  const std::string start = "game \"Suit Columns\"\ndeal 1\n";
  const std::string first = "place Fila1 33 Fila1 37\n";
  const std::string second = "place Fila1 15 Fila1 53\n";
  const std::string dealt = board(run(start + "show\n"));
  const std::string afterFirst = board(run(start + first + "show\n"));
  ASSERT_NE(afterFirst, dealt);
  ASSERT_NE(board(run(start + first + second + "show\n")), afterFirst);
  EXPECT_EQ(board(run(start + first + second + "undo\nshow\n")), afterFirst);
  EXPECT_EQ(board(run(start + first + second + "undo\nundo\nshow\n")), dealt);
}

// A right press in a game that takes groups away is a right-click move, as on
// the table, and the game builds nothing: the presses whose left clicks take
// a group away in Counting House neither select nor take with the right.
TEST_F(PlayDriverTest, ARightPressInASelectionGameSelectsNothing) {
  const std::string start = "game \"Counting House\"\ndeal 4\n";
  const std::string header = run(start);
  const std::string dealt = run(start + "show\n").substr(header.size());
  const std::string left = run(start + "press Dest2\npress Fila1 2\npress Fila1 3\nshow\n");
  ASSERT_EQ(left.substr(header.size(), 15), "still\nstill\nok\n") << left;
  EXPECT_EQ(run(start + "press Dest2 right\npress Fila1 2 right\npress Fila1 3 right\nshow\n"),
            header + "refused\nrefused\nrefused\n" + dealt);
}

// The moves of Klondike's game number 1, whose pile 7 shows the Ace of hearts.
TEST_F(PlayDriverTest, MovesAnswerAsTheMouseWould) {
  int errors = 0;
  const std::string out =
      run("game 0\ndeal 1\n"
          "canplace Fila7 1 foundation 1\ncanplace Fila1 1 foundation 1\n"
          "drop Fila7 1 foundation 1\ndrop Fila1 1 foundation\n"
          "drop Fila9 1 tableau\ndrop Fila2 3 tableau 1\ndrop Fila2 1 heap\ncanplace Fila2 1 waste\n"
          "stock\nauto\nclick Mazzo\nautoplay maybe\n"
          "end\nstock\nrestart\nautoplay on\nautoplay off\nundo\nundo\n",
          &errors);
  EXPECT_EQ(out,
            "game 0 Klondike\ndeal 0000000000001\n"
            "yes\nno\n"
            "ok\nrefused\n"
            "error: no pile is named Fila9\n"
            "error: Fila2 holds fewer than 3 cards\n"
            "error: the kind is foundation, tableau, reserve or waste\n"
            "error: needs <pile> <count> <kind> <index>\n"
            "ok\nstill\n"
            "error: click needs a pile other than the stock\n"
            "error: autoplay needs on or off\n"
            "lost\nerror: the game is over\nrestart\n"
            "beep\n");
  EXPECT_EQ(errors, 7);
}

// The driver presses a card where the table shows it and takes what the hit
// test finds there; a press the mouse cannot make is an error that names the
// pile and the point.
TEST_F(PlayDriverTest, APressTheMouseCannotMakeFailsWithThePileAndThePoint) {
  const std::string stockPresses = [] {
    std::string presses;
    for (int i = 0; i < 14; ++i) presses += "stock\n";
    return presses;
  }();
  int errors = 0;
  // Poker Squares keeps a placed card in its cell; Hours' piles are square,
  // so only the top card of pile 8 (Two of spades on Eight of hearts) shows,
  // to a drag and to a place of a row alike.
  const std::string out =
      run("game 84\ndeal 1\ndrop Mazzo_Vis 1 tableau 1\ndrop Fila1 1 tableau 2\npress Fila1\n"
          "game 89\ndeal 1\n" +
              stockPresses + "drop Fila8 2 tableau 1\nplace Fila8 1 Fila2 1\n",
          &errors);
  const std::regex missed("error: the press on Fila1 at [0-9]+,[0-9]+ finds no card\n");
  EXPECT_EQ(std::distance(std::sregex_iterator(out.begin(), out.end(), missed), std::sregex_iterator()), 2) << out;
  const std::regex covered("error: the press on Fila8 at [0-9]+,[0-9]+ finds card 47 of Fila8, not 8\n");
  EXPECT_EQ(std::distance(std::sregex_iterator(out.begin(), out.end(), covered), std::sregex_iterator()), 2)
      << "drop and place alike: " << out;
  EXPECT_EQ(errors, 4);
}

// A game of large cards dealt for a narrow screen is given a smaller size;
// dealt again on a table as wide as the program's, it has the player's size
// back, as the window draws it.
TEST_F(PlayDriverTest, ADealOnAWideTableTakesThePlayersCardSizeBack) {
  const std::string deal = "game \"Knight's Colours\"\ndeal 1\n";
  const auto size = [](const std::string& out) {
    return out.substr(out.find("card "), out.find('\n', out.find("card ")) - out.find("card "));
  };
  EXPECT_EQ(size(run(deal + "cards\n")), "card 59 80");
  EXPECT_EQ(size(run(deal + "layout 1130 774\n" + deal + "layout 1130 774\ncards\n")), "card 71 96");
}

// Laid out for a window as wide as the program's, a game has the card size the
// program's window draws it with, so the places `cards` prints drive the window.
TEST_F(PlayDriverTest, LayoutGivesTheCardSizeOfAWindowThatWide) {
  const auto size = [](const std::string& out) {
    const size_t at = out.rfind("card ");
    return at == std::string::npos ? out : out.substr(at, out.find('\n', at) - at);
  };
  for (const char* game : {"Knight's Colours", "Suit Columns", "Hidden Forty", "Turnabout", "Klondike"}) {
    const std::string deal = std::string("game \"") + game + "\"\ndeal 1\n";
    EXPECT_EQ(size(run(deal + "layout 1280 1000\ncards\n")), "card 71 96") << game;
    EXPECT_EQ(size(run(deal + "layout 1130 774\ncards\n")), "card 71 96") << game;
  }
  // A narrow window takes the smaller cards back.
  EXPECT_EQ(size(run("game \"Knight's Colours\"\ndeal 1\nlayout 1130 774\nlayout 1024 768\ncards\n")), "card 59 80");
}

// Every pile Klondike shows, once, inside the window it was laid out for.
TEST_F(PlayDriverTest, LayoutPrintsEveryShownPileInsideTheWindow) {
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{800, 600}}) {
    const std::string size = std::to_string(width) + " " + std::to_string(height);
    std::istringstream lines(run("game 0\ndeal 1\nlayout " + size + "\n"));
    std::string line;
    std::getline(lines, line);
    std::getline(lines, line);
    std::getline(lines, line);
    EXPECT_EQ(line, "layout " + size);
    std::vector<std::string> names;
    for (std::string name; lines >> name;) {
      int x = 0, y = 0, angle = 0;
      lines >> x >> y >> angle;
      names.push_back(name);
      EXPECT_GE(x, 0) << name;
      EXPECT_LE(x + 71, width) << name;
      EXPECT_GE(y, 0) << name;
      EXPECT_LE(y + 96, height) << name;
      EXPECT_EQ(angle, 0) << name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Mazzo", "Mazzo_Vis", "Dest1", "Dest2", "Dest3", "Dest4", "Fila1",
                                               "Fila2", "Fila3", "Fila4", "Fila5", "Fila6", "Fila7"}));
  }
}

// Where each card lies, for a real mouse: the top card of a fanned pile
// lowest, the bottom card at the pile's own place.
TEST_F(PlayDriverTest, CardsPrintsEveryTableauCardTopFirst) {
  EXPECT_EQ(run("cards\n"), "error: no game dealt\n");
  std::istringstream lines(run("game 0\ndeal 1\nlayout 1024 768\ncards\n"));
  std::map<std::string, std::pair<int, int>> piles;
  std::map<std::string, std::vector<std::pair<int, int>>> cards;
  std::string line;
  while (std::getline(lines, line) && line != "card 71 96") {
    std::istringstream words(line);
    std::string name;
    int x = 0, y = 0;
    if (words >> name >> x >> y) piles[name] = {x, y};
  }
  ASSERT_EQ(line, "card 71 96");
  for (std::string name; lines >> name;) {
    int fromTop = 0, x = 0, y = 0;
    lines >> fromTop >> x >> y;
    EXPECT_EQ(fromTop, static_cast<int>(cards[name].size()) + 1) << name;
    cards[name].push_back({x, y});
  }
  ASSERT_EQ(cards.size(), 8u) << "the seven piles and the stock";
  // The stock shows its top card, up and left of its base by the stack's depth.
  ASSERT_EQ(cards["Mazzo"].size(), 1u);
  const auto [stockX, stockY] = cards["Mazzo"][0];
  EXPECT_EQ(piles["Mazzo"].first - stockX, piles["Mazzo"].second - stockY);
  EXPECT_GT(piles["Mazzo"].first - stockX, 0);
  for (int n = 1; n <= 7; ++n) {
    const std::string name = "Fila" + std::to_string(n);
    const auto& fan = cards[name];
    ASSERT_EQ(fan.size(), static_cast<size_t>(n)) << name;
    EXPECT_EQ(fan.back().second, piles[name].second) << name << ": its bottom card at the pile's place";
    for (size_t i = 1; i < fan.size(); ++i) EXPECT_LT(fan[i].second, fan[i - 1].second) << name;
  }
}

// Jumping Diamond's discard pile, beside the diamond, is laid out for the
// screen of the window and shows its top card there.
TEST_F(PlayDriverTest, TheDiscardPileIsLaidOutForTheWindowsScreen) {
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 1024}, std::pair{1600, 1200}}) {
    const std::string size = std::to_string(width) + " " + std::to_string(height);
    SCOPED_TRACE(size);
    std::istringstream lines(run("game 101\ndeal 1\nlayout " + size + "\ncards\n"));
    std::map<std::string, std::vector<std::pair<int, int>>> places;
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string name;
      std::vector<int> numbers;
      words >> name;
      for (int n; words >> n;) numbers.push_back(n);
      if (name == "Mazzo_Waste" && numbers.size() == 3) places[name].push_back({numbers[0], numbers[1]});
    }
    // Its place from `layout`, then its top card from `cards`.
    ASSERT_EQ(places["Mazzo_Waste"].size(), 2u);
    const auto [x, y] = places["Mazzo_Waste"][0];
    EXPECT_GT(x, 0);
    EXPECT_LT(x, width);
    EXPECT_GT(y, 0);
    EXPECT_LT(y, height);
  }
}

// The places are the window's, where a mouse will press: dealt again, the
// same game lies card for card where it lay.
TEST_F(PlayDriverTest, CardsAreWhereTheyWereForTheSameDeal) {
  const std::string script = "game 0\ndeal 1\nlayout 1024 668\ncards\n";
  const std::string first = run(script);
  EXPECT_EQ(run(script), first);
}

TEST_F(PlayDriverTest, LayoutNeedsADealtGameAndASize) {
  int errors = 0;
  const std::string out = run("layout 800 600\ngame 0\ndeal 1\nlayout 800\nlayout 0 600\nlayout wide 600\n", &errors);
  EXPECT_EQ(out,
            "error: no game dealt\n"
            "game 0 Klondike\n"
            "deal 0000000000001\n"
            "error: layout needs a width and a height of 1 to 9999 pixels\n"
            "error: layout needs a width and a height of 1 to 9999 pixels\n"
            "error: layout needs a width and a height of 1 to 9999 pixels\n");
  EXPECT_EQ(errors, 4);
}

}  // namespace
