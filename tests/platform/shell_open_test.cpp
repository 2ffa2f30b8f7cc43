#include "core/platform/fonts.h"
#include "core/platform/shell_open.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "support/fake_opener.h"

namespace {

// Takes the place of the desktop's handlers, so nothing is really opened.
class TRecordingHandler : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
  bool busyCursorShown = false;

 public slots:
  void open(const QUrl& url) {
    opened.append(url);
    const QCursor* cursor = QGuiApplication::overrideCursor();
    busyCursorShown = cursor && cursor->shape() == Qt::WaitCursor;
  }
};

class ShellOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* scheme : {"https", "mailto", "file"}) QDesktopServices::setUrlHandler(scheme, &handler, "open");
  }
  void TearDown() override {
    for (const char* scheme : {"https", "mailto", "file"}) QDesktopServices::unsetUrlHandler(scheme);
  }
  TRecordingHandler handler;
  // Qt's own handlers, whatever the desktop has.
  TFakeOpener noOpener{TFakeOpener::None};
};

TEST_F(ShellOpenTest, AddressesGoToTheirHandlerUnderTheBusyCursor) {
  EXPECT_GT(fnShellOpen("https://corvanta.example/scores"), 32);
  EXPECT_TRUE(handler.busyCursorShown);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_GT(fnShellOpen("mailto:support@corvanta.example"), 32);
  ASSERT_EQ(handler.opened.size(), 2);
  EXPECT_EQ(handler.opened[0], QUrl("https://corvanta.example/scores"));
  EXPECT_EQ(handler.opened[1].scheme(), "mailto");
}

TEST_F(ShellOpenTest, FilesOpenByPathAndMissingOnesFail) {
  QTemporaryDir folder;
  const QString path = folder.filePath("rules.html");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_GT(fnShellOpen(path), 32);
  ASSERT_EQ(handler.opened.size(), 1);
  EXPECT_EQ(handler.opened[0].toLocalFile(), path);
  EXPECT_LE(fnShellOpen(folder.filePath("absent.html")), 32);
  EXPECT_EQ(handler.opened.size(), 1);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Qt starts xdg-open and never hears how it ended: the program follows it to
// its end, however long it takes, and goes on meanwhile.
TEST(XdgOpen, AFailureIsToldWhenTheOpenerEndsAndTheCallerNeverWaitsForIt) {
  const struct {
    TFakeOpener::TKind opener;
    int afterMs;
    const char* address;
    bool fails;
  } cases[] = {
      {TFakeOpener::Takes, 0, "https://scores.corvanta.example/overall/", false},
      {TFakeOpener::Takes, 300, "mailto:newsletter@corvanta.example?subject=Subscribe", false},
      {TFakeOpener::NoMethod, 0, "https://scores.corvanta.example/overall/", true},
      {TFakeOpener::NoMethod, 300, "mailto:support@corvanta.example", true},
      {TFakeOpener::Unstartable, 0, "http://www.corvanta.example", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    const TFakeOpener opener(c.opener, c.afterMs, TFakeOpener::Held);
    int failures = 0;
    EXPECT_GT(fnShellOpen(c.address, [&failures] { ++failures; }), 32) << "on its way";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(opener.endings(), 0u) << "the caller waited for the opener";
    EXPECT_EQ(failures, 0) << "told inside the call";
    opener.letGo();
    if (c.opener == TFakeOpener::Unstartable) {
      EXPECT_TRUE(QTest::qWaitFor([&failures] { return failures > 0; }, 10000));
      QTest::qWait(100);
      EXPECT_TRUE(opener.addresses().empty());
    } else {
      ASSERT_TRUE(opener.awaitAddresses(1));
      ASSERT_TRUE(opener.awaitEnded());
      const std::vector<std::string> handed = opener.addresses();
      ASSERT_EQ(handed.size(), 1u);
      EXPECT_EQ(QUrl::fromEncoded(QByteArray::fromStdString(handed[0])), QUrl(c.address));
    }
    EXPECT_EQ(failures, c.fails ? 1 : 0);
  }
}

TEST(FontInstalled, IgnoresCaseAndRefusesUnknownFaces) {
  const QStringList families = QFontDatabase::families();
  ASSERT_FALSE(families.isEmpty());
  EXPECT_TRUE(fnFontInstalled(families.first()));
  EXPECT_TRUE(fnFontInstalled(families.first().toUpper()));
  EXPECT_TRUE(fnFontInstalled(families.first().toLower()));
  EXPECT_FALSE(fnFontInstalled("No Such Face 4711"));
}

}  // namespace

#include "shell_open_test.moc"
