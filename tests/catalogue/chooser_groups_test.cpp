/*
 * Checks the tables behind the game chooser's tree: picture names, type rows and groups. Picture
 * numbers in a type row are indexes into the list of names, and groups lead to type rows by their
 * code, so the tests follow these links and catch a table that was changed without the others.
 */
#include "catalogue/chooser_groups.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ChooserGroupsTest, EveryTypeRowNamesItsOwnPictures) {
  const std::vector<std::string> names = fnTreePictureNames();
  ASSERT_EQ(names.size(), 130u);
  for (const TTypeRow& row : fnTypeTable()) {
    const std::string key = fnGameTypeKey(row.typeCode);
    ASSERT_FALSE(key.empty()) << row.typeCode;
    // The four pictures of a type share its key and differ by suffix, so a wrong index in a row
    // shows up as a wrong name.
    EXPECT_EQ(names[static_cast<size_t>(row.plain)], key);
    EXPECT_EQ(names[static_cast<size_t>(row.won)], key + "_WIN");
    EXPECT_EQ(names[static_cast<size_t>(row.notWon)], key + "_NOWIN");
    EXPECT_EQ(names[static_cast<size_t>(row.notPlayed)], key + "_NOPLAYED");
  }
  EXPECT_EQ(fnGameTypeKey(5), "TREE5_KLONDIKE_TYPE");
  EXPECT_EQ(fnGameTypeKey(1), "");
  // This picture is outside the key and suffix pattern checked above, so its position is pinned
  // separately.
  EXPECT_EQ(names[35], "TREE5_ORIGINAL_TYPE");
}

TEST(ChooserGroupsTest, TypeGroupsMatchTheTypeRows) {
  const auto& tree = fnChooserGroupTree();
  ASSERT_EQ(tree.size(), 5u);
  EXPECT_EQ(tree[0].code, kCustomGamesGroup);
  EXPECT_EQ(tree[4].placeholder, "Nil");
  const TGroupNode& types = tree[1];
  ASSERT_EQ(types.code, kGameTypeGroup);
  ASSERT_EQ(types.children.size(), 27u);
  std::set<int> typeCodes;
  for (const auto& group : types.children) {
    const TTypeRow* row = fnTypeRowOfGroup(group.code);
    ASSERT_NE(row, nullptr) << group.text;
    typeCodes.insert(row->typeCode);
    EXPECT_EQ(group.placeholder, "nil");
  }
  // A set drops duplicates, so 27 codes from 27 groups means no two groups lead to the same type.
  EXPECT_EQ(typeCodes.size(), 27u);
  EXPECT_EQ(fnTypeRowOfGroup(0), nullptr);
  EXPECT_EQ(fnTypeRowOfType(800)->plain, kCustomGamePicture);
}

// Without won and lost shown, the status is ignored and the plain picture 15 is used. With it,
// statuses 1, 2 and 0 each have their own picture and other values, such as 3 or -1, give -1.
TEST(ChooserGroupsTest, GamePictureFollowsWonLostAndPlayer) {
  const TTypeRow& klondike = *fnTypeRowOfType(5);
  const struct {
    bool showWonLost;
    int status;
    int picture;
  } cases[] = {
      {false, 1, 15}, {false, 2, 15}, {true, 1, 45}, {true, 2, 66}, {true, 0, 91}, {true, 3, -1}, {true, -1, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fnGameNodePicture(klondike, c.showWonLost, c.status), c.picture) << c.showWonLost << " " << c.status;
}

}  // namespace
