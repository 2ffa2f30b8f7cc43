#pragma once
// The advanced options as the Customize dialog finds them when it opens and
// stores them on its OK: Cfg.dat, the register and the game object.
#include "customize/advanced_options.h"

class TIniDocument;

TAdvancedOptions fnLoadAdvancedOptions(const TIniDocument& cfg);
void fnStoreAdvancedOptions(const TAdvancedOptions& options, TIniDocument& cfg);
