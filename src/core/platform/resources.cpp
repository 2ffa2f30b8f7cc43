#include "core/platform/resources.h"

#include <QDir>
#include <QFileInfo>
#include <map>
#include <memory>

#include "core/build_constants.h"
#include "core/messages.h"
#include "core/resource_names.h"
#include "core/state.h"

namespace {
QString q(const std::string& text) { return QString::fromStdString(text); }

struct Libraries {
  TResourceLibrary main;
  QString programFolder;
  // By lower-case file name, after the first attempt; null when it was refused.
  std::map<QString, std::unique_ptr<TResourceLibrary>> addOns;
};

Libraries& libraries() {
  static Libraries instance;
  return instance;
}

void showCannotLoad(const QString& path) {
  fnMessages().showError(build::kTitle, ("Can't find/load " + path.toLower()).toStdString());
}
}  // namespace

bool fnLoadResourceLibrary(const QString& programFolder) {
  fnFreeResourceLibrary();
  Libraries& libs = libraries();
  libs.programFolder = programFolder;
  const QString path = QDir(programFolder).filePath(kMainLibraryFile);
  if (!libs.main.open(path)) {
    showCannotLoad(path);
    return false;
  }
  fnSetResModule(1);
  return true;
}

void fnFreeResourceLibrary() {
  Libraries& libs = libraries();
  libs.main.close();
  libs.addOns.clear();
  fnSetResModule(0);
}

TResourceLibrary& fnResourceLibrary() { return libraries().main; }

TResourceLibrary* fnAddOnLibrary(const QString& fileName) {
  Libraries& libs = libraries();
  const auto known = libs.addOns.find(fileName.toLower());
  if (known != libs.addOns.end()) return known->second.get();
  const QString path = QDir(libs.programFolder).filePath(QString(kAddOnFolder) + "/" + fileName);
  auto library = std::make_unique<TResourceLibrary>();
  if (!library->open(path)) {
    // The other add-ons are optional; a damaged one is still worth a word.
    if (fileName.compare(kSizeXLibraryFile, Qt::CaseInsensitive) == 0 || QFileInfo::exists(path)) showCannotLoad(path);
    library.reset();
  }
  return libs.addOns.emplace(fileName.toLower(), std::move(library)).first->second.get();
}

QImage fnLoadNamedPicture(const QString& name) {
  if (!fnIsSizeXAddOnName(name.toStdString())) return fnResourceLibrary().picture(name);
  TResourceLibrary* sizeX = fnAddOnLibrary(kSizeXLibraryFile);
  return sizeX ? sizeX->picture(name) : QImage();
}

QByteArray fnResourceBytes(const QString& name) { return fnResourceLibrary().bytes(name); }

QImage fnSuitPicture(char size, const QString& set, char suit) {
  return fnResourceLibrary().picture(q(fnSuitPictureName(size, set.toStdString(), suit)));
}

QImage fnJokerPicture(char size) { return fnLoadNamedPicture(q(fnJokerPictureName(size))); }

QImage fnBackPicture(char size, const QString& back) {
  return fnLoadNamedPicture(q(fnBackPictureName(size, back.toStdString())));
}

QImage fnMarkerPicture(char size, const QString& suffix) {
  return fnLoadNamedPicture(q(fnMarkerPictureName(size, suffix.toStdString())));
}

QImage fnPileMarkerPicture(char size, const QString& markerName) {
  const std::string suffix = fnPileMarkerSuffix(markerName.toStdString());
  return suffix.empty() ? QImage() : fnMarkerPicture(size, q(suffix));
}

QImage fnShadowPicture(char size, int edge) { return fnLoadNamedPicture(q(fnShadowPictureName(size, edge))); }

QImage fnDepthEdgePicture(char size, int edge) { return fnLoadNamedPicture(q(fnDepthEdgePictureName(size, edge))); }

QByteArray fnBackgroundJpeg(int number) { return fnResourceBytes(q(fnBackgroundPictureName(number))); }

namespace {
template <typename T, typename Get>
T fromAddOn(const char* fileName, Get get) {
  TResourceLibrary* library = fnAddOnLibrary(fileName);
  return library ? get(*library) : T();
}
}  // namespace

QImage fnAddOnCardSetPicture(const QString& key) {
  return fromAddOn<QImage>(kCardSetLibraryFile, [&](const TResourceLibrary& l) { return l.picture(key); });
}

QImage fnAddOnDeckPicture(const QString& key) {
  return fromAddOn<QImage>(kDeckLibraryFile, [&](const TResourceLibrary& l) { return l.picture(key); });
}

QByteArray fnAddOnBackgroundJpeg(const QString& key) {
  return fromAddOn<QByteArray>(kBackgroundLibraryFile, [&](const TResourceLibrary& l) { return l.bytes(key); });
}

QCursor fnResourceCursor(int number) {
  for (const auto& item : kCursorSpecs)
    if (item.number == number) return fnResourceLibrary().cursor(item.name).value_or(QCursor(Qt::ArrowCursor));
  return QCursor(Qt::ArrowCursor);
}

QImage fnLoadMaskedPicture(const QString& name) {
  QImage image = fnLoadNamedPicture(name);
  if (image.isNull()) return image;
  image = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
  }
  return image;
}
