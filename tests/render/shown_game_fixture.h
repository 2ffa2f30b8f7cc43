#pragma once
// A table as the program shows it: the resource library and GAMES.DAT of the
// program folder, a 1024 x 768 window picture, the table tool's front end
// started, card size B, and no file of the player touched.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include "app/front_end.h"
#include "app/window/windowed_services.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "core/platform/resources.h"
#include "core/preferences.h"
#include "engine/rules/games_file.h"
#include "render/display_info.h"
#include "render/shown_game.h"
#include "render/surfaces.h"
#include "render/table_view_qt.h"

inline QString fnTestProgramFolder() { return qEnvironmentVariable("CORVANTA_PROGRAM_DIR"); }

class TShownGameFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(fnLoadResourceLibrary(fnTestProgramFolder()));
    ASSERT_TRUE(fnLoadGamesFile(fnTestProgramFolder().toStdString() + "/"));
  }
  static void TearDownTestSuite() { fnFreeResourceLibrary(); }
  void SetUp() override {
    DataFolder = scratch_.path().toStdString() + "/";
    fnInitCfgRegister();
    fnSetFixedPreferences();
    fnWriteCfgField(m_CardSize, "B");
    fnWriteCfgField(m_CardSet, "001");
    fnWriteCfgField(m_BackCard, "029");
    fnWriteCfgField(m_BackgroundDef, "Y");
    fnWriteCfgField(m_PilesTT, "N");
    fnSetDisplayFacts(1024, 768, true);
    fnSizeSurfaces(1024, 768);
    fnStartFrontEnd(toolFrontEnd(services_));
    fnLoadFirstCardSet();
  }
  void TearDown() override { fnStopFrontEnd(); }

  // The table tool's front end over services, with the fixture's own view
  // and messages.
  TFrontEnd toolFrontEnd(const TWindowedServices& services) {
    TFrontEnd frontEnd = services.pictureFrontEnd();
    frontEnd.tableView = &view_;
    frontEnd.messages = &messages_;
    frontEnd.headless.push_back(TSlot::Messages);
    return frontEnd;
  }

  QTemporaryDir scratch_;
  TWindowedServices services_{nullptr};
  THeadlessMessages messages_;
  TRenderedTableView view_;
};
