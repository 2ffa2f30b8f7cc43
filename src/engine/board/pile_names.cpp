#include "engine/board/pile_names.h"

#include "core/text_utils.h"

namespace {
bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

std::string fnFoundationPileName(int pileNumber) { return kFoundationPrefix + std::to_string(pileNumber); }
std::string fnTableauPileName(int pileNumber) { return kTableauPrefix + std::to_string(pileNumber); }
std::string fnReservePileName(int pileNumber) { return kReservePrefix + std::to_string(pileNumber); }

int fnPileNumberOfName(const std::string& name, const std::string& prefix, int count) {
  if (!startsWith(name, prefix)) return 0;
  const std::string digits = name.substr(prefix.size(), 2);
  if (digits.empty() || !fnIsAllDigits(digits)) return 0;
  const int number = fnStrToInt(digits);
  return number >= 1 && number <= count ? number : 0;
}

TPileKind fnPileKindOfName(const std::string& name) {
  if (startsWith(name, kTableauPrefix)) return pkTableau;
  if (startsWith(name, kFoundationPrefix)) return pkFoundation;
  if (startsWith(name, kReservePrefix)) return pkReserve;
  if (startsWith(name, kWasteName)) return pkWaste;
  if (startsWith(name, kStockName)) return pkStock;
  if (startsWith(name, "Waste")) return pkDiscard;
  return pkNone;
}

std::string fnPileNameOfLocation(TPileLocation where) {
  if (where == kLocStock) return kStockName;
  if (where == kLocWaste) return kWasteName;
  if (where == kLocDiscard) return kDiscardName;
  if (where >= 1) return fnTableauPileName(where);
  if (where <= -21) return fnReservePileName(-where - 20);
  if (where <= -1) return fnFoundationPileName(-where);
  return "";
}
