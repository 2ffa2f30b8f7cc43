#pragma once
// What the end of a game asks of the main window, the statistics, the
// series and the game chooser. The shell installs the real services; the
// default records nothing and opens nothing, so a game ends headless.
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
  virtual bool demoWindowShown() { return false; }
  virtual void closeDemoWindow() {}
  // The pile-size and redeal panels go.
  virtual void hideInfoPanels() {}
  // Pause, Quit game and both bookmark commands.
  virtual void disableGameCommands() {}
  // The playing time of the time label.
  virtual int elapsedSeconds();
  virtual void clearPileInfo() {}
  // The winning animation's input filter in, and the normal one back.
  virtual void beginWinCelebration() {}
  virtual void endWinCelebration() {}
  virtual void closeMainWindow() {}
  virtual void showGameWonDialog() {}
  virtual void openChooser() {}
  // OK/Cancel on abandoning a running game.
  virtual bool confirmQuit(const std::string& question) { return true; }

  // Statistics; each writer keeps its own gates.
  virtual void ensureStatFiles() {}
  virtual void appendStatLog(const TGameResult& result) {}
  virtual void appendProgressRecord(const TGameResult& result) {}
  virtual void updateGameStats(const TGameResult& result) {}
  virtual void updateInternetGameValues(const TGameResult& result) {}
  virtual void recordHiScore(const TGameResult& result) {}
  virtual void updatePlayerTotals(const TGameResult& result) {}

  // Series: the dialog answers 0 cancel, 1 next game, 2 quit the series.
  virtual std::string currentSeriesName() { return {}; }
  virtual int askSeriesChoice(const std::string& caption) { return 0; }
  virtual void recordSeriesResult(const TGameResult& result) {}
  virtual void playNextSeriesGame(bool fromDialog) {}
  virtual void quitSeries() {}

  // Game chooser.
  virtual void removeWonGameFromFastSearch(int gameCode) {}
  virtual bool chooserShowsWonLost() { return false; }
  virtual void refreshGameIcons(int gameCode) {}
};

// Installs hooks (nullptr puts the defaults back). Not owned.
void fnSetEndGameHooks(TEndGameHooks* hooks);
TEndGameHooks& fnEndGameHooks();
