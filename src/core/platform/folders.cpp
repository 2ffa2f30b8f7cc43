#include "core/platform/folders.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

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
