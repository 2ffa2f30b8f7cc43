#include "core/platform/shell_open.h"

#include <spawn.h>
#include <sys/wait.h>

#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

extern char** environ;

namespace {

// A desktop opener still running after this long has handed the address on:
// some desktops keep it until the browser closes.
constexpr std::chrono::milliseconds kOpenerVerdictTime{1500};

QUrl targetUrl(const QString& target) {
  const QUrl url(target);
  if (url.isValid() && !url.scheme().isEmpty()) return url;
  return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

// Qt starts xdg-open without waiting for it, so an address that no program
// takes ("no method available") counts as opened there; its exit status
// tells. Nothing when there is no xdg-open.
std::optional<bool> openWithXdgOpen(const QUrl& url) {
  const QString opener = QStandardPaths::findExecutable("xdg-open");
  if (opener.isEmpty()) return std::nullopt;
  QByteArray program = QFile::encodeName(opener);
  QByteArray address = url.toEncoded();
  char* arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, program.constData(), nullptr, nullptr, arguments, environ) != 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + kOpenerVerdictTime;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ended < 0 && errno != EINTR) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

int fnShellOpen(const QString& target) {
  const QUrl url = targetUrl(target);
  if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) return kShellFileNotFound;
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  std::optional<bool> opened = url.isLocalFile() ? std::nullopt : openWithXdgOpen(url);
  if (!opened) opened = QDesktopServices::openUrl(url);
  QGuiApplication::restoreOverrideCursor();
  return *opened ? kShellOpenOk : kShellNoHandler;
}
