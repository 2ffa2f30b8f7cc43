#pragma once
// A tiny catalogue of test games for the deal: each game is its non-zero rule
// parameters, laid into RuleParams on a fresh board.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/deal/card_order.h"
#include "engine/board/card_table.h"
#include "engine/deal/deal.h"
#include "engine/board/pile_string.h"
#include "engine/rules/rule_params.h"

using TTestGame = std::map<int, int>;

// 52 cards, four foundations, seven tableau piles, nothing dealt yet.
inline TTestGame fnSmallGame(std::initializer_list<std::pair<const int, int>> extra) {
  TTestGame game{{rpCardCount, 52}, {rpFoundationCount, 4}, {rpTableauCount, 7}, {rpStockSlotCount, 2}};
  for (const auto& [number, value] : extra) game[number] = value;
  return game;
}

class DealTest : public ::testing::Test {
 protected:
  void TearDown() override {
    RuleParams.fill(0);
    fnInitBoard();
  }

  // Lays the game's parameters out on an empty board and deals number.
  TDealReport deal(const TTestGame& game, const std::string& number = "1") {
    useGame(game);
    return fnDealCardsOfNumber(number);
  }

  static void useGame(const TTestGame& game) {
    RuleParams.fill(0);
    for (const auto& [n, v] : game) RuleParams[static_cast<size_t>(n)] = static_cast<int16_t>(v);
    fnInitBoard();
  }

  // The order the game deals from.
  static std::vector<int> orderOf(const TTestGame& game, const std::string& number = "1") {
    useGame(game);
    std::vector<int> codes;
    for (const auto& entry : fnCardsArrayOfNumber(number)) codes.push_back(fnPileCodeAt(entry, 0));
    return codes;
  }

  static std::vector<int> codes(const TPileString& pile) { return fnPileCodes(pile); }
  // Face flags bottom first: '1' up, '0' down, '-' a gap.
  static std::string faces(const TPileString& pile) {
    std::string text;
    for (int code : fnPileCodes(pile)) text += code <= 0 ? '-' : fnIsCardFaceDown(code) ? '0' : '1';
    return text;
  }
  static std::string conservationFault(const std::string& number, const TDealReport& report, bool allowUndealt) {
    return fnDealConservationFault(fnCardsArrayOfNumber(number), report, allowUndealt);
  }
};
