#pragma once
// The card pictures in memory: faces, joker, back, markers, shadow and depth
// strips, loaded for the card-look preferences from the resource library, the
// add-on package in "plus" and the player's own card sets and decks.
#include <QImage>
#include <QRect>
#include <array>
#include <string>

inline constexpr int kCardPictures = 53;  // 52 faces, then the joker
inline constexpr int kJokerPicture = 52;

extern std::array<QImage, kCardPictures> CardBitmaps;
extern QImage CardBackBitmap;
extern QImage EmptyPositionJqkBitmap;  // see-through, as every marker
extern QImage ShadowRightBitmap;       // white is transparent
extern QImage ShadowBottomBitmap;      // white is transparent
extern QImage DepthEdgeRightBitmap;    // blue is transparent
extern QImage DepthEdgeBottomBitmap;   // blue is transparent
extern QImage DragBitmap;
extern QImage MarkerBitmap;  // see-through
extern QRect CardRect;

inline constexpr QRgb kShadowKey = 0xffffffff;
inline constexpr QRgb kDepthEdgeKey = 0xff0000ff;

// Folders of the player's pictures under the data folder.
inline constexpr const char* kCustomCardSetFolder = "custom card sets/";
inline constexpr const char* kCustomDeckFolder = "custom decks/";

void fnLoadCardSet();
void fnResetCardSetOptions();
void fnLoadCardFaces(bool facesOnly);
void fnLoadSuitCards(char suit);
void fnLoadCustomCardSet(const std::string& fileOrKey, bool resetOnError);
bool fnCardSetSizeLetter(const std::string& fileOrKey, std::string& letter);
void fnCheckCardSet004();
void fnLoadCardBack();
void fnLoadDeckImage(QImage& target, bool customized);
void fnRoundBackCorners();
void fnLoadPileMarker(QImage& bitmap, const std::string& markerName);
bool fnLoadNamedBitmap(QImage& bitmap, const std::string& name);
// A marker keeps its see-through parts: it is laid over the bare table.
bool fnLoadMarkerBitmap(QImage& bitmap, const std::string& name);

// Catalogues of the add-on package ("backgrounds", "decks", "cards", any case).
std::string fnCatalogKeyOfValue(const std::string& value, const std::string& catalogue);
std::string fnCatalogValueOfKey(const std::string& key, const std::string& catalogue);
// "Garden (B)" gives "BGarden".
std::string fnEntryToCatalogKey(const std::string& entry);

// Pictures copied, stretched and cornered pixel by pixel use one format.
QImage fnOpaque(const QImage& image);
