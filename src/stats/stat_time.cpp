#include "stats/stat_time.h"

#include <cstdio>
#include <ctime>

TStatMoment fnStatMoment(TDateTime when) {
  const std::time_t seconds = TStateClock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char date[32];
  char time[32];
  std::snprintf(date, sizeof date, "%04d%02d%02d", (local.tm_year + 1900) % 10000, local.tm_mon + 1, local.tm_mday);
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return {date, time};
}
