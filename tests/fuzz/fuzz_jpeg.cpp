// Any bytes given to the JPEG reader: a picture within the budget or a refusal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/platform/jpeg_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bool ok = false;
  const QImage image = fnDecodeJpeg(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &ok);
  if (ok == image.isNull() || (ok && image.format() != QImage::Format_RGB888)) std::abort();
  return 0;
}
