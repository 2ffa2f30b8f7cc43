#pragma once
// The names of the player's own and the add-on pictures that the register's
// look flags point at: the keys Customized_Cards_Set, Additional_Cards_Set,
// Customized_Deck, Additional_Deck, Customized_Background and
// Additional_Background of Cfg.dat. A preview or the random look puts a
// working copy in front of the file: the loaders then read their names from
// it, and what they would store after a failed picture stays in the register
// and the copy, so the player's stored choice is never overwritten.
#include <optional>
#include <string>

struct TLookNames {
  std::string customizedCardSet;
  std::string additionalCardSet;
  std::string customizedDeck;
  std::string additionalDeck;
  std::string customizedBackground;
  std::string additionalBackground;
  bool operator==(const TLookNames&) const = default;
};

// The six keys as Cfg.dat holds them.
TLookNames fnStoredLookNames();
// The working copy, or nothing when the loaders read the file.
std::optional<TLookNames> fnWorkingLookNames();
void fnSetWorkingLookNames(std::optional<TLookNames> names);

// A look preference of section "Preference" as the loaders see it: one of the
// six names from the working copy when it is set, else from the file.
std::string fnReadLookPreference(const char* key);
// Written to the file, or only to the working copy while one is set.
void fnWriteLookPreference(const char* key, const std::string& value);
