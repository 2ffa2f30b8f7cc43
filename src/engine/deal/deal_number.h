#pragma once
// The game number as the engine reads it: always 13 digits.
#include <string>

inline constexpr int kDealNumberDigits = 13;

// Blanks and other non-digits are dropped; the digits are cut or zero-filled
// on the left to 13 ("1" -> "0000000000001", "" -> "0000000000000").
std::string fnNormalizeDealNumber(const std::string& text);

// m_DealNumber normalised, written back to the register when it differed, so
// every later reader of its characters sees the same 13 digits.
std::string fnCurrentDealNumber();

// A new game number drawn with the program's random generator: the product of
// a (0..9999998) and b (0..999998), zero-filled to 13 digits, stored in
// m_DealNumber; the main window's caption follows.
std::string fnNewGameNumber();
