#pragma once
// Shared set-up of the placement tests: the rule parameters, card size and
// screen of one table, placed in a window of a given size, and the checks
// every placement must pass.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_params.h"
#include "layout/layout_screen.h"
#include "layout/pile_positions.h"
#include "layout/place_piles.h"
#include "engine/board/pile_names.h"
#include "layout/shown_piles.h"

using TParamValues = std::vector<std::pair<int, int>>;

// Puts back the rule parameters, card size and screen that a test changes.
class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedParams_ = RuleParams;
    savedWidth_ = CardWidth;
    savedHeight_ = CardHeight;
    savedShadow_ = ShadowSize;
    fnSetLayoutScreen(&screen_);
    RuleParams.fill(0);
    ShadowSize = 9;
    fnSetCardMetrics('B');
  }
  void TearDown() override {
    fnSetLayoutScreen(nullptr);
    RuleParams = savedParams_;
    CardWidth = savedWidth_;
    CardHeight = savedHeight_;
    ShadowSize = savedShadow_;
  }

  static void setParams(const TParamValues& values) {
    for (const auto& [number, value] : values) RuleParams[static_cast<size_t>(number)] = static_cast<int16_t>(value);
  }

  // A maximised window: the screen has the window's size unless set before.
  void useScreen(int width, int height) {
    screen_.width = width;
    screen_.height = height;
  }

  // Places the loaded game in a whole window of width x height.
  bool placeInWindow(int width, int height) {
    fnMarkPilesNotPlaced();
    std::string reason;
    const bool placed = fnPlacePilesForArea(fnWholeWindowArea(width, height), reason);
    EXPECT_TRUE(placed) << reason;
    return placed;
  }

  TFixedLayoutScreen screen_;

 private:
  TRuleParams savedParams_{};
  int savedWidth_ = 0;
  int savedHeight_ = 0;
  int savedShadow_ = 0;
};

inline bool fnCardsOverlap(const TShownPile& a, const TShownPile& b) {
  return a.x < b.x + CardWidth && b.x < a.x + CardWidth && a.y < b.y + CardHeight && b.y < a.y + CardHeight;
}

inline std::string fnDescribe(const TShownPile& pile) {
  return pile.name + " (" + std::to_string(pile.x) + ", " + std::to_string(pile.y) + ")";
}

// Pairs of shown piles whose cards overlap; only pairs that both pass `which`.
template <typename Which>
std::vector<std::string> fnOverlaps(const std::vector<TShownPile>& piles, Which which) {
  std::vector<std::string> found;
  for (size_t i = 0; i < piles.size(); ++i)
    for (size_t j = i + 1; j < piles.size(); ++j)
      if (which(piles[i]) && which(piles[j]) && fnCardsOverlap(piles[i], piles[j]))
        found.push_back(fnDescribe(piles[i]) + " and " + fnDescribe(piles[j]));
  return found;
}

inline std::vector<std::string> fnOverlaps(const std::vector<TShownPile>& piles) {
  return fnOverlaps(piles, [](const TShownPile&) { return true; });
}

// Shown piles whose card is not wholly inside width x height.
inline std::vector<std::string> fnOutside(const std::vector<TShownPile>& piles, int width, int height) {
  std::vector<std::string> found;
  for (const auto& pile : piles)
    if (pile.x < 0 || pile.y < 0 || pile.x + CardWidth > width || pile.y + CardHeight > height)
      found.push_back(fnDescribe(pile));
  return found;
}

inline bool fnIsShown(const std::vector<TShownPile>& piles, const std::string& name) {
  for (const auto& pile : piles)
    if (pile.name == name) return true;
  return false;
}

inline std::string fnJoined(const std::vector<std::string>& items) {
  std::string text;
  for (const auto& item : items) text += item + "; ";
  return text;
}
