#include "library_plan.h"

#include <QDir>
#include <QPainter>
#include <map>
#include <memory>
#include <stdexcept>

#include "backgrounds.h"
#include "numbered_backgrounds.h"
#include "backs.h"
#include "bundle.h"
#include "card_art.h"
#include "chooser_pictures.h"
#include "core/game_count.h"
#include "core/resource_names.h"
#include "cursors.h"
#include "deck_roster.h"
#include "editor_pictures.h"
#include "miniatures.h"
#include "skins.h"
#include "sounds.h"
#include "table_marks.h"
#include "toolbar_pictures.h"
#include "customize_pictures.h"
#include "tutor_pictures.h"

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

QSize cardSize(char letter) {
  const auto size = fnFindCardSize(letter);
  return QSize(size->width, size->height);
}

class DeckShelf {
 public:
  explicit DeckShelf(QString folder) : folder_(std::move(folder)) {}
  const SvgDeck& get(const QString& name) {
    auto& deck = decks_[name];
    if (!deck) deck = std::make_unique<SvgDeck>(folder_, name);
    return *deck;
  }

 private:
  QString folder_;
  std::map<QString, std::unique_ptr<SvgDeck>> decks_;
};

// The chooser cuts 25 x 32 cells from a picture of 150 x 128.
QImage miniatureSuit(const SvgDeck& deck, char suit) {
  QImage image(150, 128, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter(&image).drawImage(0, 0, deck.suitPicture(suit, cardSize('L')));
  return image;
}

// Pictures that exist once per table size; size X goes to the add-on library.
void addSizedTablePictures(Bundle& bundle, char size, const SvgDeck& standard) {
  const QSize card = cardSize(size);
  for (const QString& suffix : markerSuffixes())
    bundle.addPicture(q(fnMarkerPictureName(size, suffix.toStdString())), drawMarker(suffix, card));
  for (int edge : {1, 2}) {
    bundle.addPicture(q(fnShadowPictureName(size, edge)), drawShadowStrip(edge, card));
    bundle.addPicture(q(fnDepthEdgePictureName(size, edge)), drawDepthStrip(edge, card));
  }
  bundle.addPicture(q(fnJokerPictureName(size)), standard.joker(card));
  for (const char* back : kBacksAtEverySize)
    if (size != 'B') bundle.addPicture(q(fnBackPictureName(size, back)), drawBack(QString(back).toInt(), card));
}

void addMainLibrary(Bundle& cor, Bundle& sizeX, DeckShelf& shelf) {
  const SvgDeck& standard = shelf.get(kBuiltInSets.front().deck);
  for (const auto& set : kBuiltInSets) {
    const SvgDeck& deck = shelf.get(set.deck);
    for (char size : kTableSizeLetters)
      for (char suit : kSuitLetters)
        cor.addPicture(q(fnSuitPictureName(size, set.number, suit)), deck.suitPicture(suit, cardSize(size)));
    for (char suit : kSuitLetters)
      cor.addPicture(q(fnSuitPictureName('L', set.number, suit)), miniatureSuit(deck, suit));
  }
  for (char size : kTableSizeLetters) addSizedTablePictures(size == 'X' ? sizeX : cor, size, standard);
  for (int back = 1; back <= kBuiltInBackCount; ++back)
    cor.addPicture(q(fnBackPictureName('B', fnThreeDigits(back))), drawBack(back, cardSize('B')));

  // The chooser's miniatures.
  cor.addPicture("Joker_L", standard.joker(cardSize('L')));
  cor.addPicture(q(fnBackPictureName('L', "001")), drawBack(1, cardSize('L')));
  for (const QString& suffix : markerSuffixes())
    cor.addPicture(q(fnMarkerPictureName('L', suffix.toStdString())), drawMarker(suffix, cardSize('L')));
  for (const auto& [name, image] : drawPreviewPiles()) cor.addPicture(name, image);

  for (int i = 0; i < 2; ++i) cor.addPicture(kPausePictureNames[i], drawPausePicture(i + 1));
  for (int i = 0; i < 4; ++i) cor.addPicture(kSuitIconNames[i], drawSuitIcon(kSuitLetters[i]));
  for (const auto& item : builtInBackgrounds())
    cor.addJpeg(q(fnBackgroundPictureName(item.number)), drawBackground(item));
  for (const auto& item : numberedBackgrounds())
    cor.addJpeg(q(fnBackgroundPictureName(item.number)), drawNumberedBackground(item));
  for (const auto& item : builtInWholeTablePictures())
    cor.addPicture(q(fnBackgroundPictureName(item.number)), drawWholeTablePicture(item));
  for (const auto& cursor : kCursorSpecs) {
    const CursorPicture picture = drawCursor(cursor.name);
    cor.addCursor(cursor.name, picture.image, picture.hotSpot);
  }
  for (const char* sound : kSoundNames) cor.addSound(sound, synthesizeSound(sound));
  for (const auto& [name, picture] : drawWindowPictures()) cor.addPicture(name, picture);
  for (const auto& [name, picture] : drawTutorPictures()) cor.addPicture(name, picture);
  for (const auto& [name, picture] : drawEditorPictures()) cor.addPicture(name, picture);
  for (const auto& [name, picture] : drawCustomizePictures()) cor.addPicture(name, picture);
  for (const auto& [name, picture] : drawChooserPictures(build::kBuiltInGameCount)) cor.addPicture(name, picture);
}

QImage sixteenColours(const QImage& image) {
  // The classic 16-colour display palette, matched without dithering.
  static const QVector<QRgb> kPalette = {0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                                         0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                                         0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  QPainter(&flat).drawImage(0, 0, image);
  return flat.convertToFormat(QImage::Format_Indexed8, kPalette, Qt::ThresholdDither | Qt::AvoidDither)
      .convertToFormat(QImage::Format_RGB32);
}

// Catalogue text: a section per category, "key=name" lines, CR LF.
class Catalogue {
 public:
  void add(const QString& category, const QString& key, const QString& name) {
    sections_[category] << key + "=" + name;
  }
  void write(const QString& path) const {
    QByteArray text;
    for (const auto& [category, lines] : sections_) {
      text += "[" + category.toLatin1() + "]\r\n";
      for (const QString& line : lines) text += line.toLatin1() + "\r\n";
    }
    writeFileAtomically(path, text);
  }

 private:
  std::map<QString, QStringList> sections_;
};

void addAddOns(Bundle& cardSets, Bundle& decks, Bundle& backgrounds, DeckShelf& shelf, const QString& folder) {
  Catalogue cardCatalogue, deckCatalogue, backgroundCatalogue;
  for (const auto& item : kAddOnCardSets)
    for (const char* size = item.sizes; *size; ++size) {
      const QString key = QString(*size) + item.name;
      QImage picture = shelf.get(item.deck).cardSetPicture(cardSize(*size));
      cardSets.addPicture(key, item.sixteenColours ? sixteenColours(picture) : picture);
      // The catalogue finds a key by its name, so each size of a set needs
      // a name of its own; the normal size keeps the set's old name.
      const bool otherSize = size != item.sizes;
      cardCatalogue.add(item.category, key, otherSize ? QString("%1 (%2)").arg(item.name).arg(*size) : item.name);
    }
  cardSets.addPicture(kExtraLargeStandardSetKey, shelf.get(kBuiltInSets.front().deck).cardSetPicture(cardSize('X')));
  cardCatalogue.add("Extra large size", kExtraLargeStandardSetKey, "Classic extra large");
  for (const auto& item : kAddOnDecks) {
    const QString key = QString(item.sizes[0]) + item.name;
    decks.addPicture(key, shelf.get(item.deck).back(cardSize(item.sizes[0])));
    deckCatalogue.add(item.category, key, item.name);
  }
  for (const auto& item : addOnBackgrounds()) {
    backgrounds.addJpeg(item.name, drawBackground(item));
    backgroundCatalogue.add(item.category, item.name, item.name);
  }
  cardCatalogue.write(folder + "/" + kCardSetCatalogFile);
  deckCatalogue.write(folder + "/" + kDeckCatalogFile);
  backgroundCatalogue.write(folder + "/" + kBackgroundCatalogFile);
}
}  // namespace

int writeLibraries(const PlanOptions& options) {
  DeckShelf shelf(options.decksFolder);
  Bundle cor("cor"), sizeX("coradd"), cardSets("c01"), decks("d01"), backgrounds("b01"), skins("cork");
  addMainLibrary(cor, sizeX, shelf);
  addAddOns(cardSets, decks, backgrounds, shelf, options.addOnFolder);
  addSkins(skins, QDir::cleanPath(options.addOnFolder + "/../" + kSkinListFile));
  int total = 0;
  for (const Bundle* bundle : {&cor, &sizeX, &cardSets, &decks, &backgrounds, &skins}) {
    bundle->write(options.stagingFolder);
    total += bundle->count();
  }
  return total;
}
