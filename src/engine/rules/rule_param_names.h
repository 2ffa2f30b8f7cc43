#pragma once
// Readable names of the rule parameters, as the game sources spell them: the
// constant's name without "rp" (a range in the singular, one entry per pile).
#include <span>
#include <string>

struct TRuleParamName {
  const char* name;
  int first;  // parameter number of the single value, or of pile 1
  int count;  // 1, or the number of piles of a range
};

std::span<const TRuleParamName> fnRuleParamNames();

// Number named by `name`; pile counts from 1 and is 0 for a single value.
// -1 when the name is unknown, the pile is out of its range, or a range is
// named without a pile (or a single value with one).
int fnRuleParamNumber(const std::string& name, int pile);

// Short fixed label of a number ("TableauC  7" style), 12 characters.
std::string fnRuleParamLabel(int number);
