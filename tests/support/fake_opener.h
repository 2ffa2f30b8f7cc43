#pragma once
// The desktop's xdg-open as the test wants it, first on the PATH while this
// lives: it notes each address it is given and ends with the status asked
// for, or stays a while as a browser started in the foreground does. Without
// an opener the PATH holds no xdg-open at all.
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_folder.h"

class TFakeOpener {
 public:
  enum TKind { Takes, NoMethod, Stays, None };

  explicit TFakeOpener(TKind kind) {
    const char* path = std::getenv("PATH");
    oldPath_ = path ? path : "";
    if (kind != None) {
      const std::string body = kind == NoMethod ? "echo 'xdg-open: no method available' >&2\nexit 3\n"
                               : kind == Stays  ? "sleep 3\n"
                                                : "exit 0\n";
      const std::string script =
          folder_.write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + folder_ / "opened" + "'\n" + body);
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
  std::vector<std::string> addresses() const {
    std::vector<std::string> lines;
    std::string text = folder_.read("opened");
    for (std::size_t end; (end = text.find('\n')) != std::string::npos; text.erase(0, end + 1))
      lines.push_back(text.substr(0, end));
    return lines;
  }

 private:
  TTempFolder folder_;
  std::string oldPath_;
};
