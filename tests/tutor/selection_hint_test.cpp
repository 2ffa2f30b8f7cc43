// The games played by pressing cards into groups (pairs, totals, runs):
// found from the game data, each dealt, asked for a hint, the hinted cards
// pressed through the driver as the mouse would, and the demonstration run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/pile_string.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/rules/games_file.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"
#include "play/driver_table.h"
#include "tutor/hint_history.h"
#include "tutor/tutor.h"

namespace {

constexpr int kFoundationKind = 5;

bool playsBySelection(int code) {
  const TRuleParams& rules = GameRuleColumns[static_cast<size_t>(code)];
  return rules[rpHintsAvailable] == 1 &&
         (rules[rpSelectionBuffer] != 0 || fnSpecialTraitsOf(rules[rpSpecialGameCode]).has(prsSelectCard));
}

std::vector<int> selectionGames() {
  std::vector<int> codes;
  for (size_t code = 0; code < GameRuleColumns.size(); ++code)
    if (!MainGame.GameNameOfCode(static_cast<int>(code)).empty() && playsBySelection(static_cast<int>(code)))
      codes.push_back(static_cast<int>(code));
  return codes;
}

// The driver's press on the card where the table shows it: the n-th card of
// its pile from the bottom, gaps skipped.
std::string pressOf(int card) {
  const auto find = [card](const TPileGroup& group, int count, const char* prefix) -> std::string {
    for (int pile = 0; pile < count; ++pile) {
      int n = 0;
      for (const int code : fnPileCodes(group[static_cast<size_t>(pile)])) {
        if (code > 0) ++n;
        if (code == card) return "press " + std::string(prefix) + std::to_string(pile + 1) + " " + std::to_string(n);
      }
    }
    return {};
  };
  for (const std::string& found :
       {find(TableauPiles, kTableauCount, "Fila"), find(ReservePiles, kReserveCount, "Appogg")})
    if (!found.empty()) return found;
  if (fnTopCardOf(StockPiles, kWasteSlot) == card) return "press Mazzo_Vis";
  if (fnTopCardOf(StockPiles, kStockSlot) == card) return "press Mazzo";
  for (int f = 1; f < kFoundationCount; ++f)
    if (fnTopCardOf(FoundationPiles, f) == card) return "press Dest" + std::to_string(f + 1);
  return "the card " + std::to_string(card) + " is not on the table";
}

struct THint {
  std::vector<int> group;  // the cards of a group, in press order
  bool stock = false;      // a press on the stock
};

class SelectionHintTest : public ::testing::Test {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }
  void TearDown() override { fnRemoveTutor(); }

  // Presses M on the game as it lies.
  THint hint() {
    fnInstallTutor(&screen_);
    const size_t before = HintHistory.size();
    fnSuggestMove();
    THint shown;
    for (size_t at = before; at + kHintRecordSize <= HintHistory.size(); at += kHintRecordSize) {
      const std::string record = HintHistory.substr(at, kHintRecordSize);
      const int kind = std::stoi(record.substr(8, 2));
      if (kind == kFoundationKind) shown.group.push_back(std::stoi(record.substr(0, 3)));
      shown.stock = kind == kStockHintKind;
    }
    // The hint ends, as the window's clock ends it.
    fnStopDemo(true);
    fnRemoveTutor();
    return shown;
  }

  // Follows the hints from the deal, pressing what each names through the
  // driver, until one names a group. Its presses must take the group: each
  // card stays selected, the last one takes them all. False when the hints
  // name none in a few steps.
  bool hintsLeadToAGroup(int code, int deal) {
    driver_.run("game " + std::to_string(code) + "\ndeal " + std::to_string(deal) + "\n");
    // The program's tutor forgets the hints shown at every deal.
    HintHistory.clear();
    for (int step = 0; step < kSteps; ++step) {
      const THint shown = hint();
      if (shown.stock) {
        EXPECT_EQ(driver_.run("press Mazzo\n"), "ok\n") << "deal " << deal << " step " << step;
        continue;
      }
      if (shown.group.empty()) return false;
      std::string presses, expected;
      for (size_t i = 0; i < shown.group.size(); ++i) {
        presses += pressOf(shown.group[i]) + "\n";
        expected += i + 1 < shown.group.size() ? "still\n" : "ok\n";
      }
      EXPECT_EQ(driver_.run(presses), expected) << "deal " << deal << "\n" << presses;
      return true;
    }
    return false;
  }

  static constexpr int kSteps = 12;
  static constexpr int kDeals = 5;
  TDriverSession driver_;
  TTutorScreen screen_;
};

// Every game played by pressing cards into groups: the hints lead to a group
// that the presses take off the table, and the demonstration of that deal
// plays.
TEST_F(SelectionHintTest, EverySelectionGameHintsGroupsItsPressesTakeAndTheDemonstrationPlays) {
  const std::vector<int> games = selectionGames();
  ASSERT_GE(games.size(), 20u);
  for (const int code : games) {
    SCOPED_TRACE(MainGame.GameNameOfCode(code));
    int deal = 1;
    while (deal <= kDeals && !hintsLeadToAGroup(code, deal)) ++deal;
    if (deal > kDeals) {
      ADD_FAILURE() << "no group hinted in " << kDeals << " deals";
      continue;
    }
    const std::string demo = driver_.run("deal " + std::to_string(deal) + "\ndemo\n");
    EXPECT_EQ(demo.find("demo 0 moves"), std::string::npos) << demo;
    EXPECT_NE(demo.find("demo "), std::string::npos) << demo;
  }
}

// A game that offers no hints says so, and looks for nothing.
TEST_F(SelectionHintTest, AGameWithoutHintsSaysSo) {
  TMessageService& driverMessages = fnMessages();
  THeadlessMessages messages;
  int games = 0;
  for (size_t code = 0; code < GameRuleColumns.size(); ++code) {
    if (MainGame.GameNameOfCode(static_cast<int>(code)).empty() || GameRuleColumns[code][rpHintsAvailable] == 1)
      continue;
    SCOPED_TRACE(MainGame.GameNameOfCode(static_cast<int>(code)));
    ++games;
    driver_.run("game " + std::to_string(code) + "\ndeal 1\n");
    fnSetMessageService(&messages);
    fnInstallTutor(&screen_);
    fnSuggestMove();
    fnSetMessageService(&driverMessages);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back(), kNoHintsInGame);
    EXPECT_EQ(HintHistory, "");
    messages.shown.clear();
    fnRemoveTutor();
  }
  EXPECT_GT(games, 0);
}

}  // namespace
