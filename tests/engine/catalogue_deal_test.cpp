// The shipped catalogue dealt over many game numbers: the faces each game's
// face modes ask for, and the start rules the deal sets from the dealt cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/deal/card_order.h"
#include "engine/board/card_table.h"
#include "engine/deal/deal.h"
#include "engine/deal/deal_number.h"
#include "engine/rules/games_file.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_string.h"
#include "engine/rules/rule_loader.h"
#include "engine_test_support.h"

namespace {

constexpr int kDealsPerGame = 500;

// The faces a face mode leaves on a freshly dealt pile, bottom first.
std::string fnExpectedFaces(int mode, size_t cards) {
  std::string faces(cards, 'd');
  for (size_t p = 0; p < cards; ++p) {
    if (mode > 0 && p + static_cast<size_t>(mode) >= cards) faces[p] = 'u';
    if (mode == -1 && p % 2 == 0) faces[p] = 'u';
    if (mode == -2 && p % 2 == 1) faces[p] = 'u';
    if (mode == -3 && p == 0) faces[p] = 'u';
  }
  return faces;
}

// The faces of the cards of a pile; the gaps of a row hold no card and no face.
std::string fnFaces(const TPileString& pile) {
  std::string faces;
  for (int code : fnPileCodes(pile))
    if (code != 0) faces += fnIsCardFaceDown(code) ? 'd' : 'u';
  return faces;
}

int fnBottomRank(const TPileString& pile) { return pile.empty() ? 0 : fnCardRank(fnPileCodes(pile).front()); }

// Everything a deal of the loaded game must show; empty when sound.
std::string fnDealFault(const TRuleParams& rules) {
  // Deck variant 26 deals its cells face down and turns one of them up.
  constexpr int kOneCellTurnedUp = 26;
  if (rules[rpDeckVariant] == kOneCellTurnedUp) {
    std::string faces;
    for (int i = 0; i < rules[rpTableauCount]; ++i) faces += fnFaces(TableauPiles[static_cast<size_t>(i)]);
    if (std::count(faces.begin(), faces.end(), 'u') != 1) return "the cells show " + faces;
  }
  for (int i = 0; i < rules[rpTableauCount] && rules[rpDeckVariant] != kOneCellTurnedUp; ++i) {
    const std::string faces = fnFaces(TableauPiles[static_cast<size_t>(i)]);
    if (faces != fnExpectedFaces(rules[rpTableauFaceMode(i)], faces.size()))
      return "tableau pile " + std::to_string(i + 1) + " shows " + faces;
  }
  for (int r = 0; r < rules[rpReserveCount]; ++r) {
    const std::string faces = fnFaces(ReservePiles[static_cast<size_t>(r)]);
    if (faces != fnExpectedFaces(rules[rpReserveFaceMode(r)], faces.size()))
      return "reserve " + std::to_string(r + 1) + " shows " + faces;
  }
  const std::string stock = fnFaces(StockPiles[0]);
  if (stock.find(rules[rpStockFaceDown] == 0 ? 'd' : 'u') != std::string::npos) return "the stock shows " + stock;
  for (int k = 0; k < rules[rpFoundationCount]; ++k) {
    const TPileString& foundation = FoundationPiles[static_cast<size_t>(k)];
    const int start = rules[rpFoundationStartCard(k)];
    if (start >= 1 && start <= 13 && (foundation.empty() || fnPileCodes(foundation).front() != k * 13 + start))
      return "foundation " + std::to_string(k + 1) + " does not start with its card";
    if (!foundation.empty() && fnFaces(foundation).find('d') != std::string::npos)
      return "foundation " + std::to_string(k + 1) + " holds a face-down card";
    const bool startsFromItsCard = start != 0 || rules[rpFoundationBases] == 1;
    // Start value 92 takes the base of the first foundation without a card.
    const bool baseOfFirst = rules[rpFoundationBases] == 1 || start == 92;
    const int expected = baseOfFirst ? fnBottomRank(FoundationPiles[0]) : fnBottomRank(foundation);
    if (startsFromItsCard && RuleParams[rpFoundationStartRule(k)] != expected)
      return "foundation " + std::to_string(k + 1) + " has start rule " +
             std::to_string(RuleParams[rpFoundationStartRule(k)]);
  }
  for (int i = 0; i < rules[rpTableauCount]; ++i)
    if (rules[rpTableauEmptyRule(i)] == 91 &&
        RuleParams[rpTableauEmptyRule(i)] != fnPrevRank(RuleParams[rpFoundationStartRule(0)]))
      return "the space rule of tableau pile " + std::to_string(i + 1) + " is not the rank below the base";
  return {};
}

TEST(CatalogueDeal, FacesAndStartRulesOfEveryShippedGame) {
  TGameDataGuard guard;
  const char* programDir = std::getenv("CORVANTA_PROGRAM_DIR");
  ASSERT_NE(programDir, nullptr);
  ASSERT_TRUE(fnLoadGamesFile(std::string(programDir) + "/"));
  for (int code = 0; code < static_cast<int>(MainGame.m_Catalogue.size()); ++code) {
    ASSERT_TRUE(fnLoadRulesOfGame(code));
    const TRuleParams rules = RuleParams;
    for (int k = 0; k < kDealsPerGame; ++k) {
      const std::string number = fnNormalizeDealNumber(std::to_string(7919ll * k * k * k + 104729ll * k + 1));
      RuleParams = rules;
      fnInitBoard();
      const TDealReport report = fnDealCardsOfNumber(number);
      ASSERT_TRUE(report.guards.empty()) << MainGame.GameNameOfCode(code) << " " << number;
      ASSERT_EQ(fnDealConservationFault(fnCardsArrayOfNumber(number), report, false), "")
          << MainGame.GameNameOfCode(code) << " " << number;
      ASSERT_EQ(fnDealFault(rules), "") << MainGame.GameNameOfCode(code) << " " << number;
    }
  }
  RuleParams.fill(0);
  fnInitBoard();
}

}  // namespace
