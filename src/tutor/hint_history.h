#pragma once
// The moves shown by hints and played by the demonstration, so that the next
// request shows another one: 13-character records, oldest first, at most 30.
// A record: card (3 digits, 000 for a stock press), source kind (2: 4
// tableau, 6 reserve, 3 waste, -1 elsewhere), source index (3), target kind
// (2: 3 waste, 4 tableau, 5 foundation, 6 reserve, 0 stock), target index
// (3; every reserve is target 0; the stock slot for a stock press).
#include <string>

inline constexpr int kHintRecordSize = 13;
inline constexpr int kHintHistorySize = 390;
inline constexpr int kStockHintKind = 0;

extern std::string& HintHistory;

// Zero-padded to width, a negative value as its minus sign and digits.
std::string fnHintField(int value, int width);
std::string fnHintRecord(int card, int sourceKind, int sourceIndex, int targetKind, int targetIndex);

// Appends a record with the card's present place as source; the oldest
// record goes when there are more than 30.
void fnRecordHintMove(int card, int targetKind, int targetIndex);
void fnRecordStockHint(int slot);
// All: empties the history; otherwise keeps only the last record.
void fnResetHintHistory(bool all);

// The move, or its reverse, was shown already. Moves to the waste never are.
bool fnIsRepeatedHint(int card, int targetKind, int targetIndex);
// After a hint, the hinted card may go only to the hinted target.
bool fnIsHintTargetAllowed(int card, int targetKind, int targetIndex);
