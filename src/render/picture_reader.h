#pragma once
// Pictures of files the player chose, read for what shows them: a JPEG or a
// Windows bitmap gives only the rows and columns asked for, at the scale
// asked for, so a photo far larger than what is shown costs about what is
// shown. Other kinds go through the toolkit's reader, whole.
#include <QImage>
#include <QSize>
#include <string>

// The picture, 32-bit opaque; null when it is not a readable picture.
QImage fnLoadPictureFile(const std::string& path);

// The part of the picture that an area of `shown` shows from its top left
// corner, at full size; null when it cannot be had. A picture refused for
// its size sets *refusal to the message that says so (else it is emptied).
QImage fnLoadPicturePart(const std::string& path, QSize shown, std::string* refusal);

// The whole picture, reduced only as far as it must be to hold at most
// maxPixels; *fileSize becomes the picture's own size. Null, with *refusal
// as above, when it cannot be had even reduced to an eighth.
QImage fnLoadPictureWithin(const std::string& path, qint64 maxPixels, std::string* refusal, QSize* fileSize);

// How many times the pixels of a picture file have been decoded in this run.
long fnPictureFileDecodes();
