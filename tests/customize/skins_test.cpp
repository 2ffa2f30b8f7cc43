// Skins: the list files, the skin data, the program's own skins as shipped,
// and switching them on and off.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/messages.h"
#include "core/resource_names.h"
#include "core/platform/resource_library.h"
#include "core/platform/resources.h"
#include "customize/skins.h"
#include "engine/board/main_game.h"
#include "render/shown_game_fixture.h"

namespace {

// Checks skins from the bottom up: the list file that maps resource names to skin names, the
// parsing of a skin's text into a status colour and a style sheet, and then the real skins of the
// program folder. The first tests use small texts written to a scratch file or passed directly.
// The later ones activate skins for the whole application and watch the style sheet, SkinData1 and
// the SkinHost hooks, so their fixture has to undo that shared state after each test.
class SkinListTest : public ::testing::Test {
 protected:
  // Each call overwrites the same list.dat. The file is closed when the function returns, so the
  // text is on disk before the caller reads it.
  std::string write(const char* text) {
    const QString path = scratch_.filePath("list.dat");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path.toStdString();
  }
  QTemporaryDir scratch_;
};

TEST_F(SkinListTest, NamesComeFromTheSkinsSectionRightTrimmed) {
  // "Blue  " loses its trailing blanks, the empty B gives no entry, and C is split at its first
  // "=" only, which keeps "Green=Leaf" whole.
  const std::string list = write("[Other]\r\nX=Not a skin\r\n[Skins]\r\nA=Blue  \r\nB=\r\nC=Green=Leaf\r\n");
  EXPECT_EQ(fnReadSkinList(list), (std::vector<std::string>{"Blue", "Green=Leaf"}));
  EXPECT_TRUE(fnReadSkinList(list + ".missing").empty());
}

TEST_F(SkinListTest, ResourceIsFoundByTheExactNameAfterTheFirstEquals) {
  const std::string list = write("[Skins]\r\nSKIN_A=Blue \r\nSKIN_B=Green=Leaf\r\nSKIN_C=Blue\r\n");
  // The old text proves that the call replaces the output, also when it finds nothing: a failed
  // search must leave it empty.
  std::string resource = "stale";
  // The list holds "Blue " and the search asks for "Blue  "; they match because trailing blanks
  // count on neither side.
  EXPECT_TRUE(fnFindSkinResource(list, "Blue  ", resource));
  EXPECT_EQ(resource, "SKIN_A") << "the first equal line wins";
  EXPECT_TRUE(fnFindSkinResource(list, "Green=Leaf", resource));
  EXPECT_EQ(resource, "SKIN_B");
  EXPECT_FALSE(fnFindSkinResource(list, "blue", resource)) << "letter case counts";
  EXPECT_EQ(resource, "");
  EXPECT_FALSE(fnFindSkinResource(list, "   ", resource));
}

TEST(SkinDataTest, HeaderGivesTheStatusColourAndPicturesBecomePaths) {
  // The header ends at the blank line and the rest is the style sheet. The callback turns a
  // picture name into a path, so S_BUTTON becomes :/root/s_button.png, and the " 4" behind the url
  // must survive.
  const TSkinSheet sheet = fnParseSkinData(
      "Status-Color: #102030\r\n\r\nQPushButton { border-image: url(skin:S_BUTTON) 4; }\r\nQDialog { "
      "background-image: url(skin:S_FACE); }\r\n",
      [](const QString& name) { return ":/root/" + name.toLower() + ".png"; });
  EXPECT_EQ(sheet.statusColor, QColor(0x10, 0x20, 0x30));
  EXPECT_TRUE(sheet.styleSheet.contains("url(:/root/s_button.png) 4;"));
  EXPECT_TRUE(sheet.styleSheet.contains("url(:/root/s_face.png)"));
  EXPECT_FALSE(sheet.styleSheet.contains("Status-Color"));
}

// The program folder's own skins, switched through the main window's hooks.
class ShippedSkinsTest : public TShownGameFixture {
 protected:
  void SetUp() override {
    TShownGameFixture::SetUp();
    fnSetSkinFolder(fnTestProgramFolder());
    // The hooks capture this fixture and live in a global, so they must be replaced before the
    // fixture goes away.
    SkinHost.recreateChooser = [this] { ++recreated_; };
    SkinHost.setStatusBarColor = [this](const QColor& colour) { status_ = colour; };
    SkinHost.enableLookMenus = [this](bool skinned) { skinnedMenus_ = skinned; };
  }
  // The skin goes off while the hooks still point to a living fixture; only then are the hooks and
  // the folder reset, and the base fixture comes last.
  void TearDown() override {
    fnApplySkin(false, false, "");
    SkinHost = TSkinHost{};
    fnSetSkinFolder({});
    TShownGameFixture::TearDown();
  }
  std::string listFile() const { return QDir(fnTestProgramFolder()).filePath(kSkinListFile).toStdString(); }

  // Counts how often the chooser was recreated; the switching test relies on it growing only when
  // skins go on or off.
  int recreated_ = 0;
  QColor status_;
  bool skinnedMenus_ = false;
};

TEST_F(ShippedSkinsTest, EverySkinLoadsWithEveryPictureItNames) {
  const std::vector<std::string> names = fnReadSkinList(listFile());
  ASSERT_GE(names.size(), 2u);
  static const QRegularExpression url("url\\(([^)]*)\\)");
  for (const std::string& name : names) {
    ASSERT_TRUE(fnActivateSkin(name)) << name;
    const QString sheet = SkinData1().styleSheet();
    EXPECT_FALSE(sheet.isEmpty()) << name;
    EXPECT_TRUE(SkinData1().statusColor().isValid()) << name;
    // A "skin:" left in the sheet would be a picture name that was never turned into a path.
    EXPECT_FALSE(sheet.contains("skin:")) << name;
    int pictures = 0;
    for (auto it = url.globalMatch(sheet); it.hasNext(); ++pictures) {
      const QString path = it.next().captured(1);
      // Loading the picture proves that the path leads to a readable image, not merely that it was
      // filled in.
      EXPECT_FALSE(QImage(path).isNull()) << name << " " << path.toStdString();
    }
    EXPECT_GT(pictures, 0) << name;
    EXPECT_EQ(qApp->styleSheet(), sheet) << name;
  }
}

// Every toolbar picture stands out from every skin's toolbar: enough of its
// pixels differ clearly from the bar behind them.
TEST_F(ShippedSkinsTest, EveryToolbarPictureShowsOnEverySkinsBar) {
  static const QRegularExpression bar("QToolBar \\{ background-image: url\\(([^)]*)\\)");
  // Adds up the differences of red, green and blue, giving 0 for equal colours and 765 for black
  // against white.
  const auto distance = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
  };
  for (const std::string& name : fnReadSkinList(listFile())) {
    ASSERT_TRUE(fnActivateSkin(name)) << name;
    const QRegularExpressionMatch found = bar.match(SkinData1().styleSheet());
    ASSERT_TRUE(found.hasMatch()) << name;
    const QImage background = QImage(found.captured(1)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(background.isNull()) << name;
    for (const char* button : {"NEW", "OPEN", "RESTART", "UNDO", "REDO", "AUTOPLAY", "STAT", "RULES", "EXIT"}) {
      const QImage picture = fnLoadMaskedPicture(QString("TB_%1_LARGE").arg(button));
      ASSERT_FALSE(picture.isNull()) << button;
      int drawn = 0, standing = 0;
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
          const QRgb pixel = picture.pixel(x, y);
          // Pixels that are more than half transparent are not counted, since there it is mostly
          // the bar that shows.
          if (qAlpha(pixel) < 128) continue;
          ++drawn;
          // The bar's picture is scaled to the button's height and read in its first column only.
          // With a bar 48 high and a button 24 high, row 12 is compared with row 24.
          const QRgb behind = background.pixel(0, y * background.height() / picture.height());
          // The comparison adds 1 or 0. Grey 200 on grey 160 differs by exactly 120 and does not
          // count yet.
          standing += distance(pixel, behind) > 120;
        }
      // More than a quarter of the drawn pixels must stand out: 400 drawn need at least 101. A
      // picture with no drawn pixel fails too, as 0 is not greater than 0.
      EXPECT_GT(standing * 4, drawn) << name << ": " << button;
    }
  }
}

// A button's look may change with its state (pressed, under the pointer, the
// dialog's default, which moves with the focus), its text's size may not:
// the button keeps the size laid out for its plain text, so a bolder or
// larger text would be cut.
TEST_F(ShippedSkinsTest, NoButtonStateChangesTheSizeOfItsText) {
  static const QRegularExpression rule("QPushButton:[^{]*\\{([^}]*)\\}");
  for (const std::string& name : fnReadSkinList(listFile())) {
    ASSERT_TRUE(fnActivateSkin(name)) << name;
    int states = 0;
    for (auto it = rule.globalMatch(SkinData1().styleSheet()); it.hasNext(); ++states) {
      const QRegularExpressionMatch found = it.next();
      // Looks for "font" anywhere in the rule's body, which covers font-size, font-weight and the
      // short form alike.
      EXPECT_FALSE(found.captured(1).contains("font")) << name << ": " << found.captured(0).toStdString();
    }
    // Without this, a skin whose rules the expression never matches would pass unchecked.
    EXPECT_GT(states, 0) << name;
  }
}

TEST_F(ShippedSkinsTest, SwitchingOnAndOffRecreatesTheChooserButChangingSkinsDoesNot) {
  const std::vector<std::string> names = fnReadSkinList(listFile());
  ASSERT_GE(names.size(), 2u);
  fnApplySkin(true, true, names[0]);
  EXPECT_EQ(MainGame.m_bSkinsOn, 1);
  EXPECT_TRUE(SkinData1().Active());
  EXPECT_FALSE(qApp->styleSheet().isEmpty());
  EXPECT_TRUE(status_.isValid());
  EXPECT_TRUE(skinnedMenus_);
  EXPECT_EQ(recreated_, 1);

  // Going from one skin to another keeps the chooser, so the count stays at 1 while the status
  // colour follows the new skin.
  fnApplySkin(true, true, names[1]);
  EXPECT_EQ(recreated_, 1);
  EXPECT_EQ(fnStatusBarColor(), SkinData1().statusColor());

  fnApplySkin(true, true, "   ");
  EXPECT_FALSE(SkinData1().Active()) << "an empty name leaves the skins off";
  EXPECT_TRUE(qApp->styleSheet().isEmpty());
  EXPECT_FALSE(status_.isValid());
  EXPECT_FALSE(skinnedMenus_);
  EXPECT_EQ(recreated_, 2);

  // The skins are already off from the step before, so an unknown name changes nothing: the
  // chooser is not recreated again and no message appears.
  fnApplySkin(true, true, "No such skin");
  EXPECT_FALSE(SkinData1().Active());
  EXPECT_EQ(recreated_, 2);
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(ShippedSkinsTest, MissingArchiveIsReportedOnlyInTheProgramFolder) {
  QTemporaryDir empty;
  // An empty folder stands in for the program folder, so the archive cannot be found and
  // activation must fail with a single message naming the full path.
  fnSetSkinFolder(empty.path());
  EXPECT_FALSE(fnActivateSkin("Slate"));
  ASSERT_EQ(messages_.shown.size(), 1u) << "the add-on pair stays silent";
  EXPECT_EQ(messages_.shown[0], "File not found: " + QDir(empty.path()).filePath(kSkinArchiveFile).toStdString());
}

}  // namespace
