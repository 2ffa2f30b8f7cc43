#include "catalogue/game_preview.h"

#include "core/win_chance.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_loader.h"
#include "engine/rules/rule_params.h"

namespace {

struct TFeatureList {
  int parameter;
  std::vector<const char*> texts;
  std::vector<const char*> gauges;
};

const std::vector<TFeatureList>& featureLists() {
  static const std::vector<TFeatureList> lists{
      {513, {"Long", "Medium", "Quick"}, {"PROG_TIME_LONG", "PROG_TIME_MEDIUM", "PROG_TIME_QUICK"}},
      {514, {"Easy", "Medium", "Hard"}, {"PROG_DIFF_EASY", "PROG_DIFF_MEDIUM", "PROG_DIFF_HARD"}},
      {515,
       {"Difficult", "Mostly skill", "Moderate", "Mostly chance", "Chance only"},
       {"PROG_SKILL_DIFFICULT", "PROG_SKILL_MOSTLYSKILL", "PROG_SKILL_MODERATE", "PROG_SKILL_MOSTLYCHANCE",
        "PROG_SKILL_CHANCEONLY"}},
      {516,
       {"Very high", "High", "Medium", "Low", "Very low"},
       {"PROG_CHAN_VERYHIGH", "PROG_CHAN_HIGH", "PROG_CHAN_MEDIUM", "PROG_CHAN_LOW", "PROG_CHAN_VERYLOW"}},
  };
  return lists;
}

std::string entryOf(int parameter, int value, bool gauge) {
  for (const auto& list : featureLists()) {
    if (list.parameter != parameter) continue;
    const auto& entries = gauge ? list.gauges : list.texts;
    if (value < 0 || value >= static_cast<int>(entries.size())) return {};
    return entries[static_cast<size_t>(value)];
  }
  return {};
}

}  // namespace

std::string fnFeatureText(int parameter, int value) { return entryOf(parameter, value, false); }

std::string fnFeatureGauge(int parameter, int value) { return entryOf(parameter, value, true); }

std::string fnDecksText(int cardCount) { return std::to_string(cardCount / 52); }

std::string fnRedealsText(int passes) {
  if (passes == -1) return "Unlimited";
  return std::to_string(passes > 0 ? passes - 1 : 0);
}

std::string fnChanceText(int level, int won, int played) {
  std::string text = fnFeatureText(rpWinChance, level);
  const std::string figure = fnWinChanceFigure(won, played);
  return figure.empty() ? text : text + " (" + figure + ")";
}

int fnWholePercent(int part, int total) {
  if (total <= 0) return 0;
  return static_cast<int>((200LL * part + total) / (2LL * total));
}

TGamePreview fnGamePreview(int code, int baseCode, int redealCode) {
  TGamePreview preview;
  const bool custom = code >= kFirstCustomCode;
  const int ruleGame = custom ? baseCode : code;
  preview.miniatureGame = ruleGame;
  const std::vector<int> values =
      fnReadGameParams(ruleGame, {rpGameTime, rpDifficulty, rpSkillOrChance, rpWinChance, rpPublishedWins,
                                  rpPublishedPlays, rpCardCount, rpStockPasses});
  preview.decks = fnDecksText(values[6] < 0 ? 0 : values[6]);
  if (custom) {
    for (int i = 0; i < 4; ++i) {
      preview.features[i] = kCustomFeatureText;
      preview.gauges[i] = kDisabledGauge;
    }
    preview.redeals = fnRedealsText(redealCode);
    return preview;
  }
  for (int i = 0; i < 4; ++i) {
    preview.features[i] = fnFeatureText(kFeatureParams[i], values[static_cast<size_t>(i)]);
    preview.gauges[i] = fnFeatureGauge(kFeatureParams[i], values[static_cast<size_t>(i)]);
  }
  preview.features[3] = fnChanceText(values[3], values[4], values[5]);
  preview.redeals = fnRedealsText(values[7]);
  return preview;
}
