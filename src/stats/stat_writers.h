#pragma once
// The statistics half of the end of a game: the engine calls these in their
// order (files made sure of, log, progression, game statistics, web values,
// hi-scores with the overall score), each behind its own gate; the files are
// made behind the game's journal, which the log's writer begins. The program's
// end-of-game hooks derive from this class and add the window's part. The
// multi-player totals and the series follow.
#include "engine/ports/end_game_hooks.h"

class TStatsEndHooks : public TEndGameHooks {
 public:
  void ensureStatFiles() override;
  void appendStatLog(const TGameResult& result) override;
  void appendProgressRecord(const TGameResult& result) override;
  void updateGameStats(const TGameResult& result) override;
  void updateInternetGameValues(const TGameResult& result) override;
  void recordHiScore(const TGameResult& result) override;
  // Multi-player totals and the series in progress.
  void updatePlayerTotals(const TGameResult& result) override;
  std::string currentSeriesName() override;
  void recordSeriesResult(const TGameResult& result) override;
  void playNextSeriesGame(bool fromDialog) override;
  void quitSeries() override;
};
