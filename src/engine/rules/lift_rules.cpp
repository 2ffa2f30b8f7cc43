#include "engine/rules/lift_rules.h"

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/ports/special_hooks.h"
#include "engine/rules/fan_types.h"
#include "engine/rules/pick_up.h"
#include "engine/rules/rule_params.h"

namespace {

constexpr int kTurningOrderBuildRule = 149;

TLift refused() { return {}; }
TLift alone(bool may) { return {may, true, false}; }

// A cell of a grid game: taken when every cell below it in its column is
// empty, whatever the pick-up rule says.
bool gridCell(int pileIndex) {
  const int rows = fnRuleParam(rpGridRows), columns = fnRuleParam(rpGridColumns);
  return rows > 0 && pileIndex + 1 < rows * columns;
}

TLift tableauLift(int t, int card, bool pressed) {
  // A game without pick-ups moves no tableau card, grid or not.
  if (fnRuleParam(rpPickUpRule) == 0) return refused();
  if (fnTableauKeepsPlaces()) return alone(fnCanPickUp(card, false, pressed));
  if (gridCell(t)) return alone(fnSpecialGames().isColumnBelowEmpty(t));
  if (fnIsTopCardOfTableauOrReserve(card)) return alone(fnCanPickUp(card, false, pressed));
  if (!fnIsMovableRun(card, t) || !fnCanPickUp(card, false, pressed)) return refused();
  return {true, false, false};
}

TLift reserveLift(int r, int card) {
  switch (fnRuleParam(rpReserveShape)) {
    case rsAfterEmpty: return alone(fnSpecialGames().areReservesEmptyAfter(r));
    case rsOutwardEmpty: return alone(fnIsOutwardSideEmpty(card));
    case rsTurnsUp: return alone(true);
    case rsFromInside: return {true, true, !fnIsTopCardOfTableauOrReserve(card)};
    default: return alone(fnIsTopCardOfTableauOrReserve(card));
  }
}

TLift foundationLift(int f, int card) {
  if (fnTopCardOf(FoundationPiles, f) != card) return refused();
  switch (fnRuleParam(rpFoundationTakeBack)) {
    case tbAlways: return alone(true);
    case tbAboveBase: return alone(fnCardCountOf(FoundationPiles, f) > 1);
    case tbJokers: return alone(fnIsJoker(card));
    default: return refused();
  }
}

TLift wasteLift(int card) {
  return alone(fnTopCardOf(StockPiles, kWasteSlot) == card && fnRuleParam(rpWasteNoAutoPlay) == 0);
}

const TPileString* sourcePile(const std::string& pileName) {
  if (pileName == kWasteName) return &StockPiles[kWasteSlot];
  if (const int t = fnPileNumberOfName(pileName, kTableauPrefix, kTableauCount)) return &TableauPiles[t - 1];
  if (const int f = fnPileNumberOfName(pileName, kFoundationPrefix, kFoundationCount)) return &FoundationPiles[f - 1];
  if (const int r = fnPileNumberOfName(pileName, kReservePrefix, kReserveCount)) return &ReservePiles[r - 1];
  return nullptr;
}

TLift liftOf(const std::string& pileName, int card, bool pressed) {
  if (pileName == kWasteName) return wasteLift(card);
  if (const int t = fnPileNumberOfName(pileName, kTableauPrefix, kTableauCount))
    return tableauLift(t - 1, card, pressed);
  if (const int f = fnPileNumberOfName(pileName, kFoundationPrefix, kFoundationCount))
    return foundationLift(f - 1, card);
  if (const int r = fnPileNumberOfName(pileName, kReservePrefix, kReserveCount)) return reserveLift(r - 1, card);
  return refused();
}

}  // namespace

TLift fnCanLift(const std::string& pileName, int card, bool pressed) {
  const TPileString* pile = sourcePile(pileName);
  if (card <= 0 || fnIsCardFaceDown(card) || !pile || fnFindCodeOffset(*pile, card) == std::string::npos)
    return refused();
  const TLift lift = liftOf(pileName, card, pressed);
  // The drop refuses the pile whose top card this is: the cards never land
  // back where they lie.
  if (lift.may) MainGame.m_HeldTopCard = static_cast<int16_t>(fnPileTopCode(*pile));
  return lift;
}

bool fnTableauKeepsPlaces() {
  const int fanType = fnRuleParam(rpTableauFanType);
  return fanType == ftGrid || fanType == ftHorizontalSpread || fanType == ftDownWide || fanType == ftDownWider;
}

bool fnPressTurnsUp(int pileIndex, int card) {
  return !fnTableauKeepsPlaces() && !gridCell(pileIndex) && fnIsTopCardOfTableauOrReserve(card) &&
         fnIsCardFaceDown(card);
}

bool fnBuildOrderTurns(int pileIndex) {
  return pileIndex >= 2 && pileIndex <= 9 && fnRuleParam(rpTableauBuildRule(pileIndex)) == kTurningOrderBuildRule;
}
