#include "special/stock_to_foundations.h"

#include "core/card_codes.h"
#include "core/flight_pace.h"
#include "core/waits.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/move_counter.h"
#include "engine/board/pile_names.h"
#include "engine/board/undo_history.h"
#include "engine/play/pile_action.h"
#include "engine/ports/table_view.h"
#include "engine/rules/drop_rules.h"

namespace {

constexpr int kDealSpeedFactor = 3;
constexpr int kPauseMs = 400;
constexpr int kKing = 13;

// Each card after the first joins the press's one undo step and one move.
class TChainStep {
 public:
  explicit TChainStep(bool first) : first_(first) {
    if (!first_) fnWaitMs(kPauseMs);
  }
  bool move(int card, const std::string& pile) {
    const bool moved = fnDoPileAction(static_cast<int16_t>(card), pile);
    // Turned up once it has left the stock, so the undo step keeps it face down there.
    if (moved && fnIsCardFaceDown(card)) {
      fnSetCardFace(CardTable, card, "1");
      fnTableView().showPile(pile);
    }
    if (moved && !first_) {
      fnDropUndoSteps(1);
      fnSubtractMoves(1);
    }
    return moved;
  }

 private:
  bool first_;
};

bool offerToFoundation(int card, bool first) {
  const int f = fnFindFoundationForCard(card);
  return f >= 0 && TChainStep(first).move(card, fnFoundationPileName(f + 1));
}

constexpr int kFromStock = -1;

// The card now on top of the pile the last card left (a tableau index or the stock).
int uncoveredCard(int source) {
  return source == kFromStock ? fnTopCardOf(StockPiles, kStockSlot) : fnTopCardOf(TableauPiles, source);
}

void putUnder(int pile) {
  TPileString& cards = TableauPiles[static_cast<size_t>(pile)];
  cards = cards.substr(cards.size() - kCodeWidth) + cards.substr(0, cards.size() - kCodeWidth);
}

}  // namespace

int fnFindFoundationForCard(int card) {
  if (card < 1) return -1;
  for (int f = 0; f < fnFoundationsInUse(); ++f)
    if (fnCanPlayOnFoundation(FoundationPiles, f, card, 1)) return f;
  return -1;
}

bool fnDealStockToFoundations() {
  if (MainGame.m_TutorState == kTutorHint || MainGame.m_TutorState == kTutorHintShown) {
    fnTableView().showStockHint(kStockSlot);
    return false;
  }
  const int start = fnTopCardOf(StockPiles, kStockSlot);
  if (start < 1) return false;
  // The faster flights of one press never reach the player's setting.
  const TFasterFlights faster(MainGame.m_TutorState == kTutorDemo ? 1 : kDealSpeedFactor);
  int card = start;
  int source = kFromStock;
  for (bool first = true;; first = false) {
    if (offerToFoundation(card, first)) break;
    if (fnCardRank(card) == kKing) {
      TChainStep(first).move(card, fnReservePileName(1));
      offerToFoundation(uncoveredCard(source), false);
      break;
    }
    const int pile = fnCardRank(card) - 1;
    if (pile < 0 || pile >= fnTableauPilesInUse() || !TChainStep(first).move(card, fnTableauPileName(pile + 1))) break;
    putUnder(pile);
    const int next = fnTopCardOf(TableauPiles, pile);
    fnSetCardFace(CardTable, next, "1");
    fnTableView().redrawTableauPile(pile + 1);
    if (offerToFoundation(uncoveredCard(source), false)) break;
    if (fnCardCountOf(TableauPiles, pile) <= 1) break;
    if (fnCardRank(next) == fnCardRank(card)) {
      fnWaitMs(kPauseMs);
      fnTableView().bounceCard(next, fnTableauPileName(pile + 1));
      break;
    }
    card = next;
    source = pile;
  }
  fnTableView().showPile(kStockName);
  return true;
}
