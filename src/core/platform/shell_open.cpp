#include "core/platform/shell_open.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

namespace {

QUrl targetUrl(const QString& target) {
  const QUrl url(target);
  if (url.isValid() && !url.scheme().isEmpty()) return url;
  return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

// Qt starts xdg-open without waiting for it, so an address that no program
// takes ("no method available") counts as opened there; only its exit status
// tells. It may take seconds to try every program it knows, or stay until the
// browser it started closes. False when there is no xdg-open.
bool startXdgOpen(const QUrl& url, std::function<void()> failed) {
  const QString opener = QStandardPaths::findExecutable("xdg-open");
  if (opener.isEmpty()) return false;
  auto* process = new QProcess(QCoreApplication::instance());
  // The browser it starts inherits these, and may outlive the program.
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  auto ended = std::make_shared<bool>(false);
  const auto end = [process, ended, failed = std::move(failed)](bool ok) {
    if (*ended) return;
    *ended = true;
    process->deleteLater();
    // Not inside QProcess's own signal: the player's box runs an event loop.
    if (!ok && failed) QMetaObject::invokeMethod(QCoreApplication::instance(), failed, Qt::QueuedConnection);
  };
  QObject::connect(process, &QProcess::finished, process,
                   [end](int code, QProcess::ExitStatus status) { end(status == QProcess::NormalExit && code == 0); });
  QObject::connect(process, &QProcess::errorOccurred, process, [end](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) end(false);
  });
  process->start(opener, {QString::fromLatin1(url.toEncoded())});
  return true;
}

}  // namespace

int fnShellOpen(const QString& target, std::function<void()> failed) {
  const QUrl url = targetUrl(target);
  if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) return kShellFileNotFound;
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  bool opened = !url.isLocalFile() && startXdgOpen(url, std::move(failed));
  if (!opened) opened = QDesktopServices::openUrl(url);
  QGuiApplication::restoreOverrideCursor();
  return opened ? kShellOpenOk : kShellNoHandler;
}
