#include "core/platform/jpeg_decode.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "core/messages.h"

namespace {

// Far above any table background; a damaged header may claim gigapixels.
constexpr unsigned long long kMaxJpegPixels = 64ull << 20;
constexpr unsigned kMaxJpegSide = 32768;
// A damaged progressive picture may hold thousands of scans, each a pass over the whole picture.
constexpr int kMaxJpegScans = 500;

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

// Only C objects live in this frame, so leaving it by longjmp skips no
// destructor; `image` belongs to the caller.
bool decodeInto(const unsigned char* data, unsigned long size, QImage* image) {
  jpeg_decompress_struct info;
  TJpegErrors errors;
  TJpegProgress progress;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = escapeOnError;
  errors.base.emit_message = escapeOnWarning;
  if (setjmp(errors.escape)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  progress.base.progress_monitor = limitScans;
  progress.info = &info;
  info.progress = &progress.base;
  jpeg_mem_src(&info, data, size);
  jpeg_read_header(&info, TRUE);
  // Before libjpeg or the picture allocate anything of the picture's size.
  if (info.image_width > kMaxJpegSide || info.image_height > kMaxJpegSide ||
      static_cast<unsigned long long>(info.image_width) * info.image_height > kMaxJpegPixels) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_RGB;
  info.dct_method = JDCT_ISLOW;
  info.do_fancy_upsampling = TRUE;
  jpeg_start_decompress(&info);
  *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
  if (image->isNull()) {  // too large to hold
    jpeg_destroy_decompress(&info);
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

QImage fnDecodeJpeg(const QByteArray& data, bool* ok) {
  QImage image;
  const bool decoded = !data.isEmpty() && decodeInto(reinterpret_cast<const unsigned char*>(data.constData()),
                                                     static_cast<unsigned long>(data.size()), &image);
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
