#pragma once
// The program's run-time random generator: new game numbers, the random look,
// the jitter of irregular piles and the one random choice of a deal. Seeded
// from the clock before its first use; tests and tools seed it to repeat a run.
#include <cstdint>

void fnSeedRandom(uint32_t seed);
void fnSeedRandomFromClock();
// Uniform in lo..hi (both included); lo when hi is below lo.
int fnRandomInt(int lo, int hi);
