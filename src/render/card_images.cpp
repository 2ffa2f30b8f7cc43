#include "render/card_images.h"

#include <QFileInfo>
#include <map>

#include "core/ascii_case.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/line_file.h"
#include "core/messages.h"
#include "core/platform/resources.h"
#include "core/resource_names.h"
#include "core/text_utils.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/rules/rule_params.h"
#include "render/display_info.h"
#include "render/look_names.h"
#include "render/picture_reader.h"

std::array<QImage, kCardPictures> CardBitmaps;
QImage CardBackBitmap;
QImage EmptyPositionJqkBitmap;
QImage ShadowRightBitmap;
QImage ShadowBottomBitmap;
QImage DepthEdgeRightBitmap;
QImage DepthEdgeBottomBitmap;
QImage DragBitmap;
QImage MarkerBitmap;
QRect CardRect;

namespace {

constexpr const char* kRandomLookFile = "Rnd_read.dat";
constexpr const char* kReinstallLine = "Please install again Corvanta Graphics Pack";
constexpr int kSetColumns = 5;
constexpr int kSetRows = 12;
constexpr int kRowsPerSuit = 3;
// Cards in the rows of a suit: Ace-5, 6-10, J-Q-K.
constexpr int kCardsInRow[kRowsPerSuit] = {5, 5, 3};

QString q(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }
std::string s(const QString& text) { return text.toLatin1().toStdString(); }

char sizeLetter() {
  const std::string letter = fnReadCfgField(m_CardSize);
  return letter.empty() ? 'B' : letter[0];
}

void writePreference(const char* key, const std::string& value) { fnWriteLookPreference(key, value); }
std::string readPreference(const char* key) { return fnReadLookPreference(key); }

std::string standardCardSet() { return fnMoreThan256Colours() ? "001" : "003"; }

// The suit picture a suit is drawn with under rule parameter 50.
int foldedSuit(int suit) {
  switch (RuleParams[rpFaceVariant]) {
    case 1: return 3;
    case 2: return suit < 2 ? 0 : 3;
    default: return suit;
  }
}

// Cuts the 13 cards of one suit from a picture whose rows begin at firstRow.
void cutSuit(const QImage& picture, int firstRow, int cellWidth, int cellHeight, int firstIndex) {
  int index = firstIndex;
  for (int row = 0; row < kRowsPerSuit; ++row)
    for (int k = 0; k < kCardsInRow[row]; ++k)
      CardBitmaps[static_cast<size_t>(index++)] =
          fnOpaque(picture.copy(k * cellWidth, (firstRow + row) * cellHeight, cellWidth, cellHeight));
}

QString programFolder() { return QFileInfo(fnResourceLibrary().path()).absolutePath(); }

std::string catalogueFile(const std::string& catalogue) {
  const std::string name = fnAsciiLowerStr(catalogue);
  if (name == "backgrounds") return kBackgroundCatalogFile;
  if (name == "decks") return kDeckCatalogFile;
  if (name == "cards") return kCardSetCatalogFile;
  return {};
}

std::vector<std::pair<std::string, std::string>> catalogueEntries(const std::string& catalogue) {
  std::vector<std::pair<std::string, std::string>> entries;
  const std::string file = catalogueFile(catalogue);
  if (file.empty()) {
    fnShowInfoMsg("File not found:");
    return entries;
  }
  std::vector<std::string> lines;
  fnReadLineFile(s(programFolder()) + "/" + kAddOnFolder + "/" + file, lines);
  for (const auto& line : lines) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos) entries.emplace_back(line.substr(0, eq), line.substr(eq + 1));
  }
  return entries;
}

std::string customSetPath(const std::string& name) { return DataFolder + kCustomCardSetFolder + name + ".crs"; }
std::string customDeckPath(const std::string& name) { return DataFolder + kCustomDeckFolder + name + ".bmp"; }

bool isLegacyAddOnSetName(const std::string& name) {
  return name == "Children's Card Set" || name == "Small (16 colors)" || name == "Traditional English Playing Cards";
}

void reportAddOnFailure(const std::string& what, const std::string& key) {
  fnShowInfoMsg("Error loading the " + what + ": " + key + "\r" + kReinstallLine);
  fnDelFile(DataFolder + kRandomLookFile);
}

void reportPictureFailure(const std::string& path, const std::string& missingText) {
  if (QFileInfo::exists(q(path))) fnShowInfoMsg("Image is not valid: " + path);
  else fnShowInfoMsg(missingText + path);
}

// The size letter of a card-set picture by its exact pixel size; ' ' for none.
char setLetterOfSize(const QSize& size) {
  for (const auto& item : kCardSizes)
    if (item.letter != 'L' && size == QSize(item.width * kSetColumns, item.height * kSetRows)) return item.letter;
  return ' ';
}

void loadStandardSuits() {
  for (const char suit : kSuitLetters) fnLoadSuitCards(suit);
}

}  // namespace

QImage fnOpaque(const QImage& image) { return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32); }

void fnLoadCardSet() {
  if (fnCfgFlag(m_CustomizedCardSet) || fnCfgFlag(m_AdditionalCardSet)) {
    std::string letter;
    if (fnCardSetSizeLetter("", letter)) {
      fnWriteCfgField(m_CardSize, letter);
    } else {
      fnWriteCfgField(m_CustomizedCardSet, "N");
      fnWriteCfgField(m_AdditionalCardSet, "N");
      const bool wide = fnScreenWidth() > 649;
      fnWriteCfgField(m_CardSize, wide ? "B" : "M");
      fnWriteCfgField(m_CardSet, wide ? standardCardSet() : "003");
      writePreference("Card", fnReadCfgField(m_CardSet));
      writePreference("Card_Size", fnReadCfgField(m_CardSize));
      writePreference("Customized_Cards_Set", "");
      writePreference("Additional_Cards_Set", "");
    }
  }
  fnSetCardMetrics(sizeLetter());
  CardRect = QRect(0, 0, CardWidth, CardHeight);
  DragRect = {0, 0, CardWidth, CardHeight};
  fnLoadCardFaces(false);
  DragBitmap = CardBitmaps[0];
}

void fnResetCardSetOptions() {
  fnWriteCfgField(m_CardSize, "B");
  for (const CfgField field : {m_CustomizedCardSet, m_AdditionalCardSet, m_CustomizedDeck, m_AdditionalDeck})
    fnWriteCfgField(field, "N");
  for (const char* key : {"Customized_Cards_Set", "Additional_Cards_Set", "Customized_Deck", "Additional_Deck"})
    writePreference(key, "");
  fnWriteCfgField(m_CardSet, standardCardSet());
  writePreference("Card", standardCardSet());
  fnLoadCardSet();
}

void fnLoadCardFaces(bool facesOnly) {
  if (CardTable.empty()) return;
  const char size = sizeLetter();
  if (fnCfgFlag(m_CustomizedCardSet) || fnCfgFlag(m_AdditionalCardSet)) fnLoadCustomCardSet("", true);
  else loadStandardSuits();
  // A size-X picture that cannot be had resets the look to size B, which
  // loads everything again: the rest of this size-X load is then moot.
  const auto sizeKept = [size] { return sizeLetter() == size; };
  if (!facesOnly) {
    fnLoadMarkerBitmap(EmptyPositionJqkBitmap, fnMarkerPictureName(size, "009"));
    if (sizeKept()) fnLoadCardBack();
    if (sizeKept()) fnLoadNamedBitmap(ShadowRightBitmap, fnShadowPictureName(size, 1));
    if (sizeKept()) fnLoadNamedBitmap(ShadowBottomBitmap, fnShadowPictureName(size, 2));
    if (sizeKept()) fnLoadNamedBitmap(DepthEdgeRightBitmap, fnDepthEdgePictureName(size, 1));
    if (sizeKept()) fnLoadNamedBitmap(DepthEdgeBottomBitmap, fnDepthEdgePictureName(size, 2));
  }
  if (sizeKept()) fnLoadNamedBitmap(CardBitmaps[kJokerPicture], fnJokerPictureName(size));
}

void fnLoadSuitCards(char suit) {
  const size_t suitIndex = kSuitLetters.find(suit);
  if (suitIndex == std::string_view::npos) return;
  const char size = sizeLetter();
  int cellWidth = 71, cellHeight = 96;
  fnCardSizeOfLetter(size, cellWidth, cellHeight);
  const char pictureSuit = kSuitLetters[static_cast<size_t>(foldedSuit(static_cast<int>(suitIndex)))];
  const QImage picture = fnSuitPicture(size, q(fnReadCfgField(m_CardSet)), pictureSuit);
  cutSuit(picture, 0, cellWidth, cellHeight, static_cast<int>(suitIndex) * 13);
}

void fnLoadCustomCardSet(const std::string& fileOrKey, bool resetOnError) {
  const bool addOn = fnCfgFlag(m_AdditionalCardSet);
  std::string name = fileOrKey;
  if (name.empty()) {
    name = fnCfgFlag(m_CustomizedCardSet) ? readPreference("Customized_Cards_Set")
                                          : readPreference("Additional_Cards_Set");
    if (name.empty()) return;
    if (!addOn) {
      if (!fnIsSafeNamePart(name)) return;
      name = customSetPath(name);
    }
  }
  QImage picture;
  if (addOn) {
    picture = fnOpaque(fnAddOnCardSetPicture(q(name)));
    if (picture.isNull()) reportAddOnFailure("Card Set", name);
  } else {
    picture = fnLoadPictureFile(name);
    if (picture.isNull()) {
      reportPictureFailure(name, "Customized cards set image not found: ");
    } else if (setLetterOfSize(picture.size()) == ' ') {
      fnShowInfoMsg("The format of the Customized card set image is not valid.\r" + name);
      picture = QImage();
    }
  }
  if (picture.isNull()) {
    // Blank faces would make the game unplayable: the standard set stands in.
    if (resetOnError) fnResetCardSetOptions();
    else loadStandardSuits();
    return;
  }
  for (int suit = 0; suit < 4; ++suit)
    cutSuit(picture, foldedSuit(suit) * kRowsPerSuit, CardWidth, CardHeight, suit * 13);
}

bool fnCardSetSizeLetter(const std::string& fileOrKey, std::string& letter) {
  bool addOn = fnCfgFlag(m_AdditionalCardSet);
  std::string name = fileOrKey;
  if (name.empty()) {
    name = fnCfgFlag(m_CustomizedCardSet) ? readPreference("Customized_Cards_Set")
                                          : readPreference("Additional_Cards_Set");
    if (!addOn && isLegacyAddOnSetName(name) && !QFileInfo::exists(q(customSetPath(name)))) {
      name = fnCatalogKeyOfValue(name, "Cards");
      addOn = true;
      fnWriteCfgField(m_CustomizedCardSet, "N");
      fnWriteCfgField(m_AdditionalCardSet, "Y");
      writePreference("Customized_Cards_Set", "");
      writePreference("Additional_Cards_Set", name);
    }
    if (name.empty()) return false;
    if (!addOn) {
      if (!fnIsSafeNamePart(name)) return false;
      name = customSetPath(name);
    }
  }
  if (name.empty()) return false;
  QImage picture;
  if (addOn) {
    picture = fnAddOnCardSetPicture(q(name));
    if (picture.isNull()) {
      reportAddOnFailure("Card Set", name);
      return false;
    }
  } else {
    if (!QFileInfo::exists(q(name))) return false;
    picture = fnLoadPictureFile(name);
    if (picture.isNull()) return false;
  }
  const char found = setLetterOfSize(picture.size());
  letter = std::string(1, found);
  return found != ' ';
}

void fnCheckCardSet004() {
  if (fnReadCfgField(m_CardSet) != "004") return;
  if (fnResourceLibrary().contains(q(fnSuitPictureName('B', "004", 'H')))) return;
  fnWriteCfgField(m_CardSet, standardCardSet());
}

void fnLoadCardBack() {
  const char size = sizeLetter();
  const std::string back = fnReadCfgField(m_BackCard);
  if (fnCfgFlag(m_CustomizedDeck)) {
    fnLoadDeckImage(CardBackBitmap, true);
  } else if (fnCfgFlag(m_AdditionalDeck)) {
    fnLoadDeckImage(CardBackBitmap, false);
  } else if (size != 'B' && back != "011") {
    int width = 71, height = 96;
    fnCardSizeOfLetter(size, width, height);
    QImage picture;
    fnLoadNamedBitmap(picture, fnBackPictureName('B', back));
    CardBackBitmap = picture.isNull()
                         ? picture
                         : fnOpaque(picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  } else {
    fnLoadNamedBitmap(CardBackBitmap, fnBackPictureName(size, back));
  }
  fnRoundBackCorners();
}

void fnLoadDeckImage(QImage& target, bool customized) {
  const std::string name = readPreference(customized ? "Customized_Deck" : "Additional_Deck");
  if (!name.empty()) {
    QImage picture;
    if (customized) {
      const std::string path = fnIsSafeNamePart(name) ? customDeckPath(name) : std::string();
      picture = path.empty() ? QImage() : fnLoadPictureFile(path);
      if (picture.isNull() && !path.empty()) reportPictureFailure(path, "Customized deck image not found: ");
    } else {
      picture = fnOpaque(fnAddOnDeckPicture(q(name)));
      if (picture.isNull()) reportAddOnFailure("Deck", name);
    }
    if (picture.isNull()) {
      fnWriteCfgField(m_CustomizedDeck, "N");
      fnWriteCfgField(m_AdditionalDeck, "N");
      fnWriteCfgField(m_BackCard, "029");
      writePreference("Customized_Deck", "");
      writePreference("Additional_Deck", "");
      fnLoadNamedBitmap(target, fnBackPictureName(sizeLetter(), "029"));
    } else {
      target = fnOpaque(picture.scaled(CardWidth, CardHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
  }
  fnRoundBackCorners();
}

void fnRoundBackCorners() {
  QImage& back = CardBackBitmap;
  if (sizeLetter() != 'X' || back.width() < 4 || back.height() < 4) return;
  if ((back.pixel(3, 1) & 0xffffffu) != 0xffffffu) return;
  const int w = back.width(), h = back.height();
  const QPoint points[] = {{2, 1},     {2, 2},     {1, 2},     {w - 3, 1},     {w - 3, 2},     {w - 2, 2},
                           {2, h - 2}, {2, h - 3}, {1, h - 3}, {w - 3, h - 2}, {w - 3, h - 3}, {w - 2, h - 3}};
  for (const QPoint& p : points) back.setPixel(p, 0xffffffffu);
}

void fnLoadPileMarker(QImage& bitmap, const std::string& markerName) {
  const std::string suffix = fnPileMarkerSuffix(markerName);
  if (suffix.empty()) {
    fnShowInfoMsg("Error: " + markerName);
    return;
  }
  fnLoadMarkerBitmap(bitmap, fnMarkerPictureName(sizeLetter(), suffix));
  if (sizeLetter() == 'X' && !bitmap.isNull())
    bitmap = bitmap.scaled(CardWidth, CardHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

namespace {
// Size-X pictures live in the add-on library; without it (one message, shown
// when it fails to open) the look falls back to size B.
bool sizeXLibraryMissing(const std::string& name) {
  if (!fnIsSizeXAddOnName(name) || fnAddOnLibrary(kSizeXLibraryFile)) return false;
  fnResetCardSetOptions();
  return true;
}
}  // namespace

// After a fall-back the bitmap is left alone: the reset has loaded it anew
// when it is one of the look's own.
bool fnLoadNamedBitmap(QImage& bitmap, const std::string& name) {
  if (sizeXLibraryMissing(name)) return false;
  bitmap = fnOpaque(fnLoadNamedPicture(q(name)));
  return !bitmap.isNull();
}

bool fnLoadMarkerBitmap(QImage& bitmap, const std::string& name) {
  if (sizeXLibraryMissing(name)) return false;
  // Every empty pile drawn asks again; the library hands out the same
  // pictures, so each is converted once.
  static std::map<qint64, QImage> converted;
  const QImage picture = fnLoadNamedPicture(q(name));
  if (converted.size() > 64) converted.clear();
  auto [entry, added] = converted.try_emplace(picture.cacheKey());
  if (added) entry->second = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  bitmap = entry->second;
  return !bitmap.isNull();
}

std::string fnCatalogKeyOfValue(const std::string& value, const std::string& catalogue) {
  for (const auto& [key, shown] : catalogueEntries(catalogue))
    if (shown == value) return key;
  return {};
}

std::string fnCatalogValueOfKey(const std::string& key, const std::string& catalogue) {
  for (const auto& [entryKey, shown] : catalogueEntries(catalogue))
    if (entryKey == key) return shown;
  return {};
}

std::string fnEntryToCatalogKey(const std::string& entry) {
  std::string text = fnRTrimStr(entry);
  if (!text.empty()) text.pop_back();
  // A file name holds no "/", so the folder starts at the first " (/"; a name
  // may hold " (" too, so anything else splits at the last one.
  size_t open = text.find(" (/");
  if (open == std::string::npos) open = text.rfind(" (");
  if (open == std::string::npos) return text;
  return text.substr(open + 2) + text.substr(0, open);
}
