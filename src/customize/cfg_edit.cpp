/*
 * Passes the caller's batch of changes to the Cfg.dat object's own edit.
 */
#include "customize/cfg_edit.h"

#include "core/cfg_file.h"

bool fnEditCfgFile(const std::function<void(TIniDocument&)>& change) { return fnCfgFile().edit(change); }
