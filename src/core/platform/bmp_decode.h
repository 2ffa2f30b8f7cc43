#pragma once
// Windows bitmap files read a row at a time: only the rows and columns asked
// for are read, and a reduced picture is averaged from them, so a picture far
// larger than what is shown costs about what is shown.
#include <QImage>
#include <QSize>
#include <QString>

struct TBitmapFileHeader {
  QSize size;               // as the header declares it; invalid when the file is no Windows bitmap
  bool readByRows = false;  // a kind this reader decodes (uncompressed, 1 to 32 bits a pixel)
};

TBitmapFileHeader fnBitmapFileHeader(const QString& fileName);

// The top left part of the picture reduced to eighths / 8 of its size (each
// side rounded up), at most `part` in size (all of it when part is empty),
// 32-bit opaque. Null when the file is not a kind this reader decodes, or is
// cut short or damaged.
QImage fnDecodeBitmapFilePart(const QString& fileName, QSize part, int eighths = 8);
