#include "engine/game/engine_reset.h"

#include "core/state.h"
#include "engine/board/main_game.h"
#include "engine/board/undo_history.h"
#include "engine/game/end_game.h"
#include "engine/game/game_state.h"
#include "engine/game/score.h"

void fnResetGameState() {
  TMainGame& g = MainGame;
  g.m_bTableDrawn = g.m_MoveStep = g.m_bStockPressed = g.m_TurnDownCount = 0;
  g.m_bHintShown = g.m_DemoMoves = g.m_bPileInfoShown = g.m_ShowHiddenCards = 0;
  g.m_SelectedCard = g.m_ClickCount = 0;
  g.m_StatsPlayState = -1;
  // The score panel comes with the dealt table, as at the first deal.
  g.m_PanelX = -1;
  StateInts[siRedealCount] = 0;
}

void fnResetEngine() {
  fnSetGameState(TGameState{});
  fnForgetWaitingEnd();
  fnSetScoreUndoStock(&UndoStock);
}
