// The random look at a new deal: what it draws from the player's lists, and
// that the player's stored choice in Cfg.dat is never touched.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_folder.h"
#include "customize/random_look.h"
#include "customize_fixture.h"
#include "render/look_names.h"

namespace {

class RandomLookTest : public CustomizeFixture {
 protected:
  void TearDown() override {
    fnSetWorkingLookNames(std::nullopt);
    CustomizeFixture::TearDown();
  }
  // A built list: Rnd_cfg.dat with its version and the marker beside it, for
  // the add-on library as it is.
  void writeLists(const std::string& sections) {
    fnCfgWriteString("Parameters", "Plus_Date", "29991231");
    fnWriteFileAtomic(DataFolder + "Rnd_cfg.dat", "[Version]\r\nV01=1900\r\n" + sections);
    fnWriteFileAtomic(DataFolder + "Rnd_read.dat", "");
  }
};

TEST_F(RandomLookTest, AllBackgroundsLeftOutGiveTheDefault) {
  fnWriteCfgField(m_RandomBackground, "Y");
  fnWriteCfgField(m_BackgroundDef, "N");
  fnWriteCfgField(m_BackgroundBmp, "323");
  writeLists("[Backgrounds]\r\nCloth=n 323\r\nGreen=n 32768\r\n");
  fnApplyRandomLook();
  EXPECT_EQ(fnReadCfgField(m_BackgroundDef), "Y");
  EXPECT_EQ(fnReadCfgField(m_BackgroundBmp), "0");
}

TEST_F(RandomLookTest, CardSetsAreDrawnAmongThoseOfTheCurrentSize) {
  fnWriteCfgField(m_RandomCard, "Y");
  writeLists("[Cards]\r\nDefault=nB001\r\nClassic=nB002\r\nClassic medium=yM003\r\n");
  fnWriteCfgField(m_CardSize, "M");
  for (int draw = 0; draw < 5; ++draw) {
    fnWriteCfgField(m_CardSet, "001");
    fnApplyRandomLook();
    EXPECT_EQ(fnReadCfgField(m_CardSet), "003");
  }
  fnWriteCfgField(m_CardSize, "B");
  fnWriteCfgField(m_CardSet, "002");
  fnApplyRandomLook();
  EXPECT_EQ(fnReadCfgField(m_CardSet), "001") << "no B set left in: the default set";
}

// Every add-on set takes part at the size of its own picture, whatever its
// category is called.
TEST_F(RandomLookTest, AddOnCardSetsAreListedAndDrawnAtTheirOwnSize) {
  {
    TfrmCustomize dialog(nullptr, 0);
    dialog.btnOK->click();
  }
  const TIniFile lists(DataFolder + "Rnd_cfg.dat");
  const struct {
    const char* entry;
    const char* value;
  } cases[] = {
      {"Guyenne", "yB-103"},                                // Traditional
      {"Gnome", "yB-103"},                                  // Modern
      {"Children's Card Set", "yB-103"},                    // Children
      {"Small (16 colors)", "yN-103"},                      // Modern
      {"Traditional English Playing Cards (S)", "yS-103"},  // Traditional
      {"Traditional English Playing Cards (X)", "yX-103"},
      {"Classic extra large", "yX-103"},  // Extra large size
  };
  for (const auto& c : cases) EXPECT_EQ(lists.readString("Cards", c.entry, "(none)"), c.value) << c.entry;

  fnWriteCfgField(m_RandomCard, "Y");
  fnWriteCfgField(m_CardSize, "B");
  writeLists("[Cards]\r\nDefault=nB001\r\nGuyenne=" + lists.readString("Cards", "Guyenne", "") + "\r\n");
  fnApplyRandomLook();
  EXPECT_EQ(fnReadCfgField(m_AdditionalCardSet), "Y");
  ASSERT_TRUE(fnWorkingLookNames());
  EXPECT_EQ(fnWorkingLookNames()->additionalCardSet, "BGuyenne");
}

// Drawing the player's own background changes what the loaders read, while
// the file keeps the player's stored choice for when the random look is off.
TEST_F(RandomLookTest, DrawsTheirOwnPictureWithoutTouchingCfg) {
  QImage picture(20, 20, QImage::Format_RGB32);
  picture.fill(qRgb(10, 20, 200));
  const std::string file = DataFolder + "mine.bmp";
  ASSERT_TRUE(picture.save(QString::fromStdString(file)));
  fnWriteCfgField(m_RandomBackground, "Y");
  fnCfgWriteString("Preference", "Customized_Background", "/kept/choice.jpg");
  writeLists("[Backgrounds]\r\nmine.bmp (" + DataFolder + ")=y -102\r\nCloth=n 323\r\n");
  const std::string before = cfgBytes();
  fnApplyRandomLook();
  EXPECT_EQ(cfgBytes(), before);
  EXPECT_EQ(fnReadCfgField(m_CustomizedBackground), "Y");
  ASSERT_TRUE(fnWorkingLookNames());
  EXPECT_EQ(fnWorkingLookNames()->customizedBackground, file);
  EXPECT_EQ(BackgroundBitmap.pixel(3, 3), qRgb(10, 20, 200));
}

// Without the marker, or for a newer add-on library, the lists are built
// again from the catalogues, keeping what the player left out.
TEST_F(RandomLookTest, ARebuildKeepsTheExclusions) {
  fnWriteCfgField(m_RandomDeck, "Y");
  writeLists("[Decks]\r\nEagle=n 18\r\n[Backgrounds]\r\nCloth=n 323\r\n");
  std::filesystem::remove(DataFolder + "Rnd_read.dat");
  fnApplyRandomLook();
  TIniFile rnd(DataFolder + "Rnd_cfg.dat");
  EXPECT_EQ(rnd.readString("Decks", "Eagle", ""), "n 18");
  EXPECT_EQ(rnd.readString("Decks", "Birds", ""), "y 27");
  EXPECT_EQ(rnd.readString("Backgrounds", "Cloth", ""), "n 323");
  EXPECT_TRUE(std::filesystem::exists(DataFolder + "Rnd_read.dat"));
  EXPECT_NE(fnReadCfgField(m_BackCard), "018");
}

TEST_F(RandomLookTest, ANewerAddOnLibraryRebuildsOnceAndKeepsItsDate) {
  fnWriteCfgField(m_RandomDeck, "Y");
  writeLists("[Decks]\r\nEagle=n 18\r\n");
  fnCfgWriteString("Parameters", "Plus_Date", "20000101");
  fnApplyRandomLook();
  const std::string date = fnCfgReadString("Parameters", "Plus_Date", "");
  EXPECT_GT(date, "20000101");
  EXPECT_EQ(TIniFile(DataFolder + "Rnd_cfg.dat").readString("Decks", "Birds", ""), "y 27");
  fnWriteFileAtomic(DataFolder + "Rnd_cfg.dat", "[Version]\r\nV01=1900\r\n[Decks]\r\nEagle=y 18\r\n");
  fnApplyRandomLook();
  EXPECT_EQ(fnReadCfgField(m_BackCard), "018") << "the same date builds nothing again";
  EXPECT_EQ(fnCfgReadString("Parameters", "Plus_Date", ""), date);
}

// OK while the random look is on keeps the player's own back, not the drawn one.
TEST_F(RandomLookTest, OkAfterADrawKeepsThePlayersOwnChoice) {
  fnWriteCfgField(m_RandomDeck, "Y");
  writeLists("[Decks]\r\nEagle=y 18\r\n");
  fnApplyRandomLook();
  ASSERT_EQ(fnReadCfgField(m_BackCard), "018");
  TfrmCustomize dialog(nullptr, 0);
  dialog.btnOK->click();
  EXPECT_EQ(pref("Back_Card"), "29");
  EXPECT_EQ(pref("Random_Deck"), "Y");
}

}  // namespace
