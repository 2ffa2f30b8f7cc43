#pragma once
// Any number of changes to Cfg.dat in one write: nothing is written when they
// change nothing, and a failed write leaves the file as it was (false).
#include <functional>

#include "core/ini_file.h"

bool fnEditCfgFile(const std::function<void(TIniDocument&)>& change);
