#include "engine/rules/special_traits.h"

#include <algorithm>

#include "engine/rules/rule_params.h"

namespace {

// One line per code; a new special game adds its line here.
// clang-format off
constexpr TSpecialGameTraits kRows[] = {
    {1, sgfSelection, {}, winOrdinary, scoreOrdinary, groupPipsOrFourHighCards},
    {2, sgfWasteDiscard, {prsDiscardByClick, prsDragOnly, prsEveryButtonLeft, prsOwnRightPress, prsOwnTableauPressGoesOn, ruleHintPressesTableau, ruleStockPressMayWin, ruleJokersFitAny}},
    {3, sgfSelection, {prsSelectCard, picSelectionInverted, ruleSelectionInSnapshots, rulePairsToFourteen, prsTopCardsOnly}},
    {4, sgfSelection, {prsSelectCard, prsSelectWasteCard, picSelectionInverted, rulePyramidSelection, rulePyramidSlots, ruleSelectionInSnapshots, ruleJokerPairsAny, rulePairsToThirteen}, winDiscardHoldsTheDeck},
    {7, sgfSelection, {prsStockAloneDeals}, winOrdinary, scoreOrdinary, groupTwoTopCardsToTarget},
    {8, sgfSelection, {prsGridNeighbours, picOwnStockMark}, winOrdinary, scoreOrdinary, groupNeighbourPairsOfRank},
    {9, sgfPokerSquare, {hkPokerSquareScore, ruleKeepsOwnPoints}, winEveryPileHolds},
    {10, sgfArithmetic, {hkFoundationNextCards}},
    {11, sgfOther, {ruleAcesFromReserve}},
    {12, sgfWasteDiscard, {prsDiscardByClick, prsDragOnly, prsOwnTableauPressGoesOn, ruleDiscardSound, ruleHintPressesTableau, ruleKingAndAceFollow}},
    {14, sgfSelection, {ruleTurnUpAfterGroup}, winOrdinary, scoreOrdinary, groupRankPairsWithWaste},
    {15, sgfWasteDiscard, {prsDiscardByClick, prsDragOnly, prsEveryButtonLeft, prsOwnRightPress, prsOwnTableauPressGoesOn, ruleHintPressesTableau, ruleStockPressMayWin, ruleKingAndAceFollow, ruleJokersFitAny}},
    {16, sgfSelection, {}, winOrdinary, scoreOrdinary, groupRankPairsPressedAnywhere},
    {17, sgfSelection, {}, winOrdinary, scoreOrdinary, groupElevensAndCourtTrios},
    {18, sgfSelection, {}, winOrdinary, scoreOrdinary, groupAcesAndCourtEighteens},
    {20, sgfSelection, {prsContiguousSelection}, winOrdinary, scoreOrdinary, groupTouchingTensTwentiesThirties},
    {21, sgfSelection, {prsContiguousSelection, prsNeighboursMatched}, winRowOfTwoLeft, scoreOrdinary, groupMatchedNeighbourPair},
    {22, sgfSelection, {prsContiguousSelection, prsNeighboursMatched, ruleHeartsPair}, winRowOfTwoLeft, scoreOrdinary, groupMatchedNeighbourPair},
    {23, sgfSelection, {prsContiguousSelection, hkDealGroups}, winOrdinary, scoreOrdinary, groupTouchingSevens},
    {24, sgfSelection, {}, winOrdinary, scoreOrdinary, groupNinesAndTenToKing},
    {25, sgfSelection, {prsTurnUpFaceDown, ruleTurnUpAfterRemoval}, winOrdinary, scoreOrdinary, groupTableauRankPairs},
    {26, sgfSelection, {prsTurnUpFaceDown, ruleTurnUpAfterRemoval}, winOrdinary, scoreOrdinary, groupTableauElevensAndCourtTrios},
    {27, sgfOther, {}, winOneCardEachPile},
    {28, sgfOther, {ruleDealCountsAsRedeal, ruleMissedPassesEnd}},
    {29, sgfGroupDiscard, {hkDiscardFourOfRank}},
    {30, sgfOther, {hkCourtCardToFoundation}},
    {31, sgfOther, {ruleWonAfterAnyMove}, winOneAceEachPile},
    {32, sgfGridGaps, {hkDropIntoGap, picTightGridOnSmallCards, prsOwnRightPress, prsOwnTableauRightPress}, winTwoRunsComplete, scoreTwoRuns},
    {33, sgfSelection, {prsOwnRightPress, prsOwnTableauPress, prsSelectCard, picSelectionInverted, ruleRefillAfterRemoval, ruleSelectionInSnapshots, prsChainSelection}},
    {34, sgfOther, {ruleWonAfterAnyMove}, winScoreReachesTarget, scoreBottomCodeMatches},
    {35, sgfOther, {ruleWonAfterAnyMove}, winScoreReachesTarget, scoreTenPerDiscard},
    {36, sgfMemory, {hkMemoryGameEnd, prsOwnTableauPress}, winScoreReachesTarget, scoreSequenceLength},
    {37, sgfMemory, {hkMemoryGameEnd, prsOwnTableauPress}, winScoreReachesTarget, scorePairsLessTurnDowns},
    {38, sgfMemory, {hkMemoryGameEnd, hkForgetMeNotCheck, hkForgetMeNotTimedStep}, winOrdinary, scoreForgetMeNotMatches},
    {39, sgfMemory, {hkMemoryGameEnd, prsOwnTableauPress}, winScoreReachesTarget, scoreSevenPerPair},
    {40, sgfClock, {hkTopCardToBottom, prsOwnTableauPressGoesOn, ruleBuildOnFaceDown, ruleLostWithKingsOnPile13}, winScoreReachesTarget, scoreRanksMatchingPileNumber},
    {41, sgfSelection, {prsContiguousSelection, prsEveryPressSelects, prsEmptyFoundationBeeps}, winFoundationsAfterFirstEmpty, scoreEmptyFoundationsAfterFirst, groupPipsMatchingCourts},
    {42, sgfIndicatorOnly, {hkPileCardCounts, ruleScoreAfterTableauMove, ruleWonAfterTableauMove}, winScoreReachesTarget, scoreRanksFollowingBottom},
    {43, sgfOther, {ruleScoreAfterTableauMove, ruleWonAfterTableauMove}, winNineDownPile, scoreNineDownPiles},
    {44, sgfArithmetic, {hkTopSumNinetyOne, ruleScoreAfterTableauMove, ruleWonAfterTableauMove, ruleWonAtDeal}, winTopSumNinetyOne, scoreTopSumNinetyOne},
    {45, sgfSelection, {picOwnStockMark}, winFourPilesHold, scoreOrdinary, groupSuitPairsInLine},
    {46, sgfGridGaps, {hkDropIntoGap, picDealFromBelow, prsOwnRightPress, prsOwnTableauRightPress}, winGridRunsReachTarget, scoreGridRuns},
    {47, sgfRowGaps, {ruleRemovesWholePiles, prsStockAloneDeals, prsFaceDownIgnored, ruleSelectionInPressOrder}, winScoreReachesTarget, scoreDiscardsOrAll, groupRankPairsTwoApart},
    {48, sgfSelection, {prsRowPair}, winOneCardBesideGaps, scoreSecondFoundationCounting, groupRowPair},
    {49, sgfOther, {prsStockNeedsFullFoundations, ruleLoneCardReturns, ruleScoreAfterTableauMove, ruleWonAfterTableauMove}, winFourCardsInFirst24, scoreFirst24Piles},
    {50, sgfArithmetic, {hkFoundationNextCards, ruleDoubledStarts}},
    {51, sgfOther, {prsStockNeedsEmptyPile}},
    {52, sgfOther, {ruleWonAfterReserveMove}, winEightInFirstReserve},
    {53, sgfOther, {picTableGrows, prsOwnTableauPressGoesOn}},
    {54, sgfOther, {prsOwnTableauPressGoesOn}},
    {55, sgfSelection, {}, winStockEmpty, scoreTableauCards},
    {56, sgfOther, {prsStockToFoundations, picReserveNumberedThirteen}},
    {57, sgfArithmetic, {prsExchangeTwoCards, picRowSums}, winGroupSums, scoreGroupSums},
    {58, sgfArithmetic, {}, winFiveFoundationSum, scoreFiveFoundationSum},
    {59, sgfPokerSquare, {hkPokerSquareScore, ruleKeepsOwnPoints}, winEveryPileHolds},
    {60, sgfOther, {hkSecondRowFilled}},
    {61, sgfOther, {prsOwnCardPress, prsTurnUpFaceDown, ruleTurnDownAfterThreeSeconds}},
    {62, sgfOther, {ruleWonAfterReserveMove}, winStockAndPiles1To9Empty, scoreReservesAndFoundations},
    {63, sgfOther, {ruleLoneCardReturns, ruleScoreAfterTableauMove, ruleWonAfterTableauMove}, winFourCardsInFirst24, scoreFirst24Piles},
    {64, sgfTenCount, {ruleSelectsBottomCards}, winStockAndPiles1To3Empty, scoreTenCountGroups},
    {65, sgfIndicatorOnly, {}, winStockAndWasteEmpty, scoreTableauAndFoundations},
    {66, sgfOther, {ruleOncePerGameMove}},
    {67, sgfSelection, {prsSelectCard, prsSelectWasteCard, picSelectionHeldImage, rulePyramidSelection, rulePyramidSlots, ruleSelectionInSnapshots, rulePairsToThirteen, prsSelectionMayCover}},
    {68, sgfIndicatorOnly, {hkFoundationSuits}},
    {69, sgfGroupDiscard, {hkRemoveFourOfAKind, ruleWonAfterTableauMove}},
    {70, sgfSelection, {prsNeighboursMatched}, winRowOfTwoLeft, scoreDiscardsCounting, groupCardBetweenMatches},
    {71, sgfSwap, {picOwnStockMark, ruleOncePerGameMove}},
    {72, sgfOther, {ruleWonAfterTableauMove}, winFiveCardsEachPile, scoreTableauCards},
    {73, sgfOther, {picOwnStockMarkUntilSpecialMove, prsStockRedealsWhenEmpty, ruleOncePerGameMove, ruleWonAfterTableauMove}, winCourtTriples,
     scoreCourtTriples},
    {74, sgfGridGaps, {hkDropIntoGap, picDealFromBelow, prsOwnRightPress, prsOwnTableauRightPress}, winColumnsTotalThirty, scoreGridColumns},
    {75, sgfSelection, {ruleCompactsTableauLeft}, winOrdinary, scoreOrdinary, groupThirteensInLine},
    {76, sgfCribbage, {hkCribbageRounds, prsKeepsFaceDownTop, ruleKeepsOwnPoints}, winOrdinary, scoreNone},
    {77, sgfCribbage, {hkCribbageSquareScore, ruleKeepsOwnPoints}, winEveryPileHolds, scoreNone},
    {78, sgfOther, {}},
    {79, sgfIndicatorOnly, {rulePileDirections, ruleWonAfterAnyMove}, winSequenceBonus, scoreSequenceBonus},
    {80, sgfOther, {prsStockFillsTableauRows, ruleStripTrailingGaps}},
    {81, sgfArithmetic, {prsExchangeTwoCards, prsStockAloneDeals}, winMagicSquare, scoreMagicSquare},
    {82, sgfArithmetic, {ruleScoreAfterTableauMove, ruleWonAfterTableauMove}, winStockWasteAndReservesEmpty, scoreTableauCardsOwn},
    {83, sgfSelection, {prsSelectCard, prsSelectWasteCard, picSelectionInverted, rulePyramidSelection, rulePyramidSlots, ruleSelectionInSnapshots, ruleSevensLeave}},
    {84, sgfSelection, {prsGridNeighbours, picOwnStockMark}, winOrdinary, scoreOrdinary, groupNeighbourPairsToThirteen},
    {85, sgfSelection, {}, winAtMostOneCardLeft, scoreOrdinary, groupTopRunsOfThree},
    {86, sgfGroupDiscard, {hkRemoveGridRun}},
    {87, sgfSelection, {prsSelectCard, prsSelectWasteCard, picSelectionInverted, rulePyramidSelection, rulePyramidSlots, ruleSelectionInSnapshots, rulePairsToThirteen, prsSelectionMayCover}, winOnlyGapsLeft},
    {88, sgfGroupDiscard, {hkDiscardMatchingPiles}},
    {89, sgfGroupDiscard, {hkCollapseGridColumns}},
    {90, sgfGroupDiscard, {hkCardFromUnderTop}},
    {91, sgfGroupDiscard, {prsExchangeTwoCards, prsStockAloneDeals}, winOrdinary, scoreSecondFoundation},
    {92, sgfGroupDiscard, {hkRankCircleAfterMove, ruleScoreAfterTableauMove, ruleWonAfterTableauMove}},
    {93, sgfArithmetic, {hkNextRankCaption}},
    {94, sgfOther, {}, winStockAndWasteEmpty},
    {95, sgfSelection, {prsGridNeighbours, picOwnStockMark, prsSelectedPressClears, ruleChainTakesTheRest}, winOrdinary, scoreOrdinary, groupNeighbourChainsOfFour},
    {96, sgfGridGaps, {hkDropInRowGrid, picDealFromBelow}, winRanksCountUp, scoreRankPlaces},
    {97, sgfGridGaps, {hkRowCardMoves}},
    {98, sgfGridGaps, {hkDropInRowGrid, picDealFromBelow, picWideRowSpread, ruleWonAtDeal}, winAlternatingPlaces, scoreAlternatingPlaces},
    {99, sgfGroupDiscard, {hkDiscardCoveredCard, ruleWonAfterTableauMove}, winBottomsOfOneColour, scoreCardsRemoved},
    {100, sgfClock, {hkTopCardToBottom, prsOwnTableauPressGoesOn, ruleBuildOnFaceDown, ruleLostWhenPilesRunOut}, winScoreReachesTarget, scoreBottomCardsOfPileRank},
    {101, sgfOther, {ruleWonAfterAnyMove}, winEveryPileHolds, scorePilesHoldingCards},
    {102, sgfJump, {}, winScoreReachesTarget, scoreTenPerDiscard},
    {103, sgfGroupDiscard, {hkRemoveTopPairsThirteen, ruleWonAfterTableauMove}},
    {104, sgfWasteDiscard, {prsDiscardByClick, prsDragOnly, prsEveryButtonLeft, prsFreeInTwoPyramids, prsOwnRightPress, prsOwnTableauPressGoesOn, ruleDiscardLeavesGap, rulePyramidSlots, ruleStockPressMayWin, ruleKingAndAceFollow, ruleJokersFitAny}, winOnlyGapsLeft, scoreTwoPyramids},
    {105, sgfOther, {ruleHintAllowsEveryTarget}},
    {106, sgfGroupDiscard, {hkCheckTopPairMatch, ruleWonAfterTableauMove}},
    {107, sgfOther, {ruleWonAfterTableauMove}, winStockAndWasteEmpty, scoreTableauCards},
    {108, sgfArithmetic, {hkEvaluateOperators, ruleWonAfterTableauMove}, winOrdinary, scoreOperators},
    {109, sgfGridGaps, {hkDropIntoGap, prsOwnRightPress, prsOwnTableauRightPress}, winTwoRunsComplete, scoreTwoRuns},
    {110, sgfOther, {ruleWonAfterTableauMove}, winStockAndWasteEmpty, scoreTableauAndFoundations},
    {111, sgfSelection, {}, winOrdinary, scoreOrdinary, groupOddTotalPairs},
    {112, sgfSelection, {prsGridPair, picElevenCardRows}, winRowOfTwoLeft, scoreDiscardsCounting, groupGridPair},
    {113, sgfGridGaps, {hkDropIntoGap, picDealFromBelow, picWideRowSpread, ruleWonAtDeal}, winCourtRowPlaces, scoreCourtRowPlaces},
    {114, sgfOther, {ruleSlotGaps}},
    {116, sgfOther, {}, winStockAndPiles17To22Empty, scoreFoundationsAndFirst16},
};
// clang-format on
static_assert(std::ranges::is_sorted(kRows, {}, &TSpecialGameTraits::code));
static_assert(std::ranges::adjacent_find(kRows, {}, &TSpecialGameTraits::code) == std::end(kRows));

constexpr TSpecialGameTraits kOrdinaryGame{};
}  // namespace

std::span<const TSpecialGameTraits> fnSpecialTraitRows() { return kRows; }

const TSpecialGameTraits& fnSpecialTraitsOf(int code) {
  const auto row = std::ranges::lower_bound(kRows, code, {}, &TSpecialGameTraits::code);
  return row != std::end(kRows) && row->code == code ? *row : kOrdinaryGame;
}

bool fnGameRedrawsStockAfterTableau(int gameCode) {
  constexpr int kStockRedrawnGame = 3;
  return gameCode == kStockRedrawnGame;
}

const TSpecialGameTraits& fnCurrentSpecialTraits() { return fnSpecialTraitsOf(RuleParams[rpSpecialGameCode]); }
