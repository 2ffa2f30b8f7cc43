// The game object's pile questions and pile tips.
#include <algorithm>

#include "core/codec_constants.h"
#include "core/encoders.h"
#include "core/file_utils.h"
#include "core/line_file.h"
#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"

namespace {
const TPileString* pileOfName(const std::string& name) {
  if (name == kStockName) return &StockPiles[kStockSlot];
  if (name == kWasteName) return &StockPiles[kWasteSlot];
  if (const int n = fnPileNumberOfName(name, kFoundationPrefix, kFoundationCount)) return &FoundationPiles[n - 1];
  if (const int n = fnPileNumberOfName(name, kTableauPrefix, kTableauCount)) return &TableauPiles[n - 1];
  if (const int n = fnPileNumberOfName(name, kReservePrefix, kReserveCount)) return &ReservePiles[n - 1];
  return nullptr;
}
}  // namespace

int TMainGame::TopCardOfPile(const std::string& name) const {
  const TPileString* pile = pileOfName(name);
  return pile == nullptr ? 0 : std::max(fnPileTopCode(*pile), 0);
}

bool TMainGame::IsTopOfTableau(int code) const {
  const auto end = TableauPiles.begin() + fnTableauPilesInUse();
  return std::any_of(TableauPiles.begin(), end,
                     [code](const TPileString& pile) { return !pile.empty() && fnPileTopCode(pile) == code; });
}

void TMainGame::LoadPileTips(int code, const std::string& programFolder) {
  const std::string path = fnFindFileCaseless(fnWithTrailingSlash(programFolder), "corr.dat");
  LoadPileTipLines(path, fnScrambleText(fnZeroPadInt(code, 4), codec::kPileTipsKey));
}

bool TMainGame::PileTipValue(const std::string& section, const std::string& key, const std::string& defaultValue,
                             std::string& value) const {
  std::string raw;
  const bool found = PileTipRawValue(key, raw);
  value = found ? fnUnscrambleText(raw, codec::kPileTipsKey) : std::string();
  return found;
}
