#include "engine/play/card_flights.h"

#include "core/card_codes.h"
#include "core/waits.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/move_counter.h"
#include "engine/play/pile_action.h"
#include "engine/board/pile_names.h"
#include "engine/ports/table_view.h"
#include "engine/board/undo_history.h"

namespace {
void flyAndMove(const std::string& pileName, int card, int sourceSlot, bool showBack) {
  TTableView& view = fnTableView();
  view.liftCard(card, true);
  view.flyCard(card, fnPileNameOfLocation(fnLocateCard(card)), pileName, showBack);
  fnDoSingleCardAction(static_cast<int16_t>(card), pileName);
  fnSubtractMoves(1);
  // A card laid face down goes on at once.
  if (!showBack) fnPauseMs(20);
  if (sourceSlot == kStockSlot) view.showPile(kStockName);
  if (sourceSlot == kWasteSlot) view.showPile(kWasteName);
  fnDropUndoSteps(1);
}
}  // namespace

void fnFlyCardToPile(const std::string& pileName, int card, int sourceSlot) {
  if (card <= kNoCard) return;
  flyAndMove(pileName, card, sourceSlot, false);
}

void fnFlyCardFaceDown(const std::string& pileName, int card, int sourceSlot) {
  if (card <= kNoCard) return;
  flyAndMove(pileName, card, sourceSlot, true);
  fnSetCardFace(CardTable, card, "0");
  fnTableView().showPile(pileName);
}

void fnFlyCardFaceUp(int pileIndex, int position, int card) {
  if (card <= kNoCard || !fnPileExists(TableauPiles, pileIndex)) return;
  TPileString& pile = TableauPiles[static_cast<size_t>(pileIndex)];
  const size_t offset = static_cast<size_t>(position) * kCodeWidth;
  if (position < 0 || offset + kCodeWidth > pile.size() || pile.compare(offset, kCodeWidth, kGap) != 0) return;
  if (!fnFindCardInPile(StockPiles, kStockSlot, card, fmSearchOnly)) return;
  const std::string name = fnTableauPileName(pileIndex + 1);
  fnTableView().flyCard(card, kStockName, name, false);
  fnFindCardInPile(StockPiles, kStockSlot, card, fmDelete);
  pile.replace(offset, kCodeWidth, fnCardCodeText(card));
  fnSetCardFace(CardTable, card, "1");
  fnTableView().showPile(kStockName);
  fnTableView().showPile(name);
  fnTableView().cardCounterChanged(card, pkStock, 0, 2);
  fnTableView().wasteTopChanged(pkStock);
  fnTableView().cardCounterChanged(card, pkTableau, 1, 1);
}
