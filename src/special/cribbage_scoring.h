#pragma once
// The cribbage counts of four cards and a starter. A code below 1 is an
// empty cell; only the starter may be empty (the last round has none).
#include <array>

// Combinations of two to five cards whose count values total 15.
int fnCountFifteens(int c1, int c2, int c3, int c4, int starter);
// Equal-ranked pairs among the ten two-card combinations.
int fnCountPairs(int c1, int c2, int c3, int c4, int starter);
int fnScoreRuns(int c1, int c2, int c3, int c4, int starter);
// A hand scores four of a suit (five with the starter); a crib only five.
int fnScoreFlush(bool isHand, int c1, int c2, int c3, int c4, int starter);
int fnScoreHisNobs(int c1, int c2, int c3, int c4, int starter);
int fnScoreHisHeels(int starter);

struct TCribbageCounts {
  int fifteens = 0;
  int pairs = 0;
  int runs = 0;
  int flush = 0;
  int nobs = 0;
  int total() const { return fifteens + pairs + runs + flush + nobs; }
  TCribbageCounts& operator+=(const TCribbageCounts& other);
};

// A hand also scores a starter Jack on its nobs line; a crib never does.
TCribbageCounts fnScoreCribbageHand(bool isHand, int c1, int c2, int c3, int c4, int starter);
