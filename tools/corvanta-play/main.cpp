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
#include "corvanta-play/scratch_data_folder.h"
#include "engine/rules/games_file.h"
#include "engine/deal/random_numbers.h"

namespace fs = std::filesystem;

namespace {

// Left empty, the program folder becomes the folder of the executable, and an empty script name
// means standard input.
struct TOptions {
  std::string programFolder;
  std::string script;
  unsigned seed = 1;
};

// False for an argument it cannot place. An option that comes last has no value: `--seed` alone
// fails the i + 1 test, starts with "--" and so ends in the last branch, as does a second script
// name.
bool parseOptions(int argc, char** argv, TOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--program-folder" && i + 1 < argc) options.programFolder = argv[++i];
    else if (arg == "--seed" && i + 1 < argc) {
      const std::string seed = argv[++i];
      // Nine digits at most, so the largest seed is 999999999 and fits an int.
      if (seed.empty() || seed.size() > 9 || !fnIsAllDigits(seed)) return false;
      options.seed = static_cast<unsigned>(fnStrToInt(seed));
    } else if (arg.rfind("--", 0) != 0 && options.script.empty()) options.script = arg;
    else return false;
  }
  if (options.programFolder.empty()) {
    std::error_code error;
    // With the error code passed in, a link that cannot be read gives an empty path here instead
    // of an exception.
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

  // Held until main returns, so that it outlasts the run of the script.
  const TScratchDataFolder dataFolder("corvanta-play");
  if (dataFolder.path().empty()) {
    std::cerr << "corvanta-play: no data folder of its own: " << dataFolder.problem() << "\n";
    return 1;
  }
  fnSetDataFolder(dataFolder.path());
  if (!fnLoadGamesFile(options.programFolder)) {
    std::cerr << "corvanta-play: cannot load " << options.programFolder << kGamesFileName << "\n";
    return 1;
  }

  fnHeadlessShell().folder = options.programFolder;

  TPlaySession session{std::cout};
  // The exit status is 0 only when the script run returns 0; 1 stands for a failed set-up or
  // script, 2 for bad options.
  if (options.script.empty()) return fnRunPlayScript(std::cin, session) == 0 ? 0 : 1;
  std::ifstream script(options.script, std::ios::binary);
  if (!script) {
    std::cerr << "corvanta-play: cannot read " << options.script << "\n";
    return 1;
  }
  return fnRunPlayScript(script, session) == 0 ? 0 : 1;
}
