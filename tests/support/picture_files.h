#pragma once
// Picture files of any size made cheaply in a test: JPEGs written a row at a
// time, as a camera writes them, and Windows bitmaps whose rows are left to
// the file system (a sparse file reads as black).
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

// Red in its top left 100 x 100 corner, `elsewhere` beyond; the test never
// holds the whole picture.
inline void writeJpeg(const std::string& path, int width, int height, bool progressive = false,
                      QColor elsewhere = QColor(20, 20, 220)) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 80, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool corner = x < 100 && y < 100;
      row[static_cast<size_t>(x) * 3] = static_cast<JSAMPLE>(corner ? 220 : elsewhere.red());
      row[static_cast<size_t>(x) * 3 + 1] = static_cast<JSAMPLE>(corner ? 20 : elsewhere.green());
      row[static_cast<size_t>(x) * 3 + 2] = static_cast<JSAMPLE>(corner ? 20 : elsewhere.blue());
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
}

// A 24-bit bottom-up bitmap of that size, black: only its header is written.
inline void writeBlackBitmap(const std::string& path, int width, int height) {
  const qint64 stride = (static_cast<qint64>(width) * 24 + 31) / 32 * 4;
  const qint64 pixels = stride * height;
  QByteArray head(54, '\0');
  const auto put = [&head](int at, qint64 value, int bytes) {
    for (int i = 0; i < bytes; ++i) head[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  head[0] = 'B';
  head[1] = 'M';
  put(2, 54 + pixels, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, width, 4);
  put(22, height, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(34, pixels, 4);
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(head), head.size());
  ASSERT_TRUE(file.resize(54 + pixels));
}
