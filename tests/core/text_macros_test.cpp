#include "core/text_macros.h"

#include <gtest/gtest.h>

#include "core/build_constants.h"

TEST(ExpandTextMacros, ReplacesTheFirstOfEachPlaceholder) {
  const std::string title = std::string(build::kProductName) + " " + build::kYear;
  const std::string games = std::to_string(build::kBuiltInGameCount);
  const std::string second = std::to_string(build::kSecondGameCount);
  const struct {
    const char* text;
    std::string expected;
  } cases[] = {
      {"About [Program]", "About " + title},
      {"[Program_sw] setup", title + " setup"},
      {"[GameNum_sw] games", games + " games"},
      {"plus [GameNum_fw]", "plus " + second},
      {"[Program] and [Program]", title + " and [Program]"},
      {"[GameNum_sw]/[GameNum_sw]", games + "/[GameNum_sw]"},
      {"[Program_sw][Program][GameNum_fw][GameNum_sw]", title + title + second + games},
      {"No placeholder, [Program", "No placeholder, [Program"},
      {"[program]", "[program]"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(fnExpandTextMacros(c.text), c.expected) << c.text;
}
