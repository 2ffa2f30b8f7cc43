#include "render/table_background.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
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

bool fades() { return fnCfgFlag(m_FadeBackground) && fnMoreThan256Colours(); }

void fillColour(const std::vector<QImage*>& targets, QRgb colour) {
  const int width = TableBuffer.width(), height = TableBuffer.height();
  for (QImage* target : targets) {
    QPainter painter(target);
    painter.fillRect(QRect(0, 0, width + 1, height + 1), QColor::fromRgb(colour));
    if (fades())
      fnFillGradientV(painter, QRect(0, 0, width + 1, height + (scrollBarVisible ? 80 : 1)), QColor::fromRgb(colour),
                      Qt::black);
  }
}

// A look whose every pixel stays the same at any size of the table: a solid
// colour, or a picture tiled from the top left. A fade or a picture drawn
// once is no such look.
struct TSteadyLook {
  QRgb colour = 0;
  QImage tile;
  bool operator==(const TSteadyLook& other) const { return colour == other.colour && tile == other.tile; }
};

// The steady look last painted on the background, if it was one.
std::optional<TSteadyLook> paintedLook;

void paintLook(QImage& target, const QRect& rect, const TSteadyLook& look) {
  const QRect r = rect & target.rect();
  if (r.isEmpty()) return;
  if (look.tile.isNull()) {
    QPainter(&target).fillRect(r, QColor::fromRgb(look.colour));
    return;
  }
  const QImage& tile = look.tile;
  const qsizetype bytesPerLine = target.bytesPerLine();
  uchar* const bits = target.bits();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(tile.constScanLine(y % tile.height()));
    auto* to = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
    for (int x = r.left(); x <= r.right();) {
      const int column = x % tile.width();
      const int run = std::min(tile.width() - column, r.right() + 1 - x);
      std::memcpy(to + x, from + column, static_cast<size_t>(run) * sizeof(QRgb));
      x += run;
    }
  }
}

// A steady look on the buffer goes through the background, where a resize
// left the pixels it keeps: only what it uncovered is painted anew.
bool paintSteadyLook(const TCanvas& canvas, bool canvasOnly, const TSteadyLook& look) {
  if (canvasOnly || !canvas.isBuffer() || BackgroundBitmap.isNull() || BackgroundBitmap.size() != TableBuffer.size())
    return false;
  QRegion stale(BackgroundBitmap.rect());
  if (paintedLook == look) stale -= fnBackgroundKept();
  for (const QRect& rect : stale) paintLook(BackgroundBitmap, rect, look);
  fnNoteBackgroundPainted(BackgroundBitmap.rect());
  paintedLook = look;
  // Tiling reads a small tile; a copy would read the whole background.
  paintLook(TableBuffer, TableBuffer.rect(), look);
  canvas.changed(QRect(0, 0, FormImage.width(), FormImage.height()));
  return true;
}

void tileOn(const std::vector<QImage*>& targets, const QImage& picture, int width, int height) {
  for (QImage* target : targets) fnTileBackground(*target, width, height, "", false, picture, false);
}

// The built-in picture's tile, decoded once while its data stays the same.
QImage builtInTile(const std::string& name) {
  static QByteArray data;
  static QImage tile;
  const QByteArray bytes = fnResourceBytes(q(name));
  if (tile.isNull() || bytes != data) {
    data = bytes;
    tile = fnOpaque(fnDecodeJpeg(bytes));
  }
  return tile;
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
  std::vector<QImage*> targets = targetsOf(canvas, canvasOnly);
  const int width = TableBuffer.width(), height = TableBuffer.height();
  // Painted once on the background, the rest is a copy of it.
  const bool throughBackground =
      targets.size() == 2 && canvas.isBuffer() && BackgroundBitmap.size() == TableBuffer.size();
  if (throughBackground) targets = {&BackgroundBitmap};
  switch (kind) {
    case bkDefaultGreen:
    case bkSolidColour: {
      // The fixed colour decides the solid kind only, so pictures still show.
      const QRgb solid =
          kind == bkDefaultGreen ? kTableGreen : fnColourOfTColor(fixedColour > 0 ? fixedColour : colour);
      if (!fades() && paintSteadyLook(canvas, canvasOnly, {solid, {}})) return;
      fillColour(targets, solid);
      break;
    }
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
      if (paintSteadyLook(canvas, canvasOnly, {0, fnOpaque(picture)})) return;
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
      if (paintSteadyLook(canvas, canvasOnly, {0, fnOpaque(picture)})) return;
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
        const QImage tile = builtInTile(name);
        if (!tile.isNull() && paintSteadyLook(canvas, canvasOnly, {0, tile})) return;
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
  if (targets.size() == 2 || throughBackground) {
    // Painted whole with a look that may differ at another size.
    fnNoteBackgroundPainted({});
    paintedLook.reset();
  }
  if (throughBackground) fnBlit(BackgroundBitmap, BackgroundBitmap.rect(), TableBuffer, {0, 0});
  canvas.changed(QRect(0, 0, FormImage.width(), FormImage.height()));
}

void fnTileBackground(QImage& target, int width, int height, const std::string& name, bool fromResource,
                      const QImage& picture, bool jpeg) {
  QImage tile;
  if (name.empty()) {
    tile = fnOpaque(picture);
  } else if (fromResource) {
    if (jpeg) tile = builtInTile(name);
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
