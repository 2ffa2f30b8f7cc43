#pragma once
// What the end of a game asks of the main window, the statistics, the
// series and the game chooser. The program answers every question with its
// own implementation; THeadlessEndGame records nothing and opens nothing, for
// the tools and tests that end games headless.
#include <string>

#include "core/state.h"

struct TGameResult {
  bool won = false;
  int gameCode = 0;
  std::string player;
  std::string scoringKind;
  int score = 0;
  int seconds = 0;
  TDateTime when;
};

class TEndGameHooks {
 public:
  virtual ~TEndGameHooks() = default;

  // Main window.
  virtual bool demoWindowShown() = 0;
  virtual void closeDemoWindow() = 0;
  // The pile-size and redeal panels go.
  virtual void hideInfoPanels() = 0;
  // The playing time of the time label.
  virtual int elapsedSeconds() = 0;
  virtual void clearPileInfo() = 0;
  // The winning animation's input filter in, and the normal one back.
  virtual void beginWinCelebration() = 0;
  virtual void endWinCelebration() = 0;
  virtual void closeMainWindow() = 0;
  virtual void showGameWonDialog() = 0;
  virtual void openChooser() = 0;
  // OK/Cancel on abandoning a running game.
  virtual bool confirmQuit(const std::string& question) = 0;

  // Statistics; each writer keeps its own gates.
  virtual void ensureStatFiles() = 0;
  virtual void appendStatLog(const TGameResult& result) = 0;
  virtual void appendProgressRecord(const TGameResult& result) = 0;
  virtual void updateGameStats(const TGameResult& result) = 0;
  virtual void updateInternetGameValues(const TGameResult& result) = 0;
  virtual void recordHiScore(const TGameResult& result) = 0;
  virtual void updatePlayerTotals(const TGameResult& result) = 0;

  // Series: the dialog answers 0 cancel, 1 next game, 2 quit the series.
  virtual std::string currentSeriesName() = 0;
  virtual int askSeriesChoice(const std::string& caption) = 0;
  virtual void recordSeriesResult(const TGameResult& result) = 0;
  virtual void playNextSeriesGame(bool fromDialog) = 0;
  virtual void quitSeries() = 0;

  // Game chooser.
  virtual void removeWonGameFromFastSearch(int gameCode) = 0;
  virtual bool chooserShowsWonLost() = 0;
  virtual void refreshGameIcons(int gameCode) = 0;
};

// A game ends with nothing shown, recorded or asked; the playing time is
// counted from the clock's start.
class THeadlessEndGame : public TEndGameHooks {
 public:
  bool demoWindowShown() override { return false; }
  void closeDemoWindow() override {}
  void hideInfoPanels() override {}
  int elapsedSeconds() override;
  void clearPileInfo() override {}
  void beginWinCelebration() override {}
  void endWinCelebration() override {}
  void closeMainWindow() override {}
  void showGameWonDialog() override {}
  void openChooser() override {}
  bool confirmQuit(const std::string&) override { return true; }

  void ensureStatFiles() override {}
  void appendStatLog(const TGameResult&) override {}
  void appendProgressRecord(const TGameResult&) override {}
  void updateGameStats(const TGameResult&) override {}
  void updateInternetGameValues(const TGameResult&) override {}
  void recordHiScore(const TGameResult&) override {}
  void updatePlayerTotals(const TGameResult&) override {}

  std::string currentSeriesName() override { return {}; }
  int askSeriesChoice(const std::string&) override { return 0; }
  void recordSeriesResult(const TGameResult&) override {}
  void playNextSeriesGame(bool) override {}
  void quitSeries() override {}

  void removeWonGameFromFastSearch(int) override {}
  bool chooserShowsWonLost() override { return false; }
  void refreshGameIcons(int) override {}
};

// Installs hooks (nullptr puts the headless ones back). Not owned.
void fnSetEndGameHooks(TEndGameHooks* hooks);
TEndGameHooks& fnEndGameHooks();
