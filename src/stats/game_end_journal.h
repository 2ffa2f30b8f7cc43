#pragma once
// The end of a game changes several files in turn: the log, the player's
// progression, the game statistics, the web values, the hi-scores with the
// overall score and, in the multi-player mode, the player's totals. A
// journal kept from before the log line until the last of them holds the
// game's log line and which writers have run, so that the next start
// finishes an end of a game that a crash cut short, and the files agree again.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "stats/hi_scores.h"
#include "stats/stat_log.h"

inline constexpr const char* kGameEndJournal = "Stat_end.jnl";

// The writers in their order; the journal counts them.
enum TGameEndWriter { gwNone = 0, gwLog, gwProgression, gwGameStats, gwWebValues, gwHiScores, gwPlayerTotals };

// Runs when the journal is written (gwNone) and after each writer; a test
// stops the program there as a crash would.
extern std::function<void(int writer)> GameEndStep;

// Starts the journal of the game whose log line is about to be appended;
// multiPlayer when the player's totals of the mode follow the hi-scores.
void fnBeginGameEndJournal(const TStatLogLine& line, bool randomDeal, bool multiPlayer);
// False while an earlier game still waits to write what the writer would
// change for the game of the journal: it then waits in the journal behind
// that game, so that no game's results overtake an earlier one's.
bool fnGameEndWriterMayRun(TGameEndWriter writer);
// The files a writer changes for a game of the player: it failed only when
// one of them could not be written.
std::vector<std::string> fnGameEndWriterFiles(TGameEndWriter writer, const std::string& player);
// Notes that a writer ran, and whether it wrote all it had to; the last one
// removes the journal unless a writer failed, whose work then waits in the
// journal for the next start. Nothing without a journal begun in this run.
void fnGameEndWriterDone(TGameEndWriter writer, bool written = true);

// Runs the writers that a crash or a failed write kept from running, for the
// game of the journal and for any earlier game still waiting beside it, and
// removes each journal once all of its writers have run; the
// settings register is left as it was. A journal that names a file outside
// the data folder is set aside, untouched. The ends kept in memory are
// written as journals first, behind those waiting. False when there was none.
bool fnFinishGameEnd();

// An end whose journal the data folder does not take (a full disk, a folder
// that takes no new file) is kept whole in memory as its journal's bytes,
// told once, and none of its writers runs: no file counts the game until
// fnFinishGameEnd writes its journal and replays it. A later end waits
// behind it, kept too.
// The games of the ends kept, the oldest first: "game (player), won at" (or
// "lost at") and the time of day it ended.
std::vector<std::string> fnKeptGameEnds();
// The log lines of the games of the kept ends whose writer has still to run,
// the oldest first: a read of what the writer changes counts them as its
// file will once they are written.
std::vector<std::string> fnKeptGamesFor(TGameEndWriter writer);
// True while an end is kept and not being written: nothing is made in the
// data folder behind it, which is left as it was until it takes the end.
bool fnGameEndsKept();
// A change of the journals' text (a rename of a player) made to the kept ends.
void fnEditKeptGameEnds(const std::function<std::string(const std::string&)>& edit);
// While an end is kept, the Series file changes behind it: what a game of a
// Series, its end kept or ending behind one kept, makes of the file waits
// with the last end kept, and is written right after that end's journal, in
// the order it was made. Each is false when no end is kept: the change is
// made now.
// A step: the file's bytes, or, without them, the Series over: its totals
// entered in the Series hi-scores (when it has them) and its file removed.
struct TSeriesStep {
  std::optional<std::string> file;
  std::optional<THiScoreResult> totals;
};
// The file as it is to be; `seriesGame` names the game in the Series for the
// player ("game 2 of the Series ...").
bool fnKeepSeriesFileWithEnds(const std::string& bytes, const std::string& seriesGame);
bool fnKeepSeriesEndWithEnds(const std::optional<THiScoreResult>& totals);
// The Series as its games leave it: not kept, what the disk holds; kept, the
// file as it is to be, none for a Series over.
struct TKeptSeries {
  bool kept = false;
  std::optional<std::string> file;
};
TKeptSeries fnKeptSeriesFile();
// A run starts with none kept: those of an earlier run in the same process
// (a test's) belong to another data folder.
void fnForgetKeptGameEnds();
// Exit begins: an end kept from now on is not told on its own, as
// fnWriteKeptGameEndsAtExit names it with the others.
void fnExitBegins();
// Writes the kept ends; those the data folder still refuses are named in one
// box, as the program ends without them.
void fnWriteKeptGameEndsAtExit();

// What a clear takes out of the files: the results of some writers, for a
// game (-1 all) and a player (empty all).
struct TGameEndClear {
  std::vector<TGameEndWriter> writers;
  int gameCode = -1;
  std::string player;
};
// Runs before a clear: the waiting games are written first, and what still
// waits of what the clear takes out is given up, so that no game the clear
// took out comes back when its results are written later.
void fnSettleGameEndJournals(const TGameEndClear& clear);

// The journals of the games whose results still wait, the oldest first.
std::vector<std::string> fnGameEndJournals();
// Removes the waiting journals of a player whose statistics are deleted.
void fnDropGameEndJournalsOf(const std::string& player);
// The log was shortened and every progression file drawn from it again, or
// the player's missing file was drawn from it: the waiting games' (of that
// player's, when one is given) progression records are drawn from it too.
void fnDrawWaitingProgressionsFromLog(const std::string& player = "");
