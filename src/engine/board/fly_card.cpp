#include "engine/board/fly_card.h"

#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/pile_names.h"
#include "engine/ports/table_view.h"

namespace {
struct TPileRef {
  TPileGroup* group;
  int index;
};

TPileRef pileAt(TPileLocation where) {
  if (where == kLocStock) return {&StockPiles, kStockSlot};
  if (where == kLocWaste) return {&StockPiles, kWasteSlot};
  if (where == kLocDiscard) return {&StockPiles, kDiscardSlot};
  if (fnIsTableauLocation(where)) return {&TableauPiles, where - 1};
  if (fnIsReserveLocation(where)) return {&ReservePiles, fnReserveIndexOf(where)};
  if (fnIsFoundationLocation(where)) return {&FoundationPiles, -where - 1};
  return {nullptr, -1};
}
}  // namespace

void fnFlyCardBetween(int card, TPileLocation from, TPileLocation to, const std::string& face, bool showBack) {
  const TPileRef source = pileAt(from);
  const TPileRef target = pileAt(to);
  if (!source.group || !target.group) return;
  TTableView& view = fnTableView();
  const std::string fromName = fnPileNameOfLocation(from);
  const std::string toName = fnPileNameOfLocation(to);
  view.flyCard(card, fromName, toName, showBack);
  fnFindCardInPile(*source.group, source.index, card, fmDelete);
  fnAddCardToPile(*target.group, target.index, card, face);
  view.showPile(fromName);
  view.showPile(toName);
}
