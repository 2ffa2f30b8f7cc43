/*
 * Checks a film widget and a colour list in isolation. The film tests wait for no timer: they call
 * NextFrame or SetFrame themselves and read back the frame, the playing state, the signals or a
 * grabbed pixel. The colour tests add entries in mixed order, then read the texts and the
 * selection to see that both survive sorting.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>

#include "core/platform/bitmap_animated.h"
#include "core/platform/color_combo_box.h"

namespace {

// A strip of `frames` frames of 10 x 8, frame i filled with grey level 10 * i.
QPixmap strip(int frames) {
  // Frame i covers x from 10 * i to 10 * i + 9, so one grabbed pixel tells which frame was
  // painted: frame 2 gives grey 20.
  QImage image(10 * frames, 8, QImage::Format_RGB32);
  for (int i = 0; i < frames; ++i)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) image.setPixel(10 * i + x, y, qRgb(10 * i, 10 * i, 10 * i));
  return QPixmap::fromImage(image);
}

TEST(BitmapAnimated, WithoutLoopStopsOnTheLastFrame) {
  C_TBitmapAnimated film;
  film.setFrameCount(12);
  film.SetInterval(100);
  film.setLoop(false);
  film.SetPlay(true);
  ASSERT_TRUE(film.play());
  // Eleven steps lead from frame 0 to frame 11, the last of twelve; play ends on arriving there,
  // without a further step.
  for (int step = 0; step < 11; ++step) film.NextFrame();
  EXPECT_EQ(film.frame(), 11);
  EXPECT_FALSE(film.play());
}

TEST(BitmapAnimated, LoopsAndRunsBackwards) {
  C_TBitmapAnimated film;
  film.setFrameCount(12);
  film.SetInterval(100);
  film.SetPlay(true);
  for (int step = 0; step < 12; ++step) film.NextFrame();
  EXPECT_EQ(film.frame(), 0);
  EXPECT_TRUE(film.play());
  // The step back is taken from frame 0, so it has to wrap to 11.
  film.setReverse(true);
  film.NextFrame();
  EXPECT_EQ(film.frame(), 11);
}

TEST(BitmapAnimated, FramesAreTakenModuloAndSignalledOnlyOnChange) {
  C_TBitmapAnimated film;
  film.setFrameCount(12);
  QSignalSpy changes(&film, &C_TBitmapAnimated::OnChangeFrame);
  // In C++ -1 % 12 is -1, so a plain remainder would fail here: a negative frame must count back
  // from the end.
  film.SetFrame(-1);
  EXPECT_EQ(film.frame(), 11);
  film.SetFrame(13);
  EXPECT_EQ(film.frame(), 1);
  // Frame 1 is already shown, so this call sends no signal and the count stays at two.
  film.SetFrame(1);
  EXPECT_EQ(changes.count(), 2);
  // The signal carries the number asked for, 13, not the frame 1 it comes to.
  EXPECT_EQ(changes.at(1).at(0).toInt(), 13);
}

TEST(BitmapAnimated, NoTimerWithoutAnInterval) {
  C_TBitmapAnimated film;
  film.SetPlay(true);
  EXPECT_FALSE(film.play());
}

TEST(BitmapAnimated, ShowsTheCurrentFrameWithTheTransparentColourReplaced) {
  C_TBitmapAnimated film;
  film.resize(10, 30);
  film.setBitMap(strip(3));
  // The height of 30 gives way to the strip's own 8.
  EXPECT_EQ(film.height(), 8);
  film.setFrameCount(3);
  film.SetFrame(2);
  EXPECT_EQ(film.grab().toImage().pixelColor(5, 4), QColor(20, 20, 20));
  // Pixels of the transparent colour show the palette's background role, so that role gets a
  // colour found nowhere in the strip.
  QPalette own = film.palette();
  own.setColor(film.backgroundRole(), QColor(1, 2, 3));
  film.setPalette(own);
  film.setTransparentColor(QColor(20, 20, 20));
  EXPECT_EQ(film.grab().toImage().pixelColor(5, 4), QColor(1, 2, 3));
  C_TBitmapAnimated empty;
  EXPECT_EQ(empty.grab().toImage().pixelColor(3, 3), QColor(Qt::white));
}

QStringList names(const C_TColorComboBox& box) {
  QStringList texts;
  for (int i = 0; i < box.count(); ++i) texts << box.itemText(i);
  return texts;
}

TEST(ColorComboBox, KeepsItsOrderWhateverTheOrderOfAdding) {
  C_TColorComboBox byColour;
  byColour.SetSortBy(TColorComboSort::ccsColor);
  C_TColorComboBox byName;
  byName.SetSortBy(TColorComboSort::ccsText);
  for (const auto& [name, colour] : {std::pair{"red", QColor(255, 0, 0)},
                                     {"Black", QColor(0, 0, 0)},
                                     {"blue", QColor(0, 0, 255)},
                                     {"Green", QColor(0, 128, 0)}}) {
    byColour.AddColor(name, colour);
    byName.AddColor(name, colour);
  }
  // Colours compare as 0xRRGGBB: 0, 0x0000FF, 0x008000, 0xFF0000. Names compare without case, or
  // "Green" would come before "blue".
  EXPECT_EQ(names(byColour), QStringList({"Black", "blue", "Green", "red"}));
  EXPECT_EQ(names(byName), QStringList({"Black", "blue", "Green", "red"}));
  byName.SetSortBy(TColorComboSort::ccsColor);
  EXPECT_EQ(names(byName), QStringList({"Black", "blue", "Green", "red"}));
}

TEST(ColorComboBox, SortingKeepsTheSelectedColour) {
  C_TColorComboBox box;
  EXPECT_EQ(box.GetSelectedColor(), -1);
  box.AddColor("Silver", QColor(192, 192, 192));
  box.AddColor("Black", QColor(0, 0, 0));
  box.AddColor("Teal", QColor(0, 128, 128));
  box.SelectColor(QColor(0, 128, 128));
  EXPECT_EQ(box.currentIndex(), 2);
  // A colour not in the list leaves the selection where it was.
  box.SelectColor(QColor(1, 1, 1));
  EXPECT_EQ(box.currentIndex(), 2);
  box.SetSortBy(TColorComboSort::ccsText);
  EXPECT_EQ(names(box), QStringList({"Black", "Silver", "Teal"}));
  EXPECT_EQ(box.currentText(), "Teal");
  EXPECT_EQ(box.GetSelectedColor(), 0x008080);
}

TEST(ColorComboBox, IgnoresANarrowSwatch) {
  C_TColorComboBox box;
  box.setColorWidth(4);
  // The width of 4 is refused and the earlier 20 stays.
  EXPECT_EQ(box.colorWidth(), 20);
  box.setColorWidth(30);
  EXPECT_EQ(box.colorWidth(), 30);
}

}  // namespace
