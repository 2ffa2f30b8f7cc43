#include "engine/rules/rule_params.h"

TRuleParams RuleParams{};
TSavedPileRules SavedPileRules{};
