// Whole games saved at several points, another game started, and the file
// loaded: the same game comes back and plays on to its win.
#include <algorithm>
#include <chrono>

#include "engine/play/undo_redo.h"
#include "saved/saved_games.h"
#include "saved_fixture.h"
#include "support/play_scripts.h"

namespace {

// Each parameter names a script that plays one game to its win. One test cuts the script at four
// points, saves, starts another game, loads the file and plays the remaining lines; the other
// loads a late save and undoes it back to the deal. The tests on plain SavedGameTest compare a
// game played straight through with one that was saved and loaded, and check that a decided board
// is refused. They all work on the one global game, so something else has to be in play before
// each load, or the comparison would prove nothing.
class RoundTripTest : public SavedGameTest, public ::testing::WithParamInterface<const char*> {};

// Seconds since the stored start of the game. A load has to set that start back in time for the
// saved clock to go on from where it stood.
int clockSeconds() {
  using namespace std::chrono;
  return static_cast<int>(duration_cast<seconds>(TStateClock::now() - fnGetStateTime(stGameStart)).count());
}

TEST_P(RoundTripTest, ALoadedGameIsTheSavedOneAndPlaysOnToTheWin) {
  const std::vector<std::string> lines = fnPlayScriptLines(GetParam());
  // With at least 7 lines the second cut is at 7 / 3 = 2 or later, so no cut falls before the deal
  // is made.
  ASSERT_GT(lines.size(), 6u);
  // Cutting here leaves a single line to play after the load, the one that wins.
  const size_t last = lines.size() - 1;
  for (size_t point : {size_t{2}, lines.size() / 3, 2 * lines.size() / 3, last}) {
    SCOPED_TRACE("saved after script line " + std::to_string(point));
    run(fnJoinScript(lines, 0, point));
    fnHeadlessShell().clock = "0:12:34";
    const TRunningGame saved = TRunningGame::now();
    std::string error;
    const std::string path = files_ / "game.gam";
    ASSERT_TRUE(fnSaveGameFile(path, error)) << error;

    // Another game runs when the file is opened.
    std::ostringstream elsewhere;
    // This session writes to a stream of its own, so its output does not mix with the text checked
    // below.
    TPlaySession other{elsewhere};
    std::istringstream otherScript("game 2\ndeal 77\nstock\n");
    fnRunPlayScript(otherScript, other);
    ASSERT_EQ(fnLoadSavedGame(path, error), TLoadOutcome::Started) << error;

    const TRunningGame loaded = TRunningGame::now();
    saved.expectSavedPartsEqual(loaded);
    EXPECT_TRUE(loaded.inProgress);
    EXPECT_TRUE(RedoStock.empty());
    // 12 minutes and 34 seconds are 754 seconds; the tolerance covers a second that ticks over
    // between the load and this reading.
    EXPECT_NEAR(clockSeconds(), 12 * 60 + 34, 1);
    // The step is not in the file's comparison: it is 0 when the loaded game has no history and 2
    // when it has some.
    EXPECT_EQ(loaded.moveStep, UndoStock.empty() ? 0 : 2);

    const std::string rest = run(fnJoinScript(lines, point, lines.size()));
    EXPECT_EQ(rest.find("refused"), std::string::npos) << rest;
    EXPECT_EQ(rest.find("error"), std::string::npos) << rest;
    EXPECT_EQ(rest.substr(rest.size() - 4), "won\n") << rest;
  }
}

TEST_P(RoundTripTest, UndoAfterTheLoadWalksBackToTheDeal) {
  const std::vector<std::string> lines = fnPlayScriptLines(GetParam());
  run(fnJoinScript(lines, 0, 2));
  TBoardSnapshot dealt;
  fnPilesToStrings(dealt);
  // Stops before the winning line, so that the game is still running when it is saved.
  run(fnJoinScript(lines, 2, lines.size() - 1));
  std::string error;
  const std::string path = files_ / "late.gam";
  ASSERT_TRUE(fnSaveGameFile(path, error)) << error;
  // Puts a different position in play, so the history undone below has to come from the file.
  run("restart\n");
  ASSERT_EQ(fnLoadSavedGame(path, error), TLoadOutcome::Started) << error;

  // Read once before the loop, because each undo lowers the count.
  const int steps = fnUndoStepCount();
  EXPECT_GT(steps, 0);
  for (int i = 0; i < steps; ++i) ASSERT_TRUE(fnUndoRedo(1)) << "undo " << i;
  // One undo more than the history holds has to fail and leave the deal standing.
  EXPECT_FALSE(fnUndoRedo(1));
  TBoardSnapshot board;
  fnPilesToStrings(board);
  EXPECT_EQ(board, dealt);
  EXPECT_EQ(MainGame.m_MoveStep, 0);
  EXPECT_EQ(StateInts[siRedealCount], 0);
}

// Hit or Miss keeps the rounds that missed and whether the waste card was
// just turned in the undo log: a game saved anywhere plays on to the same end.
TEST_F(SavedGameTest, HitOrMissPlaysOnAfterTheLoadAsWithoutIt) {
  constexpr int kTurns = 640;  // past the end of deal 1
  // A turn is two script lines: try the waste card on the foundation, then turn the next card.
  const auto turns = [](int count) {
    std::string script;
    for (int i = 0; i < count; ++i) script += "drop Mazzo_Vis 1 foundation 1\nstock\n";
    return script;
  };
  // Keeps the text before "moves ", so the counters printed from there on take no part in the
  // comparison.
  const auto board = [](const std::string& shown) { return shown.substr(0, shown.find("moves ")); };
  run("game 177\ndeal 1\n" + turns(kTurns));
  const std::string straight = board(run("show\n"));
  for (const int point : {60, 200, 330, 470}) {
    SCOPED_TRACE("saved after turn " + std::to_string(point));
    run("game 177\ndeal 1\n" + turns(point));
    std::string error;
    const std::string path = files_ / "hit.gam";
    ASSERT_TRUE(fnSaveGameFile(path, error)) << error;
    run("game 2\ndeal 77\n");
    ASSERT_EQ(fnLoadSavedGame(path, error), TLoadOutcome::Started) << error;
    // Plays only the turns still due: a game saved after 60 gets 580 more, which makes 640 as in
    // the straight run.
    run(turns(kTurns - point));
    EXPECT_EQ(board(run("show\n")), straight);
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, RoundTripTest,
                         ::testing::Values("klondike-win.play", "freecell-win.play", "canfield-win.play",
                                           "lucas-win.play", "castles-in-spain-win.play", "citadel-win.play",
                                           "four-seasons-win.play", "yukon-win.play", "bakers-dozen-win.play",
                                           "fan-win.play", "bristol-win.play", "spider-one-suit-win.play",
                                           "spider-win.play", "calculation-win.play", "gypsy-win.play",
                                           "trefoil-win.play"),
                         [](const auto& info) {
                           std::string name = info.param;
                           // Cuts the ending off: "four-seasons-win.play" becomes "four-seasons".
                           name = name.substr(0, name.rfind("-win"));
                           // gtest takes only letters, digits and underscores in a parameter's
                           // name, hence "four_seasons".
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace

namespace {

// A board saved once its game was decided is not taken up again: it would be
// decided, and recorded, once more.
TEST_F(SavedGameTest, ABoardAlreadyDecidedIsRefusedAsOver) {
  for (const char* script : {"ninety-one-win.play", "clock-score.play", "freecell-win.play"}) {
    SCOPED_TRACE(script);
    const std::vector<std::string> lines = fnPlayScriptLines(script);
    run(fnJoinScript(lines, 0, lines.size()));
    ASSERT_FALSE(fnGetStateFlag(sfGameInProgress)) << "the script does not decide its game";
    std::string error;
    const std::string path = files_ / "decided.gam";
    ASSERT_TRUE(fnSaveGameFile(path, error)) << error;

    run("game 2\ndeal 77\nstock\n");
    const int serial = fnGameSerial();
    // Emptied so that the last check sees only messages shown by the load itself.
    messages_.shown.clear();
    EXPECT_EQ(fnLoadSavedGame(path, error), TLoadOutcome::Over);
    EXPECT_EQ(error, kGameAlreadyOver);
    // The count rises by one for game 2, which is ended; a refused board that was recorded as well
    // would make it two.
    EXPECT_EQ(fnGameSerial(), serial + 1) << "only the running game makes way";
    EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
    EXPECT_FALSE(fnGetStateFlag(sfClockRunning));
    // front() is evaluated only when the check fails, and then the list holds a message.
    EXPECT_TRUE(messages_.shown.empty()) << messages_.shown.front();
  }
}

}  // namespace
