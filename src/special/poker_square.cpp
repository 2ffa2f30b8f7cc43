#include "special/poker_square.h"

#include <algorithm>

#include "core/cfg_register.h"
#include "core/sounds.h"
#include "core/waits.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/undo_history.h"
#include "engine/game/game_state.h"
#include "engine/game/win_check.h"
#include "engine/ports/score_view.h"
#include "engine/ports/table_captions.h"
#include "layout/pile_geometry.h"

namespace {

constexpr int kFlashMs = 500;
constexpr int kPanelCell = 10;  // the panel stands beside the grid's third row

std::vector<TPanelHand>& panelHands = EngineState.panelHands;

std::string pointsText(int points) { return std::to_string(points) + " points"; }
std::string totalText(int total) { return "Total: " + std::to_string(total) + " points"; }

TPanelHand handOf(const TPokerLine& line, const TPokerGrid& grid) {
  TPanelHand hand{line.cells, {}, line.hand.name, line.hand.points};
  for (size_t k = 0; k < line.cells.size(); ++k) hand.cards[k] = grid[static_cast<size_t>(line.cells[k])];
  return hand;
}

bool onGrid(const TPanelHand& hand, const TPokerGrid& grid) {
  for (size_t k = 0; k < hand.cells.size(); ++k)
    if (grid[static_cast<size_t>(hand.cells[k])] != hand.cards[k]) return false;
  return true;
}

// The panel names the last hand a placed card made that is still on the
// grid: an undone move takes its hand off the panel, a redone one brings it
// back. Once nothing is left to redo, a hand gone from the grid is forgotten.
TPokerPanelLines panelLines(const TPokerGrid& grid, int total) {
  if (!fnHistoryHoldsStep(false))
    std::erase_if(panelHands, [&](const TPanelHand& hand) { return !onGrid(hand, grid); });
  const auto shown =
      std::find_if(panelHands.rbegin(), panelHands.rend(), [&](const TPanelHand& hand) { return onGrid(hand, grid); });
  if (shown == panelHands.rend()) return {{}, {}, totalText(total)};
  return {shown->name, pointsText(shown->points), totalText(total)};
}

void showPanel(const TPokerPanelLines& lines) {
  if (MainGame.m_PanelX < 0) return;
  fnTableCaptions().showPokerPanel(MainGame.m_PanelX, MainGame.m_PanelY, lines);
}

void showScore(int total) {
  const std::string text = std::to_string(total);
  fnScoreView().showScore(text);
  fnWriteCfgField(m_Score, text);
  fnScoreView().updateSeriesScorePanel();
}

}  // namespace

TPokerGrid fnPokerGridOfTableau() {
  TPokerGrid grid{};
  for (int i = 0; i < kPokerGridCells; ++i) grid[static_cast<size_t>(i)] = fnTopCardOf(TableauPiles, i);
  return grid;
}

void fnDrawPokerPanel() {
  // Under the waste's own place, not its top card, which moves with the
  // waste's depth: every drawing of the table puts the panel in one place.
  const int x = MainGame.m_BasePos[kBaseStockX + kWasteSlot] - (kPokerPanelWidth - CardWidth) / 2;
  const int y = fnTableauPileY(kPanelCell) + (CardHeight - kPokerPanelHeight) / 2;
  MainGame.m_PanelX = static_cast<int16_t>(x);
  MainGame.m_PanelY = static_cast<int16_t>(y);
  MainGame.m_PanelTableY = static_cast<int16_t>(y + MainGame.m_ScrollOffset);
  MainGame.m_PanelWidth = static_cast<int16_t>(kPokerPanelWidth);
  const TPokerGrid grid = fnPokerGridOfTableau();
  fnTableCaptions().showPokerPanel(x, y, panelLines(grid, fnScorePokerGrid(grid, -1).total));
}

void fnDrawPokerSquareScore(int placedCard) {
  const TPokerGrid grid = fnPokerGridOfTableau();
  const TPokerGridScore score = fnScorePokerGrid(grid, placedCard);
  const std::vector<int> running = fnPokerRunningTotals(score);
  for (size_t i = 0; i < score.placedLines.size(); ++i) {
    const TPokerLine& line = score.placedLines[i];
    panelHands.push_back(handOf(line, grid));
    showPanel({line.hand.name, pointsText(line.hand.points), totalText(running[i])});
    fnScoreView().showScore(std::to_string(running[i]));
    fnTableCaptions().invertTableauCards(line.cells);
    fnPlayGameSound("Pairing", fnReadCfgField(m_SoundsPairing) == "Y");
    fnWaitMs(kFlashMs);
    fnTableCaptions().invertTableauCards(line.cells);
  }
  showPanel(panelLines(grid, score.total));
  showScore(score.total);
  fnRefreshWonFlag();
}
