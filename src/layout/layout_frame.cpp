#include "layout/layout_frame.h"

#include <algorithm>

#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_params.h"
#include "layout/layout_screen.h"

namespace {

constexpr int kSmallForm = 500;
constexpr int kSmallScreen = 500;
constexpr int kNarrowArea = 650;

TLayoutGroup fnGroupOf(const std::string& code, int count) { return {fnLayoutRow(code), fnLayoutNumber(code), count}; }

bool fnStockNeedsShadowRoom(const TLayoutFrame& frame) {
  const int n = frame.stock.number;
  return n == 3 || n == 4 || n == 5 || n == 16 || n == 19 || frame.waste.number == 4;
}

char fnRowChar(const TLayoutGroup& group) { return group.count < 1 ? ' ' : static_cast<char>('0' + group.row); }

}  // namespace

int TLayoutFrame::RowY(int digit) const {
  switch (digit) {
    case 2: return RowY2;
    case 3: return RowY3;
    case 4: return RowY4;
    case 5: return RowYBottom;
    case 6: return RowYMid;
    default: return RowY1;
  }
}

TLayoutFrame fnStartFrame(const TLayoutCodes& codes, const TLayoutArea& area) {
  TLayoutFrame frame;
  frame.stock = fnGroupOf(codes.StockCode, codes.StockCount);
  frame.foundation = fnGroupOf(codes.FoundationCode, codes.FoundationCount);
  frame.tableau = fnGroupOf(codes.TableauCode, codes.TableauCount);
  frame.reserve = fnGroupOf(codes.ReserveCode, codes.ReserveCount);
  frame.waste = fnGroupOf(codes.WasteCode, codes.WasteCount);

  const TLayoutScreen& screen = fnLayoutScreen();
  frame.SW = screen.screenWidth();
  frame.SH = screen.screenHeight();
  frame.CW = CardWidth;
  frame.CH = CardHeight;
  frame.FH = area.FormHeight;
  frame.TO = area.TopOffset;
  frame.LO = area.LeftOffset;
  frame.AreaBottom = area.AreaBottom;
  frame.StatusBarHeight = area.StatusBarHeight;
  frame.AH = area.AreaBottom - area.TopOffset;

  const bool smallScreen = frame.SH < kSmallScreen;
  frame.StockGap = smallScreen && RuleParams[rpFoundationCount] > 4 && RuleParams[rpStockSlotCount] > 1 ? 5 : 15;
  frame.LeftMargin = (smallScreen ? 10 : 20) + frame.LO;
  frame.AW = area.AreaWidth - (frame.FH < kSmallForm ? 10 : 0) - 2;
  return frame;
}

void fnComputeRows(TLayoutFrame& f) {
  const int CH = f.CH;
  f.GapY = f.FH < kSmallForm ? 5 : 10;
  f.RowY1 = f.TO + f.GapY + (f.stock.row == 1 ? 15 : 0);
  f.RowY2 = f.RowY1 + f.GapY + CH + (f.stock.row == 2 || f.stock.number == 3 ? 15 : 0);
  f.RowY3 = f.RowY2 + f.GapY + CH;
  f.RowY4 = f.RowY3 + f.GapY + CH;
  // A window taller than most of the screen is taken as maximised. The form
  // height is the table's own, so the frame around it counts only for the
  // table a maximised window would have.
  const int frame = fnLayoutScreen().windowFrameHeight();
  const int height = 5 * (f.FH + frame) > 4 * f.SH ? f.FH : f.SH - frame;
  f.RowYBottom = height - 5 - CH - f.StatusBarHeight;
  f.RowYMid = f.RowY2 + (f.RowY3 - f.RowY2) / 2;
  if (f.tableau.number == 15) {
    f.RowY1 = f.TO + 15;
    f.RowY2 = f.RowY1 + 5 + CH;
    f.RowY3 = f.RowY2 + 5 + CH;
  }
  f.CentredRowY3First = std::max(f.TO + (f.AH - 3 * CH - 20) / 2, f.TO + 2);
  f.CentredRowY4First = std::max(f.TO + (f.AH - 4 * CH - 30) / 2, f.TO + 2);
  f.LeftColumnX = (f.AW < kNarrowArea ? 3 : 5) + f.LO;
  if (RuleParams[rpStockSlotCount] > 0) f.LeftColumnX += ShadowSize + (fnStockNeedsShadowRoom(f) ? 15 : 0);
  f.MinTop = f.TO + 10;
  f.RowsInUse = {fnRowChar(f.stock), fnRowChar(f.foundation), fnRowChar(f.reserve)};
}

void fnComputeFanRoom(const TLayoutFrame& f) {
  MainGame.m_TableauFanHeight = static_cast<int16_t>(f.CH);
  MainGame.m_TableauFanWidth = static_cast<int16_t>(f.CW);
  const int row = f.tableau.row;
  if (RuleParams[rpTableauFanType] != 1 || row < 1 || row > 3) return;
  int room = f.FH - f.RowY(row);
  for (int below = row + 1; below <= 4; ++below)
    if (f.RowsInUse.find(static_cast<char>('0' + below)) != std::string::npos) {
      room = f.RowY(below) - f.RowY(row);
      break;
    }
  MainGame.m_TableauFanHeight = static_cast<int16_t>(room);
}
