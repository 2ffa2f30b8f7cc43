#include "core/preferences.h"

#include <gtest/gtest.h>

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "support/temp_folder.h"

TEST(Preferences, StatusBar) {
  TTempFolder temp;
  fnInitCfgRegister();
  DataFolder = temp.folder();
  EXPECT_TRUE(fnStatusBarVisible());  // no file at all
  temp.write("Cfg.dat", "[Preference]\r\nStatusbar=N\r\n");
  EXPECT_FALSE(fnStatusBarVisible());
  temp.write("Cfg.dat", "[preference]\r\nSTATUSBAR=Y\r\n");
  EXPECT_TRUE(fnStatusBarVisible());
  DataFolder.clear();
}
