#include "numbered_backgrounds.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>

#include "noise.h"

namespace {

constexpr int kTile = 256;
constexpr double kTau = 2 * M_PI;

enum class Style {
  Grain,  // fine noise: fabrics, plaster, paper
  Cloud,  // coarse soft noise: water, meadow, abstract
  Wood,
  Parquet,
  Marble,
  Bricks,
  Honeycomb,
  Zigzag,
  Bubbles,
  Stripes,
  Brushed,
  Gingham,
  Dots,
  Diamonds,
  Tiles,
  Letters,
  Puzzle,
  Swirl,
  Folds,
  Straw,
};

struct Recipe {
  int number;
  const char* name;
  Style style;
  QRgb dark, light;
};

constexpr Recipe kRecipes[] = {
    {297, "Abstract", Style::Swirl, 0xff402060, 0xffc080d0},
    {299, "Abstract 02", Style::Cloud, 0xff103850, 0xff60b0c0},
    {274, "Blue", Style::Cloud, 0xff0a1a60, 0xff3a68c8},
    {265, "Bubbles", Style::Bubbles, 0xff06304a, 0xff8ad0f0},
    {405, "Honeycomb", Style::Honeycomb, 0xff6a4a08, 0xffe8b830},
    {276, "Zigzag", Style::Zigzag, 0xff183050, 0xff5a88b8},
    {403, "Brick", Style::Bricks, 0xff7a2a18, 0xffb85a3a},
    {404, "Brick 02", Style::Bricks, 0xff5a4a40, 0xffa89078},
    {406, "Brick 03", Style::Bricks, 0xff8a6a30, 0xffd8b070},
    {279, "Fantasy", Style::Swirl, 0xff205020, 0xffe0c040},
    {316, "Puzzle", Style::Puzzle, 0xff1a5a30, 0xff5ab870},
    {267, "Carpet", Style::Grain, 0xff5a1018, 0xff9a3040},
    {323, "Cloth", Style::Grain, 0xff005c12, 0xff168a2c},
    {266, "Flowers", Style::Dots, 0xff1a4a20, 0xffe8e080},
    {321, "Moquette", Style::Grain, 0xff183a6a, 0xff3a64a0},
    {268, "Tablecloth", Style::Gingham, 0xffa01818, 0xfff4f0e8},
    {296, "Yellow", Style::Grain, 0xff9a7a10, 0xffe8c840},
    {285, "Floor", Style::Tiles, 0xff505050, 0xffd8d0c0},
    {407, "Floor 02", Style::Tiles, 0xff6a3a20, 0xffc89870},
    {401, "Marble", Style::Marble, 0xff8a8a90, 0xfff4f2ee},
    {260, "Marble 02", Style::Marble, 0xff103828, 0xff70b090},
    {272, "Metallic", Style::Brushed, 0xff585c64, 0xffc8ccd4},
    {301, "Ribbon", Style::Stripes, 0xff6a1040, 0xffe060a0},
    {408, "Algae", Style::Cloud, 0xff0a3a20, 0xff48a060},
    {324, "Meadow", Style::Straw, 0xff1e5a10, 0xff78c040},
    {257, "Ocean", Style::Cloud, 0xff02204a, 0xff1a78b0},
    {303, "Fold paper", Style::Folds, 0xffb0a890, 0xfff0ece0},
    {259, "Rough paper", Style::Grain, 0xffb8ae98, 0xfff2ead8},
    {258, "Straw", Style::Straw, 0xff9a7a30, 0xffe8d088},
    {302, "Pattern", Style::Diamonds, 0xff203a6a, 0xff7898d0},
    {318, "Pattern 02", Style::Dots, 0xff3a1a5a, 0xffb890e0},
    {319, "Pattern 03", Style::Zigzag, 0xff3a4a18, 0xffa8c060},
    {320, "Pattern 04", Style::Diamonds, 0xff5a2a10, 0xffe0a060},
    {284, "Letters", Style::Letters, 0xff8a8070, 0xffe8e0d0},
    {291, "Stucco", Style::Grain, 0xffa89878, 0xffe8dcc0},
    {306, "Stucco 02", Style::Cloud, 0xff98a0a8, 0xffe0e4e8},
    {402, "Stucco 03", Style::Grain, 0xffa87858, 0xffe8c0a0},
    {288, "Stucco 04", Style::Cloud, 0xff8a9a78, 0xffd8e4c8},
    {270, "Carved wood", Style::Wood, 0xff3a1a08, 0xff8a5028},
    {315, "Dark brown", Style::Wood, 0xff2a1408, 0xff5a3418},
    {269, "Light", Style::Wood, 0xffb88a50, 0xfff0d0a0},
    {313, "Light 02", Style::Wood, 0xffa87840, 0xffe8c890},
    {312, "Light brown", Style::Wood, 0xff7a5028, 0xffc8955a},
    {311, "Parquet", Style::Parquet, 0xff6a3a18, 0xffc08048},
    {289, "Ply-wood", Style::Wood, 0xffa08050, 0xffe0c890},
};

QRgb mix(QRgb a, QRgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto channel = [&](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)));
}

QImage shade(const Recipe& r, const std::function<double(int, int)>& level) {
  QImage image(kTile, kTile, QImage::Format_RGB32);
  for (int y = 0; y < kTile; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kTile; ++x) line[x] = mix(r.dark, r.light, level(x, y));
  }
  return image;
}

// Draws on a grain ground with wrap-around copies, so shapes cross the edges
// and the tile still joins.
QImage shapes(const Recipe& r, const std::function<void(QPainter&)>& draw) {
  TileNoise grain(static_cast<uint64_t>(r.number), kTile, 32, 2);
  QImage image = shade(r, [&](int x, int y) { return 0.15 + 0.15 * grain.fractal(x, y); });
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (int dx : {-kTile, 0, kTile})
    for (int dy : {-kTile, 0, kTile}) {
      p.save();
      p.translate(dx, dy);
      draw(p);
      p.restore();
    }
  return image;
}

QImage draw(const Recipe& r) {
  const auto seed = static_cast<uint64_t>(r.number) * 7919u;
  switch (r.style) {
    case Style::Grain: {
      TileNoise coarse(seed, kTile, 4, 3), fine(seed + 1, kTile, 64, 2);
      return shade(r, [&](int x, int y) { return 0.2 + 0.35 * coarse.fractal(x, y) + 0.45 * fine.fractal(x, y); });
    }
    case Style::Cloud: {
      TileNoise soft(seed, kTile, 4, 5);
      return shade(r, [&](int x, int y) { return 1.6 * soft.fractal(x, y) - 0.3; });
    }
    case Style::Wood: {
      TileNoise warp(seed, kTile, 4, 3), grain(seed + 1, kTile, 8, 2);
      return shade(r, [&](int x, int y) {
        const double rings = std::sin(kTau * (4.0 * y / kTile) + 6.0 * warp.fractal(x, y));
        return 0.45 + 0.3 * rings + 0.25 * (grain.fractal(x, y * 4.0) - 0.5);
      });
    }
    case Style::Parquet: {
      TileNoise grain(seed, kTile, 16, 3);
      return shade(r, [&](int x, int y) {
        const int block = 64;
        const bool across = ((x / block) + (y / block)) % 2 == 0;
        const int along = across ? x : y, cross = across ? y : x;
        const double plank = (cross % (block / 4)) == 0 ? -0.4 : 0.0;
        return 0.5 + 0.35 * (grain.fractal(along * 0.25, cross * 4.0) - 0.5) * 2 + plank;
      });
    }
    case Style::Marble: {
      TileNoise turbulence(seed, kTile, 4, 5);
      return shade(r, [&](int x, int y) {
        const double v = std::sin(kTau * (1.0 * x / kTile + 2.0 * y / kTile) + 9.0 * turbulence.fractal(x, y));
        return 1.0 - std::pow(std::abs(v), 0.35) * 0.85;
      });
    }
    case Style::Bricks: {
      TileNoise grain(seed, kTile, 32, 3);
      return shade(r, [&](int x, int y) {
        const int row = y / 32, shift = row % 2 ? 32 : 0;
        const bool mortar = y % 32 < 3 || (x + shift) % 64 < 3;
        return mortar ? 1.15 : 0.15 + 0.6 * grain.fractal(x, y) + 0.1 * ((row * 7 + (x + shift) / 64) % 3);
      });
    }
    case Style::Honeycomb:
      return shapes(r, [&](QPainter& p) {
        // Eight cells across and ten rows down, so the comb joins at the tile's edges.
        const double w = kTile / 8.0, rowStep = kTile / 10.0, side = rowStep / 1.5;
        p.setPen(QPen(QColor(r.light), 3));
        p.setBrush(QColor(mix(r.dark, r.light, 0.45)));
        for (int row = 0; row < 10; ++row)
          for (int col = 0; col < 8; ++col) {
            const double cx = col * w + (row % 2 ? w / 2 : 0), cy = row * rowStep;
            const QPolygonF hex{{cx, cy - side}, {cx + w / 2, cy - side / 2}, {cx + w / 2, cy + side / 2},
                                {cx, cy + side}, {cx - w / 2, cy + side / 2}, {cx - w / 2, cy - side / 2}};
            p.drawPolygon(hex);
          }
      });
    case Style::Zigzag:
      return shade(r, [&](int x, int y) {
        const int period = 32;
        const int up = std::abs((x % period) - period / 2);
        return ((y + up) / 16) % 2 ? 0.85 : 0.2;
      });
    case Style::Bubbles:
      return shapes(r, [&](QPainter& p) {
        Random random(seed);
        for (int i = 0; i < 40; ++i) {
          const double x = random.uniform() * kTile, y = random.uniform() * kTile, radius = 4 + random.uniform() * 18;
          QRadialGradient glow(QPointF(x - radius / 3, y - radius / 3), radius);
          glow.setColorAt(0, QColor(255, 255, 255, 200));
          glow.setColorAt(1, QColor(r.light).darker(120));
          p.setPen(QPen(QColor(r.light), 1));
          p.setBrush(glow);
          p.drawEllipse(QPointF(x, y), radius, radius);
        }
      });
    case Style::Stripes:
      return shade(r, [&](int x, int y) {
        const double band = std::sin(kTau * (x + y) / 64.0);
        return 0.5 + 0.45 * band * std::abs(band);
      });
    case Style::Brushed: {
      Random random(seed);
      std::vector<double> lines(kTile);
      for (double& v : lines) v = random.uniform();
      return shade(r, [&](int, int y) { return 0.35 + 0.4 * std::sin(kTau * y / kTile) * 0.5 + 0.3 * lines[y]; });
    }
    case Style::Gingham:
      return shade(r, [&](int x, int y) {
        const bool across = (x / 16) % 2 == 0, down = (y / 16) % 2 == 0;
        return across && down ? 0.0 : across || down ? 0.55 : 1.0;
      });
    case Style::Dots:
      return shapes(r, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        for (int row = 0; row < 8; ++row)
          for (int col = 0; col < 8; ++col) {
            const QPointF at(col * 32 + (row % 2 ? 16 : 0), row * 32);
            p.setBrush(QColor(r.light));
            for (int k = 0; k < 5; ++k)
              p.drawEllipse(at + QPointF(6 * std::cos(k * kTau / 5), 6 * std::sin(k * kTau / 5)), 4, 4);
            p.setBrush(QColor(mix(r.light, 0xffa02020, 0.6)));
            p.drawEllipse(at, 3, 3);
          }
      });
    case Style::Diamonds:
      return shade(r, [&](int x, int y) {
        const int dx = std::abs((x % 32) - 16), dy = std::abs((y % 32) - 16);
        const int d = dx + dy;
        return d < 10 ? 0.9 : d < 13 ? 0.1 : 0.45;
      });
    case Style::Tiles: {
      TileNoise grain(seed, kTile, 16, 3);
      return shade(r, [&](int x, int y) {
        if (x % 64 < 2 || y % 64 < 2) return 0.0;
        const bool light = ((x / 64) + (y / 64)) % 2 == 0;
        return (light ? 0.75 : 0.45) + 0.25 * (grain.fractal(x, y) - 0.5);
      });
    }
    case Style::Letters:
      return shapes(r, [&](QPainter& p) {
        Random random(seed);
        QFont font("Serif");
        for (int i = 0; i < 36; ++i) {
          font.setPixelSize(18 + static_cast<int>(random.uniform() * 22));
          p.setFont(font);
          p.setPen(QColor(mix(r.dark, r.light, random.uniform() * 0.4)));
          const QChar letter(static_cast<char16_t>('A' + static_cast<int>(random.uniform() * 26)));
          p.drawText(QPointF(random.uniform() * kTile, random.uniform() * kTile), QString(letter));
        }
      });
    case Style::Puzzle:
      return shapes(r, [&](QPainter& p) {
        p.setPen(QPen(QColor(r.dark).darker(150), 2));
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k <= 4; ++k) {
          QPainterPath across, down;
          across.moveTo(0, k * 64);
          down.moveTo(k * 64, 0);
          for (int s = 0; s < 4; ++s) {
            const double a = s * 64.0, sign = (s + k) % 2 ? 1 : -1;
            across.lineTo(a + 24, k * 64);
            across.cubicTo(a + 16, k * 64 + 16 * sign, a + 48, k * 64 + 16 * sign, a + 40, k * 64);
            across.lineTo(a + 64, k * 64);
            down.lineTo(k * 64, a + 24);
            down.cubicTo(k * 64 - 16 * sign, a + 16, k * 64 - 16 * sign, a + 48, k * 64, a + 40);
            down.lineTo(k * 64, a + 64);
          }
          p.drawPath(across);
          p.drawPath(down);
        }
      });
    case Style::Swirl: {
      TileNoise warp(seed, kTile, 4, 4);
      return shade(r, [&](int x, int y) {
        return 0.5 + 0.5 * std::sin(kTau * (2.0 * x / kTile) + 8.0 * warp.fractal(x, y)) *
                         std::cos(kTau * (2.0 * y / kTile) + 5.0 * warp.fractal(y, x));
      });
    }
    case Style::Folds: {
      TileNoise grain(seed, kTile, 64, 2);
      return shade(r, [&](int x, int y) {
        const int d = (x + y) % 128, e = (x - y + 2 * kTile) % 128;
        const double crease = (d < 2 || e < 2) ? -0.4 : (d < 64 ? 0.1 : 0.0) + (e < 64 ? 0.1 : 0.0);
        return 0.55 + crease + 0.2 * (grain.fractal(x, y) - 0.5);
      });
    }
    case Style::Straw: {
      // Blades: a brightness per column, softened sideways, over a light grain.
      Random random(seed);
      std::vector<double> blade(kTile);
      for (double& v : blade) v = random.uniform();
      TileNoise grain(seed + 1, kTile, 16, 3);
      return shade(r, [&](int x, int y) {
        const double column =
            (blade[(x + kTile - 1) % kTile] + 2 * blade[static_cast<size_t>(x)] + blade[(x + 1) % kTile]) / 4;
        return 0.15 + 0.55 * column + 0.3 * grain.fractal(x, y);
      });
    }
  }
  return {};
}

}  // namespace

std::vector<NumberedBackground> numberedBackgrounds() {
  std::vector<NumberedBackground> items;
  for (const Recipe& r : kRecipes) items.push_back({r.number, r.name});
  return items;
}

QImage drawNumberedBackground(const NumberedBackground& item) {
  for (const Recipe& r : kRecipes)
    if (r.number == item.number) return draw(r);
  return {};
}
