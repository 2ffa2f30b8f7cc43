/*
 * Answers where a pile's cards lie from the base positions in MainGame until another geometry is
 * installed; depth and nextCard make no difference here.
 */
#include "engine/ports/pile_geometry_port.h"

#include "engine/board/board_types.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/rules/rule_params.h"

namespace {
TPileGeometry defaultGeometry;
TPileGeometry* current = nullptr;
}  // namespace

TCardPlace TPileGeometry::cardPlace(const std::string& name, int depth, bool nextCard) {
  if (name == kWasteName) return {MainGame.GetStockX(kWasteSlot), MainGame.GetStockY(kWasteSlot)};
  // A nonzero n is the pile number from 1, so pile 3 reads index 2; zero falls through to the next
  // group.
  if (const int n = fnPileNumberOfName(name, kFoundationPrefix, kFoundationCount))
    return {MainGame.GetFoundationX(n - 1), MainGame.GetFoundationY(n - 1)};
  if (const int n = fnPileNumberOfName(name, kReservePrefix, kReserveCount))
    return {MainGame.GetReserveX(n - 1), MainGame.GetReserveY(n - 1)};
  if (fnPileNumberOfName(name, kTableauPrefix, kTableauCount)) return {0, 0};
  // An unknown name keeps the -10000 defaults, so shown() is false, unlike the tableau's {0, 0}.
  return {};
}

int TPileGeometry::tableauFanType(int index) { return RuleParams[rpTableauFanType]; }

TCardPlace TPileGeometry::slotPlace(int index, int position) { return {}; }

void fnSetPileGeometry(TPileGeometry* geometry) { current = geometry; }
TPileGeometry& fnPileGeometry() { return current ? *current : defaultGeometry; }
