#pragma once
// A running game of the headless driver to save, damage and load: the
// catalogue of the program folder, the player's files in a scratch folder,
// and every message kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/line_file.h"
#include "core/messages.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/waits.h"
#include "corvanta-play/game_start.h"
#include "corvanta-play/play_session.h"
#include "engine/board/board_snapshot.h"
#include "engine/board/main_game.h"
#include "engine/board/seq_lists.h"
#include "engine/board/undo_history.h"
#include "engine/game/end_game.h"
#include "engine/rules/games_file.h"
#include "engine/rules/rule_params.h"
#include "play/driver_table.h"
#include "support/temp_folder.h"

// Everything of the running game a saved game must bring back, and whether
// it still runs.
struct TRunningGame {
  TBoardSnapshot board;
  std::vector<std::string> undo[4];
  std::vector<std::string> redo[4];
  std::string undoLog;
  std::string redoLog;
  int code = -1;
  std::string player, deal, score, scoreKind;
  int passes = 0, dirs1 = 0, dirs2 = 0, moves = 0, undos = 0, redeals = 0, moveStep = 0;
  int startRules[16]{};
  bool inProgress = false;
  int serial = 0;

  static TRunningGame now() {
    TRunningGame game;
    fnPilesToStrings(game.board);
    const TSnapshotList* undo[4] = {&UndoStock, &UndoFoundations, &UndoTableau, &UndoReserves};
    const TSnapshotList* redo[4] = {&RedoStock, &RedoFoundations, &RedoTableau, &RedoReserves};
    for (int i = 0; i < 4; ++i) {
      game.undo[i] = *undo[i];
      game.redo[i] = *redo[i];
    }
    game.undoLog = UndoSeqList;
    game.redoLog = RedoSeqList;
    game.code = fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1);
    game.player = fnTrimStr(fnReadCfgField(m_PlayerName));
    game.deal = fnTrimStr(fnReadCfgField(m_DealNumber));
    game.score = fnTrimStr(fnReadCfgField(m_Score));
    game.scoreKind = fnReadCfgField(m_ScoreKind);
    game.passes = MainGame.m_PassesMade;
    game.dirs1 = MainGame.m_PileDirs1;
    game.dirs2 = MainGame.m_PileDirs2;
    game.moves = StateInts[siMoveCount];
    game.undos = StateInts[siUndoCount];
    game.redeals = StateInts[siRedealCount];
    game.moveStep = MainGame.m_MoveStep;
    for (int i = 0; i < 16; ++i) game.startRules[i] = RuleParams[rpFoundationStartRule(i)];
    game.inProgress = fnGetStateFlag(sfGameInProgress);
    game.serial = fnGameSerial();
    return game;
  }

  // The parts a load brings back (the redo history is the engine's to clear).
  void expectSavedPartsEqual(const TRunningGame& other) const {
    EXPECT_EQ(board, other.board);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(undo[i], other.undo[i]) << "undo section " << i;
    EXPECT_EQ(undoLog, other.undoLog);
    EXPECT_EQ(code, other.code);
    EXPECT_EQ(player, other.player);
    EXPECT_EQ(deal, other.deal);
    EXPECT_EQ(score, other.score);
    EXPECT_EQ(scoreKind, other.scoreKind);
    EXPECT_EQ(passes, other.passes);
    EXPECT_EQ(dirs1, other.dirs1);
    EXPECT_EQ(dirs2, other.dirs2);
    EXPECT_EQ(moves, other.moves);
    EXPECT_EQ(undos, other.undos);
    EXPECT_EQ(redeals, other.redeals);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(startRules[i], other.startRules[i]) << "start rule " << i;
  }

  void expectUnchanged(const TRunningGame& other) const {
    expectSavedPartsEqual(other);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(redo[i], other.redo[i]);
    EXPECT_EQ(redoLog, other.redoLog);
    EXPECT_EQ(moveStep, other.moveStep);
    EXPECT_EQ(inProgress, other.inProgress);
    EXPECT_EQ(serial, other.serial) << "the running game was ended";
  }
};

class SavedGameTest : public ::testing::Test {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }
  void TearDown() override {
    fnEndGame();
    fnHeadlessShell().clock.clear();
  }

  // Runs driver commands in the session of the test; the output.
  std::string run(const std::string& script) {
    std::istringstream in(script);
    out_.str("");
    fnRunPlayScript(in, session_);
    return out_.str();
  }

  std::vector<std::string> fileLines(const std::string& path) {
    std::vector<std::string> lines;
    EXPECT_TRUE(fnReadLineFile(path, lines));
    return lines;
  }

  std::string writeLines(const std::string& name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    return files_.write(name, bytes);
  }

  TDriverTable table_;
  THeadlessMessages& messages_ = table_.messages;
  TTempFolder files_;
  std::ostringstream out_;
  TPlaySession session_{out_};
};

inline std::string fnJoinScript(const std::vector<std::string>& lines, size_t from, size_t to) {
  std::string text;
  for (size_t i = from; i < to && i < lines.size(); ++i) text += lines[i] + "\n";
  return text;
}
