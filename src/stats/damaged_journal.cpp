/*
 * Checks the file names a journal holds, and moves a damaged journal out of its place before
 * telling the player, so the message can say what became of it.
 */
#include "stats/damaged_journal.h"

#include <algorithm>
#include <filesystem>

#include "core/durable_files.h"
#include "core/file_utils.h"
#include "core/messages.h"
#include "stats/stat_damage.h"

bool fnIsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Without the cast, a signed char would make bytes from 128 up negative, and accented names
    // would be refused.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 32 || byte == 127;
  });
}

void fnSetAsideDamagedJournal(const std::string& path, const std::string& told) {
  const std::string what = told.empty() ? "The journal " + path + " is damaged: nothing in it was done." : told;
  const std::string copy = fnDamagedCopyName(path);
  std::error_code error;
  std::filesystem::rename(path, copy, error);
  if (error) {
    // Never acted on again, even when no copy can be kept.
    fnDelFile(path);
    fnShowInfoMsg(what + "\r\rThe journal could not be kept.");
    return;
  }
  // The rename changed the folder's entries, so it is the folder that is synced.
  fnSyncFolder(std::filesystem::path(path).parent_path().string());
  fnShowInfoMsg(what + "\r\rIt is kept as " + copy + ".");
}
