#pragma once
// Tiny boards for the legality tests: piles written as "T1=27.28 F2=1 W=5"
// (T tableau, F foundation, R reserve from 1; S stock, W waste, D discard)
// and rule parameters as (number, value) pairs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/rules/move_legality.h"
#include "engine/rules/rule_params.h"

using TParamList = std::vector<std::pair<int, int>>;

inline constexpr int H(int rank) { return rank; }
inline constexpr int D(int rank) { return 13 + rank; }
inline constexpr int C(int rank) { return 26 + rank; }
inline constexpr int S(int rank) { return 39 + rank; }

inline void fnSetTestBoard(const std::string& board) {
  fnInitBoard();
  std::istringstream words(board);
  std::string word;
  while (words >> word) {
    const size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    std::string codes;
    std::istringstream cards(word.substr(equals + 1));
    std::string card;
    while (std::getline(cards, card, '.')) codes += fnCardCodeText(std::stoi(card));
    const int n = name.size() > 1 ? std::stoi(name.substr(1)) - 1 : 0;
    switch (name[0]) {
      case 'T': TableauPiles[static_cast<size_t>(n)] = codes; break;
      case 'F': FoundationPiles[static_cast<size_t>(n)] = codes; break;
      case 'R': ReservePiles[static_cast<size_t>(n)] = codes; break;
      case 'S': StockPiles[kStockSlot] = codes; break;
      case 'W': StockPiles[kWasteSlot] = codes; break;
      case 'D': StockPiles[kDiscardSlot] = codes; break;
      default: FAIL() << "unknown pile " << name;
    }
  }
}

inline void fnSetTestParams(const TParamList& params) {
  RuleParams.fill(0);
  RuleParams[rpFoundationCount] = 16;
  RuleParams[rpTableauCount] = 40;
  RuleParams[rpReserveCount] = 16;
  RuleParams[rpTableauMaxCards] = -1;
  RuleParams[rpFoundationMaxCards] = 13;
  for (const auto& [number, value] : params) RuleParams[static_cast<size_t>(number)] = static_cast<int16_t>(value);
}

class LegalityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fnSetTestParams({});
    fnInitBoard();
    savedGame_ = MainGame;
  }
  void TearDown() override {
    RuleParams.fill(0);
    fnInitBoard();
    MainGame.m_PassesMade = savedGame_.m_PassesMade;
    MainGame.m_PileDirs1 = savedGame_.m_PileDirs1;
    MainGame.m_PileDirs2 = savedGame_.m_PileDirs2;
    MainGame.m_HeldTopCard = savedGame_.m_HeldTopCard;
    MainGame.m_TutorState = savedGame_.m_TutorState;
  }

 private:
  TMainGame savedGame_;
};

// The placement question as the drop tests ask it, the top read from the
// board: a foundation with its start rule as empty rule and base, a tableau
// pile with its empty rule and base 1.
inline int fnTestTopOf(const TPileString& pile) { return pile.empty() ? -1 : std::stoi(pile.substr(pile.size() - 3)); }

inline bool fnAskFoundation(int i, int card, int buildRule, int direction) {
  const int start = RuleParams[static_cast<size_t>(rpFoundationStartRule(i))];
  return fnCanPlaceCard(fnTestTopOf(FoundationPiles[static_cast<size_t>(i)]), card, start, start, direction, buildRule,
                        true, true, i);
}

inline bool fnAskTableau(int i, int card, int buildRule, int direction) {
  return fnCanPlaceCard(fnTestTopOf(TableauPiles[static_cast<size_t>(i)]), card,
                        RuleParams[static_cast<size_t>(rpTableauEmptyRule(i))], 1, direction, buildRule, false, true,
                        i);
}
