#pragma once
// Small pictures for exact-pixel checks: the background green, the buffer
// blue, every face red and the back yellow, at card size M (three pixels per
// corner). The table is not scrolled unless a test scrolls it.
#include <gtest/gtest.h>

#include <QImage>

#include "core/cfg_register.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_params.h"
#include "render/card_images.h"
#include "render/surfaces.h"

inline constexpr QRgb kGreen = 0xff00a000;
inline constexpr QRgb kBlue = 0xff0000c0;
inline constexpr QRgb kRed = 0xffd00000;
inline constexpr QRgb kYellow = 0xffe0e000;

class TRenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    fnInitCfgRegister();
    fnWriteCfgField(m_CardSize, "M");
    fnSetCardMetrics('M');
    CardRect = QRect(0, 0, CardWidth, CardHeight);
    RuleParams.fill(0);
    fnInitBoard();
    MainGame = TMainGame{};
    FormImage = QImage();
    TableBuffer = QImage();
    BackgroundBitmap = QImage();
    fnSizeSurfaces(200, 200);
    BackgroundBitmap.fill(kGreen);
    TableBuffer.fill(kBlue);
    FormImage.fill(kBlue);
    for (auto& face : CardBitmaps) face = solid(kRed);
    CardBackBitmap = solid(kYellow);
  }

  static QImage solid(QRgb colour) {
    QImage image(CardWidth, CardHeight, QImage::Format_RGB32);
    image.fill(colour);
    return image;
  }

  static QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xff000000u; }
};
