#include <gtest/gtest.h>

#include "core/codec_constants.h"
#include "core/encoders.h"
#include "corvanta-games/pile_tips.h"

namespace {

TEST(PileTipsSourceTest, LinesBecomeScrambledKeysAndValuesOfKnownGames) {
  std::vector<std::string> lines, errors;
  ASSERT_TRUE(
      fnBuildPileTips({"# comment", "", "7 T000 = Build as you like", "2 RD00 = Cell,04"}, {2, 7}, lines, errors));
  ASSERT_EQ(lines.size(), 2u);
  const auto plain = [](const std::string& line) {
    const size_t equals = line.find('=');
    return fnUnscrambleText(line.substr(0, equals), codec::kPileTipsKey) + "=" +
           fnUnscrambleText(line.substr(equals + 1), codec::kPileTipsKey);
  };
  EXPECT_EQ(plain(lines[0]), "0002RD00=Cell,04");
  EXPECT_EQ(plain(lines[1]), "0007T000=Build as you like");
}

TEST(PileTipsSourceTest, FaultsAreReportedLineByLine) {
  std::vector<std::string> lines, errors;
  EXPECT_FALSE(fnBuildPileTips({"9 R000 = no such game", "2 X000 = bad kind", "2 RD00 = no comma", "2 R000 = a",
                                "2 R000 = twice", "2 R001 = caf\xe9"},
                               {2}, lines, errors));
  ASSERT_EQ(errors.size(), 5u);
  EXPECT_NE(errors[0].find("line 1: no game has code 9"), std::string::npos);
  EXPECT_NE(errors[1].find("line 2"), std::string::npos);
  EXPECT_NE(errors[2].find("name,count"), std::string::npos);
  EXPECT_NE(errors[3].find("line 5"), std::string::npos);
  EXPECT_NE(errors[4].find("printable"), std::string::npos);
}

}  // namespace
