#include "core/preferences.h"

#include "core/cfg_file.h"

bool fnStatusBarVisible() { return fnCfgReadString("Preference", "Statusbar", "Y") == "Y"; }
