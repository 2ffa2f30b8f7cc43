#include "special/poker_square.h"

#include "core/cfg_register.h"
#include "core/sounds.h"
#include "core/waits.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/game/win_check.h"
#include "engine/ports/score_view.h"
#include "engine/ports/table_captions.h"
#include "layout/pile_geometry.h"

namespace {

constexpr int kFlashMs = 500;
constexpr int kPanelCell = 10;  // the panel stands beside the grid's third row

std::string pointsText(int points) { return std::to_string(points) + " points"; }
std::string totalText(int total) { return "Total: " + std::to_string(total) + " points"; }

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
  const int x = MainGame.GetStockX(kWasteSlot) - (kPokerPanelWidth - CardWidth) / 2;
  const int y = fnTableauPileY(kPanelCell) + (CardHeight - kPokerPanelHeight) / 2;
  MainGame.m_PanelX = static_cast<int16_t>(x);
  MainGame.m_PanelY = static_cast<int16_t>(y);
  MainGame.m_PanelTableY = static_cast<int16_t>(y + MainGame.m_ScrollOffset);
  MainGame.m_PanelWidth = static_cast<int16_t>(kPokerPanelWidth);
  fnTableCaptions().showPokerPanel(x, y, {{}, {}, totalText(fnScorePokerGrid(fnPokerGridOfTableau(), -1).total)});
}

void fnDrawPokerSquareScore(int placedCard) {
  const TPokerGridScore score = fnScorePokerGrid(fnPokerGridOfTableau(), placedCard);
  const std::vector<int> running = fnPokerRunningTotals(score);
  TPokerPanelLines last;
  for (size_t i = 0; i < score.placedLines.size(); ++i) {
    const TPokerLine& line = score.placedLines[i];
    last = {line.hand.name, pointsText(line.hand.points), totalText(running[i])};
    showPanel(last);
    fnScoreView().showScore(std::to_string(running[i]));
    fnTableCaptions().invertTableauCards(line.cells);
    fnPlayGameSound("Pairing", fnReadCfgField(m_SoundsPairing) == "Y");
    fnWaitMs(kFlashMs);
    fnTableCaptions().invertTableauCards(line.cells);
  }
  last.total = totalText(score.total);
  if (score.anyLineScored || score.total == 0) showPanel(last);
  showScore(score.total);
  fnRefreshWonFlag();
}
