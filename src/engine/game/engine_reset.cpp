#include "engine/game/engine_reset.h"

#include <string>
#include <vector>

#include "core/cfg_register.h"
#include "core/state.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/undo_history.h"
#include "engine/game/score.h"
#include "engine/game/tableau_places.h"
#include "engine/play/autoplay_toggle.h"
#include "engine/rules/rule_params.h"

void fnResetGameState() {
  TMainGame& g = MainGame;
  g.m_bTableDrawn = g.m_MoveStep = g.m_bStockPressed = g.m_TurnDownCount = 0;
  g.m_bHintShown = g.m_DemoMoves = g.m_bPileInfoShown = g.m_ShowHiddenCards = 0;
  g.m_SelectedCard = g.m_ClickCount = 0;
  g.m_StatsPlayState = -1;
  StateInts[siRedealCount] = 0;
}

void fnResetEngine() {
  std::vector<std::string> catalogue = std::move(MainGame.m_Catalogue);
  MainGame = TMainGame{};
  MainGame.m_Catalogue = std::move(catalogue);

  RuleParams.fill(0);
  SavedPileRules.fill(0);
  fnInitBoard();
  for (TPileGroup* saved : {&SavedStock, &SavedFoundations, &SavedTableau, &SavedReserves}) saved->clear();
  fnClearUndoHistory();
  fnSetScoreUndoStock(&UndoStock);
  fnForgetScoreLoss();
  for (int i = 0; i < kTableauPlaces; ++i) TableauX[i] = TableauY[i] = TableauAngle[i] = 0;

  CardWidth = kDefaultCardWidth;
  CardHeight = DragImageHeight = kDefaultCardHeight;
  ShadowSize = kShadowSize;
  DragRect = {};
  GrabOffsetX = GrabOffsetY = 0;
  AutoPlayToggle = {};

  StateFlags.fill(false);
  StateInts.fill(0);
  StateTimes.fill({});
  fnInitCfgRegister();
}
