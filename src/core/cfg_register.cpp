#include "core/cfg_register.h"

#include <utility>

#include "core/text_utils.h"

TCfgRegister CfgRegister;

namespace {
constexpr size_t kStringWidth = 250;

// The string that holds pos, and the 0-based index of pos within it
// (positions 250 and 500 are never used; they fall on their string's start).
std::string* locate(int pos, size_t& index) {
  int first = 0;
  std::string* target = nullptr;
  if (pos >= 1 && pos <= 249) {
    first = 1;
    target = &CfgRegister.strings[0];
  } else if (pos >= 250 && pos <= 499) {
    first = 251;
    target = &CfgRegister.strings[1];
  } else if (pos >= 500 && pos <= 999) {
    first = 501;
    target = &CfgRegister.strings[2];
  } else {
    return nullptr;
  }
  index = pos > first ? static_cast<size_t>(pos - first) : 0;
  return target;
}
}  // namespace

void fnWriteCfgField(int pos, int len, const std::string& value) {
  size_t index = 0;
  std::string* target = locate(pos, index);
  if (!target || len <= 0) return;
  const std::string field = fnPadRightStr(fnLTrimStr(value), len);
  if (target->size() < index) target->resize(index, ' ');
  const std::string after = index + field.size() < target->size() ? target->substr(index + field.size()) : "";
  *target = target->substr(0, index) + field + after;
}

std::string fnReadCfgField(int pos, int len) {
  size_t index = 0;
  const std::string* source = locate(pos, index);
  if (!source || len <= 0 || index >= source->size()) return {};
  return fnRTrimStr(source->substr(index, static_cast<size_t>(len)));
}

void fnResetCfgRegister(bool reset) {
  if (!reset) return;
  for (auto& s : CfgRegister.strings) s.assign(kStringWidth, ' ');
  fnWriteCfgField(m_CfgFileName, "Cfg.dat");
}

void fnInitCfgRegister() { fnResetCfgRegister(true); }

TCfgRegister fnFreshCfgRegister() {
  TCfgRegister fresh;
  std::swap(fresh, CfgRegister);
  fnInitCfgRegister();
  std::swap(fresh, CfgRegister);
  return fresh;
}

void fnDoneCfgRegister() { fnResetCfgRegister(false); }

void fnClearSessionCounters() {
  fnWriteCfgField(m_SessionWon, "0000");
  fnWriteCfgField(m_SessionLost, "0000");
}
