#include "engine/rules/rule_param_names.h"

#include <array>

#include "core/text_utils.h"
#include "engine/rules/rule_params.h"

namespace {

constexpr std::array kNames = {
    TRuleParamName{"FoundationBases", rpFoundationBases, 1},
    TRuleParamName{"RunRule", rpRunRule, 1},
    TRuleParamName{"TableauFanType", rpTableauFanType, 1},
    TRuleParamName{"FoundationFanType", rpFoundationFanType, 1},
    TRuleParamName{"ReserveFanType", rpReserveFanType, 1},
    TRuleParamName{"MixedFanScheme", rpMixedFanScheme, 1},
    TRuleParamName{"StockFaceDown", rpStockFaceDown, 1},
    TRuleParamName{"WasteNoAutoPlay", rpWasteNoAutoPlay, 1},
    TRuleParamName{"StockDrawing", rpStockDrawing, 1},
    TRuleParamName{"StockPressable", rpStockPressable, 1},
    TRuleParamName{"WastePressable", rpWastePressable, 1},
    TRuleParamName{"FirstCardToFoundation", rpFirstCardToFoundation, 1},
    TRuleParamName{"PickUpRule", rpPickUpRule, 1},
    TRuleParamName{"ReserveShape", rpReserveShape, 1},
    TRuleParamName{"StockPasses", rpStockPasses, 1},
    TRuleParamName{"RedealMethod", rpRedealMethod, 1},
    TRuleParamName{"StockClickRule", rpStockClickRule, 1},
    TRuleParamName{"FoundationTakeBack", rpFoundationTakeBack, 1},
    TRuleParamName{"AutoPlayAvailable", rpAutoPlayAvailable, 1},
    TRuleParamName{"AutoToFoundations", rpAutoToFoundations, 1},
    TRuleParamName{"NoSaveOrUndo", rpNoSaveOrUndo, 1},
    TRuleParamName{"StockTurnCount", rpStockTurnCount, 1},
    TRuleParamName{"AutoFillRule", rpAutoFillRule, 1},
    TRuleParamName{"TableauOrder", rpTableauOrder, 1},
    TRuleParamName{"GridRows", rpGridRows, 1},
    TRuleParamName{"GridColumns", rpGridColumns, 1},
    TRuleParamName{"JumpGridColumns", rpJumpGridColumns, 1},
    TRuleParamName{"SortFoundations", rpSortFoundations, 1},
    TRuleParamName{"KingsToBottom", rpKingsToBottom, 1},
    TRuleParamName{"FoundationMaxCards", rpFoundationMaxCards, 1},
    TRuleParamName{"TableauMaxCards", rpTableauMaxCards, 1},
    TRuleParamName{"DeckVariant", rpDeckVariant, 1},
    TRuleParamName{"StockRestriction", rpStockRestriction, 1},
    TRuleParamName{"ClickToMove", rpClickToMove, 1},
    TRuleParamName{"CardSizeClass", rpCardSizeClass, 1},
    TRuleParamName{"SelectionBuffer", rpSelectionBuffer, 1},
    TRuleParamName{"FirstMovePhase", rpFirstMovePhase, 1},
    TRuleParamName{"FillAfterFirstMove", rpFillAfterFirstMove, 1},
    TRuleParamName{"AutoTurnUp", rpAutoTurnUp, 1},
    TRuleParamName{"GridRowCards", rpGridRowCards, 1},
    TRuleParamName{"Jokers", rpJokers, 1},
    TRuleParamName{"HintsAvailable", rpHintsAvailable, 1},
    TRuleParamName{"ScoreCounting", rpScoreCounting, 1},
    TRuleParamName{"StrippedDeck", rpStrippedDeck, 1},
    TRuleParamName{"FaceVariant", rpFaceVariant, 1},
    TRuleParamName{"FoundationDistribution", rpFoundationDistribution, 1},
    TRuleParamName{"SpecialValue", rpSpecialValue, 1},
    TRuleParamName{"TargetScore", rpTargetScore, 1},
    TRuleParamName{"SpecialGameCode", rpSpecialGameCode, 1},
    TRuleParamName{"FoundationStartRule", rpFoundationStartRules, kMaxFoundations},
    TRuleParamName{"FoundationDirection", rpFoundationDirections, kMaxFoundations},
    TRuleParamName{"FoundationBuildRule", rpFoundationBuildRules, kMaxFoundations},
    TRuleParamName{"FoundationStartCard", rpFoundationStartCards, kMaxFoundations},
    TRuleParamName{"FoundationFullCards", rpFoundationFullCards, kMaxFoundations},
    TRuleParamName{"TableauEmptyRule", rpTableauEmptyRules, kMaxTableauPiles},
    TRuleParamName{"TableauDirection", rpTableauDirections, kMaxTableauPiles},
    TRuleParamName{"TableauBuildRule", rpTableauBuildRules, kMaxTableauPiles},
    TRuleParamName{"TableauEndRank", rpTableauEndRanks, kMaxTableauPiles},
    TRuleParamName{"TableauPlayDeal", rpTableauPlayDeals, kMaxTableauPiles},
    TRuleParamName{"ReserveRule", rpReserveRules, kMaxReserves},
    TRuleParamName{"ReservePlayDeal", rpReservePlayDeals, kMaxReserves},
    TRuleParamName{"DiscardStartCard", rpDiscardStartCard, 1},
    TRuleParamName{"WasteBuildsInSuit", rpWasteBuildsInSuit, 1},
    TRuleParamName{"WasteDropRule", rpWasteDropRule, 1},
    TRuleParamName{"StockLayout", rpStockLayout, 1},
    TRuleParamName{"StockLayoutRow", rpStockLayoutRow, 1},
    TRuleParamName{"FoundationLayout", rpFoundationLayout, 1},
    TRuleParamName{"FoundationLayoutRow", rpFoundationLayoutRow, 1},
    TRuleParamName{"TableauLayout", rpTableauLayout, 1},
    TRuleParamName{"TableauLayoutRow", rpTableauLayoutRow, 1},
    TRuleParamName{"TableauGridRows", rpTableauGridRows, 1},
    TRuleParamName{"ReserveLayout", rpReserveLayout, 1},
    TRuleParamName{"ReserveLayoutRow", rpReserveLayoutRow, 1},
    TRuleParamName{"DiscardLayout", rpDiscardLayout, 1},
    TRuleParamName{"DiscardLayoutRow", rpDiscardLayoutRow, 1},
    TRuleParamName{"StockSlotCount", rpStockSlotCount, 1},
    TRuleParamName{"FoundationCount", rpFoundationCount, 1},
    TRuleParamName{"TableauCount", rpTableauCount, 1},
    TRuleParamName{"ReserveCount", rpReserveCount, 1},
    TRuleParamName{"DiscardSlotCount", rpDiscardSlotCount, 1},
    TRuleParamName{"CardCount", rpCardCount, 1},
    TRuleParamName{"StockDeal", rpStockDeal, 1},
    TRuleParamName{"WasteDeal", rpWasteDeal, 1},
    TRuleParamName{"JokerCount", rpJokerCount, 1},
    TRuleParamName{"TableauDeal", rpTableauDeals, kMaxTableauPiles},
    TRuleParamName{"TableauFaceMode", rpTableauFaceModes, kMaxTableauPiles},
    TRuleParamName{"DiscardDeal", rpDiscardDeal, 1},
    TRuleParamName{"ReserveDeal", rpReserveDeals, kMaxReserves},
    TRuleParamName{"ReserveFaceMode", rpReserveFaceModes, kMaxReserves},
    TRuleParamName{"PileInfo1", rpPileInfo1, 1},
    TRuleParamName{"PileInfo2", rpPileInfo2, 1},
    TRuleParamName{"WizardStockTurn", rpWizardStockTurn, 1},
    TRuleParamName{"WizardRedeals", rpWizardRedeals, 1},
    TRuleParamName{"WizardEmptyTableau", rpWizardEmptyTableau, 1},
    TRuleParamName{"WizardTableauDirection", rpWizardTableauDirection, 1},
    TRuleParamName{"WizardTableauRelation", rpWizardTableauRelation, 1},
    TRuleParamName{"WizardFoundationDirection", rpWizardFoundationDirection, 1},
    TRuleParamName{"WizardFoundationRelation", rpWizardFoundationRelation, 1},
    TRuleParamName{"GameTime", rpGameTime, 1},
    TRuleParamName{"Difficulty", rpDifficulty, 1},
    TRuleParamName{"SkillOrChance", rpSkillOrChance, 1},
    TRuleParamName{"WinChance", rpWinChance, 1},
    TRuleParamName{"PublishedWins", rpPublishedWins, 1},
    TRuleParamName{"PublishedPlays", rpPublishedPlays, 1},
};

const TRuleParamName* fnEntryOfNumber(int number) {
  for (const auto& entry : kNames)
    if (number >= entry.first && number < entry.first + entry.count) return &entry;
  return nullptr;
}

}  // namespace

std::span<const TRuleParamName> fnRuleParamNames() { return kNames; }

int fnRuleParamNumber(const std::string& name, int pile) {
  for (const auto& entry : kNames) {
    if (name != entry.name) continue;
    if (entry.count == 1) return pile == 0 ? entry.first : -1;
    return pile >= 1 && pile <= entry.count ? entry.first + pile - 1 : -1;
  }
  return -1;
}

std::string fnRuleParamLabel(int number) {
  const TRuleParamName* entry = fnEntryOfNumber(number);
  if (entry == nullptr) return fnSpaces(12);
  if (entry->count == 1) return fnPadRightStr(entry->name, 11) + " ";
  const std::string pile = std::to_string(number - entry->first + 1);
  return fnPadRightStr(entry->name, 8) + fnSpaces(3 - static_cast<int>(pile.size())) + pile + " ";
}
