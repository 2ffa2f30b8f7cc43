#pragma once
// The headless tools' own data folder, so that they never touch the player's
// files: made in the system's temporary folder ($TMPDIR, else /tmp) and gone,
// with all in it, when the tool ends.
#include <string>

class TScratchDataFolder {
 public:
  // `tool` names the folder ("corvanta-play-XXXXXX").
  explicit TScratchDataFolder(const std::string& tool);
  ~TScratchDataFolder();
  TScratchDataFolder(const TScratchDataFolder&) = delete;
  TScratchDataFolder& operator=(const TScratchDataFolder&) = delete;

  // The folder with a trailing "/"; empty when none could be made.
  const std::string& path() const { return path_; }
  // Why none could be made, for the user.
  const std::string& problem() const { return problem_; }

 private:
  std::string path_;
  std::string problem_;
};
