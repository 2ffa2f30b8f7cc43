// The preferences file as any bytes: read through the preferences routines,
// written, and read back. A file that is not single-byte text is moved aside
// (never lost) and the next write starts a clean file.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/preferences.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (fnInitCfgRegister(), DataFolder = fnFuzzFolder(), true);
  (void)ready;
  fnFuzzMessages();
  const std::string path = fnFuzzFolder() + "Cfg.dat";
  std::filesystem::remove(path + ".bak");
  fnFuzzWriteFile(path, data, size);

  const TIniDocument doc = fnCfgFile().document();
  for (const std::string& section : doc.sectionNames())
    for (const auto& entry : doc.sectionValues(section)) fnCfgReadString(section, entry.first, "");
  fnCfgPlayerNames();
  fnStatusBarVisible();
  fnCfgReadInteger("Preference", "Game", 18);

  fnFuzzExpect(fnCfgWriteString("Preference", "Game", "42"));
  fnFuzzExpect(fnCfgReadInteger("Preference", "Game", 0) == 42);
  fnFuzzExpect(!fnCfgWriteString("Preference", "Game_Name", "two\r\n[Preference]"));
  const std::string written = fnFuzzReadFile(path);
  fnFuzzExpect(written.find('\0') == std::string::npos);
  if (std::filesystem::exists(path + ".bak"))
    fnFuzzExpect(fnFuzzReadFile(path + ".bak") == std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
