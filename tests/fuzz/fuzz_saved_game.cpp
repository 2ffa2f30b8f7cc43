// A saved game as any bytes: the reader refuses it with a reason or accepts
// a game whose cards all belong to it.
#include <cstddef>
#include <cstdint>

#include "core/line_file.h"
#include "fuzz_support.h"
#include "saved/saved_game_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fnFuzzMessages();
  std::vector<std::string> lines = fnSplitLines(std::string(reinterpret_cast<const char*>(data), size));
  TSavedGame game;
  std::string error;
  if (!fnParseSavedGame(std::move(lines), game, error)) {
    fnFuzzExpect(!error.empty());
    return 0;
  }
  for (const TSavedCardRules& rules : {TSavedCardRules{}, TSavedCardRules{52, 0, false}, TSavedCardRules{104, 2, true}})
    if (!fnCheckSavedCards(game, rules, error)) fnFuzzExpect(!error.empty());
  return 0;
}
