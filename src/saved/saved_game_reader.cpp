/*
 * Turns the lines of a saved-game file into a TSavedGame, stopping at the first fault with a
 * message for the player. fnParseSavedGame reads the version and game code, has older rows
 * converted, then cuts values from fixed columns and collects the undo sections, which are
 * converted in turn before their form is checked. fnCheckSavedCards is a second pass that needs
 * the game's card rules. It relies on the parse having accepted the game, because it does digit
 * arithmetic and indexes undo lines without checking them again.
 */
#include "saved/saved_game_reader.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <string_view>

#include "core/card_codes.h"
#include "core/file_utils.h"
#include "core/player_name_check.h"
#include "core/text_utils.h"
#include "saved/saved_game_versions.h"

namespace {

// A floor for files of any version, low because older ones have fewer board rows. Whether the
// board is complete is tested again after the conversion has inserted the missing rows.
constexpr int kLeastLines = 50;
constexpr int kHighestCode = kLastJoker;
constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr char kScoringKind[] = "01";

// The number at positions pos..pos+len-1 (from 1); none when it is not one.
std::optional<int> numberAt(const std::string& line, size_t pos, size_t len) {
  // A line that ends before the field gives none, while one that ends inside it gives the number
  // made by the characters present. The test also keeps substr from throwing on a start past the
  // end.
  if (line.size() < pos) return std::nullopt;
  const std::string field = line.substr(pos - 1, len);
  try {
    return fnStrToInt(field);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string textAt(const std::string& line, size_t pos, size_t len) {
  return line.size() < pos ? std::string() : line.substr(pos - 1, len);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Empty when the row lists cards; otherwise what is wrong with it.
std::string pileRowFault(const std::string& row) {
  // An empty row has length 0 and passes: it is an empty pile.
  if (row.size() % kSnapshotItemWidth != 0)
    return "its length (" + std::to_string(row.size()) + " characters) is not a whole number of cards";
  for (size_t at = 0; at < row.size(); at += kSnapshotItemWidth) {
    const char* item = row.data() + at;
    const auto text = [&] { return std::string(item, kSnapshotItemWidth); };
    // The digit test has to come first, since the arithmetic below takes each character as a
    // digit. For a card beginning "052" it gives 0 * 100 + 5 * 10 + 2 = 52.
    if (!std::all_of(item, item + kSnapshotItemWidth, isDigit)) return "\"" + text() + "\" is not a card";
    const int code = (item[0] - '0') * 100 + (item[1] - '0') * 10 + (item[2] - '0');
    const char face = item[kCodeWidth];
    // This bound is also what lets fnCheckSavedCards use a code as an index into its bitset.
    if (code > kHighestCode) return "card code " + text().substr(0, kCodeWidth) + " is out of range";
    // The no-card code may stand in a row, but only with face flag 0.
    if (code == kNoCard && face != '0') return "\"" + text() + "\" is not a card";
    if (face != '0' && face != '1')
      return "the face flag of card " + text().substr(0, kCodeWidth) + " is \"" + std::string(1, face) +
             "\", not 0 or 1";
  }
  return {};
}

// Board row of undo line `line` of section `section`.
int boardRowOfUndoLine(int section, size_t line) {
  int first = 0;
  for (int s = 0; s < section; ++s) first += kUndoStepRows[s];
  return first + static_cast<int>(line % static_cast<size_t>(kUndoStepRows[section]));
}

std::string undoPlace(int section, size_t line) {
  return "Undo step " + std::to_string(line / static_cast<size_t>(kUndoStepRows[section]) + 1) + ", " +
         fnSavedPileName(boardRowOfUndoLine(section, line));
}

bool checkPileRows(const TSavedGame& game, std::string& error) {
  for (size_t row = 0; row < game.board.size(); ++row)
    if (const std::string fault = pileRowFault(game.board[row]); !fault.empty()) {
      error = "The board, " + fnSavedPileName(static_cast<int>(row)) + ": " + fault + ".";
      return false;
    }
  for (int section = 0; section < kUndoSectionCount; ++section)
    for (size_t line = 0; line < game.undo[section].size(); ++line)
      if (const std::string fault = pileRowFault(game.undo[section][line]); !fault.empty()) {
        error = undoPlace(section, line) + ": " + fault + ".";
        return false;
      }
  return true;
}

// Groups of three-digit marks, each ended by a comma; -1 when the text is not.
int logGroupCount(const std::string& log) {
  int groups = 0;
  size_t digits = 0;
  for (char c : log) {
    if (c == ',') {
      if (digits % kCodeWidth != 0) return -1;
      ++groups;
      digits = 0;
    } else if (c >= '0' && c <= '9') {
      ++digits;
    } else {
      return -1;
    }
  }
  return digits == 0 ? groups : -1;
}

// Once this has passed, all sections hold the same number of whole steps and the log has one group
// for each. fnCheckSavedCards depends on that when it works out line positions from a step number.
bool checkUndoSections(const TSavedGame& game, std::string& error) {
  // -1 means that no section has been counted yet, so the first one sets the number the others
  // have to match.
  int steps = -1;
  for (int section = 0; section < kUndoSectionCount; ++section) {
    const size_t lines = game.undo[section].size();
    const auto per = static_cast<size_t>(kUndoStepRows[section]);
    if (lines % per != 0) {
      error = std::string("The section ") + kUndoMarkers[section] + " holds " + std::to_string(lines) +
              " lines, not a whole number of steps of " + std::to_string(per) + ".";
      return false;
    }
    const int sectionSteps = static_cast<int>(lines / per);
    if (steps >= 0 && sectionSteps != steps) {
      error = std::string("The section ") + kUndoMarkers[section] + " holds " + std::to_string(sectionSteps) +
              " undo steps, the sections before it " + std::to_string(steps) + ".";
      return false;
    }
    steps = sectionSteps;
  }
  const int groups = logGroupCount(game.undoLog);
  if (groups < 0) {
    error = std::string("The line after ") + kUndoLogMarker + " is not a list of step marks.";
    return false;
  }
  if (groups != steps) {
    error = "The undo log holds " + std::to_string(groups) + " steps, the undo sections " + std::to_string(steps) + ".";
    return false;
  }
  return true;
}

void readHeaderValues(const std::string& header, TSavedGame& game) {
  game.scoreKind = textAt(header, 82, 2);
  // The tests ask whether a number was there, not whether it is non-zero, so a score of 0 goes on
  // to the passes. The fields are chained: without a score the passes stay empty, and without
  // passes the direction words keep their defaults.
  if ((game.score = numberAt(header, 84, 6)) && (game.passes = numberAt(header, 90, 6))) {
    const auto dirs1 = numberAt(header, 96, 4);
    const auto dirs2 = dirs1 ? numberAt(header, 100, 4) : std::nullopt;
    // Both direction words are taken or neither, so a loaded word is never paired with a default
    // one. The two counters below follow the same rule.
    if (dirs2) {
      game.pileDirs1 = *dirs1;
      game.pileDirs2 = *dirs2;
    }
  }
  const auto moves = numberAt(header, 104, 5);
  const auto undos = numberAt(header, 109, 5);
  if (moves && undos) {
    game.moves = *moves;
    game.undos = *undos;
  }
  game.seconds = numberAt(header, 76, 6).value_or(0);
  // The clock accepts 0 to 86399 seconds. A value outside that range does not refuse the file, it
  // only starts the clock from 0.
  if (game.seconds < 0 || game.seconds >= kSecondsPerDay) game.seconds = 0;
}

bool readNamesLine(const std::string& names, TSavedGame& game, std::string& error) {
  game.playerName = fnRTrimStr(textAt(names, 1, 30));
  game.dealNumber = fnRTrimStr(textAt(names, 51, 13));
  const std::string rules = textAt(names, 67, 2 * kStartRuleCount);
  // Each rule has two columns, so rule 0 is at positions 1 and 2 of this part and rule 3 at 7 and
  // 8. One that is missing or not a number stays empty and does not refuse the file.
  for (int i = 0; i < kStartRuleCount; ++i) game.startRules[i] = numberAt(rules, 2 * i + 1, 2);
  // The name becomes a key of the statistics when the game ends. A game
  // saved without a player (a run that had none) goes on with the current one.
  const std::string problem = game.playerName.empty() ? std::string() : fnPlayerNameProblem(game.playerName);
  if (!problem.empty()) {
    error = "The player's name \"" + game.playerName + "\" cannot be used.\r\r" + problem;
    return false;
  }
  if (!fnIsAllDigits(game.dealNumber)) {
    error = "The game number \"" + game.dealNumber + "\" is not a number.";
    return false;
  }
  return true;
}

// Rows that begin with a marker select its section; the rows after it belong
// to it. Each row of the log section replaces the log.
void readUndoSections(const std::vector<std::string>& lines, TSavedGame& game) {
  // Nothing is selected until the first marker, which is how the header and the board rows pass
  // through this loop without being stored.
  int selected = -1;
  for (const std::string& line : lines) {
    int marker = -1;
    // The index kUndoSectionCount stands for the log, one past the real sections. Only the
    // beginning of a row is compared, so text after a marker does no harm. An empty row cannot be
    // a marker and is stored as an empty pile.
    for (int s = 0; s <= kUndoSectionCount && !line.empty() && line[0] == '['; ++s) {
      const std::string_view name = s < kUndoSectionCount ? kUndoMarkers[s] : kUndoLogMarker;
      if (std::string_view(line).substr(0, name.size()) == name) marker = s;
    }
    if (marker >= 0) selected = marker;
    else if (selected == kUndoSectionCount) game.undoLog = line;
    else if (selected >= 0) game.undo[selected].push_back(line);
  }
}

}  // namespace

// Takes off one group of rows after another, in board order, until the remainder falls inside a
// group; the numbers shown count from 1. The first row after the stock group becomes 0 and reads
// "foundation 1".
std::string fnSavedPileName(int boardRow) {
  static const char* const kStockGroup[] = {"stock", "waste", "discard pile"};
  if (boardRow < kStockGroupSize) return kStockGroup[boardRow];
  boardRow -= kStockGroupSize;
  if (boardRow < kFoundationCount) return "foundation " + std::to_string(boardRow + 1);
  boardRow -= kFoundationCount;
  if (boardRow < kTableauCount) return "tableau pile " + std::to_string(boardRow + 1);
  return "reserve " + std::to_string(boardRow - kTableauCount + 1);
}

// The order of the steps matters: lines[0] and lines[1] need the length check, the conversion
// needs the version, and the board can be cut out only when every row is in place. The lines come
// by value because the conversion inserts into them. After a failure, game may be partly filled.
bool fnParseSavedGame(std::vector<std::string> lines, TSavedGame& game, std::string& error) {
  game = TSavedGame{};
  if (lines.size() < static_cast<size_t>(kLeastLines)) {
    error = "The file holds " + std::to_string(lines.size()) + " lines; a saved game holds at least " +
            std::to_string(kBoardRowEnd) + ".";
    return false;
  }
  const auto code = numberAt(lines[0], 9, 4);
  if (!code || *code < 0) {
    error = "The game code \"" + textAt(lines[0], 9, 4) + "\" is not a number.";
    return false;
  }
  game.gameCode = *code;
  const std::string version = textAt(lines[0], 4, 4);
  if (!fnConvertSavedRows(version, lines, error)) return false;
  // The conversion adds only the rows a version lacks, so a truncated file can still be short
  // here. The iterators that cut out the board need this check.
  if (lines.size() < static_cast<size_t>(kBoardRowEnd)) {
    error = "The file ends inside the board: it holds " + std::to_string(lines.size()) +
            " lines, the board ends at line " + std::to_string(kBoardRowEnd) + ".";
    return false;
  }

  readHeaderValues(lines[0], game);
  // The kind names the player's hi-score rows the game's end writes.
  if (game.scoreKind != kScoringKind) {
    error = "The scoring kind \"" + game.scoreKind + "\" is not one this program knows.";
    return false;
  }
  if (game.passes && (*game.passes < INT16_MIN || *game.passes > INT16_MAX)) {
    error = "The number of passes (" + std::to_string(*game.passes) + ") is out of range.";
    return false;
  }
  if (!readNamesLine(lines[1], game, error)) return false;
  game.board.assign(lines.begin() + kBoardFirstRow, lines.begin() + kBoardRowEnd);
  readUndoSections(lines, game);
  // This has to come before the checks below, which expect steps of the current size.
  if (!fnConvertSavedUndo(version, game.undo, game.undoLog, error)) return false;
  return checkPileRows(game, error) && checkUndoSections(game, error);
}

bool fnCheckSavedCards(const TSavedGame& game, const TSavedCardRules& rules, std::string& error) {
  // Started, such a file would be a game nobody can play, logged as lost.
  if (!fnSnapshotHoldsCards(game.board)) {
    error = "The board holds no cards.";
    return false;
  }
  // The row of foundation 1, or -1, which matches no row when the game has no selection buffer.
  const int selectionRow = rules.selectionBuffer ? kStockGroupSize : -1;
  // One snapshot: its rows by board row, as the board or an undo step.
  auto checkSnapshot = [&](auto rowOf, const std::string& where, const std::string& within) {
    // Made anew for each snapshot, since the same card naturally turns up again in every undo
    // step.
    std::bitset<kHighestCode + 1> seen;
    for (int row = 0; row < kSnapshotLines; ++row) {
      const std::string& line = rowOf(row);
      for (size_t at = 0; at + kSnapshotItemWidth <= line.size(); at += kSnapshotItemWidth) {
        const int card = (line[at] - '0') * 100 + (line[at + 1] - '0') * 10 + (line[at + 2] - '0');
        if (card == kNoCard) continue;
        // Jokers are counted from 1 and compared with the number the game deals. With jokers = 2,
        // card 210 gives 2 and passes, while 211 gives 3 and is refused.
        const bool dealt = fnIsJoker(card) ? card - (kFirstJoker - 1) <= rules.jokers : card <= rules.highestCard;
        if (!dealt) {
          error =
              where + ", " + fnSavedPileName(row) + ": card " + fnCardCodeText(card) + " is not a card of this game.";
          return false;
        }
        // Cards of the selection buffer must belong to the game, but they are neither tested nor
        // marked as seen, because they repeat cards lying elsewhere.
        if (row == selectionRow) continue;
        if (seen[static_cast<size_t>(card)]) {
          error = "Card " + fnCardCodeText(card) + " lies twice " + within + ".";
          return false;
        }
        seen[static_cast<size_t>(card)] = true;
      }
    }
    return true;
  };
  if (!checkSnapshot([&](int row) -> const std::string& { return game.board[static_cast<size_t>(row)]; }, "The board",
                     "on the board"))
    return false;
  for (int step = 0; step < fnSavedUndoSteps(game); ++step) {
    auto rowOf = [&](int row) -> const std::string& {
      int section = 0;
      while (row >= kUndoStepRows[section]) row -= kUndoStepRows[section++];
      return game.undo[section][static_cast<size_t>(step * kUndoStepRows[section] + row)];
    };
    const std::string number = std::to_string(step + 1);
    if (!checkSnapshot(rowOf, "Undo step " + number, "in undo step " + number)) return false;
  }
  return true;
}
