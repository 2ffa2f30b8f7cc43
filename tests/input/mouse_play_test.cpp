// Whole won games played with the mouse on the real table: every move a drag
// from the card's picture to the target pile's picture (or two clicks in
// point-and-click), every stock press a click.
#include <QCoreApplication>
#include <sstream>
#include <vector>

#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/game/win_check.h"
#include "layout/hit_test.h"
#include "layout/pile_geometry.h"
#include "support/play_scripts.h"
#include "table_fixture.h"

namespace {

// `drop <pile> <count> <kind> <index>` of the driver's scripts.
struct TScriptDrop {
  std::string pile;
  int count = 0;
  std::string kind;
  int index = 0;
};

// Skips the five characters of "drop " and reads the rest word by word. A target written without
// an index, such as the waste, leaves index at 0. A line shorter than five characters would make
// substr throw.
TScriptDrop parseDrop(const std::string& line) {
  std::istringstream words(line.substr(5));
  TScriptDrop drop;
  words >> drop.pile >> drop.count >> drop.kind >> drop.index;
  return drop;
}

// Any kind other than the three named ones is taken as the waste.
std::string targetPile(const TScriptDrop& drop) {
  if (drop.kind == "foundation") return fnFoundationPileName(drop.index);
  if (drop.kind == "tableau") return fnTableauPileName(drop.index);
  if (drop.kind == "reserve") return fnReservePileName(drop.index);
  return kWasteName;
}

// Turns a pile name into the location that fnLocateCard reports, so the two can be compared. Pile
// places count from 0 and locations from 1: the first foundation has index 0 and becomes
// fnFoundationLocation(1).
TPileLocation locationOf(const std::string& pile) {
  const TPilePlace place = fnPilePlaceOfName(pile);
  switch (place.kind) {
    case pkFoundation: return fnFoundationLocation(place.index + 1);
    case pkTableau: return fnTableauLocation(place.index + 1);
    case pkReserve: return fnReserveLocation(place.index + 1);
    default: return kLocWaste;
  }
}

// The count-th card from the top of the pile.
int cardOf(const TScriptDrop& drop) {
  // The waste is a slot of StockPiles and not a member of the three pile groups, so it is fetched
  // apart from them.
  const std::string pile = drop.pile == kWasteName ? StockPiles[kWasteSlot] : [&] {
    const TPilePlace place = fnPilePlaceOfName(drop.pile);
    const TPileGroup& group = place.kind == pkFoundation ? FoundationPiles
                              : place.kind == pkReserve  ? ReservePiles
                                                         : TableauPiles;
    return group[static_cast<size_t>(place.index)];
  }();
  const int positions = fnPilePositionCount(pile);
  // Positions run from the bottom, so with 7 positions a count of 1 gives position 6, the top
  // card, and a count of 3 gives position 4. The count must lie between 1 and the number of
  // positions, or the subtraction goes outside the pile.
  return fnPileCodeAt(pile, static_cast<size_t>(positions - drop.count) * kCodeWidth);
}

// The place on the table a dropped card is aimed at. The name of the waste gives pkNone, so that
// kind is answered with the waste slot's own coordinates. Callers add an offset, because the point
// returned is a corner.
QPoint topPlace(const std::string& pile) {
  const TPilePlace place = fnPilePlaceOfName(pile);
  if (place.kind == pkNone) return {MainGame.GetStockX(kWasteSlot), MainGame.GetStockY(kWasteSlot)};
  return {fnCardLeftInPile(pile, place.index, 0, false), fnCardTopInPile(pile, place.index, 0, false)};
}

// Ten pixels in from the corner, so that the click falls on the pile and not on its edge.
QPoint stockPoint() { return {MainGame.GetStockX(kStockSlot) + 10, MainGame.GetStockY(kStockSlot) + 10}; }

struct TMouseGame {
  const char* script;
  int code;
  const char* number;
};

// GoogleTest finds this by argument type and prints the script's name for a failing case instead
// of the bytes of the struct. It has to stay in the same namespace as TMouseGame.
void PrintTo(const TMouseGame& c, std::ostream* out) { *out << c.script; }

class MousePlayTest : public TTableFixture, public ::testing::WithParamInterface<TMouseGame> {
 protected:
  // Plays the script; each move must land where the script says.
  void play(bool pointAndClick) {
    const std::vector<std::string> lines = fnPlayScriptLines(GetParam().script);
    ASSERT_TRUE(start(GetParam().code, GetParam().number));
    MainGame.m_bPointAndClick = pointAndClick ? 1 : 0;
    // The first two lines of a script are its heading. The game and number come from the test
    // parameter instead, so these must agree with the script or its moves will not fit the deal.
    for (size_t i = 2; i < lines.size(); ++i) {
      const std::string before = fnBoardText();
      if (lines[i] == "stock") {
        click(stockPoint());
        ASSERT_NE(fnBoardText(), before) << "line " << i << ": " << lines[i];
        continue;
      }
      const TScriptDrop drop = parseDrop(lines[i]);
      // Looked up before the mouse acts, since the move changes the pile that the count refers to.
      const int card = cardOf(drop);
      const std::string target = targetPile(drop);
      if (pointAndClick) {
        click(fnCardGrip(card));
        click(topPlace(target) + QPoint(10, 10));
      } else {
        const QPoint from = fnCardGrip(card);
        press(from);
        // Checked before the drag, so that a press that picked up nothing or another card is told
        // apart from a refused drop.
        ASSERT_EQ(MainGame.m_HeldCard, card) << "line " << i << ": " << lines[i];
        // The offset is that of the pointer within the grabbed card, so adding it brings the
        // card's corner, and not the pointer, to the target.
        const QPoint to = topPlace(target) + QPoint(GrabOffsetX, GrabOffsetY);
        // Multiplying before dividing makes the fourth step land exactly on the target: a distance
        // of 200 is covered at 50, 100, 150 and 200.
        for (int step = 1; step <= 4; ++step) moveTo(from + (to - from) * step / 4);
        release(to);
      }
      ASSERT_EQ(MainGame.m_HeldCard, 0);
      // A run that completes a suit goes on to its foundation at once.
      const TPileLocation now = fnLocateCard(card);
      ASSERT_TRUE(now == locationOf(target) || fnIsFoundationLocation(now)) << "line " << i << ": " << lines[i];
    }
    // The end of the game runs once the release has returned.
    QCoreApplication::processEvents();
    EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
    EXPECT_TRUE(fnIsGameWon());
  }
};

// A failed ASSERT inside play leaves only play and not the test, so nothing that relies on its
// success may follow the call.
TEST_P(MousePlayTest, DragsWinTheGame) { play(false); }

TEST_P(MousePlayTest, PointAndClickWinsTheGame) { play(true); }

INSTANTIATE_TEST_SUITE_P(Games, MousePlayTest,
                         ::testing::Values(TMouseGame{"klondike-win.play", 0, "1"},
                                           TMouseGame{"freecell-win.play", 2, "23"},
                                           TMouseGame{"spider-win.play", 18, "1"}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the name
                           // is cut at the first hyphen: "klondike-win.play" becomes "klondike".
                           const std::string name = info.param.script;
                           return name.substr(0, name.find('-'));
                         });

// The pairing and discard games, played by clicks: `press <pile> [<n>]` is
// a click on the pile's top card, or on its n-th card from the bottom.
struct TPressGame {
  const char* script;
  const char* game;
};

void PrintTo(const TPressGame& c, std::ostream* out) { *out << c.script; }

// Gives the n-th card from the bottom, passing over positions without a card: for the codes 5, 0,
// 9 an n of 2 gives 9. With n at 0 the countdown never meets zero and the loop runs on to the top
// card, as it does when n is larger than the pile. An empty pile gives 0.
int pressedCard(const std::string& pile, int n) {
  const TPilePlace place = fnPilePlaceOfName(pile);
  const TPileString& cards = pile == kWasteName ? StockPiles[kWasteSlot] : *place.pile;
  int last = 0;
  for (const int code : fnPileCodes(cards)) {
    if (code <= 0) continue;
    last = code;
    if (--n == 0) return code;
  }
  return last;
}

class MousePressTest : public TTableFixture, public ::testing::WithParamInterface<TPressGame> {};

TEST_P(MousePressTest, ClicksWinTheGame) {
  const std::vector<std::string> lines = fnPlayScriptLines(GetParam().script);
  const int code = MainGame.GameCodeOfName(GetParam().game);
  // A name the catalogue does not know must stop the test here, before a negative code reaches
  // start.
  ASSERT_GE(code, 0);
  // The deal number is what follows the first space of the second line.
  ASSERT_TRUE(start(code, lines[1].substr(lines[1].find(' ') + 1)));
  for (size_t i = 2; i < lines.size(); ++i) {
    std::istringstream words(lines[i]);
    std::string command, pile;
    // Stays 0 when the line names no card, which pressedCard reads as the top card.
    int n = 0;
    words >> command >> pile >> n;
    const std::string before = fnBoardText();
    // A press on the stock pile is the same click as the plain stock command, and needs no card to
    // aim at.
    if (command == "stock" || pile == kStockName) {
      click(stockPoint());
    } else {
      ASSERT_EQ(command, "press") << "line " << i << ": " << lines[i];
      click(fnCardGrip(pressedCard(pile, n)));
    }
    ASSERT_EQ(MainGame.m_HeldCard, 0) << "line " << i << ": " << lines[i];
  }
  // As in the drag games, the end of the game waits in the event queue and has to run before the
  // flag is read.
  QCoreApplication::processEvents();
  EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
  EXPECT_TRUE(fnIsGameWon());
}

INSTANTIATE_TEST_SUITE_P(Games, MousePressTest,
                         ::testing::Values(TPressGame{"pyramid-win.play", "Pyramid"},
                                           TPressGame{"golf-win.play", "Golf"},
                                           TPressGame{"elevens-win.play", "Elevens"},
                                           TPressGame{"monte-carlo-win.play", "Monte Carlo"},
                                           TPressGame{"four-sums-win.play", "Four Sums"},
                                           TPressGame{"magic-fifteen-win.play", "Magic Fifteen"}),
                         [](const auto& info) {
                           const std::string name = info.param.script;
                           // Only the first word is kept, "monte" for "monte-carlo-win.play".
                           // Names must be unique within the suite, so two scripts cannot begin
                           // with the same word.
                           return name.substr(0, name.find('-'));
                         });

}  // namespace
