// A new deal in the program, timed from the player's key or click to the
// first change of the table (its first paint), with the card flights and
// the sounds off, on a data folder of its own; `sync_ms` is how long each
// sync of a file takes, as on a busy disk.
// - F2 while a game is in progress: the game ends (its statistics, log,
//   progression, hi-scores and settings written) and the new deal is drawn;
//   `logged` is how many games the log holds before.
// - The same in a data folder with no statistics files yet: the end makes
//   them.
// - The same as the player's first end of the game: the player's web values
//   gain the game's.
// - OK in the chooser with no game in progress, the choice new to the
//   settings file, as at a first start.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/durable_files.h"
#include "core/file_utils.h"
#include "core/platform/folders.h"
#include "core/state.h"
#include "core/waits.h"
#include "engine/board/main_game.h"
#include "log_fixture.h"
#include "render/table_widget.h"
#include "shell/chooser/chooser_window.h"
#include "shell/main_window/main_window.h"
#include "shell/program_entry.h"
#include "stats/stat_files.h"

namespace {

std::atomic<int> syncMs{0};

}  // namespace

// Every sync of the program takes the time the benchmark asks in place of
// the disk's own, or the disk's own time when it asks none.
extern "C" int fsync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
  if (const int ms = syncMs.load()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return 0;
  }
  return real(fd);
}

namespace {

// The moment the table is first painted with a deal other than the one
// it had when armed: paints of the table left before (the chooser going,
// the ended game's last state) are not the new deal.
class TFirstPaint : public QObject {
 public:
  using Clock = std::chrono::steady_clock;
  void arm() {
    dealBefore_ = fnReadCfgField(m_DealNumber);
    painted_.reset();
  }
  std::optional<Clock::time_point> painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_ && fnReadCfgField(m_DealNumber) != dealBefore_)
      painted_ = Clock::now();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::string dealBefore_;
  std::optional<Clock::time_point> painted_;
};

// A move of the deal, so that its end is recorded as a game played.
void playAMove(TfrmMain& window) {
  QTest::keyClick(&window, Qt::Key_Space);
  QApplication::processEvents();
}

// The program on the benchmark's data folder, its first chooser confirmed,
// the table watched for its first paint: the player's next step waits for
// the disk to take the last one.
class TNewDealBench {
 public:
  explicit TNewDealBench(benchmark::State& state) : state_(state) {
    QObject::connect(&answerer_, &QTimer::timeout, [this] { answer(); });
    answerer_.start(5);
    program_.window().resize(1024, 768);
    while (fnGetStateFlag(sfFirstActivation) || QApplication::activeModalWidget()) QApplication::processEvents();
    for (const CfgField off : {m_CardsAnimate, m_DealAnimation, m_RedealAnimation, m_SoundsEnabled, m_ConfirmQuitGame})
      fnWriteCfgField(off, "N");
    // The key goes to the window the player looks at.
    window().activateWindow();
    ready_ = QTest::qWaitForWindowActive(&window());
    if (!ready_) state.SkipWithError("the window is not active");
    window().table()->installEventFilter(&firstPaint_);
  }
  ~TNewDealBench() {
    fnWaitForSyncs();
    syncMs = 0;
    window().table()->removeEventFilter(&firstPaint_);
  }
  TNewDealBench(const TNewDealBench&) = delete;
  TNewDealBench& operator=(const TNewDealBench&) = delete;

  bool ready() const { return ready_; }
  TfrmMain& window() { return program_.window(); }

  // Times `step` from `pressed` (set by the step, or its start) to the first
  // paint of a new deal; false once there is none.
  bool timeDeal(const std::function<void()>& step) {
    fnWaitForSyncs();
    const std::string before = fnReadCfgField(m_DealNumber);
    firstPaint_.arm();
    pressed_ = TFirstPaint::Clock::now();
    step();
    QApplication::processEvents();
    if (fnReadCfgField(m_DealNumber) == before || !fnGetStateFlag(sfGameInProgress) || !firstPaint_.painted()) {
      state_.SkipWithError("no new deal");
      return false;
    }
    state_.SetIterationTime(std::chrono::duration<double>(*firstPaint_.painted() - pressed_).count());
    return true;
  }

  // The chooser, when it comes up, is confirmed; the clock starts at its OK,
  // once the disk has taken what came before.
  void timeFromChoosersOk() { chooserStartsClock_ = true; }

 private:
  void answer() {
    QWidget* box = QApplication::activeModalWidget();
    if (auto* chooser = qobject_cast<TfrmOpenGame*>(box)) {
      if (chooserStartsClock_) {
        fnWaitForSyncs();
        firstPaint_.arm();
        pressed_ = TFirstPaint::Clock::now();
      }
      chooser->btnOK->click();
    } else if (auto* message = qobject_cast<QMessageBox*>(box)) {
      message->accept();
    } else if (auto* dialog = qobject_cast<QDialog*>(box)) {
      dialog->reject();
    }
  }

  benchmark::State& state_;
  QTimer answerer_;
  TProgram program_;
  TFirstPaint firstPaint_;
  TFirstPaint::Clock::time_point pressed_;
  bool chooserStartsClock_ = false;
  bool ready_ = false;
};

void BM_NewGameEndingTheGameInProgress(benchmark::State& state) {
  TNewDealBench bench(state);
  if (!bench.ready()) return;
  // Each run of the row starts from the log it names, whatever the runs before it left.
  fnWriteBenchGames(DataFolder, static_cast<int>(state.range(1)));
  syncMs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // The player's next move comes after the disk took the last game.
    fnWaitForSyncs();
    playAMove(bench.window());
    if (!bench.timeDeal([&] { QTest::keyClick(&bench.window(), Qt::Key_F2); })) break;
  }
}
BENCHMARK(BM_NewGameEndingTheGameInProgress)
    ->ArgNames({"sync_ms", "logged"})
    ->Args({0, 0})
    ->Args({10, 0})
    ->Args({0, 100000})
    ->Args({10, 100000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// The statistics files of the data folder, as a first end finds them: none.
void removeStatisticsFiles() {
  std::error_code error;
  for (std::filesystem::directory_iterator it(DataFolder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with("Stat") || name.starts_with("STAT") || name.starts_with("Series_")) {
      std::error_code ignored;
      std::filesystem::remove(it->path(), ignored);
    }
  }
}

// Times F2 ending a game that has a move, each end from the files `prepare`
// leaves.
void timeEndsAfter(benchmark::State& state, const std::function<void()>& prepare) {
  TNewDealBench bench(state);
  if (!bench.ready()) return;
  syncMs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    fnWaitForSyncs();
    prepare();
    playAMove(bench.window());
    if (!bench.timeDeal([&] { QTest::keyClick(&bench.window(), Qt::Key_F2); })) break;
  }
}

void BM_FirstGameEndInANewDataFolder(benchmark::State& state) { timeEndsAfter(state, removeStatisticsFiles); }
BENCHMARK(BM_FirstGameEndInANewDataFolder)
    ->ArgNames({"sync_ms"})
    ->Arg(0)
    ->Arg(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// The player's web values hold none of the game's, as before the player's
// first end of it.
void forgetTheGamesWebValues() {
  std::ofstream(DataFolder + "Stat_uni.dat", std::ios::binary | std::ios::trunc)
      << "\r\n[" << fnCurrentPlayer() << "]\r\n";
}

void BM_APlayersFirstEndOfTheGame(benchmark::State& state) { timeEndsAfter(state, forgetTheGamesWebValues); }
BENCHMARK(BM_APlayersFirstEndOfTheGame)
    ->ArgNames({"sync_ms"})
    ->Arg(0)
    ->Arg(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// The chosen game not in the settings file yet, as at a first start; the
// view and the place the chooser opens on are kept, so that it opens on the
// same game.
void forgetTheChoice() {
  TIniDocument prefs = fnCfgFile().document();
  for (const char* key : {"Game", "Game_Name", "Game_TreeNum", "Open_Show_Won_Lost"}) prefs.eraseKey("Preference", key);
  fnWriteFileAtomic(fnCfgFilePath(), prefs.bytes());
}

void BM_DealFromTheChoosersOk(benchmark::State& state) {
  TNewDealBench bench(state);
  if (!bench.ready()) return;
  bench.timeFromChoosersOk();
  syncMs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    fnWaitForSyncs();
    forgetTheChoice();
    // Quitting the deal leaves the table to the chooser.
    if (!bench.timeDeal([&] { bench.window().action("mnuQuitGame")->trigger(); })) break;
  }
}
BENCHMARK(BM_DealFromTheChoosersOk)
    ->ArgNames({"sync_ms"})
    ->Arg(0)
    ->Arg(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The player's folders lie in a folder of the benchmark's own.
  const QTemporaryDir home;
  for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
    ::setenv(name, home.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  fnSetProgramFolder(CORVANTA_PROGRAM_DIR_PATH);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
