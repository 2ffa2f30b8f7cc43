#include "core/platform/bmp_decode.h"

#include <QFile>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace {

constexpr qint64 kFileHeaderBytes = 14;
// Far beyond any picture, and small enough that no size below overflows.
constexpr qint64 kMaxSide = 1 << 24;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kAlphaBitFields = 6;

struct TChannel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t most = 0;

  explicit TChannel(uint32_t m = 0) : mask(m) {
    if (mask == 0) return;
    shift = std::countr_zero(mask);
    most = mask >> shift;
  }
  int of(uint32_t value) const { return most == 0 ? 0 : static_cast<int>(((value & mask) >> shift) * 255 / most); }
};

// How the pixels lie in the file.
struct TLayout {
  qint64 width = 0;
  qint64 height = 0;
  bool topDown = false;
  int bits = 0;
  bool masked = false;
  TChannel red, green, blue;
  std::vector<QRgb> palette;
  qint64 pixelsAt = 0;
  qint64 stride = 0;
};

uint32_t number(const QByteArray& bytes, qint64 at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The layout, with readByRows false when the header is one this reader does
// not decode; the size is invalid when it is no Windows bitmap at all.
TBitmapFileHeader readLayout(QFile& file, TLayout& layout) {
  TBitmapFileHeader header;
  const QByteArray head = file.read(kFileHeaderBytes + 124 + 16);
  if (head.size() < 26 || !head.startsWith("BM")) return header;
  const qint64 infoSize = number(head, 14, 4);
  uint32_t compression = 0;
  qint64 colours = 0;
  int paletteEntry = 4;
  qint64 paletteAt = kFileHeaderBytes + infoSize;
  if (infoSize == 12) {
    layout.width = number(head, 18, 2);
    layout.height = number(head, 20, 2);
    layout.bits = static_cast<int>(number(head, 24, 2));
    paletteEntry = 3;
  } else if (infoSize >= 40 && head.size() >= 54) {
    layout.width = static_cast<int32_t>(number(head, 18, 4));
    const auto height = static_cast<int32_t>(number(head, 22, 4));
    layout.topDown = height < 0;
    layout.height = height < 0 ? -static_cast<qint64>(height) : height;
    layout.bits = static_cast<int>(number(head, 28, 2));
    compression = number(head, 30, 4);
    colours = number(head, 46, 4);
    if (compression == kBitFields || compression == kAlphaBitFields) {
      if (head.size() < 66) return header;
      layout.masked = true;
      layout.red = TChannel(number(head, 54, 4));
      layout.green = TChannel(number(head, 58, 4));
      layout.blue = TChannel(number(head, 62, 4));
      if (infoSize == 40) paletteAt += compression == kBitFields ? 12 : 16;
    }
  } else {
    return header;
  }
  if (layout.width <= 0 || layout.height <= 0) return header;
  header.size = QSize(static_cast<int>(std::min(layout.width, qint64(INT32_MAX))),
                      static_cast<int>(std::min(layout.height, qint64(INT32_MAX))));
  if (layout.width > kMaxSide || layout.height > kMaxSide) return header;
  const bool plain = compression == 0 && (layout.bits == 1 || layout.bits == 4 || layout.bits == 8 ||
                                          layout.bits == 16 || layout.bits == 24 || layout.bits == 32);
  const bool fields = layout.masked && (layout.bits == 16 || layout.bits == 32) && layout.red.mask != 0 &&
                      layout.green.mask != 0 && layout.blue.mask != 0;
  if (!plain && !fields) return header;
  if (layout.bits == 16 && !layout.masked) {
    layout.red = TChannel(0x7C00);
    layout.green = TChannel(0x03E0);
    layout.blue = TChannel(0x001F);
  }
  if (layout.bits <= 8) {
    const qint64 most = qint64(1) << layout.bits;
    const qint64 count = colours > 0 && colours < most ? colours : most;
    if (!file.seek(paletteAt)) return header;
    const QByteArray entries = file.read(count * paletteEntry);
    if (entries.size() < count * paletteEntry) return header;
    for (qint64 i = 0; i < count; ++i) {
      const auto* entry = reinterpret_cast<const unsigned char*>(entries.constData() + i * paletteEntry);
      layout.palette.push_back(qRgb(entry[2], entry[1], entry[0]));
    }
  }
  layout.pixelsAt = number(head, 10, 4);
  layout.stride = (layout.width * layout.bits + 31) / 32 * 4;
  header.readByRows = true;
  return header;
}

// The first `count` pixels of a row as the file holds it.
void convertRow(const TLayout& layout, const unsigned char* raw, qint64 count, QRgb* out) {
  switch (layout.bits) {
    case 1:
    case 4:
    case 8: {
      const int perByte = 8 / layout.bits;
      const unsigned most = (1u << layout.bits) - 1;
      for (qint64 x = 0; x < count; ++x) {
        const int shift = 8 - layout.bits * static_cast<int>(x % perByte + 1);
        const unsigned index = (raw[x / perByte] >> shift) & most;
        out[x] = index < layout.palette.size() ? layout.palette[index] : qRgb(0, 0, 0);
      }
      break;
    }
    case 16:
    case 32: {
      const int bytes = layout.bits / 8;
      for (qint64 x = 0; x < count; ++x) {
        const unsigned char* p = raw + x * bytes;
        if (!layout.masked && bytes == 4) {
          out[x] = qRgb(p[2], p[1], p[0]);
          continue;
        }
        const uint32_t value = bytes == 2
                                   ? uint32_t(p[0] | p[1] << 8)
                                   : uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        out[x] = qRgb(layout.red.of(value), layout.green.of(value), layout.blue.of(value));
      }
      break;
    }
    default:
      for (qint64 x = 0; x < count; ++x) out[x] = qRgb(raw[3 * x + 2], raw[3 * x + 1], raw[3 * x]);
  }
}

// Reads picture row y (0 at the top), its first `count` pixels.
bool readRow(QFile& file, const TLayout& layout, qint64 y, qint64 count, QByteArray& raw, QRgb* out) {
  const qint64 fileRow = layout.topDown ? y : layout.height - 1 - y;
  const qint64 bytes = (count * layout.bits + 7) / 8;
  if (!file.seek(layout.pixelsAt + fileRow * layout.stride)) return false;
  raw.resize(bytes);
  if (file.read(raw.data(), bytes) != bytes) return false;
  convertRow(layout, reinterpret_cast<const unsigned char*>(raw.constData()), count, out);
  return true;
}

}  // namespace

TBitmapFileHeader fnBitmapFileHeader(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  TLayout layout;
  return readLayout(file, layout);
}

QImage fnDecodeBitmapFilePart(const QString& fileName, QSize part, int eighths) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  TLayout layout;
  if (!readLayout(file, layout).readByRows) return {};
  if (layout.pixelsAt < kFileHeaderBytes || layout.pixelsAt + layout.stride * layout.height > file.size()) return {};
  eighths = std::clamp(eighths, 1, 8);
  const qint64 outWidth = (layout.width * eighths + 7) / 8, outHeight = (layout.height * eighths + 7) / 8;
  const qint64 width = part.isEmpty() ? outWidth : std::min<qint64>(outWidth, part.width());
  const qint64 height = part.isEmpty() ? outHeight : std::min<qint64>(outHeight, part.height());
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  if (image.isNull()) return {};
  QByteArray raw;
  if (eighths == 8) {
    for (qint64 y = 0; y < height; ++y)
      if (!readRow(file, layout, y, width, raw, reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)))))
        return {};
    return image;
  }
  // Each picture pixel goes to the shown pixel whose span holds it; each
  // shown pixel is the mean of its span.
  const qint64 sourceWidth = std::min(layout.width, (width * layout.width + outWidth - 1) / outWidth);
  std::vector<int> column(static_cast<size_t>(sourceWidth));
  for (qint64 x = 0; x < sourceWidth; ++x)
    column[static_cast<size_t>(x)] = static_cast<int>(x * outWidth / layout.width);
  std::vector<QRgb> row(static_cast<size_t>(sourceWidth));
  std::vector<uint32_t> sums(static_cast<size_t>(width) * 4);
  qint64 sourceY = 0;
  for (qint64 y = 0; y < height; ++y) {
    std::fill(sums.begin(), sums.end(), 0u);
    for (; sourceY < layout.height && sourceY * outHeight / layout.height == y; ++sourceY) {
      if (!readRow(file, layout, sourceY, sourceWidth, raw, row.data())) return {};
      for (qint64 x = 0; x < sourceWidth; ++x) {
        const int to = column[static_cast<size_t>(x)];
        if (to >= width) break;
        uint32_t* sum = &sums[static_cast<size_t>(to) * 4];
        const QRgb pixel = row[static_cast<size_t>(x)];
        sum[0] += static_cast<uint32_t>(qRed(pixel));
        sum[1] += static_cast<uint32_t>(qGreen(pixel));
        sum[2] += static_cast<uint32_t>(qBlue(pixel));
        ++sum[3];
      }
    }
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
    for (qint64 x = 0; x < width; ++x) {
      const uint32_t* sum = &sums[static_cast<size_t>(x) * 4];
      const uint32_t n = std::max(sum[3], 1u);
      out[x] = qRgb(static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n));
    }
  }
  return image;
}
