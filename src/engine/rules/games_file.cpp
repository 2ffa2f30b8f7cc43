#include "engine/rules/games_file.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

#include "core/encoders.h"
#include "core/line_file.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "engine/board/column_text.h"
#include "engine/board/main_game.h"

std::vector<TRuleParams> GameRuleColumns;
TGameLists GameLists;

namespace {

bool fnFitsInt16(int value) {
  return value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max();
}

// The cell as a whole number, blanks around it and a leading "+" allowed, as
// every other number of the file is read; no text is built for it.
bool fnCellNumber(std::string_view cell, int& value) {
  const size_t start = cell.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  cell = cell.substr(start, cell.find_last_not_of(' ') - start + 1);
  if (cell.front() == '+') cell.remove_prefix(1);
  const auto [end, fault] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  return fault == std::errc() && end == cell.data() + cell.size();
}

bool fnParseList(const std::vector<std::string>& lines, const std::string& header, std::vector<int>& codes,
                 std::string& error) {
  codes.clear();
  for (const auto& stored : fnExtractIniSection(lines, header)) {
    const std::string text = fnTrimStr(fnShiftText(stored));
    if (text.empty()) continue;
    int code = 0;
    if (!fnTryStrToInt(text, code)) {
      error = header + ": '" + text + "' is not a game code";
      return false;
    }
    codes.push_back(code);
  }
  return true;
}

bool fnParseRuleLine(const std::string& line, int lineIndex, std::vector<TRuleParams>& columns, std::string& error) {
  const std::string where = "[Sect2] line " + std::to_string(lineIndex + 1);
  int number = 0;
  if (!fnTryStrToInt(fnColumnText(line, 1, 4), number) || number < 1 || number > kLastRuleParam) {
    error = where + ": '" + fnColumnText(line, 1, 4) + "' is not a parameter number from 1 to 518";
    return false;
  }
  if (number != lineIndex + 1) {
    error = where + " holds parameter " + std::to_string(number) + "; the lines must run 1, 2, 3 ... without gaps";
    return false;
  }
  // The shift works byte by byte: the whole line at once, then its cells in place.
  const std::string shifted = fnShiftText(line);
  for (size_t c = 0; c < columns.size(); ++c) {
    const auto first = static_cast<size_t>(kFirstCellColumn - 1 + kCellStep * static_cast<int>(c));
    const std::string_view cell =
        first < shifted.size() ? std::string_view(shifted).substr(first, kCellWidth) : std::string_view();
    int value = 0;
    if (!fnCellNumber(cell, value) || !fnFitsInt16(value)) {
      error = where + " (parameter " + std::to_string(number) + "), game column " + std::to_string(c) + ": '" +
              fnRTrimStr(std::string(cell)) + "' is not a number from -32768 to 32767";
      return false;
    }
    columns[c][static_cast<size_t>(number)] = static_cast<int16_t>(value);
  }
  return true;
}

}  // namespace

bool fnParseGamesFile(const std::vector<std::string>& lines, TGamesFile& data, std::string& error) {
  size_t last = lines.size();
  while (last > 0 && fnTrimStr(lines[last - 1]).empty()) --last;
  if (last == 0 || fnTrimStr(lines[last - 1]) != kGamesFileEnd) {
    error = std::string("the file is empty or cut short: its last line is not ") + kGamesFileEnd;
    return false;
  }
  for (const char* header : {"[Sect1]", "[Sect2]", "[SectS]", "[SectO]", "[SectK]"})
    if (std::none_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(header, 0) == 0; })) {
      error = std::string("the section ") + header + " is missing";
      return false;
    }

  TGamesFile parsed;
  for (const auto& stored : fnExtractIniSection(lines, "[Sect1]")) {
    const std::string line = fnShiftText(stored);
    if (fnTrimStr(line).empty()) {
      error = "[Sect1] holds an empty line";
      return false;
    }
    if (fnColumnText(line, 8, 1) != "9") parsed.catalogue.push_back(line);
  }
  if (parsed.catalogue.empty()) {
    error = "[Sect1] holds no game";
    return false;
  }
  parsed.columns.assign(parsed.catalogue.size(), TRuleParams{});

  std::vector<std::string> ruleLines = fnExtractIniSection(lines, "[Sect2]");
  while (!ruleLines.empty() && ruleLines.back().empty()) ruleLines.pop_back();
  if (ruleLines.size() != static_cast<size_t>(kLastRuleParam)) {
    error = "[Sect2] holds " + std::to_string(ruleLines.size()) + " parameter lines; it needs " +
            std::to_string(kLastRuleParam);
    return false;
  }
  for (size_t i = 0; i < ruleLines.size(); ++i)
    if (!fnParseRuleLine(ruleLines[i], static_cast<int>(i), parsed.columns, error)) return false;

  if (!fnParseList(lines, "[SectS]", parsed.lists.selected, error) ||
      !fnParseList(lines, "[SectO]", parsed.lists.original, error) ||
      !fnParseList(lines, "[SectK]", parsed.lists.children, error))
    return false;
  data = std::move(parsed);
  return true;
}

bool fnLoadGamesFile(const std::string& programFolder) {
  std::string folder = programFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  const std::string path = fnFindFileCaseless(folder, kGamesFileName);
  std::vector<std::string> lines;
  if (path.empty() || !fnReadLineFile(path, lines)) {
    fnShowInfoMsg(std::string("Cannot find file:\n") + folder + kGamesFileName);
    return false;
  }
  TGamesFile data;
  std::string error;
  if (!fnParseGamesFile(lines, data, error)) {
    fnShowInfoMsg("The game data file " + path + " is damaged and cannot be used:\n" + error);
    return false;
  }
  MainGame.m_Catalogue = std::move(data.catalogue);
  GameRuleColumns = std::move(data.columns);
  GameLists = std::move(data.lists);
  return true;
}
