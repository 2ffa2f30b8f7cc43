#include "catalogue/catalogue_stats.h"

#include <algorithm>

#include "core/ascii_case.h"
#include "core/cfg_file.h"
#include "core/text_utils.h"

TCatalogueStats CatalogueStats{.playerNames = fnPlayerNamesOfPreferences};

std::vector<std::string> fnPlayerNamesOfPreferences() {
  const TIniDocument prefs = fnCfgFile().document();
  std::vector<std::string> names;
  for (int i = 1; i <= 20; ++i) {
    const std::string name = prefs.readString("Users", "User" + fnZeroPadInt(i, 3), "");
    if (!name.empty()) names.push_back(name);
  }
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return fnAsciiLowerStr(a) < fnAsciiLowerStr(b); });
  return names;
}
