// The deck editor: the part of the picture under the frame becomes the card,
// and the deck is saved under a name that can be a file name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <filesystem>
#include <functional>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "card_editors_fixture.h"
#include "customize/card_single_editor.h"
#include "support/picture_files.h"

namespace {

// Works the deck editor as a player would: a picture comes in through the choosePictureFile hook
// or the clipboard, the zoom scales it, and the part under the frame becomes the card shown by
// preview(). The frame stops at the working picture's right and bottom edges, so moving it far out
// and reading its position gives that picture's size; many checks rest on this. Saving goes
// through the OK button or SaveDeck, and the outcome is read from the messages, m_bSaved and the
// deck file. The test picture is plain red, so any other colour is border, corner or empty ground.
constexpr QRgb kRed = 0xffd00000;

class DeckEditorTest : public CardEditorsFixture {
 protected:
  void load(TfrmCustomizeCardSingle& editor, QSize size = {100, 100}) {
    const std::string path = writePicture("red.bmp", size, kRed);
    // The path is captured by value because the editor keeps the hook after this function returns.
    editor.choosePictureFile = [path](QWidget*) { return QString::fromStdString(path); };
    ASSERT_TRUE(editor.ChooseAndLoadPicture());
  }
  static void setName(TfrmCustomizeCardSingle& editor, const QString& name) {
    editor.findChild<QLineEdit*>("edtName")->setText(name);
  }
  static void pressOK(TfrmCustomizeCardSingle& editor) { editor.findChild<QPushButton*>("btnOK")->click(); }
  // The working picture's size: the frame stops at its edges.
  static QSize workingSize(TfrmCustomizeCardSingle& editor) {
    // The target lies beyond any picture, so the frame ends at (width, height); a picture 100 x
    // 100 gives (100, 100). The frame then goes back to the origin, so a position set earlier by
    // the caller is lost.
    editor.moveFrameTo({1 << 30, 1 << 30});
    const QPoint edge = editor.framePosition();
    editor.moveFrameTo({0, 0});
    return {edge.x(), edge.y()};
  }
  static QString zoomShown(TfrmCustomizeCardSingle& editor) {
    return editor.findChild<QComboBox*>("cboZoom")->currentText();
  }
};

// Pictures beyond what the toolkit reads whole are taken as the table takes
// them: whole when they fit the editor's room, reduced when not, the zoom box
// telling the size; beyond any reduction refused for their size.
TEST_F(DeckEditorTest, LargePicturesAreTakenReducedOrRefusedForTheirSize) {
  const struct {
    const char* name;
    std::function<void(const std::string&)> make;
    QSize working;     // empty when refused
    const char* zoom;  // what the zoom box shows once taken
  } cases[] = {
      {"beyond-the-toolkit.bmp",
       [](const std::string& path) { writeBlackBitmap(path, 7000, 5000); },
       {7000, 5000},
       "100%"},
      {"beyond-the-whole-jpeg-cap.jpg",
       [](const std::string& path) { writeJpeg(path, 9000, 8000); },
       {6750, 6000},
       "75%"},
      {"beyond-any-reduction.bmp",
       [](const std::string& path) {
         // The file is cut to 54 bytes, the 14 and 40 bytes of a plain BMP's two headers. The size
         // can still be read but no pixels are left, so the refusal has to come from the stated
         // size alone.
         writeBlackBitmap(path, 20000, 15000);
         std::filesystem::resize_file(path, 54);
       },
       {},
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = DataFolder + c.name;
    // The writers may fail inside their own function; this stops the test before it loads a
    // picture that was not written.
    ASSERT_NO_FATAL_FAILURE(c.make(path));
    messages_.shown.clear();
    TfrmCustomizeCardSingle editor;
    editor.choosePictureFile = [path](QWidget*) { return QString::fromStdString(path); };
    const bool taken = editor.ChooseAndLoadPicture();
    if (c.working.isEmpty()) {
      EXPECT_FALSE(taken);
      // Compares the whole list, so the refusal must be the one message shown and must give the
      // size and the path.
      EXPECT_EQ(messages_.shown,
                std::vector<std::string>{"Image is too large to be shown (20000 x 15000 pixels): " + path});
      continue;
    }
    ASSERT_TRUE(taken);
    // The text after the check is evaluated only on failure, when the list has an entry, so
    // front() is not called on an empty one.
    EXPECT_TRUE(messages_.shown.empty()) << messages_.shown.front();
    EXPECT_EQ(workingSize(editor), c.working);
    // The zoom box tells of the reduction: 9000 x 8000 at 75% is 6750 x 6000.
    EXPECT_EQ(zoomShown(editor), c.zoom);
    // Large pictures are deleted as soon as they have been checked; the refused one is 54 bytes
    // long and can wait for the folder's end.
    std::filesystem::remove(path);
  }
}

// Zoom of a large photo: the working picture stays within a few hundred
// megabytes, and the zoom box shows the zoom that was used.
TEST_F(DeckEditorTest, ZoomOfALargePhotoStaysWithinItsRoomAndShowsTheZoomUsed) {
  const std::string path = DataFolder + "photo.bmp";
  ASSERT_NO_FATAL_FAILURE(writeBlackBitmap(path, 7000, 5000));
  TfrmCustomizeCardSingle editor;
  editor.choosePictureFile = [path](QWidget*) { return QString::fromStdString(path); };
  ASSERT_TRUE(editor.ChooseAndLoadPicture());
  // At 400% the picture would be 28000 x 20000, or 2,240,000,000 bytes at 4 bytes a pixel, so the
  // editor has to settle for less.
  editor.findChild<QComboBox*>("cboZoom")->setCurrentText("400%");
  const QString shown = zoomShown(editor);
  // The last character is cut off below to get the number; without this check a digit could be
  // lost instead.
  ASSERT_TRUE(shown.endsWith('%'));
  const int used = shown.chopped(1).toInt();
  EXPECT_GT(used, 100);
  EXPECT_LT(used, 400);
  const QSize working = workingSize(editor);
  // The zoom shown must be the one really applied, so the size is worked out again from the box's
  // own number.
  EXPECT_EQ(working, QSize(used * 7000 / 100, used * 5000 / 100));
  // The limit is 268,435,456 bytes, which allows at most 138%: 9660 x 6900 x 4 = 266,616,000. The
  // product is taken in 64 bits because the full 400% would not fit an int.
  EXPECT_LE(qint64(working.width()) * working.height() * 4, qint64(256) << 20);
  // A smaller zoom is taken as typed.
  editor.findChild<QComboBox*>("cboZoom")->setCurrentText("50%");
  EXPECT_EQ(zoomShown(editor), "50%");
  EXPECT_EQ(workingSize(editor), QSize(3500, 2500));
}

TEST_F(DeckEditorTest, FrameBeyondThePictureCopiesOnlyWhatLiesOnIt) {
  TfrmCustomizeCardSingle editor;
  load(editor);
  editor.findChild<QCheckBox*>("chkNoBorder")->click();
  // From (60, 60) just 40 pixels of the picture remain each way: card pixel 5 reads picture pixel
  // 65, while 45 would read 105 and stays white.
  editor.moveFrameTo({60, 60});
  const QImage card = editor.preview();
  ASSERT_EQ(card.size(), QSize(71, 96));
  EXPECT_EQ(card.pixel(5, 5), kRed) << "on the picture";
  EXPECT_EQ(card.pixel(45, 5), 0xffffffffu) << "right of the picture";
  EXPECT_EQ(card.pixel(5, 45), 0xffffffffu) << "below the picture";
  EXPECT_NE(card.pixel(0, 0), kRed) << "corner pixels take the face colour";
  // The pixel next to the corner belongs to the rounding as well, along with (0, 0).
  EXPECT_NE(card.pixel(1, 0), kRed) << "a card 71 wide has three pixels per corner";

  // Both directions are limited: 500 comes back to the width of 100, and -40 up to 0.
  editor.moveFrameTo({500, -40});
  EXPECT_EQ(editor.framePosition(), QPoint(100, 0)) << "the frame stops at the picture's edges";
}

TEST_F(DeckEditorTest, BorderKeepsItsMarginsAroundThePicture) {
  TfrmCustomizeCardSingle editor;
  load(editor);
  const QImage card = editor.preview();
  // The default border is 4 pixels wide, so (10, 10) is inside the picture and x = 2 below is
  // still on the border.
  EXPECT_EQ(card.pixel(10, 10), kRed);
  EXPECT_NE(card.pixel(2, 40), kRed) << "the 4-pixel border stays";
}

TEST_F(DeckEditorTest, ZoomIsCappedAndANonNumberKeepsTheSize) {
  TfrmCustomizeCardSingle editor;
  load(editor, {30, 20});
  auto* zoom = editor.findChild<QComboBox*>("cboZoom");
  zoom->setCurrentText("200%");
  editor.moveFrameTo({1000, 1000});
  EXPECT_EQ(editor.framePosition(), QPoint(60, 40));
  // 900% is cut to 400% of the loaded 30 x 20, giving 120 x 80; it does not multiply the 200%
  // already in force.
  zoom->setCurrentText("900%");
  EXPECT_EQ(zoom->currentText(), "400%");
  editor.moveFrameTo({1000, 1000});
  EXPECT_EQ(editor.framePosition(), QPoint(120, 80));
  // Text that is no number must leave the working picture as it was, so the frame still stops at
  // (120, 80).
  zoom->setCurrentText("big");
  editor.moveFrameTo({1000, 1000});
  EXPECT_EQ(editor.framePosition(), QPoint(120, 80));
}

// Enter after typing a number applies it; the editor stays open, unsaved.
TEST_F(DeckEditorTest, EnterInANumberFieldAppliesTheNumber) {
  // Each case types into one field and has a test for its effect. With a border of 9, pixel 7 is
  // covered, which the default 4 leaves red.
  const struct {
    const char* field;
    const char* typed;
    QSize picture;
    std::function<bool(TfrmCustomizeCardSingle&)> applied;
  } cases[] = {
      {"cboZoom",
       "200",
       {30, 20},
       [](TfrmCustomizeCardSingle& editor) {
         editor.moveFrameTo({1000, 1000});
         return editor.framePosition() == QPoint(60, 40);
       }},
      {"upBorderWidth",
       "9",
       {100, 100},
       [](TfrmCustomizeCardSingle& editor) { return editor.preview().pixel(7, 40) != kRed; }},
      {"upBorderHeight",
       "9",
       {100, 100},
       [](TfrmCustomizeCardSingle& editor) { return editor.preview().pixel(40, 7) != kRed; }},
  };
  for (const auto& c : cases) {
    TfrmCustomizeCardSingle editor;
    load(editor, c.picture);
    // The effect must be absent before typing, or the check at the end would pass without the key
    // having done anything.
    ASSERT_FALSE(c.applied(editor)) << c.field;
    // A usable name is set so that an Enter that reached the OK button would really save; an empty
    // one would be refused and hide the mistake.
    setName(editor, "Typed");
    editor.show();
    QApplication::setActiveWindow(&editor);
    auto* field = editor.findChild<QWidget*>(c.field);
    // Selecting the old text makes the typed digits replace it instead of being added to it.
    if (auto* zoom = qobject_cast<QComboBox*>(field)) zoom->lineEdit()->selectAll();
    if (auto* box = qobject_cast<QSpinBox*>(field)) box->selectAll();
    QTest::keyClicks(field, c.typed);
    // In a dialog Return normally presses the default button, so the field has to keep the key for
    // itself.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(editor.isVisible()) << c.field;
    EXPECT_NE(editor.result(), QDialog::Accepted) << c.field;
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(fnCustomDeckPath("Typed")))) << c.field;
    EXPECT_TRUE(c.applied(editor)) << c.field;
  }
}

TEST_F(DeckEditorTest, PastedPictureIsWorkedLikeALoadedOne) {
  TfrmCustomizeCardSingle editor;
  // Starts from an empty clipboard, whatever earlier tests left there: the paste is refused and OK
  // stays disabled for want of a picture.
  QApplication::clipboard()->clear();
  editor.findChild<QToolButton*>("btnPaste")->click();
  EXPECT_TRUE(said("Invalid ClipBoard Data"));
  EXPECT_FALSE(editor.findChild<QPushButton*>("btnOK")->isEnabled());

  QImage pasted(40, 25, QImage::Format_RGB32);
  pasted.fill(kRed);
  QApplication::clipboard()->setImage(pasted);
  editor.findChild<QToolButton*>("btnPaste")->click();
  EXPECT_TRUE(editor.findChild<QPushButton*>("btnOK")->isEnabled());
  editor.findChild<QComboBox*>("cboZoom")->setCurrentText("200%");
  editor.moveFrameTo({1000, 1000});
  // The pasted 40 x 25 picture is scaled like a loaded one: twice its size is 80 x 50.
  EXPECT_EQ(editor.framePosition(), QPoint(80, 50));
}

TEST_F(DeckEditorTest, SavesUnderAFileNameAndRefusesNamesThatAreNot) {
  TfrmCustomizeCardSingle editor;
  load(editor);
  // The third entry gives cards of 59 x 80, which the saved file confirms below.
  editor.findChild<QComboBox*>("cboSize")->setCurrentIndex(2);
  for (const char* bad : {"", "a/b", "..", "x..y", " Lead", "back\\slash"}) {
    messages_.shown.clear();
    setName(editor, bad);
    pressOK(editor);
    EXPECT_FALSE(editor.m_bSaved) << bad;
    // One message per refusal, neither silence nor a second complaint about the same name.
    EXPECT_EQ(messages_.shown.size(), 1u) << bad;
    EXPECT_FALSE(said("has been saved")) << bad;
  }
  // The list is cleared for each name, so this looks at the refusal of the last one.
  EXPECT_TRUE(said("Deck")) << "the refusal names what is refused";
  // A refused name must not even lead to the deck folder being made.
  EXPECT_EQ(QFileInfo(QString::fromStdString(DataFolder + "custom decks")).exists(), false);

  messages_.shown.clear();
  setName(editor, "Blue sky");
  pressOK(editor);
  EXPECT_TRUE(editor.m_bSaved);
  EXPECT_TRUE(said("The Deck has been saved as: Blue sky"));
  EXPECT_EQ(pictureSize(fnCustomDeckPath("Blue sky")), QSize(59, 80));

  std::string path;
  // The name counts as taken for another window, as shown below, but not for the editor that saved
  // it, so a deck can be improved and saved again.
  EXPECT_TRUE(editor.SaveDeck(path)) << "the name this window saved may be saved again";
  TfrmCustomizeCardSingle other;
  load(other);
  setName(other, "Blue sky");
  messages_.shown.clear();
  EXPECT_FALSE(other.SaveDeck(path));
  EXPECT_TRUE(said("Name already in use. Please change it."));
}

TEST_F(DeckEditorTest, FailedSaveKeepsTheOldDeckAndSaysSo) {
  TfrmCustomizeCardSingle editor;
  load(editor);
  setName(editor, "Old");
  std::string path;
  ASSERT_TRUE(editor.SaveDeck(path));
  std::string before;
  ASSERT_TRUE(fnReadFileBytes(path, before));
  // Removing the border changes the card, so a file overwritten by the failed save would differ
  // from the old bytes.
  editor.findChild<QCheckBox*>("chkNoBorder")->click();
  // The click runs in a child process, where a failed expectation would not reach this test; the
  // conditions are therefore joined into the returned bool. The last one makes sure that failure
  // and success are not both announced.
  expectUnwritable(DataFolder + "custom decks", [&] {
    messages_.shown.clear();
    pressOK(editor);
    return !editor.m_bSaved && said("The Deck could not be saved") && !said("has been saved");
  });
  std::string after;
  ASSERT_TRUE(fnReadFileBytes(path, after));
  EXPECT_EQ(after, before);
}

}  // namespace
