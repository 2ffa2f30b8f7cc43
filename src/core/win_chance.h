#pragma once
// The chance of winning a game publishes: the share of the deals our solver
// tried that it won. The chooser and the rules pages state it in these words.
#include <string>

// "at least 98%", "at least 33.3%": a lower bound, so the one decimal is cut,
// never rounded up (1999 of 2000 is "at least 99.9%"). Every deal tried won
// is "nearly 100%": a sample never shows that every deal can be won. Empty
// when nothing was tried.
std::string fnWinChanceFigure(int won, int played);
