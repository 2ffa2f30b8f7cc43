#pragma once
// A check of a resource library file (Qt's rcc binary format) before Qt's
// resource reader is given it: Qt trusts every offset and size in the file,
// so a damaged library would make it read outside the file, loop for ever or
// ask for gigabytes.
#include <cstddef>
#include <string>

inline constexpr std::size_t kMaxResourceFileBytes = 512u << 20;
// The largest entry once unpacked; a compressed entry states its size up front.
inline constexpr std::size_t kMaxResourceEntryBytes = 64u << 20;
inline constexpr int kMaxResourceNameLength = 255;
inline constexpr int kMaxResourceDepth = 32;

// True when every header field, node, name and entry lies inside the file,
// the folders form a tree (no node reached twice) and every size is bounded.
// `reason`, when given, says what failed.
bool fnCheckResourceFile(const unsigned char* data, std::size_t size, std::string* reason = nullptr);
