#include "core/data_folder.h"

#include <unistd.h>

#include <filesystem>

#include "core/data_folder_choice.h"
#include "core/file_utils.h"
#include "core/messages.h"
#include "core/text_utils.h"

std::string DataFolder;

namespace fs = std::filesystem;

namespace {
// The program's own data folder when it already holds a preferences file.
std::string programDataFolder(const std::string& programFolder) {
  const auto cfg = fnFindFileCaseInsensitive(programFolder, "data/cfg.dat");
  return cfg ? fnWithTrailingSlash(fs::path(*cfg).parent_path().string()) : std::string();
}

void createPointerFile(const std::string& pointer, const TDataFolderPlaces& places) {
  std::string line = programDataFolder(places.programFolder);
  if (line.empty()) line = kDefaultDataFolderMark;
  std::error_code ec;
  fs::create_directories(places.pointerFolder, ec);
  if (!fnWriteFileAtomic(pointer, line + "\r\n")) fnShowInfoMsg(fnPointerFileSaveError(pointer));
}

std::string firstLine(const std::string& bytes) {
  std::string line = bytes.substr(0, bytes.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}
}  // namespace

std::string fnPointerFileSaveError(const std::string& pointer) {
  return "Error saving the file: " + pointer + "\n" +
         "Note: In Windows XP, only the User designated as \"Administrator\" has the right to save this file.";
}

std::string fnDataFolderPointerFolder(const std::string& programFolder, const std::string& configFolder) {
  return ::access(programFolder.c_str(), W_OK) == 0 ? fnWithTrailingSlash(programFolder)
                                                    : fnWithTrailingSlash(configFolder);
}

std::string fnGetDefaultDataFolder(const std::string& appDataLocation, const std::string& programFolder) {
  if (appDataLocation.empty()) return fnWithTrailingSlash(programFolder) + "Data/";
  return fnWithTrailingSlash(appDataLocation);
}

std::string fnGetDataFolder(const TDataFolderPlaces& places) {
  const std::string pointer = fnResolveFileName(places.pointerFolder, kDataFolderPointerFile);
  std::error_code ec;
  if (!fs::exists(pointer, ec)) createPointerFile(pointer, places);
  std::string bytes;
  std::string folder = fnReadFileBytes(pointer, bytes) ? fnRTrimStr(firstLine(bytes)) : "";
  if (folder.empty() || folder.compare(0, 21, kDefaultDataFolderMark) == 0) return places.defaultDataFolder;
  // The file may have been edited by hand: a relative folder would land
  // wherever the program happens to be started.
  if (const std::string refusal = fnDataFolderRefusal(folder); !refusal.empty()) {
    fnShowInfoMsg("The data folder " + folder + " named in " + pointer + " cannot be used.\r\r" + refusal +
                  "\r\rThe default data folder " + places.defaultDataFolder + " is used in this run.");
    return places.defaultDataFolder;
  }
  return fnWithTrailingSlash(folder);
}

void fnSetDataFolder(const std::string& folder) {
  DataFolder = fnWithTrailingSlash(folder);
  std::error_code ec;
  if (!fnDirExists(DataFolder)) fs::create_directories(DataFolder, ec);
}
