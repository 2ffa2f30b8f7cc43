// The shared table of lifts through the headless driver; the mouse plays
// the same table on the real table (tests/input/lift_table_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "driver_table.h"
#include "support/lay_board.h"
#include "support/lift_cases.h"

namespace {

class DriverLiftTest : public ::testing::TestWithParam<TLiftCase> {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }
};

TEST_P(DriverLiftTest, AnswersAsTheMouseDoes) {
  const TLiftCase& c = GetParam();
  TDriverSession driver;
  const std::string dealt = driver.run(std::string("game \"") + c.game + "\"\ndeal 1\nautoplay off\n");
  ASSERT_NE(dealt.find("deal "), std::string::npos) << dealt;
  fnLayBoard(c.board);
  const std::string drop = std::string("drop ") + c.pile + " " + std::to_string(c.count) + " " + c.kind + " " +
                           std::to_string(c.index) + "\n";
  EXPECT_EQ(driver.run(drop), c.moves ? "ok\n" : "refused\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, DriverLiftTest, ::testing::ValuesIn(kLiftCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
