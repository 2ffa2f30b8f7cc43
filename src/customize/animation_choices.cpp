/*
 * Converts stored animation settings to values the page can show, replacing unusable ones.
 */
#include "customize/animation_choices.h"

#include <cstdlib>

#include "core/text_utils.h"

int PositionOfCardSpeed(const std::string& stored) {
  // Held as long long so that the differences below cannot overflow.
  const long long delay = fnStrToIntDef(fnTrimStr(stored), 10);
  int best = 1;
  // A stored 20 is 5 away from 25 and 10 away from 10, so position 2 wins.
  for (int position = 1; position <= 5; ++position)
    if (std::llabs(delay - kCardSpeeds[position - 1]) < std::llabs(delay - kCardSpeeds[best - 1])) best = position;
  return best;
}

int CardSpeedOfPosition(int position) {
  if (position < 1) position = 1;
  if (position > 5) position = 5;
  return kCardSpeeds[static_cast<std::size_t>(position - 1)];
}

std::string fnKnownWinningAnimation(const std::string& stored) {
  for (const char* name : kWinningAnimations)
    if (stored == name) return stored;
  return kRandomWinningAnimation;
}

int fnWinningSeconds(int seconds) { return seconds <= 0 ? 10 : seconds; }
