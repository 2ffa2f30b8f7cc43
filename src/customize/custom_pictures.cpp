/*
 * Builds the paths of the player's decks and card sets, lists the saved sets, checks typed names
 * and writes pictures. Names and paths are Latin-1 bytes throughout, so the conversions to and
 * from QString must stay Latin-1. The path functions join whatever they are given, so a typed name
 * has to pass fnCustomNameProblem first.
 */
#include "customize/custom_pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "core/ascii_case.h"
#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/text_utils.h"
#include "render/card_images.h"

namespace {
QString q(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }
}  // namespace

std::string fnCustomDeckPath(const std::string& name) { return DataFolder + kCustomDeckFolder + name + ".bmp"; }

std::string fnCustomCardSetPath(const std::string& name) { return DataFolder + kCustomCardSetFolder + name + ".crs"; }

std::vector<std::string> fnCustomCardSetNames() {
  std::vector<std::string> names;
  const QDir folder(q(DataFolder + kCustomCardSetFolder));
  for (const QString& file : folder.entryList(QDir::Files)) {
    // The ending may be in any case, but is always four characters, which the next line cuts off.
    // A name of nothing but blanks is dropped.
    if (!file.endsWith(".crs", Qt::CaseInsensitive)) continue;
    const std::string name = fnRTrimStr(file.left(file.size() - 4).toLatin1().toStdString());
    if (!name.empty()) names.push_back(name);
  }
  // Sorted without regard to case: "apple" comes before "Bridge", where plain byte order would
  // reverse them.
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return fnAsciiLowerStr(a) < fnAsciiLowerStr(b); });
  return names;
}

std::string fnCustomNameProblem(const QString& name, const std::string& what) {
  const QByteArray latin1 = name.toLatin1();
  // A character outside Latin-1 is lost in the conversion, usually to "?", so the text no longer
  // equals what was typed.
  if (QString::fromLatin1(latin1) != name) return "The " + what + " name may only hold Western European letters.";
  const std::string bytes = latin1.toStdString();
  if (!fnIsSafeNamePart(bytes))
    return "The " + what +
           " name cannot be used as a file name: it must not be blank, begin or end with a blank, "
           "or hold \"/\", \"\\\", \"..\" or control characters.";
  return {};
}

bool fnSavePictureFile(const QImage& picture, const std::string& path, std::string& reason) {
  const QString target = QString::fromLatin1(path.data(), static_cast<int>(path.size()));
  QDir().mkpath(QFileInfo(target).absolutePath());
  // The bitmap is encoded in memory first, so a picture that cannot be encoded returns before the
  // target is opened.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Converting to RGB32 drops transparency and palettes, whatever format the picture came in.
  if (!picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP")) {
    reason = "The picture could not be encoded.";
    return false;
  }
  QSaveFile file(target);
  // QSaveFile writes to a temporary file and commit() puts it in place of the target. A short
  // write ends the condition before commit(), so the old file remains.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    reason = file.errorString().toStdString();
    return false;
  }
  return true;
}
