#pragma once
// Cards fly faster than the player's setting for a while (a deal of many
// flights in one press) without touching the setting itself.

// The player's wait per flight step is divided by this (1: as set).
int fnFlightSpeedFactor();

class TFasterFlights {
 public:
  explicit TFasterFlights(int factor);
  ~TFasterFlights();
  TFasterFlights(const TFasterFlights&) = delete;
  TFasterFlights& operator=(const TFasterFlights&) = delete;

 private:
  int previous_;
};
