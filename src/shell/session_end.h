#pragma once
// The end of the desktop session is an Exit that asks nothing. SIGTERM,
// SIGHUP and SIGINT (a logout, a shutdown, a closed terminal, Ctrl+C) and the
// session manager's request to commit the data take the main window's own
// close: where Exit would ask the player, the game in progress is held, and
// nothing is left waiting for an answer.
//
// A signal handler only wakes the message loop through a pipe; the work is
// done there. The windows and waits that stand between the loop and the close
// are ended first (modal windows dismissed, a popup closed, the winning
// animation and the demonstration stopped as a close request stops them),
// then the program's loop is left, so that no routine that was under way is
// left half done beneath the close; the close follows once it has returned.
//
// From its first moment nothing waits for the player: boxes tell the
// standard error stream in place of the player, and whatever can open a
// window (a dismissal, a close) is queued to the loop rather than run from
// the timer that drives the end, which would not fire again beneath it.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <array>
#include <csignal>
#include <functional>

class QWidget;

class TSessionEnd : public QObject {
 public:
  // Listens for the end of the session until it goes.
  TSessionEnd();
  ~TSessionEnd() override;
  TSessionEnd(const TSessionEnd&) = delete;
  TSessionEnd& operator=(const TSessionEnd&) = delete;

  // The program's message loop: QApplication::exec, left early when the
  // session ends.
  int runLoop();
  // The main window, which the end closes; a signal before it is built
  // waits for it.
  void setWindow(QWidget* window) { window_ = window; }
  // After the loop: the close the session's end left it for. False when the
  // close was refused, and the loop must run again.
  bool closedAfterLoop();

 private:
  void begin();
  void step();
  // Runs `work` from the loop, once, unless it is still waiting to run.
  void queue(bool& waiting, std::function<void()> work);
  void drainWakes();
  bool atProgramLoop() const;
  bool busy() const;

  QWidget* window_ = nullptr;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  std::array<struct sigaction, 3> previous_{};
  std::array<bool, 3> caught_{};
  QTimer steps_;
  // The loop level of the program's message loop while it runs, else 0.
  int programLoopLevel_ = 0;
  QElapsedTimer started_;
  bool waitsWereHeadless_ = false;
  bool dismissQueued_ = false;
  bool closeQueued_ = false;
};
