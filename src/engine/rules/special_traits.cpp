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
    {4, sgfSelection, {prsSelectCard, picSelectionInverted, rulePyramidSelection, rulePyramidSlots, ruleSelectionInSnapshots}},
    {7, sgfSelection, {}},
    {8, sgfSelection, {prsGridNeighbours, picOwnStockMark}},
    {9, sgfPokerSquare, {hkPokerSquareScore, ruleKeepsOwnPoints}},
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
    {21, sgfSelection, {prsContiguousSelection, prsNeighboursMatched}},
    {22, sgfSelection, {prsContiguousSelection, prsNeighboursMatched, ruleHeartsPair}},
    {23, sgfSelection, {prsContiguousSelection, hkDealGroups}},
    {24, sgfSelection, {}},
    {25, sgfSelection, {prsTurnUpFaceDown, ruleTurnUpAfterRemoval}},
    {26, sgfSelection, {prsTurnUpFaceDown, ruleTurnUpAfterRemoval}},
    {27, sgfOther, {}},
    {28, sgfOther, {ruleDealCountsAsRedeal}},
    {29, sgfGroupDiscard, {hkDiscardFourOfRank}},
    {30, sgfOther, {hkCourtCardToFoundation}},
    {31, sgfOther, {ruleWonAfterAnyMove}},
    {32, sgfGridGaps, {hkDropIntoGap, picTightGridOnSmallCards}},
    {33, sgfSelection, {prsSelectCard, picSelectionInverted, ruleRefillAfterRemoval, ruleSelectionInSnapshots}},
    {34, sgfOther, {ruleWonAfterAnyMove}},
    {35, sgfOther, {ruleWonAfterAnyMove}},
    {36, sgfMemory, {hkMemoryGameEnd}},
    {37, sgfMemory, {hkMemoryGameEnd}},
    {38, sgfMemory, {hkMemoryGameEnd, hkForgetMeNotCheck}},
    {39, sgfMemory, {hkMemoryGameEnd}},
    {40, sgfClock, {hkTopCardToBottom, ruleBuildOnFaceDown, ruleLostWithKingsOnPile13}},
    {41, sgfSelection, {prsContiguousSelection}},
    {42, sgfIndicatorOnly, {hkPileCardCounts, ruleScoreAfterTableauMove, ruleWonAfterTableauMove}},
    {43, sgfOther, {ruleScoreAfterTableauMove, ruleWonAfterTableauMove}},
    {44, sgfArithmetic, {hkTopSumNinetyOne, ruleScoreAfterTableauMove, ruleWonAfterTableauMove, ruleWonAtDeal}},
    {45, sgfSelection, {picOwnStockMark}},
    {46, sgfGridGaps, {hkDropIntoGap, picDealFromBelow}},
    {47, sgfRowGaps, {ruleRemovesWholePiles}},
    {48, sgfSelection, {prsRowPair}},
    {49, sgfOther, {prsStockNeedsFullFoundations, ruleLoneCardReturns, ruleScoreAfterTableauMove, ruleWonAfterTableauMove}},
    {50, sgfArithmetic, {hkFoundationNextCards, ruleDoubledStarts}},
    {51, sgfOther, {prsStockNeedsEmptyPile}},
    {52, sgfOther, {ruleWonAfterReserveMove}},
    {53, sgfOther, {}},
    {54, sgfOther, {}},
    {55, sgfSelection, {}},
    {56, sgfOther, {prsStockToFoundations}},
    {57, sgfArithmetic, {prsExchangeTwoCards}},
    {58, sgfArithmetic, {}},
    {59, sgfPokerSquare, {hkPokerSquareScore, ruleKeepsOwnPoints}},
    {60, sgfOther, {hkSecondRowFilled}},
    {61, sgfOther, {prsTurnUpFaceDown}},
    {62, sgfOther, {ruleWonAfterReserveMove}},
    {63, sgfOther, {ruleLoneCardReturns, ruleScoreAfterTableauMove, ruleWonAfterTableauMove}},
    {64, sgfTenCount, {ruleSelectsBottomCards}},
    {65, sgfIndicatorOnly, {}},
    {66, sgfOther, {}},
    {67, sgfSelection, {prsSelectCard, picSelectionHeldImage, rulePyramidSelection, rulePyramidSlots, ruleSelectionInSnapshots}},
    {68, sgfIndicatorOnly, {hkFoundationSuits}},
    {69, sgfGroupDiscard, {hkRemoveFourOfAKind, ruleWonAfterTableauMove}},
    {70, sgfSelection, {prsNeighboursMatched}},
    {71, sgfSwap, {picOwnStockMark}},
    {72, sgfOther, {ruleWonAfterTableauMove}},
    {73, sgfOther, {picOwnStockMarkUntilSpecialMove, ruleWonAfterTableauMove}},
    {74, sgfGridGaps, {hkDropIntoGap, picDealFromBelow}},
    {75, sgfSelection, {}},
    {76, sgfCribbage, {hkCribbageRounds, ruleKeepsOwnPoints}},
    {77, sgfCribbage, {hkCribbageSquareScore, ruleKeepsOwnPoints}},
    {78, sgfOther, {}},
    {79, sgfIndicatorOnly, {rulePileDirections, ruleWonAfterAnyMove}},
    {80, sgfOther, {ruleStripTrailingGaps}},
    {81, sgfArithmetic, {prsExchangeTwoCards}},
    {82, sgfArithmetic, {ruleScoreAfterTableauMove, ruleWonAfterTableauMove}},
    {83, sgfSelection, {prsSelectCard, picSelectionInverted, rulePyramidSelection, rulePyramidSlots, ruleSelectionInSnapshots}},
    {84, sgfSelection, {prsGridNeighbours, picOwnStockMark}},
    {85, sgfSelection, {}},
    {86, sgfGroupDiscard, {hkRemoveGridRun}},
    {87, sgfSelection, {prsSelectCard, picSelectionInverted, rulePyramidSelection, rulePyramidSlots, ruleSelectionInSnapshots}},
    {88, sgfGroupDiscard, {hkDiscardMatchingPiles}},
    {89, sgfGroupDiscard, {hkCollapseGridColumns}},
    {90, sgfGroupDiscard, {hkCardFromUnderTop}},
    {91, sgfGroupDiscard, {prsExchangeTwoCards}},
    {92, sgfGroupDiscard, {hkRankCircleAfterMove, ruleScoreAfterTableauMove, ruleWonAfterTableauMove}},
    {93, sgfArithmetic, {hkNextRankCaption}},
    {94, sgfOther, {}},
    {95, sgfSelection, {prsGridNeighbours, picOwnStockMark}},
    {96, sgfGridGaps, {hkDropInRowGrid, picDealFromBelow}},
    {97, sgfGridGaps, {hkRowCardMoves}},
    {98, sgfGridGaps, {hkDropInRowGrid, picDealFromBelow, picWideRowSpread, ruleWonAtDeal}},
    {99, sgfGroupDiscard, {hkDiscardCoveredCard, ruleWonAfterTableauMove}},
    {100, sgfClock, {hkTopCardToBottom, ruleBuildOnFaceDown, ruleLostWhenPilesRunOut}},
    {101, sgfOther, {ruleWonAfterAnyMove}},
    {102, sgfJump, {}},
    {103, sgfGroupDiscard, {hkRemoveTopPairsThirteen, ruleWonAfterTableauMove}},
    {104, sgfWasteDiscard, {prsDiscardByClick, prsDragOnly, prsFreeInTwoPyramids, ruleDiscardLeavesGap, rulePyramidSlots}},
    {105, sgfOther, {}},
    {106, sgfGroupDiscard, {hkCheckTopPairMatch, ruleWonAfterTableauMove}},
    {107, sgfOther, {ruleWonAfterTableauMove}},
    {108, sgfArithmetic, {hkEvaluateOperators, ruleWonAfterTableauMove}},
    {109, sgfGridGaps, {hkDropIntoGap}},
    {110, sgfOther, {ruleWonAfterTableauMove}},
    {111, sgfSelection, {}},
    {112, sgfSelection, {prsGridPair, picElevenCardRows}},
    {113, sgfGridGaps, {hkDropIntoGap, picDealFromBelow, picWideRowSpread, ruleWonAtDeal}},
    {114, sgfOther, {ruleSlotGaps}},
    {116, sgfOther, {}},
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
