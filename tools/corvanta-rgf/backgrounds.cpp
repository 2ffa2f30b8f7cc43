#include "backgrounds.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <functional>

#include "noise.h"

namespace {
constexpr int kTile = 256;

enum class Texture { Felt, Wood, Marble, Linen, Gradient, Granite, Sky };

struct Recipe {
  Texture texture;
  QRgb dark, light;
  uint64_t seed;
};

QRgb mix(QRgb a, QRgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto channel = [&](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)));
}

QImage paint(QSize size, const std::function<double(int, int)>& shade, QRgb dark, QRgb light) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) line[x] = mix(dark, light, shade(x, y));
  }
  return image;
}

QImage texture(const Recipe& r) {
  const QSize tile(kTile, kTile);
  const double tau = 2 * M_PI;
  switch (r.texture) {
    case Texture::Felt: {
      TileNoise coarse(r.seed, kTile, 4, 3), fine(r.seed + 1, kTile, 64, 2);
      return paint(
          tile, [&](int x, int y) { return 0.25 + 0.35 * coarse.fractal(x, y) + 0.4 * fine.fractal(x, y); }, r.dark,
          r.light);
    }
    case Texture::Wood: {
      TileNoise warp(r.seed, kTile, 4, 3), grain(r.seed + 1, kTile, 8, 2);
      return paint(
          tile,
          [&](int x, int y) {
            const double rings = std::sin(tau * (3.0 * y / kTile) + 7.0 * warp.fractal(x, y));
            return 0.45 + 0.3 * rings * rings * (rings > 0 ? 1 : -1) + 0.25 * (grain.fractal(x, y * 4.0) - 0.5);
          },
          r.dark, r.light);
    }
    case Texture::Marble: {
      TileNoise turbulence(r.seed, kTile, 4, 5);
      return paint(
          tile,
          [&](int x, int y) {
            const double v = std::sin(tau * (1.0 * x / kTile + 2.0 * y / kTile) + 9.0 * turbulence.fractal(x, y));
            return 1.0 - std::pow(std::abs(v), 0.35) * 0.85;
          },
          r.dark, r.light);
    }
    case Texture::Linen: {
      Random random(r.seed);
      std::vector<double> rows(kTile), columns(kTile);
      for (double& v : rows) v = random.uniform();
      for (double& v : columns) v = random.uniform();
      TileNoise blotch(r.seed + 2, kTile, 8, 2);
      return paint(
          tile,
          [&](int x, int y) {
            const double thread = (x + y) % 2 ? rows[y] : columns[x];
            return 0.35 + 0.4 * thread + 0.25 * blotch.fractal(x, y);
          },
          r.dark, r.light);
    }
    case Texture::Granite: {
      TileNoise base(r.seed, kTile, 8, 4);
      Random random(r.seed + 5);
      std::vector<double> speckle(kTile * kTile);
      for (double& v : speckle) v = random.uniform();
      return paint(
          tile,
          [&](int x, int y) {
            const double s = speckle[static_cast<size_t>(y) * kTile + x];
            return 0.2 + 0.5 * base.fractal(x, y) + (s > 0.93 ? 0.35 : s < 0.05 ? -0.25 : 0.0);
          },
          r.dark, r.light);
    }
    case Texture::Sky: {
      Random random(r.seed);
      std::vector<double> stars(kTile * kTile);
      for (double& v : stars) v = random.uniform();
      TileNoise haze(r.seed + 3, kTile, 4, 3);
      return paint(
          tile,
          [&](int x, int y) {
            const double s = stars[static_cast<size_t>(y) * kTile + x];
            return (s > 0.996 ? 1.0 : 0.0) + 0.25 * haze.fractal(x, y);
          },
          r.dark, r.light);
    }
    case Texture::Gradient: {
      // Tall and narrow: tiled across, the fall from top to bottom stays one.
      const QSize strip(32, 1024);
      return paint(
          strip, [&](int, int y) { return 1.0 - static_cast<double>(y) / (strip.height() - 1); }, r.dark, r.light);
    }
  }
  return {};
}

Recipe recipeOf(const BackgroundSpec& item) {
  struct Entry {
    const char* name;
    Recipe recipe;
  };
  static const Entry kRecipes[] = {
      {"Green felt", {Texture::Felt, 0xff0b4d1a, 0xff1f8a36, 301}},
      {"Blue felt", {Texture::Felt, 0xff0d2a5c, 0xff2856a0, 302}},
      {"Red felt", {Texture::Felt, 0xff5a0f14, 0xff9c2430, 303}},
      {"Oak", {Texture::Wood, 0xff7a5028, 0xffc8955a, 311}},
      {"Walnut", {Texture::Wood, 0xff3a2212, 0xff7a4e2c, 312}},
      {"White marble", {Texture::Marble, 0xff8f8f96, 0xfff2f0ea, 321}},
      {"Green marble", {Texture::Marble, 0xff0c3020, 0xff5fa07a, 322}},
      {"Emerald baize", {Texture::Felt, 0xff005c12, 0xff0f8a2a, 323}},
      {"Linen", {Texture::Linen, 0xffb8ab90, 0xffeee6d2, 331}},
      {"Sand canvas", {Texture::Linen, 0xff9c8458, 0xffd9c49a, 332}},
      {"Green evening", {Texture::Gradient, 0xff001a05, 0xff1f8a36, 341}},
      {"Blue evening", {Texture::Gradient, 0xff020818, 0xff2c5fa8, 342}},
      {"Slate", {Texture::Granite, 0xff2a3036, 0xff6a7680, 901}},
      {"Granite", {Texture::Granite, 0xff4a4040, 0xffa89a92, 902}},
      {"Night sky", {Texture::Sky, 0xff050a1e, 0xffe8ecff, 903}},
      {"Teal felt", {Texture::Felt, 0xff063c3c, 0xff1a7878, 904}},
      {"Cherry wood", {Texture::Wood, 0xff4a160c, 0xff9c4a2a, 905}},
      {"Rose marble", {Texture::Marble, 0xff8a5a5e, 0xfff4e2e0, 906}},
  };
  for (const auto& entry : kRecipes)
    if (item.name == entry.name) return entry.recipe;
  return kRecipes[0].recipe;
}
}  // namespace

std::vector<BackgroundSpec> builtInBackgrounds() {
  // The numbers the Customize dialog offers are drawn by numbered_backgrounds.
  return {{322, "Green marble", ""},
          {331, "Linen", ""},
          {332, "Sand canvas", ""},
          {341, "Green evening", ""},
          {342, "Blue evening", ""}};
}

std::vector<BackgroundSpec> addOnBackgrounds() {
  return {{0, "Slate", "Stone"},     {0, "Granite", "Stone"},    {0, "Rose marble", "Stone"},
          {0, "Teal felt", "Cloth"}, {0, "Cherry wood", "Wood"}, {0, "Night sky", "Sky"}};
}

QImage drawBackground(const BackgroundSpec& item) { return texture(recipeOf(item)); }

std::vector<BackgroundSpec> builtInWholeTablePictures() { return {{501, "Spotlight", ""}}; }

// A lit table: light green under a lamp, falling off to dark at the edges. Big
// enough for a full screen, since it is drawn once and never tiled.
QImage drawWholeTablePicture(const BackgroundSpec&) {
  const QSize size(1920, 1200);
  const double cx = size.width() * 0.5, cy = size.height() * 0.4;
  const double reach = std::hypot(cx, size.height() - cy);
  return paint(
      size,
      [&](int x, int y) {
        const double r = std::hypot(x - cx, y - cy) / reach;
        return 1.0 - r * r;
      },
      0xff03260c, 0xff2f9a48);
}
