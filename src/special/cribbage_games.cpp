/*
 * Runs the rounds of the solitaire and the final scoring of the square. In the solitaire a stock
 * click clears the cells, deals and clears the undo history; finishing a round closes up the hand,
 * turns the starter and the crib, then scores. The cells, the stock and the score field carry the
 * state between calls, so the running total survives from one round to the next. The last short
 * deal is scored within the same click, which also ends the game.
 */
#include "special/cribbage_games.h"

#include <vector>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/sounds.h"
#include "core/text_utils.h"
#include "core/waits.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/undo_history.h"
#include "engine/game/end_game.h"
#include "engine/play/pile_action.h"
#include "engine/ports/score_view.h"
#include "engine/ports/shell_services.h"
#include "engine/ports/table_captions.h"
#include "engine/ports/table_view.h"
#include "layout/pile_geometry.h"

namespace {

// Cells from 1, as the players count them.
constexpr int kCribCells[] = {1, 2};
// Cells 1 to 4 are scored together as the crib: two cards dealt there and two laid away from the
// hand.
constexpr int kLaidAwayCells[] = {3, 4};
constexpr int kStarterCell = 11;
constexpr int kFullDealCells[] = {1, 2, 5, 6, 7, 8, 9, 10};
// With only four cards left there is no crib and no surplus to lay away, so the hand is dealt at
// its final size.
constexpr int kLastDealCells[] = {5, 6, 7, 8};

int cellCard(int cell) { return fnTopCardOf(TableauPiles, cell - 1); }
bool cellEmpty(int cell) { return fnIsPileEmpty(TableauPiles, cell - 1); }
std::string cellName(int cell) { return fnTableauPileName(cell); }
int stockCards() { return fnCardCountOf(StockPiles, kStockSlot); }

// The text goes to the view and to the score field; storedScore reads that field back as the next
// round's previous total.
void showScore(int total) {
  const std::string text = std::to_string(total);
  fnScoreView().showScore(text);
  fnWriteCfgField(m_Score, text);
  fnScoreView().updateSeriesScorePanel();
}

int storedScore() { return fnStrToIntDef(fnReadCfgField(m_Score), 0); }

// A cell's card goes face down under the discard pile, or the starter under the stock.
void clearCell(int cell) {
  const int card = cellCard(cell);
  if (card < 1) return;
  const bool starter = cell == kStarterCell;
  const int slot = starter ? kStockSlot : kDiscardSlot;
  const std::string target = starter ? kStockName : kDiscardName;
  TTableView& view = fnTableView();
  view.flyCard(card, cellName(cell), target, true);
  TableauPiles[static_cast<size_t>(cell - 1)].clear();
  fnSetCardFace(CardTable, card, "0");
  // Position 0 is the bottom of a pile, so a returned starter is dealt only after the cards lying
  // above it.
  StockPiles[static_cast<size_t>(slot)].insert(0, fnCardCodeText(card));
  view.showPile(cellName(cell));
  view.showPile(target);
  fnWaitMs(10);
}

void dealToCell(int cell) {
  const int card = fnTopCardOf(StockPiles, kStockSlot);
  // An empty stock leaves the cell empty, so a deal simply runs out with the cards.
  if (card < 1) return;
  const bool faceDown = cell == kCribCells[0] || cell == kCribCells[1];
  TTableView& view = fnTableView();
  view.flyCard(card, kStockName, cellName(cell), faceDown);
  TPileString& stock = StockPiles[kStockSlot];
  stock.resize(stock.size() - kCodeWidth);
  fnSetCardFace(CardTable, card, faceDown ? "0" : "1");
  // This replaces the cell's whole content, so the cell must have been cleared before the deal.
  TableauPiles[static_cast<size_t>(cell - 1)] = fnCardCodeText(card);
  view.showPile(cellName(cell));
  view.showPile(kStockName);
  fnWaitMs(10);
}

// The target is overwritten, so it must be empty; closeUpHand checks that before each call.
void moveCell(int from, int to) {
  const int card = cellCard(from);
  fnTableView().flyCard(card, cellName(from), cellName(to), false);
  TableauPiles[static_cast<size_t>(to - 1)] = TableauPiles[static_cast<size_t>(from - 1)];
  TableauPiles[static_cast<size_t>(from - 1)].clear();
  fnTableView().showPile(cellName(from));
  fnTableView().showPile(cellName(to));
}

// The hand closes up into cells 5 to 8.
void closeUpHand() {
  // Each gap takes the nearest card to its right, which keeps the hand's order. With cards in 5,
  // 7, 8 and 10, the card in 7 goes to 6, the one in 8 to 7, and the one in 10 to 8.
  for (int cell = 5; cell <= 8; ++cell) {
    if (!cellEmpty(cell)) continue;
    for (int from = cell + 1; from <= 10; ++from) {
      if (cellEmpty(from)) continue;
      moveCell(from, cell);
      fnWaitMs(100);
      break;
    }
  }
}

void turnStarter() {
  const int starter = fnTopCardOf(StockPiles, kStockSlot);
  if (starter < 1) return;
  MainGame.m_HeldCard = static_cast<int16_t>(starter);
  TTableView& view = fnTableView();
  view.flyCard(starter, kStockName, cellName(kStarterCell), false);
  TPileString& stock = StockPiles[kStockSlot];
  stock.resize(stock.size() - kCodeWidth);
  fnSetCardFace(CardTable, starter, "1");
  TableauPiles[kStarterCell - 1] = fnCardCodeText(starter);
  view.showPile(cellName(kStarterCell));
  view.showPile(kStockName);
  view.cardCounterChanged(starter, pkTableau, 1, 1);
}

void turnCribUp() {
  for (int cell : kCribCells) {
    const int card = cellCard(cell);
    if (card < 1) continue;
    fnWaitMs(200);
    fnSetCardFace(CardTable, card, "1");
    fnTableView().showPile(cellName(cell));
  }
}

void drawCaption(int x, int y, const std::string& text) {
  TCaptionBox box{x, y, 39, text};
  fnTableCaptions().drawCaption(box);
}

}  // namespace

TCribbageSquareScore fnScoreCribbageSquareCards(const std::array<int, 16>& cells, int starter) {
  TCribbageSquareScore score;
  // A row is scored as a hand, so a starter Jack adds 2 to each of the four; taking it off three
  // of them leaves it counted once.
  for (int r = 0; r < 4; ++r) {
    const int* row = &cells[static_cast<size_t>(4 * r)];
    score.rows[static_cast<size_t>(r)] = fnScoreCribbageHand(true, row[0], row[1], row[2], row[3], starter);
    // The starter Jack counts once, in the first row.
    if (r > 0) score.rows[static_cast<size_t>(r)].nobs -= fnScoreHisHeels(starter);
  }
  for (int c = 0; c < 4; ++c) {
    const auto at = [&](int r) { return cells[static_cast<size_t>(c + 4 * r)]; };
    TCribbageCounts column = fnScoreCribbageHand(true, at(0), at(1), at(2), at(3), starter);
    // Each card already had its chance at nobs in its row; counting it in the column too would
    // score the same Jack twice.
    column.nobs = 0;
    score.columns[static_cast<size_t>(c)] = column;
  }
  return score;
}

std::string fnCribRoundsLeftFor(int n) {
  // A full deal takes eight cards and the starter returns to the stock, so the steps are eight
  // apart. A stock of 30 first passes at 28 (i = 2) and gives "4".
  constexpr int kThresholds[] = {44, 36, 28, 20, 12, 4};
  for (int i = 0; i < 6; ++i)
    if (n >= kThresholds[i]) return std::to_string(6 - i);
  return "0";
}

std::string fnCribRoundsLeft() { return fnCribRoundsLeftFor(stockCards()); }

void fnDealCribbageRound() {
  fnPlayGameSoundLoop("Shuffle", fnCfgFlag(m_SoundsShuffle));
  // The starter must be back in the stock before its size is tested: 11 cards and the starter make
  // 12, a full deal leaves 4, and the next deal goes to the hand alone.
  for (int cell = 1; cell <= kStarterCell; ++cell) clearCell(cell);
  // A short stock deals the hand alone, as far as its cards go.
  if (stockCards() > 4)
    for (int cell : kFullDealCells) dealToCell(cell);
  else
    for (int cell : kLastDealCells) dealToCell(cell);
  // A round dealt cannot be taken back into the round before.
  fnClearUndoHistory();
  fnTableView().recountCardCounter();
  fnStopGameSound();
}

void fnFinishCribbageRound() {
  fnWaitMs(200);
  // Scoring reads cells 5 to 8 only, so a card still in 9 or 10 would be missed.
  closeUpHand();
  // Taken before the starter is turned, since turning it may use the last stock card.
  const bool hasStarter = fnStockHasCard();
  if (hasStarter) turnStarter();
  turnCribUp();
  // A code below 1 counts as an empty cell, so the hand is scored on its four cards alone.
  const int starter = hasStarter ? cellCard(kStarterCell) : -1;
  TCribbageRoundScore score;
  if (hasStarter) score.crib = fnScoreCribbageHand(false, cellCard(1), cellCard(2), cellCard(3), cellCard(4), starter);
  score.hand = fnScoreCribbageHand(true, cellCard(5), cellCard(6), cellCard(7), cellCard(8), starter);
  // Must be read before showScore overwrites the field with the new total.
  score.previous = storedScore();
  fnCribbageView().showRoundScore(score);
  showScore(score.total());
  fnCribbageView().showTip(fnStockHasCard() ? kContinueTip : "");
  // A scored round is final: taking a move back would score it twice.
  fnClearUndoHistory();
  fnShellServices().refreshWindows();
}

void fnCribbageStockClick() {
  TCribbageView& view = fnCribbageView();
  view.hideRoundScore();
  // With nothing laid away yet, the click does no more than hide the round score.
  if (cellEmpty(kLaidAwayCells[0]) && cellEmpty(kLaidAwayCells[1])) return;
  if (!fnStockHasCard()) {
    fnStopClockAtDecision();
    fnFinishCribbageRound();
    fnEndGame();
    return;
  }
  fnDealCribbageRound();
  // Follows the deal because the number of rounds is worked out from the remaining stock.
  view.showRoundsLeft(fnCribRoundsLeft());
  if (fnStockHasCard()) {
    view.showTip(kLayAwayTip);
    return;
  }
  // The last cards went to the hand alone: it is scored at once, and the game ends.
  fnStopClockAtDecision();
  view.showTip("");
  fnFinishCribbageRound();
  fnWaitMs(400);
  fnEndGame();
}

void fnDrawCribbageCaptions() {
  // Above their cells: the crib, the hand and the starter lie in one row.
  const int above = fnTableCaptions().lineHeight() + 4;
  // Geometry counts piles from 0: indexes 0 and 4 are cells 1 and 5, the first of the crib and of
  // the hand.
  drawCaption(fnTableauPileX(0), fnTableauPileY(0) - above, "Crib");
  drawCaption(fnTableauPileX(4), fnTableauPileY(4) - above, "Hand");
  drawCaption(fnTableauPileX(kStarterCell - 1), fnTableauPileY(kStarterCell - 1) - above, "Starter");
}

void fnShowCribbagePanels() {
  TCribbageView& view = fnCribbageView();
  view.showRoundsPanel(true);
  view.showRoundsLeft(fnCribRoundsLeft());
  // Once the starter lies in its cell the laying away is over, so a redraw must not ask for it
  // again.
  if (cellEmpty(kStarterCell)) view.showTip(kLayAwayTip);
}

void fnScoreCribbageSquare() {
  std::array<int, 16> cells{};
  const int used = std::min(16, fnTableauPilesInUse());
  for (int i = 0; i < used; ++i) {
    cells[static_cast<size_t>(i)] = fnTopCardOf(TableauPiles, i);
    // Called on an unfinished grid, this leaves before anything is turned, shown or stored.
    if (cells[static_cast<size_t>(i)] < 1) return;
  }
  // The top stock card becomes the starter unless the waste already holds one. An empty stock
  // passes 0 as the card, never a negative code.
  if (!fnWasteHasCard())
    fnDoPileAction(static_cast<int16_t>(std::max(fnTopCardOf(StockPiles, kStockSlot), 0)), kWasteName);
  fnStopClockAtDecision();
  const TCribbageSquareScore score = fnScoreCribbageSquareCards(cells, fnTopCardOf(StockPiles, kWasteSlot));
  const int line = fnTableCaptions().lineHeight();
  // Row totals stand to the right of the fourth column, centred on the card's height: row r ends
  // at pile index 4 * r + 3, so the third row's total is beside index 11.
  for (int r = 0; r < 4; ++r)
    fnTableCaptions().drawCaption({fnTableauPileX(3) + CardWidth + 12,
                                   fnTableauPileY(4 * r + 3) + (CardHeight - line) / 2, 24,
                                   std::to_string(score.rows[static_cast<size_t>(r)].total())});
  for (int c = 0; c < 4; ++c)
    fnTableCaptions().drawCaption({fnTableauPileX(c) + (CardWidth - 24) / 2, fnTableauPileY(15) + CardHeight + 12, 24,
                                   std::to_string(score.columns[static_cast<size_t>(c)].total())});
  // The grid's total replaces the stored score; no earlier total is added.
  showScore(score.total());
  fnCribbageView().showSquareSheet(score);
  fnShellServices().refreshWindows();
  fnEndGame();
}
