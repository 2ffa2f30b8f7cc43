// Damaged copies of the real resource libraries, made here from the built
// ones: each is refused before Qt reads it, with its message, and the
// program goes on where it can.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <vector>

#include "core/messages.h"
#include "core/platform/resources.h"
#include "core/resource_file_check.h"
#include "core/resource_names.h"
#include "core/state.h"

namespace {

QString programFolder() { return qEnvironmentVariable("CORVANTA_PROGRAM_DIR"); }

QByteArray readFile(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
  return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool checks(const QByteArray& bytes, std::string* reason = nullptr) {
  return fnCheckResourceFile(reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()), reason);
}

// Reads and writes the fields of an rcc file (format 1: 14-byte nodes).
struct TRcc {
  QByteArray bytes;
  quint32 at(qsizetype offset) const { return qFromBigEndian<quint32>(bytes.constData() + offset); }
  void put(qsizetype offset, quint32 value) { qToBigEndian(value, bytes.data() + offset); }
  void put16(qsizetype offset, quint16 value) { qToBigEndian(value, bytes.data() + offset); }
  quint32 tree() const { return at(8); }
  quint32 entries() const { return at(12); }
  quint32 names() const { return at(16); }
  qsizetype node(quint32 index) const { return tree() + 14 * qsizetype(index); }
  bool isFolder(quint32 index) const { return qFromBigEndian<quint16>(bytes.constData() + node(index) + 4) & 2; }
  quint32 firstEntry() const {
    return first([&](quint32 i) { return !isFolder(i); });
  }
  quint32 firstSubfolder() const {
    return first([&](quint32 i) { return isFolder(i); });
  }
  qsizetype entryData(quint32 index) const { return entries() + at(node(index) + 10) + 4; }

 private:
  quint32 first(const std::function<bool(quint32)>& wanted) const {
    for (quint32 i = 1; node(i) + 14 <= bytes.size(); ++i)
      if (wanted(i)) return i;
    ADD_FAILURE() << "no such node";
    return 0;
  }
};

struct TDamage {
  const char* what;
  std::function<void(TRcc&)> damage;
};

// One of each kind that crashed, hung or flooded the memory of Qt's reader.
std::vector<TDamage> damages() {
  return {
      {"empty", [](TRcc& r) { r.bytes.clear(); }},
      {"header only", [](TRcc& r) { r.bytes.truncate(19); }},
      {"not a library", [](TRcc& r) { r.bytes[0] = 'x'; }},
      {"unknown version", [](TRcc& r) { r.put(4, 4); }},
      {"cut in its last 5 KB", [](TRcc& r) { r.bytes.chop(5000); }},
      {"cut by one byte", [](TRcc& r) { r.bytes.chop(1); }},
      {"cut inside the names", [](TRcc& r) { r.bytes.truncate(r.names() + 40); }},
      {"cut inside the tree", [](TRcc& r) { r.bytes.truncate(r.tree() + 20); }},
      {"an entry's size changed", [](TRcc& r) { r.put(r.entryData(r.firstEntry()) - 4, 0x7ffffff0); }},
      {"an entry past the end", [](TRcc& r) { r.put(r.node(r.firstEntry()) + 10, quint32(r.bytes.size())); }},
      {"a name past the end", [](TRcc& r) { r.put(r.node(r.firstEntry()), 0xfffffff0); }},
      {"a packed entry of 4 GB",
       [](TRcc& r) {
         r.put16(r.node(r.firstEntry()) + 4, 1);
         r.put(r.entryData(r.firstEntry()), 0xffffffff);
       }},
      {"the root lists itself", [](TRcc& r) { r.put(r.node(0) + 10, 0); }},
      {"a folder lists the root",
       [](TRcc& r) {
         r.put(r.node(r.firstSubfolder()) + 6, 1);
         r.put(r.node(r.firstSubfolder()) + 10, 0);
       }},
      {"a folder holds 2^32 - 1 entries", [](TRcc& r) { r.put(r.node(0) + 6, 0xffffffff); }},
      {"the root is no folder", [](TRcc& r) { r.put16(r.node(0) + 4, 0); }},
      {"an empty name", [](TRcc& r) { r.put16(r.names() + r.at(r.node(r.firstSubfolder())), 0); }},
      {"a name \"..\"",
       [](TRcc& r) {
         const qsizetype name = r.names() + r.at(r.node(r.firstSubfolder()));
         r.put16(name, 2);
         r.put16(name + 6, '.');
         r.put16(name + 8, '.');
       }},
  };
}

bool mapsHold(const QString& path) { return readFile("/proc/self/maps").contains(path.toLocal8Bit()); }

class DamagedLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fnSetMessageService(&messages_);
    real_.bytes = readFile(QDir(programFolder()).filePath(kMainLibraryFile));
    ASSERT_TRUE(checks(real_.bytes));
    ASSERT_TRUE(folder_.isValid());
  }
  void TearDown() override {
    fnFreeResourceLibrary();
    fnSetMessageService(nullptr);
  }
  QString path(const QString& name) const { return QDir(folder_.path()).filePath(name); }

  TRcc real_;
  QTemporaryDir folder_;
  THeadlessMessages messages_;
};

TEST_F(DamagedLibraryTest, EveryShippedLibraryPassesTheCheck) {
  for (const char* name : {"COR.RGF", "plus/CorAdd.rgf", "plus/c01.rgf", "plus/d01.rgf", "plus/b01.rgf"}) {
    std::string reason;
    EXPECT_TRUE(checks(readFile(QDir(programFolder()).filePath(name)), &reason)) << name << ": " << reason;
  }
}

TEST_F(DamagedLibraryTest, ADamagedMainLibraryIsRefusedWithItsMessageAndLeavesNoMapping) {
  const QString file = path(kMainLibraryFile);
  std::vector<TDamage> list = damages();
  ASSERT_TRUE(fnLoadResourceLibrary(programFolder()));
  const QByteArray background = fnBackgroundJpeg(kDefaultBackgroundNumber);
  fnFreeResourceLibrary();
  ASSERT_FALSE(background.isEmpty());
  list.push_back({"the default background's size changed",
                  [background](TRcc& r) { r.put(r.bytes.indexOf(background) - 4, 0x7ffffff0); }});
  for (const TDamage& d : list) {
    SCOPED_TRACE(d.what);
    TRcc damaged = real_;
    d.damage(damaged);
    ASSERT_NE(damaged.bytes, real_.bytes);
    std::string reason;
    EXPECT_FALSE(checks(damaged.bytes, &reason));
    EXPECT_FALSE(reason.empty());
    ASSERT_TRUE(writeFile(file, damaged.bytes));
    messages_.shown.clear();
    EXPECT_FALSE(fnLoadResourceLibrary(folder_.path()));
    EXPECT_EQ(fnGetResModule(), 0);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_NE(messages_.shown[0].find(("Can't find/load " + file.toLower()).toStdString()), std::string::npos)
        << messages_.shown[0];
    EXPECT_FALSE(mapsHold(file));
    EXPECT_TRUE(fnLoadNamedPicture("CB001H").isNull());
  }
}

TEST_F(DamagedLibraryTest, ADamagedAddOnIsRefusedOnceAndTheMainLibraryGoesOn) {
  ASSERT_TRUE(writeFile(path(kMainLibraryFile), real_.bytes));
  const TRcc addOn{readFile(QDir(programFolder()).filePath(QString(kAddOnFolder) + "/" + kSizeXLibraryFile))};
  const QString addOnPath = path(QString(kAddOnFolder) + "/" + kSizeXLibraryFile);
  for (const TDamage& d : damages()) {
    SCOPED_TRACE(d.what);
    TRcc damaged = addOn;
    d.damage(damaged);
    ASSERT_TRUE(writeFile(addOnPath, damaged.bytes));
    ASSERT_TRUE(fnLoadResourceLibrary(folder_.path()));
    messages_.shown.clear();
    EXPECT_TRUE(fnLoadNamedPicture("WX001").isNull());
    EXPECT_TRUE(fnLoadNamedPicture("JOKER_X").isNull());  // refused once, not opened again
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_NE(messages_.shown[0].find(("Can't find/load " + addOnPath.toLower()).toStdString()), std::string::npos);
    EXPECT_FALSE(mapsHold(addOnPath));
    EXPECT_FALSE(fnLoadNamedPicture("CB001H").isNull());
  }
}

TEST_F(DamagedLibraryTest, AnOptionalAddOnIsSilentWhenMissingAndReportedWhenDamaged) {
  ASSERT_TRUE(writeFile(path(kMainLibraryFile), real_.bytes));
  ASSERT_TRUE(fnLoadResourceLibrary(folder_.path()));
  EXPECT_EQ(fnAddOnLibrary(kCardSetLibraryFile), nullptr);
  EXPECT_TRUE(messages_.shown.empty());

  ASSERT_TRUE(writeFile(path(QString(kAddOnFolder) + "/" + kCardSetLibraryFile), real_.bytes.left(4000)));
  ASSERT_TRUE(fnLoadResourceLibrary(folder_.path()));
  EXPECT_EQ(fnAddOnLibrary(kCardSetLibraryFile), nullptr);
  EXPECT_EQ(fnAddOnLibrary(kCardSetLibraryFile), nullptr);
  EXPECT_EQ(messages_.shown.size(), 1u);
}

// The library is read once into memory: changing or cutting the file while
// the program runs cannot reach what Qt reads.
TEST_F(DamagedLibraryTest, TheFileCutWhileOpenChangesNothing) {
  ASSERT_TRUE(writeFile(path(kMainLibraryFile), real_.bytes));
  ASSERT_TRUE(fnLoadResourceLibrary(folder_.path()));
  const QImage before = fnLoadNamedPicture("CB001H");
  ASSERT_TRUE(writeFile(path(kMainLibraryFile), real_.bytes.left(100)));
  EXPECT_EQ(fnLoadNamedPicture("CB001H"), before);
  EXPECT_FALSE(fnBackgroundJpeg(kDefaultBackgroundNumber).isEmpty());
}

}  // namespace
