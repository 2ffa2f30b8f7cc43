#include "engine/rules/rule_param_names.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/rules/rule_params.h"

namespace {

// Every number has at most one name, every name one entry, and the look-up
// by name and pile answers the number back.
TEST(RuleParamNamesTest, NamesAndNumbersAgree) {
  std::set<std::string> names;
  std::vector<int> owners(kRuleParamCount, 0);
  for (const auto& entry : fnRuleParamNames()) {
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    for (int pile = 1; pile <= entry.count; ++pile) {
      const int number = entry.first + pile - 1;
      ASSERT_GE(number, 1) << entry.name;
      ASSERT_LE(number, kLastRuleParam) << entry.name;
      EXPECT_EQ(++owners[static_cast<size_t>(number)], 1) << "parameter " << number;
      EXPECT_EQ(fnRuleParamNumber(entry.name, entry.count == 1 ? 0 : pile), number);
      EXPECT_EQ(fnRuleParamLabel(number).size(), 12u);
    }
  }
  EXPECT_EQ(fnRuleParamNumber("TableauBuildRule", 40), 254);
  EXPECT_EQ(fnRuleParamNumber("TableauBuildRule", 41), -1);
  EXPECT_EQ(fnRuleParamNumber("SpecialGameCode", 0), rpSpecialGameCode);
  EXPECT_EQ(fnRuleParamNumber("rpSpecialGameCode", 0), -1);
}

}  // namespace
