// A readable game source and a lists file as any bytes (the lists after a
// line "--"): what the checks let through becomes a GAMES.DAT that the
// program's reader accepts.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/line_file.h"
#include "corvanta-games/game_source.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fnFuzzMessages();
  std::vector<std::string> lines = fnSplitLines(std::string(reinterpret_cast<const char*>(data), size));
  const auto split = std::find(lines.begin(), lines.end(), "--");
  const std::vector<std::string> listLines(split == lines.end() ? split : split + 1, lines.end());
  lines.erase(split, lines.end());
  TGameSource game;
  std::string error;
  if (!fnParseGameSource("fuzz.game", lines, game, error)) return 0;
  TGameLists lists;
  if (!fnParseListsSource(listLines, lists, error)) return 0;
  if (!fnValidateGames({game}, lists).empty()) return 0;
  fnCatalogueLine(game);
  const std::vector<std::string> file = fnBuildGamesFile({game}, lists);
  TGamesFile parsed;
  fnFuzzExpect(fnParseGamesFile(file, parsed, error));
  fnFuzzExpect(parsed.catalogue.size() == 1 && parsed.catalogue[0] == fnCatalogueLine(game));
  for (const auto& [number, value] : game.params)
    fnFuzzExpect(parsed.columns[0][static_cast<std::size_t>(number)] == value);
  return 0;
}
