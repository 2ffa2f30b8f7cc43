#pragma once
// The desktop's xdg-open as the test wants it, first on the PATH while this
// lives: it notes each address it is given, takes the time asked for (as
// xdg-open trying one program after another does) and ends with the status
// asked for. Without an opener the PATH holds no xdg-open at all.
//
// Held, it takes its time only once the test let it go: a test that lets it
// go from the window's own thread learns that the window went on while the
// opener ran, however busy the machine. Never let go, it gives up waiting
// after kHoldCapSeconds, so a window that waits for it still gets on.
#include <sys/stat.h>

#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_folder.h"

class TFakeOpener {
 public:
  // A program took the address; none did ("no method available", status 3);
  // it cannot be started (its interpreter is missing).
  enum TKind { Takes, NoMethod, Unstartable, None };
  enum THold { NotHeld, Held };
  static constexpr int kHoldCapSeconds = 30;

  explicit TFakeOpener(TKind kind, int afterMs = 0, THold hold = NotHeld) {
    const char* path = std::getenv("PATH");
    oldPath_ = path ? path : "";
    if (kind != None) {
      std::string body = kind == Unstartable ? "#!" + folder_ / "no-shell" + "\n" : "#!/bin/sh\n";
      body += "printf '%s\\n' \"$1\" >> '" + folder_ / "opened" + "'\n";
      if (hold == Held)
        body += "i=0\nwhile [ ! -e '" + folder_ / "go" + "' ] && [ $i -lt " + std::to_string(kHoldCapSeconds * 10) +
                " ]; do sleep 0.1; i=$((i+1)); done\n";
      if (afterMs > 0)
        body +=
            "sleep " + std::to_string(afterMs / 1000) + "." + std::to_string(1000 + afterMs % 1000).substr(1) + "\n";
      if (kind == NoMethod) body += "echo 'xdg-open: no method available' >&2\n";
      body += "echo >> '" + folder_ / "ended" + "'\n";
      body += kind == NoMethod ? "exit 3\n" : "exit 0\n";
      const std::string script = folder_.write("bin/xdg-open", body);
      ::chmod(script.c_str(), 0755);
    }
    const std::string bin = folder_ / "bin";
    folder_.write("bin/.keep", "");
    setenv("PATH", (kind == None ? bin : bin + ":" + oldPath_).c_str(), 1);
  }
  ~TFakeOpener() { setenv("PATH", oldPath_.c_str(), 1); }
  TFakeOpener(const TFakeOpener&) = delete;
  TFakeOpener& operator=(const TFakeOpener&) = delete;

  // The addresses handed to xdg-open, in turn.
  std::vector<std::string> addresses() const { return lines("opened"); }
  // One that was started has not ended yet.
  bool running() const { return lines("opened").size() > endings(); }
  // A held opener may go on.
  void letGo() const { folder_.write("go", ""); }
  // How many ended.
  std::size_t endings() const { return lines("ended").size(); }
  // Runs the event loop until `count` addresses were handed on.
  bool awaitAddresses(std::size_t count, int timeoutMs = 10000) const {
    return QTest::qWaitFor([&] { return addresses().size() >= count; }, timeoutMs);
  }
  // Runs the event loop until `count` openers have ended, and a little
  // longer for the program to hear it.
  bool awaitEnded(std::size_t count = 1, int timeoutMs = 10000) const {
    const bool ended = QTest::qWaitFor([&] { return endings() >= count; }, timeoutMs);
    QTest::qWait(100);
    return ended;
  }

 private:
  std::vector<std::string> lines(const std::string& name) const {
    std::vector<std::string> found;
    std::string text = folder_.read(name);
    for (std::size_t end; (end = text.find('\n')) != std::string::npos; text.erase(0, end + 1))
      found.push_back(text.substr(0, end));
    return found;
  }

  TTempFolder folder_;
  std::string oldPath_;
};
