#pragma once
// The rule parameters of the current game, indexed by parameter number, and
// the names of the numbers. A range names its first number; the pile helper
// takes the pile index counted from 0 (pile 1 is index 0).
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int kRuleParamCount = 519;  // numbers 0..518; 0 is never loaded
inline constexpr int kLastRuleParam = 518;

using TRuleParams = std::array<int16_t, kRuleParamCount>;
extern TRuleParams& RuleParams;

// A number outside the table reads as 0.
inline int fnRuleParam(int number) {
  return number >= 0 && number < kRuleParamCount ? RuleParams[static_cast<size_t>(number)] : 0;
}

// Copy of the tableau empty-pile rules (135-174) then the foundation start
// rules (55-70), which the deal rewrites.
using TSavedPileRules = std::array<int16_t, 56>;
extern TSavedPileRules& SavedPileRules;

inline constexpr int kMaxFoundations = 16;
inline constexpr int kMaxTableauPiles = 40;
inline constexpr int kMaxReserves = 16;

// Whole-game rules.
inline constexpr int rpFoundationBases = 1;
inline constexpr int rpRunRule = 2;
inline constexpr int rpTableauFanType = 3;
inline constexpr int rpFoundationFanType = 4;
inline constexpr int rpReserveFanType = 5;
inline constexpr int rpMixedFanScheme = 6;
inline constexpr int rpStockFaceDown = 7;
inline constexpr int rpWasteNoAutoPlay = 8;
inline constexpr int rpStockDrawing = 9;
inline constexpr int rpStockPressable = 10;
inline constexpr int rpWastePressable = 11;
inline constexpr int rpFirstCardToFoundation = 13;
inline constexpr int rpPickUpRule = 14;
inline constexpr int rpReserveShape = 15;
inline constexpr int rpStockPasses = 16;
inline constexpr int rpRedealMethod = 17;
inline constexpr int rpStockClickRule = 18;
inline constexpr int rpFoundationTakeBack = 19;
inline constexpr int rpAutoPlayAvailable = 20;
inline constexpr int rpAutoToFoundations = 22;
inline constexpr int rpNoSaveOrUndo = 23;
inline constexpr int rpStockTurnCount = 24;
inline constexpr int rpAutoFillRule = 25;
inline constexpr int rpTableauOrder = 26;
inline constexpr int rpGridRows = 27;
inline constexpr int rpGridColumns = 28;
inline constexpr int rpJumpGridColumns = 30;
inline constexpr int rpSortFoundations = 32;
inline constexpr int rpKingsToBottom = 33;
inline constexpr int rpFoundationMaxCards = 34;
inline constexpr int rpTableauMaxCards = 35;
inline constexpr int rpDeckVariant = 36;
inline constexpr int rpStockRestriction = 37;
inline constexpr int rpClickToMove = 39;
inline constexpr int rpCardSizeClass = 40;
inline constexpr int rpSelectionBuffer = 41;
inline constexpr int rpFirstMovePhase = 42;
inline constexpr int rpFillAfterFirstMove = 43;
inline constexpr int rpAutoTurnUp = 44;
inline constexpr int rpGridRowCards = 45;
inline constexpr int rpJokers = 46;
inline constexpr int rpHintsAvailable = 47;
inline constexpr int rpScoreCounting = 48;
inline constexpr int rpStrippedDeck = 49;
inline constexpr int rpFaceVariant = 50;
inline constexpr int rpFoundationDistribution = 51;
inline constexpr int rpSpecialValue = 52;
inline constexpr int rpTargetScore = 53;
inline constexpr int rpSpecialGameCode = 54;

// Per-pile ranges.
inline constexpr int rpFoundationStartRules = 55;   // 16
inline constexpr int rpFoundationDirections = 71;   // 16
inline constexpr int rpFoundationBuildRules = 87;   // 16
inline constexpr int rpFoundationStartCards = 103;  // 16
inline constexpr int rpFoundationFullCards = 119;   // 16, -1: rpFoundationMaxCards
inline constexpr int rpTableauEmptyRules = 135;     // 40
inline constexpr int rpTableauDirections = 175;     // 40
inline constexpr int rpTableauBuildRules = 215;     // 40
inline constexpr int rpTableauEndRanks = 255;       // 40
inline constexpr int rpTableauPlayDeals = 295;      // 40
inline constexpr int rpReserveRules = 335;          // 16
inline constexpr int rpReservePlayDeals = 351;      // 16

constexpr int rpFoundationStartRule(int i) { return rpFoundationStartRules + i; }
constexpr int rpFoundationDirection(int i) { return rpFoundationDirections + i; }
constexpr int rpFoundationBuildRule(int i) { return rpFoundationBuildRules + i; }
constexpr int rpFoundationStartCard(int i) { return rpFoundationStartCards + i; }
constexpr int rpFoundationFullCard(int i) { return rpFoundationFullCards + i; }
constexpr int rpTableauEmptyRule(int i) { return rpTableauEmptyRules + i; }
constexpr int rpTableauDirection(int i) { return rpTableauDirections + i; }
constexpr int rpTableauBuildRule(int i) { return rpTableauBuildRules + i; }
constexpr int rpTableauEndRank(int i) { return rpTableauEndRanks + i; }
constexpr int rpTableauPlayDeal(int i) { return rpTableauPlayDeals + i; }
constexpr int rpReserveRule(int i) { return rpReserveRules + i; }
constexpr int rpReservePlayDeal(int i) { return rpReservePlayDeals + i; }

inline constexpr int rpDiscardStartCard = 367;
inline constexpr int rpWasteBuildsInSuit = 368;
inline constexpr int rpWasteDropRule = 369;

// Layout groups: number and row digit of each.
inline constexpr int rpStockLayout = 370;
inline constexpr int rpStockLayoutRow = 371;
inline constexpr int rpFoundationLayout = 372;
inline constexpr int rpFoundationLayoutRow = 373;
inline constexpr int rpTableauLayout = 374;
inline constexpr int rpTableauLayoutRow = 375;
inline constexpr int rpTableauGridRows = 376;
inline constexpr int rpReserveLayout = 377;
inline constexpr int rpReserveLayoutRow = 378;
inline constexpr int rpDiscardLayout = 379;
inline constexpr int rpDiscardLayoutRow = 380;

// Pile counts and the deck.
inline constexpr int rpStockSlotCount = 381;
inline constexpr int rpFoundationCount = 382;
inline constexpr int rpTableauCount = 383;
inline constexpr int rpReserveCount = 384;
inline constexpr int rpDiscardSlotCount = 385;
inline constexpr int rpCardCount = 386;

// The deal.
inline constexpr int rpStockDeal = 387;
inline constexpr int rpWasteDeal = 388;
inline constexpr int rpJokerCount = 389;
inline constexpr int rpTableauDeals = 390;      // 40
inline constexpr int rpTableauFaceModes = 430;  // 40
inline constexpr int rpDiscardDeal = 470;
inline constexpr int rpReserveDeals = 471;      // 16
inline constexpr int rpReserveFaceModes = 487;  // 16

constexpr int rpTableauDeal(int i) { return rpTableauDeals + i; }
constexpr int rpTableauFaceMode(int i) { return rpTableauFaceModes + i; }
constexpr int rpReserveDeal(int i) { return rpReserveDeals + i; }
constexpr int rpReserveFaceMode(int i) { return rpReserveFaceModes + i; }

inline constexpr int rpPileInfo1 = 503;
inline constexpr int rpPileInfo2 = 504;

// Which options the rules wizard may change: 0 never, 1 yes, other: decided
// from the game's other rules.
inline constexpr int rpWizardStockTurn = 506;
inline constexpr int rpWizardRedeals = 507;
inline constexpr int rpWizardEmptyTableau = 508;
inline constexpr int rpWizardTableauDirection = 509;
inline constexpr int rpWizardTableauRelation = 510;
inline constexpr int rpWizardFoundationDirection = 511;
inline constexpr int rpWizardFoundationRelation = 512;

// What the chooser and the statistics show about the game.
inline constexpr int rpGameTime = 513;
inline constexpr int rpDifficulty = 514;
inline constexpr int rpSkillOrChance = 515;
inline constexpr int rpWinChance = 516;
inline constexpr int rpPublishedWins = 517;
inline constexpr int rpPublishedPlays = 518;
