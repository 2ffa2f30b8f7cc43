#include "shell/main_window/window_state.h"

#include "core/cfg_file.h"
#include "render/display_info.h"

namespace {
constexpr const char* kPreference = "Preference";
constexpr int kDefaultCorner = 50;
constexpr int kScreenMargin = 150;

int readKey(const TIniDocument& prefs, const char* key, int fallback) {
  return prefs.readInteger(kPreference, key, fallback);
}
}  // namespace

void fnRestoreMainWindowState() {
  const TIniDocument prefs = fnCfgFile().document();
  TWindowPlacement placement;
  placement.left = readKey(prefs, "MainWindowState_Left", kDefaultCorner);
  placement.top = readKey(prefs, "MainWindowState_Top", kDefaultCorner);
  placement.clientWidth = readKey(prefs, "MainWindowState_ClientWidth", -1);
  placement.clientHeight = readKey(prefs, "MainWindowState_ClientHeight", -1);
  placement.width = readKey(prefs, "MainWindowState_Width", fnScreenWidth() - kScreenMargin);
  placement.height = readKey(prefs, "MainWindowState_Height", fnScreenHeight() - kScreenMargin);
  placement.maximized = prefs.readString(kPreference, "MainWindowState_Maximized", "Y") == "Y";
  const bool useClientSize = placement.clientWidth >= 0 && placement.clientHeight >= 0;
  WindowEffects.place(placement, useClientSize);
  if (prefs.readString(kPreference, "Full_Screen", "N") == "Y") WindowEffects.switchFullScreenOn();
  WindowEffects.relayout();
}

void fnStoreMainWindowState(const TWindowPlacement& placement) {
  TIniFile prefs = fnCfgFile();
  prefs.writeString(kPreference, "MainWindowState_Maximized", placement.maximized ? "Y" : "N");
  if (!placement.maximized) {
    prefs.writeInteger(kPreference, "MainWindowState_Left", placement.left);
    prefs.writeInteger(kPreference, "MainWindowState_Top", placement.top);
    prefs.writeInteger(kPreference, "MainWindowState_Width", placement.width);
    prefs.writeInteger(kPreference, "MainWindowState_Height", placement.height);
    prefs.writeInteger(kPreference, "MainWindowState_ClientWidth", placement.clientWidth);
    prefs.writeInteger(kPreference, "MainWindowState_ClientHeight", placement.clientHeight);
  }
  prefs.writeString(kPreference, "Full_Screen", placement.fullScreen ? "Y" : "N");
}
