#include "customize/cfg_edit.h"

#include "core/cfg_file.h"
#include "core/file_utils.h"

bool fnEditCfgFile(const std::function<void(TIniDocument&)>& change) {
  const TIniFile file(fnCfgFilePath());
  TIniDocument cfg = file.document();
  const std::string before = cfg.bytes();
  change(cfg);
  const std::string after = cfg.bytes();
  return after == before || fnWriteFileAtomic(file.fileName(), after);
}
