// F2 in the program while a game is in progress: the game in progress ends
// (its statistics, log, progression, hi-scores and settings written) and the
// new deal is drawn. Timed from the key to the first change of the table
// (its first paint), with the card flights and the sounds off, on a data
// folder of its own; the arguments are how long each sync of a file takes
// (ms), as on a busy disk, and how many games the log holds before.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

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
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/durable_files.h"
#include "core/platform/folders.h"
#include "core/state.h"
#include "core/waits.h"
#include "engine/board/main_game.h"
#include "log_fixture.h"
#include "render/table_widget.h"
#include "shell/chooser/chooser_window.h"
#include "shell/main_window/main_window.h"
#include "shell/program_entry.h"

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

// The chooser of the first start is confirmed, any other window closed.
void answerBoxes() {
  QWidget* box = QApplication::activeModalWidget();
  if (auto* chooser = qobject_cast<TfrmOpenGame*>(box)) chooser->btnOK->click();
  else if (auto* message = qobject_cast<QMessageBox*>(box)) message->accept();
  else if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
}

// The moment the table is first painted after `armed`.
class TFirstPaint : public QObject {
 public:
  using Clock = std::chrono::steady_clock;
  void arm() { painted_.reset(); }
  std::optional<Clock::time_point> painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) painted_ = Clock::now();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::optional<Clock::time_point> painted_;
};

// A move of the deal, so that its end is recorded as a game played.
void playAMove(TfrmMain& window) {
  QTest::keyClick(&window, Qt::Key_Space);
  QApplication::processEvents();
}

void BM_NewGameEndingTheGameInProgress(benchmark::State& state) {
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, &answerBoxes);
  answerer.start(5);
  TProgram program;
  TfrmMain& window = program.window();
  window.resize(1024, 768);
  while (fnGetStateFlag(sfFirstActivation) || QApplication::activeModalWidget()) QApplication::processEvents();
  for (const CfgField off : {m_CardsAnimate, m_DealAnimation, m_RedealAnimation, m_SoundsEnabled, m_ConfirmQuitGame})
    fnWriteCfgField(off, "N");
  // The key goes to the window the player looks at.
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) {
    state.SkipWithError("the window is not active");
    return;
  }
  if (state.range(1) > 0) fnWriteBenchGames(DataFolder, static_cast<int>(state.range(1)));
  TFirstPaint firstPaint;
  window.table()->installEventFilter(&firstPaint);
  syncMs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // The player's next move comes after the disk took the last game.
    fnWaitForSyncs();
    playAMove(window);
    const std::string before = fnReadCfgField(m_DealNumber);
    firstPaint.arm();
    const auto pressed = TFirstPaint::Clock::now();
    QTest::keyClick(&window, Qt::Key_F2);
    QApplication::processEvents();
    if (fnReadCfgField(m_DealNumber) == before || !fnGetStateFlag(sfGameInProgress) || !firstPaint.painted()) {
      state.SkipWithError("no new deal");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(*firstPaint.painted() - pressed).count());
  }
  fnWaitForSyncs();
  syncMs = 0;
  window.table()->removeEventFilter(&firstPaint);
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
