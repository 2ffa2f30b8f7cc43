#pragma once
// The frame of a table layout: margins, gaps and row heights worked out from
// the window, the card size and the layout codes before any pile is placed,
// plus the gaps the layouts change for the rest of the call. Integers only:
// every halving and division truncates toward zero.
#include <string>

#include "engine/ports/placement_service.h"
#include "layout/layout_codes.h"

struct TLayoutGroup {
  int row = 0;     // row digit 0..6
  int number = 0;  // layout number
  int count = 0;   // piles in use
};

struct TLayoutFrame {
  TLayoutGroup stock, foundation, tableau, reserve, waste;

  // The window and the screen.
  int AW = 0;  // usable width, adjusted once per call
  int AH = 0;
  int FH = 0;
  int TO = 0;
  int LO = 0;
  int AreaBottom = 0;
  int StatusBarHeight = 0;
  int SW = 0;
  int SH = 0;
  int CW = 0;
  int CH = 0;

  // Set once per call.
  int StockGap = 0;
  int LeftMargin = 0;
  int RetryLeft = 0;

  // Set by every pass.
  int GapY = 0;
  int LeftColumnX = 0;
  int MinTop = 0;
  int RowY1 = 0;
  int RowY2 = 0;
  int RowY3 = 0;
  int RowY4 = 0;
  int RowYBottom = 0;
  int RowYMid = 0;
  int CentredRowY3First = 0;
  int CentredRowY4First = 0;
  std::string RowsInUse;

  // Changed by the layouts for the rest of the call.
  int ColumnGap = 0;
  int FoundationGap = 0;

  // Row y of a row digit; digit 0 gives RowY1 (tableau, stock, foundations).
  int RowY(int digit) const;
  // The same, but digit 0 gives y 0 (reserves and slot 2).
  int RowYOrZero(int digit) const { return digit == 0 ? 0 : RowY(digit); }
  // Entry k (from 1) of the centred row series; entries past the last
  // continue the series with the same step.
  int CentredRowY3(int k) const { return CentredRowY3First + (k - 1) * (CH + 10); }
  int CentredRowY4(int k) const { return CentredRowY4First + (k - 1) * (CH + 10); }
};

// Step one of a call: the groups of the codes, the window, the screen and the
// quantities worked out once per call. The codes must have passed
// fnLayoutCodesFault.
TLayoutFrame fnStartFrame(const TLayoutCodes& codes, const TLayoutArea& area);

// The quantities every pass works out anew, in their order.
void fnComputeRows(TLayoutFrame& frame);

// Room for a fanned tableau pile down to the next row in use.
void fnComputeFanRoom(const TLayoutFrame& frame);
