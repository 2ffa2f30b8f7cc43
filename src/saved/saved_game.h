#pragma once
// A game in progress as a saved-game file keeps it: the header values, the
// names line, the board of 75 pile rows and the undo history with its step
// marks. The file is text of Latin-1 bytes, each line ended by CR LF.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/board/board_snapshot.h"

inline constexpr char kSavedGameVersion[] = "1301";
// Rows before the board: the header, the names line and ten empty lines.
inline constexpr int kBoardFirstRow = 12;
inline constexpr int kBoardRowEnd = kBoardFirstRow + kSnapshotLines;  // 87
inline constexpr int kStartRuleCount = 16;

// The undo sections in the order the file holds them, with the rows one
// step adds to each.
inline constexpr int kUndoSectionCount = 4;
inline constexpr const char* kUndoMarkers[kUndoSectionCount] = {"[UNDO - Stock]", "[UNDO - Foundations]",
                                                                "[UNDO - Piles]", "[UNDO - Reserves]"};
inline constexpr const char* kUndoLogMarker = "[UNDO - Log]";
inline constexpr int kUndoStepRows[kUndoSectionCount] = {3, 16, 40, 16};

struct TSavedGame {
  int gameCode = 0;
  // The table's look when it was saved: written for the record, never read back.
  std::string backgroundPicture;
  long long backgroundColour = 0;
  std::string defaultBackground;
  std::string cardSize;
  std::string cardSet;
  int backCard = 0;

  int seconds = 0;
  std::string scoreKind;
  // Read back in two guarded groups: a value that is not a number leaves the
  // values after it unset (and the directions 0, the counters both 0).
  std::optional<int> score;
  std::optional<int> passes;
  int pileDirs1 = 0;
  int pileDirs2 = 0;
  int moves = 0;
  int undos = 0;

  std::string playerName;
  std::string dealNumber;
  // Foundation start rules; unset where the file holds no number.
  std::array<std::optional<int>, kStartRuleCount> startRules;

  TBoardSnapshot board;
  std::array<std::vector<std::string>, kUndoSectionCount> undo;
  std::string undoLog;
};

// Steps of the undo history (the stock section's; the reader makes sure the
// sections agree).
inline int fnSavedUndoSteps(const TSavedGame& game) { return static_cast<int>(game.undo[0].size()) / kUndoStepRows[0]; }
