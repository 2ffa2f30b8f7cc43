// GAMES.DAT as any bytes, then the rule loader on what it accepts: every
// catalogue game's rules loaded, read by number, and overridden by a custom
// rule line taken from the input.
#include <cstddef>
#include <cstdint>

#include "core/line_file.h"
#include "core/text_utils.h"
#include "engine/board/column_text.h"
#include "engine/board/main_game.h"
#include "engine/rules/games_file.h"
#include "engine/rules/rule_loader.h"
#include "engine/rules/rule_params.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fnFuzzMessages();
  const std::vector<std::string> lines = fnSplitLines(std::string(reinterpret_cast<const char*>(data), size));
  TGamesFile parsed;
  std::string error;
  if (!fnParseGamesFile(lines, parsed, error)) {
    fnFuzzExpect(!error.empty());
    return 0;
  }
  fnFuzzExpect(!parsed.catalogue.empty() && parsed.columns.size() == parsed.catalogue.size());
  MainGame.m_Catalogue = parsed.catalogue;
  GameRuleColumns = parsed.columns;
  GameLists = parsed.lists;
  const std::string& ruleLine = lines.front();
  for (std::size_t index = 0; index < MainGame.m_Catalogue.size() && index < 16; ++index) {
    const int code = fnStrToIntDef(fnColumnText(MainGame.m_Catalogue[index], 5, 3), -1);
    if (!fnLoadRulesOfGame(code)) continue;
    fnReadGameParams(code, {-1, 0, 1, rpTableauCount, rpFoundationCount, kLastRuleParam, kLastRuleParam + 1});
    fnApplyCustomRuleLine(ruleLine);
    fnBackupPileRules(true);
  }
  fnReadGameParamsAllGames(rpTableauCount, rpStockTurnCount);
  return 0;
}
