// The log window's "All records" on a log of 100,000 games: the time until
// its first rows are painted (the window answers nothing meanwhile), the
// memory the filled window holds and keeps after it closed, and a sort of
// every record by a header click.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <string>

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "core/platform/sort_grid.h"
#include "engine/rules/games_file.h"
#include "log_fixture.h"
#include "shell/stats/stats_log_window.h"

namespace {

constexpr int kLoggedGames = 100000;

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0;
  long long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The window opened as the player opens it, on the last records.
std::unique_ptr<TfrmStatisLog> openLog() {
  auto window = std::make_unique<TfrmStatisLog>();
  window->show();
  QApplication::processEvents();
  return window;
}

// "All records" chosen and the first rows painted.
void showAllRecords(TfrmStatisLog& window) {
  window.cboBrowse->setCurrentIndex(1);
  window.stgLog->viewport()->repaint();
}

// Once and first, on a fresh heap: the growth of resident memory with the filled window, and after it
// closed, over the window opened and closed on the last records before.
void BM_AllRecordsMemory(benchmark::State& state) {
  openLog().reset();
  QApplication::processEvents();
  for (auto _ : state) {
    const double before = residentMegabytes();
    auto window = openLog();
    showAllRecords(*window);
    const double filled = residentMegabytes();
    window.reset();
    QApplication::processEvents();
    state.counters["filled_MB"] = filled - before;
    state.counters["closed_MB"] = residentMegabytes() - before;
  }
}
BENCHMARK(BM_AllRecordsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AllRecordsFirstRows(benchmark::State& state) {
  auto window = openLog();
  for (auto _ : state) {
    showAllRecords(*window);
    state.PauseTiming();
    if (window->stgLog->rowCount() != kLoggedGames) state.SkipWithError("not every record is listed");
    window->cboBrowse->setCurrentIndex(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AllRecordsFirstRows)->Unit(benchmark::kMillisecond);

// Every record sorted by the date, the game or the score.
void BM_SortAllRecords(benchmark::State& state) {
  auto window = openLog();
  showAllRecords(*window);
  TSortGrid* grid = window->stgLog;
  const int column = static_cast<int>(state.range(0));
  for (auto _ : state) {
    grid->SortOptions.SortDirection = TSortDirection::sdAscending;
    grid->SortByColumn(column);
    grid->viewport()->repaint();
  }
}
BENCHMARK(BM_SortAllRecords)->ArgName("column")->Arg(0)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

// `--write-data-folder DIR` only writes the data folder, to open the same log
// in the program (HOME=... with DIR as its ~/.local/share/Corvanta).
int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--write-data-folder") {
    if (!fnLoadGamesFile(CORVANTA_PROGRAM_DIR_PATH)) return 1;
    fnWriteBenchLog(std::string(argv[2]) + "/", kLoggedGames);
    return 0;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir folder;
  static THeadlessMessages messages;
  fnSetMessageService(&messages);
  DataFolder = folder.path().toStdString() + "/";
  if (!fnLoadGamesFile(CORVANTA_PROGRAM_DIR_PATH)) return 1;
  fnWriteBenchLog(DataFolder, kLoggedGames);
  fnInitCfgRegister();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
