#include "stats/game_end_journal.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/durable_files.h"
#include "core/file_handle.h"
#include "core/file_utils.h"
#include "core/line_file.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "stats/damaged_game_end.h"
#include "stats/damaged_journal.h"
#include "stats/game_end_journal_check.h"
#include "stats/game_end_journal_file.h"
#include "stats/game_stats.h"
#include "stats/hi_scores.h"
#include "stats/multi_player.h"
#include "stats/overall_score.h"
#include "stats/player_names.h"
#include "stats/progression.h"
#include "stats/series_run.h"
#include "stats/stat_failures.h"
#include "stats/stat_file_reach.h"
#include "stats/stat_files.h"
#include "stats/web_values.h"

std::function<void(int writer)> GameEndStep;

namespace {

bool journalOpen = false;
// The journal the writers mark: the game that ends now, or one finished later.
std::string openJournal;
// Its lines as on the disk, and the journals of later games still to be
// finished in this pass, which learn what each of its writers left.
std::vector<std::string> openLines;
std::vector<std::string> laterJournals;
// A later journal could not learn it: the pass stops, as the later games
// could no longer tell whether they are written.
bool passBroken = false;
// What earlier games still wait to write (writerKey): a later game's writer
// of the same waits behind them, as its before-value would take their games
// for written. All of it when a waiting journal could not be read.
std::set<std::string> heldKeys;
bool allHeld = false;
// The game of the journal begun in this run.
TStatLogLine openGame;
// A journal may be left in the data folder from this run or an earlier one
// (a failed write, a crash): the next game's end tries it first. Until a pass
// finds none, it may.
bool journalsMayWait = true;
// Journals of earlier games were left beside the one of the game ending now.
bool olderJournalsWait = false;
// A writer of the journal's game failed: the journal stays for the next start.
bool writerFailed = false;
// The writer whose mark ends the journal.
TGameEndWriter lastWriter = gwHiScores;
// An end whose journal the data folder did not take, as its bytes, with what
// the Series its game was played in became after it, step by step: the file
// written, or the Series over.
struct TKeptEnd {
  std::string journal;
  // On the disk already: only its Series steps still wait.
  bool journalWritten = false;
  std::vector<TSeriesStep> series;
  std::string seriesGame;  // which game of which Series, as the player is told
};
// The kept ends, the oldest first; and whether the end under way is one of them.
std::vector<TKeptEnd> keptEnds;
bool endKept = false;
// Exit names the kept ends in one box.
bool exiting = false;
// A start finishes the waiting journals: each goes as soon as its files are
// on the disk.
bool replaying = false;

std::string journalPath() { return DataFolder + kGameEndJournal; }

// A name taken in the folder, by a file, a link or whatever the system could
// not look at.
bool entryThere(const std::string& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

// A game whose results still wait when the next one ends keeps its journal
// under a numbered name, so that the next start writes both.
constexpr const char* kWaitingMark = ".waiting-";

std::vector<std::string> waitingJournals() {
  std::vector<std::pair<int, std::string>> found;
  std::error_code error;
  const std::string prefix = std::string(kGameEndJournal) + kWaitingMark;
  for (std::filesystem::directory_iterator it(DataFolder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    const std::string number = name.substr(std::min(name.size(), prefix.size()));
    if (name.rfind(prefix, 0) == 0 && !number.empty() && number.size() < 10 && fnIsAllDigits(number))
      found.emplace_back(fnStrToInt(number), it->path().string());
  }
  std::ranges::sort(found);
  std::vector<std::string> paths;
  for (auto& [number, path] : found) paths.push_back(std::move(path));
  return paths;
}

// Moves the journal of a game still waiting out of the way of the next game's,
// numbered after every game waiting before it.
bool keepWaitingJournal() {
  const std::vector<std::string> waiting = waitingJournals();
  const std::size_t mark = std::string(kGameEndJournal).size() + std::string(kWaitingMark).size();
  const int number =
      waiting.empty() ? 1 : fnStrToInt(std::filesystem::path(waiting.back()).filename().string().substr(mark)) + 1;
  std::error_code error;
  std::filesystem::rename(journalPath(), journalPath() + kWaitingMark + std::to_string(number), error);
  if (error) fnReportStatFailure(journalPath());
  fnSyncFolder(DataFolder);
  return !error;
}

// The Series steps of a kept end, as a Series played with the folder taking
// them makes them; false when the file is still refused.
bool writeSeriesSteps(TKeptEnd& end) {
  while (!end.series.empty()) {
    const TSeriesStep& step = end.series.front();
    if (step.file) {
      if (!fnWriteFileAtomic(fnStatPath(kSeriesRunFile), *step.file)) return false;
    } else {
      if (step.totals) {
        // No window: the place was earned when the Series ended.
        const THiScoreWindows windows = std::exchange(HiScoreWindows, {});
        fnRecordHiScore(*step.totals);
        HiScoreWindows = windows;
      }
      if (const auto path = fnFindFileCaseInsensitive(DataFolder, kSeriesRunFile)) fnDelFile(*path);
    }
    end.series.erase(end.series.begin());
  }
  return true;
}

// The kept ends go on the disk as journals behind those waiting there, the
// oldest first, each followed by its Series file, as an end written at once
// is; from one the folder still refuses on, they stay kept.
void writeKeptEnds() {
  bool written = false;
  while (!keptEnds.empty()) {
    TKeptEnd& end = keptEnds.front();
    if (!end.journalWritten) {
      if (entryThere(journalPath()) && !keepWaitingJournal()) break;
      if (!fnWriteFileAtomic(journalPath(), end.journal)) break;
      end.journalWritten = true;
      written = true;
    }
    if (!writeSeriesSteps(end)) break;
    keptEnds.erase(keptEnds.begin());
  }
  // On the disk before any file of their games changes.
  if (written && !fnFlushSyncsButMadeFiles()) fnReportStatFailure(journalPath());
}

bool keptEndLines(const std::string& bytes, std::vector<std::string>& lines, TStatLogLine& game) {
  fnUnsealGameEndJournal(bytes, lines);
  return lines.size() >= jlFirstWriter && fnParseStatLogLine(lines[jlLogLine], game);
}

// Runs `change` on the lines and the game of each kept end whose journal
// waits; one it answers false for is dropped, but for the Series file its
// game left, which the games after it in the Series build on.
void changeKeptEnds(const std::function<bool(std::vector<std::string>& lines, const TStatLogLine& game)>& change) {
  std::vector<TKeptEnd> kept;
  for (TKeptEnd& end : keptEnds) {
    std::vector<std::string> lines;
    TStatLogLine game;
    if (end.journalWritten) {
      kept.push_back(std::move(end));
    } else if (keptEndLines(end.journal, lines, game) && change(lines, game)) {
      end.journal = fnSealGameEndJournal(lines);
      kept.push_back(std::move(end));
    } else if (!end.series.empty()) {
      end.journalWritten = true;
      kept.push_back(std::move(end));
    }
  }
  keptEnds = std::move(kept);
}

std::string keptGameName(const TStatLogLine& game) {
  return fnTrimStr(game.gameName) + " (" + fnTrimStr(game.player) + ")";
}

// A sync of the game's files failed: what they hold may not last, so every
// writer is checked again at the next start, as after a crash.
void forgetWriterMarks(const std::string& journal) {
  std::vector<std::string> lines;
  if (fnReadGameEndJournal(journal, lines) != TJournalState::Whole || lines.size() <= jlFirstWriter) return;
  lines.resize(jlFirstWriter);
  if (!fnWriteGameEndJournal(journal, lines)) fnReportStatFailure(journal);
}

void step(int writer) {
  if (GameEndStep) GameEndStep(writer);
}

std::int64_t fileSize(const std::string& path) {
  try {
    return TFileHandle::openForRead(path).size();
  } catch (const TOpenError&) {
    return 0;
  }
}

std::int64_t storedSize(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

// A value as the journal holds it: not known while its file is there but
// cannot be read (a link into a folder that is away, a read that fails).
std::string knownOr(const std::string& path, const std::function<std::string()>& value) {
  return fnStatFileUnreachable(path) ? kUnknownSize : value();
}

// The size as the journal holds it: a file missing is empty, one that cannot
// be read, or is away for now, has a size not known.
std::string sizeText(const std::string& path) {
  if (fnStatFileUnreachable(path)) return kUnknownSize;
  try {
    return std::to_string(TFileHandle::openForRead(path).size());
  } catch (const TOpenError&) {
    return kUnknownSize;
  }
}

std::string progressionFile(const std::string& player) { return DataFolder + fnStatPrgFileName(player); }

// The progression file's size, or not known: also where the file, or the
// folder a link leads into, is away for now.
std::string progressionSizeText(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || status.type() != std::filesystem::file_type::regular) return kUnknownSize;
  return sizeText(path);
}

// The player's file before the game's record: one not there yet is drawn
// from the log behind the journal, its size known now.
std::string progressionBefore(const std::string& player) {
  const std::string path = progressionFile(player);
  if (fnIsUsablePlayerName(player) && !entryThere(path)) return std::to_string(fnProgressionFromLog(player).size());
  return progressionSizeText(path);
}

// The replay drew the player's progression from the log, and the later
// journals whose games went into it beside the log's.
bool progressionDrawn = false;
std::set<std::string> drawnWith;

std::string statRecordOf(const TStatLogLine& line) {
  return fnFormatStatRecord(fnStoredStatRecord(line.gameCode, line.player));
}

std::string statRecordText(const TStatLogLine& line) {
  return knownOr(fnStatPath(kStatFile), [&line] { return statRecordOf(line); });
}

std::string webValuesOf(const TStatLogLine& line) {
  // A file not there yet holds nothing: the read would make it, before the journal.
  if (!fnFindFileCaseInsensitive(DataFolder, kWebValuesFile)) return "0 0";
  const TWebGameValues values = fnReadInternetGameValues(line.gameCode, line.player);
  return std::to_string(values.won) + " " + std::to_string(values.lost);
}

std::string webValuesText(const TStatLogLine& line) {
  return knownOr(fnStatPath(kWebValuesFile), [&line] { return webValuesOf(line); });
}

// Bytes appended after sizeBefore, written whole: a cut append is taken off
// and made again.
bool appendedWhole(const std::string& path, std::int64_t sizeBefore, std::size_t length) {
  const std::int64_t size = fileSize(path);
  if (size >= sizeBefore + static_cast<std::int64_t>(length)) return true;
  if (size > sizeBefore) {
    try {
      TFileHandle::openForWrite(path).truncate(sizeBefore);
    } catch (const TOpenError&) {
    }
  }
  return false;
}

// The line end an append at `size` wrote first, where the line before it had lost its own.
std::size_t lineBreakLength(const std::string& path, std::int64_t size) {
  try {
    return fnLineBreakBefore(TFileHandle::openForRead(path), size).size();
  } catch (const TOpenError&) {
    return 0;
  }
}

std::string scoreKindOf(const TStatLogLine& line) { return line.scoreKind.empty() ? "01" : line.scoreKind; }

std::string hiScoresOf(const TStatLogLine& line) { return fnHiScoreTableMark(line.gameCode, scoreKindOf(line)); }

std::string hiScoresText(const TStatLogLine& line) {
  return knownOr(fnStatPath(kHiScoreFile), [&line] { return hiScoresOf(line); });
}

// A game of someone who is none of the mode's players changes no totals.
std::string playerTotalsOf(const std::string& player) {
  const int number = fnMultiPlayerNumber(player);
  if (number == 0) return kNoPlayerTotals;
  const TPlayerTotals t = fnReadPlayerTotals(number);
  return std::to_string(number) + " " + std::to_string(t.score) + " " + std::to_string(t.played) + " " +
         std::to_string(t.won) + " " + std::to_string(t.seconds);
}

// The mode's players are in the same file: a player of the mode is not told
// from someone else while it cannot be read.
std::string playerTotalsText(const std::string& player) {
  return knownOr(fnCfgFilePath(), [&player] { return playerTotalsOf(player); });
}

bool appendWriterMark(int writer) {
  openLines.push_back(std::to_string(writer));
  return fnAppendGameEndMark(openJournal, writer);
}

// The register as it was when the journal's game ended, for the writers that
// read it; put back when the replay is done.
class TGameEndRegister {
 public:
  explicit TGameEndRegister(const TStatLogLine& line, bool randomDeal) {
    for (CfgField f : kFields) saved_.push_back(fnReadCfgField(f));
    savedGate_ = {MainGame.m_bDisableStatistics, MainGame.m_StatsPlayState, MainGame.m_bRandomDeal};
    savedWindows_ = HiScoreWindows;
    // No window at start-up: the place was earned in the run that crashed.
    HiScoreWindows = {};
    fnWriteCfgField(m_GameCode, fnZeroPadInt(line.gameCode, 4));
    fnWriteCfgField(m_GameName, line.gameName);
    fnWriteCfgField(m_PlayerName, line.player);
    fnWriteCfgField(m_ScoreKind, line.scoreKind);
    fnWriteCfgField(m_Score, line.score);
    fnWriteCfgField(m_DealNumber, line.dealNumber);
    MainGame.m_bDisableStatistics = 0;
    MainGame.m_StatsPlayState = 1;
    MainGame.m_bRandomDeal = randomDeal ? 1 : 0;
  }
  ~TGameEndRegister() {
    for (std::size_t i = 0; i < std::size(kFields); ++i) fnWriteCfgField(kFields[i], saved_[i]);
    std::tie(MainGame.m_bDisableStatistics, MainGame.m_StatsPlayState, MainGame.m_bRandomDeal) = savedGate_;
    HiScoreWindows = savedWindows_;
  }

 private:
  // The session counters belong to the run that crashed.
  static constexpr CfgField kFields[] = {m_GameCode, m_GameName,   m_PlayerName, m_ScoreKind,
                                         m_Score,    m_DealNumber, m_SessionWon, m_SessionLost};
  std::vector<std::string> saved_;
  std::tuple<int, int, int> savedGate_;
  THiScoreWindows savedWindows_;
};

// What a writer changes for the game, where a before-value tells whether the
// game is in it: the log, the game's record, web values and hi-score table,
// the player's totals. Empty for writers that tell it otherwise.
std::string writerKey(int writer, const TStatLogLine& game) {
  const std::string ofGame = " " + std::to_string(game.gameCode) + " " + game.player;
  switch (writer) {
    case gwLog: return "log";
    case gwProgression: return "progression " + game.player;
    case gwGameStats: return "record" + ofGame;
    case gwWebValues: return "web" + ofGame;
    case gwHiScores: return "hi-scores " + std::to_string(game.gameCode) + " " + scoreKindOf(game);
    case gwPlayerTotals: return "totals " + game.player;
    default: return {};
  }
}

// The journal line of a writer's before-value, and the value now.
std::pair<std::size_t, std::string> valueNow(int writer, const TStatLogLine& game) {
  switch (writer) {
    case gwLog: return {jlLogSize, sizeText(fnStatPath(kStatLogFile))};
    case gwProgression:
      return {jlProgressionSize, progressionDrawn ? kDrawnFromLog : progressionSizeText(progressionFile(game.player))};
    case gwGameStats: return {jlStatRecord, statRecordText(game)};
    case gwWebValues: return {jlWebValues, webValuesText(game)};
    case gwHiScores: return {jlHiScores, hiScoresText(game)};
    default: return {jlPlayerTotals, playerTotalsText(game.player)};
  }
}

// Journals kept while an earlier game's writer still waited hold the same
// before-value as that game's. Once the writer has run, before its mark,
// they take the value it left, so that each journal tells on its own
// whether its game is written, whatever stops the pass after.
bool passOnAfterValue(TGameEndWriter writer) {
  TStatLogLine game;
  if (laterJournals.empty() || openLines.size() < jlFirstWriter || !fnParseStatLogLine(openLines[jlLogLine], game))
    return true;
  const std::string key = writerKey(writer, game);
  if (key.empty()) return true;
  const auto [at, after] = valueNow(writer, game);
  // A progression drawn from the log holds every game the log holds: the
  // later games of the player are drawn from it too, whatever size they knew.
  const bool drawnForAll = writer == gwProgression && progressionDrawn;
  bool changed = false;
  for (const std::string& path : laterJournals) {
    std::vector<std::string> lines;
    TStatLogLine other;
    if (fnReadGameEndJournal(path, lines) != TJournalState::Whole || lines.size() < jlFirstWriter ||
        !fnParseStatLogLine(lines[jlLogLine], other) || writerKey(writer, other) != key ||
        (lines[at] != openLines[at] && !drawnForAll))
      continue;
    // A game whose record went into the file drawn has had its writer run:
    // drawn again, the file would lose the records put beside the log's.
    const std::string mark = std::to_string(writer);
    if (!drawnForAll || !drawnWith.contains(path)) lines[at] = after;
    else if (std::find(lines.begin() + jlFirstWriter, lines.end(), mark) == lines.end()) lines.push_back(mark);
    if (!fnWriteGameEndJournal(path, lines)) {
      passBroken = true;
      return false;
    }
    changed = true;
  }
  // On the disk before the mark that makes the writer's own check unneeded.
  if (changed && (!fnSyncFolder(DataFolder) || !fnFlushSyncs())) {
    passBroken = true;
    return false;
  }
  return true;
}

}  // namespace

void fnBeginGameEndJournal(const TStatLogLine& line, bool randomDeal, bool multiPlayer) {
  // The last game's files are on the disk and its journal gone, or kept.
  fnWaitForSyncs();
  // An earlier game's results that could not be written are tried again;
  // those that still wait keep their journal beside the new one.
  heldKeys.clear();
  allHeld = false;
  if (journalsMayWait || !keptEnds.empty()) {
    fnFinishGameEnd();
    std::error_code error;
    if (std::filesystem::exists(journalPath(), error)) keepWaitingJournal();
  }
  olderJournalsWait = journalsMayWait;
  journalsMayWait = true;
  openJournal = journalPath();
  openGame = line;
  laterJournals.clear();
  const std::string totals = multiPlayer ? playerTotalsText(line.player) : kNoPlayerTotals;
  openLines = {randomDeal ? "1" : "0",
               sizeText(fnStatPath(kStatLogFile)),
               progressionBefore(line.player),
               statRecordText(line),
               webValuesText(line),
               hiScoresText(line),
               totals,
               fnFormatStatLogLine(line)};
  lastWriter = totals == kNoPlayerTotals ? gwHiScores : gwPlayerTotals;
  writerFailed = false;
  // A journal whose game still waits is never replaced, and no game's
  // results overtake those of one kept before it.
  journalOpen = !entryThere(openJournal) && keptEnds.empty() && fnWriteGameEndJournal(openJournal, openLines);
  if (!journalOpen) {
    // No writer runs without its journal: every file counts the game, or none yet.
    keptEnds.push_back({.journal = fnSealGameEndJournal(openLines), .series = {}, .seriesGame = {}});
    endKept = true;
    if (!exiting)
      fnShowInfoMsg("The data folder cannot take the result of " + keptGameName(line) +
                    " now.\rIt will be written as soon as the folder takes it.");
    return;
  }
  // The journal is on the disk before the first file of the game changes,
  // and before those a first end makes, which its replay makes again.
  if (!fnFlushSyncsButMadeFiles() && journalOpen) fnReportStatFailure(openJournal);
  fnEnsureStatFiles();
  step(gwNone);
}

std::vector<std::string> fnGameEndWriterFiles(TGameEndWriter writer, const std::string& player) {
  switch (writer) {
    case gwLog: return {kStatLogFile};
    case gwProgression: return {fnStatPrgFileName(player)};
    case gwGameStats: return {kStatFile};
    case gwWebValues: return {kWebValuesFile};
    case gwHiScores: return {kHiScoreFile, kOverallFile};
    case gwPlayerTotals: return {fnCfgFilePath()};
    default: return {};
  }
}

namespace {

// The journal's line of a writer that changes its file from what it reads
// there, and that file.
std::pair<std::size_t, std::string> readValueOf(TGameEndWriter writer) {
  switch (writer) {
    case gwGameStats: return {jlStatRecord, fnStatPath(kStatFile)};
    case gwWebValues: return {jlWebValues, fnStatPath(kWebValuesFile)};
    case gwHiScores: return {jlHiScores, fnStatPath(kHiScoreFile)};
    case gwPlayerTotals: return {jlPlayerTotals, fnCfgFilePath()};
    default: return {jlFirstWriter, {}};
  }
}

}  // namespace

bool fnGameEndWriterMayRun(TGameEndWriter writer) {
  if (endKept && !replaying) return false;
  if (!journalOpen) return true;
  const std::string key = writerKey(writer, openGame);
  if (!key.empty() && (allHeld || heldKeys.contains(key))) return false;
  // A file that could not be read as the game ended is not written from what
  // it would read as: the result waits until the value is learnt.
  const auto [at, path] = readValueOf(writer);
  if (replaying || at >= openLines.size() || openLines[at] != kUnknownSize) return true;
  fnReportStatFailure(path);
  return false;
}

namespace {

// Every file the game wrote is synced once more, and without an error, before
// the journal goes: the writes found in place may be in the system's cache
// only, after a sync that failed or a crash of the system.
bool dropJournal(const std::string& journal, const TStatLogLine& game, bool totals) {
  std::vector<std::string> files = {fnStatPath(kStatLogFile),   progressionFile(game.player), fnStatPath(kStatFile),
                                    fnStatPath(kWebValuesFile), fnStatPath(kHiScoreFile),     fnStatPath(kOverallFile)};
  if (totals) files.push_back(fnCfgFilePath());
  std::string failed;
  for (const std::string& path : files) {
    try {
      const TFileHandle file = TFileHandle::openForRead(path);
      if (file.isOpen() && !fnSyncFile(file) && failed.empty()) failed = path;
    } catch (const TOpenError&) {
      if (failed.empty()) failed = path;
    }
  }
  if (failed.empty() && fnFlushSyncs(journal, &failed)) {
    fnDelFile(journal);
    fnSyncFolder(DataFolder);
    return true;
  }
  fnReportStatFailure(failed);
  return false;
}

}  // namespace

void fnGameEndWriterDone(TGameEndWriter writer, bool written) {
  if (endKept && !replaying) {
    if (writer == lastWriter) endKept = false;
    return;
  }
  if (!journalOpen) return;
  if (written && !passOnAfterValue(writer)) written = false;
  if (!written) writerFailed = true;
  if (writer == lastWriter) journalOpen = false;
  const bool removing = writer == lastWriter && !writerFailed;
  // A new version the batch still holds is not in its file's place: after a
  // crash the writer's before-value tells whether it got there.
  if (!removing && written && !fnBatchHoldsReplaces() && !appendWriterMark(writer)) fnReportStatFailure(openJournal);
  if (removing && replaying) {
    if (!dropJournal(openJournal, openGame, lastWriter == gwPlayerTotals)) writerFailed = true;
  } else if (writer == lastWriter && !replaying) {
    // The journal covers the game's files: the window does not wait for
    // them, and the journal goes once they are on the disk.
    fnSyncLater(
        [journal = openJournal, removing, older = olderJournalsWait](const std::string& failed) {
          if (!failed.empty()) fnReportStatFailure(failed);
          if (!removing) return;
          if (!failed.empty()) {
            forgetWriterMarks(journal);
            return;
          }
          fnDelFile(journal);
          fnSyncFolder(DataFolder);
          journalsMayWait = older;
        },
        removing ? openJournal : std::string());
  }
  step(writer);
}

namespace {

// A value the game's end could not read (a size, a record, a table's mark)
// is the value now, on the disk before the writer changes it: the writer did
// not, as its file could not be written either.
bool learnValue(std::size_t at, const std::string& path, const std::function<std::string()>& now) {
  if (openLines[at] != kUnknownSize) return true;
  const std::string value = now();
  if (value == kUnknownSize) {
    fnReportStatFailure(path);
    return false;
  }
  openLines[at] = value;
  return fnWriteGameEndJournal(openJournal, openLines) && fnSyncFolder(DataFolder) && fnFlushSyncs();
}

// The log line of the game replayed and of the player's later games whose
// records wait to be appended, the oldest first: the file drawn holds them
// all, and the later games' records are not appended again.
std::vector<std::string> waitingWithLaterGames(const std::string& player) {
  std::vector<std::string> waiting = {openLines[jlLogLine]};
  for (const std::string& path : laterJournals) {
    std::vector<std::string> lines;
    TStatLogLine other;
    if (fnReadGameEndJournal(path, lines) != TJournalState::Whole || lines.size() < jlFirstWriter ||
        !fnParseStatLogLine(lines[jlLogLine], other) || other.player != player ||
        lines[jlProgressionSize] == kDrawnFromLog ||
        std::find(lines.begin() + jlFirstWriter, lines.end(), std::to_string(gwProgression)) != lines.end())
      continue;
    waiting.push_back(lines[jlLogLine]);
    drawnWith.insert(path);
  }
  return waiting;
}

bool learnLogSize() {
  const std::string log = fnStatPath(kStatLogFile);
  return learnValue(jlLogSize, log, [&log] { return sizeText(log); });
}

// The record is appended when the file is still the size it was before the
// game; a size not known then is learnt first, on the disk before the record
// goes in. A file that is missing, or was to be drawn from a shortened log, is
// drawn from the log, which holds the game once its writer has run; a missing
// file takes the game all the same where a clear of the statistics took its
// line out, as that clear keeps the progression.
bool replayProgression(const TStatLogLine& line) {
  progressionDrawn = false;
  drawnWith.clear();
  const std::string path = progressionFile(line.player);
  std::string& before = openLines[jlProgressionSize];
  std::error_code error;
  const bool missing = std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found;
  if (before == kDrawnFromLog || missing) {
    if (writerFailed) return false;
    progressionDrawn = true;
    // A file drawn again after the log was cleared or shortened holds what
    // the log holds, as every other player's file does.
    if (before == kDrawnFromLog) return fnRedrawProgressionFile(line.player);
    return fnRedrawProgressionFile(line.player, waitingWithLaterGames(line.player));
  }
  if (before == kUnknownSize) {
    const std::string size = progressionSizeText(path);
    if (size == kUnknownSize) {
      fnReportStatFailure(path, "Open error: ");
      return false;
    }
    before = size;
    if (!fnWriteGameEndJournal(openJournal, openLines) || !fnSyncFolder(DataFolder) || !fnFlushSyncs()) return false;
  }
  if (!appendedWhole(path, storedSize(before), fnProgressAppendLength(storedSize(before))))
    fnAppendProgressRecord(line.won, line.date);
  return true;
}

bool finishJournal(const std::string& path) {
  std::vector<std::string> lines;
  const TJournalState state = fnReadGameEndJournal(path, lines);
  if (state == TJournalState::Unreadable) {
    if (entryThere(path)) allHeld = true;
    return false;
  }
  openJournal = path;
  // Changed on the disk, it could write a game nobody played.
  if (state == TJournalState::Damaged || !fnGameEndJournalFault(lines).empty()) {
    fnSetAsideDamagedJournal(path, fnDamagedGameEndText(path, lines));
    return true;
  }
  TStatLogLine line;
  fnParseStatLogLine(lines[jlLogLine], line);
  // The player's game, whatever became of the list (a preferences file
  // garbled, lost or reset): the player is put back on it.
  fnKeepOnPlayerList(line.player);
  openLines = lines;
  openGame = line;
  std::set<int> done;
  for (std::size_t i = jlFirstWriter; i < lines.size(); ++i) done.insert(fnStrToIntDef(lines[i], gwNone));
  const auto pending = [&done](TGameEndWriter writer) { return !done.contains(writer); };
  // Runs one writer and notes whether it wrote all it had to.
  const auto run = [&line](TGameEndWriter writer, const std::function<bool()>& write) {
    bool written = false;
    if (fnGameEndWriterMayRun(writer)) {
      const TStatWriteWatch watch(fnGameEndWriterFiles(writer, line.player));
      written = write() && !watch.failed();
    }
    if (!written && !writerKey(writer, line).empty()) heldKeys.insert(writerKey(writer, line));
    fnGameEndWriterDone(writer, written);
  };
  const auto learnt = [&line](TGameEndWriter writer) {
    const auto [at, path] = readValueOf(writer);
    return learnValue(at, path, [&] { return valueNow(writer, line).second; });
  };
  {
    const TGameEndRegister the(line, lines[jlRandomDeal] == "1");
    journalOpen = true;
    writerFailed = false;
    if (pending(gwLog))
      run(gwLog, [&] {
        if (!learnLogSize()) return false;
        const std::string& text = lines[jlLogLine];
        const std::string log = fnStatPath(kStatLogFile);
        const std::int64_t before = storedSize(openLines[jlLogSize]);
        if (!appendedWhole(log, before, lineBreakLength(log, before) + text.size() + 2)) fnAppendStatLogText(text);
        return true;
      });
    if (pending(gwProgression)) run(gwProgression, [&] { return replayProgression(line); });
    // Every game changes its record; the web values change when their gate is open.
    if (pending(gwGameStats))
      run(gwGameStats, [&] {
        if (!learnt(gwGameStats)) return false;
        if (statRecordOf(line) == openLines[jlStatRecord]) fnUpdateGameStats(line.won);
        return true;
      });
    if (pending(gwWebValues))
      run(gwWebValues, [&] {
        if (!learnt(gwWebValues)) return false;
        if (webValuesOf(line) == openLines[jlWebValues])
          fnUpdateInternetGameValues(line.gameCode, line.player, line.won, false);
        return true;
      });
    const bool totalsDue = lines[jlPlayerTotals] != kNoPlayerTotals;
    lastWriter = totalsDue ? gwPlayerTotals : gwHiScores;
    THiScoreResult entry;
    entry.code = line.gameCode;
    entry.player = line.player;
    entry.prefix = scoreKindOf(line);
    entry.score = fnStrToIntDef(line.score, 0);
    entry.seconds = line.seconds;
    entry.date = line.date;
    entry.timeOfDay = line.timeOfDay;
    entry.deal = line.dealNumber;
    entry.won = line.won;
    // A table changed since the game ended holds its row already, or was
    // changed by hand, cut or lost: its row is not entered again. The overall
    // score keeps each game's best, which a second time leaves as it is.
    if (pending(gwHiScores))
      run(gwHiScores, [&] {
        if (!learnt(gwHiScores)) return false;
        if (hiScoresOf(line) == openLines[jlHiScores]) fnRecordHiScore(entry);
        else fnUpdateOverallScore(entry.code, entry.player, entry.score, entry.seconds, false);
        return true;
      });
    if (totalsDue && pending(gwPlayerTotals))
      run(gwPlayerTotals, [&] {
        if (!learnt(gwPlayerTotals)) return false;
        if (playerTotalsOf(line.player) == openLines[jlPlayerTotals])
          fnUpdatePlayerTotals(line.player, line.won, entry.score, line.seconds);
        return true;
      });
  }
  journalOpen = false;
  // What failed again waits for the next start.
  if (!writerFailed && entryThere(path)) dropJournal(path, line, lines[jlPlayerTotals] != kNoPlayerTotals);
  return true;
}

}  // namespace

bool fnFinishGameEnd() {
  fnWaitForSyncs();
  replaying = true;
  writeKeptEnds();
  // The oldest game first, the journal of the last game to end last.
  std::vector<std::string> journals = waitingJournals();
  journals.push_back(journalPath());
  passBroken = false;
  heldKeys.clear();
  allHeld = false;
  bool any = false;
  for (std::size_t i = 0; i < journals.size() && !passBroken; ++i) {
    laterJournals.assign(journals.begin() + static_cast<std::ptrdiff_t>(i) + 1, journals.end());
    any = finishJournal(journals[i]) || any;
  }
  allHeld = allHeld || passBroken;
  laterJournals.clear();
  std::error_code error;
  journalsMayWait = std::filesystem::exists(journalPath(), error) || error || !waitingJournals().empty();
  replaying = false;
  return any;
}

void fnSettleGameEndJournals(const TGameEndClear& clear) {
  fnFinishGameEnd();
  for (const std::string& path : fnGameEndJournals()) {
    std::vector<std::string> lines;
    TStatLogLine game;
    if (fnReadGameEndJournal(path, lines) != TJournalState::Whole || lines.size() < jlFirstWriter ||
        !fnParseStatLogLine(lines[jlLogLine], game) || (clear.gameCode >= 0 && game.gameCode != clear.gameCode) ||
        (!clear.player.empty() && game.player != fnRTrimStr(clear.player)))
      continue;
    openJournal = path;
    openLines = lines;
    // Marked as written: the clear leaves the file as if the game had been.
    for (const TGameEndWriter writer : clear.writers)
      if (std::find(lines.begin() + jlFirstWriter, lines.end(), std::to_string(writer)) == lines.end() &&
          !appendWriterMark(writer))
        fnReportStatFailure(path);
  }
  changeKeptEnds([&clear](std::vector<std::string>& lines, const TStatLogLine& game) {
    if ((clear.gameCode >= 0 && game.gameCode != clear.gameCode) ||
        (!clear.player.empty() && game.player != fnRTrimStr(clear.player)))
      return true;
    for (const TGameEndWriter writer : clear.writers)
      if (std::find(lines.begin() + jlFirstWriter, lines.end(), std::to_string(writer)) == lines.end())
        lines.push_back(std::to_string(writer));
    return true;
  });
}

std::vector<std::string> fnGameEndJournals() {
  std::vector<std::string> journals = waitingJournals();
  if (entryThere(journalPath())) journals.push_back(journalPath());
  return journals;
}

void fnDropGameEndJournalsOf(const std::string& player) {
  for (const std::string& path : fnGameEndJournals()) {
    std::vector<std::string> lines;
    TStatLogLine line;
    // A damaged one too: it is the player's all the same.
    if (fnReadGameEndJournal(path, lines) != TJournalState::Unreadable && lines.size() > jlLogLine &&
        fnParseStatLogLine(lines[jlLogLine], line) && line.player == player)
      fnDelFile(path);
  }
  fnSyncFolder(DataFolder);
  changeKeptEnds([&player](std::vector<std::string>&, const TStatLogLine& game) { return game.player != player; });
}

void fnDrawWaitingProgressionsFromLog(const std::string& player) {
  for (const std::string& path : fnGameEndJournals()) {
    std::vector<std::string> lines;
    TStatLogLine line;
    // The end under way knew the file drawn behind its journal by its size.
    if (journalOpen && !replaying && path == openJournal) continue;
    if (fnReadGameEndJournal(path, lines) != TJournalState::Whole || lines.size() < jlFirstWriter ||
        lines[jlProgressionSize] == kDrawnFromLog || !fnParseStatLogLine(lines[jlLogLine], line) ||
        (!player.empty() && line.player != player))
      continue;
    lines[jlProgressionSize] = kDrawnFromLog;
    if (!fnWriteGameEndJournal(path, lines)) fnReportStatFailure(path);
  }
  changeKeptEnds([&player](std::vector<std::string>& lines, const TStatLogLine& game) {
    if (player.empty() || game.player == player) lines[jlProgressionSize] = kDrawnFromLog;
    return true;
  });
}

std::vector<std::string> fnKeptGameEnds() {
  std::vector<std::string> games;
  for (const TKeptEnd& end : keptEnds) {
    std::vector<std::string> lines;
    TStatLogLine game;
    // Two games of the same name are told apart.
    if (!keptEndLines(end.journal, lines, game)) continue;
    std::string named = keptGameName(game) + (game.won ? ", won at " : ", lost at ") + game.timeOfDay;
    // One whose statistics are written waits only for its place in the Series.
    if (!end.seriesGame.empty()) named += (end.journalWritten ? ": its place as " : ", ") + end.seriesGame;
    games.push_back(named);
  }
  return games;
}

std::vector<std::string> fnKeptGamesFor(TGameEndWriter writer) {
  std::vector<std::string> games;
  const std::string mark = std::to_string(writer);
  for (const TKeptEnd& end : keptEnds) {
    std::vector<std::string> lines;
    TStatLogLine game;
    // A clear marks what it took out as written.
    if (!end.journalWritten && keptEndLines(end.journal, lines, game) &&
        std::find(lines.begin() + jlFirstWriter, lines.end(), mark) == lines.end())
      games.push_back(lines[jlLogLine]);
  }
  return games;
}

bool fnGameEndsKept() { return !keptEnds.empty() && !replaying; }

void fnEditKeptGameEnds(const std::function<std::string(const std::string&)>& edit) {
  for (TKeptEnd& end : keptEnds)
    if (!end.journalWritten) end.journal = fnEditGameEndJournal(end.journal, edit);
}

bool fnKeepSeriesFileWithEnds(const std::string& bytes, const std::string& seriesGame) {
  if (keptEnds.empty()) return false;
  keptEnds.back().series.push_back({.file = bytes, .totals = std::nullopt});
  if (!seriesGame.empty()) keptEnds.back().seriesGame = seriesGame;
  return true;
}

bool fnKeepSeriesEndWithEnds(const std::optional<THiScoreResult>& totals) {
  if (keptEnds.empty()) return false;
  std::vector<TSeriesStep>& steps = keptEnds.back().series;
  // Its totals and its file's removal are one step.
  if (steps.empty() || steps.back().file) steps.push_back({.file = std::nullopt, .totals = std::nullopt});
  if (totals) steps.back().totals = totals;
  return true;
}

TKeptSeries fnKeptSeriesFile() {
  for (auto end = keptEnds.rbegin(); end != keptEnds.rend(); ++end)
    if (!end->series.empty()) return {.kept = true, .file = end->series.back().file};
  return {};
}

void fnForgetKeptGameEnds() {
  keptEnds.clear();
  endKept = false;
  exiting = false;
}

void fnExitBegins() { exiting = true; }

void fnWriteKeptGameEndsAtExit() {
  if (!keptEnds.empty()) fnFinishGameEnd();
  const std::vector<std::string> games = fnKeptGameEnds();
  exiting = false;
  // Named, they go with the program.
  keptEnds.clear();
  if (games.empty()) return;
  std::string list;
  for (const std::string& game : games) list += "\r" + game;
  fnShowInfoMsg("The data folder still cannot take the results of these games, which are lost as the program ends:\r" +
                list);
}
