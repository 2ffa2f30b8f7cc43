#pragma once
// One game as a value: the board, its histories, the rules, the game object,
// the counters and what the special games and layouts keep between moves.
// The engine's names (MainGame, CardTable, RuleParams, the pile groups ...)
// read the current game; a search or a second game works on a value of its
// own and makes it current only for as long as it plays on it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/cfg_register.h"
#include "core/state.h"
#include "engine/board/board_types.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/undo_history.h"
#include "engine/game/tableau_places.h"
#include "engine/game/autoplay_toggle.h"
#include "engine/rules/rule_params.h"

// The x offsets of the hand-laid rows of a layout (rows 1..7).
inline constexpr int kJitterRows = 7;
inline constexpr int kJitterEntries = 14;  // 0..12 used, 13 stays 0
using TStateRows = std::array<std::array<int16_t, kJitterEntries>, kJitterRows>;

// The operators the player chose in the boxes of the arithmetic games.
inline constexpr int kOperatorBoxes = 3;
using TOperators = std::array<int, kOperatorBoxes>;

// A hand the poker squares' panel named: the line's cells and their cards.
struct TPanelHand {
  std::array<int, 5> cells{};
  std::array<int, 5> cards{};
  std::string name;
  int points = 0;

  bool operator==(const TPanelHand&) const = default;
};

// The part the engine's names refer to.
struct TEngineState {
  TEngineState();

  TMainGame mainGame;
  TCardTable cardTable;
  TRuleParams ruleParams{};
  TSavedPileRules savedPileRules{};
  TPileGroup stockPiles, foundationPiles, tableauPiles, reservePiles;
  TPileGroup savedStock, savedFoundations, savedTableau, savedReserves;
  TSnapshotList undoStock, undoFoundations, undoTableau, undoReserves;
  TSnapshotList redoStock, redoFoundations, redoTableau, redoReserves;
  std::string undoSeqList, redoSeqList;
  int16_t tableauX[kTableauPlaces]{};
  int16_t tableauY[kTableauPlaces]{};
  int16_t tableauAngle[kTableauPlaces]{};
  int cardWidth = kDefaultCardWidth;
  int cardHeight = kDefaultCardHeight;
  int shadowSize = kShadowSize;
  int dragImageHeight = kDefaultCardHeight;
  TTableRect dragRect;
  int grabOffsetX = 0;
  int grabOffsetY = 0;
  TAutoPlayToggle autoPlayToggle;
  bool lostByScore = false;
  TStateRows stateRows{};
  TOperators operators{};
  std::vector<TPanelHand> panelHands;  // oldest first
  std::string hintHistory;             // the moves hints and the demonstration showed

  bool operator==(const TEngineState&) const = default;
};
extern TEngineState EngineState;

struct TGameState {
  TEngineState engine;
  TRunState run;
  TCfgRegister cfg = fnFreshCfgRegister();

  bool operator==(const TGameState&) const;
};

// A copy of the current game.
TGameState fnCurrentGameState();
// The value becomes the current game.
void fnSetGameState(const TGameState& state);
void fnSetGameState(TGameState&& state);
// The value and the current game change places.
void fnSwapGameState(TGameState& state);

// Makes a value the current game for the scope's life; the game that was
// current comes back after, as it was.
class TCurrentGameScope {
 public:
  explicit TCurrentGameScope(TGameState& state) : state_(state) { fnSwapGameState(state_); }
  ~TCurrentGameScope() { fnSwapGameState(state_); }
  TCurrentGameScope(const TCurrentGameScope&) = delete;
  TCurrentGameScope& operator=(const TCurrentGameScope&) = delete;

 private:
  TGameState& state_;
};
