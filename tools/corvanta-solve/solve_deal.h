#pragma once
// One dealt game searched by the search its rules call for: the games of
// open cards and free cells by their own model, Spider-like games staged,
// the rest through the engine's own moves.
#include <string>
#include <vector>

#include "corvanta-solve/best_first.h"
#include "corvanta-solve/cell_search.h"
#include "corvanta-solve/spider_search.h"

struct TSolveOptions {
  bool lookAhead = false;
  bool bestFirst = false;
  bool staged = false;
  bool engineOnly = false;  // never the model of the free-cell games
  bool blindOnly = false;   // Klondike's kin: never search with the face-down cards known
  TBestFirstOptions search;
  TSpiderOptions spider;
};

struct TSolveOutcome {
  TCellVerdict verdict = TCellVerdict::undecided;
  long expanded = 0;
  bool playerView = false;    // won by the search that sees only what a player sees
  bool knewFaceDown = false;  // won by a line chosen knowing cards a player cannot see
};

// Searches the dealt game; the winning driver commands in `line`. A won line
// has been played through the engine to the win, and the engine stands there;
// any other outcome leaves the dealt game as it was.
TSolveOutcome fnSolveDealt(const TSolveOptions& options, std::vector<std::string>& line);
