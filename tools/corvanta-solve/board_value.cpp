#include "corvanta-solve/board_value.h"

#include "core/card_codes.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"

namespace {

int TValueWeights::*weightNamed(const std::string& name) {
  static const std::map<std::string, int TValueWeights::*> names = {
      {"home", &TValueWeights::home},       {"down", &TValueWeights::down},   {"empty", &TValueWeights::empty},
      {"suited", &TValueWeights::suited},   {"built", &TValueWeights::built}, {"stock", &TValueWeights::stock},
      {"reserve", &TValueWeights::reserve}, {"move", &TValueWeights::move},
  };
  const auto found = names.find(name);
  return found == names.end() ? nullptr : found->second;
}

int cardAt(const TPileString& pile, int position) {
  return fnPileCodeAt(pile, static_cast<size_t>(position) * kCodeWidth);
}

int faceDownCount(const TPileString& pile) {
  int down = 0;
  for (int p = 0; p < fnPilePositionCount(pile); ++p)
    if (fnIsCardFaceDown(cardAt(pile, p))) ++down;
  return down;
}

int tableauValue(const TPileString& pile, const TValueWeights& weights) {
  const int positions = fnPilePositionCount(pile);
  if (positions == 0) return weights.empty;
  int value = weights.down * faceDownCount(pile);
  for (int p = 1; p < positions; ++p) {
    const int card = cardAt(pile, p);
    const int below = cardAt(pile, p - 1);
    if (fnIsCardFaceDown(card) || fnIsCardFaceDown(below) || fnCardRank(below) != fnCardRank(card) + 1) continue;
    value += fnCardSuit(below) == fnCardSuit(card) ? weights.suited : weights.built;
  }
  return value;
}

}  // namespace

bool fnSetValueWeight(TValueWeights& weights, const std::string& assignment) {
  const size_t equals = assignment.find('=');
  if (equals == std::string::npos) return false;
  int TValueWeights::*weight = weightNamed(assignment.substr(0, equals));
  const std::string number = assignment.substr(equals + 1);
  if (weight == nullptr || number.empty() || number.find_first_not_of("-0123456789") != std::string::npos) return false;
  weights.*weight = fnStrToInt(number);
  return true;
}

int fnBoardValue(const TValueWeights& weights) {
  int value = weights.stock * fnCardCountOf(StockPiles, kStockSlot);
  for (int f = 0; f < fnFoundationsInUse(); ++f) value += weights.home * fnCardCountOf(FoundationPiles, f);
  for (int t = 0; t < fnTableauPilesInUse(); ++t) value += tableauValue(TableauPiles[static_cast<size_t>(t)], weights);
  for (int r = 0; r < fnReservesInUse(); ++r) {
    const TPileString& pile = fnPileAt(ReservePiles, r);
    value += weights.reserve * fnPilePositionCount(pile) + weights.down * faceDownCount(pile);
  }
  return value;
}
