#pragma once
// The chooser's fixed group tree, its 28 game-type rows with their pictures,
// the feature levels and the names of the tree pictures. A node's code is a
// game code (0 or more) or, negative, a group or hint code.
#include <array>
#include <string>
#include <vector>

inline constexpr int kPlaceholderCode = -1;
inline constexpr int kAddFavoriteHintCode = -2;
inline constexpr int kCustomizeHintCode = -3;
inline constexpr int kFavoriteFolderCode = -11;
inline constexpr int kCustomGamesGroup = -2070;
inline constexpr int kNewGamesGroup = -2080;
inline constexpr int kGameTypeGroup = -2020;
inline constexpr int kOtherGroups = -2090;
inline constexpr int kOriginalGamesGroup = -209010;
inline constexpr int kChildrenGamesGroup = -209020;
inline constexpr int kSpiderTypeGroup = -202050;
inline constexpr int kDefaultGroupToOpen = -30;

// Pictures of the image list used outside the type rows.
inline constexpr int kClosedGroupPicture = 0;
inline constexpr int kOpenGroupPicture = 1;
inline constexpr int kHintPicture = 4;
inline constexpr int kClosedFolderPicture = 7;
inline constexpr int kOpenFolderPicture = 8;
inline constexpr int kCustomGamePicture = 23;

struct TTypeRow {
  int groupCode;  // 0: the custom games have no group node of this kind
  int typeCode;
  int plain;
  int won;
  int notWon;
  int notPlayed;
};

const std::array<TTypeRow, 28>& fnTypeTable();
// nullptr when no row has that type or group code.
const TTypeRow* fnTypeRowOfType(int typeCode);
const TTypeRow* fnTypeRowOfGroup(int groupCode);

// Resource name of a type's picture; empty for a code without one.
std::string fnGameTypeKey(int typeCode);
// The 130 pictures of the trees' image list, in index order.
std::vector<std::string> fnTreePictureNames();

struct TGroupNode {
  std::string text;
  int code = 0;
  int closedPicture = kClosedGroupPicture;
  int openPicture = kOpenGroupPicture;
  // Text of the placeholder child that marks the group as not yet filled;
  // empty when the group has no placeholder.
  std::string placeholder;
  std::vector<TGroupNode> children;
};

// The root nodes of the group tree, in order.
const std::vector<TGroupNode>& fnChooserGroupTree();

// A feature level puts a game in its group when parameter = value.
struct TFeatureLevel {
  int groupCode;
  int parameter;
  int value;
};
// nullptr when the code is not one of the sixteen feature levels.
const TFeatureLevel* fnFeatureLevelOfGroup(int groupCode);

// Picture of a game node: the row's plain picture unless won and lost are
// shown, else by the player's status (1 won, 2 played and never won, 0 never
// played). -1 leaves the node's picture as it is.
int fnGameNodePicture(const TTypeRow& row, bool showWonLost, int playedStatus);
