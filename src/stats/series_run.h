#pragma once
// The series in progress, Series_e01.dat: which series, its player, how many
// games, which one is being played, the games in playing order and the
// result line of each game played. Written whole when the series starts and
// after every result. A Series the end of a session left between its games
// says so in a line of its own, which a file without it lacks.
#include <functional>
#include <string>
#include <vector>

inline constexpr const char* kSeriesRunFile = "Series_e01.dat";

struct TSeriesRun {
  int id = 0;
  std::string player;
  int numGames = 0;
  int played = 0;                   // the game being played, from 1; 0 when the line is unreadable
  std::vector<std::string> games;   // codes as the series stores them
  std::vector<std::string> scores;  // the "[Scores]" lines, "001=" until played
  // Game `played` is still to be dealt: the one before it is decided.
  bool nextGameDue = false;
};

// The file's bytes.
std::string fnFormatSeriesRun(const TSeriesRun& run);
// False when there is no file.
bool fnReadSeriesRun(TSeriesRun& run);
// Written whole, behind the game ends kept ahead of it; `seriesGame` names
// the game whose result it records. False when the file was refused.
bool fnWriteSeriesRun(const TSeriesRun& run, const std::string& seriesGame = {});

// A recorded result line: position, seconds, "Won  "/"Lost ", scoring kind,
// score, and " Y"/" N" for catalogue games (nothing for custom games).
std::string fnSeriesScoreLine(int position, int seconds, bool won, const std::string& scoringKind,
                              const std::string& score, int maximumFlag);
// -1 for a custom game, else 1 when the score reaches the game's maximum.
int fnSeriesMaximumFlag(int gameCode, long long score);

struct TSeriesStart {
  bool ok = false;
  int firstGame = -1;
  std::string message;
};
// Writes the file for a new run (shuffled by `draw`, which answers a number
// in 0..n-1); refuses a series without games or with more than 999 of them.
TSeriesStart fnStartSeries(int id, bool randomOrder, const std::function<int(int n)>& draw);

// Records the game just ended as the result of the game being played and
// moves on to the next one. False, with the file left as it was, when there
// is no file or the result cannot be placed.
bool fnRecordSeriesResult(int gameCode, bool won, int seconds, const std::string& scoringKind,
                          const std::string& score);

// The code of the game that follows: after the current one when it is still
// to be recorded (`currentUnrecorded`), else the one "Played=" names; -1
// when the series has no further game.
int fnNextSeriesGame(bool currentUnrecorded);

struct TSeriesTotals {
  long long score = 0;
  long long seconds = 0;
  bool won = false;
  bool maxReached = false;
};
// Over the results recorded; an unplayed game makes the series lost.
TSeriesTotals fnSeriesTotals(const TSeriesRun& run);

// What the series window shows while game `played` of a run is played.
struct TSeriesView {
  std::string caption;  // "Series: " + name
  std::string count;    // "2/5  "
  std::string previousGame, currentGame, nextGame;
  std::string previousResult;    // "Won " or "Lost"
  long long previousScores = 0;  // the scores recorded so far
  bool nextEnabled = false;
};
TSeriesView fnSeriesView(const TSeriesRun& run);

// The end of a session leaves the Series between its games: at the next
// start its next game is dealt. False, told, when the file could not take
// the note; false too when there is no Series or its last game is played.
bool fnNoteSeriesNextGameDue();
// Whether the file notes it; a file that does not is not read further.
bool fnSeriesNextGameDue();

// The series in progress, -1 when none.
int fnGetCurrentSeriesId();
void fnDeleteSeriesRun();
