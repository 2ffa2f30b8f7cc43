#include "tutor/demo_run.h"

#include <vector>

#include "core/state.h"
#include "engine/board/board_snapshot.h"
#include "engine/board/main_game.h"
#include "engine/rules/special_traits.h"
#include "tutor/hint_history.h"
#include "tutor/tutor.h"

namespace {

std::string boardPosition() {
  std::vector<std::string> rows;
  fnPilesToStrings(rows);
  std::string position;
  for (const std::string& row : rows) position += row + '|';
  // A pressed empty stock turns the waste back at the next press. The moves
  // shown lately steer the next one: the same cards with another history
  // may still lead somewhere new, so only board and history together make
  // a round that would repeat for ever.
  position += std::to_string(MainGame.m_bStockPressed) + '|';
  // Where every turn calls the next rank, the same cards under another call
  // are another position.
  if (fnSpecialHas(ruleDealCountsAsRedeal)) position += std::to_string(StateInts[siRedealCount] % 13) + '|';
  return position + HintHistory;
}

}  // namespace

void TDemoRun::begin() {
  MainGame.m_TutorState = kTutorDemo;
  positions_.clear();
}

bool TDemoRun::step(TTutorScreen& screen) {
  if (MainGame.m_TutorState != kTutorDemo || !fnGetStateFlag(sfGameInProgress)) return false;
  if (!fnDemoStep(TTutorMode::demonstration)) {
    MainGame.m_TutorState = kTutorNone;
    return false;
  }
  ++MainGame.m_DemoMoves;
  screen.showDemoMoves(MainGame.m_DemoMoves);
  if (!fnGetStateFlag(sfGameInProgress)) return false;
  if (!positions_.insert(boardPosition()).second) {
    // Back where it was: unlimited redeals, or cards shifted to and fro,
    // would go round for ever.
    screen.describeDemoMove(kEndOfDemo);
    fnResetHintHistory(true);
    MainGame.m_TutorState = kTutorNone;
    return false;
  }
  return MainGame.m_TutorState == kTutorDemo;
}
