#pragma once
// Names of the pictures, sounds and cursors in the resource libraries. The
// library generator and the program both build names here, so they cannot drift.
#include <array>
#include <optional>
#include <string>
#include <string_view>

struct TCardSizeSpec {
  char letter;
  int width;
  int height;
};

// Table sizes first, then L, the chooser's miniatures.
inline constexpr std::array<TCardSizeSpec, 6> kCardSizes{
    {{'N', 49, 66}, {'M', 59, 80}, {'B', 71, 96}, {'S', 85, 115}, {'X', 102, 138}, {'L', 25, 32}}};
inline constexpr std::string_view kTableSizeLetters = "NMBSX";
std::optional<TCardSizeSpec> fnFindCardSize(char letter);

inline constexpr std::string_view kSuitLetters = "HDCS";
inline constexpr std::array<const char*, 3> kBuiltInCardSets{"001", "003", "004"};
inline constexpr int kBuiltInBackCount = 29;
// Backs that exist at every size; the others are stretched from size B.
inline constexpr std::array<const char*, 2> kBacksAtEverySize{"011", "029"};
// Marker suffixes "001".."022" plus the two named ones.
inline constexpr int kNumberedMarkerCount = 22;
inline constexpr std::array<const char*, 2> kNamedMarkerSuffixes{"_TABLEAU", "_WASTE"};
inline constexpr int kDefaultBackgroundNumber = 323;

inline constexpr std::array<const char*, 22> kSoundNames{
    "Splash",     "New",      "Restart", "Shuffle", "Redeal",  "Red_no_a", "Stock",     "Tableau",
    "Foundation", "Autoplay", "Eddy",    "Pairing", "Face_up", "card_up",  "card_down", "Undo",
    "Redo",       "Reorder",  "Won",     "Hi-Scor", "Scores",  "About"};
// Playing this name stops the current sound; it is never a resource.
inline constexpr const char* kStopSoundName = "_tmp_stop_";

struct TCursorSpec {
  int number;
  const char* name;
};
inline constexpr std::array<TCursorSpec, 12> kCursorSpecs{{{10, "CUR_ARROW1A"},
                                                           {11, "CUR_ARROW2A"},
                                                           {12, "CUR_RIGHT_HAND1A"},
                                                           {13, "CUR_RIGHT_HAND2A"},
                                                           {14, "CUR_LEFT_HAND1A"},
                                                           {15, "CUR_LEFT_HAND2A"},
                                                           {20, "CUR_ARROW1B"},
                                                           {21, "CUR_ARROW2B"},
                                                           {22, "CUR_RIGHT_HAND1B"},
                                                           {23, "CUR_RIGHT_HAND2B"},
                                                           {24, "CUR_LEFT_HAND1B"},
                                                           {25, "CUR_LEFT_HAND2B"}}};
// The PNG text key that carries a cursor's hot spot as "x,y".
inline constexpr const char* kHotSpotKey = "HotSpot";

inline constexpr std::array<const char*, 4> kSuitIconNames{"SUIT_HEARTS", "SUIT_DIAMONDS", "SUIT_CLUBS", "SUIT_SPADES"};
inline constexpr std::array<const char*, 2> kPausePictureNames{"BMP_PAUSE_1", "BMP_PAUSE_2"};

// Library files, relative to the program folder.
inline constexpr const char* kMainLibraryFile = "COR.RGF";
inline constexpr const char* kAddOnFolder = "plus";
inline constexpr const char* kSizeXLibraryFile = "CorAdd.rgf";
inline constexpr const char* kCardSetLibraryFile = "c01.rgf";
inline constexpr const char* kDeckLibraryFile = "d01.rgf";
inline constexpr const char* kBackgroundLibraryFile = "b01.rgf";
inline constexpr const char* kCardSetCatalogFile = "c01.dat";
inline constexpr const char* kDeckCatalogFile = "d01.dat";
inline constexpr const char* kBackgroundCatalogFile = "b01.dat";
// The skin list and archive, in the program folder and, as K01, in plus/.
inline constexpr const char* kSkinListFile = "cork.dat";
inline constexpr const char* kSkinArchiveFile = "cork.rgf";
inline constexpr const char* kAddOnSkinListFile = "K01.dat";
inline constexpr const char* kAddOnSkinArchiveFile = "K01.rgf";
// The add-on set that gives the standard faces at size X.
inline constexpr const char* kExtraLargeStandardSetKey = "B_CLASSIC_EXTRA_LARGE_1";

std::string fnSuitPictureName(char size, std::string_view set, char suit);
std::string fnJokerPictureName(char size);
std::string fnBackPictureName(char size, std::string_view back);
std::string fnMarkerPictureName(char size, std::string_view suffix);
std::string fnShadowPictureName(char size, int edge);
std::string fnDepthEdgePictureName(char size, int edge);
std::string fnBackgroundPictureName(int number);
std::string fnThreeDigits(int number);
// Suffix of a pile marker name ("StockUp", "Foundation7", any case); empty when unknown.
std::string fnPileMarkerSuffix(std::string_view markerName);
// Size-X backs, markers, strips and joker live in the add-on library.
bool fnIsSizeXAddOnName(std::string_view name);
