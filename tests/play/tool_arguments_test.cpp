// The headless tools on bad input: each says what is wrong on its error
// output, ends with a code other than 0 and leaves nothing in the temporary
// folder; none reports bad input as a result.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

struct TToolRun {
  int exitCode = -1;  // -1: ended by a signal (an abort, or the guard)
  std::string out;
  std::string errors;
};

// Runs a tool of the program folder with TMPDIR set to `tmpdir`, in a
// desktop session or (`session` false) with no display, no platform chosen
// and no runtime folder; it is ended, failing the row, when it runs for minutes.
TToolRun runTool(const std::string& tool, const std::vector<std::string>& arguments, const std::string& tmpdir,
                 const TTempFolder& outputs, bool session = true) {
  const std::string outPath = outputs / "stdout", errPath = outputs / "stderr";
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(300);
    // Whatever a tool writes where it is started lands among the outputs.
    if (::chdir(outputs.folder().c_str()) != 0) ::_exit(126);
    ::setenv("TMPDIR", tmpdir.c_str(), 1);
    if (session) {
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      // Where a desktop session keeps it; without one Qt makes it in TMPDIR.
      const std::string runtime = outputs / "runtime";
      ::mkdir(runtime.c_str(), 0700);
      ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    } else {
      for (const char* name : {"QT_QPA_PLATFORM", "XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY"}) ::unsetenv(name);
    }
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    const std::string path = std::string(kTestProgramDir) + "/" + tool;
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  TToolRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = outputs.read("stdout");
  run.errors = outputs.read("stderr");
  return run;
}

enum class TTemp { Folder, Missing, File };

struct TToolCase {
  const char* tool;
  std::vector<std::string> arguments;
  int exitCode;
  const char* says;
  TTemp temp = TTemp::Folder;
};

const std::vector<std::string> kTable = {"800x600", "M", "001", "029", "default"};

std::vector<std::string> tableArgs(const std::string& game, const std::string& number,
                                   std::vector<std::string> look = kTable) {
  std::vector<std::string> arguments{game, number};
  arguments.insert(arguments.end(), look.begin(), look.end());
  arguments.push_back("table.png");
  return arguments;
}

TEST(ToolArguments, BadInputIsSaidAndEndsWithAFailureLeavingNothingBehind) {
  const TToolCase cases[] = {
      {"corvanta-solve", {"--tally", "9999", "1", "3"}, 1, "no game has code 9999"},
      {"corvanta-solve", {"--tally", "abc", "1", "3"}, 1, "game needs a code"},
      {"corvanta-solve", {"--tally", "2", "-5", "3"}, 2, "\"-5\" is not 1 to 13 digits"},
      {"corvanta-solve", {"--tally", "2", "12345678901234"}, 2, "is not 1 to 13 digits"},
      {"corvanta-solve", {"--tally", "2", "5", "3"}, 2, "below the first"},
      {"corvanta-solve", {"--nodes", "many", "2", "1"}, 2, "--nodes needs a number"},
      {"corvanta-solve", {"--board-text", "0", "1"}, 1, "no game of open cards"},
      {"corvanta-solve", {"--program-folder", "/no/such/folder", "2", "1"}, 1, "cannot load"},
      {"corvanta-solve", {"--tally", "2", "1"}, 1, "does not exist", TTemp::Missing},
      {"corvanta-solve", {"--tally", "2", "1"}, 1, "is not a folder", TTemp::File},
      {"corvanta-play", {"no-such-script.play"}, 1, "cannot read"},
      {"corvanta-play", {"--seed", "many"}, 2, "usage"},
      {"corvanta-play", {"--program-folder", "/no/such/folder"}, 1, "cannot load"},
      {"corvanta-play", {}, 1, "does not exist", TTemp::Missing},
      {"corvanta-play", {}, 1, "is not a folder", TTemp::File},
      {"corvanta-table", tableArgs("abc", "1"), 2, "no game code"},
      {"corvanta-table", tableArgs("999", "1"), 2, "no game has code 999"},
      {"corvanta-table", tableArgs("2", "-1"), 2, "not 1 to 13 digits"},
      {"corvanta-table", tableArgs("2", "12345678901234"), 2, "not 1 to 13 digits"},
      {"corvanta-table", tableArgs("2", "1", {"800x600", "Q", "001", "029", "default"}), 2, "card size"},
      {"corvanta-table", tableArgs("2", "1", {"800x600", "M", "1", "029", "default"}), 2, "not three digits"},
      {"corvanta-table", tableArgs("2", "1", {"800x600", "M", "999", "029", "default"}), 2, "no card set 999"},
      {"corvanta-table", tableArgs("2", "1", {"800x600", "M", "001", "999", "default"}), 2, "no back 999"},
      {"corvanta-table", tableArgs("2", "1", {"800x600", "M", "001", "029", "sky"}), 2, "background"},
      {"corvanta-table", tableArgs("2", "1", {"800x600", "M", "001", "029", "999"}), 2, "no background 999"},
  };
  for (const TToolCase& c : cases) {
    std::string line = c.tool;
    for (const std::string& argument : c.arguments) line += " " + argument;
    SCOPED_TRACE(line);
    TTempFolder place, outputs;
    std::string tmpdir = place / "tmp";
    if (c.temp == TTemp::Folder) fs::create_directories(tmpdir);
    if (c.temp == TTemp::File) place.write("tmp", "a file");
    const TToolRun run = runTool(c.tool, c.arguments, tmpdir, outputs);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
    EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
    EXPECT_EQ(run.out.find("won 0 of"), std::string::npos) << run.out;
    if (c.temp == TTemp::Folder) {
      EXPECT_TRUE(fs::is_empty(tmpdir)) << fs::directory_iterator(tmpdir)->path();
    } else {
      EXPECT_EQ(fs::exists(tmpdir), c.temp == TTemp::File);
    }
  }
}

// Outside a desktop session (no display, no runtime folder): a wrong call
// gets the usage and a right one its picture, and the temporary folder
// stays empty.
TEST(ToolArguments, TheTableToolNeedsNoDesktopSessionAndLeavesNothingBehind) {
  struct TRow {
    std::vector<std::string> arguments;
    int exitCode;
    const char* says;
  };
  const TRow rows[] = {
      {{}, 2, "usage: corvanta-table"},
      {tableArgs("2", "1", {"800x600", "M", "001", "029", "sky"}), 2, "background"},
      {tableArgs("2", "1"), 0, ""},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(testing::Message() << row.arguments.size() << " arguments, " << row.says);
    TTempFolder place, outputs;
    const std::string tmpdir = place / "tmp";
    fs::create_directories(tmpdir);
    const TToolRun run = runTool("corvanta-table", row.arguments, tmpdir, outputs, false);
    EXPECT_EQ(run.exitCode, row.exitCode) << run.errors;
    EXPECT_NE(run.errors.find(row.says), std::string::npos) << run.errors;
    if (row.exitCode == 0) EXPECT_TRUE(fs::exists(outputs / "table.png"));
    EXPECT_TRUE(fs::is_empty(tmpdir)) << fs::directory_iterator(tmpdir)->path();
  }
}

}  // namespace
