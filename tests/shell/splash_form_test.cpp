#include "shell/main_window/splash_form.h"

#include <gtest/gtest.h>

#include <set>

TEST(SplashForm, OnePictureOfItsOwnSizeOnTopWithoutBorder) {
  const QImage picture = fnDrawSplashPicture();
  EXPECT_EQ(picture.size(), QSize(kSplashWidth, kSplashHeight));
  EXPECT_EQ(picture.depth(), 24);
  std::set<QRgb> colours;
  for (int y = 0; y < picture.height(); y += 7)
    for (int x = 0; x < picture.width(); x += 7) colours.insert(picture.pixel(x, y));
  EXPECT_GT(colours.size(), 50u) << "a drawn picture, not a plain fill";

  TfrmSplashForm splash;
  EXPECT_EQ(splash.size(), QSize(kSplashWidth, kSplashHeight));
  EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
  splash.showPainted();
  EXPECT_EQ(splash.grab().toImage().convertToFormat(QImage::Format_RGB888), picture);
}
