#pragma once
// The shapes of the board: card table lines, pile strings and pile groups.
#include <string>
#include <vector>

// 212 lines of 20 characters: name (15), suit digit, three-digit code, face flag.
using TCardTable = std::vector<std::string>;

// Three-digit card codes, bottom card first; "000" is a gap inside the pile.
using TPileString = std::string;

// One pile string per pile; item n-1 holds pile n.
using TPileGroup = std::vector<TPileString>;

enum TPileKind : int {
  pkNotFound = -1,
  pkNone = 0,
  pkStock = 1,
  pkWaste = 2,
  pkDiscard = 3,
  pkTableau = 4,
  pkFoundation = 5,
  pkReserve = 6,
};

// Where a card lies: -99 stock, -98 waste, -97 discard pile, -n foundation n,
// n tableau pile n, -(20+n) reserve n, 0 nowhere.
using TPileLocation = int;
inline constexpr TPileLocation kLocStock = -99;
inline constexpr TPileLocation kLocWaste = -98;
inline constexpr TPileLocation kLocDiscard = -97;
inline constexpr TPileLocation kLocNowhere = 0;
inline constexpr TPileLocation fnFoundationLocation(int pileNumber) { return -pileNumber; }
inline constexpr TPileLocation fnTableauLocation(int pileNumber) { return pileNumber; }
inline constexpr TPileLocation fnReserveLocation(int pileNumber) { return -(20 + pileNumber); }

inline constexpr int kCardTableLines = 212;
inline constexpr int kCardTableLineWidth = 20;

// Items of the stock group, and the fixed sizes of every group.
inline constexpr int kStockSlot = 0;
inline constexpr int kWasteSlot = 1;
inline constexpr int kDiscardSlot = 2;
inline constexpr int kStockGroupSize = 3;
inline constexpr int kFoundationCount = 16;
inline constexpr int kTableauCount = 40;
inline constexpr int kReserveCount = 16;

inline constexpr int kCodeWidth = 3;
inline constexpr char kGap[] = "000";
