#include "engine/board/card_metrics.h"

#include "core/resource_names.h"

bool fnCardSizeOfLetter(char letter, int& width, int& height) {
  const auto size = fnFindCardSize(letter);
  if (!size) return false;
  width = size->width;
  height = size->height;
  return true;
}

bool fnSetCardMetrics(char letter) { return fnCardSizeOfLetter(letter, CardWidth, CardHeight); }
