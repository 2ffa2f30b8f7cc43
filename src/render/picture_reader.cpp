/*
 * Loads picture files as opaque images, choosing the decoder by the file's content. JPEG files and
 * bitmaps readable by rows go to their own decoders, the rest to the toolkit's reader. Sizes are
 * checked before decoding where they can be learned, and a refusal is reported as text beside a
 * null picture. The three loaders share one counter, raised at each call whether or not the read
 * succeeds.
 */
#include "render/picture_reader.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cmath>

#include "core/platform/bmp_decode.h"
#include "core/platform/jpeg_decode.h"
#include "render/card_images.h"

namespace {

long decodes = 0;

// Room for a 250-megapixel picture that the toolkit reads whole.
constexpr qint64 kMaxWholePictureMegabytes = 1000;
// No picture larger is shown, whatever its kind: the same bound for all.
constexpr qint64 kMaxPicturePixels = (kMaxWholePictureMegabytes << 20) / 4;

QString q(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }

qint64 pixelsOf(QSize size) { return static_cast<qint64>(size.width()) * size.height(); }

// Rounds up, so a side of at least one pixel never shrinks to 0: 1001 at 3 eighths is (3003 + 7) /
// 8 = 376.
QSize reduced(QSize size, int eighths) {
  return {static_cast<int>((static_cast<qint64>(size.width()) * eighths + 7) / 8),
          static_cast<int>((static_cast<qint64>(size.height()) * eighths + 7) / 8)};
}

// Goes by the first three bytes, not the file's extension; a file that cannot be opened counts as
// no JPEG.
bool isJpegFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && file.read(3) == QByteArray("\xFF\xD8\xFF");
}

std::string tooLargeText(QSize size, const std::string& path) {
  return "Image is too large to be shown (" + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
         " pixels): " + path;
}

// The toolkit's reader decodes the whole picture before it clips or scales:
// it is given the room of one within the bound, and no more.
QImage readWhole(const std::string& path, QSize clip, QSize scaled, std::string* refusal) {
  QImageReader reader(q(path));
  reader.setDecideFormatFromContent(true);
  const QSize size = reader.size();
  if (size.isValid()) {
    if (pixelsOf(size) > kMaxPicturePixels) {
      *refusal = tooLargeText(size, path);
      return {};
    }
    // Clipping works per side: 4000 x 300 within 1024 x 768 is read as 1024 x 300.
    if (clip.isValid() && (size.width() > clip.width() || size.height() > clip.height()))
      reader.setClipRect(QRect(QPoint(0, 0), size.boundedTo(clip)));
    if (scaled.isValid()) reader.setScaledSize(scaled);
  }
  // The limit is the whole program's: it is raised for this read only.
  const int limit = QImageReader::allocationLimit();
  // With no size known, nothing has been checked against the bound, so the program's usual limit
  // stays in force.
  if (size.isValid()) QImageReader::setAllocationLimit(std::max(limit, static_cast<int>(kMaxWholePictureMegabytes)));
  QImage picture = reader.read();
  QImageReader::setAllocationLimit(limit);
  return fnOpaque(picture);
}

}  // namespace

long fnPictureFileDecodes() { return decodes; }

QImage fnLoadPictureFile(const std::string& path) {
  ++decodes;
  QImageReader reader(q(path));
  reader.setDecideFormatFromContent(true);
  return fnOpaque(reader.read());
}

QImage fnLoadPicturePart(const std::string& path, QSize shown, std::string* refusal) {
  refusal->clear();
  ++decodes;
  const QString file = q(path);
  if (isJpegFile(file)) {
    // Stays invalid unless the decoder refuses the size, which tells a refusal from a file that
    // simply failed to decode.
    QSize refused;
    QImage part = fnOpaque(fnDecodeJpegFilePart(file, shown, &refused));
    if (refused.isValid()) *refusal = tooLargeText(refused, path);
    return part;
  }
  const TBitmapFileHeader bitmap = fnBitmapFileHeader(file);
  if (bitmap.size.isValid()) {
    // The whole picture's size counts here, even when only a small part would be read.
    if (pixelsOf(bitmap.size) > kMaxPicturePixels) {
      *refusal = tooLargeText(bitmap.size, path);
      return {};
    }
    if (bitmap.readByRows) return fnDecodeBitmapFilePart(file, shown);
  }
  return readWhole(path, shown, QSize(), refusal);
}

QImage fnLoadPictureWithin(const std::string& path, qint64 maxPixels, std::string* refusal, QSize* fileSize) {
  refusal->clear();
  *fileSize = QSize();
  ++decodes;
  const QString file = q(path);
  const bool jpeg = isJpegFile(file);
  const TBitmapFileHeader bitmap = jpeg ? TBitmapFileHeader() : fnBitmapFileHeader(file);
  QSize size = jpeg ? fnJpegFileSize(file) : bitmap.size;
  if (!jpeg && !size.isValid()) {
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    size = reader.size();
  }
  if (!size.isValid()) {
    // A kind that does not tell its size before it is read.
    QImage picture = jpeg ? QImage() : readWhole(path, QSize(), QSize(), refusal);
    *fileSize = picture.size();
    // A failed read has 0 pixels and leaves here as a null picture, before the division below.
    if (pixelsOf(picture.size()) <= maxPixels) return picture;
    // The root spreads the reduction over both sides: 2000 x 2000 with room for 1000000 pixels
    // gives 0.5, so 1000 x 1000. The sides are cut down to whole pixels but kept at 1 or more.
    const double scale = std::sqrt(static_cast<double>(maxPixels) / static_cast<double>(pixelsOf(picture.size())));
    return picture.scaled(std::max(1, static_cast<int>(picture.width() * scale)),
                          std::max(1, static_cast<int>(picture.height() * scale)), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
  }
  *fileSize = size;
  // A JPEG is let past this bound, because its decoder reduces while reading and reports its own
  // refusal.
  if (pixelsOf(size) > kMaxPicturePixels && !jpeg) {
    *refusal = tooLargeText(size, path);
    return {};
  }
  // Finds the largest scale in eighths that fits. For 4000 x 3000 and 2000000 pixels, 4 eighths
  // still gives 3000000, while 3 gives 1500 x 1125 = 1687500 and is taken.
  int eighths = 8;
  while (eighths > 0 && pixelsOf(reduced(size, eighths)) > maxPixels) --eighths;
  if (eighths == 0) {
    *refusal = tooLargeText(size, path);
    return {};
  }
  const QSize shown = reduced(size, eighths);
  if (jpeg) {
    QSize refused;
    QImage picture = fnOpaque(fnDecodeJpegFilePart(file, shown, &refused, eighths));
    if (refused.isValid()) *refusal = tooLargeText(refused, path);
    return picture;
  }
  if (bitmap.readByRows) return fnDecodeBitmapFilePart(file, QSize(), eighths);
  // At full scale an invalid size is passed, so the reader is not asked to scale at all.
  return readWhole(path, QSize(), eighths < 8 ? shown : QSize(), refusal);
}
