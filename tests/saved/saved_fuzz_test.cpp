// The reader fed random bytes and damaged copies of real files, from a fixed
// seed: it refuses or accepts, and never reads outside what it was given (the
// sanitized build watches), and what it accepts loads.
#include <random>

#include "engine/play/undo_redo.h"
#include "saved/saved_games.h"
#include "saved_fixture.h"
#include "support/play_scripts.h"

namespace {

class SavedFuzzTest : public SavedGameTest {
 protected:
  std::mt19937 random_{20261214};

  size_t below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
  char anyByte() { return static_cast<char>(below(256)); }
  // Mostly the characters a file holds, so that damage reaches past the first check.
  char likelyByte() {
    static const std::string kLikely = "0123456789011,[] -*";
    return below(4) == 0 ? anyByte() : kLikely[below(kLikely.size())];
  }

  void mutate(std::vector<std::string>& lines) {
    const size_t changes = 1 + below(4);
    for (size_t c = 0; c < changes && !lines.empty(); ++c) {
      std::string& line = lines[below(lines.size())];
      switch (below(7)) {
        case 0:
          if (!line.empty()) line[below(line.size())] = likelyByte();
          break;
        case 1: line.insert(below(line.size() + 1), 1, likelyByte()); break;
        case 2:
          if (!line.empty()) line.erase(below(line.size()), 1 + below(6));
          break;
        case 3: lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(below(lines.size()))); break;
        case 4:
          lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(below(lines.size())), lines[below(lines.size())]);
          break;
        case 5: lines.resize(below(lines.size() + 1)); break;
        default:
          if (line.size() >= 8) line.replace(below(line.size() - 4), 4, lines[below(lines.size())].substr(0, 4));
          break;
      }
    }
  }

  static bool readable(const std::vector<std::string>& lines, TSavedGame& game) {
    std::string error;
    const bool read = fnReadSavedGameLines(lines, game, error);
    EXPECT_EQ(read, error.empty()) << error;
    return read;
  }
};

TEST_F(SavedFuzzTest, RandomBytesAreRefused) {
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(below(round < 1000 ? 300 : 12000), '\0');
    for (char& c : bytes) c = below(8) == 0 ? '\n' : anyByte();
    TSavedGame game;
    EXPECT_FALSE(readable(fnSplitLines(bytes), game));
  }
}

TEST_F(SavedFuzzTest, DamagedFilesAreRefusedOrLoadWhole) {
  std::vector<std::vector<std::string>> seeds;
  for (const char* script : {"klondike-win.play", "spider-win.play", "four-seasons-win.play"}) {
    const std::vector<std::string> lines = fnPlayScriptLines(script);
    run(fnJoinScript(lines, 0, lines.size() / 2));
    std::string error;
    ASSERT_TRUE(fnSaveGameFile(files_ / "seed.gam", error)) << error;
    seeds.push_back(fileLines(files_ / "seed.gam"));
  }
  int loaded = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::string> lines = seeds[below(seeds.size())];
    mutate(lines);
    TSavedGame game;
    if (!readable(lines, game)) continue;
    // What the reader accepts must start as a game; a few of them are loaded.
    if (loaded >= 10) continue;
    ++loaded;
    std::string error;
    EXPECT_EQ(fnLoadSavedGame(writeLines("mutated.gam", lines), error), TLoadOutcome::Started) << error;
    EXPECT_EQ(fnUndoStepCount(), fnSavedUndoSteps(game));
    while (fnUndoRedo(1)) {
    }
  }
  EXPECT_GT(loaded, 0);
}

}  // namespace
