#pragma once
// The life of a series: started from the manager, each game's result
// recorded, the next game dealt, and the whole totalled into the series
// hi-scores when it ends. What it asks of the program (deal a game, the
// series window and commands, the manager, a question) goes through one
// small table, so that it runs without a window too.
#include <functional>
#include <string>

struct TSeriesPorts {
  // Makes the game current for the player and deals it; false when the
  // player kept the running game.
  std::function<bool(int code, const std::string& name, const std::string& player)> selectGame;
  std::function<void(bool shown)> showDisplay;
  std::function<void()> updateDisplay;
  std::function<void(bool on)> enableCommands;
  std::function<void()> openManager;
  std::function<void()> clearTable;
  // OK/Cancel; true for OK.
  std::function<bool(const std::string& question)> confirm;
};
extern TSeriesPorts SeriesPorts;

// Starts series `id` for `player` after leaving the running game; false
// (nothing left behind) when the game was kept, its end was a win, or the
// first game could not be dealt.
bool fnPlaySeries(int id, bool randomOrder, const std::string& player, const std::string& shownName, int treeNum);

// The end of a game in a series: its result is recorded; a result that
// cannot be placed ends the series.
void fnRecordSeriesGame(int gameCode, bool won, int seconds);

// The next game, or the end of the series when there is none. `skipCurrent`
// when the running game is still to be recorded.
void fnPlayNextSeriesGame(bool skipCurrent);

// At a start: a Series the end of a session left between its games goes on
// at its next game, dealt as the Next-game button deals it. False when no
// Series waits for its next game.
bool fnPlayDueSeriesGame();

// Ends the series: the running game is recorded, the series totalled into
// its hi-score table and its file removed. False when the player said Cancel.
bool fnQuitSeries(bool ask, bool reopenManager);

// The series running now, for the unfinished-series dialog's caption.
std::string fnCurrentSeriesName();
