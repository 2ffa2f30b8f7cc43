// The removal of the selected cards in pairing games, and the two refills
// of the tableau that follow removals.
#include <string>
#include <vector>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/sounds.h"
#include "core/waits.h"
#include "engine/play/auto_fill.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/fly_card.h"
#include "engine/board/main_game.h"
#include "engine/board/move_counter.h"
#include "engine/play/pile_action_steps.h"
#include "engine/board/pile_names.h"
#include "engine/board/row_places.h"
#include "engine/game/score.h"
#include "engine/ports/shell_services.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/table_view.h"
#include "engine/board/undo_history.h"
#include "engine/game/win_check.h"
#include "engine/rules/special_traits.h"

namespace {
constexpr int kRowFanType = 8;
constexpr int kGapFanType = 4;

TPileString& selectionBuffer() { return FoundationPiles[0]; }

int takeFirstSelected() {
  TPileString& buffer = selectionBuffer();
  const int card = fnPileCodeAt(buffer, 0);
  buffer.erase(0, kCodeWidth);
  return card;
}

// Where the removed cards go, and how they look there.
struct TRemoval {
  std::string destination;  // pile name
  TPileGroup* group;
  int index;
  int kind;
  bool faceDown;
};

TRemoval removalOf(const std::string& action) {
  if (action == "Selezionate_Reserve") return {fnReservePileName(1), &ReservePiles, 0, pkReserve, false};
  return {kDiscardName, &StockPiles, kDiscardSlot, pkDiscard, action == "Selezionate_Dest_Deck"};
}

// Game 64 removes the bottom cards of tableau piles 1 to 3.
void selectBottomCards() {
  if (fnIsPileEmpty(TableauPiles, 0) && fnIsPileEmpty(TableauPiles, 1)) return;
  TPileString& buffer = selectionBuffer();
  buffer.clear();
  for (int t = 0; t < 3; ++t)
    if (const int bottom = fnBottomCardOf(TableauPiles, t); bottom > 0) buffer += fnCardCodeText(bottom);
}

bool hasSomethingToRemove() {
  if (!selectionBuffer().empty()) return true;
  return fnSpecialHas(ruleSelectsBottomCards) && !(fnIsPileEmpty(TableauPiles, 0) && fnIsPileEmpty(TableauPiles, 1));
}

// Takes one selected card to the destination. In the one-row tableau a card
// of pile 1 stays there (the row is closed after the loop); every other card
// leaves its place now, so none is ever doubled.
void removeOne(TActionCall& call, const TRemoval& removal, int card, std::vector<int>& rowCards) {
  TTableView& view = fnTableView();
  const int fanType = fnRuleParam(rpTableauFanType);
  const TPileLocation where = fnLocateCard(card);
  view.liftCard(card, true);
  view.flyCard(card, fnPileNameOfLocation(where), removal.destination, removal.faceDown);
  if (fanType == kGapFanType) {
    if (where == kLocStock || where == kLocWaste) {
      fnTakeCard(card);
    } else {
      fnTakeCardLeaveGap(card);
      call.fromTableau = true;
    }
  } else if (fanType == kRowFanType && where == fnTableauLocation(1)) {
    rowCards.push_back(card);
  } else {
    fnTakeCard(card);
  }
  fnAddCardToPile(*removal.group, removal.index, card, removal.faceDown ? "0" : "1");
  view.showPile(removal.destination);
  if (where > 0) view.showPile(fnPileNameOfLocation(where));
  view.cardCounterChanged(card, removal.kind, 1, 1);
}

void removeSelectedCards(TActionCall& call, const TRemoval& removal, std::vector<int>& handled,
                         std::vector<int>& rowCards) {
  while (!selectionBuffer().empty()) {
    const int card = takeFirstSelected();
    removeOne(call, removal, card, rowCards);
    handled.push_back(card);
    if (!selectionBuffer().empty()) fnShellServices().refreshTimeLabel();
  }
}

int pileOf(int card) {
  const TPileLocation where = fnLocateCard(card);
  return fnIsTableauLocation(where) ? where - 1 : -1;
}

// Game 47: the two selected cards lie in neighbouring piles of a row of
// seven, and their whole piles go.
void removeSelectedPiles(TActionCall& call, const TRemoval& removal, std::vector<int>& rowCards) {
  TSpecialGameHooks& hooks = fnSpecialGames();
  TTableView& view = fnTableView();
  int current = -1;
  const auto selectLeftTop = [&](int pile) {
    if (const int left = fnTopCardOf(TableauPiles, pile - 1); pile >= 1 && left > 0)
      selectionBuffer() += fnCardCodeText(left);
  };
  // Each pass removes a card or ends, so the bound is never met in play.
  for (int guard = 0; guard < 4 * kCardTableLines; ++guard) {
    if (current < 0) {
      const int selected = fnPilePositionCount(selectionBuffer());
      if (selected >= 2) {
        const int first = fnPileCodeAt(selectionBuffer(), 0);
        const int second = fnPileCodeAt(selectionBuffer(), kCodeWidth);
        selectionBuffer().clear();
        current = pileOf(fnLocateCard(first) > fnLocateCard(second) ? first : second);
        if (current < 0) break;
        selectLeftTop(current);
        if (current >= 2) view.showPile(fnTableauPileName(current - 1));
      } else if (selected == 1) {
        current = pileOf(takeFirstSelected());
        if (current < 0) break;
      } else {
        break;
      }
    }
    if (fnIsPileEmpty(TableauPiles, current)) {
      current = -1;
      continue;
    }
    removeOne(call, removal, fnTopCardOf(TableauPiles, current), rowCards);
    if (!selectionBuffer().empty() || !fnIsPileEmpty(TableauPiles, current)) {
      fnShellServices().refreshTimeLabel();
      continue;
    }
    if (!hooks.closeRowGap(current)) break;
    const size_t before = selectionBuffer().size();
    selectLeftTop(current);
    // No pile to the left with a card: nothing further to take.
    if (selectionBuffer().size() == before) break;
    current = -1;
  }
  if (current > 0) {
    view.showPile(fnTableauPileName(current));
    view.repaintTable();
  }
  hooks.slideRowPiles(current);
  fnUpdateScore();
}

// The row of pile 1 closes where the removed cards were.
void closeRow(const std::vector<int>& handled, const std::vector<int>& rowCards, bool topWasSelected) {
  if (handled.empty()) return;
  const TRowPlaces before = fnRowCardPlaces();
  for (int card : rowCards) fnFindCardInPile(TableauPiles, 0, card, fmDeleteWithGapBelow);
  fnSpecialGames().closeSingleRowGap(before);
  if (!topWasSelected) fnTableView().relayoutMainWindow();
}

// Deals a stock card to every empty tableau pile.
void fillEmptyPilesFromStock(TActionCall& call) {
  TTableView& view = fnTableView();
  for (int t = 0; t < fnRuleParam(rpTableauCount); ++t) {
    if (fnIsPileEmpty(TableauPiles, t) && fnStockHasCard()) {
      const int card = fnTopCardOf(StockPiles, kStockSlot);
      const std::string name = fnTableauPileName(t + 1);
      fnFlyCardBetween(card, kLocStock, fnTableauLocation(t + 1), "1");
      view.cardCounterChanged(card, pkStock, 0, 2);
      view.cardCounterChanged(card, pkTableau, 1, 1);
      call.placedOn = name;
    }
    fnShellServices().refreshTimeLabel();
  }
}

bool montyCarloApplies() {
  const int count = fnRuleParam(rpTableauCount);
  bool anyEmpty = false;
  bool emptyBeforeFilled = false;
  bool filledSeen = false;
  for (int t = count - 1; t >= 0; --t) {
    if (fnIsPileEmpty(TableauPiles, t)) {
      anyEmpty = true;
      if (filledSeen) emptyBeforeFilled = true;
    } else {
      filledSeen = true;
    }
  }
  return anyEmpty && (fnStockHasCard() || emptyBeforeFilled);
}
}  // namespace

void fnRemoveSelection(TActionCall& call) {
  // Nothing selected: nothing to remove, no step, no move.
  if (!hasSomethingToRemove()) return;
  call.moved = true;
  if (MainGame.m_TutorState != kTutorNone) fnTableView().showStockHint(2);
  if (MainGame.m_TutorState != kTutorHint && MainGame.m_TutorState != kTutorHintShown) {
    fnPlayGameSound("Pairing", fnCfgFlag(m_SoundsPairing));
    const bool rowGame = fnRuleParam(rpTableauFanType) == kRowFanType;
    const int rowTop = fnTopCardOf(TableauPiles, 0);
    const bool topWasSelected = rowGame && rowTop > 0 && fnCodeInList(fnCardCodeText(rowTop), selectionBuffer());
    fnPushUndoSnapshot(true, true);
    if (!fnSpecialHas(rulePyramidSelection)) fnWaitMs(150);
    if (fnSpecialHas(ruleSelectsBottomCards)) selectBottomCards();
    const TRemoval removal = removalOf(call.action);
    std::vector<int> handled;
    std::vector<int> rowCards;
    if (fnSpecialHas(ruleRemovesWholePiles)) removeSelectedPiles(call, removal, rowCards);
    else removeSelectedCards(call, removal, handled, rowCards);
    if (rowGame) closeRow(handled, rowCards, topWasSelected);
    if (fnSpecialHas(ruleTurnUpAfterRemoval)) call.fromTableau = true;
    if (fnSpecialHas(ruleRefillAfterRemoval)) fnAutoFillEmptyTableaus();
    fnRefreshWonFlag();
    call.moved = true;
  }
  if (MainGame.m_StatsPlayState < 1 && MainGame.m_TutorState != kTutorDemo) MainGame.m_StatsPlayState = 1;
}

void fnRefillAfterRemoval(TActionCall& call) {
  fnSubtractMoves(1);
  fnPlayGameSoundLoop("Shuffle", fnCfgFlag(m_SoundsShuffle));
  fillEmptyPilesFromStock(call);
  fnStopGameSound();
  call.moved = true;
}

void fnCloseGapsAndRefill(TActionCall& call) {
  // No gap to close: the press changes nothing, the move counter included.
  if (!montyCarloApplies()) return;
  call.moved = true;
  if (MainGame.m_TutorState != kTutorNone) fnTableView().showStockHint(0);
  // A hint points at the stock and leaves the table as it is.
  if (MainGame.m_TutorState == kTutorHint || MainGame.m_TutorState == kTutorHintShown) return;
  // The press is a step of its own; undo must not reach the pair removed before it.
  fnPushUndoSnapshot(true, true);
  TTableView& view = fnTableView();
  view.drawTable(false);
  view.repaintTable();
  selectionBuffer().clear();
  fnPlayGameSoundLoop("Shuffle", fnCfgFlag(m_SoundsShuffle));
  fnPauseMs(5);
  const int count = fnRuleParam(rpTableauCount);
  for (int t = 0; t < count; ++t) {
    if (!fnIsPileEmpty(TableauPiles, t)) continue;
    int next = t + 1;
    while (next < count && fnIsPileEmpty(TableauPiles, next)) ++next;
    if (next >= count) break;
    view.flyCard(fnBottomCardOf(TableauPiles, next), fnTableauPileName(next + 1), fnTableauPileName(t + 1), false);
    TableauPiles[static_cast<size_t>(t)] = TableauPiles[static_cast<size_t>(next)];
    TableauPiles[static_cast<size_t>(next)].clear();
    view.showPile(fnTableauPileName(next + 1));
    view.showPile(fnTableauPileName(t + 1));
  }
  fnStopGameSound();
  fnPlayGameSoundLoop("Shuffle", fnCfgFlag(m_SoundsShuffle));
  fillEmptyPilesFromStock(call);
  fnStopGameSound();
}
