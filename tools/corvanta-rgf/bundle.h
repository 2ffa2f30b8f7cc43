#pragma once
// One resource library in the making: named entries in kind folders, written
// out as files plus the .qrc list that rcc turns into the library.
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <map>
#include <set>

class Bundle {
 public:
  explicit Bundle(QString id) : id_(std::move(id)) {}

  void addPicture(const QString& name, const QImage& image);
  void addJpeg(const QString& name, const QImage& image, int quality = 88);
  void addSound(const QString& name, const QByteArray& wave);
  void addCursor(const QString& name, const QImage& image, QPoint hotSpot);
  void addSkin(const QString& name, const QByteArray& data) { add("skins", name, "qss", data); }

  // Writes <dir>/<id>/<kind>/<name>.<ext> and <dir>/<id>.qrc.
  void write(const QString& dir) const;
  int count() const { return static_cast<int>(entries_.size()); }

 private:
  void add(const QString& kind, const QString& name, const QString& ext, QByteArray data);
  QString id_;
  std::map<QString, QByteArray> entries_;  // "kind/name.ext" -> bytes, sorted for a stable .qrc
  std::set<QString> names_;                // lower case
};

QByteArray encodePng(const QImage& image);
// Leaves an identical file untouched.
void writeFileAtomically(const QString& path, const QByteArray& data);
