#include "tutor/pile_info.h"

#include <array>

#include "core/cfg_register.h"
#include "core/codec_constants.h"
#include "core/encoders.h"
#include "core/text_utils.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/play/stock_actions.h"
#include "layout/pile_geometry.h"

namespace {

constexpr char kTopCardAvailable[] = "The top card is available for play to the foundations or to the tableau";

struct TRelationWords {
  const char* words;
  std::array<const char*, 3> examples;  // up, down, up or down
};

constexpr std::array<TRelationWords, 4> kRelations = {{
    {" in suit", {"(ex. 2 [h] on Ace [h])", "(ex. 10 [s] on Jack [s])", "(ex. 10 [d] on 9 [d] or on Jack [d])"}},
    {" by the same color",
     {"(ex. 2 [h] on Ace [h][d])", "(ex. 10 [h] on Jack [h][d])", "(ex. 10 [d] on 9 [d][h] or on Jack [d][h])"}},
    {" regardless of suit",
     {"(ex. 2 [h] on Ace [h][c][d][s])", "(ex. 10 [d] on Jack [h][c][d][s])", "(ex. 10 [c] on any 9 or on any Jack)"}},
    {" in alternating colors",
     {"(ex. 2 [s] on Ace [h][d])", "(ex. 10 [d] on Jack [c][s])", "(ex. 10 [h] on 9 [c][s] or on Jack [c][s])"}},
}};

// The column of the examples: up, down, up or down.
int directionColumn(int direction) {
  switch (direction) {
    case 1: return 0;
    case 0: return 1;
    case 2: return 2;
    default: return -1;
  }
}

const char* directionWord(int direction) {
  switch (direction) {
    case 1: return "up";
    case 0: return "down";
    case 2: return "up or down";
    default: return "";
  }
}

std::string stockRule() {
  if (!fnStockHasCard()) {
    return fnPassesRemain() ? "Click to redeal" : "";
  }
  if (fnRuleParam(rpWastePressable) == 1) {
    const int turn = fnRuleParam(rpStockTurnCount);
    if (turn == 1) return "Click to turn up one card at a time to the waste";
    if (turn > 1) return "Click to turn up " + std::to_string(turn) + " cards at a time to the waste";
    return "";
  }
  if (fnRuleParam(rpTableauPlayDeal(0)) > 0) return "Click to deal a new row of cards to the tableau";
  if (fnRuleParam(rpReservePlayDeal(0)) > 0) return "Click to deal a new row of cards to the reserve";
  return "";
}

std::string pileTip(const std::string& key) {
  std::string value;
  MainGame.PileTipValue("", fnScrambleText(key, codec::kPileTipsKey), "", value);
  return value;
}

std::string tipKey(char letter, const std::string& rest) {
  return fnZeroPadInt(fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1), 4) + letter + rest;
}

}  // namespace

std::string fnDescribeBuildRule(int buildRule, int direction, int override) {
  const int relation = override != -1 ? override : buildRule;
  if (relation == 4) return "The top card is available for play to the foundations ";
  if (relation < 0 || relation >= static_cast<int>(kRelations.size())) return {};
  const TRelationWords& words = kRelations[static_cast<size_t>(relation)];
  const int column = directionColumn(direction);
  const std::string example = column < 0 ? "" : words.examples[static_cast<size_t>(column)];
  return std::string("Build ") + directionWord(direction) + words.words + " " + example;
}

int fnCountPileCards(int index) {
  int cards = 0;
  for (const int code : fnPileCodes(fnPileAt(TableauPiles, index))) cards += code > 0 ? 1 : 0;
  return cards;
}

std::string fnCardsText(int cards) { return cards == 1 ? "1 card" : std::to_string(cards) + " cards"; }

void fnRedealTexts(std::string& shortText, std::string& longText) {
  const int passes = fnRuleParam(rpStockPasses);
  if (passes == -1) {
    shortText = "Unlimited";
    longText = "Unlimited redeals";
  } else if (passes == 0) {
    shortText = "none";
    longText = "No redeal";
  } else {
    shortText = std::to_string(MainGame.m_PassesMade - 1) + "/" + std::to_string(passes - 1);
    longText = shortText + " redeals";
  }
}

TPileInfo fnDescribePile(const std::string& name) {
  TPileInfo info;
  const auto length = [](const TPileString& pile) { return static_cast<int>(pile.size() / kCodeWidth); };
  if (name == kStockName) {
    info = {"Stock", "1", length(StockPiles[kStockSlot]), stockRule(), 'S', 1};
  } else if (name == kWasteName) {
    info = {"Waste", "1", length(StockPiles[kWasteSlot]), kTopCardAvailable, 'W', 1};
  } else if (name == kDiscardName) {
    info = {"Waste", "1", length(StockPiles[kDiscardSlot]), "", 'W', 2};
  } else if (const int t = fnPileNumberOfName(name, kTableauPrefix, kTableauCount)) {
    const TPileString& pile = TableauPiles[static_cast<size_t>(t - 1)];
    const int fan = fnRuleParam(rpTableauFanType);
    const int cards =
        fan == ftGrid || fan == ftHorizontalSpread || fan == ftDownWide ? fnCountPileCards(t - 1) : length(pile);
    info = {"Tableau",
            std::to_string(fnRuleParam(rpTableauCount)),
            cards,
            fnDescribeBuildRule(fnRuleParam(rpTableauBuildRule(t - 1)), fnRuleParam(rpTableauDirection(t - 1)),
                                fnRuleParam(rpPileInfo2)),
            'T',
            t};
  } else if (const int f = fnPileNumberOfName(name, kFoundationPrefix, kFoundationCount)) {
    info = {"Foundation",
            std::to_string(fnRuleParam(rpFoundationCount)),
            length(FoundationPiles[static_cast<size_t>(f - 1)]),
            fnDescribeBuildRule(fnRuleParam(rpFoundationBuildRule(f - 1)), fnRuleParam(rpFoundationDirection(f - 1)),
                                fnRuleParam(rpPileInfo1)),
            'F',
            f};
  } else if (const int r = fnPileNumberOfName(name, kReservePrefix, kReserveCount)) {
    info = {"Reserve",
            std::to_string(fnRuleParam(rpReserveCount)),
            length(ReservePiles[static_cast<size_t>(r - 1)]),
            kTopCardAvailable,
            'R',
            r};
  }
  return info;
}

void fnApplyPileTips(TPileInfo& info) {
  if (info.letter == 0 || MainGame.m_PileTips.empty()) return;
  std::string rule = pileTip(tipKey(info.letter, fnZeroPadInt(info.number, 3)));
  if (rule.empty()) rule = pileTip(tipKey(info.letter, "000"));
  if (!rule.empty()) info.rule = rule;
  std::string named = pileTip(tipKey(info.letter, "D" + fnZeroPadInt(info.number, 2)));
  if (named.empty()) named = pileTip(tipKey(info.letter, "D00"));
  const size_t comma = named.find(',');
  if (named.empty() || comma == std::string::npos) return;
  info.kind = named.substr(0, comma);
  info.count = named.substr(comma + 1, 2);
}

std::string fnGetPileCaption(const std::string& pileName, int index) {
  char letter = 0;
  std::string caption = pileName;
  if (pileName.compare(0, 4, kFoundationPrefix) == 0) {
    letter = 'F';
    caption = "Foundation";
  } else if (pileName.compare(0, 4, kTableauPrefix) == 0) {
    letter = 'T';
    caption = "Tableau";
  } else if (pileName.compare(0, 6, kReservePrefix) == 0) {
    letter = 'R';
    caption = "Reserve";
  } else if (pileName == kStockName) {
    letter = 'S';
    caption = "Stock";
    index = 0;
  } else if (pileName == kWasteName || pileName == kDiscardName) {
    letter = 'W';
    caption = "Waste";
    index = pileName == kWasteName ? 0 : 1;
  }
  if (letter != 0 && !MainGame.m_PileTips.empty()) {
    const std::string named = pileTip(tipKey(letter, "D" + fnZeroPadInt(index + 1, 2)));
    if (!named.empty()) caption = named.substr(0, named.find(','));
  }
  if (caption == "Foundation") caption = "Found.";
  if (CardWidth < kDefaultCardWidth) {
    if (caption == "Tableau") caption = "Tabl.";
    if (caption == "Reserve") caption = "Res.";
  }
  return caption;
}
