#pragma once
// The lines of a winning script of tests/play, comments left out.
#include <fstream>
#include <string>
#include <vector>

#include "support/test_paths.h"

inline std::vector<std::string> fnPlayScriptLines(const std::string& name) {
  std::ifstream in(std::string(kPlayScripts) + "/" + name, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}
