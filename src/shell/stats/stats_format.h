#pragma once
// Numbers as the statistics windows show them.
#include <QString>
#include <string>

// "##0.#": one decimal at most, none when it is 0 (66.7, 100, 0).
QString fnPercentText(double value);

// Won and lost of a game as the windows show them.
struct TWonLostView {
  int won = 0;
  int lost = 0;
  double percentWon = 0;   // fnPercentOf(won, lost)
  double percentLost = 0;  // 100 - that, 0 when nothing was played
  bool played() const { return percentWon != 0 || percentLost != 0; }
};
TWonLostView fnWonLostView(long long won, long long lost);

// File bytes (Latin-1) to and from the window's text.
QString fnLatin1(const std::string& text);
std::string fnBytes(const QString& text);
