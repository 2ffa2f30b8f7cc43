#include "shell/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <atomic>
#include <cerrno>

#include "core/platform/advanced_form.h"
#include "core/platform/box_text.h"
#include "core/session_ending.h"
#include "core/state.h"
#include "core/waits.h"
#include "engine/board/main_game.h"
#include "engine/game/end_game.h"
#include "render/input_block.h"
#include "shell/saved/hold_and_exit_dialog.h"

namespace {

constexpr std::array<int, 3> kEndSignals{SIGTERM, SIGHUP, SIGINT};
// Between two looks at what still stands between the loop and the close.
constexpr int kStepMs = 20;
// A deal or a game's end under way is let finish first, but no longer than
// this: leaving the loop beneath it is safe, only less tidy.
constexpr qint64 kLongestWaitMs = 5000;

// The handler's end of the pipe; -1 while nobody listens.
std::atomic<int> wakeFd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void wakeTheLoop(int signal) {
  const int saved = errno;
  const char byte = static_cast<char>(signal);
  // A full pipe already holds a wake.
  [[maybe_unused]] const ssize_t written = ::write(wakeFd.load(), &byte, 1);
  errno = saved;
}

// What a window nobody answers would have told the player.
void tellUnanswered(QWidget* modal) {
  QString text = modal->windowTitle();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    text = box->text();
    if (!box->informativeText().isEmpty()) text += "\r\r" + box->informativeText();
  }
  fnTellUnattended("Closed unanswered", fnUnbrokenBoxText(text).toLatin1().toStdString());
}

// Nobody answers: the answer that decides nothing. Where Exit asks whether
// to hold the game, it is held.
void dismiss(QWidget* modal) {
  tellUnanswered(modal);
  if (auto* hold = qobject_cast<TfrmHoldAndExit*>(modal)) return hold->btnSave->click();
  // A window whose Esc keeps the player's work is left as Esc leaves it.
  if (auto* form = qobject_cast<C_TAdvancedForm*>(modal); form && form->escapeButton())
    return form->escapeButton()->click();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    QAbstractButton* escape = box->escapeButton();
    if (!escape && box->buttons().size() == 1) escape = box->buttons().front();
    if (escape) return escape->click();
  }
  if (auto* dialog = qobject_cast<QDialog*>(modal)) return dialog->reject();
  modal->close();
}

}  // namespace

TSessionEnd::TSessionEnd() {
  steps_.setInterval(kStepMs);
  connect(&steps_, &QTimer::timeout, this, &TSessionEnd::step);
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { begin(); });

  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  wakeRead_ = fds[0];
  wakeWrite_ = fds[1];
  wakeFd.store(wakeWrite_);
  auto* wakes = new QSocketNotifier(wakeRead_, QSocketNotifier::Read, this);
  connect(wakes, &QSocketNotifier::activated, this, [this] {
    drainWakes();
    // A signal during the close is only noted: the close goes on.
    begin();
  });

  struct sigaction action {};
  action.sa_handler = wakeTheLoop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < kEndSignals.size(); ++i) {
    if (::sigaction(kEndSignals[i], nullptr, &previous_[i]) != 0) continue;
    // Started to outlive its terminal (nohup, a background job): it does.
    if (previous_[i].sa_handler == SIG_IGN) continue;
    caught_[i] = ::sigaction(kEndSignals[i], &action, nullptr) == 0;
  }
}

TSessionEnd::~TSessionEnd() {
  // Once the session's end has closed the program, what is left of the
  // process ends as it would have: a later signal does not cut it short.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (size_t i = 0; i < kEndSignals.size(); ++i)
    if (caught_[i]) ::sigaction(kEndSignals[i], fnSessionEnding() ? &ignore : &previous_[i], nullptr);
  wakeFd.store(-1);
  if (wakeRead_ >= 0) ::close(wakeRead_);
  if (wakeWrite_ >= 0) ::close(wakeWrite_);
  if (fnSessionEnding()) fnSetHeadlessWaits(waitsWereHeadless_);
  fnSetSessionEnding(false);
}

int TSessionEnd::runLoop() {
  programLoopLevel_ = QThread::currentThread()->loopLevel() + 1;
  const int code = QApplication::exec();
  programLoopLevel_ = 0;
  return code;
}

bool TSessionEnd::closedAfterLoop() {
  if (!fnSessionEnding() || !window_ || !window_->isVisible()) return true;
  return window_->close();
}

void TSessionEnd::drainWakes() {
  char bytes[64];
  while (::read(wakeRead_, bytes, sizeof bytes) > 0) {
  }
}

void TSessionEnd::begin() {
  if (fnSessionEnding()) return;
  fnSetSessionEnding(true);
  started_.start();
  // A deal or a move under way lays its cards where they land at once.
  waitsWereHeadless_ = fnHeadlessWaits();
  fnSetHeadlessWaits(true);
  steps_.start();
  step();
}

bool TSessionEnd::atProgramLoop() const {
  // A modal window's loop that was dismissed has yet to return.
  return programLoopLevel_ > 0 && QThread::currentThread()->loopLevel() == programLoopLevel_;
}

bool TSessionEnd::busy() const {
  if (started_.hasExpired(kLongestWaitMs)) return false;
  return fnInputBlocked() || fnEndPending() || fnGetStateFlag(sfFirstActivation);
}

void TSessionEnd::queue(bool& waiting, std::function<void()> work) {
  if (waiting) return;
  waiting = true;
  QMetaObject::invokeMethod(
      this,
      [&waiting, work = std::move(work)] {
        // A window the work opens is dismissed in turn while it runs.
        waiting = false;
        work();
      },
      Qt::QueuedConnection);
}

void TSessionEnd::step() {
  if (QWidget* popup = QApplication::activePopupWidget()) return void(popup->close());
  if (QWidget* modal = QApplication::activeModalWidget()) {
    return queue(dismissQueued_, [modal = QPointer<QWidget>(modal)] {
      if (modal && modal == QApplication::activeModalWidget()) dismiss(modal);
    });
  }
  if (!window_ || !window_->isVisible()) return;
  // The close request stops them, as the window's own close does; after the
  // winning animation the game's end closes the window itself.
  if (fnGetStateFlag(sfAnimating) || MainGame.m_TutorState != kTutorNone) {
    return queue(closeQueued_, [window = QPointer<QWidget>(window_)] {
      if (window && window->isVisible()) window->close();
    });
  }
  if (!atProgramLoop() || busy()) return;
  QCoreApplication::exit(0);
}
