// Gives every test program the program folder of this build (with its data
// files) in CORVANTA_PROGRAM_DIR, unless the caller set it, and an xdg-open
// of its own first on the PATH: no test starts the desktop's browser or mail
// program. A test that follows a link puts its own fake opener before it
// (support/fake_opener.h); an address that reaches this one fails the run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/test_paths.h"

namespace {

// The folder lives as long as the program, even one that runs no test.
class TGuardOpener {
 public:
  TGuardOpener() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvanta-opener-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return;
    folder_ = pattern;
    owner_ = ::getpid();
    const std::string script = folder_ + "/xdg-open";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << folder_ << "/opened'\n";
    ::chmod(script.c_str(), 0755);
    const char* path = std::getenv("PATH");
    setenv("PATH", (folder_ + (path && *path ? ":" + std::string(path) : "")).c_str(), 1);
  }
  ~TGuardOpener() {
    std::error_code ec;
    // A forked child that ends leaves it to its parent.
    if (!folder_.empty() && ::getpid() == owner_) std::filesystem::remove_all(folder_, ec);
  }
  TGuardOpener(const TGuardOpener&) = delete;
  TGuardOpener& operator=(const TGuardOpener&) = delete;

  std::string opened() const {
    std::ostringstream text;
    if (std::ifstream file{folder_ + "/opened"}) text << file.rdbuf();
    return text.str();
  }

 private:
  std::string folder_;
  pid_t owner_ = 0;
};

const TGuardOpener guardOpener;

class TOpenerCheck : public ::testing::Environment {
 public:
  void TearDown() override {
    const std::string opened = guardOpener.opened();
    if (!opened.empty()) ADD_FAILURE() << "handed to the desktop with no fake opener:\n" << opened;
  }
};

const bool environmentSet = [] {
  setenv("CORVANTA_PROGRAM_DIR", kTestProgramDir, 0);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::AddGlobalTestEnvironment(new TOpenerCheck);
  return true;
}();

}  // namespace
