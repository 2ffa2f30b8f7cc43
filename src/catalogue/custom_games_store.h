#pragma once
// GAM_CUST.DAT: the player's own variants of catalogue games. A version line,
// then 30 lines per game in the order of creation: code (four digits), name
// (50 columns), base game (four digits); the rule line; 28 empty lines.
// Codes run from 8000 to 9999; the file is read afresh for every question.
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kCustomStoreName = "GAM_CUST.DAT";
inline constexpr const char* kCustomStoreVersion = "[R-0301]";
inline constexpr int kCustomRecordLines = 30;
inline constexpr int kLastCustomCode = 9999;
// What the next-code question answers when every code is taken.
inline constexpr int kNoFreeCustomCode = 10000;

// The seven rules a variant may change, in the codes of its rule line. A
// direction or relation without a choice is written as asterisks and leaves
// the base game's rule in place.
struct TCustomRules {
  int cardsPerTurn = 1;
  int redealCode = 1;                   // -1 unlimited, 0 none, n + 1 for n redeals
  int emptyTableau = 0;                 // 0 unchanged, 1 King, 2 any card, 3 none
  std::optional<int> tableauDirection;  // 0 up, 1 down, 2 either
  std::optional<int> tableauRelation;   // 0 suit, 1 alternating, 2 any suit, 3 colour, 4 other suit
  std::optional<int> foundationDirection;
  std::optional<int> foundationRelation;
};

// The 17 columns of the rule line.
std::string fnFormatRuleLine(const TCustomRules& rules);

// Where the file is: its existing spelling in the data folder, else a new
// "Gam_cust.dat" there.
std::string fnCustomStorePath();

// The lowest code from 8000 that no record of the lines carries and that is
// not reserved; 10000 when there is none.
int fnNextCustomGameId(const std::vector<std::string>& lines, const std::vector<int>& reserved = {});
// The same for the file; 8000 when it does not exist.
int fnNextCustomGameId();

enum class TCustomStoreResult { Ok, NoFreeCode, WriteFailed };

struct TCustomAdded {
  TCustomStoreResult result = TCustomStoreResult::Ok;
  int code = -1;
};

// Appends a game under the next free code that is not reserved. The name is
// stored as given (the name checks come first). Nothing is written without a
// free code.
TCustomAdded fnAppendCustomGame(const std::string& name, int baseCode, const TCustomRules& rules,
                                const std::vector<int>& reserved = {});

// Removes the first record with that code and closes the gap; true when the
// file (also one without such a record) was saved or does not exist.
bool fnRemoveCustomGameRecord(int code);
