#pragma once
// The random look's lists in the data folder: Rnd_cfg.dat, one section per
// kind of item with its inclusion flags, and the marker Rnd_read.dat that
// tells the lists are built.
#include <string>
#include <utility>
#include <vector>

#include "core/ini_file.h"

inline constexpr const char* kRandomConfigFile = "Rnd_cfg.dat";
inline constexpr const char* kRandomReadFile = "Rnd_read.dat";

TIniDocument fnRandomConfig();
// Writes [Version] and replaces each given section; false when the file could
// not be written.
bool fnSaveRandomConfig(const std::vector<std::pair<std::string, TIniValues>>& sections);
