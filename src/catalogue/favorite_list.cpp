/*
 * Converts the favorites between numbered preference keys and a list of entries. Changes go
 * through the whole list: it is read, altered in memory and written back with fresh numbers, which
 * keeps the keys free of gaps. The migration writes the same value layout straight from the old
 * section.
 */
#include "catalogue/favorite_list.h"

#include "core/ini_file.h"
#include "core/text_utils.h"
#include "engine/board/column_text.h"
#include "engine/board/main_game.h"

namespace {

constexpr const char* kOldSection = "Favourite Games";
constexpr int kMostEntries = 10000;

std::string entryKey(int index) { return "Game" + fnZeroPadInt(index, 4); }

}  // namespace

std::vector<TFavoriteEntry> fnReadFavorites(const TIniFile& prefs) {
  const TIniDocument document = prefs.document();
  std::vector<TFavoriteEntry> entries;
  // Reading ends at the first missing or empty key, so entries behind a gap would not be seen.
  for (int i = 0; i < kMostEntries; ++i) {
    const std::string key = entryKey(i);
    if (!document.valueExists(kFavoritesSection, key)) break;
    const std::string value = document.readString(kFavoritesSection, key, "");
    if (value.empty()) break;
    // "018000My Game" gives level 1, code 8000 and caption "My Game". An unreadable level falls
    // back to the top level, an unreadable code to -1, which makes the entry a folder.
    entries.push_back({fnStrToIntDef(fnColumnText(value, 1, 2), 1), fnStrToIntDef(fnColumnText(value, 3, 4), -1),
                       fnRTrimStr(fnColumnText(value, 7, 50))});
  }
  return entries;
}

std::string fnFavoriteValue(const TFavoriteEntry& entry) {
  return fnZeroPadInt(entry.level, 2) + fnZeroPadInt(entry.code, 4) + entry.caption;
}

bool fnWriteFavorites(TIniFile& prefs, const std::vector<TFavoriteEntry>& entries) {
  TIniValues values;
  for (size_t i = 0; i < entries.size(); ++i)
    values.emplace_back(entryKey(static_cast<int>(i)), fnFavoriteValue(entries[i]));
  // The section is erased first because a shorter list would leave old keys behind: going from
  // five entries to four, Game0004 would survive and be read again.
  if (!prefs.eraseSection(kFavoritesSection)) return false;
  return values.empty() || prefs.writeValues(kFavoritesSection, values);
}

std::vector<int> fnFavoriteCodes(const std::vector<TFavoriteEntry>& entries) {
  std::vector<int> codes;
  for (const auto& entry : entries) codes.push_back(entry.code);
  return codes;
}

bool fnRemoveFavoriteGame(TIniFile& prefs, int code) {
  std::vector<TFavoriteEntry> entries = fnReadFavorites(prefs);
  const auto before = entries.size();
  // The test for 0 or more protects folders, whose negative codes are shared: a call with -11 must
  // not take out all loaded folders.
  std::erase_if(entries, [code](const TFavoriteEntry& entry) { return entry.code >= 0 && entry.code == code; });
  if (entries.size() == before) return false;
  fnWriteFavorites(prefs, entries);
  return true;
}

void fnMigrateFavorites(TIniFile& prefs) {
  const TIniDocument document = prefs.document();
  TIniValues values;
  for (int i = 0; i < 1000; ++i) {
    const std::string name = document.readString(kOldSection, "Game" + fnZeroPadInt(i, 3), "");
    if (name.empty()) break;
    values.emplace_back(entryKey(i), "01" + fnZeroPadInt(MainGame.GameCodeOfName(name), 4) + fnPadRightStr(name, 50));
  }
  if (values.empty()) return;
  // The old section goes only after the new one is written, so a failed write leaves the names for
  // another attempt. Once it is gone, the loop finds nothing and the function returns early.
  if (prefs.writeValues(kFavoritesSection, values)) prefs.eraseSection(kOldSection);
}
