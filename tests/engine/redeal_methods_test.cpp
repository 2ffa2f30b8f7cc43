// What each redeal method leaves on one small board, worked out by hand from
// the method's gather, reorder and lay-out rules.
#include <gtest/gtest.h>

#include <string>

#include "core/messages.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_string.h"
#include "engine/deal/redeal.h"
#include "engine/ports/shell_services.h"
#include "engine/ports/table_view.h"
#include "executor_fixture.h"

namespace {

// Every pile that holds something, as "T1=1*.2 S=5*" (bottom first, '*' face
// down, 0 a gap).
std::string boardText() {
  std::string text;
  const auto add = [&](const std::string& name, const TPileString& pile) {
    if (pile.empty()) return;
    std::string cards;
    for (int code : fnPileCodes(pile)) {
      if (!cards.empty()) cards += '.';
      cards += std::to_string(code);
      if (code > 0 && fnIsCardFaceDown(code)) cards += '*';
    }
    text += (text.empty() ? "" : " ") + name + "=" + cards;
  };
  for (size_t k = 0; k < TableauPiles.size(); ++k) add("T" + std::to_string(k + 1), TableauPiles[k]);
  for (size_t k = 0; k < ReservePiles.size(); ++k) add("R" + std::to_string(k + 1), ReservePiles[k]);
  for (size_t k = 0; k < FoundationPiles.size(); ++k) add("F" + std::to_string(k + 1), FoundationPiles[k]);
  add("S", StockPiles[kStockSlot]);
  add("W", StockPiles[kWasteSlot]);
  add("D", StockPiles[kDiscardSlot]);
  return text;
}

struct TRedealCase {
  const char* name;
  int method;
  TParamList extra;
  const char* after;
};

void PrintTo(const TRedealCase& c, std::ostream* out) { *out << c.name; }

// Three piles in use of two cards each, dealt face down but for the top
// (390 = 2, 430 = 1); pile 1 lies face down; pile 17 is out of play but
// method 27 gathers it.
class RedealResultTest : public ExecutorTest, public ::testing::WithParamInterface<TRedealCase> {
 protected:
  void SetUp() override {
    ExecutorTest::SetUp();
    fnSetTestParams({{rpRedealMethod, GetParam().method},
                     {rpStockPasses, -1},
                     {rpStockTurnCount, 1},
                     {rpFoundationCount, 4},
                     {rpTableauCount, 3},
                     {rpReserveCount, 2},
                     {rpTableauDeal(0), 2},
                     {rpTableauDeal(1), 2},
                     {rpTableauDeal(2), 2},
                     {rpTableauFaceMode(0), 1}});
    for (const auto& [number, value] : GetParam().extra)
      RuleParams[static_cast<size_t>(number)] = static_cast<int16_t>(value);
    fnSetTestBoard("T1=1.2 T2=3.4 T3=5 T17=9.12 R1=6 R2=7.8 W=10.11");
    fnSetCardFace(CardTable, 1, "0");
    fnSetCardFace(CardTable, 2, "0");
    MainGame.m_PassesMade = 2;
  }
};

TEST_P(RedealResultTest, LeavesTheBoardTheMethodDescribes) {
  fnRedeal();
  EXPECT_EQ(boardText(), GetParam().after);
}

// Pile by pile the gathered cards are 2 1 4 3 5, reordered 4 2 1 3 5.
const TRedealCase kRedeals[] = {
    {"FillMode", 1, {}, "T1=4*.2 T2=1*.3 T3=5 T17=9.12 R1=6 R2=7.8 W=10.11"},
    {"RoundMode", 2, {}, "T1=4*.3 T2=2*.5 T3=1 T17=9.12 R1=6 R2=7.8 W=10.11"},
    {"RoundModeThree", 3, {}, "T1=4*.3 T2=2*.5 T3=1 T17=9.12 R1=6 R2=7.8 W=10.11"},
    {"RoundModeSeventeen", 17, {}, "T1=4*.3 T2=2*.5 T3=1 T17=9.12 R1=6 R2=7.8 W=10.11"},
    {"RoundModeTwentyOne", 21, {}, "T1=4*.3 T2=2*.5 T3=1 T17=9.12 R1=6 R2=7.8 W=10.11"},
    {"RoundModeTwentyFour", 24, {}, "T1=4*.3 T2=2*.5 T3=1 T17=9.12 R1=6 R2=7.8 W=10.11"},
    {"RoundModeTwentySix", 26, {}, "T1=4*.3 T2=2*.5 T3=1 T17=9.12 R1=6 R2=7.8 W=10.11"},
    {"RoundModeAboveTheTable", 31, {}, "T1=4*.3 T2=2*.5 T3=1 T17=9.12 R1=6 R2=7.8 W=10.11"},
    // From the last pile to the first, each top down, face down on the stock.
    {"CollectToStock", 4, {}, "T17=9.12 R1=6 R2=7.8 S=5*.4*.3*.2*.1* W=10.11"},
    {"CollectToStockFive", 5, {}, "T17=9.12 R1=6 R2=7.8 S=5*.4*.3*.2*.1* W=10.11"},
    // The waste collects, face up, when only it can be pressed.
    {"CollectFaceUpOnTheWaste",
     4,
     {{rpStockSlotCount, 1}, {rpWastePressable, 1}},
     "T17=9.12 R1=6 R2=7.8 W=10.11.5.4.3.2.1"},
    // The waste goes in at places 0 and 3: 10 2 1 11 4 3 5, reordered
    // 11 5 10 4 2 1 3; the Ace comes first and starts foundation 1.
    {"AcesFirstWithTheWaste", 6, {}, "T1=11*.5 T2=10*.4 T3=2*.3 T17=9.12 R1=6 R2=7.8 F1=1"},
    {"RotateBottomToTop", 7, {}, "T1=2*.1 T2=4.3 T3=5 T17=9.12 R1=6 R2=7.8 W=10.11"},
    // No row starts with a 2: both are gathered (2 1 4 3, reordered 4 2 1 3)
    // and filled up to two places; the card without a place stays on the stock.
    {"RowsKeepTheirRunFromTheTwo", 8, {}, "T1=0.4 T2=0.2 T3=5.1 T17=9.12 R1=6 R2=7.8 S=3 W=10.11"},
    // Pile 1 sits out; piles 2 and 3 give their first cards (3 5, reordered
    // 5 3) and take the waste's top; pile 2's other card waits on the waste.
    {"FirstCardsOfTheRows", 9, {}, "T1=1*.2 T2=3 T3=5 T17=9.12 R1=6 R2=7.8 W=4.10.11"},
    // Tableau then reserves: 2 1 4 3 5 6 8 7, reordered 5 7 2 3 1 8 4 6.
    {"TableauAndReservesToTheStock", 10, {}, "T17=9.12 S=5*.7*.2*.3*.1*.8*.4*.6* W=10.11"},
    // One card a pile per pass from the last: 5 4 2 3 1, then reversed.
    {"PassesOntoTheStockReversed", 11, {}, "T17=9.12 R1=6 R2=7.8 S=1.3.2.4.5 W=10.11"},
    {"PassesThenFilled", 12, {}, "T1=5*.4 T2=2*.3 T3=1 T17=9.12 R1=6 R2=7.8 W=10.11"},
    // Pile 1 keeps its top card and deals the card under it, starting with itself.
    {"GatherAndDealFromPileOne", 13, {}, "T1=2*.1* T2=3.4 T3=5 T17=9.12 R1=6 R2=7.8 W=10.11"},
    // The second row (4 2) before the first (5 3 1), then reversed.
    {"RowByRowOntoTheStock", 14, {}, "T17=9.12 R1=6 R2=7.8 S=1.3.5.2.4 W=10.11"},
    // 2 1 4 3 5 6 by a rank counter: 5 meets counter 5 and stays on the stock.
    {"ByRankCounter", 15, {}, "T1=2 T2=1 T3=4 T4=3 T5=6 T17=9.12 R2=7.8 S=5* W=10.11"},
    // 2 1 4 3 5 and the waste top down (11 10) remixed to 3 2 11 1 4 5 10;
    // the stock click turns the 10.
    {"RemixedStockThenTurned", 16, {}, "T17=9.12 R1=6 R2=7.8 S=3*.2*.11*.1*.4*.5* W=10"},
    // The reserves go to the stock; the top card of pile 1 turns up.
    {"ReservesToTheStock", 18, {}, "T1=1*.2 T2=3.4 T3=5 T17=9.12 S=6*.8*.7* W=10.11"},
    {"ReservesToTheStockAsTheyLie", 22, {}, "T1=1*.2* T2=3.4 T3=5 T17=9.12 S=6*.8*.7* W=10.11"},
    // An odd redeal count moves each top card one pile to the right.
    {"CombinePilesRightward", 19, {}, "T1=1* T2=3.4 T3=5 T8=2* T17=9.12 R1=6 R2=7.8 W=10.11"},
    {"WasteToReserves", 20, {}, "T1=1*.2* T2=3.4 T3=5 T17=9.12 R1=6.10 R2=7.8.11"},
    // Round mode until pile 1 holds two; the rest to the stock face down.
    {"RoundUntilPileOneIsFull", 23, {}, "T1=4*.3 T2=2 T3=1 T17=9.12 R1=6 R2=7.8 S=5* W=10.11"},
    {"PassesReversedThenFilled", 25, {}, "T1=1*.3 T2=2*.4 T3=5 T17=9.12 R1=6 R2=7.8 W=10.11"},
    {"SideRowsToTheStock", 27, {}, "T1=1*.2 T2=3.4 T3=5 R1=6 R2=7.8 S=12*.9* W=10.11"},
};
INSTANTIATE_TEST_SUITE_P(Methods, RedealResultTest, ::testing::ValuesIn(kRedeals),
                         [](const auto& info) { return std::string(info.param.name); });

// Deck variant 29 keeps the Queen of hearts under a gap at the bottom of
// pile 1 and the King of hearts on top, after any redeal.
TEST_F(ExecutorTest, TheHeartCourtsGoBackToTheEndsOfPileOne) {
  fnSetTestParams({{rpRedealMethod, 2},
                   {rpTableauCount, 1},
                   {rpTableauDeal(0), 4},
                   {rpTableauFaceMode(0), 1},
                   {rpDeckVariant, 29}});
  fnSetTestBoard("T1=12.0.1.0.2.0.13");
  fnRedeal();
  // Gathered 13 2 1 12, dealt again face down as 1 13 2 12; the courts lie face up.
  EXPECT_EQ(boardText(), "T1=12.0.1*.2*.13");
}

// Records whether the player could reach the table while cards fly.
class TBlockRecordingShell : public THeadlessShell {
 public:
  void blockInput(bool block) override {
    blocked = block;
    ++calls;
  }
  bool blocked = false;
  int calls = 0;
};

class TFlightWatcher : public TTableView {
 public:
  explicit TFlightWatcher(const TBlockRecordingShell& shell) : shell_(shell) {}
  void flyCard(int, const std::string&, const std::string&, bool) override {
    ++flights;
    if (!shell_.blocked) ++openFlights;
  }
  void bounceCard(int, const std::string&) override {
    ++flights;
    if (!shell_.blocked) ++openFlights;
  }
  int flights = 0;
  int openFlights = 0;

 private:
  const TBlockRecordingShell& shell_;
};

class TBlockAwareMessages : public THeadlessMessages {
 public:
  explicit TBlockAwareMessages(const TBlockRecordingShell& shell) : shell_(shell) {}
  void showInfo(const std::string& message) override {
    THeadlessMessages::showInfo(message);
    if (shell_.blocked) ++whileBlocked;
  }
  int whileBlocked = 0;

 private:
  const TBlockRecordingShell& shell_;
};

class RedealInputTest : public RedealResultTest {
 protected:
  void SetUp() override {
    RedealResultTest::SetUp();
    fnSetShellServices(&shell_);
    fnSetTableView(&view_);
  }
  void TearDown() override {
    fnSetShellServices(nullptr);
    fnSetTableView(nullptr);
    RedealResultTest::TearDown();
  }
  TBlockRecordingShell shell_;
  TFlightWatcher view_{shell_};
};

TEST_P(RedealInputTest, CardsFlyWithTheInputHeldOff) {
  fnRedeal();
  EXPECT_GT(shell_.calls, 0);
  EXPECT_EQ(view_.openFlights, 0) << view_.flights << " flights";
  EXPECT_FALSE(shell_.blocked);
}
INSTANTIATE_TEST_SUITE_P(Methods, RedealInputTest, ::testing::ValuesIn(kRedeals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExecutorTest, TheLastPileMessageComesWithTheInputBack) {
  TBlockRecordingShell shell;
  TBlockAwareMessages messages(shell);
  fnSetShellServices(&shell);
  fnSetMessageService(&messages);
  fnSetTestParams({{rpRedealMethod, 19}, {rpTableauCount, 8}});
  fnSetTestBoard("T3=1.2");
  EXPECT_FALSE(fnRedeal());
  fnSetMessageService(nullptr);
  fnSetShellServices(nullptr);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.whileBlocked, 0);
  EXPECT_FALSE(shell.blocked);
}

}  // namespace
