#include "core/platform/jpeg_decode.h"

#include <QFile>
#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

#include "core/messages.h"

namespace {

// Far above any table background; a damaged header may claim gigapixels.
constexpr unsigned long long kMaxJpegPixels = 64ull << 20;
constexpr unsigned kMaxJpegSide = 32768;
// A damaged progressive picture may hold thousands of scans, each a pass over the whole picture.
constexpr int kMaxJpegScans = 500;
// What decoding a picture of many scans may hold at once (whole-picture
// coefficients): about 170 megapixels of a camera's colour sampling.
constexpr long kMaxJpegWorkBytes = 512L << 20;

struct TJpegErrors {
  jpeg_error_mgr base;
  std::jmp_buf escape;
};

struct TJpegProgress {
  jpeg_progress_mgr base;
  j_decompress_ptr info;
};

[[noreturn]] void escapeOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<TJpegErrors*>(info->err)->escape, 1);
}

// A warning means damaged data that libjpeg would paint grey: the picture is
// refused like any other damaged one. Trace messages (level > 0) are ignored.
void escapeOnWarning(j_common_ptr info, int level) {
  if (level < 0) escapeOnError(info);
}

void limitScans(j_common_ptr common) {
  auto* progress = reinterpret_cast<TJpegProgress*>(common->progress);
  if (progress->info->input_scan_number > kMaxJpegScans) escapeOnError(common);
}

enum class TDecoded { Yes, Damaged, TooLarge };

// What decoding leaves to the caller: the outcome, and for a picture refused
// for its size, that size.
struct TDecodeOutcome {
  TDecoded decoded = TDecoded::Damaged;
  QSize size;
};

QSize sizeOf(const jpeg_decompress_struct& info) {
  return {static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
}

bool outOfMemory(const jpeg_decompress_struct& info) {
  return info.err->msg_code == JERR_OUT_OF_MEMORY || info.err->msg_code == JERR_NO_BACKING_STORE;
}

// What a decode is asked for: the picture reduced to eighths / 8 of its size
// (rounded up), and of that an empty part for all of it (under the whole
// picture's caps) or only the rows and columns of its top left part. No
// image is only the header's size.
struct TDecodeRequest {
  QSize part;
  int eighths = 8;
  QImage* image = nullptr;
  bool opaque32 = false;  // 32-bit opaque pixels, as the table draws them, in place of 24-bit RGB
};

// libjpeg's order of the bytes of a 32-bit opaque pixel.
constexpr J_COLOR_SPACE kOpaque32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// Only C objects live in this frame, so leaving it by longjmp skips no
// destructor; the image belongs to the caller.
TDecodeOutcome decodeInto(void (*setSource)(j_decompress_ptr, void*), void* source, const TDecodeRequest& request) {
  const QSize part = request.part;
  QImage* image = request.image;
  jpeg_decompress_struct info;
  TJpegErrors errors;
  TJpegProgress progress;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = escapeOnError;
  errors.base.emit_message = escapeOnWarning;
  // Only what lives in libjpeg's own structures is read after the jump.
  if (setjmp(errors.escape)) {
    const TDecodeOutcome failed{outOfMemory(info) ? TDecoded::TooLarge : TDecoded::Damaged, sizeOf(info)};
    jpeg_destroy_decompress(&info);
    return failed;
  }
  jpeg_create_decompress(&info);
  progress.base.progress_monitor = limitScans;
  progress.info = &info;
  info.progress = &progress.base;
  setSource(&info, source);
  jpeg_read_header(&info, TRUE);
  if (image == nullptr) {
    const TDecodeOutcome header{TDecoded::Yes, sizeOf(info)};
    jpeg_destroy_decompress(&info);
    return header;
  }
  const bool whole = part.isEmpty();
  // Before libjpeg or the picture allocate anything of the picture's size.
  if (whole && (info.image_width > kMaxJpegSide || info.image_height > kMaxJpegSide ||
                static_cast<unsigned long long>(info.image_width) * info.image_height > kMaxJpegPixels)) {
    const TDecodeOutcome refused{TDecoded::TooLarge, sizeOf(info)};
    jpeg_destroy_decompress(&info);
    return refused;
  }
  // A picture of many scans keeps all of it in memory while decoding: what
  // that would take beyond the budget is refused before it is allocated.
  info.mem->max_memory_to_use = kMaxJpegWorkBytes;
  // Print-shop pictures: libjpeg gives their inks, converted below.
  const bool inks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = inks ? JCS_CMYK : request.opaque32 ? kOpaque32 : JCS_RGB;
  info.dct_method = JDCT_ISLOW;
  info.do_fancy_upsampling = TRUE;
  info.scale_num = static_cast<unsigned>(std::clamp(request.eighths, 1, 8));
  info.scale_denom = 8;
  jpeg_start_decompress(&info);
  JDIMENSION rows = info.output_height;
  if (!whole) {
    JDIMENSION left = 0;
    JDIMENSION width = std::min<JDIMENSION>(info.output_width, static_cast<JDIMENSION>(part.width()));
    // libjpeg widens the columns to whole blocks; the copy below trims them.
    if (width < info.output_width) jpeg_crop_scanline(&info, &left, &width);
    rows = std::min<JDIMENSION>(rows, static_cast<JDIMENSION>(part.height()));
  }
  *image = QImage(static_cast<int>(info.output_width), static_cast<int>(rows),
                  request.opaque32 ? QImage::Format_RGB32 : QImage::Format_RGB888);
  if (image->isNull()) {  // too large to hold
    const TDecodeOutcome refused{TDecoded::TooLarge, sizeOf(info)};
    jpeg_destroy_decompress(&info);
    return refused;
  }
  JSAMPARRAY inkRow =
      inks ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 4, 1)
           : nullptr;
  while (info.output_scanline < rows) {
    uchar* out = image->scanLine(static_cast<int>(info.output_scanline));
    JSAMPROW row = inks ? inkRow[0] : out;
    jpeg_read_scanlines(&info, &row, 1);
    // Stored inverted, as the programs that write them do.
    for (JDIMENSION x = 0; inks && x < info.output_width; ++x, row += 4) {
      const auto ink = [&](int c) { return static_cast<uchar>(row[c] * row[3] / 255); };
      if (request.opaque32) {
        reinterpret_cast<QRgb*>(out)[0] = qRgb(ink(0), ink(1), ink(2));
        out += 4;
      } else {
        for (int c = 0; c < 3; ++c) *out++ = ink(c);
      }
    }
  }
  // The rows below the part stay unread: finishing would ask for them.
  if (whole) jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return {TDecoded::Yes, {}};
}

void memorySource(j_decompress_ptr info, void* bytes) {
  const auto* data = static_cast<const QByteArray*>(bytes);
  jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(data->constData()),
               static_cast<unsigned long>(data->size()));
}

void fileSource(j_decompress_ptr info, void* file) { jpeg_stdio_src(info, static_cast<FILE*>(file)); }

}  // namespace

QImage fnDecodeJpeg(const QByteArray& data, bool* ok) {
  QImage image;
  const bool decoded =
      !data.isEmpty() &&
      decodeInto(memorySource, const_cast<QByteArray*>(&data), {QSize(), 8, &image}).decoded == TDecoded::Yes;
  if (!decoded) image = QImage();
  if (ok) *ok = decoded;
  return image;
}

bool fnLoadJpegFile(QImage& bitmap, const QString& fileName) {
  QFile file(fileName);
  if (!file.exists()) return false;
  bool ok = false;
  QImage picture;
  if (file.open(QIODevice::ReadOnly)) picture = fnDecodeJpeg(file.readAll(), &ok);
  if (!ok) {
    fnShowInfoMsg("Image is not valid: " + fileName.toLatin1().toStdString());
    return false;
  }
  bitmap = std::move(picture);
  return true;
}

namespace {

// The file's decode, or what it tells of a failure.
TDecodeOutcome decodeFile(const QString& fileName, const TDecodeRequest& request) {
  std::FILE* file = std::fopen(QFile::encodeName(fileName).constData(), "rb");
  if (!file) return {};
  const TDecodeOutcome outcome = decodeInto(fileSource, file, request);
  std::fclose(file);
  return outcome;
}

}  // namespace

QSize fnJpegFileSize(const QString& fileName) {
  const TDecodeOutcome header = decodeFile(fileName, {});
  return header.decoded == TDecoded::Yes ? header.size : QSize();
}

QImage fnDecodeJpegFilePart(const QString& fileName, QSize part, QSize* tooLarge, int eighths) {
  if (tooLarge) *tooLarge = QSize();
  QImage image;
  const TDecodeOutcome outcome = decodeFile(fileName, {part, eighths, &image, true});
  if (outcome.decoded != TDecoded::Yes) {
    if (tooLarge && outcome.decoded == TDecoded::TooLarge) *tooLarge = outcome.size;
    return QImage();
  }
  if (image.width() > part.width() || image.height() > part.height())
    image = image.copy(0, 0, std::min(image.width(), part.width()), std::min(image.height(), part.height()));
  return image;
}
