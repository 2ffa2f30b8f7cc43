// corvanta-corp <program folder> <corp.dat to write>
// Deals every catalogue game with the headless driver, lays its table out
// for an 800 x 600 window and writes the chooser's miniature line of it,
// scrambled, one line per game code.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/front_end.h"
#include "catalogue/miniature_table.h"
#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/line_file.h"
#include "core/messages.h"
#include "corvanta-corp/miniature_layout.h"
#include "corvanta-play/game_start.h"
#include "corvanta-play/play_session.h"
#include "engine/board/main_game.h"
#include "engine/rules/games_file.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: corvanta-corp <program folder> <corp.dat to write>\n";
    return 2;
  }
  THeadlessMessages messages;
  const TFrontEndScope frontEnd(fnDriverFrontEnd(&messages));
  std::error_code error;
  const fs::path temp = fs::temp_directory_path(error);
  std::string scratch = (temp / "corvanta-corp-XXXXXX").string();
  if (error || mkdtemp(scratch.data()) == nullptr) {
    std::cerr << "corvanta-corp: no scratch folder in the temporary folder " << temp.string() << "\n";
    return 1;
  }
  fnSetDataFolder(scratch + "/");
  if (!fnLoadGamesFile(fnWithTrailingSlash(argv[1]))) {
    fs::remove_all(scratch, error);
    return 1;
  }

  int highest = -1;
  for (const auto& line : MainGame.m_Catalogue) highest = std::max(highest, std::stoi(line.substr(4, 3)));
  std::vector<std::string> lines;
  int failures = 0;
  for (int code = 0; code <= highest; ++code) {
    std::string line;
    if (!MainGame.GameNameOfCode(code).empty()) {
      std::ostringstream out;
      TPlaySession session{out};
      std::istringstream script("game " + std::to_string(code) + "\ndeal 1\nlayout 800 600\n");
      if (fnRunPlayScript(script, session) == 0) line = fnFormatMiniatureLine(fnMiniatureOfDealtTable());
      else {
        std::cerr << "corvanta-corp: game " << code << ": " << out.str();
        ++failures;
      }
    }
    lines.push_back(fnScrambleMiniatureLine(line));
  }
  fs::remove_all(scratch, error);
  if (!fnWriteLineFileAtomic(argv[2], lines)) {
    std::cerr << "corvanta-corp: cannot write " << argv[2] << "\n";
    return 1;
  }
  return failures == 0 ? 0 : 1;
}
