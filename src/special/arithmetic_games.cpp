#include "special/arithmetic_games.h"

#include <string>
#include <vector>

#include "core/card_codes.h"
#include "core/messages.h"
#include "core/state.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/board_tally.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/move_counter.h"
#include "engine/board/pile_names.h"
#include "engine/board/undo_history.h"
#include "engine/deal/deal.h"
#include "engine/deal/deal_number.h"
#include "engine/game/end_game.h"
#include "engine/game/score.h"
#include "engine/game/tableau_places.h"
#include "engine/game/win_check.h"
#include "engine/play/auto_fill.h"
#include "engine/play/pile_action.h"
#include "engine/ports/table_view.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"
#include "layout/pile_geometry.h"
#include "special/court_and_circle.h"
#include "special/folded_steps.h"
#include "special/selection_common.h"
#include "special/selection_rules.h"
#include "special/special_codes.h"
#include "special/special_games.h"

namespace {

constexpr int kOperatorGame = 108;
constexpr int kGroupSumGame = 57;
constexpr int kRankCircleGame = 91;
constexpr int kFirstOperandCell = 7;  // cells 8 to 11
constexpr int kHandCells = 7;         // cells 1 to 7
constexpr int kGroupCells = 16;
constexpr int kCountedPiles = 8;

TOperatorBoxesView silentBoxes;
TOperatorBoxesView* boxesView = nullptr;
TOperators& operators = EngineState.operators;

int code() { return fnRuleParam(rpSpecialGameCode); }

// The rank of a cell that holds exactly one card; 0 otherwise.
int singleRank(const TPileGroup& group, int index) {
  return fnCardCountOf(group, index) == 1 ? fnCardRank(fnTopCardOf(group, index)) : 0;
}

// The rank of a pile's first card; 0 when it is empty.
int firstRank(const TPileGroup& group, int index) {
  return fnIsPileEmpty(group, index) ? 0 : fnCardRank(fnBottomCardOf(group, index));
}

void discardFaceDown(int card, const std::string& pileName) {
  TTableView& view = fnTableView();
  view.liftCard(card, true);
  view.flyCard(card, pileName, kDiscardName, true);
  if (!fnDoSingleCardAction(static_cast<int16_t>(card), "Waste")) return;
  fnSetCardFace(CardTable, card, "0");
  view.showPile(kDiscardName);
}

void discardPile(const TPileGroup& group, int index, const std::string& name) {
  if (!fnIsPileEmpty(group, index)) discardFaceDown(fnTopCardOf(group, index), name);
}

// Where a card of the exchange lies: a cell (from 0), or -1 for the waste's top.
struct TExchangePlace {
  int cell = -1;
  bool found = false;
};

int exchangeCells() { return code() == kGroupSumGame ? kGroupCells : fnRuleParam(rpTableauCount); }

TExchangePlace placeOf(int card) {
  const int cell = fnPileOfFirstCard(card);
  if (cell >= 0 && cell < exchangeCells()) return {cell, true};
  if (code() != kGroupSumGame && card == fnTopCardOf(StockPiles, kWasteSlot)) return {-1, true};
  return {};
}

std::string placeName(const TExchangePlace& place) {
  return place.cell >= 0 ? fnTableauPileName(place.cell + 1) : std::string(kWasteName);
}

void putCard(const TExchangePlace& place, int card) {
  const std::string text = fnCardCodeText(card);
  if (place.cell >= 0) {
    TableauPiles[static_cast<size_t>(place.cell)] = text;
  } else {
    TPileString& waste = StockPiles[kWasteSlot];
    waste.replace(waste.size() - kCodeWidth, kCodeWidth, text);
  }
  fnSetCardFace(CardTable, card, "1");
}

void showBoxes() {
  TOperatorBoxesView& view = fnOperatorBoxesView();
  const int width = view.boxWidth(), height = view.boxHeight();
  const int cell8 = kFirstOperandCell;
  const int gap = (fnTableauPileX(cell8 + 1) - fnTableauPileX(cell8) - CardWidth - width) / 2;
  const int top = fnTableauPileY(cell8) + (CardHeight - height) / 2;
  std::array<TBoxPlace, kOperatorBoxes> places{};
  for (int box = 0; box < kOperatorBoxes; ++box)
    places[static_cast<size_t>(box)] = {fnTableauPileX(cell8 + box) + CardWidth + gap, top};
  view.showBoxes(places, operators);
}

void exchange(int first, int pressed) {
  const TExchangePlace a = placeOf(first), b = placeOf(pressed);
  fnMarkCard(first);
  fnMarkCard(pressed);
  FoundationPiles[0].clear();
  fnTableView().showPile(fnFoundationPileName(1));
  if (!a.found || !b.found) return;
  // The selection is gone before the step is taken, so undo shows no marks.
  fnPushUndoSnapshot(true, true);
  putCard(a, pressed);
  putCard(b, first);
  TTableView& view = fnTableView();
  view.flyCard(pressed, placeName(b), placeName(a), false);
  view.showPile(placeName(a));
  view.flyCard(first, placeName(a), placeName(b), false);
  view.showPile(placeName(b));
  fnAddMove();
}

// A game that shows the first foundation keeps its selection there, drawn
// inverted; the others mark the card in its place.
void markSelection(int card, bool joined) {
  if (!fnIsShownPosition(MainGame.GetFoundationX(0))) {
    fnMarkCard(card);
    return;
  }
  fnTableView().showPile(fnFoundationPileName(1));
  if (joined) fnMarkCard(card);
}

// The next stock card and a completed circle belong to the exchange: the
// player undoes all of it in one step.
void turnStockAndCollectCircle() {
  TFoldedSteps turn;
  fnDoPileAction(0, "Mazzo_Vis");
  turn.fold();
  fnCollectRankCircle();
}

}  // namespace

void fnSetOperatorBoxesView(TOperatorBoxesView* view) { boxesView = view; }
TOperatorBoxesView& fnOperatorBoxesView() { return boxesView ? *boxesView : silentBoxes; }
const TOperators& fnCurrentOperators() { return operators; }

void fnPlaceOperatorBoxes(int mode) {
  if (mode != 1 && mode != 2) {
    fnShowInfoMsg("The operator boxes could not be placed on the table.");
    return;
  }
  TOperatorBoxesView& view = fnOperatorBoxesView();
  if (mode == 2 || code() != kOperatorGame) {
    if (view.boxesShown()) view.hideBoxes();
    return;
  }
  // A repaint moves boxes already shown but keeps the player's operators.
  if (!view.boxesShown()) operators.fill(opAdd);
  showBoxes();
}

bool fnEvaluateOperators() {
  TOperands ranks{};
  for (int i = 0; i < static_cast<int>(ranks.size()); ++i)
    ranks[static_cast<size_t>(i)] = firstRank(TableauPiles, kFirstOperandCell + i);
  const int target = fnOperatorTarget(firstRank(ReservePiles, 0), firstRank(ReservePiles, 1));
  if (!fnIsOperatorSumSolved(ranks, operators, target)) return false;
  for (int cell = kFirstOperandCell; cell < kFirstOperandCell + static_cast<int>(ranks.size()); ++cell)
    discardPile(TableauPiles, cell, fnTableauPileName(cell + 1));
  for (int cell = 0; cell < kHandCells; ++cell) discardPile(TableauPiles, cell, fnTableauPileName(cell + 1));
  for (int reserve = 0; reserve < 2; ++reserve) discardPile(ReservePiles, reserve, fnReservePileName(reserve + 1));
  operators.fill(opAdd);
  showBoxes();
  if (fnStockHasCard()) fnAutoFillEmptyTableaus();
  return true;
}

void fnOperatorBoxClick(int box, int op) {
  if (box < 0 || box >= kOperatorBoxes || code() != kOperatorGame) return;
  operators[static_cast<size_t>(box)] = op;
  // A solved sum is the player's move: one step and one move for all of it.
  TFoldedSteps steps;
  if (!fnEvaluateOperators()) return;
  steps.fold(1, 1);
  fnUpdateScore();
  if (fnRefreshWonFlag()) fnEndGame();
}

int fnGetTargetTotal() { return fnTargetTotal(fnBuildTargetDigits(fnCurrentDealNumber())); }

bool fnCheckFiveFoundationSum(int& score) {
  score = -52;
  int total = 0;
  for (int f = 0; f < 5; ++f) {
    const int rank = singleRank(FoundationPiles, f);
    if (rank == 0) return false;
    total += rank;
  }
  if (total != fnGetTargetTotal()) return false;
  score = 23;
  return true;
}

bool fnCheckGroupSums(int& score) {
  score = -52;
  std::array<int, kGroupCells> ranks{};
  for (int cell = 0; cell < kGroupCells; ++cell) ranks[static_cast<size_t>(cell)] = singleRank(TableauPiles, cell);
  const std::array<int, 4> sums{MainGame.m_PileDirs1, MainGame.m_PileDirs2, MainGame.m_TargetSum1,
                                MainGame.m_TargetSum2};
  if (!fnGroupSumsHold(ranks, sums)) return false;
  score = 48;
  return true;
}

bool fnCheckMagicSquare(int& score) {
  score = -52;
  std::array<int, 9> ranks{};
  for (int cell = 0; cell < 9; ++cell) ranks[static_cast<size_t>(cell)] = singleRank(TableauPiles, cell);
  if (!fnIsMagicSquare(ranks)) return false;
  score = fnRuleParam(rpSpecialValue);
  return true;
}

int fnScoreTableauCards() {
  int cards = 0;
  for (int pile = 0; pile < kCountedPiles; ++pile) cards += fnCardCount(TableauPiles[static_cast<size_t>(pile)]);
  return -104 + 5 * cards;
}

TSpecialPressAnswer fnExchangePress(const TSpecialPress& press) {
  const bool withWaste = code() != kGroupSumGame;
  if (withWaste && press.pileName == kStockName) return fnSelectionStockAction(0, "Mazzo_Vis");
  const bool onCell = press.pileName.rfind(kTableauPrefix, 0) == 0;
  const bool onWaste = withWaste && press.pileName == kWasteName;
  if (!press.left || press.card <= 0 || !(onCell || onWaste) || !placeOf(press.card).found) return fnPressEnds();
  const bool joined = fnToggleSelected(press.card);
  const std::vector<int> selected = fnSelectedCards();
  if (joined && selected.size() > 2) return fnRefuseCard(press.card);
  markSelection(press.card, joined);
  TSpecialPressAnswer answer = fnPressEnds();
  if (selected.size() == 2) {
    exchange(selected[0], selected[1]);
    answer.result = true;
    if (code() == kRankCircleGame) turnStockAndCollectCircle();
    fnUpdateScore();
    if (fnRefreshWonFlag()) fnEndGame();
  }
  return answer;
}

void fnRegisterArithmeticGames() { fnRegisterSpecialCodes({57, 81, 91}, {.selectionPress = fnExchangePress}); }

bool TSpecialGames::checkGroupSums(int& score) { return fnCheckGroupSums(score); }
bool TSpecialGames::checkFiveFoundationSum(int& score) { return fnCheckFiveFoundationSum(score); }
bool TSpecialGames::checkMagicSquare(int& score) { return fnCheckMagicSquare(score); }
int TSpecialGames::scoreTableauCards() { return fnScoreTableauCards(); }
void TSpecialGames::evaluateOperators() {
  TFoldedSteps steps;
  if (fnEvaluateOperators()) steps.fold();
}
void TSpecialGames::placeOperatorBoxes(int mode) { fnPlaceOperatorBoxes(mode); }
