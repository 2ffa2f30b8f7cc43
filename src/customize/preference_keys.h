#pragma once
// How the Customize dialog reads and writes its preferences: "Y"/"N" flags
// in section "Preference" of Cfg.dat, most of them mirrored in the register.
#include <string>

#include "core/cfg_register.h"
#include "core/ini_file.h"

inline constexpr const char* kPreferenceSection = "Preference";
inline constexpr const char* kAutoplaySection = "Autoplay";

inline std::string fnYesNo(bool flag) { return flag ? "Y" : "N"; }

// A flag key of the preferences; an empty value is neither "Y" nor "N".
inline bool fnPrefUnlessN(const TIniDocument& cfg, const char* key, const char* fallback) {
  return cfg.readString(kPreferenceSection, key, fallback) != "N";
}
inline bool fnPrefWhenY(const TIniDocument& cfg, const char* key, const char* fallback) {
  return cfg.readString(kPreferenceSection, key, fallback) == "Y";
}

// Writes the flag to its key and, where it has one, to its register position.
inline void fnStoreFlag(TIniDocument& cfg, const char* key, bool flag) {
  cfg.writeString(kPreferenceSection, key, fnYesNo(flag));
}
inline void fnStoreFlag(TIniDocument& cfg, const char* key, bool flag, CfgField field) {
  fnStoreFlag(cfg, key, flag);
  fnWriteCfgField(field, fnYesNo(flag));
}
