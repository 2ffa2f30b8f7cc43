#include "render/pile_show.h"

#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/rules/rule_params.h"
#include "engine/game/tableau_places.h"
#include "layout/pile_geometry.h"
#include "render/card_painter.h"
#include "render/pile_redraw.h"
#include "render/stock_depth.h"
#include "render/table_background.h"

namespace {

TPileGroup shownTableau;
TPileGroup shownReserves;

struct TShownPile {
  TPileGroup* board = nullptr;
  TPileGroup* shown = nullptr;
  int index = -1;
};

TShownPile shownPileOf(const std::string& name) {
  TShownPile p;
  if (const int t = fnPileNumberOfName(name, kTableauPrefix, kMaxTableauPiles))
    p = {&TableauPiles, &shownTableau, t - 1};
  else if (const int r = fnPileNumberOfName(name, kReservePrefix, kMaxReserves))
    p = {&ReservePiles, &shownReserves, r - 1};
  else return p;
  const auto needed = static_cast<size_t>(p.index) + 1;
  if (p.board->size() < needed) return {};
  if (p.shown->size() < needed) p.shown->resize(p.board->size());
  return p;
}

size_t entriesInCommon(const TPileString& a, const TPileString& b) {
  size_t n = 0;
  while (n + kCodeWidth <= a.size() && n + kCodeWidth <= b.size() && a.compare(n, kCodeWidth, b, n, kCodeWidth) == 0)
    n += kCodeWidth;
  return n;
}

int pileX(const std::string& name, const TShownPile& p) {
  return p.board == &TableauPiles ? TableauX[p.index] : fnCardLeftInPile(name, p.index, 0, false);
}

// Erases the shown cards beyond what the pile still holds, top first, one
// card at a time as if each were lifted alone; what they covered and
// overlapped is drawn again.
void eraseLostCards(const std::string& name, const TShownPile& p) {
  TPileString& live = (*p.board)[static_cast<size_t>(p.index)];
  const TPileString& shown = (*p.shown)[static_cast<size_t>(p.index)];
  const size_t common = entriesInCommon(live, shown);
  if (common == shown.size()) return;
  const TPileString current = live;
  const TTableRect heldRect = DragRect;
  DragRect = {0, 0, CardWidth, CardHeight};
  QRect emptyPlace;
  for (size_t end = shown.size(); end > common; end -= kCodeWidth) {
    live = shown.substr(0, end - kCodeWidth);
    if (live.empty() && p.board == &TableauPiles)
      emptyPlace = fnCardRectAt(fnCardLeftInPile(name, p.index, 0, false), fnTableauPileY(p.index));
    fnRedrawChangedPile(live, shown.substr(0, end), pileX(name, p), name, TCanvas::buffer());
  }
  live = current;
  DragRect = heldRect;
  // A pile whose bottom card changed was empty only on the way: its place
  // shows no empty-pile mark, only what the pile draws there.
  if (!current.empty() && !emptyPlace.isEmpty()) fnDrawBackgroundRect(TCanvas::buffer(), emptyPlace);
}

}  // namespace

void fnRememberShownPiles() {
  shownTableau = TableauPiles;
  shownReserves = ReservePiles;
}

void fnForgetShownPiles() {
  shownTableau.clear();
  shownReserves.clear();
}

void fnRememberShownPile(const std::string& name) {
  const TShownPile p = shownPileOf(name);
  if (p.board) (*p.shown)[static_cast<size_t>(p.index)] = (*p.board)[static_cast<size_t>(p.index)];
}

void fnShowPile(const std::string& name) {
  const TCanvas buffer = TCanvas::buffer();
  if (name == kStockName) return fnDrawStockSlot(buffer, kStockSlot, false);
  if (name == kWasteName) return fnDrawStockSlot(buffer, kWasteSlot, false);
  if (name == kDiscardName) return fnDrawStockSlot(buffer, kDiscardSlot, false);
  if (const int f = fnPileNumberOfName(name, kFoundationPrefix, kMaxFoundations))
    return fnDrawFoundation(buffer, f - 1, false, 0, 0, 0);
  const TShownPile p = shownPileOf(name);
  if (!p.board) return;
  eraseLostCards(name, p);
  fnRedrawPile(name, 0, 0, false, buffer);
  fnRememberShownPile(name);
}
