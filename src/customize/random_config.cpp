#include "customize/random_config.h"

#include <filesystem>
#include <system_error>

#include "core/data_folder.h"
#include "core/file_utils.h"

TIniDocument fnRandomConfig() { return TIniFile(DataFolder + kRandomConfigFile).document(); }

bool fnSaveRandomConfig(const std::vector<std::pair<std::string, TIniValues>>& sections) {
  // Refused, the lists are kept for the run as the preferences are.
  const bool saved = TIniFile(DataFolder + kRandomConfigFile).keptWhenRefused().edit([&](TIniDocument& rnd) {
    rnd.writeString("Version", "V01", "1900");
    for (const auto& [section, values] : sections) {
      rnd.eraseSection(section);
      for (const auto& [key, value] : values) rnd.writeString(section, key, value);
    }
  });
  if (!saved) return false;
  const std::string marker = DataFolder + kRandomReadFile;
  std::error_code ec;
  if (std::filesystem::exists(marker, ec)) return true;
  try {
    fnCreateEmptyFile(marker);
  } catch (const std::system_error&) {
    // Without the marker the next start builds the lists again: nothing is lost.
  }
  return true;
}
