#include "catalogue/random_game.h"

#include "core/text_utils.h"
#include "engine/board/column_text.h"
#include "engine/board/main_game.h"
#include "engine/deal/random_numbers.h"

namespace {

int pick(const std::vector<int>& codes, const TRandomBelow& below) {
  if (codes.empty()) return -1;
  return codes[static_cast<size_t>(below(static_cast<int>(codes.size())))];
}

}  // namespace

int fnRandomBelow(int n) { return fnRandomInt(0, n - 1); }

int fnRandomFavoriteGame(const std::vector<int>& favoriteCodes, const TRandomBelow& below) {
  std::vector<int> games;
  for (int code : favoriteCodes)
    if (code >= 0) games.push_back(code);
  return pick(games, below);
}

int fnRandomCatalogueGame(const TRandomBelow& below) {
  const int count = static_cast<int>(MainGame.m_Catalogue.size());
  bool anyGame = false;
  for (int code = 0; code < count && !anyGame; ++code) anyGame = !MainGame.GameNameOfCode(code).empty();
  if (!anyGame) return -1;
  while (true) {
    const int code = below(count);
    if (!MainGame.GameNameOfCode(code).empty()) return code;
  }
}

int fnRandomGameOfType(int typeCode, const TRandomBelow& below) {
  std::vector<int> codes;
  for (const auto& line : MainGame.m_Catalogue)
    if (fnStrToIntDef(fnColumnText(line, 1, 3), -1) == typeCode)
      codes.push_back(fnStrToIntDef(fnColumnText(line, 5, 3), -1));
  return pick(codes, below);
}
