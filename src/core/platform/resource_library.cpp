#include "core/platform/resource_library.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QResource>
#include <algorithm>

#include "core/resource_file_check.h"
#include "core/resource_names.h"

std::function<void(const QString& name)> PictureDecoded;

namespace {
// Each library gets its own root, so equal names in two libraries never meet.
QString nextRoot() {
  static int counter = 0;
  return QString("/corvanta-rgf/%1").arg(++counter);
}
}  // namespace

TResourceLibrary::~TResourceLibrary() { close(); }

bool TResourceLibrary::open(const QString& path) {
  close();
  QFile file(path);
  if (!QFileInfo(path).isFile() || file.size() > qint64(kMaxResourceFileBytes) || !file.open(QIODevice::ReadOnly))
    return false;
  QByteArray bytes = file.readAll();
  if (!fnCheckResourceFile(reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size())))
    return false;
  const QString root = nextRoot();
  if (!QResource::registerResource(reinterpret_cast<const uchar*>(bytes.constData()), root)) return false;
  bytes_ = std::move(bytes);
  path_ = path;
  root_ = root;
  QDirIterator it(":" + root_, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString entry = it.next();
    entries_.insert(QFileInfo(entry).completeBaseName().toLower(), entry);
  }
  return true;
}

void TResourceLibrary::close() {
  if (!isOpen()) return;
  QResource::unregisterResource(reinterpret_cast<const uchar*>(bytes_.constData()), root_);
  bytes_.clear();
  entries_.clear();
  decoded_.clear();
  root_.clear();
  path_.clear();
}

QString TResourceLibrary::resourcePath(const QString& name) const { return entries_.value(name.toLower()); }

bool TResourceLibrary::contains(const QString& name) const { return entries_.contains(name.toLower()); }

QStringList TResourceLibrary::names() const {
  QStringList names;
  for (const QString& path : entries_) names << QFileInfo(path).completeBaseName();
  names.sort();
  return names;
}

QByteArray TResourceLibrary::bytes(const QString& name) const {
  const QString path = resourcePath(name);
  if (path.isEmpty()) return {};
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage TResourceLibrary::picture(const QString& name) const {
  const QString path = resourcePath(name);
  if (path.isEmpty()) return {};
  if (const QImage* kept = decoded_.object(path)) return *kept;
  if (PictureDecoded) PictureDecoded(name);
  const QImage image(path);
  if (!image.isNull()) decoded_.insert(path, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes()));
  return image;
}

std::optional<QCursor> TResourceLibrary::cursor(const QString& name) const {
  const QImage image = picture(name);
  if (image.isNull()) return std::nullopt;
  const QStringList hotSpot = image.text(kHotSpotKey).split(',');
  const int x = hotSpot.size() == 2 ? hotSpot[0].toInt() : 0;
  const int y = hotSpot.size() == 2 ? hotSpot[1].toInt() : 0;
  return QCursor(QPixmap::fromImage(image), x, y);
}

QString TResourceLibrary::url(const QString& name) const {
  const QString path = resourcePath(name);
  return path.isEmpty() ? QString() : "qrc" + path;
}
