#pragma once
// A game in progress on a tiny board for the executor tests: waits skip,
// histories and counters start empty, one card is held.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/cfg_register.h"
#include "core/state.h"
#include "core/waits.h"
#include "engine/board/card_metrics.h"
#include "engine/board/undo_history.h"
#include "legality_fixture.h"

class ExecutorTest : public LegalityTest {
 protected:
  void SetUp() override {
    LegalityTest::SetUp();
    fnSetHeadlessWaits(true);
    fnClearUndoHistory();
    StateInts.fill(0);
    StateFlags.fill(false);
    StateFlags[sfGameInProgress] = true;
    DragImageHeight = CardHeight;
    saved_ = MainGame;
    MainGame.m_MoveStep = 0;
    MainGame.m_TutorState = 0;
    MainGame.m_PassesMade = 1;
    MainGame.m_bStockPressed = 0;
    MainGame.m_StatsPlayState = -1;
    MainGame.m_HighlightMark = 0;
    fnWriteCfgField(m_UndoEnabled, "0");
    fnWriteCfgField(m_RedealAnimation, "N");
  }
  void TearDown() override {
    fnClearUndoHistory();
    StateInts.fill(0);
    StateFlags.fill(false);
    MainGame.m_MoveStep = saved_.m_MoveStep;
    MainGame.m_bStockPressed = saved_.m_bStockPressed;
    MainGame.m_StatsPlayState = saved_.m_StatsPlayState;
    LegalityTest::TearDown();
  }

  static int moves() { return StateInts[siMoveCount]; }

  // Every card on the board with how often it lies there.
  static std::map<int, int> cardsOnBoard() {
    std::map<int, int> seen;
    for (const TPileGroup* group : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
      for (const auto& pile : *group)
        for (size_t at = 0; at + 3 <= pile.size(); at += 3)
          if (const int code = std::stoi(pile.substr(at, 3)); code > 0) ++seen[code];
    return seen;
  }

 private:
  TMainGame saved_;
};
