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
#include "render/table_drawing.h"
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

// Where the pile's cards were last drawn, its board string being the one
// shown then.
QRect shownArea(const TShownPile& p, const char* prefix) {
  TPileString& live = (*p.board)[static_cast<size_t>(p.index)];
  const TPileString current = live;
  live = (*p.shown)[static_cast<size_t>(p.index)];
  const QRect area = fnPileArea(prefix, p.index);
  live = current;
  return area;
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
  // A slot's top card moves with its depth, and its edges reach neighbours
  // drawn after it: all of it is drawn as the whole drawing draws it.
  if (name == kStockName) return fnDrawTableArea(fnStackArea(kDepthGroupStock, kStockSlot));
  if (name == kWasteName) return fnDrawTableArea(fnStackArea(kDepthGroupStock, kWasteSlot));
  if (name == kDiscardName) return fnDrawTableArea(fnStackArea(kDepthGroupStock, kDiscardSlot));
  if (const int f = fnPileNumberOfName(name, kFoundationPrefix, kMaxFoundations))
    return fnDrawTableArea(fnPileArea(kFoundationPrefix, f - 1));
  const TShownPile p = shownPileOf(name);
  if (!p.board) return;
  // The place the pile left and the place it takes, each drawn as the whole
  // drawing draws it: the piles drawn after it lie over it there again.
  const char* prefix = p.board == &TableauPiles ? kTableauPrefix : kReservePrefix;
  fnDrawTableArea(shownArea(p, prefix) | fnPileArea(prefix, p.index));
  fnRememberShownPile(name);
}
