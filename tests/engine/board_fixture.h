#pragma once
// A fresh board for every test: all cards face up, all piles empty, every pile in use.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"
#include "engine/rules/rule_params.h"

class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RuleParams.fill(0);
    RuleParams[382] = 16;
    RuleParams[383] = 40;
    RuleParams[384] = 16;
    fnInitBoard();
  }
  void TearDown() override { RuleParams.fill(0); }

  // The pile string of the given codes, bottom first (0 is a gap).
  static std::string pile(std::initializer_list<int> codes) {
    std::string text;
    for (int code : codes) text += fnCardCodeText(code);
    return text;
  }
};
