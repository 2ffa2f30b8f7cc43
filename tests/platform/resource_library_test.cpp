#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <vector>

#include "core/messages.h"
#include "core/platform/resources.h"
#include "core/resource_names.h"
#include "core/state.h"

namespace {
QString programFolder() { return qEnvironmentVariable("CORVANTA_PROGRAM_DIR"); }
QString q(const std::string& s) { return QString::fromStdString(s); }

struct Expected {
  QString name;
  QSize size;  // an empty size: any size
};

QSize cardOf(char letter) {
  const auto size = fnFindCardSize(letter);
  return QSize(size->width, size->height);
}

QStringList markerSuffixes() {
  QStringList suffixes;
  for (int n = 1; n <= kNumberedMarkerCount; ++n) suffixes << q(fnThreeDigits(n));
  for (const char* named : kNamedMarkerSuffixes) suffixes << named;
  return suffixes;
}

// Every picture the program asks the main library for, with its pixel size.
std::vector<Expected> mainLibraryPictures() {
  std::vector<Expected> list;
  for (const char* set : kBuiltInCardSets) {
    for (char size : kTableSizeLetters)
      for (char suit : kSuitLetters)  // 5 x 3 cells
        list.push_back(
            {q(fnSuitPictureName(size, set, suit)), QSize(cardOf(size).width() * 5, cardOf(size).height() * 3)});
    for (char suit : kSuitLetters) list.push_back({q(fnSuitPictureName('L', set, suit)), QSize(150, 128)});
  }
  for (int back = 1; back <= kBuiltInBackCount; ++back)
    list.push_back({q(fnBackPictureName('B', fnThreeDigits(back))), cardOf('B')});
  for (char size : std::string_view("NMBS")) {
    for (const QString& suffix : markerSuffixes())
      list.push_back({q(fnMarkerPictureName(size, suffix.toStdString())), cardOf(size)});
    list.push_back({q(fnJokerPictureName(size)), cardOf(size)});
    for (const char* back : kBacksAtEverySize) list.push_back({q(fnBackPictureName(size, back)), cardOf(size)});
    for (int edge : {1, 2}) list.push_back({q(fnShadowPictureName(size, edge)), {}});
  }
  list.push_back({"Joker_L", cardOf('L')});
  list.push_back({"DL001", cardOf('L')});
  for (const char* mini : {"WL001", "WL002", "WL004", "WL005", "WL007", "WL008", "WL009", "WL010", "WL011"})
    list.push_back({mini, cardOf('L')});
  for (const char* slot : {"SL001", "SL002", "SL003"}) list.push_back({slot, {}});
  for (const char* pile : {"Tab_d_01", "Tab_d_02", "Tab_s_01"}) list.push_back({pile, {}});
  for (const char* kind : {"v", "h", "a"})
    for (int n = 1; n <= 10; ++n) list.push_back({QString("Tab_%1_%2").arg(kind).arg(n, 2, 10, QChar('0')), {}});
  for (const char* name : kPausePictureNames) list.push_back({name, {}});
  for (const char* name : kSuitIconNames) list.push_back({name, {}});
  return list;
}

class ResourceLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fnSetMessageService(&messages_);
    ASSERT_TRUE(fnLoadResourceLibrary(programFolder())) << "build the corvanta_rgf target first";
  }
  void TearDown() override {
    fnFreeResourceLibrary();
    fnSetMessageService(nullptr);
  }
  THeadlessMessages messages_;
};

TEST_F(ResourceLibraryTest, EveryPictureTheProgramNamesHasItsSize) {
  EXPECT_EQ(fnGetResModule(), 1);
  for (const Expected& expected : mainLibraryPictures()) {
    const QImage picture = fnLoadNamedPicture(expected.name);
    ASSERT_FALSE(picture.isNull()) << qPrintable(expected.name);
    if (!expected.size.isEmpty()) {
      EXPECT_EQ(picture.size(), expected.size) << qPrintable(expected.name);
    }
  }
}

TEST_F(ResourceLibraryTest, DepthStripsAreWideEnoughForTheDeepestStack) {
  // A stack may stand 15 pixels deep: strips are cut at 15 - depth.
  for (char size : kTableSizeLetters) {
    const QSize card = cardOf(size);
    const QImage right = fnDepthEdgePicture(size, 1), bottom = fnDepthEdgePicture(size, 2);
    EXPECT_GE(right.width(), 16) << size;
    EXPECT_GE(right.height(), card.height() + 13) << size;
    EXPECT_GE(bottom.width(), card.width() + 11) << size;
    EXPECT_GE(bottom.height(), 16) << size;
  }
}

TEST_F(ResourceLibraryTest, SizeXPicturesComeFromTheAddOnLibraryOnly) {
  const std::vector<Expected> sizeX = [] {
    std::vector<Expected> list;
    for (const QString& suffix : markerSuffixes())
      list.push_back({q(fnMarkerPictureName('X', suffix.toStdString())), cardOf('X')});
    for (const char* back : kBacksAtEverySize) list.push_back({q(fnBackPictureName('X', back)), cardOf('X')});
    list.push_back({q(fnJokerPictureName('X')), cardOf('X')});
    for (int edge : {1, 2}) {
      list.push_back({q(fnShadowPictureName('X', edge)), {}});
      list.push_back({q(fnDepthEdgePictureName('X', edge)), {}});
    }
    return list;
  }();
  for (const Expected& expected : sizeX) {
    EXPECT_FALSE(fnResourceLibrary().contains(expected.name)) << qPrintable(expected.name);
    const QImage picture = fnLoadNamedPicture(expected.name);
    ASSERT_FALSE(picture.isNull()) << qPrintable(expected.name);
    if (!expected.size.isEmpty()) {
      EXPECT_EQ(picture.size(), expected.size) << qPrintable(expected.name);
    }
  }
  // Suit pictures stay in the main library at every size.
  EXPECT_EQ(fnSuitPicture('X', "001", 'S').size(), QSize(510, 414));
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(ResourceLibraryTest, NamesAreFoundInAnyLetterCase) {
  const QImage upper = fnLoadNamedPicture("CB004H");
  ASSERT_FALSE(upper.isNull());
  EXPECT_EQ(fnLoadNamedPicture("cb004h"), upper);
  EXPECT_EQ(fnLoadNamedPicture("Cb004H"), upper);
  EXPECT_EQ(fnLoadNamedPicture("joker_l").size(), cardOf('L'));
  EXPECT_EQ(fnPileMarkerPicture('B', "FOUNDATION7"), fnMarkerPicture('B', "017"));
  EXPECT_EQ(fnPileMarkerPicture('M', "position"), fnLoadNamedPicture("wm_tableau"));
  EXPECT_TRUE(fnPileMarkerPicture('B', "Foundation14").isNull());
  EXPECT_TRUE(fnLoadNamedPicture("CB999H").isNull());
}

TEST_F(ResourceLibraryTest, BackgroundsBelow500AreJpegTiles) {
  int count = 0;
  for (int number = 0; number < 500; ++number) {
    const QByteArray jpeg = fnBackgroundJpeg(number);
    if (jpeg.isEmpty()) continue;
    ++count;
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8")) << number;
    QByteArray copy = jpeg;
    QBuffer buffer(&copy);
    EXPECT_EQ(QImageReader(&buffer).format(), "jpeg") << number;
  }
  EXPECT_GE(count, 10);
  EXPECT_FALSE(fnBackgroundJpeg(kDefaultBackgroundNumber).isEmpty());
}

TEST_F(ResourceLibraryTest, EverySoundIsA16BitMonoPcmWave) {
  for (const char* name : kSoundNames) {
    const QByteArray wave = fnResourceBytes(name);
    ASSERT_GE(wave.size(), 44) << name;
    const auto* bytes = reinterpret_cast<const uchar*>(wave.constData());
    EXPECT_TRUE(wave.startsWith("RIFF")) << name;
    EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ") << name;
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes + 4), quint32(wave.size() - 8)) << name;
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes + 20), 1) << name << " is not PCM";
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes + 22), 1) << name << " channels";
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes + 24), 22050u) << name;
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes + 34), 16) << name;
    EXPECT_EQ(wave.mid(36, 4), "data") << name;
    const quint32 data = qFromLittleEndian<quint32>(bytes + 40);
    EXPECT_EQ(data, quint32(wave.size() - 44)) << name;
    EXPECT_GT(data, 22050u / 50) << name << " is shorter than 10 ms";
    EXPECT_LT(data, 22050u * 2 * 4) << name << " is longer than 4 s";
  }
  EXPECT_FALSE(fnResourceLibrary().contains(kStopSoundName));
}

TEST_F(ResourceLibraryTest, CursorsCarryTheirHotSpots) {
  for (const auto& item : kCursorSpecs) {
    const QCursor cursor = fnResourceCursor(item.number);
    ASSERT_EQ(cursor.shape(), Qt::BitmapCursor) << item.name;
    const QSize size = cursor.pixmap().size();
    EXPECT_GT(size.width(), 0) << item.name;
    EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(cursor.hotSpot())) << item.name;
  }
  // Hands point with a finger, not with the corner of the picture.
  EXPECT_NE(fnResourceCursor(12).hotSpot(), QPoint(0, 0));
  EXPECT_NE(fnResourceCursor(12).hotSpot(), fnResourceCursor(14).hotSpot());
  EXPECT_EQ(fnResourceCursor(16).shape(), Qt::ArrowCursor);
}

// A catalogue's keys, read the way the program reads them (key before the first "=").
QStringList catalogueKeys(const QString& file) {
  QFile catalogue(QDir(programFolder()).filePath(QString(kAddOnFolder) + "/" + file));
  EXPECT_TRUE(catalogue.open(QIODevice::ReadOnly)) << qPrintable(file);
  QStringList keys;
  for (const QByteArray& raw : catalogue.readAll().split('\n')) {
    const QString line = QString::fromLatin1(raw).trimmed();
    if (line.isEmpty() || line.startsWith('[')) continue;
    keys << line.section('=', 0, 0);
  }
  return keys;
}

TEST_F(ResourceLibraryTest, EveryAddOnCatalogueEntryHasItsPicture) {
  const QStringList cardSets = catalogueKeys(kCardSetCatalogFile);
  EXPECT_GE(cardSets.size(), 6);
  for (const QString& key : cardSets) {
    const QImage set = fnAddOnCardSetPicture(key);
    ASSERT_FALSE(set.isNull()) << qPrintable(key);
    // The key begins with the size letter that the picture's size gives;
    // the classic extra-large set keeps the key its catalogue has always had.
    const char size = key == kExtraLargeStandardSetKey ? 'X' : key[0].toLatin1();
    const QSize cell = cardOf(size);
    EXPECT_EQ(set.size(), QSize(cell.width() * 5, cell.height() * 12)) << qPrintable(key);
  }
  for (const QString& key : catalogueKeys(kDeckCatalogFile))
    EXPECT_FALSE(fnAddOnDeckPicture(key).isNull()) << qPrintable(key);
  const QStringList backgrounds = catalogueKeys(kBackgroundCatalogFile);
  EXPECT_FALSE(backgrounds.isEmpty());
  for (const QString& key : backgrounds)
    EXPECT_TRUE(fnAddOnBackgroundJpeg(key).startsWith("\xFF\xD8")) << qPrintable(key);
  // The old set names that the program turns into add-on sets are there.
  for (const char* name : {"Children's Card Set", "Small (16 colors)", "Traditional English Playing Cards"}) {
    const bool found =
        std::any_of(cardSets.begin(), cardSets.end(), [&](const QString& key) { return key.mid(1) == name; });
    EXPECT_TRUE(found) << name;
  }
}

TEST(ResourceLoader, AMissingOrBrokenLibraryIsReportedWithItsPath) {
  THeadlessMessages messages;
  fnSetMessageService(&messages);
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  EXPECT_FALSE(fnLoadResourceLibrary(empty.path()));
  EXPECT_EQ(fnGetResModule(), 0);
  ASSERT_EQ(messages.shown.size(), 1u);
  const std::string path = QDir(empty.path()).filePath("COR.RGF").toLower().toStdString();
  EXPECT_NE(messages.shown[0].find("Can't find/load " + path), std::string::npos) << messages.shown[0];

  QFile broken(QDir(empty.path()).filePath("COR.RGF"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a resource library");
  broken.close();
  EXPECT_FALSE(fnLoadResourceLibrary(empty.path()));
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_NE(messages.shown[1].find("Can't find/load " + path), std::string::npos);
  EXPECT_TRUE(fnLoadNamedPicture("CB001H").isNull());

  // No add-on package: a size-X picture reports the add-on library, lower-cased.
  QFile::copy(QDir(programFolder()).filePath("COR.RGF"), QDir(empty.path()).filePath("cor.tmp"));
  QFile::remove(broken.fileName());
  QFile::rename(QDir(empty.path()).filePath("cor.tmp"), broken.fileName());
  ASSERT_TRUE(fnLoadResourceLibrary(empty.path()));
  EXPECT_TRUE(fnLoadNamedPicture("WX001").isNull());
  ASSERT_EQ(messages.shown.size(), 3u);
  EXPECT_NE(messages.shown[2].find("Can't find/load " +
                                   QDir(empty.path()).filePath("plus/CorAdd.rgf").toLower().toStdString()),
            std::string::npos)
      << messages.shown[2];
  fnFreeResourceLibrary();
  fnSetMessageService(nullptr);
}
}  // namespace
