#include "stats/stat_files.h"

#include <filesystem>

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/durable_files.h"
#include "core/file_utils.h"
#include "core/text_utils.h"
#include "stats/cut_records.h"
#include "stats/game_end_journal.h"
#include "stats/player_names.h"
#include "stats/progression.h"
#include "stats/stat_damage.h"
#include "stats/stat_failures.h"

namespace {

void createWithHeader(const char* name, const std::string& header) {
  const std::string path = fnStatPath(name);
  if (fnFindFileCaseInsensitive(DataFolder, name)) {
    fnRestartUnreadableStatFile(path, header);
    return;
  }
  fnGuardStatWrite(path, [&] { return fnMakeFileInBatch(path, header); });
}

}  // namespace

std::string fnStatPath(const std::string& name) { return fnResolveFileName(DataFolder, name); }

std::string fnCurrentPlayer() { return fnRTrimStr(fnReadCfgField(m_PlayerName)); }

std::string fnStatPrgFileName(const std::string& player) {
  return "Stat_prg_" + (player.empty() ? fnCurrentPlayer() : player) + ".dat";
}

bool fnEnsureStatFiles() {
  // The folder refused the end waiting in memory: it gets no file before it.
  if (fnGameEndsKept()) return true;
  // The files made are synced by the worker, with what the caller's batch
  // gathers, never on the window's thread.
  const TSyncBatch syncs;
  const std::string versionHeader = "[Version]\r\nVersion=0300\r\n";
  createWithHeader(kStatFile, versionHeader);
  createWithHeader(kHiScoreFile, versionHeader);
  createWithHeader(kSeriesScoreFile, versionHeader);
  createWithHeader(kOverallFile, "[Version]\r\nVOvS=0300\r\n");
  fnMendCutStatFiles();
  const std::string player = fnCurrentPlayer();
  const std::string progression = fnStatPrgFileName(player);
  const std::string path = DataFolder + progression;
  std::error_code error;
  // A name the system cannot look up (a link to itself, too long a path) is
  // left to the progression writer, whose failure keeps the game pending.
  if (fnIsUsablePlayerName(player) && !std::filesystem::exists(path, error) && !error) {
    // It holds every game of the log: a game still waiting is drawn from the log too.
    if (fnGuardStatWrite(path, [&] { return fnMakeFileInBatch(path, fnProgressionFromLog(player)); }))
      fnDrawWaitingProgressionsFromLog(player);
  }
  return true;
}

void fnEnsureStatFilesToRead() {
  const TStatFailuresUntold untold;
  fnEnsureStatFiles();
}
