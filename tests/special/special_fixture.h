#pragma once
// A test fixture with the special games installed for each test.
#include "special/special_games.h"

template <typename TBase>
class TWithSpecialGames : public TBase {
 protected:
  void SetUp() override {
    TBase::SetUp();
    fnInstallSpecialGameRules();
  }
  void TearDown() override {
    fnSetSpecialGameHooks(nullptr);
    TBase::TearDown();
  }
};
