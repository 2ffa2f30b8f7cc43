// Writes GAMES.DAT from the readable game sources, or with --pile-tips the
// pile tips corr.dat from their source.
#include <iostream>
#include <string>

#include "corvanta-games/game_source.h"
#include "corvanta-games/pile_tips.h"

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--pile-tips") {
    std::vector<std::string> errors;
    if (fnGeneratePileTips(argv[2], argv[3], argv[4], errors)) return 0;
    for (const auto& error : errors) std::cerr << "corvanta-games: " << error << "\n";
    return 1;
  }
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: corvanta-games <games folder> <GAMES.DAT to write> [<rules pages folder>]\n"
                 "       corvanta-games --pile-tips <pile tips source> <games folder> <corr.dat to write>\n";
    return 2;
  }
  std::vector<std::string> errors;
  if (fnGenerateGamesFile(argv[1], argv[2], errors, argc == 4 ? argv[3] : "")) return 0;
  for (const auto& error : errors) std::cerr << "corvanta-games: " << error << "\n";
  return 1;
}
