#include "engine/board/card_metrics.h"

#include <algorithm>

#include "core/resource_names.h"
#include "engine/board/main_game.h"

bool fnCardSizeOfLetter(char letter, int& width, int& height) {
  const auto size = fnFindCardSize(letter);
  if (!size) return false;
  width = size->width;
  height = size->height;
  return true;
}

bool fnSetCardMetrics(char letter) { return fnCardSizeOfLetter(letter, CardWidth, CardHeight); }

int fnStackDepthOfCards(int cards, int maxDepth) {
  int depth = 0;
  if (cards == 2) depth = 1;
  else if (cards > 2) depth = MainGame.m_bPreviewMode == 1 ? cards / 28 + 1 : cards / 7 + 1;
  return std::min(depth, maxDepth);
}
