#include "core/platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "core/file_utils.h"

namespace {
// Paths go to the file system as its own bytes.
std::string fileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::string location(QStandardPaths::StandardLocation kind) {
  return fnWithoutTrailingSlash(fileSystemPath(QStandardPaths::writableLocation(kind)));
}

std::string programFolderSet;
}  // namespace

std::string fnSettleHomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return {};
  const passwd* user = ::getpwuid(::getuid());
  if (user && user->pw_dir && *user->pw_dir && ::setenv("HOME", user->pw_dir, 1) == 0) return {};
  return "The environment variable HOME is not set, and the system names no home folder for this user.\r\r"
         "Set HOME to your home folder and start the program again.";
}

std::string fnGetProgramFolder() {
  if (!programFolderSet.empty()) return programFolderSet;
  return fnWithTrailingSlash(fileSystemPath(QCoreApplication::applicationDirPath()));
}

void fnSetProgramFolder(const std::string& folder) {
  programFolderSet = folder.empty() ? std::string() : fnWithTrailingSlash(folder);
}

std::string fnGetAppDataFolder() { return location(QStandardPaths::GenericDataLocation); }

std::string fnGetDocumentsFolder() {
  std::string folder = location(QStandardPaths::DocumentsLocation);
  if (folder.empty()) throw std::runtime_error("Cannot find personal documents folder");
  return folder;
}

std::string fnFileDialogFolder(const std::string& remembered) {
  const auto isFolder = [](const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
  };
  if (isFolder(remembered)) return fnWithTrailingSlash(remembered);
  // A dialog given a folder that is not there starts in the working directory.
  if (const std::string documents = location(QStandardPaths::DocumentsLocation); isFolder(documents))
    return fnWithTrailingSlash(documents);
  return fnWithTrailingSlash(fileSystemPath(QDir::homePath()));
}

std::string fnGetDefaultDataFolder() {
  return fnGetDefaultDataFolder(location(QStandardPaths::AppDataLocation), fnGetProgramFolder());
}

TDataFolderPlaces fnDataFolderPlaces() {
  const std::string program = fnGetProgramFolder();
  return {program, fnDataFolderPointerFolder(program, location(QStandardPaths::AppConfigLocation)),
          fnGetDefaultDataFolder()};
}

std::string fnGetDataFolder() { return fnGetDataFolder(fnDataFolderPlaces()); }

void fnInitDataFolder() { fnSetDataFolder(fnGetDataFolder()); }
