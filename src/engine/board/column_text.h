#pragma once
// Reading fixed-column records: never past the end of a line.
#include <stdexcept>
#include <string>

#include "core/text_utils.h"

// Characters first..first+width-1 (1-based) of text; shorter or empty when
// the line ends before.
inline std::string fnColumnText(const std::string& text, int first, int width) {
  const auto start = static_cast<size_t>(first - 1);
  if (first < 1 || width <= 0 || start >= text.size()) return {};
  return text.substr(start, static_cast<size_t>(width));
}

// Latin-1 lower case (A-Z and the accented capitals, not the multiplication sign).
inline std::string fnLowerLatin1(std::string text) {
  for (char& c : text) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) c = static_cast<char>(u + 32);
  }
  return text;
}

// The whole text as a number (blanks around it allowed); false when it is not one.
inline bool fnTryStrToInt(const std::string& text, int& value) {
  try {
    value = fnStrToInt(text);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}
