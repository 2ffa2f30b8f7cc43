// A held game won as soon as it is resumed, the program killed before any
// change it makes to a file meanwhile, and started again: the game is counted
// once, never twice by a held game that came back to be won again.
#include <QApplication>
#include <filesystem>
#include <map>

#include "core/build_constants.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/durable_files.h"
#include "core/line_file.h"
#include "core/text_utils.h"
#include "data_folder_files.h"
#include "engine/board/board_piles.h"
#include "engine/game/game_start.h"
#include "player_steps.h"
#include "program_fixture.h"
#include "render/table_drawing.h"
#include "shell/data_folder_claim.h"
#include "shell/main_window/current_game.h"
#include "shell/saved/saved_game_commands.h"
#include "stats/game_stats.h"
#include "stats/hi_scores.h"
#include "stats/overall_score.h"
#include "support/change_kill.h"

namespace fs = std::filesystem;

namespace {

using TFiles = TDataFiles;

// How the files count FreeCell won: log lines, Stat.dat wins, hi-score rows,
// the player's overall score.
using TCounted = std::array<long long, 4>;

class HeldGameCrash : public ProgramFixture {
 protected:
  // The name main gives the application, which names the data folder.
  void SetUp() override {
    ProgramFixture::SetUp();
    QApplication::setApplicationName(build::kProductName);
  }

  static TFiles filesOf(const std::string& folder) { return fnDataFilesOf(folder); }
  void restore(const TFiles& files) const { fnPutBackDataFiles(dataFolder(), files); }

  static std::deque<TAnswer> closeEveryBox() { return std::deque<TAnswer>(30, ProgramFixture::cancel); }

  TCounted counted() const {
    fnSetDataFolder(dataFolder());
    const std::string player = "Player 1";
    TCounted c{};
    for (const std::string& line : fnSplitLines(homeRead("Stat_log.dat"))) c[0] += !line.empty();
    c[1] = fnReadGameStats(nullptr, kFreeCell, player).record.won;
    for (const std::string& row : fnReadHiScoreRows(true, kFreeCell, "01"))
      c[2] += row.find(player) != std::string::npos;
    for (const TOverallPlayer& p : fnReadOverallScores().players) c[3] += p.name == player ? p.score : 0;
    return c;
  }

  std::string homeRead(const std::string& name) const { return home.read("data/Corvanta/" + name); }

  // A first run holds FreeCell with every card but the Kings on the foundations.
  void holdAGameOneMoveFromAWin() {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    fnCfgWriteInteger("Preference", "Winning_Animations_Time", 1);
    {
      const TFlightsNotWaited flights;
      ASSERT_TRUE(fnSelectGame(kFreeCell, "FreeCell", "Player 1", true, kDrawNewNumber));
    }
    layFreeCellOneMoveFromAWin();
    std::string reason;
    ASSERT_TRUE(fnSaveHeldGame(dataFolder() + "Stat_e01.dat", reason)) << reason;
    fnSetStateFlag(sfGameInProgress, false);
    program_.reset();
  }
};

TEST_F(HeldGameCrash, AHeldGameWonAsItIsResumedIsCountedOnceWhereverTheProgramIsKilled) {
  ASSERT_NO_FATAL_FAILURE(holdAGameOneMoveFromAWin());
  const TCounted none = counted();
  // The second run resumes it, and it is won at once; before each of its
  // changes, what a kill would leave (the temporary files a start removes left out).
  std::vector<TFiles> kills;
  const TTempFolder scratch;
  fnBeforeEachChange([&] {
    for (const auto& entry : fs::directory_iterator(scratch.folder())) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : filesOf(dataFolder())) scratch.write(name, bytes);
    fnRemoveCrashLeftovers(scratch.folder());
    TFiles left = filesOf(scratch.folder());
    if (kills.empty() || kills.back() != left) kills.push_back(std::move(left));
  });
  startProgram(closeEveryBox());
  // The sync thread still moves the settings of the first activation.
  fnWaitForSyncs();
  fnBeforeEachChange(nullptr);
  const TCounted once = counted();
  ASSERT_EQ(once[0], none[0] + 1);
  ASSERT_EQ(once[1], 1);
  ASSERT_EQ(once[2], 1);
  program_.reset();
  ASSERT_GE(kills.size(), 5u);

  for (std::size_t k = 0; k < kills.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "killed at state " << k << " of " << kills.size());
    restore(kills[k]);
    ASSERT_NO_FATAL_FAILURE(startProgram(closeEveryBox()));
    const TCounted found = counted();
    EXPECT_TRUE(found == none || found == once) << found[0] << " log lines, " << found[1] << " won, " << found[2]
                                                << " hi-score rows, " << found[3] << " overall";
    fnSetStateFlag(sfGameInProgress, false);
    program_.reset();
  }
}

}  // namespace
