#pragma once
// The data folder's files as a kill would leave them, and put back before a
// start that follows.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/file_utils.h"
#include "shell/data_folder_claim.h"

using TDataFiles = std::map<std::string, std::string>;

// Every file of the folder, without the running copy's lock.
inline TDataFiles fnDataFilesOf(const std::string& folder) {
  TDataFiles files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    std::string bytes;
    if (entry.is_regular_file() && name != kDataFolderLockFile && fnReadFileBytes(entry.path().string(), bytes))
      files[name] = bytes;
  }
  return files;
}

// The folder holds these files and nothing else.
inline void fnPutBackDataFiles(const std::string& folder, const TDataFiles& files) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
  for (const auto& [name, bytes] : files)
    std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << bytes;
}
