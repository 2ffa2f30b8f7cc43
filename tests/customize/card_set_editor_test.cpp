// The card-set editor and its name dialog: the set stored in the picture
// layout the table reads, edited faces, refused names and failed saves.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QPushButton>

#include "card_editors_fixture.h"
#include "customize/card_set_editor.h"
#include "customize/card_set_layout.h"
#include "customize/card_single_editor.h"
#include "render/card_images.h"

namespace {

// Drives the card-set editor and its name dialog with no player at the screen: the hooks askName
// and runFaceEditor are replaced by lambdas that answer at once. A test presses a button or calls
// a step directly, then reads the outcome from the stored picture, from the messages the fixture
// collects or from CardBitmaps. The editor works on those shared faces, so a change made through
// it shows there, and a face needed for comparison is copied first. The red has alpha 255, as
// QImage::pixel gives for an RGB32 picture.
constexpr QRgb kRed = 0xffd00000;

using CardSetEditorTest = CardEditorsFixture;

// The editor shows its whole grid of faces, or as much as the screen holds.
TEST_F(CardSetEditorTest, OpensAsLargeAsItsGridWithinTheScreen) {
  const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size() - QSize(20, 60);
  for (const QSize card : {QSize(49, 66), QSize(71, 96), QSize(102, 138)}) {
    TfrmCustomizeCardSet editor(nullptr, QRect(QPoint(0, 0), card));
    editor.show();
    const TPixelSize grid = fnGridPictureSize(card.width(), card.height());
    const QSize view = editor.findChild<QScrollArea*>("ScrollBox1")->viewport()->size();
    EXPECT_LE(editor.width(), room.width()) << card.width();
    EXPECT_LE(editor.height(), room.height()) << card.width();
    // Each direction is judged by itself: the grid fits, or the editor has used up the room. At
    // 102 x 138 the grid needs 13 * 102 + 14 * 10 = 1466 by 4 * 138 + 5 * 10 = 602 pixels, so a
    // screen may be too narrow and still high enough.
    EXPECT_TRUE(view.width() >= grid.width || editor.width() == room.width()) << card.width();
    EXPECT_TRUE(view.height() >= grid.height || editor.height() == room.height()) << card.width();
  }
}

TEST_F(CardSetEditorTest, NewSetIsStoredUnderTheNameGiven) {
  TfrmCustomizeCardSet editor(nullptr, QRect(0, 0, 71, 96));
  editor.prepare();
  editor.askName = [](std::string& name) {
    name = "Mine";
    return true;
  };
  editor.btnNextClick();
  EXPECT_TRUE(editor.m_bSaved);
  EXPECT_EQ(editor.setName(), "Mine");
  const QImage stored(QString::fromStdString(fnCustomCardSetPath("Mine")));
  // Five columns of 71 and twelve rows of 96. The check is fatal because the pixels read below
  // must lie inside the picture.
  ASSERT_EQ(stored.size(), QSize(355, 1152));
  // The King of spades: suit row 9 + 2, column 2.
  EXPECT_EQ(stored.pixel(2 * 71 + 30, 11 * 96 + 40), CardBitmaps[51].pixel(30, 40));
  // Column 4 of a suit's third row holds no face, so its cell shows the plain grey filling.
  EXPECT_EQ(stored.pixel(4 * 71 + 30, 11 * 96 + 40), 0xffc0c0c0u);
}

TEST_F(CardSetEditorTest, BackFromTheNameDialogStoresNothing) {
  TfrmCustomizeCardSet editor(nullptr, QRect(0, 0, 71, 96));
  editor.prepare();
  editor.askName = [](std::string&) { return false; };
  editor.btnNextClick();
  EXPECT_FALSE(editor.m_bSaved);
  EXPECT_TRUE(fnCustomCardSetNames().empty());
}

TEST_F(CardSetEditorTest, AnEditedFaceChangesOnlyInsideItsMargins) {
  // Taken before the editor runs, since the edit below replaces this very face.
  const QImage before = CardBitmaps[14].copy();
  const std::string picture = writePicture("red.bmp", {200, 200}, kRed);
  TfrmCustomizeCardSet editor(nullptr, QRect(0, 0, 71, 96));
  editor.prepare();
  editor.runFaceEditor = [&](TfrmCustomizeCardSingle& face) {
    face.choosePictureFile = [&](QWidget*) { return QString::fromStdString(picture); };
    ASSERT_TRUE(face.ChooseAndLoadPicture());
    face.findChild<QPushButton*>("btnOK")->click();
  };
  // The 2 of diamonds keeps 13 x 7 pixels around the new picture.
  const TGridPoint cell = fnGridCellOrigin(14, 71, 96);
  // The hit test counts cards from 1, so this passes 15 for the face at index 14.
  editor.EditCard(editor.CardAtPoint(cell.x + 20, cell.y + 20).card);
  const QImage& after = CardBitmaps[14];
  EXPECT_EQ(after.pixel(13, 7), kRed);
  // The last pixel inside the margins: 71 - 13 - 1 = 57 and 96 - 7 - 1 = 88.
  EXPECT_EQ(after.pixel(57, 88), kRed);
  EXPECT_EQ(after.pixel(12, 30), before.pixel(12, 30));
  EXPECT_EQ(after.pixel(30, 6), before.pixel(30, 6));
  EXPECT_EQ(editor.setImage().pixel(1 * 71 + 30, 3 * 96 + 40), kRed) << "the set picture follows";
  EXPECT_EQ(editor.gridImage().pixel(cell.x + 30, cell.y + 40), kRed) << "the grid follows";
}

TEST_F(CardSetEditorTest, FailedStoreKeepsTheOldSetAndSaysSo) {
  TfrmCustomizeCardSet first(nullptr, QRect(0, 0, 71, 96));
  first.prepare();
  ASSERT_TRUE(first.StoreCardSetFile("Old"));
  std::string before;
  ASSERT_TRUE(fnReadFileBytes(fnCustomCardSetPath("Old"), before));

  // Makes the new set differ from the stored one; with equal faces, a file wrongly replaced would
  // still compare equal.
  CardBitmaps[0].fill(kRed);
  TfrmCustomizeCardSet editor(nullptr, QRect(0, 0, 71, 96), true, "Old");
  editor.prepare();
  editor.askName = [](std::string&) {
    ADD_FAILURE() << "a modified set keeps its name";
    return false;
  };
  // The click happens in a child process, so its messages and m_bSaved are judged there and come
  // back as one bool. A skip inside the helper returns from the helper alone, and the lines below
  // still run.
  expectUnwritable(DataFolder + "custom card sets", [&] {
    messages_.shown.clear();
    editor.btnNextClick();
    return !editor.m_bSaved && said("The Card Set could not be saved");
  });
  std::string after;
  ASSERT_TRUE(fnReadFileBytes(fnCustomCardSetPath("Old"), after));
  EXPECT_EQ(after, before);

  // This process's editor has not tried to store yet; the folder can be written again, so the same
  // click now succeeds.
  editor.btnNextClick();
  EXPECT_TRUE(editor.m_bSaved) << "writable again, the set is replaced";
  EXPECT_EQ(QImage(QString::fromStdString(fnCustomCardSetPath("Old"))).pixel(5, 5), kRed);
}

TEST_F(CardSetEditorTest, NameDialogRefusesNamesThatCannotBeFileNamesOrAreTaken) {
  TfrmCustomizeCardSet existing(nullptr, QRect(0, 0, 71, 96));
  existing.prepare();
  ASSERT_TRUE(existing.StoreCardSetFile("Taken"));
  struct {
    const char* name;
    const char* message;
  } const refused[] = {{"", "Please fill in the field \"Card Set name\""},
                       {"a/b", "cannot be used as a file name"},
                       {"..", "cannot be used as a file name"},
                       {"up..", "cannot be used as a file name"},
                       {"Tab\there", "cannot be used as a file name"},
                       {"Taken", "Name already in use. Please change it."}};
  for (const auto& row : refused) {
    TfrmCustomizeCardSetSave dialog;
    dialog.edtName->setText(row.name);
    // Several rows expect the same text, so a message left from the row before would hide a
    // missing one.
    messages_.shown.clear();
    dialog.btnFinishClick();
    EXPECT_NE(dialog.result(), QDialog::Accepted) << row.name;
    EXPECT_TRUE(said(row.message)) << row.name;
  }
  TfrmCustomizeCardSetSave dialog;
  EXPECT_EQ(dialog.edtName->text(), "My Card Set 1");
  EXPECT_EQ(dialog.edtName->maxLength(), 50);
  // Letters outside ASCII are allowed in a set name.
  dialog.edtName->setText(QString::fromUtf8("Été"));
  dialog.btnFinishClick();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
