/*
 * Sends reads and writes of the six picture names to the configuration file or, while one is set,
 * to a working copy in memory. One table ties each key to its member, and both the key lookup and
 * the reading of the stored names walk it.
 */
#include "render/look_names.h"

#include "core/ascii_case.h"
#include "core/cfg_file.h"

namespace {

constexpr const char* kPreference = "Preference";

std::optional<TLookNames> working;

struct TNameKey {
  const char* key;
  std::string TLookNames::*member;
};
constexpr TNameKey kNameKeys[] = {
    {"Customized_Cards_Set", &TLookNames::customizedCardSet},
    {"Additional_Cards_Set", &TLookNames::additionalCardSet},
    {"Customized_Deck", &TLookNames::customizedDeck},
    {"Additional_Deck", &TLookNames::additionalDeck},
    {"Customized_Background", &TLookNames::customizedBackground},
    {"Additional_Background", &TLookNames::additionalBackground},
};

// Null for a key outside the six; callers test it before using the member.
std::string TLookNames::*memberOf(const char* key) {
  for (const auto& each : kNameKeys)
    if (fnSameText(each.key, key)) return each.member;
  return nullptr;
}

}  // namespace

TLookNames fnStoredLookNames() {
  const TIniDocument cfg = fnCfgFile().document();
  TLookNames names;
  for (const auto& each : kNameKeys) names.*each.member = cfg.readString(kPreference, each.key, "");
  return names;
}

std::optional<TLookNames> fnWorkingLookNames() { return working; }

void fnSetWorkingLookNames(std::optional<TLookNames> names) { working = std::move(names); }

std::string fnReadLookPreference(const char* key) {
  const auto member = memberOf(key);
  // Other keys are read from the file even while a copy is set.
  if (working && member) return (*working).*member;
  return fnCfgReadString(kPreference, key, "");
}

void fnWriteLookPreference(const char* key, const std::string& value) {
  if (!working) {
    fnCfgWriteString(kPreference, key, value);
    return;
  }
  // With a copy set, a key outside the six is written neither to the copy nor to the file.
  if (const auto member = memberOf(key)) (*working).*member = value;
}
