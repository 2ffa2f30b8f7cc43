#pragma once
// The preferences file: DataFolder + the name held in m_CfgFileName. Each call
// opens the file, reads or writes, and closes it again.
#include <string>
#include <vector>

#include "core/ini_file.h"

std::string fnCfgFilePath();
TIniFile fnCfgFile();

std::string fnCfgReadString(const std::string& section, const std::string& key, const std::string& fallback);
int fnCfgReadInteger(const std::string& section, const std::string& key, int fallback);
TIniValues fnCfgReadSection(const std::string& section);
// The names of the player list (User001..User020), in list order, blanks left out.
std::vector<std::string> fnCfgPlayerNames();
// The list a window offers: the current player is among them, last when the
// file does not hold it (a data folder that cannot be written).
std::vector<std::string> fnCfgPlayerNamesWithCurrent();
// False when the file could not be written (it is then left as it was).
bool fnCfgWriteString(const std::string& section, const std::string& key, const std::string& value);
bool fnCfgWriteInteger(const std::string& section, const std::string& key, int value);
bool fnCfgEraseKey(const std::string& section, const std::string& key);
// The settings the data folder refused earlier in the run, written now; true
// when none waits any more.
bool fnWriteRefusedSettings();
// What becomes of settings the data folder refuses, told wherever a refusal is.
std::string fnKeptSettingsText();
