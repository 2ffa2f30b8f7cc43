#include "catalogue/favorite_list.h"

#include "core/ini_file.h"
#include "core/text_utils.h"
#include "engine/board/column_text.h"

std::vector<TFavoriteEntry> fnReadFavorites(const TIniFile& prefs) {
  const TIniDocument document = prefs.document();
  std::vector<TFavoriteEntry> entries;
  for (int i = 0; i < 10000; ++i) {
    const std::string key = "Game" + fnZeroPadInt(i, 4);
    if (!document.valueExists("Favorite Games", key)) break;
    const std::string value = document.readString("Favorite Games", key, "");
    entries.push_back({fnStrToIntDef(fnColumnText(value, 1, 2), 1), fnStrToIntDef(fnColumnText(value, 3, 4), -1),
                       fnRTrimStr(fnColumnText(value, 7, 50))});
  }
  return entries;
}

std::vector<int> fnFavoriteCodes(const std::vector<TFavoriteEntry>& entries) {
  std::vector<int> codes;
  for (const auto& entry : entries) codes.push_back(entry.code);
  return codes;
}
