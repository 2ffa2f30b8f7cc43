#include "core/cfg_file.h"

#include <algorithm>
#include <utility>

#include "core/cfg_cut.h"
#include "core/cfg_file_size.h"
#include "core/cfg_register.h"
#include "core/cfg_write_failure.h"
#include "core/damaged_copy.h"
#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/messages.h"
#include "core/regular_file.h"
#include "core/text_utils.h"

std::string fnCfgFilePath() {
  std::string name = fnReadCfgField(m_CfgFileName);
  if (name.empty()) name = "Cfg.dat";  // the register is not set up yet
  return fnResolveFileName(DataFolder, name);
}

namespace {
bool writeFailureSaid = false;

}  // namespace

bool fnIsCfgFile(const std::string& path) { return path == fnCfgFilePath(); }

void fnNoteIniWriteFailure(const std::string& path, const std::string& reason) {
  if (!fnIsCfgFile(path) || std::exchange(writeFailureSaid, true)) return;
  fnShowInfoMsg("Your settings could not be saved in " + path + ": " + reason + ".\r\r" + fnKeptSettingsText());
}

std::string fnKeptSettingsText() {
  return "The program keeps your changes to the settings while it runs and saves them with the next change of the "
         "settings, or at Exit, as soon as the folder takes them. What the folder still refuses at Exit is lost, and "
         "a message box switched off meanwhile shows again at the next start.";
}

TIniFile fnCfgFile() { return TIniFile(fnCfgFilePath()); }

void fnSetCfgWriteFailureSaid(bool said) { writeFailureSaid = said; }

std::int64_t fnMostIniFileBytes(const std::string& path) {
  return fnIsCfgFile(path) ? kMostCfgFileBytes : kMostDataFileBytes;
}

std::string fnCfgReadString(const std::string& section, const std::string& key, const std::string& fallback) {
  return fnCfgFile().readString(section, key, fallback);
}

int fnCfgReadInteger(const std::string& section, const std::string& key, int fallback) {
  return fnCfgFile().readInteger(section, key, fallback);
}

TIniValues fnCfgReadSection(const std::string& section) { return fnCfgFile().document().sectionValues(section); }

namespace {
constexpr int kPlayerKeys = 20;
}  // namespace

std::vector<std::string> fnCfgPlayerNames() {
  const TIniDocument prefs = fnCfgFile().document();
  std::vector<std::string> names;
  for (int i = 1; i <= kPlayerKeys; ++i) {
    std::string name = prefs.readString("Users", "User" + fnZeroPadInt(i, 3), "");
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

std::vector<std::string> fnCfgPlayerNamesWithCurrent() {
  std::vector<std::string> names = fnCfgPlayerNames();
  // Preferences that could not be saved lose the list, not the player.
  const std::string current = fnTrimStr(fnReadCfgField(m_PlayerName));
  if (!current.empty() && names.size() < static_cast<std::size_t>(kPlayerKeys) &&
      std::find(names.begin(), names.end(), current) == names.end())
    names.push_back(current);
  return names;
}

bool fnCfgWriteString(const std::string& section, const std::string& key, const std::string& value) {
  return fnCfgFile().writeString(section, key, value);
}

bool fnCfgWriteInteger(const std::string& section, const std::string& key, int value) {
  return fnCfgFile().writeInteger(section, key, value);
}

bool fnCfgEraseKey(const std::string& section, const std::string& key) { return fnCfgFile().eraseKey(section, key); }

bool fnWriteRefusedSettings() { return fnCfgFile().writeRefused(); }

std::optional<std::string> fnMendCutCfgBytes(const std::string& bytes) {
  const std::vector<TByteLine> lines = fnByteLines(bytes);
  if (lines.empty() || lines.back().end != lines.back().next) return std::nullopt;
  const std::string last = fnTrimStr(bytes.substr(lines.back().begin));
  const bool cut = last.starts_with("[")
                       ? last.find(']') == std::string::npos
                       : !last.empty() && !last.starts_with(";") && last.find('=') == std::string::npos;
  if (!cut) return std::nullopt;
  return bytes.substr(0, lines.back().begin);
}

void fnMendCutCfgFile() {
  const std::string path = fnCfgFilePath();
  std::string bytes;
  if (!fnReadFileBytes(path, bytes)) return;
  const auto mended = fnMendCutCfgBytes(bytes);
  if (!mended) return;
  const auto copy = fnWriteDamagedCopy(path, bytes);
  fnShowInfoMsg(fnDamagedFileText(
      "settings", path, "its last line is cut short. What is cut off cannot be read and is left out from now on.",
      copy));
  if (copy && !fnWriteFileAtomic(path, *mended)) fnNoteIniWriteFailure(path, "it cannot be replaced");
}
