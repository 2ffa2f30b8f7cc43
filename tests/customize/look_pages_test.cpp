// The Cards, Decks and Backgrounds pages in the dialog: Preview tries a look
// without storing it, Cancel puts the table back, OK stores what was chosen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <algorithm>
#include <filesystem>

#include "core/data_folder.h"
#include "customize/custom_pictures.h"
#include "customize/look_page.h"
#include "customize_fixture.h"
#include "render/card_images.h"
#include "render/look_names.h"
#include "support/modal_answer.h"

namespace {

// Helpers for driving the three look pages through the dialog: look() reaches a page and choose()
// selects an item in its tree.
class LookPagesTest : public CustomizeFixture {
 protected:
  void TearDown() override {
    // Working names are shared state that a preview sets. A test that stops before Cancel would
    // otherwise hand them to the next one.
    fnSetWorkingLookNames(std::nullopt);
    CustomizeFixture::TearDown();
  }
  // Gives null when the page at this index isn't a look page. The callers don't check, so pass
  // only the indexes of the card, deck and background pages.
  static TLookPage* look(TfrmCustomize& dialog, int index) { return dynamic_cast<TLookPage*>(dialog.page(index)); }
  // Matches text and number together, since two items may share a name. A failed ASSERT leaves
  // only this helper, not the calling test, which then goes on with the former selection.
  static void choose(TfrmCustomize& dialog, int index, const std::string& text, int number) {
    ASSERT_TRUE(look(dialog, index)->tree->selectWhere([&](const TLookNode& node) {
      return node.text == text && node.number == number;
    })) << text;
  }
};

TEST_F(LookPagesTest, PreviewsChangeTheTableButNeverCfgAndCancelPutsThemBack) {
  const std::string before = cfgBytes();
  // A copy of the back as drawn before the dialog, to compare with after the preview and again
  // after Cancel.
  const QImage back = CardBackBitmap;
  {
    TfrmCustomize dialog(nullptr, 2);
    choose(dialog, kDecksPage, "Eagle", 18);
    look(dialog, kDecksPage)->btnPreview->click();
    // The register holds the number padded to three digits, so deck 18 reads 018 here but is plain
    // 18 in Cfg.
    EXPECT_EQ(fnReadCfgField(m_BackCard), "018");
    EXPECT_NE(CardBackBitmap, back);
    choose(dialog, kBackgroundsPage, "Cloth", 323);
    look(dialog, kBackgroundsPage)->btnPreview->click();
    EXPECT_EQ(fnReadCfgField(m_BackgroundBmp), "323");
    // Previewing a background must also switch off the default flag, which kCfg starts as Y.
    EXPECT_EQ(fnReadCfgField(m_BackgroundDef), "N");
    choose(dialog, kCardsPage, "Classic small", 7);
    look(dialog, kCardsPage)->btnPreview->click();
    EXPECT_EQ(CardWidth, 49);
    // Checked while all three previews are in force: the register and the loaded pictures have
    // changed but the file has not.
    EXPECT_EQ(cfgBytes(), before);
    dialog.btnCancel->click();
  }
  // The dialog is destroyed by now, so this also catches a write made on its way out.
  EXPECT_EQ(cfgBytes(), before);
  EXPECT_EQ(fnReadCfgField(m_BackCard), "029");
  EXPECT_EQ(fnReadCfgField(m_BackgroundDef), "Y");
  EXPECT_EQ(fnReadCfgField(m_CardSize), "B");
  EXPECT_EQ(CardWidth, 71);
  EXPECT_EQ(CardBackBitmap, back);
}

TEST_F(LookPagesTest, PreviewThenOkStoresThePreviewedChoices) {
  TfrmCustomize dialog(nullptr, 2);
  choose(dialog, kDecksPage, "Eagle", 18);
  choose(dialog, kBackgroundsPage, "Cloth", 323);
  choose(dialog, kCardsPage, "Classic small", 7);
  // Only the deck is previewed. The background and the card set are merely chosen, yet OK has to
  // store all three.
  look(dialog, kDecksPage)->btnPreview->click();
  dialog.btnOK->click();
  EXPECT_EQ(pref("Back_Card"), "18");
  EXPECT_EQ(pref("Background_bmp"), "323");
  EXPECT_EQ(pref("Background_Def"), "N");
  // The number in the tree isn't what gets stored: item 7 is split into card set 3 and size N.
  EXPECT_EQ(pref("Card"), "3");
  EXPECT_EQ(pref("Card_Size"), "N");
  // An empty string, not "(missing)": the key is there and names no deck of the player's own.
  EXPECT_EQ(pref("Customized_Deck"), "");
  EXPECT_EQ(fnReadCfgField(m_CardSize), "N");
  EXPECT_FALSE(fnWorkingLookNames()) << "after OK the loaders read the file again";
}

// An add-on set that comes in several sizes is an entry per size.
TEST_F(LookPagesTest, EachSizeOfAnAddOnSetStoresAndDrawsItsOwnSize) {
  // The entry without a suffix is the B size. It comes last, so the width has to return from 102
  // to 71 and can't pass merely by being the starting width.
  const struct {
    const char* entry;
    const char* size;
    int width;
  } cases[] = {
      {"Traditional English Playing Cards (S)", "S", 85},
      {"Traditional English Playing Cards (X)", "X", 102},
      {"Traditional English Playing Cards", "B", 71},
  };
  for (const auto& c : cases) {
    // A new dialog for each size, since OK has finished the previous one. Each starts from the set
    // stored by the round before.
    TfrmCustomize dialog(nullptr, 1);
    choose(dialog, kCardsPage, c.entry, kAddOnItem);
    dialog.btnOK->click();
    EXPECT_EQ(pref("Card_Size"), c.size) << c.entry;
    // The stored name is the size letter directly followed by the set's name, without the suffix:
    // the (S) entry is stored as "STraditional English Playing Cards".
    EXPECT_EQ(pref("Additional_Cards_Set"), c.size + std::string("Traditional English Playing Cards")) << c.entry;
    EXPECT_EQ(CardWidth, c.width) << c.entry;
  }
}

TEST_F(LookPagesTest, UntouchedOkKeepsTheLookAndWritesTheRandomLists) {
  TfrmCustomize dialog(nullptr, 0);
  dialog.btnOK->click();
  EXPECT_EQ(pref("Background_Def"), "Y");
  // kCfg has no such key, so an untouched OK does write to Cfg. What it must keep is the look, not
  // the bytes.
  EXPECT_EQ(pref("Background_Fixed_Col"), "0");
  EXPECT_EQ(pref("Card"), "1");
  EXPECT_EQ(pref("Card_Size"), "B");
  EXPECT_EQ(pref("Back_Card"), "29");
  EXPECT_EQ(fnReadCfgField(m_BackgroundDef), "Y");
  TIniFile rnd(DataFolder + "Rnd_cfg.dat");
  EXPECT_EQ(rnd.readString("Version", "V01", ""), "1900");
  // In a fresh data folder nothing has been excluded yet, so the entries start with y.
  EXPECT_EQ(rnd.readString("Cards", "Default", ""), "yB001");
  EXPECT_EQ(rnd.readString("Decks", "Eagle", ""), "y 18");
  EXPECT_EQ(rnd.readString("Backgrounds", "Cloth", ""), "y 323");
  EXPECT_TRUE(std::filesystem::exists(DataFolder + "Rnd_read.dat"));
}

// The player's own background: previewed through the loaders' working names,
// never through the file.
TEST_F(LookPagesTest, PreviewOfTheirOwnPictureLeavesCfgAlone) {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(qRgb(200, 10, 10));
  // Folder and file name both contain brackets, so the preview works only if the entry is split at
  // the right place.
  const std::string folder = DataFolder + "pics (old)/";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(picture.save(QString::fromStdString(folder + "Copy (2).bmp")));
  // Written before the dialog is built, so that it can list the entry, and before the bytes are
  // taken, so that only later changes count.
  fnCfgWriteString("Customized backgrounds", "Background000", "Copy (2).bmp (" + folder + ")");
  const std::string before = cfgBytes();
  // The earlier flag is remembered instead of assumed, as kCfg doesn't set it.
  const std::string flag = fnReadCfgField(m_CustomizedBackground);
  TfrmCustomize dialog(nullptr, 3);
  choose(dialog, kBackgroundsPage, "Copy (2).bmp (" + folder + ")", kCustomizedItem);
  look(dialog, kBackgroundsPage)->btnPreview->click();
  EXPECT_EQ(cfgBytes(), before);
  EXPECT_EQ(fnReadCfgField(m_CustomizedBackground), "Y");
  ASSERT_TRUE(fnWorkingLookNames());
  // The working name is the full path, no longer the list entry with its folder in brackets.
  EXPECT_EQ(fnWorkingLookNames()->customizedBackground, folder + "Copy (2).bmp");
  // BMP keeps colours exactly, so the pixel can be compared for equality. Point 5, 5 lies well
  // inside the 40 by 30 picture.
  EXPECT_EQ(BackgroundBitmap.pixel(5, 5), qRgb(200, 10, 10));
  dialog.btnCancel->click();
  EXPECT_FALSE(fnWorkingLookNames());
  EXPECT_EQ(fnReadCfgField(m_CustomizedBackground), flag);
}

// Their own picture gone bad: the sample tells so and shows the default
// green all over, not what its memory held before.
TEST_F(LookPagesTest, AnUnreadablePictureLeavesTheSampleGreen) {
  const std::string folder = DataFolder + "pics/";
  std::filesystem::create_directories(folder);
  // The file exists and can be opened, so it is reading the picture that fails, not finding it.
  fnWriteFileAtomic(folder + "torn.jpg", std::string("\xff\xd8\xff\xe0 not the rest of a picture"));
  fnCfgWriteString("Customized backgrounds", "Background000", "torn.jpg (" + folder + ")");
  TfrmCustomize dialog(nullptr, 3);
  choose(dialog, kBackgroundsPage, "torn.jpg (" + folder + ")", kCustomizedItem);
  // Selecting the item is enough to draw the sample. Preview isn't pressed here.
  const QImage shown = look(dialog, kBackgroundsPage)->imgSample->pixmap().toImage();
  ASSERT_FALSE(shown.isNull());
  // Every pixel is counted, because leftover memory might show in only part of the sample.
  int others = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) others += shown.pixel(x, y) != qRgb(0, 128, 0);
  EXPECT_EQ(others, 0);
  EXPECT_NE(messages_.shown.end(),
            std::find(messages_.shown.begin(), messages_.shown.end(), "Image is not valid: " + folder + "torn.jpg"));
  dialog.btnCancel->click();
}

TEST_F(LookPagesTest, OkWithoutADeckIsRefused) {
  TfrmCustomize dialog(nullptr, 0);
  // The dialog must be shown first, or the visibility check after OK would say nothing about
  // whether it stayed open.
  dialog.show();
  // Takes away the current deck, which leaves OK with nothing to store for that page.
  look(dialog, kDecksPage)->tree->setCurrentItem(nullptr);
  const std::string before = cfgBytes();
  dialog.btnOK->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(cfgBytes(), before);
  ASSERT_FALSE(messages_.shown.empty());
  EXPECT_EQ(messages_.shown.back(), "Please select a Deck.");
  dialog.btnCancel->click();
}

TEST_F(LookPagesTest, TheCardSampleShowsSixWholeCardsAtEverySize) {
  struct TSampleCase {
    const char* set;
    int number;
    QRect lastCard;
  };
  // Large cards start at 5, 5; smaller ones are centred in the sample.
  const QSize area = fnLookSampleSize();
  // Six cards stand in three columns and two rows, 2 pixels apart. Small cards of 49 by 66 take 3
  // * 49 + 4 = 151 by 2 * 66 + 2 = 134, and half of what is left over is the margin.
  const int smallLeft = (area.width() - 3 * 49 - 4) / 2, smallTop = (area.height() - 2 * 66 - 2) / 2;
  // lastCard is the third card of the second row, so it lies two column steps right and one row
  // step down. For large cards the steps are 87 and 117, which puts it at 179, 122.
  const TSampleCase cases[] = {
      {"Classic large", 4, QRect(5 + 2 * 87, 5 + 117, 85, 115)},
      {"Classic small", 7, QRect(smallLeft + 2 * 51, smallTop + 68, 49, 66)},
  };
  TfrmCustomize dialog(nullptr, 1);
  dialog.show();
  const QLabel* sample = look(dialog, kCardsPage)->imgSample;
  for (const TSampleCase& c : cases) {
    choose(dialog, kCardsPage, c.set, c.number);
    const QImage shown = sample->pixmap().toImage();
    // A picture larger than the label's contents would be clipped on screen even though all six
    // cards were drawn in it.
    EXPECT_EQ(shown.size(), sample->contentsRect().size()) << c.set << ": the label shows all of its picture";
    EXPECT_TRUE(QRect(QPoint(0, 0), shown.size()).contains(c.lastCard)) << c.set;
    // Inside the King's corner, not the background around it.
    const QPoint inside = c.lastCard.bottomRight() - QPoint(8, 8);
    // Point 1, 1 lies outside the cards and gives the background colour. A card that was never
    // drawn would have that colour here too.
    EXPECT_NE(shown.pixel(inside), shown.pixel(1, 1)) << c.set;
  }
  dialog.btnCancel->click();
}

// The player's deck keeps the light corners the deck editor gives it; the
// sample's rounded card shows the table there.
TEST_F(LookPagesTest, TheDeckSampleShowsTheTableInTheCornersOfAnOwnDeck) {
  const QRgb red = qRgb(200, 0, 0);
  QImage deck(71, 96, QImage::Format_RGB32);
  deck.fill(red);
  // Only the four outermost pixels are white, so a corner copied straight from the deck can be
  // told from its red body.
  for (const QPoint corner : {QPoint(0, 0), QPoint(70, 0), QPoint(0, 95), QPoint(70, 95)})
    deck.setPixel(corner, qRgb(255, 255, 255));
  // QImage::save doesn't create folders, so the deck's folder has to exist first.
  std::filesystem::create_directories(std::filesystem::path(fnCustomDeckPath("Mine")).parent_path());
  ASSERT_TRUE(deck.save(QString::fromStdString(fnCustomDeckPath("Mine")), "BMP"));
  TfrmCustomize dialog(nullptr, 2);
  choose(dialog, kDecksPage, "Mine", kCustomizedItem);
  const QImage shown = look(dialog, kDecksPage)->imgSample->pixmap().toImage();
  // The sample centres the 71 by 96 card, and the same sum finds its top left pixel here.
  const QPoint origin((shown.width() - 71) / 2, (shown.height() - 96) / 2);
  EXPECT_EQ(shown.pixel(origin + QPoint(35, 48)), red);
  for (const QPoint corner : {QPoint(0, 0), QPoint(70, 0), QPoint(0, 95), QPoint(70, 95)}) {
    const QRgb pixel = shown.pixel(origin + corner);
    // Two wrong results are ruled out: white would be the deck's own corner, and red would be its
    // body drawn over the table.
    EXPECT_NE(pixel, qRgb(255, 255, 255)) << corner.x() << "," << corner.y();
    EXPECT_NE(pixel, red) << corner.x() << "," << corner.y();
  }
  dialog.btnCancel->click();
}

TEST_F(LookPagesTest, DeletingAnOwnBackgroundKeepsTheListContiguous) {
  // The first letter gives the key number: a, b and c become Background000, 001 and 002.
  for (const char* entry : {"a.jpg (/p/)", "b.jpg (/p/)", "c.jpg (/p/)"})
    fnCfgWriteString("Customized backgrounds", "Background00" + std::to_string(entry[0] - 'a'), entry);
  TfrmCustomize dialog(nullptr, 3);
  choose(dialog, kBackgroundsPage, "b.jpg (/p/)", kCustomizedItem);
  // The answerer must be in place before the key is pressed, because the question is modal and
  // holds up the key click until somebody answers.
  TModalAnswerer yes({[](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); }});
  QTest::keyClick(look(dialog, kBackgroundsPage)->tree, Qt::Key_Delete);
  // Read before the dialog is closed: the deletion is in Cfg at once and doesn't wait for OK,
  // unlike the choice of a look.
  EXPECT_EQ(fnCfgReadString("Customized backgrounds", "Background001", ""), "c.jpg (/p/)");
  EXPECT_EQ(fnCfgReadString("Customized backgrounds", "Background002", "(none)"), "(none)");
  // The selection moves to the entry before the deleted one, so the tree isn't left without a
  // current item.
  EXPECT_EQ(look(dialog, kBackgroundsPage)->tree->currentNode()->text, "a.jpg (/p/)");
  dialog.btnCancel->click();
}

}  // namespace
