#pragma once
// The program from its first window to its last: globals, splash, start
// sound, main window, settings, window placement, the hidden companion
// windows, then the message loop.

#include <memory>

class TfrmMain;

// Everything the program builds before its message loop, shown; what it
// installed is taken back when it goes. Build it once the QApplication exists.
class TProgram {
 public:
  TProgram();
  ~TProgram();
  TProgram(const TProgram&) = delete;
  TProgram& operator=(const TProgram&) = delete;

  TfrmMain& window();
  // False when another copy holds the data folder: nothing was built.
  bool claimed() const;
  // The message loop; the application's exit code.
  int exec();

 private:
  struct TParts;
  std::unique_ptr<TParts> parts_;
};

// Call with the QApplication made; returns the application's exit code.
int fnRunProgram();
