#include <algorithm>
#include <array>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_tally.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/undo_history.h"
#include "engine/rules/rule_params.h"
#include "engine/game/score.h"
#include "engine/ports/special_hooks.h"
#include "engine/rules/special_patterns.h"
#include "engine/rules/special_traits.h"
#include "engine/ports/table_view.h"

namespace {
constexpr int kPointsPerCard = 5;

int cardsInGame() { return fnRuleParam(rpCardCount); }
// The games that charge per move charge for the moves that stand: an undone
// move gives its charge back, though the move counter keeps counting it.
int movesStanding() { return fnUndoStepCount(); }

// A real card of the rank, face up, at the position.
bool isFaceUpOfRank(const TPileString& pile, int position, int rank) {
  const int code = fnCodeAtPosition(pile, position);
  return code >= 1 && fnCardRank(code) == rank && !fnIsCardFaceDown(code);
}

int bottomCodeMatches() {
  int points = 0;
  for (int number = 1; number <= fnTableauPilesInUse(); ++number) {
    const int bottom = fnCodeAtPosition(fnTableauPile(number), 0);
    if (bottom != number && bottom != number + 13) break;  // an empty pile reads -1
    points += 10;
  }
  return points;
}

int ranksMatchingPileNumber() {
  int cards = 0;
  for (int number = 1; number <= fnTableauPilesInUse(); ++number)
    cards += fnFaceUpCardsOfRank(fnTableauPile(number), number);
  return cards;
}

// Positions whose rank continues, one up and King to Ace, from the bottom card's.
int ranksFollowingBottom() {
  int cards = 0;
  for (const auto& pile : fnTableauOfGame()) {
    int expected = fnCardRank(fnCodeAtPosition(pile, 0));
    if (expected < 1 || expected > 13) continue;
    for (int position = 0; position < fnCardCount(pile); ++position, expected = fnNextRank(expected))
      if (fnCardRank(fnCodeAtPosition(pile, position)) == expected) ++cards;
  }
  return cards;
}

int nineDownPiles() {
  const auto piles = fnTableauOfGame();
  return static_cast<int>(std::count_if(piles.begin(), piles.end(), fnIsNineDownPile));
}

int emptyFoundationsFromSecond() {
  const auto piles = fnPileRange(FoundationPiles, 2, fnRuleParam(rpFoundationCount));
  return static_cast<int>(std::count_if(piles.begin(), piles.end(), [](const TPileString& p) { return p.empty(); }));
}

// The discard pile's cards, one group per step of the undo history that laid
// some, and the cards laid since the last step as a last group.
int tenCountGroups() {
  auto& hooks = fnSpecialGames();
  const auto& history = fnScoreUndoStock();
  constexpr size_t kSnapshotWidth = 4;
  int total = 0;
  std::string previous;
  for (size_t line = kDiscardSlot; line < history.size(); line += kStockGroupSize) {
    const std::string& current = history[line];
    if (current == previous) continue;
    if (current.size() > previous.size())
      total += hooks.tenCountPartialScore(current.substr(previous.size()), kSnapshotWidth);
    previous = current;
  }
  const std::string& live = StockPiles[kDiscardSlot];
  const size_t recorded = previous.size() / kSnapshotWidth * kCodeWidth;
  if (live.size() > recorded) total += hooks.tenCountPartialScore(live.substr(recorded), kCodeWidth);
  return total;
}

int courtTriplePoints() {
  int points = 0;
  for (const auto& pile : fnTableauOfGame())
    for (int position = 0; position < 3 && isFaceUpOfRank(pile, position, 13 - position); ++position)
      points += kPointsPerCard;
  return points;
}

// Before the first drawing of the table there are no columns to mark.
int gridColumnScore() {
  if (MainGame.m_bTableDrawn != 1) return 0;
  constexpr int kColumnPoints = 20;
  int score = -cardsInGame() + kColumnPoints;
  for (int column = 0; column < kGridColumns; ++column) {
    std::array<int, 4> codes{};
    if (!fnGridColumn(column, codes) || std::count(codes.begin(), codes.end(), kNoCard) > 0) continue;
    int total = 0;
    for (int code : codes) total += fnCardRank(code);
    if (total == kGridRankTotal) score += kColumnPoints;
  }
  fnTableView().drawColumnSums();
  return score;
}

int rankPlacePoints() {
  static constexpr std::array<int, 14> kValueOfRank{0, 3, 5, 3, 5, 3, 5, 3, 5, 3, 5, 3, 9, 10};
  int points = 0;
  for (const auto& pile : fnTableauOfGame())
    for (int rank = 1; rank <= 13; ++rank)
      if (fnCardRank(fnCodeAtPosition(pile, rank - 1)) == rank) points += kValueOfRank[static_cast<size_t>(rank)];
  return points;
}

template <size_t N>
int placesHeld(const std::array<TCardPlace, N>& places) {
  int held = 0;
  for (const auto& pile : fnTableauOfGame())
    for (const auto& place : places)
      if (fnPlaceHolds(pile, place)) ++held;
  return held;
}

// Pile n scores when its bottom card is face up and the pile's empty rule
// would take it as a first card.
// Code 100: pile n wants a face-up bottom card of rank n, counting 1 to 10
// and again from 1.
int bottomCardsOfThePileRank() {
  int piles = 0;
  for (int i = 0; i < fnTableauPilesInUse(); ++i) {
    const int bottom = fnCodeAtPosition(fnTableauPile(i + 1), 0);
    if (bottom < 1 || fnIsCardFaceDown(bottom)) continue;
    if (fnCardRank(bottom) == i % 10 + 1) ++piles;
  }
  return piles;
}

int pilesHoldingCards() {
  const auto piles = fnTableauOfGame();
  return static_cast<int>(std::count_if(piles.begin(), piles.end(), [](const TPileString& p) { return !p.empty(); }));
}

int cardsBesideGapsInTableau() {
  int cards = 0;
  for (const auto& pile : fnTableauOfGame()) cards += fnCardsBesideGaps(pile);
  return cards;
}

int defaultStartValue() {
  switch (fnRuleParam(rpStrippedDeck)) {
    case 0: return -cardsInGame();
    case 1: return cardsInGame() == 104 ? -64 : -32;
    case 2: return -28;
    case 3: return -84;
    default: return 0;
  }
}
}  // namespace

int fnDefaultScore() {
  if (fnReadCfgField(m_ScoreKind) != "01") return 0;
  return defaultStartValue() + kPointsPerCard * (fnRuleParam(rpScoreCounting) - fnRuleParam(rpJokerCount) +
                                                 fnDiscardCount() + fnCardCount(fnFoundationsOfGame()));
}

bool fnSequenceBonus(int& score) {
  constexpr int kLongestRun = 13;
  bool won = fnCardCount(fnTableauPile(1)) == 0 && fnCardCount(fnTableauPile(2)) == 0 && fnStockCount() == 0;
  score = -cardsInGame();
  for (const auto& pile : fnPileRange(TableauPiles, 3, fnTableauPilesInUse())) {
    if (fnCardCount(pile) > kLongestRun) won = false;
    const int length = std::min(fnCardCount(pile), kLongestRun);
    for (int position = 0; position < length; ++position) {
      const int code = fnCodeAtPosition(pile, position);
      const int below = fnCodeAtPosition(pile, position - 1);
      const bool continues =
          position == 0 ? fnCardRank(code) == 13
                        : fnCardRank(code) == fnCardRank(below) - 1 && fnIsRedCardCode(code) != fnIsRedCardCode(below);
      if (!continues) {
        won = false;
        break;
      }
      score += kPointsPerCard;
    }
  }
  return won;
}

int fnComputeScore() {
  auto& hooks = fnSpecialGames();
  const int N = cardsInGame();
  const int counting = kPointsPerCard * fnRuleParam(rpScoreCounting);
  const int turnDowns = MainGame.m_TurnDownCount;
  int score = 0;
  switch (fnCurrentSpecialTraits().score) {
    case scoreTwoRuns: {
      int run = 0;
      for (const auto& pile : fnTableauOfGame()) run += fnTwoRunLength(pile);
      return -N + counting + kPointsPerCard * run;
    }
    case scoreBottomCodeMatches: return -N + bottomCodeMatches();
    case scoreTenPerDiscard: return -N + 10 * fnDiscardCount();
    case scoreSequenceLength: return -52 + 15 * hooks.sequenceLength() - turnDowns;
    case scorePairsLessTurnDowns: return -52 - 2 * turnDowns + 10 * (fnDiscardCount() / 2);
    case scoreForgetMeNotMatches: return -N + 10 * hooks.countForgetMeNotMatches();
    case scoreSevenPerPair: return -52 - turnDowns + 7 * (fnDiscardCount() / 2);
    case scoreRanksMatchingPileNumber: return -N + kPointsPerCard * ranksMatchingPileNumber();
    case scoreEmptyFoundationsAfterFirst: return -N + 20 * emptyFoundationsFromSecond();
    case scoreRanksFollowingBottom: return -N + kPointsPerCard * ranksFollowingBottom();
    case scoreNineDownPiles: return -N + 225 * nineDownPiles();
    case scoreTopSumNinetyOne: return hooks.isTopSumNinetyOne() ? 150 : -N;
    case scoreGridRuns: return hooks.countGridRuns();
    case scoreDiscardsOrAll:
      if (fnAllEmpty(fnTableauOfGame())) return -N + kPointsPerCard * N;
      return -N + kPointsPerCard * fnDiscardCount();
    case scoreSecondFoundationCounting: return -N + counting + kPointsPerCard * fnCardCount(fnFoundationPile(2));
    case scoreFirst24Piles: return -N + counting + kPointsPerCard * fnCardCount(fnPileRange(TableauPiles, 1, 24));
    case scoreTableauCards: return -N + kPointsPerCard * fnCardCount(fnTableauOfGame());
    case scoreGroupSums: hooks.checkGroupSums(score); return score;
    case scoreFiveFoundationSum: hooks.checkFiveFoundationSum(score); return score;
    case scoreReservesAndFoundations:
      return -N + kPointsPerCard * (fnCardCount(fnReservesOfGame()) + fnCardCount(fnFoundationsOfGame()));
    case scoreTenCountGroups: return -N + tenCountGroups();
    case scoreTableauAndFoundations:
      return -N + kPointsPerCard * (fnCardCount(fnTableauOfGame()) + fnCardCount(fnFoundationsOfGame()));
    case scoreDiscardsCounting: return -N + counting + kPointsPerCard * fnDiscardCount();
    case scoreCourtTriples: return -N + kPointsPerCard * fnCardCount(fnFoundationsOfGame()) + courtTriplePoints();
    case scoreGridColumns: return gridColumnScore();
    // The cribbage routines keep the score; an undo or a repaint leaves it.
    case scoreNone: return fnStrToIntDef(fnReadCfgField(m_Score), 0);
    case scoreSequenceBonus: fnSequenceBonus(score); return score;
    case scoreMagicSquare: hooks.checkMagicSquare(score); return score;
    case scoreTableauCardsOwn: return hooks.scoreTableauCards();
    case scoreSecondFoundation: return -N + kPointsPerCard * fnCardCount(fnFoundationPile(2));
    case scoreRankPlaces: return -N + rankPlacePoints();
    case scoreAlternatingPlaces: return -52 + 10 * placesHeld(kAlternatingPlaces) - kPointsPerCard * movesStanding();
    case scoreCardsRemoved: return -52 + 20 * fnDiscardCount() - kPointsPerCard * movesStanding();
    case scoreBottomCardsOfPileRank: return -40 + kPointsPerCard * bottomCardsOfThePileRank();
    case scorePilesHoldingCards: return -104 + kPointsPerCard * pilesHoldingCards();
    case scoreTwoPyramids: return -52 + 10 * (30 - cardsBesideGapsInTableau());
    case scoreOperators: return -36 + kPointsPerCard * fnDiscardCount();
    case scoreCourtRowPlaces: return -52 + 10 * placesHeld(kCourtRowPlaces) - movesStanding();
    case scoreFoundationsAndFirst16:
      return -104 +
             kPointsPerCard * (fnCardCount(fnFoundationsOfGame()) + fnCardCount(fnPileRange(TableauPiles, 1, 16)));
    case scoreOrdinary: return fnDefaultScore();
  }
  return fnDefaultScore();
}
