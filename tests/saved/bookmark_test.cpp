// Bookmarks within one game, and Restart.
#include <filesystem>

#include "engine/play/undo_redo.h"
#include "engine/rules/special_traits.h"
#include "engine/game/game_start.h"
#include "saved/bookmarks.h"
#include "saved/saved_games.h"
#include "saved_fixture.h"
#include "support/play_scripts.h"

namespace {

// Each test starts from the same Klondike game, played some moves in from a script, with the board
// of the deal kept in dealt_. A test inserts a bookmark, changes the running game, goes back and
// compares snapshots taken by TRunningGame::now(). The state in play is global: the piles, the
// undo and redo lists, StateInts, MainGame and the configuration field that names the bookmark's
// file. When a test ends, the game's bookmark file has to be gone too.
class BookmarkTest : public SavedGameTest {
 protected:
  void SetUp() override {
    SavedGameTest::SetUp();
    script_ = fnPlayScriptLines("klondike-win.play");
    run(fnJoinScript(script_, 0, 2));
    fnPilesToStrings(dealt_);
    run(fnJoinScript(script_, 2, 30));
  }
  void TearDown() override {
    // Copied before the base class tears down, so the check below still knows which file to look
    // for, whatever happens to the field.
    const std::string file = fnTrimStr(fnReadCfgField(m_BookmarkFile));
    SavedGameTest::TearDown();
    EXPECT_TRUE(file.empty() || !std::filesystem::exists(file)) << "the end of the game keeps " << file;
  }

  static std::string bookmarkFile() { return fnTrimStr(fnReadCfgField(m_BookmarkFile)); }

  std::vector<std::string> script_;
  TBoardSnapshot dealt_;
};

TEST_F(BookmarkTest, GoingToTheBookmarkBringsBackItsPositionAndClearsRedo) {
  // A counted redeal and the directions of the moment, to come back with it.
  fnSeqListReplaceLast(kMarkRedealCount);
  // The mark just put in the log and this count belong together: the undo at the end of the test
  // takes back the marked step, and the count falls from 1 to 0.
  StateInts[siRedealCount] = 1;
  MainGame.m_PileDirs1 = 12;
  MainGame.m_PileDirs2 = 34;
  std::string error;
  ASSERT_TRUE(fnInsertBookmark(error)) << error;
  EXPECT_EQ(bookmarkFile().rfind(std::filesystem::temp_directory_path().string() + "/~co", 0), 0u) << bookmarkFile();
  const TRunningGame inserted = TRunningGame::now();

  // Two undos leave steps to redo, so the later checks that redo is empty prove something.
  run(fnJoinScript(script_, 30, 45) + "undo\nundo\n");
  StateInts[siRedealCount] = 5;
  MainGame.m_PileDirs1 = MainGame.m_PileDirs2 = 0;
  // Moves and undos may be split differently after the return, but their total has to stay as it
  // is now and not drop to the total at the insert.
  const int movesBefore = StateInts[siMoveCount] + StateInts[siUndoCount];
  ASSERT_FALSE(RedoStock.empty());

  // The second round shows that going back does not use up the bookmark.
  for (int time = 0; time < 2; ++time) {
    ASSERT_TRUE(fnGoToBookmark(error)) << error;
    const TRunningGame back = TRunningGame::now();
    EXPECT_EQ(back.board, inserted.board);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(back.undo[i], inserted.undo[i]);
    EXPECT_EQ(back.undoLog, inserted.undoLog);
    EXPECT_EQ(back.score, inserted.score);
    EXPECT_EQ(back.passes, inserted.passes);
    EXPECT_EQ(back.redeals, 1);
    EXPECT_EQ(back.dirs1, 12);
    EXPECT_EQ(back.dirs2, 34);
    EXPECT_TRUE(RedoStock.empty());
    EXPECT_EQ(RedoSeqList, "");
    EXPECT_EQ(StateInts[siMoveCount] + StateInts[siUndoCount], movesBefore);
    EXPECT_TRUE(back.inProgress);
    EXPECT_EQ(back.serial, inserted.serial);
  }
  // Undo goes to the position before the last move made before the insert.
  TBoardSnapshot beforeLastMove;
  for (const TSnapshotList* list : {&UndoStock, &UndoFoundations, &UndoTableau, &UndoReserves}) {
    // An undo step keeps one row for each pile: 3 for the stock, 16 foundations, 40 tableau piles
    // and 16 reserves. The last rows of the four lists, joined in this order, give the 75 rows
    // that fnPilesToStrings writes for a board.
    const size_t rows = list == &UndoStock ? 3 : list == &UndoTableau ? 40 : 16;
    beforeLastMove.insert(beforeLastMove.end(), list->end() - static_cast<std::ptrdiff_t>(rows), list->end());
  }
  ASSERT_TRUE(fnUndoRedo(1));
  TBoardSnapshot board;
  fnPilesToStrings(board);
  EXPECT_EQ(board, beforeLastMove);
  EXPECT_EQ(StateInts[siRedealCount], 0);
}

TEST_F(BookmarkTest, ASecondBookmarkDeletesTheFirstOnesFile) {
  std::string error;
  ASSERT_TRUE(fnInsertBookmark(error)) << error;
  const std::string first = bookmarkFile();
  run("stock\n");
  ASSERT_TRUE(fnInsertBookmark(error)) << error;
  EXPECT_NE(bookmarkFile(), first);
  EXPECT_FALSE(std::filesystem::exists(first));
  EXPECT_TRUE(std::filesystem::exists(bookmarkFile()));
}

TEST_F(BookmarkTest, WithoutAUsableBookmarkTheGameGoesOnUnchanged) {
  std::string error;
  const TRunningGame running = TRunningGame::now();
  EXPECT_FALSE(fnGoToBookmark(error));
  EXPECT_EQ(error, "File not found: ");

  ASSERT_TRUE(fnInsertBookmark(error)) << error;
  std::vector<std::string> lines = fileLines(bookmarkFile());
  // Four characters make one card, here code 999 with face flag 0. The file keeps its number of
  // lines, so only the range check can object.
  lines[20].replace(0, 4, "9990");
  ASSERT_TRUE(fnWriteLineFileAtomic(bookmarkFile(), lines));
  EXPECT_FALSE(fnGoToBookmark(error));
  EXPECT_NE(error.find("Error in reading the file: " + bookmarkFile()), std::string::npos) << error;
  EXPECT_NE(error.find("out of range"), std::string::npos) << error;
  TRunningGame::now().expectUnchanged(running);

  std::filesystem::remove(bookmarkFile());
  EXPECT_FALSE(fnGoToBookmark(error));
  EXPECT_EQ(error, "File not found: " + bookmarkFile());
  TRunningGame::now().expectUnchanged(running);
}

TEST_F(BookmarkTest, TheGamesOneSpecialMoveComesBackWithTheLog) {
  // A game whose one special move is kept in the first direction word.
  RuleParams[rpSpecialGameCode] = 71;
  ASSERT_TRUE(fnSpecialHas(ruleOncePerGameMove));
  std::string error;
  ASSERT_TRUE(fnInsertBookmark(error)) << error;
  run("stock\n");
  fnSeqListReplaceLast(kMarkSpecialMove);
  MainGame.m_PileDirs1 = 1;
  ASSERT_TRUE(fnGoToBookmark(error)) << error;
  EXPECT_EQ(MainGame.m_PileDirs1, 0);
  fnSeqListReplaceLast(kMarkSpecialMove);
  // m_PileDirs1 is 0 at this insert and is set to 0 again before the return, so the 1 expected
  // afterwards can only come from the special-move mark in the log.
  ASSERT_TRUE(fnInsertBookmark(error)) << error;
  MainGame.m_PileDirs1 = 0;
  ASSERT_TRUE(fnGoToBookmark(error)) << error;
  EXPECT_EQ(MainGame.m_PileDirs1, 1);
  RuleParams[rpSpecialGameCode] = 0;
}

TEST_F(BookmarkTest, RestartLaysOutTheDealAndStartsAfresh) {
  ASSERT_EQ(fnRestartQuestion(), "Restart this game?\rGame number: " + fnReadCfgField(m_DealNumber));
  const int serial = fnGameSerial();
  ASSERT_TRUE(fnRestartDeal());
  TBoardSnapshot board;
  fnPilesToStrings(board);
  EXPECT_EQ(board, dealt_);
  EXPECT_EQ(fnUndoStepCount(), 0);
  EXPECT_EQ(UndoSeqList, "");
  EXPECT_EQ(StateInts[siMoveCount], 0);
  EXPECT_EQ(StateInts[siUndoCount], 0);
  EXPECT_EQ(MainGame.m_PassesMade, 1);
  EXPECT_EQ(MainGame.m_MoveStep, 0);
  EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
  EXPECT_GT(fnGameSerial(), serial) << "the game restarted is recorded as it ends";
  // The whole game plays again from the deal.
  const std::string rest = run(fnJoinScript(script_, 2, script_.size()));
  EXPECT_EQ(rest.substr(rest.size() - 4), "won\n") << rest;
  EXPECT_EQ(fnRestartQuestion(), "");
}

}  // namespace
