#pragma once
// How large the INI files may be before they count as damaged: the
// preferences file is small, and every change rewrites it whole.
#include <cstdint>
#include <string>

// Twice the largest preferences file the program writes (a favourites list
// of 10,000 games, 700 KB).
inline constexpr std::int64_t kMostCfgFileBytes = std::int64_t{2} << 20;

// kMostCfgFileBytes for the preferences file, kMostDataFileBytes for another.
std::int64_t fnMostIniFileBytes(const std::string& path);
