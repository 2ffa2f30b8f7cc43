#include "engine/game/unplaced_piles.h"

#include <algorithm>

#include "engine/board/main_game.h"
#include "engine/game/tableau_places.h"

void fnMarkPilesNotPlaced() {
  auto mark = [](auto& x, auto& y, auto& angle, int16_t value) {
    std::fill(std::begin(x), std::end(x), value);
    std::fill(std::begin(y), std::end(y), value);
    std::fill(std::begin(angle), std::end(angle), int16_t{0});
  };
  mark(MainGame.m_StockX, MainGame.m_StockY, MainGame.m_StockAngle, kStockNotPlaced);
  mark(MainGame.m_FoundationX, MainGame.m_FoundationY, MainGame.m_FoundationAngle, kFoundationNotPlaced);
  mark(TableauX, TableauY, TableauAngle, kTableauNotPlaced);
  mark(MainGame.m_ReserveX, MainGame.m_ReserveY, MainGame.m_ReserveAngle, kReserveNotPlaced);
}
