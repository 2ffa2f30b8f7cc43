#pragma once
// A small catalogue of hand-written games with their rule columns, in a
// scratch data folder; everything is put back after each test.
#include <gtest/gtest.h>

#include <map>

#include "engine/engine_test_support.h"
#include "engine/rules/games_file.h"
#include "engine/rules/rule_params.h"

struct TTestGame {
  int type;
  int code;
  std::string name;
  std::map<int, int> params;  // rule parameter number -> value
  char isNew = '0';
};

class CatalogueFixture : public ::testing::Test {
 protected:
  void SetUp() override { DataFolder = folder_.path(); }

  void useGames(const std::vector<TTestGame>& games) {
    MainGame.m_Catalogue.clear();
    GameRuleColumns.clear();
    for (const auto& game : games) {
      std::string line = fnTestCatalogueLine(game.type, game.code, game.name);
      line[9] = game.isNew;
      MainGame.m_Catalogue.push_back(line);
      TRuleParams column{};
      for (const auto& [number, value] : game.params) column[static_cast<size_t>(number)] = static_cast<int16_t>(value);
      GameRuleColumns.push_back(column);
    }
  }

  TGameDataGuard guard_;
  TTempFolder folder_;
};
