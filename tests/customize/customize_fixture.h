#pragma once
// The Customize dialog over a dealt Klondike table of the program folder's
// resource library, with a Cfg.dat of the fixture's own in a fresh data folder.
#include <QCheckBox>
#include <QTest>
#include <string>

#include "core/cfg_file.h"
#include "core/file_utils.h"
#include "core/ini_file.h"
#include "customize/customize_dialog.h"
#include "render/shown_game.h"
#include "render/shown_game_fixture.h"

class CustomizeFixture : public TShownGameFixture {
 protected:
  void SetUp() override {
    TShownGameFixture::SetUp();
    writeCfg(kCfg);
    ASSERT_TRUE(fnStartShownGame(0, "1", false));
  }

  static constexpr const char* kCfg =
      "[Preference]\r\n"
      "Card=1\r\n"
      "Card_Size=B\r\n"
      "Back_Card=29\r\n"
      "Background_def=Y\r\n"
      "ToolBar_Large=Y\r\n"
      "Show_Main_Popup_Menu=Y\r\n"
      "[Players]\r\n"
      "User001=Ann\r\n";

  void writeCfg(const std::string& bytes) { fnWriteFileAtomic(fnCfgFilePath(), bytes); }
  std::string cfgBytes() const {
    std::string bytes;
    fnReadFileBytes(fnCfgFilePath(), bytes);
    return bytes;
  }
  static std::string pref(const std::string& key) { return fnCfgReadString("Preference", key, "(missing)"); }

  static QCheckBox* check(TfrmCustomize& dialog, const char* name) {
    auto* box = dialog.findChild<QCheckBox*>(name);
    EXPECT_NE(box, nullptr) << name;
    return box;
  }
};
