#pragma once
// A dealt Spider on a 1920x1080 table at card size S, drawn by the windowed
// view, for the drawing benchmarks.
#include <QTemporaryDir>

#include "app/front_end.h"
#include "app/window/windowed_services.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/platform/folders.h"
#include "core/platform/resources.h"
#include "engine/rules/games_file.h"
#include "render/display_info.h"
#include "render/shown_game.h"
#include "render/surfaces.h"
#include "render/table_view_qt.h"

inline bool fnPrepareBenchSpider(TRenderedTableView& view) {
  static QTemporaryDir scratch;
  DataFolder = scratch.path().toStdString() + "/";
  fnInitCfgRegister();
  fnWriteCfgField(m_CardSize, "S");
  fnWriteCfgField(m_CardSet, "001");
  fnWriteCfgField(m_BackCard, "029");
  fnWriteCfgField(m_BackgroundBmp, "323");
  fnSetDisplayFacts(1920, 1080, true);
  const std::string folder = fnGetProgramFolder() + "../bin/";
  if (!fnLoadResourceLibrary(QString::fromStdString(folder)) || !fnLoadGamesFile(folder)) return false;
  fnSizeSurfaces(1920, 1080);
  static TWindowedServices services(nullptr);
  TFrontEnd frontEnd = services.pictureFrontEnd();
  frontEnd.tableView = &view;
  fnStartFrontEnd(frontEnd);
  fnLoadFirstCardSet();
  return fnStartShownGame(18, "123456", false);
}
