#include "layout/place_piles.h"

#include <algorithm>

#include "core/overlap.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_params.h"
#include "layout/design_fit.h"
#include "layout/generic_layout.h"
#include "layout/hand_layouts.h"
#include "layout/jitter_rows.h"
#include "layout/layout_screen.h"
#include "layout/pile_positions.h"

namespace {

constexpr int kOverlapMargin = 85;

int16_t to16(int value) { return static_cast<int16_t>(value); }

void fnRunGenericPass(TLayoutFrame& frame) {
  fnComputeRows(frame);
  fnComputeFanRoom(frame);
  fnPlaceGenericPiles(frame);
}

// A last reserve on the left that reaches into the tableau row (with some
// room on either side) sends the row to the right of it; only layout 002
// reads the new start.
bool fnFindReserveOverlap(TLayoutFrame& f) {
  const int nr = f.reserve.count;
  if (nr < 1) return false;
  const int rx = MainGame.GetReserveX(nr - 1);
  const int ry = MainGame.GetReserveY(nr - 1);
  for (int k = 0; k < kMaxTableauPiles; ++k) {
    const int tx = TableauX[k];
    const int ty = TableauY[k];
    if (fnRangesOverlap(to16(rx), to16(ry), to16(rx + f.CW), to16(ry + f.CH), to16(tx - kOverlapMargin), to16(ty),
                        to16(tx + f.CW + kOverlapMargin), to16(ty + f.CH))) {
      const int left = rx + f.CW + kOverlapMargin + 1;
      f.RetryLeft = left > 0 ? left : f.LeftColumnX;
      return true;
    }
  }
  return false;
}

void fnFillInMissingY() {
  if (MainGame.m_StockY[1] == kHiddenPosition) MainGame.SetStockY(1, MainGame.m_StockY[0]);
  for (int j = 1; j <= 3; ++j)
    if (MainGame.m_FoundationY[j] == kHiddenPosition) MainGame.SetFoundationY(j, MainGame.m_FoundationY[0]);
  for (int k = 1; k <= 6; ++k)
    if (TableauY[k] == kHiddenPosition) TableauY[k] = TableauY[0];
}

// A tight window can push a layout's outer piles past the table's left or
// top edge, where no scrolling reaches them: the whole layout moves in. A
// full stock or foundation stands up and left of its place.
void fnKeepLayoutOnTable() {
  const TLayoutBounds box = fnGetLayoutBounds();
  if (box.empty) return;
  int left = box.MinX, top = box.MinY;
  const auto stack = [&left, &top](int x, int y, int depth) {
    if (!fnIsShownPosition(x) || !fnIsShownPosition(y)) return;
    left = std::min(left, x - depth);
    top = std::min(top, y - depth);
  };
  const int stockDepth = fnStackDepthOfCards(RuleParams[rpCardCount], kStockMaxDepth);
  for (int slot = 0; slot < 3; ++slot) stack(MainGame.m_StockX[slot], MainGame.m_StockY[slot], stockDepth);
  const int foundations = std::clamp<int>(RuleParams[rpFoundationCount], 0, kMaxFoundations);
  for (int i = 0; i < foundations; ++i)
    stack(MainGame.m_FoundationX[i], MainGame.m_FoundationY[i], kFoundationMaxDepth);
  if (left < 0 || top < 0) fnShiftLayout(std::max(0, -left), std::max(0, -top));
}

void fnFinishLayout() {
  fnKeepLayoutOnTable();
  if (RuleParams[rpTableauFanType] == 2) {
    const int width = TableauY[0] == TableauY[1] ? TableauX[1] - TableauX[0] : MainGame.m_FoundationX[0] - TableauX[0];
    MainGame.m_TableauFanWidth = to16(width);
  }
  const int scroll = fnLayoutScreen().tableScrollPosition();
  for (int i = 0; i <= 2; ++i) {
    MainGame.m_BasePos[i] = MainGame.m_StockX[i];
    MainGame.m_BasePos[4 + i] = to16(MainGame.m_StockY[i] - scroll);
    MainGame.m_BasePos[8 + i] = MainGame.m_StockY[i];
  }
  for (int j = 0; j < kMaxFoundations; ++j) {
    MainGame.m_BasePos[12 + j] = MainGame.m_FoundationX[j];
    MainGame.m_BasePos[29 + j] = to16(MainGame.m_FoundationY[j] - scroll);
    MainGame.m_BasePos[46 + j] = MainGame.m_FoundationY[j];
  }
  MainGame.m_ScrollOffset = to16(scroll);
}

}  // namespace

bool fnPlacePiles(const TLayoutCodes& codes, const TLayoutArea& area, std::string& reason) {
  reason = fnLayoutCodesFault(codes);
  if (!reason.empty()) return false;
  MainGame.m_ScrollOffset = 0;
  TLayoutFrame frame = fnStartFrame(codes, area);
  if (const TParsedLayout* hand = fnHandLayout(frame.tableau.number)) {
    fnComputeRows(frame);
    fnComputeFanRoom(frame);
    reason = fnRunLayoutScript(*hand->program, frame);
    if (!reason.empty()) return false;
  } else {
    fnRunGenericPass(frame);
    if (frame.reserve.number == 5 && fnFindReserveOverlap(frame)) fnRunGenericPass(frame);
    fnFillInMissingY();
  }
  fnFinishLayout();
  return true;
}

bool fnPlacePilesForArea(const TLayoutArea& area, std::string& reason) {
  return fnPlacePiles(fnLayoutCodesOfGame(RuleParams), area, reason);
}

namespace {
class TPilePlacement : public TPlacementService {
 public:
  bool placePiles(const TLayoutArea& area, std::string& reason) override { return fnPlacePilesForArea(area, reason); }
  void makeJitterRows() override { fnMakeJitterRows(); }
};
}  // namespace

void fnInstallPilePlacement() {
  static TPilePlacement placement;
  fnSetPlacementService(&placement);
}
