/*
 * Builds the text the player sees when a damaged game-end journal is set aside. The log line
 * supplies the game: theGame cuts fixed columns out of it through field, which cleans them with
 * shown. The marks from jlFirstWriter on supply the results: missingResults names each expected
 * writer that has no mark. Parts that are absent or fail their check are left out, so journal
 * lines cut short still give a whole text.
 */
#include "stats/damaged_game_end.h"

#include <set>

#include "core/ascii_case.h"
#include "core/text_utils.h"
#include "stats/game_end_journal.h"
#include "stats/game_end_journal_check.h"

namespace {

// Printable characters only, blanks trimmed.
std::string shown(const std::string& text) {
  std::string clean;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes 128 to 159 are control codes in Latin-1, so they become "?" like those below 32. The
    // cast matters: where char is signed, they would compare as negative numbers.
    clean += byte >= 32 && byte != 127 && (byte < 128 || byte >= 160) ? c : '?';
  }
  return fnTrimStr(clean);
}

// A field of the log line as far as the journal holds it.
std::string field(const std::string& line, std::size_t column, std::size_t width) {
  // Columns count from 1: field(line, 31, 50) reads offsets 30 to 79. The check keeps substr from
  // throwing on a short line; a field cut midway gives what is left of it.
  return column <= line.size() ? shown(line.substr(column - 1, width)) : std::string();
}

std::string theGame(const std::string& line) {
  const std::string name = field(line, 31, 50);
  if (name.empty()) return "Which game it held cannot be read from it.";
  std::string game = "The game: " + name;
  if (const std::string deal = field(line, 128, 15); !deal.empty()) game += ", game number " + deal;
  // Digits 1 to 4, 5 and 6, and 7 and 8 become year, month and day; a date cut short is not shown.
  if (const std::string date = field(line, 1, 8); date.size() == 8 && fnIsAllDigits(date))
    game += ", played on " + date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6, 2);
  if (const std::string time = field(line, 10, 8); time.size() == 8) game += " at " + time;
  if (const std::string player = field(line, 82, 30); !player.empty()) game += " by " + player;
  const std::string result = field(line, 113, 4);
  if (result == "Won" || result == "Lost") game += ", " + fnAsciiLowerStr(result);
  return game + ".";
}

// The results of the writers not marked done; the log line unknown, all of them.
std::string missingResults(const std::vector<std::string>& lines) {
  // Indexed by the writer's number, so the order here must follow gwLog to gwPlayerTotals.
  static const char* const kResults[] = {"",
                                         "the game log",
                                         "the progression chart",
                                         "the game statistics",
                                         "the web values",
                                         "the hi-scores with the overall score",
                                         "the multi-player totals"};
  std::set<int> done;
  // A line that is not a single digit in the writers' range marks nothing, so its writer counts as
  // missing.
  for (std::size_t i = jlFirstWriter; i < lines.size(); ++i)
    if (lines[i].size() == 1 && lines[i][0] >= '0' + gwLog && lines[i][0] <= '0' + gwPlayerTotals)
      done.insert(lines[i][0] - '0');
  const bool totals = lines.size() > jlPlayerTotals && lines[jlPlayerTotals] != kNoPlayerTotals;
  std::vector<std::string> missing;
  for (int writer = gwLog; writer <= (totals ? gwPlayerTotals : gwHiScores); ++writer)
    if (!done.contains(writer)) missing.emplace_back(kResults[writer]);
  if (missing.empty()) return "Every result of it had been written.";
  std::string text = "These of its results may be missing: ";
  // Three missing results read "a, b and c", two read "a and b".
  for (std::size_t i = 0; i < missing.size(); ++i)
    text += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i];
  return text + ".";
}

}  // namespace

std::string fnDamagedGameEndText(const std::string& path, const std::vector<std::string>& lines) {
  const std::string line = lines.size() > jlLogLine ? lines[jlLogLine] : std::string();
  return "The results of a game could not be finished: the journal " + path +
         " that holds them is damaged (changed or cut after it was written), so nothing more of it was done.\r\r" +
         theGame(line) + "\r" + missingResults(lines);
}
