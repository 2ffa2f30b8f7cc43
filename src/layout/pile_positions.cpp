#include "layout/pile_positions.h"

#include "engine/board/main_game.h"

TPilePosition fnPilePosition(TPlacedGroup group, int index) {
  switch (group) {
    case TPlacedGroup::Stock: return {MainGame.m_StockX[index], MainGame.m_StockY[index], MainGame.m_StockAngle[index]};
    case TPlacedGroup::Foundation:
      return {MainGame.m_FoundationX[index], MainGame.m_FoundationY[index], MainGame.m_FoundationAngle[index]};
    case TPlacedGroup::Reserve:
      return {MainGame.m_ReserveX[index], MainGame.m_ReserveY[index], MainGame.m_ReserveAngle[index]};
    case TPlacedGroup::Tableau: break;
  }
  return {TableauX[index], TableauY[index], TableauAngle[index]};
}
