// The look a start takes over the statistics files (made when missing,
// unreadable or cut short) in a data folder of 100,000 games against one of
// none: the two should cost the same.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/durable_files.h"
#include "core/messages.h"
#include "engine/rules/games_file.h"
#include "log_fixture.h"
#include "stats/stat_files.h"

namespace {

// Each look happens once a run for a folder: every round gets the folder
// under a name of its own, as a new start would find it.
void BM_StartFileChecks(benchmark::State& state) {
  QTemporaryDir place;
  std::string folder = place.path().toStdString() + "/data/";
  std::filesystem::create_directories(folder);
  if (state.range(0) > 0) fnWriteBenchGames(folder, static_cast<int>(state.range(0)));
  DataFolder = folder;
  fnEnsureStatFiles();
  fnWaitForSyncs();
  long long round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string next = place.path().toStdString() + "/data" + std::to_string(++round) + "/";
    std::filesystem::rename(folder, next);
    folder = next;
    DataFolder = folder;
    state.ResumeTiming();
    fnEnsureStatFiles();
  }
  fnWaitForSyncs();
}
BENCHMARK(BM_StartFileChecks)->ArgName("games")->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  static THeadlessMessages messages;
  fnSetMessageService(&messages);
  if (!fnLoadGamesFile(CORVANTA_PROGRAM_DIR_PATH)) return 1;
  fnInitCfgRegister();
  fnWriteCfgField(m_PlayerName, "Player 1");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
