#include "layout/generic_layout.h"

#include <algorithm>

#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_params.h"
#include "layout/pile_positions.h"

namespace {

constexpr int kSmallScreen = 500;

int16_t to16(int value) { return static_cast<int16_t>(value); }

// A position worked out from another pile's stays hidden when that one is.
int fnAfter(int base, int delta) { return fnIsShownPosition(base) ? base + delta : kHiddenPosition; }

// Tableau pile j counted from 1; a pile number outside the table is hidden.
int tX(int j) { return j >= 1 && j <= kMaxTableauPiles ? TableauX[j - 1] : kHiddenPosition; }
int tY(int j) { return j >= 1 && j <= kMaxTableauPiles ? TableauY[j - 1] : kHiddenPosition; }
void fnSetTableau(int j, int x, int y) {
  TableauX[j - 1] = to16(x);
  TableauY[j - 1] = to16(y);
}
// Piles first..last, each `step` right of the previous, in the row of T1.
void fnStepTableau(int first, int last, int step) {
  for (int j = first; j <= last; ++j) fnSetTableau(j, fnAfter(tX(j - 1), step), tY(1));
}

int sX(int i) { return MainGame.GetStockX(i); }
int sY(int i) { return MainGame.GetStockY(i); }
void fnSetStock(int i, int x, int y) {
  MainGame.SetStockX(i, to16(x));
  MainGame.SetStockY(i, to16(y));
}

int fX(int j) { return MainGame.GetFoundationX(j - 1); }
void fnSetFoundationX(int j, int x) { MainGame.SetFoundationX(j - 1, to16(x)); }
void fnSetReserveX(int j, int x) { MainGame.SetReserveX(j - 1, to16(x)); }

int fnClampGap(int gap) { return std::clamp(gap, 4, 20); }

// trunc(a / b + 0.99) for a, b > 0, exactly.
int fnNearlyCeil(int a, int b) { return (100 * a + 99 * b) / (100 * b); }

// Piles per row of a grid of P[376] rows. Rows are at least 1 and at most the
// pile count, so a bad row count gives one row, or one pile per row.
int fnGridColumns(int piles) {
  const int rows = RuleParams[rpTableauGridRows];
  if (rows < 1) return std::max(piles, 1);
  return std::max(piles / rows, 1);
}

// T2..Tn in rows of `columns` piles from x `left`, `step` apart; grid row r
// (from 0) at rowY(r).
template <typename RowY>
void fnPlaceGrid(int piles, int columns, int left, int step, RowY rowY) {
  int gridRow = 0;
  for (int k = 1; k < piles; ++k) {
    const bool newRow = k % columns == 0;
    if (newRow) ++gridRow;
    fnSetTableau(k + 1, newRow ? left : fnAfter(TableauX[k - 1], step), rowY(gridRow));
  }
}

bool fnStockNumberFour(const TLayoutFrame& f) { return f.stock.number == 4 || f.waste.number == 4; }

// The piles under a stock group of layout 004 keep this much room between
// them for the depth of its slots.
constexpr int kStockDepthRoom = 15;

// A row that starts at x and runs past the right edge closes its gaps until
// it fits, keeping room for the depth of the stock group's slots.
void fnCloseUpToFit(TLayoutFrame& f, int x) {
  const int n = f.tableau.count;
  const int underStock = fnStockNumberFour(f) ? std::clamp(f.stock.count, 1, n) : 1;
  if (n <= underStock) return;
  const int room = f.AW - x - n * f.CW - (underStock - 1) * kStockDepthRoom;
  f.ColumnGap = std::min(std::max(room / (n - underStock), 4), f.ColumnGap);
}

// Layouts 001, 014 and 015: the row spread over the width.
void fnSpreadRow(TLayoutFrame& f) {
  const int n = f.tableau.count;
  const int number = f.tableau.number;
  const int CW = f.CW;
  const int piles = RuleParams[rpTableauCount];
  f.ColumnGap = fnClampGap((f.AW - n * CW) / (n + 1));
  if (piles >= 13 && f.SH < 700) {
    f.ColumnGap = std::min(f.ColumnGap, 2);
    f.LeftColumnX = 2;
  } else if (piles >= 9 && piles <= 12) {
    f.ColumnGap = std::min(f.ColumnGap, 14);
  }
  if (number == 1 && fnStockNumberFour(f)) f.ColumnGap = std::max(f.ColumnGap, kStockDepthRoom);
  int x = (f.AW - n * CW - (n - 1) * f.ColumnGap) / 2;
  if (x < f.LeftColumnX) {
    if (number == 1) {
      x = f.LeftColumnX;
      fnCloseUpToFit(f, x);
    } else {
      // A single pile has no gap to give up.
      if (n > 1) f.ColumnGap = fnClampGap(f.ColumnGap - fnNearlyCeil(f.LeftColumnX - x, n - 1));
      const bool narrow = f.SW < 650;
      if (narrow && number == 15 && piles == 10) {
        x = 15;
        f.ColumnGap = 3;
      } else if (narrow && (RuleParams[rpFoundationCount] == 8 || piles == 10)) {
        x = f.LeftColumnX - 2;
      } else {
        x = f.LeftColumnX;
      }
    }
  }
  fnSetTableau(1, x, tY(1));
  if (fnStockNumberFour(f) && f.ColumnGap < kStockDepthRoom && f.stock.count > 0) {
    const int wide = std::min(f.stock.count, n);
    fnStepTableau(2, wide, CW + kStockDepthRoom);
    fnStepTableau(wide + 1, n, CW + f.ColumnGap);
  } else {
    fnStepTableau(2, n, CW + f.ColumnGap);
  }
}

// Layout 002: a centred row with fixed gaps; the overlap retry moves its start.
void fnCentredRow(TLayoutFrame& f) {
  const int n = f.tableau.count;
  f.ColumnGap = f.AW >= 650 ? 10 : 5;
  int x = f.RetryLeft != 0 ? f.RetryLeft : (f.AW - n * f.CW - (n - 1) * f.ColumnGap) / 2;
  x = std::max(x, f.LeftColumnX);
  fnSetTableau(1, x, tY(1));
  fnStepTableau(2, n, f.CW + f.ColumnGap);
}

// Layouts 003, 011, 012 and 021: a row that leaves room on its left for the
// stock group.
void fnRowBesideStock(TLayoutFrame& f) {
  const int n = f.tableau.count;
  const int number = f.tableau.number;
  const int CW = f.CW;
  int p = 2;
  int q = 1;
  if (number == 3 || number == 12) {
    p = 1;
    q = 2;
    if (f.SH < kSmallScreen && f.StockGap > 10) {
      f.StockGap = 10;
      f.LeftColumnX = 15;
    }
  }
  f.ColumnGap = (f.AW - (n + p) * CW - q * f.StockGap - 15 * p) / (n + 4);
  if (f.ColumnGap < 4) f.ColumnGap = 4;
  else if (f.ColumnGap > 20) f.ColumnGap = 15;
  if (number == 21) f.ColumnGap = 4;
  int x = (f.AW - 15 * p - q * f.StockGap - (n + p) * CW - n * f.ColumnGap) / 2;
  const int foundations = RuleParams[rpFoundationCount];
  if (foundations < 8 || (foundations == 8 && p == 1)) x = std::max(x, f.LeftColumnX);
  else x = std::max(x, f.SH >= kSmallScreen ? 1 : -4);
  x += p * (CW + 15) + q * f.StockGap;
  if (number == 11 || number == 12) x += f.StockGap;
  fnSetTableau(1, x, tY(1));
  fnStepTableau(2, n, CW + f.ColumnGap);
}

// A group of piles in the first row (digit 0 puts the stock and the foundations there too).
bool fnFirstRowInUse(const TLayoutFrame& f) {
  const auto inFirstRow = [](const TLayoutGroup& group, bool zeroIsFirst) {
    return group.count > 0 && (group.row == 1 || (zeroIsFirst && group.row == 0));
  };
  return inFirstRow(f.stock, true) || inFirstRow(f.foundation, true) || inFirstRow(f.reserve, false) ||
         inFirstRow(f.waste, false);
}

// Layout 010: the grid starts where the frame's three centred rows start,
// but never covers the first row, whose stock the player presses; its rows
// move up, and then close up, for the last one to end above the bottom of
// the table, and a table too short for them even then scrolls to them.
void fnGridFromLeft(TLayoutFrame& f) {
  constexpr int kRowGap = 10;
  constexpr int kLeastRowGap = 4;
  const int n = f.tableau.count;
  const int columns = fnGridColumns(n);
  const int rows = (n + columns - 1) / columns;
  const int top = fnFirstRowInUse(f) ? f.RowY1 + f.CH + f.GapY : f.MinTop;
  const int bottom = f.AreaBottom - f.GapY;
  int gap = kRowGap;
  if (rows > 1 && top + rows * f.CH + (rows - 1) * gap > bottom)
    gap = std::max((bottom - top - rows * f.CH) / (rows - 1), kLeastRowGap);
  const int height = rows * f.CH + (rows - 1) * gap;
  const int first = std::max(std::min(f.CentredRowY3(1), bottom - height), top);
  f.ColumnGap = 85 * f.CW / 100;
  fnSetTableau(1, 15, first);
  fnPlaceGrid(n, columns, 15, f.CW + f.ColumnGap, [&](int r) { return first + r * (f.CH + gap); });
}

void fnRowAfterShadow(TLayoutFrame& f) {
  int s = ShadowSize < 1 ? 9 : ShadowSize;
  if (f.SH < kSmallScreen) s = -11;
  fnSetTableau(1, 2 * s + 30, tY(1));
  fnStepTableau(2, f.tableau.count, f.CW + 4);
}

void fnCentredGrid(TLayoutFrame& f) {
  const int n = f.tableau.count;
  const int columns = fnGridColumns(n);
  f.ColumnGap = std::max((f.AW - columns * f.CW - 2) / (columns + 1), 3 * f.CW / 2);
  const int left = f.SH >= kSmallScreen ? f.LeftColumnX + 10 : 15;
  const int row = std::max(f.tableau.row, 1);
  fnSetTableau(1, left, f.CentredRowY4(row));
  fnPlaceGrid(n, columns, left, f.CW + f.ColumnGap, [&f, row](int r) { return f.CentredRowY4(row + r); });
}

void fnPlaceTableau(TLayoutFrame& f) {
  fnSetTableau(1, tX(1), f.RowY(f.tableau.row));
  switch (f.tableau.number) {
    case 1:
    case 14:
    case 15: fnSpreadRow(f); break;
    case 2: fnCentredRow(f); break;
    case 3:
    case 11:
    case 12:
    case 21: fnRowBesideStock(f); break;
    case 10: fnGridFromLeft(f); break;
    case 13: fnRowAfterShadow(f); break;
    case 18: fnCentredGrid(f); break;
    default: break;
  }
}

void fnPlaceStock(TLayoutFrame& f) {
  const int CW = f.CW;
  const int y = f.RowY(f.stock.row);
  MainGame.SetStockY(0, to16(y));
  const bool stockPressable = RuleParams[rpStockPressable] == 1;
  const bool wastePressable = RuleParams[rpWastePressable] == 1;
  switch (f.stock.number) {
    case 4:
      if (stockPressable) MainGame.SetStockX(0, to16(tX(1)));
      if (stockPressable && wastePressable) fnSetStock(1, tX(2), y);
      if (RuleParams[rpStockPressable] == 0 && wastePressable) fnSetStock(1, tX(1), y);
      break;
    case 5:
      MainGame.SetStockX(0, to16(f.LeftColumnX));
      for (int i = 1; i < std::min(f.stock.count, 3); ++i) fnSetStock(i, sX(i - 1) + f.LeftColumnX + CW, y);
      break;
    case 3:
      MainGame.SetStockX(0, to16(fnAfter(tX(1), -CW - 2 * f.StockGap)));
      if (wastePressable) fnSetStock(1, sX(0), f.RowY2);
      break;
    case 11:
      fnSetStock(1, fnAfter(tX(1), -CW - 3 * f.StockGap), y);
      MainGame.SetStockX(0, to16(fnAfter(sX(1), -CW - f.StockGap)));
      break;
    case 13: {
      int s = ShadowSize > 1 ? ShadowSize / 2 : ShadowSize;
      if (f.SH < kSmallScreen && RuleParams[rpFoundationCount] == 8 && RuleParams[rpStockSlotCount] > 1) s = -3;
      MainGame.SetStockX(0, to16(s + 15));
      MainGame.SetStockY(1, to16(y));
      if (f.stock.count > 1) MainGame.SetStockX(1, to16(sX(0) + CW + 15));
      break;
    }
    case 16:
    case 19: {
      const int x = fnAfter(tX(1), -CW - (f.stock.number == 16 ? 2 : 4) * f.StockGap);
      if (stockPressable) MainGame.SetStockX(0, to16(x));
      else fnSetStock(1, x, y);
      break;
    }
    case 21: {
      fnSetStock(1, fnAfter(tX(1), -CW - f.StockGap), y);
      const int q = f.SH < kSmallScreen && RuleParams[rpFoundationCount] > 4 ? 0 : 5;
      MainGame.SetStockX(0, to16(fnAfter(sX(1), -CW - 15 - q)));
      break;
    }
    case 23:
      if (stockPressable && wastePressable) {
        MainGame.SetStockX(0, to16(tX(1)));
        fnSetStock(1, fnAfter(sX(0), CW + 18), y);
      }
      break;
    default: break;
  }
}

// Foundation j (from 1) over tableau pile `pile`.
void fnFoundationsOverTableau(int nf, int firstPile) {
  for (int j = 1; j <= nf; ++j) fnSetFoundationX(j, tX(firstPile + j - 1));
}

// The last foundation at `lastX`, each earlier one `step` to its left.
void fnFoundationsLeftward(int nf, int lastX, int step) {
  if (nf < 1) return;
  fnSetFoundationX(nf, lastX);
  for (int j = nf - 1; j >= 1; --j) fnSetFoundationX(j, fnAfter(fX(j + 1), -step));
}

void fnFoundationsRightward(int nf, int firstX, int step) {
  fnSetFoundationX(1, firstX);
  for (int j = 2; j <= nf; ++j) fnSetFoundationX(j, fnAfter(fX(j - 1), step));
}

// Answers how many foundations the rule placed.
int fnFoundationRule(TLayoutFrame& f) {
  const int nf = f.foundation.count;
  const int n = f.tableau.count;
  const int CW = f.CW;
  switch (f.foundation.number) {
    case 7: fnFoundationsOverTableau(nf, n - nf + 1); break;
    case 9: fnFoundationsLeftward(nf, tX(n), CW + f.FoundationGap); break;
    case 1:
      f.FoundationGap = std::max((f.AW - nf * CW - 2) / (nf + 1), 1);
      fnFoundationsRightward(nf, f.FoundationGap, CW + f.FoundationGap);
      break;
    case 2:
      f.FoundationGap = std::max(f.ColumnGap / 2, 4);
      fnFoundationsRightward(nf, (f.AW - nf * CW - (nf - 1) * f.FoundationGap) / 2, CW + f.FoundationGap);
      break;
    case 8: fnFoundationsLeftward(nf, f.AW - CW - f.LeftColumnX - 5, CW + f.LeftColumnX); break;
    case 13:
      if (f.SH < kSmallScreen) fnFoundationsLeftward(nf, tX(n), CW + 2);
      else fnFoundationsOverTableau(nf, n - nf + 1);
      break;
    case 17: {
      int p = 17;
      int q = 4;
      if (f.SH < kSmallScreen) {
        p = RuleParams[rpFoundationCount] == 8 && RuleParams[rpStockSlotCount] > 1 ? 4 : 7;
        q = 3;
      }
      const int slot = RuleParams[rpWastePressable] == 1 ? 1 : 0;
      MainGame.SetFoundationY(0, to16(sY(0)));
      fnFoundationsRightward(nf, fnAfter(sX(slot), CW + p), CW + q);
      break;
    }
    case 22: fnFoundationsOverTableau(nf, 1); break;
    default: return 0;
  }
  return nf;
}

void fnPlaceFoundations(TLayoutFrame& f) {
  MainGame.SetFoundationY(0, to16(f.RowY(f.foundation.row)));
  f.FoundationGap = std::max(f.ColumnGap / 3, 4);
  const int placed = fnFoundationRule(f);
  for (int j = 2; j <= placed; ++j) MainGame.SetFoundationY(j - 1, to16(MainGame.GetFoundationY(0)));
}

// Layout 020: the tableau row centred under the foundations.
void fnCentreTableauUnderFoundations(const TLayoutFrame& f) {
  const int piles = RuleParams[rpTableauCount];
  const int last = std::clamp<int>(RuleParams[rpFoundationCount], 1, kMaxFoundations);
  const int d = (fX(last) + f.CW - fX(1) - f.CW * piles - 10 * (piles - 1)) / 2;
  fnSetTableau(1, fnAfter(fX(1), d), tY(1));
  fnStepTableau(2, f.tableau.count, f.CW + 10);
}

// Answers how many reserves the rule placed.
int fnReserveRule(const TLayoutFrame& f) {
  const int nr = f.reserve.count;
  const int n = f.tableau.count;
  const int CW = f.CW;
  auto stepRight = [nr](int firstX, int step) {
    fnSetReserveX(1, firstX);
    for (int j = 2; j <= nr; ++j) fnSetReserveX(j, fnAfter(MainGame.GetReserveX(j - 2), step));
  };
  switch (f.reserve.number) {
    case 6: stepRight(tX(1), CW + f.FoundationGap); return nr;
    case 4:
      for (int j = 1; j <= nr; ++j) fnSetReserveX(j, tX(j));
      return nr;
    case 5: stepRight(f.LeftColumnX, CW + f.LeftColumnX); return nr;
    case 7:
      for (int j = 1; j <= nr; ++j) fnSetReserveX(j, tX(n - nr + j));
      return nr;
    case 11: fnSetReserveX(1, sX(1)); return 1;
    case 12: {
      const int gap = RuleParams[rpTableauCount] < 8 ? 3 * f.StockGap : 3 * f.StockGap / 2;
      fnSetReserveX(1, fnAfter(tX(1), -CW - gap));
      return 1;
    }
    case 23: fnSetReserveX(1, sX(0)); return 1;
    default: return 0;
  }
}

void fnPlaceReserves(const TLayoutFrame& f) {
  MainGame.SetReserveY(0, to16(f.RowYOrZero(f.reserve.row)));
  const int placed = fnReserveRule(f);
  for (int j = 2; j <= placed; ++j) MainGame.SetReserveY(j - 1, to16(MainGame.GetReserveY(0)));
}

void fnPlaceWasteSlot(const TLayoutFrame& f) {
  const int d = f.waste.row;
  const int y = f.RowYOrZero(d);
  switch (f.waste.number) {
    case 16: {
      const int above = d >= 2 ? f.RowY(d - 1) : d == 1 ? 0 : f.CentredRowY3(3);
      fnSetStock(2, sX(0), above + f.CH + 20);
      break;
    }
    case 6: fnSetStock(2, tX(2), y); break;
    case 7: fnSetStock(2, tX(f.tableau.count), y); break;
    case 8: fnSetStock(2, fnAfter(tX(2), 15), y); break;
    default: break;
  }
}

}  // namespace

void fnPlaceGenericPiles(TLayoutFrame& frame) {
  fnPlaceTableau(frame);
  if (frame.stock.count > 0) fnPlaceStock(frame);
  fnPlaceFoundations(frame);
  if (frame.tableau.number == 20) fnCentreTableauUnderFoundations(frame);
  if (frame.reserve.count > 0) fnPlaceReserves(frame);
  if (frame.waste.count > 0) fnPlaceWasteSlot(frame);
}
