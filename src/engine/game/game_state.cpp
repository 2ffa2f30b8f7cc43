#include "engine/game/game_state.h"

#include <utility>

#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"
#include "engine/board/seq_lists.h"

TEngineState::TEngineState()
    : cardTable(fnFreshCardTable()),
      stockPiles(kStockGroupSize),
      foundationPiles(kFoundationCount),
      tableauPiles(kTableauCount),
      reservePiles(kReserveCount),
      savedStock(kStockGroupSize),
      savedFoundations(kFoundationCount),
      savedTableau(kTableauCount),
      savedReserves(kReserveCount) {}

TEngineState EngineState;

TMainGame& MainGame = EngineState.mainGame;
TCardTable& CardTable = EngineState.cardTable;
TRuleParams& RuleParams = EngineState.ruleParams;
TSavedPileRules& SavedPileRules = EngineState.savedPileRules;
TPileGroup& StockPiles = EngineState.stockPiles;
TPileGroup& FoundationPiles = EngineState.foundationPiles;
TPileGroup& TableauPiles = EngineState.tableauPiles;
TPileGroup& ReservePiles = EngineState.reservePiles;
TPileGroup& SavedStock = EngineState.savedStock;
TPileGroup& SavedFoundations = EngineState.savedFoundations;
TPileGroup& SavedTableau = EngineState.savedTableau;
TPileGroup& SavedReserves = EngineState.savedReserves;
TSnapshotList& UndoStock = EngineState.undoStock;
TSnapshotList& UndoFoundations = EngineState.undoFoundations;
TSnapshotList& UndoTableau = EngineState.undoTableau;
TSnapshotList& UndoReserves = EngineState.undoReserves;
TSnapshotList& RedoStock = EngineState.redoStock;
TSnapshotList& RedoFoundations = EngineState.redoFoundations;
TSnapshotList& RedoTableau = EngineState.redoTableau;
TSnapshotList& RedoReserves = EngineState.redoReserves;
std::string& UndoSeqList = EngineState.undoSeqList;
std::string& RedoSeqList = EngineState.redoSeqList;
int16_t (&TableauX)[kTableauPlaces] = EngineState.tableauX;
int16_t (&TableauY)[kTableauPlaces] = EngineState.tableauY;
int16_t (&TableauAngle)[kTableauPlaces] = EngineState.tableauAngle;
int& CardWidth = EngineState.cardWidth;
int& CardHeight = EngineState.cardHeight;
int& ShadowSize = EngineState.shadowSize;
int& DragImageHeight = EngineState.dragImageHeight;
TTableRect& DragRect = EngineState.dragRect;
int& GrabOffsetX = EngineState.grabOffsetX;
int& GrabOffsetY = EngineState.grabOffsetY;
TAutoPlayToggle& AutoPlayToggle = EngineState.autoPlayToggle;

bool TGameState::operator==(const TGameState&) const = default;

TGameState fnCurrentGameState() { return {EngineState, RunState, CfgRegister}; }

void fnSetGameState(const TGameState& state) {
  EngineState = state.engine;
  RunState = state.run;
  CfgRegister = state.cfg;
}

void fnSetGameState(TGameState&& state) {
  EngineState = std::move(state.engine);
  RunState = state.run;
  CfgRegister = std::move(state.cfg);
}

void fnSwapGameState(TGameState& state) {
  std::swap(EngineState, state.engine);
  std::swap(RunState, state.run);
  std::swap(CfgRegister, state.cfg);
}
