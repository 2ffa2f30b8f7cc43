/*
 * Ranks the piles that a dropped rectangle touches. The search walks foundations, tableau,
 * reserves and waste and hands the place of each to one candidate list, which keeps the
 * overlapping ones and sorts them only at the end. Apart from the waste rule, nothing here tests
 * whether the card may land, so a returned target is a place and not a permission.
 */
#include "engine/play/drop_search.h"

#include <algorithm>
#include <tuple>

#include "core/overlap.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/ports/pile_geometry_port.h"
#include "engine/board/pile_names.h"

namespace {

constexpr size_t kMaxTargets = 4;

struct TCandidate {
  int32_t overlap;
  int kind;
  int index;
  // Kind and index break ties in area, so the result does not depend on the order of the walk: at
  // equal overlap reserve 6 beats foundation 5.
  bool operator>(const TCandidate& other) const {
    return std::tie(overlap, kind, index) > std::tie(other.overlap, other.kind, other.index);
  }
};

class TCandidateList {
 public:
  TCandidateList(int left, int top, int right, int bottom) : left_(left), top_(top), right_(right), bottom_(bottom) {}

  void consider(const TCardPlace& place, int kind, int index) {
    // Coordinates are cut to 16 bits, so they must lie within -32768 to 32767.
    const auto s = [](int v) { return static_cast<int16_t>(v); };
    const int x2 = place.x + CardWidth;
    const int y2 = place.y + CardHeight;
    if (!fnRangesOverlap(s(left_), s(top_), s(right_), s(bottom_), s(place.x), s(place.y), s(x2), s(y2))) return;
    list_.push_back(
        {fnOverlapArea(s(left_), s(top_), s(right_), s(bottom_), s(place.x), s(place.y), s(x2), s(y2)), kind, index});
  }

  std::vector<TDropTarget> best() {
    std::sort(list_.begin(), list_.end(), std::greater<>());
    std::vector<TDropTarget> targets;
    for (size_t k = 0; k < list_.size() && k < kMaxTargets; ++k) targets.push_back({list_[k].kind, list_[k].index});
    return targets;
  }

 private:
  int left_, top_, right_, bottom_;
  std::vector<TCandidate> list_;
};

}  // namespace

std::vector<TDropTarget> fnFindDropTargets(int left, int top, int right, int bottom) {
  TPileGeometry& geometry = fnPileGeometry();
  TCandidateList candidates(left, top, right, bottom);
  for (int f = 0; f < fnFoundationsInUse(); ++f)
    candidates.consider(geometry.cardPlace(fnFoundationPileName(f + 1), 0, false), pkFoundation, f);
  const int fanType = fnRuleParam(rpTableauFanType);
  for (int t = 0; t < fnTableauPilesInUse(); ++t) {
    if (fanType != 8 && fanType != 9) {
      candidates.consider(geometry.cardPlace(fnTableauPileName(t + 1), 0, false), pkTableau, t);
      continue;
    }
    const TPileString& pile = fnPileAt(TableauPiles, t);
    for (int position = 0; position < fnPilePositionCount(pile); ++position) {
      // The offset counts characters, kCodeWidth for each entry. Only the grid skips gaps; in a
      // spread a gap remains a target.
      if (fanType == 8 && pile.compare(static_cast<size_t>(position) * kCodeWidth, kCodeWidth, kGap) == 0) continue;
      // In a spread, position 5 of t = 2 gives 5 + 100 * 3 = 305, which is unambiguous while
      // positions stay below 100.
      const int index = fanType == 8 ? t : position + 100 * (t + 1);
      candidates.consider(geometry.slotPlace(t, position), pkTableau, index);
    }
  }
  for (int r = 0; r < fnReservesInUse(); ++r)
    candidates.consider(geometry.cardPlace(fnReservePileName(r + 1), 0, false), pkReserve, r);
  if (fnRuleParam(rpWasteDropRule) != 4) {
    const TCardPlace waste = geometry.cardPlace(kWasteName, 0, false);
    if (waste.shown()) candidates.consider(waste, pkWaste, 0);
  }
  return candidates.best();
}
