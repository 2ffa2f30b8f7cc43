#include "core/resource_names.h"

#include <gtest/gtest.h>

TEST(ResourceNames, PileMarkerNamesGiveTheirSuffixInAnyCase) {
  struct Case {
    const char* marker;
    const char* suffix;
  };
  const Case cases[] = {{"EmptyPosition", "001"},
                        {"Foundation12", "003"},
                        {"foundation", "004"},
                        {"FirstTableauAll", "004"},
                        {"STOCKDOWN", "005"},
                        {"Foundation11", "006"},
                        {"StockStop", "008"},
                        {"EmptyPositionJQK", "009"},
                        {"FoundationA", "010"},
                        {"Foundation13", "011"},
                        {"Foundation2", "012"},
                        {"fOUNDATION7", "017"},
                        {"Foundation10", "020"},
                        {"StockUp", "022"},
                        {"Position", "_TABLEAU"},
                        {"StockVisible", "_WASTE"},
                        {"Foundation1", ""},
                        {"Foundation14", ""},
                        {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(fnPileMarkerSuffix(c.marker), c.suffix) << c.marker;
}

TEST(ResourceNames, OnlySizeXBacksMarkersStripsAndJokerGoToTheAddOnLibrary) {
  for (const char* name : {"WX001", "dx011", "SHADOW_X1", "3D_BORDER_X2", "Joker_X"})
    EXPECT_TRUE(fnIsSizeXAddOnName(name)) << name;
  for (const char* name : {"CX001H", "WB001", "DB011", "SHADOW_B1", "JOKER_S", "X", ""})
    EXPECT_FALSE(fnIsSizeXAddOnName(name)) << name;
}

TEST(ResourceNames, PictureNamesAndSizes) {
  EXPECT_EQ(fnSuitPictureName('B', "004", 'H'), "CB004H");
  EXPECT_EQ(fnBackPictureName('M', "011"), "DM011");
  EXPECT_EQ(fnMarkerPictureName('N', "_WASTE"), "WN_WASTE");
  EXPECT_EQ(fnDepthEdgePictureName('S', 2), "3D_BORDER_S2");
  EXPECT_EQ(fnBackgroundPictureName(7), "B007");
  ASSERT_TRUE(fnFindCardSize('x'));
  EXPECT_EQ(fnFindCardSize('X')->width, 102);
  EXPECT_EQ(fnFindCardSize('L')->height, 32);
  EXPECT_FALSE(fnFindCardSize('Q'));
}
