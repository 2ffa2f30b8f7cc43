#pragma once
// The pictures the table and the samples show, kept: a picture file is
// decoded once for a given file (path, size, modification time) and the area
// that shows it, an add-on picture once per library; a changed file, or a
// larger area than the part kept, decodes it again.
#include <QImage>
#include <QSize>
#include <string>

// As fnLoadPicturePart: the part an area of `shown` shows from its top left
// corner; it may be larger than that area when a larger one was kept.
QImage fnShownPicturePart(const std::string& path, QSize shown, std::string* refusal);

// The add-on package's background picture of that key; null when it cannot be had.
QImage fnShownAddOnBackground(const std::string& key);
