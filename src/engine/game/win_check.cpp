#include "engine/game/win_check.h"

#include <algorithm>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_tally.h"
#include "engine/game/end_game.h"
#include "engine/rules/rule_params.h"
#include "engine/game/score.h"
#include "engine/ports/score_view.h"
#include "engine/ports/special_hooks.h"
#include "engine/rules/special_patterns.h"
#include "engine/rules/special_traits.h"

namespace {
using TPileTest = bool (*)(const TPileString&);

bool everyTableauPile(TPileTest test) {
  const auto piles = fnTableauOfGame();
  return std::all_of(piles.begin(), piles.end(), test);
}

int tableauPilesHolding() {
  const auto piles = fnTableauOfGame();
  return static_cast<int>(std::count_if(piles.begin(), piles.end(), [](const TPileString& p) { return !p.empty(); }));
}

bool stockAndWasteEmpty() { return fnStockCount() == 0 && fnWasteCount() == 0; }

bool scoreReachesTarget() { return fnStrToIntDef(fnReadCfgField(m_Score), 0) >= RuleParams[rpTargetScore]; }

bool twoRunsComplete() {
  const TPileString& first = fnTableauPile(1);
  if (fnCodeAtPosition(first, fnCardCount(first) - 1) != kNoCard) return false;
  return everyTableauPile([](const TPileString& pile) {
    return fnCardRank(fnCodeAtPosition(pile, 0)) == 2 && fnTwoRunLength(pile) == fnCardCount(pile) - 1;
  });
}

bool courtTriplesComplete() {
  if (!stockAndWasteEmpty()) return false;
  const auto foundations = fnFoundationsOfGame();
  if (!std::all_of(foundations.begin(), foundations.end(), [](const TPileString& p) { return fnCardCount(p) == 10; }))
    return false;
  return everyTableauPile([](const TPileString& pile) {
    return fnCardCount(pile) == 3 && fnCardRank(fnCodeAtPosition(pile, 0)) == 13 &&
           fnCardRank(fnCodeAtPosition(pile, 1)) == 12 && fnCardRank(fnCodeAtPosition(pile, 2)) == 11;
  });
}

// Each column, read from pile 1 to 4, has no gap after a card and totals 30;
// a column of gaps passes.
bool gridColumnsTotalThirty() {
  for (int column = 0; column < kGridColumns; ++column) {
    std::array<int, 4> codes{};
    if (!fnGridColumn(column, codes)) return false;
    bool cardSeen = false;
    int total = 0;
    for (int code : codes) {
      if (code == kNoCard) {
        if (cardSeen) return false;
        continue;
      }
      cardSeen = true;
      total += fnCardRank(code);
    }
    if (cardSeen && total != kGridRankTotal) return false;
  }
  return true;
}

bool ranksCountUp(const TPileString& pile) {
  for (int position = 0; position < fnCardCount(pile); ++position)
    if (fnCardRank(fnCodeAtPosition(pile, position)) != position + 1) return false;
  return true;
}

bool bottomCardsOfOneColour() {
  int colours = 0;  // bit 1 red, bit 2 black
  for (const auto& pile : fnTableauOfGame()) {
    const int bottom = fnCodeAtPosition(pile, 0);
    if (fnIsRedCardCode(bottom)) colours |= 1;
    if (fnIsBlackCardCode(bottom)) colours |= 2;
  }
  return colours != 3;
}

template <size_t N>
bool placesHold(const TPileString& pile, const std::array<TCardPlace, N>& places) {
  return std::all_of(places.begin(), places.end(), [&](const TCardPlace& p) { return fnPlaceHolds(pile, p); });
}

void announceWin() {
  if (!fnSpecialHas(hkTopSumNinetyOne)) return;
  // A win taken back before the end tells nothing.
  fnTellAtEnd([] {
    if (fnIsGameWon()) fnScoreView().showMessageBox("Game won", "Your sequence is equal to 91.\rThe game is won.");
  });
}
}  // namespace

bool fnIsDefaultGameWon() {
  if (!stockAndWasteEmpty()) return false;
  const bool gapsEmpty = fnSpecialHas(rulePyramidSlots);
  const auto piles = fnTableauOfGame();
  if (!std::all_of(piles.begin(), piles.end(),
                   [&](const TPileString& p) { return p.empty() || (gapsEmpty && fnHoldsOnlyGaps(p)); }))
    return false;
  return fnAllEmpty(fnReservesOfGame());
}

bool fnIsGameWon() {
  auto& hooks = fnSpecialGames();
  int ignoredScore = 0;
  switch (fnCurrentSpecialTraits().win) {
    case winDiscardHoldsTheDeck:
      if (RuleParams[rpJokerCount] != 1) return fnIsDefaultGameWon();
      return fnDiscardCount() == 52 || fnDiscardCount() == 53;
    case winEveryPileHolds: return everyTableauPile([](const TPileString& p) { return !p.empty(); });
    case winRowOfTwoLeft: return fnStockCount() == 0 && fnCardCount(fnTableauPile(1)) <= 4;
    case winOneCardEachPile:
      return stockAndWasteEmpty() && everyTableauPile([](const TPileString& p) { return fnCardCount(p) == 1; });
    case winOneAceEachPile:
      return fnStockCount() == 0 && everyTableauPile([](const TPileString& p) {
               return fnCardCount(p) == 1 && fnCardRank(fnCodeAtPosition(p, 0)) == 1;
             });
    case winTwoRunsComplete: return twoRunsComplete();
    case winScoreReachesTarget: return scoreReachesTarget();
    case winFoundationsAfterFirstEmpty:
      return fnAllEmpty(fnPileRange(FoundationPiles, 2, RuleParams[rpFoundationCount]));
    case winNineDownPile: {
      const auto piles = fnTableauOfGame();
      return std::any_of(piles.begin(), piles.end(), fnIsNineDownPile);
    }
    case winTopSumNinetyOne: return hooks.isTopSumNinetyOne();
    case winFourPilesHold: return tableauPilesHolding() == 4;
    case winGridRunsReachTarget: return hooks.countGridRuns() >= RuleParams[rpTargetScore];
    case winOneCardBesideGaps: return fnStockCount() == 0 && fnCardsBesideGaps(fnTableauPile(1)) == 1;
    case winFourCardsInFirst24: {
      const auto piles = fnPileRange(TableauPiles, 1, 24);
      return std::all_of(piles.begin(), piles.end(), [](const TPileString& p) { return fnCardCount(p) == 4; });
    }
    case winEightInFirstReserve:
      return stockAndWasteEmpty() && fnAllEmpty(fnTableauOfGame()) && fnCardCount(ReservePiles[0]) == 8;
    case winStockEmpty: return fnStockCount() == 0;
    case winGroupSums: return hooks.checkGroupSums(ignoredScore);
    case winFiveFoundationSum: return hooks.checkFiveFoundationSum(ignoredScore);
    case winStockAndPiles1To9Empty: return fnStockCount() == 0 && fnAllEmpty(fnPileRange(TableauPiles, 1, 9));
    case winStockAndPiles1To3Empty: return fnStockCount() == 0 && fnAllEmpty(fnPileRange(TableauPiles, 1, 3));
    case winStockAndWasteEmpty: return stockAndWasteEmpty();
    case winFiveCardsEachPile: return everyTableauPile([](const TPileString& p) { return fnCardCount(p) == 5; });
    case winCourtTriples: return courtTriplesComplete();
    case winColumnsTotalThirty: return gridColumnsTotalThirty();
    case winSequenceBonus: return fnSequenceBonus(ignoredScore);
    case winMagicSquare: return hooks.checkMagicSquare(ignoredScore);
    case winStockWasteAndReservesEmpty: return stockAndWasteEmpty() && fnAllEmpty(fnReservesOfGame());
    case winAtMostOneCardLeft:
      return tableauPilesHolding() <= 1 && everyTableauPile([](const TPileString& p) { return fnCardCount(p) <= 1; });
    case winOnlyGapsLeft: return everyTableauPile(fnHoldsOnlyGaps);
    case winRanksCountUp: return everyTableauPile(ranksCountUp);
    case winAlternatingPlaces:
      return everyTableauPile([](const TPileString& p) { return placesHold(p, kAlternatingPlaces); });
    case winBottomsOfOneColour: return bottomCardsOfOneColour();
    case winCourtRowPlaces:
      return everyTableauPile([](const TPileString& p) {
        return fnCodeAtPosition(p, kCourtRowGap) == kNoCard && placesHold(p, kCourtRowPlaces);
      });
    case winStockAndPiles17To22Empty: return fnStockCount() == 0 && fnAllEmpty(fnPileRange(TableauPiles, 17, 22));
    case winOrdinary: return fnIsDefaultGameWon();
  }
  return fnIsDefaultGameWon();
}

bool fnRefreshWonFlag() {
  const bool won = fnIsGameWon();
  if (won && !fnGetStateFlag(sfGameWon)) {
    // The game's time is the time of its winning move, whatever is shown
    // before its end.
    fnStopClockAtDecision();
    announceWin();
  }
  fnSetStateFlag(sfGameWon, won);
  return won;
}
