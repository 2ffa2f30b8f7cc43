#include "corvanta-corp/miniature_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_string.h"
#include "layout/pile_geometry.h"
#include "layout/shown_piles.h"

namespace {

constexpr int kJokerPicture = 53;
constexpr int kBackPicture = 54;
constexpr int kEmptyPilePicture = 55;
constexpr int kEmptyStockPicture = 64;
constexpr int kEmptyWastePicture = 65;
constexpr int kFirstJoker = 209;

int pictureOfCard(int code) {
  if (fnIsCardFaceDown(code)) return kBackPicture;
  if (code >= kFirstJoker) return kJokerPicture;
  return (code - 1) % 52 + 1;
}

}  // namespace

std::vector<TMiniaturePiece> fnMiniatureOfDealtTable() {
  std::vector<TMiniaturePiece> pieces;  // table coordinates first
  for (const TShownPile& shown : fnShownPiles()) {
    if (shown.name == "Mazzo") {
      pieces.push_back({StockPiles[0].empty() ? kEmptyStockPicture : kBackPicture, shown.x, shown.y});
      continue;
    }
    if (shown.name == "Mazzo_Vis") {
      // An empty waste shows its mark, as it does on the table.
      pieces.push_back(
          {StockPiles[1].empty() ? kEmptyWastePicture : pictureOfCard(fnPileTopCode(StockPiles[1])), shown.x, shown.y});
      continue;
    }
    const TPilePlace place = fnPilePlaceOfName(shown.name);
    if (!place.pile) continue;
    const std::vector<int> codes = fnPileCodes(*place.pile);
    if (codes.empty()) {
      pieces.push_back({kEmptyPilePicture, shown.x, shown.y});
      continue;
    }
    const int count = static_cast<int>(codes.size());
    for (int i = 0; i < count; ++i) {
      if (codes[static_cast<size_t>(i)] <= 0) continue;
      const int depth = count - 1 - i;
      pieces.push_back({pictureOfCard(codes[static_cast<size_t>(i)]),
                        fnCardLeftInPile(shown.name, place.index, depth, false),
                        fnCardTopInPile(shown.name, place.index, depth, false)});
    }
  }
  if (pieces.empty()) return pieces;

  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const auto& piece : pieces) {
    left = std::min(left, piece.x);
    top = std::min(top, piece.y);
    right = std::max(right, piece.x + CardWidth);
    bottom = std::max(bottom, piece.y + CardHeight);
  }
  // Cards keep the miniature's own size, so the spacing shrinks with the table.
  const double scale = std::min(
      {static_cast<double>(kMiniatureAreaWidth - kMiniatureCardWidth) / std::max(1, right - left - CardWidth),
       static_cast<double>(kMiniatureAreaHeight - kMiniatureCardHeight) / std::max(1, bottom - top - CardHeight),
       static_cast<double>(kMiniatureCardWidth) / std::max(1, CardWidth)});
  const int usedWidth = static_cast<int>(std::lround((right - left - CardWidth) * scale)) + kMiniatureCardWidth;
  const int shiftX = std::max(0, (kMiniatureAreaWidth - usedWidth) / 2);
  for (auto& piece : pieces) {
    piece.x = shiftX + static_cast<int>(std::lround((piece.x - left) * scale));
    piece.y = static_cast<int>(std::lround((piece.y - top) * scale));
  }
  return pieces;
}
