#include "engine/deal/deal_number.h"

#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/deal/random_numbers.h"
#include "engine/ports/shell_services.h"

std::string fnNormalizeDealNumber(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return fnRightChars(std::string(kDealNumberDigits, '0') + digits, kDealNumberDigits);
}

std::string fnCurrentDealNumber() {
  const std::string stored = fnReadCfgField(m_DealNumber);
  const std::string number = fnNormalizeDealNumber(stored);
  if (number != stored) fnWriteCfgField(m_DealNumber, number);
  return number;
}

std::string fnNewGameNumber() {
  const long long a = fnRandomInt(0, 9999998);
  const long long b = fnRandomInt(0, 999998);
  const std::string number = fnRightChars(fnZeroPadInt(a * b, kDealNumberDigits), kDealNumberDigits);
  fnWriteCfgField(m_DealNumber, number);
  fnShellServices().updateMainCaption();
  return number;
}
