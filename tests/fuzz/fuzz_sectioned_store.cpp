// The statistics store on any file: every section and key it lists can be
// read, and a value holding a line break is refused without touching the file.
#include <cstddef>
#include <cstdint>

#include "core/util_ini.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fnFuzzMessages();
  const std::string path = fnFuzzFolder() + "stats.dat";
  fnFuzzWriteFile(path, data, size);
  const std::string original(reinterpret_cast<const char*>(data), size);

  const std::vector<std::string> sections = fnReadIniSections(path);
  for (std::size_t s = 0; s < sections.size() && s < 8; ++s) {
    const std::vector<std::string> keys = fnReadIniSectionKeys(path, sections[s]);
    std::vector<std::string> values;
    fnReadIniKeys(path, sections[s], keys, {}, values);
    std::string value;
    for (std::size_t k = 0; k < keys.size() && k < 8; ++k)
      fnReadIniValue(nullptr, path, sections[s], keys[k], "", value);
    const std::string key = keys.empty() ? std::string("Key") : keys.front();
    fnFuzzExpect(!fnWriteIniValue(path, sections[s], key, "1\r\n[" + sections[s] + "]"));
    fnFuzzExpect(!fnAppendIniSection(nullptr, path, sections[s], {key}, {"2\n3"}));
    fnFuzzExpect(fnFuzzReadFile(path) == original);
  }
  // The writes on a damaged file: in place, a new key, a new section.
  const std::string section = sections.empty() ? std::string("Stats") : sections.front();
  fnWriteIniValue(path, section, "Won", "0001");
  fnWriteIniValue(path, section, "Fuzz", "1");
  fnWriteIniValue(path, "Fuzz", "Key", "value");
  fnOverwriteIniSection(path, section, {"Won"}, {"0002"});
  fnReadIniSections(path);
  return 0;
}
