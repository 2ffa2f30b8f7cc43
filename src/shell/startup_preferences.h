#pragma once
// The preferences read once at start-up: one table, in the order of reading,
// of section, key, default and what the value sets off (register field, game
// object, main window). Rows 1-79 are read with the settings; rows 80 and 81
// after the catalogue and the card set are loaded.
#include <string>

class TIniDocument;

struct TPreferenceRead;
using TPreferenceEffect = void (*)(const TPreferenceRead& read);

struct TStartupPreference {
  int row;              // the row a step without a key follows
  const char* section;  // nullptr: a step that reads no key
  const char* key;
  const char* fallback;  // nullptr: the default depends on the display (defaultOf)
  TPreferenceEffect effect;
};

// What one row read: the text (the default when the key is missing), and the
// number it holds (the default's number when it holds none).
struct TPreferenceRead {
  const TStartupPreference& row;
  std::string text;
  int number() const;
};

inline constexpr int kLastEarlyPreference = 79;
inline constexpr int kLastPreference = 81;

// Performs the rows firstRow..lastRow (with the steps that follow them) on
// the preferences file as it is now.
void fnReadStartupPreferences(int firstRow, int lastRow);

// The table itself, for tests.
const TStartupPreference* fnStartupPreferences(int& count);
