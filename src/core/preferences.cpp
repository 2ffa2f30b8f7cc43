#include "core/preferences.h"

#include "core/cfg_file.h"
#include "core/cfg_register.h"

void fnSetFixedPreferences() { fnWriteCfgField(m_ScoreKind, "01"); }

bool fnStatusBarVisible() { return fnCfgReadString("Preference", "Statusbar", "Y") == "Y"; }
