#pragma once
// The headless driver's front end for a benchmark: a data folder of its own
// and the program folder's GAMES.DAT loaded. False when it is missing.
#include <QTemporaryDir>
#include <string>

#include "app/front_end.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "corvanta-play/game_start.h"
#include "engine/rules/games_file.h"

inline bool fnPrepareHeadlessBench() {
  static THeadlessMessages messages;
  static QTemporaryDir dataFolder;
  fnStartFrontEnd(fnDriverFrontEnd(&messages));
  fnSetDataFolder(dataFolder.path().toStdString() + "/");
  fnHeadlessShell().folder = std::string(CORVANTA_PROGRAM_DIR_PATH) + "/";
  static const bool loaded = fnLoadGamesFile(CORVANTA_PROGRAM_DIR_PATH);
  return loaded;
}
