#pragma once
// A game in progress on a tiny board for the automatic moves, fills, click
// moves and the end of a game: waits skip, histories start empty, the table
// counts as drawn, autoplay is on and the results are recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/state.h"
#include "core/waits.h"
#include "engine/game/autoplay_toggle.h"
#include "engine/board/card_metrics.h"
#include "engine/ports/end_game_hooks.h"
#include "engine/board/undo_history.h"
#include "executor_fixture.h"

// Every call of the end of a game, in order.
class TRecordingEndHooks : public THeadlessEndGame {
 public:
  std::vector<std::string> calls;
  std::vector<TGameResult> results;
  void ensureStatFiles() override { calls.push_back("files"); }
  void appendStatLog(const TGameResult& r) override { note("log", r); }
  void appendProgressRecord(const TGameResult& r) override { note("progress", r); }
  void updateGameStats(const TGameResult& r) override { note("stats", r); }
  void updateInternetGameValues(const TGameResult& r) override { note("web", r); }
  void recordHiScore(const TGameResult& r) override { note("hiscore", r); }
  void updatePlayerTotals(const TGameResult& r) override { note("totals", r); }
  void removeWonGameFromFastSearch(int) override { calls.push_back("fastsearch"); }
  void showGameWonDialog() override { calls.push_back("dialog"); }
  void openChooser() override { calls.push_back("chooser"); }
  void recordSeriesResult(const TGameResult& r) override { note("series", r); }
  void playNextSeriesGame(bool) override { calls.push_back("next"); }

 private:
  void note(const std::string& call, const TGameResult& r) {
    calls.push_back(call);
    results.push_back(r);
  }
};

class AutoTest : public ExecutorTest {
 protected:
  void SetUp() override {
    ExecutorTest::SetUp();
    fnSetMessageService(&messages);
    fnSetEndGameHooks(&records);
    savedTableDrawn_ = MainGame.m_bTableDrawn;
    MainGame.m_bTableDrawn = 1;
    MainGame.m_AutoPlayMode = 0;
    MainGame.m_SeriesGameNum = 0;
    MainGame.m_bHintShown = 0;
    AutoPlayToggle = {true, true};
    for (const CfgField flag : {m_AutomaticFaceUp, m_DoubleClickToFoundations, m_DoubleClickToTableaus,
                                m_RightClickToFoundations, m_RightClickToTableaus})
      fnWriteCfgField(flag, "Y");
    fnWriteCfgField(m_CardsAnimate, "N");
    fnWriteCfgField(m_Score, "0");
  }
  void TearDown() override {
    AutoPlayToggle = {};
    MainGame.m_bTableDrawn = savedTableDrawn_;
    fnSetEndGameHooks(nullptr);
    fnSetMessageService(nullptr);
    ExecutorTest::TearDown();
  }

  // Foundations from Ace up in suit, tableau down in alternating colours.
  static TParamList klondikeRules(int tableau, int foundations = 4) {
    TParamList params{{rpTableauCount, tableau}, {rpFoundationCount, foundations}, {rpReserveCount, 0}, {rpRunRule, 1},
                      {rpPickUpRule, -1},        {rpFoundationTakeBack, 1}};
    for (int f = 0; f < foundations; ++f) {
      params.push_back({rpFoundationStartRule(f), 1});
      params.push_back({rpFoundationDirection(f), 1});
    }
    for (int t = 0; t < tableau; ++t) {
      params.push_back({rpTableauBuildRule(t), 3});
      params.push_back({rpTableauEmptyRule(t), -1});
    }
    return params;
  }

  THeadlessMessages messages;
  TRecordingEndHooks records;

 private:
  int16_t savedTableDrawn_ = 0;
};
