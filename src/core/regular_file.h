#pragma once
// Opening a file of the data folder: only a regular file, of a size the
// program could have written. A named pipe would wait for a writer for ever,
// a device or a huge file would be read for ever.
#include <cstdint>
#include <string>

// Larger than any file the program writes into the data folder (the game log,
// the longest, gains 156 bytes a game: this is over 800,000 games). A bigger
// one is damaged.
inline constexpr std::int64_t kMostDataFileBytes = std::int64_t{128} << 20;

// Opens `path` (with `flags`, O_RDONLY or O_RDWR) only when it is a regular
// file after its links and no larger than `mostBytes`; never waits for a pipe
// or reads a device. -1 otherwise, errno ENOENT for a missing file, EISDIR for
// a folder; any other file is refused as damaged, which the player is told
// once a run for each path.
int fnOpenRegularFile(const std::string& path, int flags, std::int64_t mostBytes = kMostDataFileBytes);
