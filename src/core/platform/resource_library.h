#pragma once
// One resource library file (an rcc binary) registered with Qt's resource
// system. Entries are found by name without extension, in any letter case.
// The file is read whole and checked before Qt sees it; Qt then reads the
// copy held here, so a file changed on disk later cannot reach it.
#include <QByteArray>
#include <QCache>
#include <QCursor>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Told the name of every picture a library decodes; a test counts there.
extern std::function<void(const QString& name)> PictureDecoded;

class TResourceLibrary {
 public:
  TResourceLibrary() = default;
  ~TResourceLibrary();
  TResourceLibrary(const TResourceLibrary&) = delete;
  TResourceLibrary& operator=(const TResourceLibrary&) = delete;

  // False when the file is missing, damaged or not a resource library.
  bool open(const QString& path);
  void close();
  bool isOpen() const { return !root_.isEmpty(); }
  const QString& path() const { return path_; }

  bool contains(const QString& name) const;
  QStringList names() const;
  // The entry's bytes; empty when the library has no such entry.
  QByteArray bytes(const QString& name) const;
  // Null when missing or not a picture. Each is decoded once while the
  // library is open (within a budget): the table draws them at every paint.
  QImage picture(const QString& name) const;
  // A cursor entry with the hot spot stored beside its picture.
  std::optional<QCursor> cursor(const QString& name) const;
  // "qrc:" address of an entry, for players that stream from a URL; empty when missing.
  QString url(const QString& name) const;

 private:
  QString resourcePath(const QString& name) const;
  QString path_;
  QString root_;
  QByteArray bytes_;                 // registered with Qt while open
  QHash<QString, QString> entries_;  // lower-case name -> resource path
  // The decoded pictures kept: markers, icons and faces, not every miniature.
  static constexpr qsizetype kKeptPictureBytes = qsizetype{32} << 20;
  mutable QCache<QString, QImage> decoded_{kKeptPictureBytes};  // resource path -> picture, cost in bytes
};
