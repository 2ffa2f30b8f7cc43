// Headless driver of the engine for tests, benchmarks and bug reports:
//   corvanta-play [--program-folder DIR] [--seed N] [SCRIPT]
// reads commands from SCRIPT (or standard input) and prints the results.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "core/data_folder.h"
#include "core/messages.h"
#include "core/file_utils.h"
#include "core/text_utils.h"
#include "corvanta-play/game_start.h"
#include "corvanta-play/play_session.h"
#include "engine/rules/games_file.h"
#include "engine/deal/random_numbers.h"

namespace fs = std::filesystem;

namespace {

// A data folder of its own, gone when the driver ends.
class TScratchDataFolder {
 public:
  TScratchDataFolder() {
    std::string pattern = (fs::temp_directory_path() / "corvanta-play-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TScratchDataFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct TOptions {
  std::string programFolder;
  std::string script;
  unsigned seed = 1;
};

bool parseOptions(int argc, char** argv, TOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--program-folder" && i + 1 < argc) options.programFolder = argv[++i];
    else if (arg == "--seed" && i + 1 < argc) options.seed = static_cast<unsigned>(fnStrToIntDef(argv[++i], 1));
    else if (arg.rfind("--", 0) != 0 && options.script.empty()) options.script = arg;
    else return false;
  }
  if (options.programFolder.empty()) {
    std::error_code error;
    options.programFolder = fs::read_symlink("/proc/self/exe", error).parent_path().string();
  }
  options.programFolder = fnWithTrailingSlash(options.programFolder);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  TOptions options;
  if (!parseOptions(argc, argv, options)) {
    std::cerr << "usage: corvanta-play [--program-folder DIR] [--seed N] [SCRIPT]\n";
    return 2;
  }
  THeadlessMessages messages;
  messages.echoToStderr = true;
  const TFrontEndScope frontEnd(fnDriverFrontEnd(&messages));
  fnSeedRandom(options.seed);

  TScratchDataFolder dataFolder;
  if (dataFolder.path().empty()) {
    std::cerr << "corvanta-play: no temporary data folder\n";
    return 1;
  }
  fnSetDataFolder(dataFolder.path() + "/");
  if (!fnLoadGamesFile(options.programFolder)) {
    std::cerr << "corvanta-play: cannot load " << options.programFolder << kGamesFileName << "\n";
    return 1;
  }

  fnHeadlessShell().folder = options.programFolder;

  TPlaySession session{std::cout};
  if (options.script.empty()) return fnRunPlayScript(std::cin, session) == 0 ? 0 : 1;
  std::ifstream script(options.script, std::ios::binary);
  if (!script) {
    std::cerr << "corvanta-play: cannot read " << options.script << "\n";
    return 1;
  }
  return fnRunPlayScript(script, session) == 0 ? 0 : 1;
}
