#include "engine/rules/special_traits.h"

#include <algorithm>

#include "engine/rules/rule_params.h"

namespace {

// One line per code; a new special game adds its line here.
// clang-format off
constexpr TSpecialGameTraits kRows[] = {
    {1, sgfSelection, {}},
    {2, sgfWasteDiscard, {prsDiscardByClick, prsDragOnly}},
    {3, sgfSelection, {prsSelectCard, picSelectionInverted, ruleSelectionInSnapshots}},
    {4, sgfSelection, {prsSelectCard, picSelectionInverted, rulePyramidSelection, rulePyramidSlots, ruleSelectionInSnapshots}, winDiscardHoldsTheDeck},
    {7, sgfSelection, {}},
    {8, sgfSelection, {prsGridNeighbours, picOwnStockMark}},
    {9, sgfPokerSquare, {hkPokerSquareScore, ruleKeepsOwnPoints}, winEveryPileHolds},
    {10, sgfArithmetic, {hkFoundationNextCards}},
    {11, sgfOther, {ruleAcesFromReserve}},
    {12, sgfWasteDiscard, {prsDiscardByClick, prsDragOnly, ruleDiscardSound}},
    {14, sgfSelection, {}},
    {15, sgfWasteDiscard, {prsDiscardByClick, prsDragOnly}},
    {16, sgfSelection, {}},
    {17, sgfSelection, {}},
    {18, sgfSelection, {}},
    {19, sgfOther, {ruleDropsTryNoTarget}},
    {20, sgfSelection, {prsContiguousSelection}},
    {21, sgfSelection, {prsContiguousSelection, prsNeighboursMatched}, winRowOfTwoLeft},
    {22, sgfSelection, {prsContiguousSelection, prsNeighboursMatched, ruleHeartsPair}, winRowOfTwoLeft},
    {23, sgfSelection, {prsContiguousSelection, hkDealGroups}},
    {24, sgfSelection, {}},
    {25, sgfSelection, {prsTurnUpFaceDown, ruleTurnUpAfterRemoval}},
    {26, sgfSelection, {prsTurnUpFaceDown, ruleTurnUpAfterRemoval}},
    {27, sgfOther, {}, winOneCardEachPile},
    {28, sgfOther, {ruleDealCountsAsRedeal}},
    {29, sgfGroupDiscard, {hkDiscardFourOfRank}},
    {30, sgfOther, {hkCourtCardToFoundation}},
    {31, sgfOther, {ruleWonAfterAnyMove}, winOneAceEachPile},
    {32, sgfGridGaps, {hkDropIntoGap, picTightGridOnSmallCards}, winTwoRunsComplete, scoreTwoRuns},
    {33, sgfSelection, {prsSelectCard, picSelectionInverted, ruleRefillAfterRemoval, ruleSelectionInSnapshots}},
    {34, sgfOther, {ruleWonAfterAnyMove}, winScoreReachesTarget, scoreBottomCodeMatches},
    {35, sgfOther, {ruleWonAfterAnyMove}, winScoreReachesTarget, scoreTenPerDiscard},
    {36, sgfMemory, {hkMemoryGameEnd}, winScoreReachesTarget, scoreSequenceLength},
    {37, sgfMemory, {hkMemoryGameEnd}, winScoreReachesTarget, scorePairsLessTurnDowns},
    {38, sgfMemory, {hkMemoryGameEnd, hkForgetMeNotCheck, hkForgetMeNotTimedStep}, winOrdinary, scoreForgetMeNotMatches},
    {39, sgfMemory, {hkMemoryGameEnd}, winScoreReachesTarget, scoreSevenPerPair},
    {40, sgfClock, {hkTopCardToBottom, ruleBuildOnFaceDown, ruleLostWithKingsOnPile13}, winScoreReachesTarget, scoreRanksMatchingPileNumber},
    {41, sgfSelection, {prsContiguousSelection}, winFoundationsAfterFirstEmpty, scoreEmptyFoundationsAfterFirst},
    {42, sgfIndicatorOnly, {hkPileCardCounts, ruleScoreAfterTableauMove, ruleWonAfterTableauMove}, winScoreReachesTarget, scoreRanksFollowingBottom},
    {43, sgfOther, {ruleScoreAfterTableauMove, ruleWonAfterTableauMove}, winNineDownPile, scoreNineDownPiles},
    {44, sgfArithmetic, {hkTopSumNinetyOne, ruleScoreAfterTableauMove, ruleWonAfterTableauMove, ruleWonAtDeal}, winTopSumNinetyOne, scoreTopSumNinetyOne},
    {45, sgfSelection, {picOwnStockMark}, winFourPilesHold},
    {46, sgfGridGaps, {hkDropIntoGap, picDealFromBelow}, winGridRunsReachTarget, scoreGridRuns},
    {47, sgfRowGaps, {ruleRemovesWholePiles}, winScoreReachesTarget, scoreDiscardsOrAll},
    {48, sgfSelection, {prsRowPair}, winOneCardBesideGaps, scoreSecondFoundationCounting},
    {49, sgfOther, {prsStockNeedsFullFoundations, ruleLoneCardReturns, ruleScoreAfterTableauMove, ruleWonAfterTableauMove}, winFourCardsInFirst24, scoreFirst24Piles},
    {50, sgfArithmetic, {hkFoundationNextCards, ruleDoubledStarts}},
    {51, sgfOther, {prsStockNeedsEmptyPile}},
    {52, sgfOther, {ruleWonAfterReserveMove}, winEightInFirstReserve},
    {53, sgfOther, {picTableGrows}},
    {54, sgfOther, {}},
    {55, sgfSelection, {}, winStockEmpty, scoreTableauCards},
    {56, sgfOther, {prsStockToFoundations}},
    {57, sgfArithmetic, {prsExchangeTwoCards, picRowSums}, winGroupSums, scoreGroupSums},
    {58, sgfArithmetic, {}, winFiveFoundationSum, scoreFiveFoundationSum},
    {59, sgfPokerSquare, {hkPokerSquareScore, ruleKeepsOwnPoints}, winEveryPileHolds},
    {60, sgfOther, {hkSecondRowFilled}},
    {61, sgfOther, {prsTurnUpFaceDown, ruleTurnDownAfterThreeSeconds}},
    {62, sgfOther, {ruleWonAfterReserveMove}, winStockAndPiles1To9Empty, scoreReservesAndFoundations},
    {63, sgfOther, {ruleLoneCardReturns, ruleScoreAfterTableauMove, ruleWonAfterTableauMove}, winFourCardsInFirst24, scoreFirst24Piles},
    {64, sgfTenCount, {ruleSelectsBottomCards}, winStockAndPiles1To3Empty, scoreTenCountGroups},
    {65, sgfIndicatorOnly, {}, winStockAndWasteEmpty, scoreTableauAndFoundations},
    {66, sgfOther, {}},
    {67, sgfSelection, {prsSelectCard, picSelectionHeldImage, rulePyramidSelection, rulePyramidSlots, ruleSelectionInSnapshots}},
    {68, sgfIndicatorOnly, {hkFoundationSuits}},
    {69, sgfGroupDiscard, {hkRemoveFourOfAKind, ruleWonAfterTableauMove}},
    {70, sgfSelection, {prsNeighboursMatched}, winRowOfTwoLeft, scoreDiscardsCounting},
    {71, sgfSwap, {picOwnStockMark}},
    {72, sgfOther, {ruleWonAfterTableauMove}, winFiveCardsEachPile, scoreTableauCards},
    {73, sgfOther, {picOwnStockMarkUntilSpecialMove, ruleWonAfterTableauMove}, winCourtTriples, scoreCourtTriples},
    {74, sgfGridGaps, {hkDropIntoGap, picDealFromBelow}, winColumnsTotalThirty, scoreGridColumns},
    {75, sgfSelection, {}},
    {76, sgfCribbage, {hkCribbageRounds, ruleKeepsOwnPoints}, winOrdinary, scoreNone},
    {77, sgfCribbage, {hkCribbageSquareScore, ruleKeepsOwnPoints}, winEveryPileHolds, scoreNone},
    {78, sgfOther, {}},
    {79, sgfIndicatorOnly, {rulePileDirections, ruleWonAfterAnyMove}, winSequenceBonus, scoreSequenceBonus},
    {80, sgfOther, {ruleStripTrailingGaps}},
    {81, sgfArithmetic, {prsExchangeTwoCards}, winMagicSquare, scoreMagicSquare},
    {82, sgfArithmetic, {ruleScoreAfterTableauMove, ruleWonAfterTableauMove}, winStockWasteAndReservesEmpty, scoreTableauCardsOwn},
    {83, sgfSelection, {prsSelectCard, picSelectionInverted, rulePyramidSelection, rulePyramidSlots, ruleSelectionInSnapshots}},
    {84, sgfSelection, {prsGridNeighbours, picOwnStockMark}},
    {85, sgfSelection, {}, winAtMostOneCardLeft},
    {86, sgfGroupDiscard, {hkRemoveGridRun}},
    {87, sgfSelection, {prsSelectCard, picSelectionInverted, rulePyramidSelection, rulePyramidSlots, ruleSelectionInSnapshots}, winOnlyGapsLeft},
    {88, sgfGroupDiscard, {hkDiscardMatchingPiles}},
    {89, sgfGroupDiscard, {hkCollapseGridColumns}},
    {90, sgfGroupDiscard, {hkCardFromUnderTop}},
    {91, sgfGroupDiscard, {prsExchangeTwoCards}, winOrdinary, scoreSecondFoundation},
    {92, sgfGroupDiscard, {hkRankCircleAfterMove, ruleScoreAfterTableauMove, ruleWonAfterTableauMove}},
    {93, sgfArithmetic, {hkNextRankCaption}},
    {94, sgfOther, {}, winStockAndWasteEmpty},
    {95, sgfSelection, {prsGridNeighbours, picOwnStockMark}},
    {96, sgfGridGaps, {hkDropInRowGrid, picDealFromBelow}, winRanksCountUp, scoreRankPlaces},
    {97, sgfGridGaps, {hkRowCardMoves}},
    {98, sgfGridGaps, {hkDropInRowGrid, picDealFromBelow, picWideRowSpread, ruleWonAtDeal}, winAlternatingPlaces, scoreAlternatingPlaces},
    {99, sgfGroupDiscard, {hkDiscardCoveredCard, ruleWonAfterTableauMove}, winBottomsOfOneColour, scoreCardsRemoved},
    {100, sgfClock, {hkTopCardToBottom, ruleBuildOnFaceDown, ruleLostWhenPilesRunOut}, winScoreReachesTarget, scoreBottomCardsOfPileRank},
    {101, sgfOther, {ruleWonAfterAnyMove}, winEveryPileHolds, scorePilesHoldingCards},
    {102, sgfJump, {}, winScoreReachesTarget, scoreTenPerDiscard},
    {103, sgfGroupDiscard, {hkRemoveTopPairsThirteen, ruleWonAfterTableauMove}},
    {104, sgfWasteDiscard, {prsDiscardByClick, prsDragOnly, prsFreeInTwoPyramids, ruleDiscardLeavesGap, rulePyramidSlots}, winOnlyGapsLeft, scoreTwoPyramids},
    {105, sgfOther, {}},
    {106, sgfGroupDiscard, {hkCheckTopPairMatch, ruleWonAfterTableauMove}},
    {107, sgfOther, {ruleWonAfterTableauMove}, winStockAndWasteEmpty, scoreTableauCards},
    {108, sgfArithmetic, {hkEvaluateOperators, ruleWonAfterTableauMove}, winOrdinary, scoreOperators},
    {109, sgfGridGaps, {hkDropIntoGap}, winTwoRunsComplete, scoreTwoRuns},
    {110, sgfOther, {ruleWonAfterTableauMove}, winStockAndWasteEmpty, scoreTableauAndFoundations},
    {111, sgfSelection, {}},
    {112, sgfSelection, {prsGridPair, picElevenCardRows}, winRowOfTwoLeft, scoreDiscardsCounting},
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

const TSpecialGameTraits& fnCurrentSpecialTraits() { return fnSpecialTraitsOf(RuleParams[rpSpecialGameCode]); }
