#include "engine/rules/rule_loader.h"

#include <algorithm>

#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "engine/board/column_text.h"
#include "engine/rules/games_file.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_params.h"

namespace {

constexpr int kNotRead = -99;

// A field of the rule line; false when it is missing or not a number.
bool fnRuleField(const std::string& ruleLine, int first, int width, int& value) {
  return fnTryStrToInt(fnColumnText(ruleLine, first, width), value);
}

// The wizard counts directions 0 up, 1 down; the engine 0 down, 1 up.
int fnWizardDirection(int code) { return code == 0 ? 1 : code == 1 ? 0 : code; }

// The wizard's relations 1 alternating, 3 same colour, 4 any suit but its
// own; the engine's 3, 1 and 21.
int fnWizardRelation(int code) {
  switch (code) {
    case 1: return 3;
    case 3: return 1;
    case 4: return 21;
    default: return code;
  }
}

void fnSetPileRange(int first, int countParam, int maxPiles, int value) {
  const int count = std::clamp(static_cast<int>(RuleParams[static_cast<size_t>(countParam)]), 0, maxPiles);
  for (int i = 0; i < count; ++i) RuleParams[static_cast<size_t>(first + i)] = static_cast<int16_t>(value);
}

void fnApplyRuleField(const std::string& ruleLine, int first, int width, int countParam, int maxPiles, int rangeFirst,
                      int (*mapping)(int)) {
  int value = 0;
  if (fnRuleField(ruleLine, first, width, value)) fnSetPileRange(rangeFirst, countParam, maxPiles, mapping(value));
}

const TRuleParams* fnColumnOfGame(int code) {
  const int index = MainGame.CatalogIndexOfCode(code);
  if (index < 0 || static_cast<size_t>(index) >= GameRuleColumns.size()) return nullptr;
  return &GameRuleColumns[static_cast<size_t>(index)];
}

int fnParamOf(const TRuleParams& column, int number) {
  return number >= 0 && number <= kLastRuleParam ? column[static_cast<size_t>(number)] : 0;
}

}  // namespace

void fnApplyCustomRuleLine(const std::string& ruleLine) {
  int value = 0;
  if (fnRuleField(ruleLine, 1, 3, value)) RuleParams[rpStockTurnCount] = static_cast<int16_t>(value);
  if (fnRuleField(ruleLine, 4, 3, value)) RuleParams[rpStockPasses] = static_cast<int16_t>(value);

  const std::string empty = fnColumnText(ruleLine, 7, 1);
  if (empty == "1") fnSetPileRange(rpTableauEmptyRules, rpTableauCount, kMaxTableauPiles, 91);
  else if (empty == "2") fnSetPileRange(rpTableauEmptyRules, rpTableauCount, kMaxTableauPiles, -1);
  else if (empty == "3") fnSetPileRange(rpTableauEmptyRules, rpTableauCount, kMaxTableauPiles, 0);

  fnApplyRuleField(ruleLine, 8, 2, rpTableauCount, kMaxTableauPiles, rpTableauDirections, fnWizardDirection);
  fnApplyRuleField(ruleLine, 10, 3, rpTableauCount, kMaxTableauPiles, rpTableauBuildRules, fnWizardRelation);
  fnApplyRuleField(ruleLine, 13, 2, rpFoundationCount, kMaxFoundations, rpFoundationDirections, fnWizardDirection);
  fnApplyRuleField(ruleLine, 15, 3, rpFoundationCount, kMaxFoundations, rpFoundationBuildRules, fnWizardRelation);
}

bool fnLoadRulesOfGame(int code) {
  int baseCode = code;
  std::string ruleLine;
  const bool custom = code >= kFirstCustomCode;
  if (custom && !MainGame.CustomBaseGame(code, baseCode, ruleLine)) {
    fnShowInfoMsg("The customized game " + std::to_string(code) + " cannot be found in GAM_CUST.DAT.");
    return false;
  }
  const TRuleParams* column = fnColumnOfGame(baseCode);
  if (column == nullptr) {
    if (custom)
      fnShowInfoMsg("The customized game " + std::to_string(code) + " is based on game " + std::to_string(baseCode) +
                    ", which is not in the game catalogue.");
    else fnShowInfoMsg("Game " + std::to_string(code) + " is not in the game catalogue.");
    return false;
  }
  RuleParams = *column;
  RuleParams[0] = 0;
  if (custom) fnApplyCustomRuleLine(ruleLine);
  fnBackupPileRules(false);
  return true;
}

bool fnLoadGameRules() { return fnLoadRulesOfGame(fnStrToIntDef(fnReadCfgField(m_GameCode), -1)); }

void fnBackupPileRules(bool restore) {
  constexpr size_t kTableau = kMaxTableauPiles;
  for (size_t i = 0; i < kTableau; ++i) {
    int16_t& live = RuleParams[rpTableauEmptyRules + i];
    if (restore) live = SavedPileRules[i];
    else SavedPileRules[i] = live;
  }
  for (size_t i = 0; i < kMaxFoundations; ++i) {
    int16_t& live = RuleParams[rpFoundationStartRules + i];
    if (restore) live = SavedPileRules[kTableau + i];
    else SavedPileRules[kTableau + i] = live;
  }
}

std::vector<int> fnReadGameParams(int gameCode, const std::vector<int>& numbers) {
  std::vector<int> values(numbers.size(), kNotRead);
  const TRuleParams* column = fnColumnOfGame(gameCode);
  if (column == nullptr) return values;
  for (size_t k = 0; k < numbers.size(); ++k)
    if (numbers[k] >= 0) values[k] = fnParamOf(*column, numbers[k]);
  return values;
}

std::vector<std::string> fnReadGameParamsAllGames(int n1, int n2) {
  std::vector<std::string> list;
  for (size_t i = 0; i < MainGame.m_Catalogue.size() && i < GameRuleColumns.size(); ++i)
    list.push_back(fnZeroPadInt(fnParamOf(GameRuleColumns[i], n1), 10) +
                   fnZeroPadInt(fnParamOf(GameRuleColumns[i], n2), 10));
  return list;
}
