#pragma once
// JPEG pictures decoded with libjpeg into 24-bit RGB images.
#include <QByteArray>
#include <QImage>
#include <QString>

// A null image, and *ok false, when the data is not a decodable JPEG: also
// when libjpeg warns of damage (a cut or corrupt file) or the picture is
// larger than a background could ever be (checked before anything of its
// size is allocated).
QImage fnDecodeJpeg(const QByteArray& data, bool* ok = nullptr);

// The picture's size as the file's header gives it; invalid when the file
// is no JPEG or cannot be read.
QSize fnJpegFileSize(const QString& fileName);

// The top left part of a JPEG file, at most `part` in size, of the picture
// reduced to eighths / 8 of its size (each side rounded up), 32-bit opaque
// (no copy is made to draw it): only those rows
// and columns are decoded, so a photo far larger than the part costs about
// what the part does. A null image when the file cannot be read, is damaged
// or would take too much memory to decode; in that last case *tooLarge
// becomes the picture's size (else it is emptied).
QImage fnDecodeJpegFilePart(const QString& fileName, QSize part, QSize* tooLarge = nullptr, int eighths = 8);

// Replaces bitmap with the picture of the file. A file that cannot be
// decoded is reported ("Image is not valid: " + name) and leaves bitmap as
// it was; a missing file does nothing. True when bitmap was replaced.
bool fnLoadJpegFile(QImage& bitmap, const QString& fileName);
