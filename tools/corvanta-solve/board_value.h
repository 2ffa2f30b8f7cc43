#pragma once
// How promising the current board looks to the search, and the weights of
// what it counts (each can be set from the command line by its name).
#include <map>
#include <string>

struct TValueWeights {
  int home = 60;    // each card on a foundation
  int down = -25;   // each face-down card in the tableau or a reserve
  int empty = 40;   // each empty tableau pile
  int suited = 12;  // each card on the next higher card of its suit
  int built = 3;    // each card on the next higher card of another suit
  int stock = 0;    // each card still in the stock
  int reserve = 0;  // each card in a reserve
  int move = -1;    // each move made since the deal
};

// "name=value"; false for an unknown name or a bad number.
bool fnSetValueWeight(TValueWeights& weights, const std::string& assignment);

int fnBoardValue(const TValueWeights& weights);
