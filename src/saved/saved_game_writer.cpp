/*
 * Lays a TSavedGame out as the lines of a file, in the columns and row order the reader expects.
 * Each line is built by a TLineBuilder, and all builders report into the caller's error string, so
 * one value that does not fit is enough to discard the whole result.
 */
#include "saved/saved_game_writer.h"

#include "core/text_utils.h"

namespace {

class TLineBuilder {
 public:
  TLineBuilder(std::string& error) : error_(error) {}

  void text(const std::string& value, int width) { line_ += fnPadRightStr(value, width); }

  // Zero-padded, the minus sign first.
  void number(long long value, int width, const char* what) {
    // An asterisk in the padded text is the sign that the value did not fit. Only the first such
    // error is kept, which requires the string to be empty at the start; it must also outlive the
    // builder.
    const std::string digits = fnZeroPadInt(value, width);
    if (digits.find('*') != std::string::npos && error_.empty())
      error_ = std::string("The ") + what + " (" + std::to_string(value) + ") does not fit its field of " +
               std::to_string(width) + " characters.";
    line_ += digits;
  }

  // Moves the text out, so the builder is finished after this call.
  std::string take() { return std::move(line_); }

 private:
  std::string line_;
  std::string& error_;
};

std::string headerLine(const TSavedGame& game, std::string& error) {
  // The widths fix the columns the reader uses: those before the clock add up to 8 + 4 + 30 + 15 +
  // 4 + 1 + 9 + 4 = 75, so the seconds start at 76. Changing one width shifts everything behind
  // it.
  TLineBuilder line(error);
  line.text(std::string("[S-") + kSavedGameVersion + "]", 8);
  line.number(game.gameCode, 4, "game code");
  line.text(game.backgroundPicture, 30);
  line.number(game.backgroundColour, 15, "background colour");
  line.text(game.defaultBackground, 4);
  line.text(game.cardSize, 1);
  line.text(game.cardSet, 9);
  line.number(game.backCard, 4, "card back");
  line.number(game.seconds, 6, "time on the game clock");
  line.number(fnStrToIntDef(game.scoreKind, 0), 2, "scoring kind");
  line.number(game.score.value_or(0), 6, "score");
  line.number(game.passes.value_or(0), 6, "number of passes");
  line.number(game.pileDirs1, 4, "first pile-direction word");
  line.number(game.pileDirs2, 4, "second pile-direction word");
  line.number(game.moves, 5, "moves counter");
  line.number(game.undos, 5, "undo counter");
  return line.take();
}

std::string namesLine(const TSavedGame& game, std::string& error) {
  TLineBuilder line(error);
  // The widths 50, 15 and 1 put the deal number at column 51 and the first start rule at 67.
  line.text(fnPadRightStr(game.playerName, 30), 50);
  line.text(game.dealNumber, 15);
  line.text(" ", 1);
  for (const auto& rule : game.startRules) line.number(rule.value_or(0), 2, "foundation start rule");
  return line.take();
}

}  // namespace

bool fnSavedGameLines(const TSavedGame& game, std::vector<std::string>& lines, std::string& error) {
  error.clear();
  lines.clear();
  lines.push_back(headerLine(game, error));
  lines.push_back(namesLine(game, error));
  // Fills up with empty lines to the row where the board begins.
  lines.resize(kBoardFirstRow);
  lines.insert(lines.end(), game.board.begin(), game.board.end());
  for (int section = 0; section < kUndoSectionCount; ++section) {
    // The marker is written even when the section has no steps.
    lines.push_back(kUndoMarkers[section]);
    lines.insert(lines.end(), game.undo[section].begin(), game.undo[section].end());
  }
  lines.push_back(kUndoLogMarker);
  lines.push_back(game.undoLog);
  if (!error.empty()) lines.clear();
  return error.empty();
}
