/*
 * Lists the games that offer autoplay with their check marks, and turns the edited list back into
 * two texts. Built-in games are flags indexed by game code; custom games are groups of a
 * four-digit code and a flag.
 */
#include "customize/autoplay_games.h"

#include <algorithm>

#include "core/ascii_case.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/play/game_autoplay.h"
#include "engine/rules/rule_loader.h"

namespace {

constexpr int kAutoplayAvailable = 20;

// A change already made in the dialog takes precedence; the game's own setting is asked only when
// the text has no group for the code.
bool customChecked(const std::string& autoplayCustom, int code) {
  const std::string head = fnZeroPadInt(code, 4);
  for (std::size_t at = 0; at + 5 <= autoplayCustom.size(); at += 5)
    if (autoplayCustom.compare(at, 4, head) == 0) return autoplayCustom[at + 4] != 'N';
  return fnGetGameAutoplay(code);
}

}  // namespace

std::vector<TAutoplayEntry> fnAutoplayEntries(const std::string& autoplayGames, const std::string& autoplayCustom) {
  std::vector<TAutoplayEntry> entries;
  const std::vector<std::string> params = fnReadGameParamsAllGames(kAutoplayAvailable, kAutoplayAvailable);
  for (std::size_t code = 0; code < params.size(); ++code) {
    if (params[code].compare(0, 10, "0000000000") == 0) continue;
    const int c = static_cast<int>(code);
    // Only an 'N' unchecks a game, so a code beyond the end of the text counts as checked.
    entries.push_back({MainGame.GameNameOfCode(c), c, code >= autoplayGames.size() || autoplayGames[code] != 'N'});
  }
  std::vector<std::string> names, codes, baseCodes, ruleHeads;
  MainGame.ReadCustomGames(names, codes, baseCodes, ruleHeads);
  for (std::size_t i = 0; i < names.size() && i < codes.size(); ++i) {
    const int code = fnStrToIntDef(codes[i], -1);
    int base = -1;
    std::string rules;
    if (code < kFirstCustomCode || !MainGame.CustomBaseGame(code, base, rules)) continue;
    // A custom game offers autoplay only if its base game does.
    if (fnReadGameParams(base, {kAutoplayAvailable})[0] == 0) continue;
    entries.push_back({fnRTrimStr(names[i]), code, customChecked(autoplayCustom, code)});
  }
  // Names are compared without letter case; stable sorting leaves equal names in order, built-in
  // games before custom ones.
  std::stable_sort(entries.begin(), entries.end(), [](const TAutoplayEntry& a, const TAutoplayEntry& b) {
    return fnAsciiLowerStr(a.name) < fnAsciiLowerStr(b.name);
  });
  return entries;
}

void fnAutoplayTexts(const std::vector<TAutoplayEntry>& entries, int builtInGames, std::string& autoplayGames,
                     std::string& autoplayCustom) {
  // Games absent from the entries keep this 'Y'; a negative count is taken as 0.
  autoplayGames.assign(static_cast<std::size_t>(std::max(builtInGames, 0)), 'Y');
  autoplayCustom.clear();
  for (const TAutoplayEntry& entry : entries) {
    const char flag = entry.checked ? 'Y' : 'N';
    if (entry.code >= kFirstCustomCode) {
      autoplayCustom += fnZeroPadInt(entry.code, 4) + flag;
      continue;
    }
    if (entry.code < 0) continue;
    const auto at = static_cast<std::size_t>(entry.code);
    if (at + 1 >= autoplayGames.size()) autoplayGames.resize(at + 10, 'Y');
    autoplayGames[at] = flag;
  }
}
