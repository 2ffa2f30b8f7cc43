/*
 * Holds one program-wide flight speed factor; nested guards must end in reverse order to restore
 * it.
 */
#include "core/flight_pace.h"

#include <algorithm>

namespace {
int speedFactor = 1;
}  // namespace

int fnFlightSpeedFactor() { return speedFactor; }

TFasterFlights::TFasterFlights(int factor) : previous_(speedFactor) { speedFactor = std::max(1, factor); }

TFasterFlights::~TFasterFlights() { speedFactor = previous_; }
