/*
 * Keeps one table from game code to press routines, filled by registration and read by lookup of
 * the current game's code.
 */
#include "special/special_codes.h"

#include <map>

#include "engine/rules/rule_params.h"

namespace {
std::map<int, TSpecialCodeRoutines>& entries() {
  // Created on first use, so registration works whatever the start-up order.
  static std::map<int, TSpecialCodeRoutines> table;
  return table;
}
}  // namespace

void fnRegisterSpecialCodes(std::initializer_list<int> codes, const TSpecialCodeRoutines& routines) {
  for (const int code : codes) {
    TSpecialCodeRoutines& entry = entries()[code];
    if (routines.cardPress) entry.cardPress = routines.cardPress;
    if (routines.selectionPress) entry.selectionPress = routines.selectionPress;
  }
}

const TSpecialCodeRoutines& fnSpecialCodeRoutines(int code) {
  // Shared empty entry, so a lookup adds nothing to the table.
  static const TSpecialCodeRoutines none;
  const auto found = entries().find(code);
  return found == entries().end() ? none : found->second;
}

const TSpecialCodeRoutines& fnCurrentSpecialRoutines() { return fnSpecialCodeRoutines(fnRuleParam(rpSpecialGameCode)); }
