#pragma once
// The moment a game ended as the files write it, in local time.
#include <string>

#include "core/state.h"

struct TStatMoment {
  std::string date;       // "yyyymmdd"
  std::string timeOfDay;  // "hh:nn:ss"
};

TStatMoment fnStatMoment(TDateTime when);
