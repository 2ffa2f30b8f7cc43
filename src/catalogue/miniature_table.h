#pragma once
// The miniature tables of the chooser's preview (corp.dat in the program
// folder): line n describes game n, stored scrambled; unscrambled, four
// characters that are not used, then groups of nine digits: picture (1-99),
// x and y, three digits each. Later pictures lie over earlier ones.
#include <string>
#include <vector>

inline constexpr const char* kMiniatureFileName = "corp.dat";
inline constexpr int kMiniaturePictureCount = 99;

struct TMiniaturePiece {
  int picture = 0;
  int x = 0;
  int y = 0;
  bool operator==(const TMiniaturePiece&) const = default;
};

// The pieces of an unscrambled line; a group that is not three numbers or
// names no picture is left out, and an incomplete last group too.
std::vector<TMiniaturePiece> fnParseMiniatureLine(const std::string& line);
std::string fnFormatMiniatureLine(const std::vector<TMiniaturePiece>& pieces);

// The stored form of a line and back.
std::string fnScrambleMiniatureLine(const std::string& line);
std::string fnUnscrambleMiniatureLine(const std::string& stored);

// Whether a line (unscrambled) draws a miniature; shorter lines give the
// game's fallback picture.
inline bool fnHasMiniature(const std::string& line) { return line.size() >= 5; }

// "GAME" + the code in four digits: the fallback picture.
std::string fnMiniatureFallbackName(int gameCode);

// Resource names of pictures 1-99 besides the 52 cards cut from "CL003" + suit
// letter (hearts, diamonds, clubs, spades, Ace to King, 25 x 32 each, five per row).
std::string fnMiniaturePictureName(int picture);
inline constexpr int kMiniatureCardWidth = 25;
inline constexpr int kMiniatureCardHeight = 32;
