/*
 * Builds the pairs of texts that compare a custom game with its base game. The custom side is cut
 * from the stored rule line, the base side comes from rule parameters, and the two use different
 * codes for tableau spaces, hence two translations.
 */
#include "catalogue/custom_rules_values.h"

#include "catalogue/custom_game_options.h"
#include "core/text_utils.h"
#include "engine/board/column_text.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_loader.h"

namespace {

// Codes 0 and 1 both read as "0"; code 3 reads as "2".
std::string redealText(int code) {
  if (code == -1) return "Unlimited";
  return std::to_string(code == 0 ? 0 : code - 1);
}

std::string customSpaces(int code) {
  switch (code) {
    case 1: return "King only";
    case 2: return "Any card";
    case 3: return "None";
    default: return "";
  }
}

std::string baseSpaces(int rule) {
  if (rule == 13 || rule == 91) return "King only";
  if (rule == -1) return "Any card";
  if (rule == 0) return "None";
  return "";
}

int field(const std::string& ruleLine, int first, int width) {
  return fnStrToIntDef(fnColumnText(ruleLine, first, width), 0);
}

}  // namespace

TCustomCardValues fnCustomCardValues(int code) {
  TCustomCardValues values;
  std::string ruleLine;
  MainGame.CustomBaseGame(code, values.baseCode, ruleLine);
  const TCustomOptions options = fnGetGameOptionFlags(code);
  // The results are used by position: base[0] is parameter 24, base[1] is 16 and base[2] is 135.
  // They are touched only under an option flag, and an unknown base game has none set.
  const std::vector<int> base = fnReadGameParams(values.baseCode, {24, 16, 135});
  values.cardsDealt = {"-", "-"};
  values.redeals = {"-", "-"};
  values.tableauSpaces = {"-", "-"};
  if (options.cardsPerTurn) values.cardsDealt = {std::to_string(field(ruleLine, 1, 3)), std::to_string(base[0])};
  if (options.redeals) values.redeals = {redealText(field(ruleLine, 4, 3)), redealText(base[1])};
  if (options.emptyTableau) values.tableauSpaces = {customSpaces(field(ruleLine, 7, 1)), baseSpaces(base[2])};
  return values;
}
