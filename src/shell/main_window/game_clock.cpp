#include "shell/main_window/game_clock.h"

TGameClock::TGameClock() { setNow({}); }

void TGameClock::setNow(TNow now) {
  now_ = now ? std::move(now) : TNow([] { return TMonotonic::now(); });
}

void TGameClock::follow(TDateTime engineStart) {
  if (engineStart != stamp_) start(engineStart);
}

void TGameClock::start(TDateTime engineStart) {
  stamp_ = engineStart;
  started_ = now_();
  // A game taken up again from a file is stamped as far back as it had run.
  const auto age = TStateClock::now() - engineStart;
  if (age > std::chrono::seconds(1) && age < std::chrono::hours(24))
    started_ -= std::chrono::duration_cast<TMonotonic::duration>(age);
  paused_ = false;
}

void TGameClock::pause() {
  if (paused_) return;
  pausedAt_ = now_();
  paused_ = true;
}

void TGameClock::resume(TDateTime engineStart) {
  stamp_ = engineStart;
  if (!paused_) return;
  started_ += now_() - pausedAt_;
  paused_ = false;
}

long long TGameClock::elapsedSeconds() const {
  const auto end = paused_ ? pausedAt_ : now_();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(end - started_).count();
  return seconds < 0 ? 0 : seconds;
}

std::string fnClockText(long long seconds, const std::string& separator) {
  constexpr long long kDay = 24 * 3600;
  seconds %= kDay;
  auto twoDigits = [](long long value) { return std::string(1, char('0' + value / 10)) + char('0' + value % 10); };
  return std::to_string(seconds / 3600) + separator + twoDigits(seconds / 60 % 60) + separator +
         twoDigits(seconds % 60);
}
