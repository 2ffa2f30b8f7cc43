#include "corvanta-games/pile_tips.h"

#include <filesystem>
#include <map>
#include <regex>

#include "core/codec_constants.h"
#include "core/encoders.h"
#include "core/line_file.h"
#include "corvanta-games/game_source.h"
#include "core/text_utils.h"

namespace {

// Letters of the pile kinds: stock, waste, tableau, foundation, reserve; a
// pile number in three digits (000 for every pile of the kind) or "D" and
// two digits for the name and count.
const std::regex kTipLine(R"(^\s*(\d{1,4})\s+([SWTFR])(\d{3}|D\d{2})\s*=\s*(.*?)\s*$)");

bool printable(const std::string& text) {
  for (const char c : text)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

}  // namespace

bool fnBuildPileTips(const std::vector<std::string>& source, const std::set<int>& gameCodes,
                     std::vector<std::string>& lines, std::vector<std::string>& errors) {
  std::map<std::string, std::string> tips;
  for (size_t i = 0; i < source.size(); ++i) {
    const std::string where = "pile tips line " + std::to_string(i + 1) + ": ";
    const std::string text = fnTrimStr(source[i]);
    if (text.empty() || text[0] == '#') continue;
    std::smatch match;
    if (!std::regex_match(text, match, kTipLine)) {
      errors.push_back(where + "not \"code key = value\"");
      continue;
    }
    const int code = fnStrToInt(match[1]);
    const std::string key = fnZeroPadInt(code, 4) + match[2].str() + match[3].str();
    const std::string value = match[4];
    // The scrambled text must keep clear of the line's own characters.
    if (value.empty() || !printable(value)) errors.push_back(where + "the value must be plain printable text");
    else if (gameCodes.count(code) == 0) errors.push_back(where + "no game has code " + match[1].str());
    else if (match[3].str()[0] == 'D' && (value.find(',') == std::string::npos))
      errors.push_back(where + "a name tip is \"name,count\"");
    else if (!tips.emplace(key, value).second) errors.push_back(where + key + " is given twice");
  }
  lines.clear();
  for (const auto& [key, value] : tips)
    lines.push_back(fnScrambleText(key, codec::kPileTipsKey) + "=" + fnScrambleText(value, codec::kPileTipsKey));
  return errors.empty();
}

bool fnGeneratePileTips(const std::string& sourcePath, const std::string& gamesFolder, const std::string& outputPath,
                        std::vector<std::string>& errors) {
  errors.clear();
  std::vector<std::string> source;
  if (!fnReadLineFile(sourcePath, source)) {
    errors.push_back(sourcePath + ": cannot be read");
    return false;
  }
  std::set<int> codes;
  std::error_code fsError;
  for (std::filesystem::directory_iterator it(gamesFolder, fsError), end; !fsError && it != end;
       it.increment(fsError)) {
    const std::filesystem::directory_entry& entry = *it;
    if (entry.path().extension() != ".game") continue;
    std::vector<std::string> lines;
    TGameSource game;
    std::string error;
    if (fnReadLineFile(entry.path().string(), lines) &&
        fnParseGameSource(entry.path().filename().string(), lines, game, error))
      codes.insert(game.code);
  }
  if (fsError) errors.push_back(gamesFolder + ": " + fsError.message());
  std::vector<std::string> lines;
  if (!fnBuildPileTips(source, codes, lines, errors) || !errors.empty()) return false;
  if (!fnWriteLineFileAtomic(outputPath, lines)) errors.push_back(outputPath + ": cannot be written");
  return errors.empty();
}
