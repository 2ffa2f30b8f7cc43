// Any bytes given to the bitmap reader as a file: a picture of the size asked
// for, or nothing.
#include <cstddef>
#include <cstdint>

#include "core/platform/bmp_decode.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fnFuzzFolder() + "picture.bmp";
  fnFuzzWriteFile(path, data, size);
  const QString file = QString::fromStdString(path);
  const TBitmapFileHeader header = fnBitmapFileHeader(file);
  for (const int eighths : {8, 3}) {
    const QImage part = fnDecodeBitmapFilePart(file, QSize(64, 64), eighths);
    fnFuzzExpect(part.isNull() || (header.readByRows && part.width() <= 64 && part.height() <= 64 &&
                                   part.format() == QImage::Format_RGB32));
  }
  return 0;
}
