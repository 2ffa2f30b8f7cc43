#include "stats/game_end_journal.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/durable_files.h"
#include "core/file_handle.h"
#include "core/file_utils.h"
#include "core/line_file.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "stats/damaged_journal.h"
#include "stats/game_stats.h"
#include "stats/hi_scores.h"
#include "stats/multi_player.h"
#include "stats/overall_score.h"
#include "stats/progression.h"
#include "stats/stat_failures.h"
#include "stats/stat_files.h"
#include "stats/web_values.h"

std::function<void(int writer)> GameEndStep;

namespace {

// Lines of the journal: the random-deal flag; what the log, the progression
// file, the game's record and its web values were before the game, so that
// a writer whose mark the crash kept out is not run twice; the player's
// multi-player totals ("-" outside the mode); the log line; then one line per
// writer that ran.
enum {
  jlRandomDeal,
  jlLogSize,
  jlProgressionSize,
  jlStatRecord,
  jlWebValues,
  jlPlayerTotals,
  jlLogLine,
  jlFirstWriter
};
constexpr const char* kNoPlayerTotals = "-";

bool journalOpen = false;
// The journal the writers mark: the game that ends now, or one finished later.
std::string openJournal;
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
// A start finishes the waiting journals: each goes as soon as its files are
// on the disk.
bool replaying = false;

std::string journalPath() { return DataFolder + kGameEndJournal; }

// A game whose results still wait when the next one ends keeps its journal
// under a numbered name, so that the next start writes both.
constexpr const char* kWaitingMark = ".waiting-";

std::vector<std::string> waitingJournals() {
  std::vector<std::pair<int, std::string>> found;
  std::error_code error;
  const std::string prefix = std::string(kGameEndJournal) + kWaitingMark;
  for (std::filesystem::directory_iterator it(DataFolder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) == 0)
      found.emplace_back(fnStrToIntDef(name.substr(prefix.size()), 0), it->path().string());
  }
  std::ranges::sort(found);
  std::vector<std::string> paths;
  for (auto& [number, path] : found) paths.push_back(std::move(path));
  return paths;
}

// Moves the journal of a game still waiting out of the way of the next game's.
void keepWaitingJournal() {
  std::error_code error;
  for (int number = 1; number < 1000; ++number) {
    const std::string name = journalPath() + kWaitingMark + std::to_string(number);
    if (std::filesystem::exists(name, error) || error) continue;
    std::filesystem::rename(journalPath(), name, error);
    if (error) fnReportStatFailure(journalPath());
    fnSyncFolder(DataFolder);
    return;
  }
}

// A sync of the game's files failed: what they hold may not last, so every
// writer is checked again at the next start, as after a crash.
void forgetWriterMarks(const std::string& journal) {
  std::vector<std::string> lines;
  if (!fnReadLineFile(journal, lines) || lines.size() <= jlFirstWriter) return;
  lines.resize(jlFirstWriter);
  if (!fnWriteLineFileAtomic(journal, lines)) fnReportStatFailure(journal);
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

std::string statRecordOf(const TStatLogLine& line) {
  return fnFormatStatRecord(fnReadGameStats(nullptr, line.gameCode, line.player).record);
}

std::string webValuesOf(const TStatLogLine& line) {
  const TWebGameValues values = fnReadInternetGameValues(line.gameCode, line.player);
  return std::to_string(values.won) + " " + std::to_string(values.lost);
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

// A game of someone who is none of the mode's players changes no totals.
std::string playerTotalsOf(const std::string& player) {
  const int number = fnMultiPlayerNumber(player);
  if (number == 0) return kNoPlayerTotals;
  const TPlayerTotals t = fnReadPlayerTotals(number);
  return std::to_string(number) + " " + std::to_string(t.score) + " " + std::to_string(t.played) + " " +
         std::to_string(t.won) + " " + std::to_string(t.seconds);
}

bool appendWriterMark(int writer) {
  try {
    const TFileHandle file = TFileHandle::openForWrite(openJournal);
    return file.writeAt(file.size(), std::to_string(writer) + "\r\n") && fnSyncFile(file);
  } catch (const TOpenError&) {
    return false;
  }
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

bool holdsRow(const THiScoreResult& result) {
  const std::vector<std::string> rows = fnReadHiScoreRows(true, result.code, result.prefix);
  return std::ranges::find(rows, fnFormatHiScoreRow(fnHiScoreEntryOf(result))) != rows.end();
}

}  // namespace

void fnBeginGameEndJournal(const TStatLogLine& line, bool randomDeal, bool multiPlayer) {
  // The last game's files are on the disk and its journal gone, or kept.
  fnWaitForSyncs();
  // An earlier game's results that could not be written are tried again;
  // those that still wait keep their journal beside the new one.
  if (journalsMayWait) {
    fnFinishGameEnd();
    std::error_code error;
    if (std::filesystem::exists(journalPath(), error)) keepWaitingJournal();
  }
  olderJournalsWait = journalsMayWait;
  journalsMayWait = true;
  openJournal = journalPath();
  const std::string totals = multiPlayer ? playerTotalsOf(line.player) : kNoPlayerTotals;
  const std::vector<std::string> lines{randomDeal ? "1" : "0",
                                       std::to_string(fileSize(fnStatPath(kStatLogFile))),
                                       std::to_string(fileSize(fnStatPath(fnStatPrgFileName(line.player)))),
                                       statRecordOf(line),
                                       webValuesOf(line),
                                       totals,
                                       fnFormatStatLogLine(line)};
  lastWriter = totals == kNoPlayerTotals ? gwHiScores : gwPlayerTotals;
  writerFailed = false;
  journalOpen = fnWriteLineFileAtomic(openJournal, lines);
  if (!journalOpen) fnReportStatFailure(openJournal);
  // The journal is on the disk before the first file of the game changes.
  if (!fnFlushSyncs() && journalOpen) fnReportStatFailure(openJournal);
  step(gwNone);
}

void fnGameEndWriterDone(TGameEndWriter writer, bool written) {
  if (!journalOpen) return;
  if (!written) writerFailed = true;
  if (writer == lastWriter) journalOpen = false;
  const bool removing = writer == lastWriter && !writerFailed;
  if (!removing && written && !appendWriterMark(writer)) fnReportStatFailure(openJournal);
  if (removing && replaying) {
    // Every file holds the game on the disk before the journal goes.
    std::string failed;
    if (fnFlushSyncs(openJournal, &failed)) {
      fnDelFile(openJournal);
      fnSyncFolder(DataFolder);
    } else {
      writerFailed = true;
      fnReportStatFailure(failed);
    }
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

// Journals finished one after the other were written while the earlier
// games' writers still waited: a later journal's before-value equal to an
// earlier one's stands for the value once the earlier game is written.
class TReplayChain {
 public:
  std::string before(const std::string& key, const std::string& stored) const {
    const auto it = seen_.find(key);
    return it != seen_.end() && it->second.first == stored ? it->second.second : stored;
  }
  void note(const std::string& key, const std::string& stored, const std::string& now) { seen_[key] = {stored, now}; }
  // The players whose progression file was made from the log, with every
  // game logged by then.
  std::set<std::string> progressionRebuilt;

 private:
  std::map<std::string, std::pair<std::string, std::string>> seen_;
};

bool finishJournal(const std::string& path, TReplayChain& chain) {
  std::vector<std::string> lines;
  if (!fnReadLineFile(path, lines)) return false;
  openJournal = path;
  TStatLogLine line;
  if (lines.size() < jlFirstWriter || !fnParseStatLogLine(lines[jlLogLine], line)) {
    // Cut short while it was written: the game's first file was not reached.
    fnDelFile(path);
    return true;
  }
  // The player's name becomes part of a file name: one that leads out of
  // the data folder is no journal this program wrote.
  if (!fnIsPlainFileName(fnStatPrgFileName(line.player))) {
    fnSetAsideDamagedJournal(path);
    return true;
  }
  std::set<int> done;
  for (std::size_t i = jlFirstWriter; i < lines.size(); ++i) done.insert(fnStrToIntDef(lines[i], gwNone));
  const auto pending = [&done](TGameEndWriter writer) { return !done.contains(writer); };
  // Runs one writer and notes whether it wrote all it had to.
  const auto run = [](TGameEndWriter writer, const std::function<void()>& write) {
    bool written = false;
    {
      const TStatWriteWatch watch;
      write();
      written = !watch.failed();
    }
    fnGameEndWriterDone(writer, written);
  };
  {
    const TGameEndRegister the(line, lines[jlRandomDeal] == "1");
    const std::string game = std::to_string(line.gameCode) + " " + line.player;
    const std::string logSize = chain.before("log", lines[jlLogSize]);
    const std::string progressionSize = chain.before("progression " + line.player, lines[jlProgressionSize]);
    const std::string statRecord = chain.before("record " + game, lines[jlStatRecord]);
    const std::string webValues = chain.before("web " + game, lines[jlWebValues]);
    const std::string playerTotals = chain.before("totals " + line.player, lines[jlPlayerTotals]);
    journalOpen = true;
    writerFailed = false;
    if (pending(gwLog))
      run(gwLog, [&] {
        const std::string& text = lines[jlLogLine];
        if (!appendedWhole(fnStatPath(kStatLogFile), storedSize(logSize), text.size() + 2)) fnAppendStatLogText(text);
      });
    if (pending(gwProgression))
      run(gwProgression, [&] {
        // A progression file made now is built from the log, this game included.
        const bool rebuilt = !fnFindFileCaseInsensitive(DataFolder, fnStatPrgFileName());
        // Made earlier in this pass from a log that held this game already.
        if (!rebuilt && chain.progressionRebuilt.contains(line.player) && !pending(gwLog)) return;
        if (rebuilt) chain.progressionRebuilt.insert(line.player);
        fnEnsureStatFiles();
        if (!rebuilt && !appendedWhole(fnStatPath(fnStatPrgFileName()), storedSize(progressionSize), 4))
          fnAppendProgressRecord(line.won, line.date);
      });
    // Every game changes its record; the web values change when their gate is open.
    if (pending(gwGameStats))
      run(gwGameStats, [&] {
        if (statRecordOf(line) == statRecord) fnUpdateGameStats(line.won);
      });
    if (pending(gwWebValues))
      run(gwWebValues, [&] {
        if (webValuesOf(line) == webValues) fnUpdateInternetGameValues(line.gameCode, line.player, line.won, false);
      });
    const bool totalsDue = lines[jlPlayerTotals] != kNoPlayerTotals;
    lastWriter = totalsDue ? gwPlayerTotals : gwHiScores;
    THiScoreResult entry;
    entry.code = line.gameCode;
    entry.player = line.player;
    entry.prefix = line.scoreKind.empty() ? "01" : line.scoreKind;
    entry.score = fnStrToIntDef(line.score, 0);
    entry.seconds = line.seconds;
    entry.date = line.date;
    entry.timeOfDay = line.timeOfDay;
    entry.deal = line.dealNumber;
    entry.won = line.won;
    // The row is there already when the crash came after the table was
    // written: only the overall score is brought up to date.
    if (pending(gwHiScores))
      run(gwHiScores, [&] {
        if (holdsRow(entry)) fnUpdateOverallScore(entry.code, entry.player, entry.score, entry.seconds, false);
        else fnRecordHiScore(entry);
      });
    if (totalsDue && pending(gwPlayerTotals))
      run(gwPlayerTotals, [&] {
        if (playerTotalsOf(line.player) == playerTotals)
          fnUpdatePlayerTotals(line.player, line.won, entry.score, line.seconds);
      });
    chain.note("log", lines[jlLogSize], std::to_string(fileSize(fnStatPath(kStatLogFile))));
    chain.note("progression " + line.player, lines[jlProgressionSize],
               std::to_string(fileSize(fnStatPath(fnStatPrgFileName(line.player)))));
    chain.note("record " + game, lines[jlStatRecord], statRecordOf(line));
    chain.note("web " + game, lines[jlWebValues], webValuesOf(line));
    if (totalsDue) chain.note("totals " + line.player, lines[jlPlayerTotals], playerTotalsOf(line.player));
  }
  journalOpen = false;
  // What failed again waits for the next start.
  if (!writerFailed) {
    fnDelFile(path);
    fnSyncFolder(DataFolder);
  }
  return true;
}

}  // namespace

bool fnFinishGameEnd() {
  fnWaitForSyncs();
  replaying = true;
  // The oldest game first, the journal of the last game to end last.
  TReplayChain chain;
  bool any = false;
  for (const std::string& path : waitingJournals()) any = finishJournal(path, chain) || any;
  any = finishJournal(journalPath(), chain) || any;
  std::error_code error;
  journalsMayWait = std::filesystem::exists(journalPath(), error) || error || !waitingJournals().empty();
  replaying = false;
  return any;
}
