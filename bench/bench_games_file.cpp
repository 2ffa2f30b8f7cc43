// GAMES.DAT is read and checked whole at every start of the program; a
// catalogue of 500 games is built for it from the shipped game sources.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/line_file.h"
#include "core/messages.h"
#include "corvanta-games/game_source.h"
#include "engine/rules/games_file.h"

namespace {

constexpr int kGames = 500;

// The shipped games again and again, each copy under a code and name of its own.
std::vector<TGameSource> manyGames() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(CORVANTA_GAME_SOURCES))
    if (entry.path().extension() == ".game") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  std::vector<TGameSource> shipped;
  for (const std::string& file : files) {
    std::vector<std::string> lines;
    TGameSource game;
    std::string error;
    if (fnReadLineFile(file, lines) && fnParseGameSource(file, lines, game, error)) shipped.push_back(game);
  }
  std::vector<TGameSource> games;
  for (int code = 0; code < kGames && !shipped.empty(); ++code) {
    TGameSource game = shipped[static_cast<size_t>(code) % shipped.size()];
    game.code = code;
    game.name = game.name.substr(0, 40) + " " + std::to_string(code);
    games.push_back(game);
  }
  return games;
}

void BM_LoadGamesFile(benchmark::State& state) {
  static THeadlessMessages messages;
  fnSetMessageService(&messages);
  QTemporaryDir folder;
  const std::string path = folder.path().toStdString() + "/";
  const std::vector<TGameSource> games = manyGames();
  if (games.size() != static_cast<size_t>(kGames) ||
      !fnWriteLineFileAtomic(path + kGamesFileName, fnBuildGamesFile(games, {}))) {
    state.SkipWithError("no catalogue of 500 games");
    return;
  }
  for (auto _ : state)
    if (!fnLoadGamesFile(path)) {
      state.SkipWithError("the catalogue did not load");
      break;
    }
  if (GameRuleColumns.size() != static_cast<size_t>(kGames)) state.SkipWithError("not every game was read");
}
BENCHMARK(BM_LoadGamesFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
