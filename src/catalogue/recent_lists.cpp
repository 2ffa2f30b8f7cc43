#include "catalogue/recent_lists.h"

#include <algorithm>

#include "core/ini_file.h"
#include "core/text_utils.h"

namespace {

constexpr const char* kGamesSection = "Last Played Games";
constexpr const char* kNumbersSection = "Game_Numbers";

std::string keyOf(int index) { return "Game0" + fnZeroPadInt(index + 1, 2); }

std::vector<std::string> readList(const TIniFile& prefs, const char* section) {
  const TIniDocument document = prefs.document();
  std::vector<std::string> values;
  for (int i = 0; i < kRecentListSize; ++i) values.push_back(document.readString(section, keyOf(i), ""));
  return values;
}

void writeList(TIniFile& prefs, const char* section, const std::vector<std::string>& values) {
  TIniValues keys;
  for (int i = 0; i < kRecentListSize; ++i)
    keys.emplace_back(keyOf(i), i < static_cast<int>(values.size()) ? values[static_cast<size_t>(i)] : "");
  prefs.writeValues(section, keys);
}

std::vector<std::string> upToFirstEmpty(std::vector<std::string> values) {
  values.erase(std::find(values.begin(), values.end(), std::string()), values.end());
  return values;
}

}  // namespace

void fnAddRecentDealNumber(TIniFile& prefs, const std::string& number) {
  if (number.empty()) return;
  std::vector<std::string> values = readList(prefs, kNumbersSection);
  std::erase(values, number);
  values.insert(values.begin(), number);
  writeList(prefs, kNumbersSection, values);
}

bool fnAddLastPlayedGame(TIniFile& prefs, int code) {
  const std::string entry = fnZeroPadInt(code, 4);
  std::vector<std::string> values = readList(prefs, kGamesSection);
  if (std::find(values.begin(), values.end(), entry) != values.end()) return false;
  values.insert(values.begin(), entry);
  writeList(prefs, kGamesSection, values);
  return true;
}

void fnRemoveLastPlayedGame(TIniFile& prefs, int code) {
  std::vector<std::string> values = readList(prefs, kGamesSection);
  const auto found = std::find_if(values.begin(), values.end(),
                                  [code](const std::string& v) { return !v.empty() && fnStrToIntDef(v, -1) == code; });
  if (found == values.end()) return;
  values.erase(found);
  writeList(prefs, kGamesSection, values);
}

std::vector<int> fnLastPlayedGames(const TIniFile& prefs) {
  std::vector<int> codes;
  for (const auto& value : upToFirstEmpty(readList(prefs, kGamesSection))) codes.push_back(fnStrToIntDef(value, -1));
  return codes;
}

std::vector<std::string> fnRecentDealNumbers(const TIniFile& prefs) {
  return upToFirstEmpty(readList(prefs, kNumbersSection));
}
