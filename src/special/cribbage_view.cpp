/*
 * Keeps the installed cribbage view, falling back to a do-nothing one while none is set, and adds
 * up the square's eight lines.
 */
#include "special/cribbage_view.h"

namespace {
TCribbageView silent;
TCribbageView* current = nullptr;
}  // namespace

TCribbageCounts TCribbageSquareScore::sums() const {
  TCribbageCounts sum;
  for (const TCribbageCounts& line : rows) sum += line;
  for (const TCribbageCounts& line : columns) sum += line;
  return sum;
}

void fnSetCribbageView(TCribbageView* view) { current = view; }
TCribbageView& fnCribbageView() { return current ? *current : silent; }
