#pragma once
// A dealt Spider on a 1920x1080 table at card size S, drawn by the windowed
// view, for the drawing benchmarks.
#include <QTemporaryDir>

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/platform/folders.h"
#include "core/platform/resources.h"
#include "core/waits.h"
#include "engine/rules/games_file.h"
#include "render/display_info.h"
#include "render/shown_game.h"
#include "render/surfaces.h"
#include "render/table_view_qt.h"
#include "render/window_services.h"

inline bool fnPrepareBenchSpider(TRenderedTableView& view) {
  static QTemporaryDir scratch;
  DataFolder = scratch.path().toStdString() + "/";
  fnSetHeadlessWaits(true);
  fnInitCfgRegister();
  fnWriteCfgField(m_CardSize, "S");
  fnWriteCfgField(m_CardSet, "001");
  fnWriteCfgField(m_BackCard, "029");
  fnWriteCfgField(m_BackgroundBmp, "323");
  fnSetDisplayFacts(1920, 1080, true);
  const std::string folder = fnGetProgramFolder() + "../bin/";
  if (!fnLoadResourceLibrary(QString::fromStdString(folder)) || !fnLoadGamesFile(folder)) return false;
  fnSizeSurfaces(1920, 1080);
  fnInstallWindowServices(nullptr);
  fnSetTableView(&view);
  fnLoadFirstCardSet();
  return fnStartShownGame(18, "123456", false);
}
