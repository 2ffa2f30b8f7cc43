#pragma once
// A table as the program shows it: the resource library and GAMES.DAT of the
// program folder, a 1024 x 768 window picture, the windowed services and the
// drawn view installed, card size B, and no file of the player touched.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "core/platform/resources.h"
#include "core/preferences.h"
#include "core/waits.h"
#include "engine/rules/games_file.h"
#include "engine/ports/table_view.h"
#include "render/display_info.h"
#include "render/shown_game.h"
#include "render/surfaces.h"
#include "render/table_view_qt.h"
#include "render/window_services.h"

inline QString fnTestProgramFolder() { return qEnvironmentVariable("CORVANTA_PROGRAM_DIR"); }

class TShownGameFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fnSetHeadlessWaits(true);
    ASSERT_TRUE(fnLoadResourceLibrary(fnTestProgramFolder()));
    ASSERT_TRUE(fnLoadGamesFile(fnTestProgramFolder().toStdString() + "/"));
  }
  void SetUp() override {
    DataFolder = scratch_.path().toStdString() + "/";
    fnSetMessageService(&messages_);
    fnInitCfgRegister();
    fnSetFixedPreferences();
    fnWriteCfgField(m_CardSize, "B");
    fnWriteCfgField(m_CardSet, "001");
    fnWriteCfgField(m_BackCard, "029");
    fnWriteCfgField(m_BackgroundDef, "Y");
    fnWriteCfgField(m_PilesTT, "N");
    fnSetDisplayFacts(1024, 768, true);
    fnSizeSurfaces(1024, 768);
    fnInstallWindowServices(nullptr);
    fnSetTableView(&view_);
    fnLoadFirstCardSet();
  }
  void TearDown() override {
    fnSetTableView(nullptr);
    fnSetMessageService(nullptr);
  }

  QTemporaryDir scratch_;
  THeadlessMessages messages_;
  TRenderedTableView view_;
};
