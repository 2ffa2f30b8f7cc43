#include "stats/game_end_journal_check.h"

#include <algorithm>

#include "core/player_name_check.h"
#include "core/text_utils.h"
#include "stats/game_stats.h"
#include "stats/game_end_journal.h"
#include "stats/stat_damage.h"
#include "stats/stat_log.h"

namespace {

constexpr long long kMostSize = 1LL << 50;

bool isNumber(const std::string& text, long long least, long long most) {
  long long number = 0;
  return !text.empty() && text.find(' ') == std::string::npos && fnReadWholeNumber(text, number) && number >= least &&
         number <= most;
}

bool isSize(const std::string& text) {
  return text == kUnknownSize || (text.size() < 17 && fnIsAllDigits(text) && isNumber(text, 0, kMostSize));
}

// The numbers of a line, each separated by one blank.
bool isNumbers(const std::string& text, std::size_t count, long long least, long long most) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t blank; (blank = text.find(' ', from)) != std::string::npos; from = blank + 1)
    parts.push_back(text.substr(from, blank - from));
  parts.push_back(text.substr(from));
  return parts.size() == count && std::ranges::all_of(parts, [&](const std::string& part) {
           return (part == "0" || part.front() != '0') && isNumber(part, least, most);
         });
}

bool isDate(const std::string& date) {
  if (date.size() != 8 || !fnIsAllDigits(date)) return false;
  const int year = fnStrToIntDef(date.substr(0, 4), 0);
  const int month = fnStrToIntDef(date.substr(4, 2), 0);
  const int day = fnStrToIntDef(date.substr(6, 2), 0);
  return year >= 1900 && year <= 2999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool isTimeOfDay(const std::string& time) {
  if (time.size() != 8 || time[2] != time[5] || (time[2] >= '0' && time[2] <= '9')) return false;
  const std::string h = time.substr(0, 2), m = time.substr(3, 2), s = time.substr(6, 2);
  return fnIsAllDigits(h + m + s) && fnStrToIntDef(h, 99) < 24 && fnStrToIntDef(m, 99) < 60 &&
         fnStrToIntDef(s, 99) < 60;
}

std::string logLineFault(const std::string& text) {
  TStatLogLine line;
  if (text.size() != static_cast<std::size_t>(kStatLogLineLength) || !fnParseStatLogLine(text, line) ||
      fnFormatStatLogLine(line) != text)
    return "its log line is not one a game's end writes";
  if (!isDate(line.date) || !isTimeOfDay(line.timeOfDay)) return "the date or time of its game is out of range";
  if (line.gameCode < 0 || line.gameCode > 9999) return "the game code of its game is out of range";
  if (line.scoreKind != "01") return "the scoring kind \"" + line.scoreKind + "\" is not one this program knows";
  long long score = 0;
  if (!fnReadWholeNumber(line.score, score) || score < -99999 || score > 999999) return "its score is not a number";
  if (!fnPlayerNameProblem(line.player).empty()) return "the player's name is not one a player could type";
  return {};
}

}  // namespace

std::string fnGameEndJournalFault(const std::vector<std::string>& lines) {
  if (lines.size() < jlFirstWriter) return "it is cut short";
  if (lines[jlRandomDeal] != "0" && lines[jlRandomDeal] != "1") return "its random-deal mark is not 0 or 1";
  if (!isSize(lines[jlLogSize])) return "the size of the log is not a size";
  if (!isSize(lines[jlProgressionSize]) && lines[jlProgressionSize] != kDrawnFromLog)
    return "the size of the progression file is not a size";
  const std::string& record = lines[jlStatRecord];
  if (record != kUnknownSize &&
      (record.size() != std::string(kZeroStatRecord).size() || fnIsDamagedStatRecord(record) ||
       fnFormatStatRecord(fnParseStatRecord(record)) != record))
    return "its game record is not one Stat.dat holds";
  if (lines[jlWebValues] != kUnknownSize && !isNumbers(lines[jlWebValues], 2, 0, 999999999))
    return "its web values are not two numbers";
  const std::string& table = lines[jlHiScores];
  if (table != kUnknownSize && (table.size() != 8 || !std::ranges::all_of(table, [](char c) {
                                  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                                })))
    return "its hi-score mark is not one";
  const std::string& totals = lines[jlPlayerTotals];
  if (totals != kNoPlayerTotals && totals != kUnknownSize &&
      (!isNumbers(totals, 5, -999999999999LL, 999999999999LL) || !isNumber(totals.substr(0, 1), 1, 3) ||
       totals[1] != ' '))
    return "its multi-player totals are not those of a player";
  if (std::string fault = logLineFault(lines[jlLogLine]); !fault.empty()) return fault;
  for (std::size_t i = jlFirstWriter; i < lines.size(); ++i)
    if (lines[i].size() != 1 || !isNumber(lines[i], gwLog, gwPlayerTotals)) return "a line of its writers is not one";
  return {};
}
