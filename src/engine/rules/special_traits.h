#pragma once
// What sets a special game (rule parameter 54) apart from an ordinary one:
// one row per code with its family, the traits the engine, the drawing and
// the input ask about, and its own win test and score where it has them. Ask
// here; never compare the code with a number.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

enum TSpecialGameFamily : uint8_t {
  sgfNone,          // an ordinary game
  sgfSelection,     // cards are clicked into the selection and leave as a group
  sgfWasteDiscard,  // a click discards a free card to the discard pile
  sgfMemory,
  sgfPokerSquare,
  sgfCribbage,
  sgfArithmetic,
  sgfGridGaps,
  sgfRowGaps,
  sgfJump,
  sgfSwap,
  sgfTenCount,
  sgfGroupDiscard,   // a group found after a move is discarded automatically
  sgfClock,          // numbered piles whose top card passes play on
  sgfIndicatorOnly,  // ordinary play plus an indicator of its own
  sgfOther,          // one rule of its own inside the engine
};

// hk: the engine calls a routine of the special games at one of its hooks.
// pic: the table looks different. prs: a press on the table is handled its
// own way. rule: a rule of play the engine carries out itself.
enum TSpecialTrait : uint8_t {
  hkCardFromUnderTop,
  hkCheckTopPairMatch,
  hkCollapseGridColumns,
  hkCourtCardToFoundation,
  hkCribbageRounds,
  hkCribbageSquareScore,
  hkDealGroups,  // the stock deals in groups; foundations wait for a group to end
  hkDiscardCoveredCard,
  hkDiscardFourOfRank,
  hkDiscardMatchingPiles,
  hkDropInRowGrid,  // a drop on the tableau moves within the row grid
  hkDropIntoGap,    // a drop on the tableau fills a gap of the grid
  hkEvaluateOperators,
  hkForgetMeNotCheck,
  hkForgetMeNotTimedStep,  // the clock moves the game on after ten seconds
  hkFoundationNextCards,
  hkFoundationSuits,
  hkMemoryGameEnd,
  hkNextRankCaption,
  hkPileCardCounts,
  hkPokerSquareScore,
  hkRankCircleAfterMove,
  hkRemoveFourOfAKind,
  hkRemoveGridRun,
  hkRemoveTopPairsThirteen,
  hkRowCardMoves,  // the one row of pile 1: drops, pick-ups and foundation moves
  hkSecondRowFilled,
  hkTopCardToBottom,
  hkTopSumNinetyOne,

  picDealFromBelow,                 // the deal flies in from below the table
  picElevenCardRows,                // the grid is eleven cards wide whatever the window
  picOwnStockMark,                  // the empty stock shows picture "021"
  picOwnStockMarkUntilSpecialMove,  // the same until the game's one special move
  picReserveNumberedThirteen,       // reserve 1 is numbered 13 after the tableau piles
  picRowSums,                       // the sums of the four rows are written beside them
  picSelectionHeldImage,            // selected cards are drawn inverted over the table
  picSelectionInverted,             // selected cards are shown inverted after undo and repaint
  picTableGrows,                    // the table grows downwards and scrolls whatever the fans
  picTightGridOnSmallCards,
  picWideRowSpread,

  prsContiguousSelection,
  prsChainSelection,  // the selection is a chain across the grid, checked card by card
  prsDiscardByClick,
  prsDragOnly,              // point-and-click input is off
  prsEveryButtonLeft,       // every mouse button presses as the left one
  prsEmptyFoundationBeeps,  // a press on an empty foundation is refused with a beep
  prsEveryPressSelects,     // every press, whatever the button, is a selection press
  prsExchangeTwoCards,
  prsFaceDownIgnored,  // a press on a face-down card does nothing
  prsFreeInTwoPyramids,
  prsGridNeighbours,
  prsGridPair,
  prsKeepsFaceDownTop,  // a press on a face-down top card leaves turning it to the game
  prsNeighboursMatched,
  prsOwnCardPress,           // a press on a tableau or waste card is the game's own
  prsOwnRightPress,          // a right press is the game's own, never a right-click move
  prsOwnTableauPress,        // any press on a tableau card is the game's own
  prsOwnTableauPressGoesOn,  // the game's own press on a tableau card, then the pick-up goes on
  prsOwnTableauRightPress,   // a right press on a tableau card is the game's own
  prsRowPair,
  prsSelectedPressClears,    // a press on a selected card clears the whole selection
  prsSelectionMayCover,      // a card is free when its one remaining cover is the first card selected
  prsSelectCard,             // a left press on a tableau card selects it
  prsSelectWasteCard,        // a left press on the waste card selects it
  prsStockFillsTableauRows,  // a stock press fills the tableau rows first
  prsStockAloneDeals,        // only the stock itself deals: a press on the discard pile does not
  prsStockNeedsEmptyPile,
  prsStockNeedsFullFoundations,
  prsStockRedealsWhenEmpty,  // a press on the empty stock redeals at once
  prsStockToFoundations,
  prsTopCardsOnly,  // only the top card of a pile joins the selection
  prsTurnUpFaceDown,

  ruleAcesFromReserve,        // the deal sends reserve 1's Aces to the foundations
  ruleBuildOnFaceDown,        // tableau piles take cards on a face-down top
  ruleChainTakesTheRest,      // a chain completed while eight piles hold cards takes their bottom cards too
  ruleCompactsTableauLeft,    // after a removal the tableau piles close up to the left
  ruleDealCountsAsRedeal,     // every deal from the stock counts as a redeal
  ruleMissedPassesEnd,        // the stock goes round only while one of its last two rounds hit
  ruleHintAllowsEveryTarget,  // after a hint the hinted card may still go anywhere
  ruleHintPressesTableau,     // the hint search presses each tableau pile's next place
  ruleDiscardLeavesGap,       // a card discarded from the tableau leaves a gap
  ruleDiscardSound,           // the discard pile plays a sound of its own
  ruleDoubledStarts,          // the second half of the foundations starts at twice the first
  ruleDropsTryNoTarget,       // a drop on the table moves nothing
  ruleHeartsPair,             // the deal ends with a pair of hearts of its own
  ruleJokerPairsAny,          // with one joker in the game, a joker pairs with any card
  ruleJokersFitAny,           // a joker fits on any card of the discard pile, and any card on a joker
  ruleKingAndAceFollow,       // a King and an Ace follow each other on the discard pile
  ruleKeepsOwnPoints,         // the special routines keep the score, the engine leaves it
  ruleLoneCardReturns,        // a lone card of the wrong rank goes back when covered
  ruleLostWhenPilesRunOut,    // lost when every pile is down to one card below the target
  ruleLostWithKingsOnPile13,
  ruleOncePerGameMove,   // m_PileDirs1 is 1 once the game's one special move (mark 4) was made
  rulePairsToFourteen,   // a pair totalling 14 leaves the table
  rulePairsToThirteen,   // a pair totalling 13, or a King alone, leaves the table
  rulePileDirections,    // each pile builds up or down, reversed by the player
  rulePyramidSelection,  // only uncovered cards of the pyramid can be selected
  rulePyramidSlots,      // cards taken leave gaps; a pile of gaps counts as empty
  ruleRefillAfterRemoval,
  ruleRemovesWholePiles,
  ruleScoreAfterTableauMove,
  ruleSelectionInPressOrder,  // a pair is kept in foundation 1 in the order it was pressed
  ruleSelectionInSnapshots,   // foundation 1 holds the selection, and snapshots keep it
  ruleSevensLeave,            // any number of cards whose ranks total a multiple of 7 leaves the table
  ruleSelectsBottomCards,
  ruleTurnDownAfterThreeSeconds,  // the clock turns the tableau face down
  ruleSlotGaps,                   // every card leaves its slot as a gap, trailing gaps kept
  ruleStockPressMayWin,           // a stock press can win the game, which then ends at once
  ruleStripTrailingGaps,
  ruleTurnUpAfterRemoval,
  ruleTurnUpAfterGroup,  // after a group leaves, every face-down top card turns up
  ruleWonAfterAnyMove,
  ruleWonAfterReserveMove,
  ruleWonAfterTableauMove,
  ruleWonAtDeal,  // a deal that is already won ends at once

  kSpecialTraitCount
};

class TSpecialTraitSet {
 public:
  constexpr TSpecialTraitSet() = default;
  constexpr TSpecialTraitSet(std::initializer_list<TSpecialTrait> traits) {
    for (TSpecialTrait trait : traits) bits_[index(trait) / 64] |= uint64_t{1} << (index(trait) % 64);
  }
  constexpr bool has(TSpecialTrait trait) const { return (bits_[index(trait) / 64] >> (index(trait) % 64)) & 1; }
  constexpr bool empty() const { return bits_[0] == 0 && bits_[1] == 0; }

 private:
  static constexpr unsigned index(TSpecialTrait trait) { return static_cast<unsigned>(trait); }
  std::array<uint64_t, 2> bits_{};
};
static_assert(static_cast<unsigned>(kSpecialTraitCount) <= 128);

// The win test of a game that has one of its own.
enum TSpecialWinTest : uint8_t {
  winOrdinary,
  winDiscardHoldsTheDeck,
  winEveryPileHolds,
  winRowOfTwoLeft,
  winOneCardEachPile,
  winOneAceEachPile,
  winTwoRunsComplete,
  winScoreReachesTarget,
  winFoundationsAfterFirstEmpty,
  winNineDownPile,
  winTopSumNinetyOne,
  winFourPilesHold,
  winGridRunsReachTarget,
  winOneCardBesideGaps,
  winFourCardsInFirst24,
  winEightInFirstReserve,
  winStockEmpty,
  winGroupSums,
  winFiveFoundationSum,
  winStockAndPiles1To9Empty,
  winStockAndPiles1To3Empty,
  winStockAndWasteEmpty,
  winFiveCardsEachPile,
  winCourtTriples,
  winColumnsTotalThirty,
  winSequenceBonus,
  winMagicSquare,
  winStockWasteAndReservesEmpty,
  winAtMostOneCardLeft,
  winOnlyGapsLeft,
  winRanksCountUp,
  winAlternatingPlaces,
  winBottomsOfOneColour,
  winCourtRowPlaces,
  winStockAndPiles17To22Empty,
};

// The score of a game that counts its own way.
enum TSpecialScore : uint8_t {
  scoreOrdinary,
  scoreTwoRuns,
  scoreBottomCodeMatches,
  scoreTenPerDiscard,
  scoreSequenceLength,
  scorePairsLessTurnDowns,
  scoreForgetMeNotMatches,
  scoreSevenPerPair,
  scoreRanksMatchingPileNumber,
  scoreEmptyFoundationsAfterFirst,
  scoreRanksFollowingBottom,
  scoreNineDownPiles,
  scoreTopSumNinetyOne,
  scoreGridRuns,
  scoreDiscardsOrAll,
  scoreSecondFoundationCounting,
  scoreFirst24Piles,
  scoreTableauCards,
  scoreGroupSums,
  scoreFiveFoundationSum,
  scoreReservesAndFoundations,
  scoreTenCountGroups,
  scoreTableauAndFoundations,
  scoreDiscardsCounting,
  scoreCourtTriples,
  scoreGridColumns,
  scoreNone,
  scoreSequenceBonus,
  scoreMagicSquare,
  scoreTableauCardsOwn,
  scoreSecondFoundation,
  scoreRankPlaces,
  scoreAlternatingPlaces,
  scoreCardsRemoved,
  scoreBottomCardsOfPileRank,
  scorePilesHoldingCards,
  scoreTwoPyramids,
  scoreOperators,
  scoreCourtRowPlaces,
  scoreFoundationsAndFirst16,
};
// Which cards make a group in the games that keep a selection under rule
// parameter 41, and when the group is complete.
enum TSelectionGroup : uint8_t {
  groupNone,                          // no group presses of its own (asked anyway: cards whose ranks total the target)
  groupPipsOrFourHighCards,           // pips to ten (or any pips to fifteen), four of a rank from Ten up
  groupTwoTopCardsToTarget,           // up to two top cards totalling the target; the stock adds a row
  groupNeighbourPairsOfRank,          // two grid neighbours of one rank
  groupNeighbourPairsToThirteen,      // two grid neighbours totalling 13
  groupNeighbourChainsOfFour,         // four grid neighbours, each a rank from the one before
  groupRankPairsWithWaste,            // two of a rank from the tableau tops and the waste
  groupRankPairsPressedAnywhere,      // the same, a left press anywhere selecting
  groupElevensAndCourtTrios,          // two pips totalling 11, or Jack, Queen and King
  groupAcesAndCourtEighteens,         // an Ace alone, or one court card with pips totalling 18
  groupTouchingTensTwentiesThirties,  // touching cards totalling 10, 20 or 30, court cards as ten
  groupMatchedNeighbourPair,          // two touching cards whose neighbours then match
  groupTouchingSevens,                // touching cards totalling a multiple of 7
  groupNinesAndTenToKing,             // pips totalling 9, or Ten, Jack, Queen and King
  groupTableauRankPairs,              // two tableau cards of a rank
  groupTableauElevensAndCourtTrios,   // on the tableau, elevens or Jack, Queen and King
  groupPipsMatchingCourts,            // touching cards whose pips total the court cards' ranks
  groupSuitPairsInLine,               // two cards of a suit in one row or column, never an Ace
  groupRankPairsTwoApart,             // two of a rank two piles apart among piles 1 to 21
  groupRowPair,                       // a pair of the row game, checked by its own rule
  groupCardBetweenMatches,            // one card whose neighbours then match
  groupThirteensInLine,               // two cards totalling 13 in one line of twenty, or a King
  groupTopRunsOfThree,                // three top cards each a rank above the one before
  groupOddTotalPairs,                 // two top cards totalling 13, 15 or 17, or Ace with Ace, Three or Queen
  groupGridPair,                      // a pair of the grid game, checked by its own rule
};

struct TSpecialGameTraits {
  int code = 0;
  TSpecialGameFamily family = sgfNone;
  TSpecialTraitSet traits;
  TSpecialWinTest win = winOrdinary;
  TSpecialScore score = scoreOrdinary;
  TSelectionGroup group = groupNone;
  constexpr bool has(TSpecialTrait trait) const { return traits.has(trait); }
};

// Every row, ordered by code.
std::span<const TSpecialGameTraits> fnSpecialTraitRows();
// The row of a code; a code without one plays as an ordinary game.
const TSpecialGameTraits& fnSpecialTraitsOf(int code);
// The row of the current game.
const TSpecialGameTraits& fnCurrentSpecialTraits();
inline bool fnSpecialHas(TSpecialTrait trait) { return fnCurrentSpecialTraits().has(trait); }
inline TSpecialGameFamily fnSpecialFamily() { return fnCurrentSpecialTraits().family; }

// Asked with a game's catalogue code, not its special code: after a tableau
// pile was redrawn, this game's stock is drawn again.
bool fnGameRedrawsStockAfterTableau(int gameCode);
