#include "core/log.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace {

struct TLogCase {
  const char* name;
  const char* variable;  // nullptr: unset
  const char* topic;
  bool written;
};

void PrintTo(const TLogCase& c, std::ostream* out) { *out << c.name; }

class LogTest : public ::testing::TestWithParam<TLogCase> {
 protected:
  void TearDown() override {
    unsetenv("CORVANTA_LOG");
    fnReloadLogTopics();
  }
};

TEST_P(LogTest, WritesOnlyTheTopicsTheEnvironmentNames) {
  const TLogCase& c = GetParam();
  if (c.variable) setenv("CORVANTA_LOG", c.variable, 1);
  else unsetenv("CORVANTA_LOG");
  fnReloadLogTopics();
  testing::internal::CaptureStderr();
  fnLog(c.topic, "a guard");
  const std::string written = testing::internal::GetCapturedStderr();
  EXPECT_EQ(fnLogEnabled(c.topic), c.written);
  EXPECT_EQ(written, c.written ? "corvanta[" + std::string(c.topic) + "]: a guard\n" : "");
}

const TLogCase kCases[] = {
    {"OffByDefault", nullptr, "deal", false},
    {"EmptyIsOff", "", "deal", false},
    {"NamedTopic", "deal", "deal", true},
    {"OneOfSeveral", "layout,deal", "deal", true},
    {"OtherTopicStaysQuiet", "layout", "deal", false},
    {"NoPrefixMatch", "dea", "deal", false},
    {"AllTopics", "all", "layout", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, LogTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
