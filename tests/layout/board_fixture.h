#pragma once
// A hand-laid table for the geometry and hit tests: card size B, fixed fan
// steps, tableau pile n at x = 100n, y = 200; foundations in a row at y = 20.
#include <gtest/gtest.h>

#include <string>

#include "core/cfg_register.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_params.h"
#include "engine/game/tableau_places.h"
#include "layout/jitter_rows.h"

class TBoardFixture : public ::testing::Test {
 protected:
  static constexpr int kFaceUp = 20;
  static constexpr int kFaceDown = 6;
  static constexpr int kHorzUp = 15;
  static constexpr int kHorzDown = 5;
  static constexpr int kFixed = 12;

  void SetUp() override {
    fnInitCfgRegister();
    fnWriteCfgField(m_PilesTT, "N");
    fnInitBoard();
    fnResetCardTable(CardTable);
    RuleParams.fill(0);
    RuleParams[rpTableauCount] = 10;
    RuleParams[rpFoundationCount] = 4;
    RuleParams[rpReserveCount] = 2;
    RuleParams[rpTableauFanType] = 1;
    RuleParams[rpFoundationFanType] = 3;
    RuleParams[rpReserveFanType] = 3;
    fnSetCardMetrics('B');
    MainGame = TMainGame{};
    MainGame.m_VertStepFaceUp = kFaceUp;
    MainGame.m_VertStepFaceDown = kFaceDown;
    MainGame.m_HorzStepFaceUp = kHorzUp;
    MainGame.m_HorzStepFaceDown = kHorzDown;
    MainGame.m_VertStepFixed = kFixed;
    MainGame.m_RowGapY = 18;
    MainGame.m_RowGapX = 18;
    MainGame.m_SpreadGap = 4;
    MainGame.m_HorzSpreadStep = 3;
    MainGame.m_GridGapX = 12;
    MainGame.m_GridGapY = 8;
    for (int i = 0; i < kTableauPlaces; ++i) {
      TableauX[i] = kHiddenPosition;
      TableauY[i] = kHiddenPosition;
      TableauAngle[i] = 0;
    }
    for (int i = 0; i < 10; ++i) {
      TableauX[i] = static_cast<int16_t>(100 * (i + 1));
      TableauY[i] = 200;
    }
    for (int i = 0; i < 17; ++i) {
      MainGame.SetFoundationX(i, kHiddenPosition);
      MainGame.SetFoundationY(i, kHiddenPosition);
      MainGame.SetReserveX(i, kHiddenPosition);
      MainGame.SetReserveY(i, kHiddenPosition);
    }
    for (int i = 0; i < 4; ++i) {
      MainGame.SetFoundationX(i, static_cast<int16_t>(400 + 100 * i));
      MainGame.SetFoundationY(i, 20);
    }
    MainGame.SetReserveX(0, 1200);
    MainGame.SetReserveY(0, 200);
    MainGame.SetReserveX(1, 1300);
    MainGame.SetReserveY(1, 200);
    for (int slot = 0; slot < 3; ++slot) {
      MainGame.SetStockX(slot, kHiddenPosition);
      MainGame.SetStockY(slot, kHiddenPosition);
    }
    MainGame.SetStockX(0, 100);
    MainGame.SetStockY(0, 20);
    MainGame.SetStockX(1, 200);
    MainGame.SetStockY(1, 20);
    for (auto& row : StateRows) row.fill(0);
  }

  // Cards of a pile from the bottom: "d" marks a face-down card, "0" a gap.
  static std::string pileOf(std::initializer_list<const char*> cards) {
    std::string pile;
    for (const char* card : cards) {
      std::string text = card;
      const bool down = text.back() == 'd';
      if (down) text.pop_back();
      while (text.size() < 3) text.insert(text.begin(), '0');
      pile += text;
      const int code = std::stoi(text);
      if (code > 0) fnSetCardFace(CardTable, code, down ? "0" : "1");
    }
    return pile;
  }
};
