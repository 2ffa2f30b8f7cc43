#include "render/table_background.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <filesystem>
#include <vector>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/messages.h"
#include "core/platform/gradient.h"
#include "core/platform/jpeg_decode.h"
#include "core/platform/resources.h"
#include "core/preferences.h"
#include "core/resource_names.h"
#include "core/text_utils.h"
#include "render/card_images.h"
#include "render/display_info.h"
#include "render/look_names.h"
#include "render/shown_pictures.h"

namespace {

constexpr QRgb kTableGreen = 0xff008000u;
constexpr int kFirstDrawnOnce = 500;

bool scrollBarVisible = false;

QString q(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }

// The canvas and, unless canvas only, the bare background.
std::vector<QImage*> targetsOf(const TCanvas& canvas, bool canvasOnly) {
  std::vector<QImage*> targets{&canvas.image()};
  if (!canvasOnly && &canvas.image() != &BackgroundBitmap) targets.push_back(&BackgroundBitmap);
  return targets;
}

int32_t registerColour(CfgField field) { return fnStrToIntDef(fnReadCfgField(field), 0); }

void fillColour(const std::vector<QImage*>& targets, QRgb colour) {
  const int width = TableBuffer.width(), height = TableBuffer.height();
  for (QImage* target : targets) {
    QPainter painter(target);
    painter.fillRect(QRect(0, 0, width + 1, height + 1), QColor::fromRgb(colour));
    if (fnCfgFlag(m_FadeBackground) && fnMoreThan256Colours())
      fnFillGradientV(painter, QRect(0, 0, width + 1, height + (scrollBarVisible ? 80 : 1)), QColor::fromRgb(colour),
                      Qt::black);
  }
}

void tileOn(const std::vector<QImage*>& targets, const QImage& picture, int width, int height) {
  for (QImage* target : targets) fnTileBackground(*target, width, height, "", false, picture, false);
}

void fallBackToDefault(const TCanvas& canvas) {
  fnWriteCfgField(m_CustomizedBackground, "N");
  fnWriteCfgField(m_AdditionalBackground, "N");
  fnWriteCfgField(m_BackgroundDef, "Y");
  fnWriteCfgField(m_FadeBackground, "Y");
  fnWriteLookPreference("Customized_Background", "");
  fnWriteLookPreference("Additional_Background", "");
  fnWriteLookPreference("Background_Def", "Y");
  fnWriteLookPreference("Fade_Background", "Y");
  fnPaintChosenBackground(canvas);
}

std::string playerPicturePath(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  return DataFolder + name + ".bmp";
}

}  // namespace

QRgb fnColourOfTColor(int32_t tcolor) {
  if (tcolor < 0) return QGuiApplication::palette().color(QPalette::Button).rgb();
  const auto value = static_cast<uint32_t>(tcolor);
  return qRgb(static_cast<int>(value & 0xff), static_cast<int>((value >> 8) & 0xff),
              static_cast<int>((value >> 16) & 0xff));
}

void fnSetBoardScrollBarVisible(bool visible) { scrollBarVisible = visible; }

void fnPaintChosenBackground(const TCanvas& canvas) {
  if (fnReadCfgField(m_BackgroundBmp).empty()) fnWriteCfgField(m_BackgroundBmp, "0");
  if (fnReadCfgField(m_BackgroundCol).empty()) fnWriteCfgField(m_BackgroundCol, std::to_string(kButtonFaceColour));
  if (fnReadCfgField(m_BackgroundFixedCol).empty()) fnWriteCfgField(m_BackgroundFixedCol, "32768");
  int kind = bkSolidColour;
  const int picture = fnStrToIntDef(fnReadCfgField(m_BackgroundBmp), 0);
  if (fnCfgFlag(m_BackgroundDef)) kind = bkDefaultGreen;
  else if (fnCfgFlag(m_CustomizedBackground)) kind = bkPlayerPicture;
  else if (fnCfgFlag(m_AdditionalBackground)) kind = bkAddOnPicture;
  else if (picture != 0) kind = picture;
  fnPaintBackground(canvas, kind, registerColour(m_BackgroundCol), registerColour(m_BackgroundFixedCol), false, "");
}

void fnPaintBackground(const TCanvas& canvas, int kind, int32_t colour, int32_t fixedColour, bool canvasOnly,
                       const std::string& fileOrKey) {
  const std::vector<QImage*> targets = targetsOf(canvas, canvasOnly);
  const int width = TableBuffer.width(), height = TableBuffer.height();
  switch (kind) {
    case bkDefaultGreen: fillColour(targets, kTableGreen); break;
    case bkSolidColour:
      // The fixed colour decides the solid kind only, so pictures still show.
      fillColour(targets, fnColourOfTColor(fixedColour > 0 ? fixedColour : colour));
      break;
    case bkPlayerPicture: {
      const std::string name = fileOrKey.empty() ? fnReadLookPreference("Customized_Background") : fileOrKey;
      const std::string path = playerPicturePath(name);
      std::string refusal;
      // Tiling copies it along the table: the table shows no more than its top
      // left part, as large as the screen at most until the table scrolls.
      const QSize shown = QSize(width + 1, height + 1).expandedTo(QSize(fnScreenWidth() + 1, fnScreenHeight() + 1));
      const QImage picture = name.empty() ? QImage() : fnShownPicturePart(path, shown, &refusal);
      if (picture.isNull()) {
        std::error_code error;
        if (!refusal.empty()) fnShowInfoMsg(refusal);
        else if (std::filesystem::exists(path, error)) fnShowInfoMsg("Image is not valid: " + path);
        else fnShowInfoMsg("Customized background image not found: " + path);
        fallBackToDefault(canvas);
        return;
      }
      tileOn(targets, picture, width, height);
      break;
    }
    case bkAddOnPicture: {
      const std::string key = fileOrKey.empty() ? fnReadLookPreference("Additional_Background") : fileOrKey;
      const QImage picture = key.empty() ? QImage() : fnShownAddOnBackground(key);
      if (picture.isNull()) {
        fnShowInfoMsg("Error loading the Background: " + key + "\rPlease install again Corvanta Graphics Pack");
        fnDelFile(DataFolder + "Rnd_read.dat");
        fallBackToDefault(canvas);
        return;
      }
      tileOn(targets, picture, width, height);
      break;
    }
    default: {
      // A number from an older library or a hand-edited Cfg.dat.
      const std::string name = fnBackgroundPictureName(kind);
      if (!fnResourceLibrary().contains(q(name))) {
        fnShowInfoMsg("Error loading the Background: " + name);
        fallBackToDefault(canvas);
        return;
      }
      if (kind < kFirstDrawnOnce) {
        const int extra = canvasOnly ? 0 : 1;
        for (QImage* target : targets) fnTileBackground(*target, width + extra, height + extra, name, true, {}, true);
      } else {
        // Beyond the picture's own size the table shows the default green.
        for (QImage* target : targets) {
          target->fill(kTableGreen);
          fnDrawNamedBitmap(*target, name);
        }
      }
    }
  }
  canvas.changed(QRect(0, 0, FormImage.width(), FormImage.height()));
}

void fnTileBackground(QImage& target, int width, int height, const std::string& name, bool fromResource,
                      const QImage& picture, bool jpeg) {
  QImage tile;
  if (name.empty()) {
    tile = fnOpaque(picture);
  } else if (fromResource) {
    if (jpeg) tile = fnOpaque(fnDecodeJpeg(fnResourceBytes(q(name))));
    else fnLoadNamedBitmap(tile, name);
  } else {
    std::string refusal;
    tile = fnShownPicturePart(name, QSize(width + 1, height + 1), &refusal);
    if (tile.isNull()) fnShowInfoMsg(refusal.empty() ? "Image is not valid: " + name : refusal);
  }
  if (tile.isNull() || tile.width() <= 0 || tile.height() <= 0) return;
  for (int x = 0; x <= width; x += tile.width()) fnBlit(tile, tile.rect(), target, {x, 0});
  const QRect strip(0, 0, width, tile.height());
  for (int y = tile.height(); y <= height; y += tile.height()) fnBlit(target, strip, target, {0, y});
}

void fnDrawNamedBitmap(QImage& target, const std::string& name) {
  QImage picture;
  if (fnLoadNamedBitmap(picture, name)) fnBlit(picture, picture.rect(), target, {0, 0});
}

void fnDrawBackgroundAll(const TCanvas& canvas) {
  const QRect source(0, canvas.isBuffer() ? 0 : fnScrollPosition(), canvas.image().width(), canvas.image().height());
  fnBlit(BackgroundBitmap, source, canvas.image(), {0, 0});
  canvas.changed(QRect(0, 0, FormImage.width(), FormImage.height()));
}

void fnDrawBackgroundRect(const TCanvas& canvas, const QRect& windowRect) {
  fnBlit(BackgroundBitmap, windowRect.translated(0, fnScrollPosition()), canvas.image(),
         canvas.toCanvas(windowRect).topLeft());
  canvas.changed(windowRect);
}
