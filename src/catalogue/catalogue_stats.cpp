#include "catalogue/catalogue_stats.h"

#include <algorithm>

#include "core/ascii_case.h"
#include "core/cfg_file.h"
#include "core/text_utils.h"

TCatalogueStats CatalogueStats{.playerNames = fnPlayerNamesOfPreferences};

std::vector<std::string> fnPlayerNamesOfPreferences() {
  std::vector<std::string> names = fnCfgPlayerNamesWithCurrent();
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return fnAsciiLowerStr(a) < fnAsciiLowerStr(b); });
  return names;
}
