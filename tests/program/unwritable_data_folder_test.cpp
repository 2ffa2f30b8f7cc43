// A data folder the program cannot write, read-only or a full disk: start-up
// says so once, the player keeps a name, and the end of a game says at most
// once in the run that its results could not be saved.
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/cfg_register.h"
#include "core/file_utils.h"
#include "core/line_file.h"
#include "core/text_utils.h"
#include "end_game_steps.h"
#include "noting_program_fixture.h"
#include "shell/players/players_dialog.h"
#include "shell/stats/stats_game_won.h"
#include "stats/game_stats.h"
#include "stats/progression.h"
#include "stats/series_play.h"
#include "stats/series_run.h"
#include "stats/series_store.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"
#include "support/small_disk.h"

namespace {

class UnwritableDataFolder : public NotingProgramFixture {
 protected:
  int resultBoxes() const {
    int count = 0;
    for (const std::string& text : said) count += text.find("Write error") != std::string::npos;
    return count;
  }

  // The boxes saying that an end waits until the folder takes it.
  int keptBoxes() const {
    int count = 0;
    for (const std::string& text : said) count += text.find("as soon as the folder takes it") != std::string::npos;
    return count;
  }

  // The disk has room again: the next end says nothing. The log's lines after it.
  std::vector<std::string> endWithRoomAgain(const TSmallDisk& disk) {
    disk.makeRoom();
    said.clear();
    endAGame();
    EXPECT_TRUE(said.empty()) << said.front();
    std::vector<std::string> lines;
    EXPECT_TRUE(fnReadLineFile(dataFolder() + kStatLogFile, lines));
    return lines;
  }

  std::string currentPlayer() const { return fnTrimStr(fnReadCfgField(m_PlayerName)); }
  std::string cfgOnDisk() const { return home.read("data/Corvanta/Cfg.dat"); }

  // The start: one word, with the reason, and the chooser offers the default player.
  void startSaying(const std::string& reason) {
    ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(reason), std::string::npos) << said[0];
    ASSERT_EQ(offeredPlayers.size(), 1u);
    EXPECT_EQ(offeredPlayers[0], "Player 1");
    EXPECT_EQ(currentPlayer(), "Player 1");
    said.clear();
  }
};

TEST_F(UnwritableDataFolder, AReadOnlyFolderIsSaidOnceAndThePlayerKeepsTheDefaultName) {
  const TSmallDisk disk(dataFolder(), TSmallDisk::ReadOnly);
  if (!disk.mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
  ASSERT_NO_FATAL_FAILURE(startSaying("is not writable"));
  endAGame();
  endAGame();
  EXPECT_LE(resultBoxes(), 1) << said.size() << " boxes, the first: " << said.front();
  EXPECT_EQ(currentPlayer(), "Player 1");
  EXPECT_EQ(window().windowTitle().indexOf("[]"), -1) << window().windowTitle().toStdString();
}

// A folder of earlier runs, made read-only since: start-up's word is the only
// one about the player's files the start and the ends of games cannot make,
// rebuild or add to; each game whose result waits is told by its name.
TEST_F(UnwritableDataFolder, AReadOnlyFolderOfEarlierRunsIsSaidOnlyAtTheStart) {
  const TSmallDisk disk(dataFolder(), TSmallDisk::Writable);
  if (!disk.mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
  writeDataFile("Cfg.dat",
                "[Preference]\r\nUserDefault=Ann\r\nGame=2\r\nGame_Name=FreeCell\r\n[Users]\r\nUser001=Ann\r\n"
                "User002=Bob\r\n");
  writeDataFile(kStatLogFile, "");
  ASSERT_TRUE(disk.makeReadOnly());
  ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
  endAGame();
  endAGame();
  ASSERT_EQ(said.size(), 3u);
  EXPECT_NE(said[0].find("is not writable"), std::string::npos) << said[0];
  // Each game, whose result waits for the folder, by its name.
  for (std::size_t i = 1; i < said.size(); ++i)
    EXPECT_NE(said[i].find("the result of FreeCell (Ann) now"), std::string::npos) << said[i];
}

// The disk fills up as a game ends, and has room again: the next end writes
// it, and every file counts each game once.
TEST_F(UnwritableDataFolder, AnEndAFullDiskRefusedIsToldByNameAndWrittenOnceAtTheNextEnd) {
  const TSmallDisk disk(dataFolder(), TSmallDisk::Writable, "1m");
  if (!disk.mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
  ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
  endAGame();
  said.clear();
  disk.fill();
  const std::string game = fnTrimStr(fnReadCfgField(m_GameName)) + " (Player 1)";
  endAGame();
  // Besides the word that the settings could not be saved.
  std::vector<std::string> told;
  for (const std::string& text : said)
    if (text.find("as soon as the folder takes it") != std::string::npos) told.push_back(text);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("the result of " + game + " now"), std::string::npos) << told[0];
  const std::vector<std::string> lines = endWithRoomAgain(disk);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 3u);
  TStatLogLine line;
  ASSERT_TRUE(fnParseStatLogLine(lines.back(), line));
  const TStatRecord record = fnReadGameStats(nullptr, line.gameCode, "Player 1").record;
  EXPECT_EQ(record.won + record.lost, 3);
}

// Exit while the disk is still full: one box names every game whose result
// it could not take, the one Exit itself ends among them.
TEST_F(UnwritableDataFolder, ExitWhileTheDiskIsFullNamesTheGamesNotWritten) {
  const TSmallDisk disk(dataFolder(), TSmallDisk::Writable, "1m");
  if (!disk.mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
  ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
  endAGame();
  disk.fill();
  const std::string game = fnTrimStr(fnReadCfgField(m_GameName)) + " (Player 1)";
  endAGame();
  said.clear();
  answerNext(answerAll());
  command("mnuEsci").trigger();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !window().isVisible(); }, 5000));
  ASSERT_EQ(said.size(), 1u);
  const std::string& box = said[0];
  EXPECT_NE(box.find("lost"), std::string::npos) << box;
  int named = 0;
  for (std::size_t at = box.find(game); at != std::string::npos; at = box.find(game, at + 1)) ++named;
  EXPECT_EQ(named, 2) << box;
}

// The disk is full at the first start and has room again later: the games
// then recorded carry the player's name.
TEST_F(UnwritableDataFolder, AFullDiskAtTheFirstStartLeavesGamesRecordedUnderThePlayersName) {
  const TSmallDisk disk(dataFolder(), TSmallDisk::Full);
  if (!disk.mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
  ASSERT_NO_FATAL_FAILURE(startSaying("No space left on device"));
  endAGame();
  EXPECT_LE(resultBoxes(), 1);
  disk.makeRoom();
  endAGame();
  std::vector<std::string> lines;
  ASSERT_TRUE(fnReadLineFile(dataFolder() + kStatLogFile, lines));
  ASSERT_FALSE(lines.empty());
  TStatLogLine last;
  ASSERT_TRUE(fnParseStatLogLine(lines.back(), last)) << lines.back();
  EXPECT_EQ(last.player, "Player 1");
}

// With no room, or 4 KB, the settings and most of a game's end still fit:
// start-up does not say that nothing will be saved.
TEST_F(UnwritableDataFolder, AFullDiskIsNotSaidToKeepEverythingUnsaved) {
  for (const std::size_t room : {std::size_t{0}, std::size_t{4096}}) {
    SCOPED_TRACE(testing::Message() << room << " bytes free");
    const TSmallDisk disk(dataFolder(), TSmallDisk::Full, "64k", room);
    if (!disk.mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
    said.clear();
    offeredPlayers.clear();
    ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
    if (room == 0) {
      ASSERT_FALSE(said.empty());
      EXPECT_NE(said[0].find("No space left on device"), std::string::npos) << said[0];
    }
    for (const std::string& text : said) EXPECT_EQ(text.find("cannot be saved"), std::string::npos) << text;
    program_.reset();
  }
}

// The disk fills up as a game of a Series ends: the Series goes on to its
// next game, and the next end, with room again, writes the game and then its
// place in the Series, as if the disk had taken it at once.
TEST_F(UnwritableDataFolder, ASeriesGoesOnPastAGameAFullDiskRefusedAndTakesItInOrder) {
  const TSmallDisk disk(dataFolder(), TSmallDisk::Writable, "1m");
  if (!disk.mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
  ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
  fnWriteCfgField(m_ConfirmQuitGame, "N");
  constexpr int kKlondike = 0;
  const TSavedSeries saved = fnSaveUserSeries(-1, "Three", {kKlondike, kKlondike, kKlondike});
  ASSERT_TRUE(saved.ok) << saved.message;
  {
    const TFlightsNotWaited flights;
    ASSERT_TRUE(fnPlaySeries(saved.id, false, currentPlayer(), "Three", -10));
  }
  const auto endSeriesGame = [this] {
    const TFlightsNotWaited flights;
    answerNext(answerAll());
    QTest::keyClick(&window(), Qt::Key_Space);
    command("mnuSeriesNextGame").trigger();
    QTest::qWait(100);
    fnWaitForSyncs();
  };
  const auto seriesFileOnDisk = [this] {
    std::vector<std::string> lines;
    fnReadLineFile(dataFolder() + kSeriesRunFile, lines);
    return lines;
  };
  const std::vector<std::string> before = seriesFileOnDisk();
  std::vector<std::string> logged;
  ASSERT_TRUE(fnReadLineFile(dataFolder() + kStatLogFile, logged));
  const std::size_t loggedBefore = logged.size();
  said.clear();
  disk.fill();
  endSeriesGame();
  std::vector<std::string> told;
  for (const std::string& text : said) {
    EXPECT_EQ(text.find("the Series ends here"), std::string::npos) << text;
    if (text.find("as soon as the folder takes it") != std::string::npos) told.push_back(text);
  }
  EXPECT_EQ(told.size(), 1u);
  TSeriesRun run;
  ASSERT_TRUE(fnReadSeriesRun(run)) << "the Series ended";
  EXPECT_EQ(run.played, 2) << "the Series did not go on";
  EXPECT_EQ(seriesFileOnDisk(), before) << "the Series counts a game no statistics file counts";
  disk.makeRoom();
  said.clear();
  endSeriesGame();
  EXPECT_TRUE(said.empty()) << said.front();
  ASSERT_TRUE(fnReadSeriesRun(run));
  EXPECT_EQ(run.played, 3);
  const std::vector<std::string> lines = seriesFileOnDisk();
  int results = 0;
  for (const std::string& line : lines) results += line.rfind("00", 0) == 0 && line.find("Lost ") != std::string::npos;
  EXPECT_EQ(results, 2) << "the two games' places in the Series";
  ASSERT_TRUE(fnReadLineFile(dataFolder() + kStatLogFile, logged));
  EXPECT_EQ(logged.size(), loggedBefore + 2);
}

// The disk fills while the program runs, and the first settings it cannot
// take are those Exit saves: one Exit tells it once and ends the program.
TEST_F(UnwritableDataFolder, OneExitEndsTheProgramWhenTheDiskTakesNoSettings) {
  const TSmallDisk disk(dataFolder(), TSmallDisk::Writable, "1m");
  if (!disk.mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
  ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
  said.clear();
  disk.fill();
  window().move(window().pos() + QPoint(7, 5));
  window().resize(window().size() - QSize(40, 30));
  QTest::qWait(50);
  ASSERT_TRUE(said.empty()) << said.front();
  answerNext(answerAll());
  QTimer::singleShot(0, &window(), [this] { command("mnuEsci").trigger(); });
  QTimer ranOn;
  ranOn.setSingleShot(true);
  QObject::connect(&ranOn, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  ranOn.start(20000);
  const int code = program_->exec();
  ranOn.stop();
  EXPECT_EQ(code, 0) << "the program ran on";
  EXPECT_FALSE(window().isVisible());
  int settingsBoxes = 0;
  for (const std::string& text : said)
    settingsBoxes += text.find("Your settings could not be saved") != std::string::npos;
  EXPECT_EQ(settingsBoxes, 1);
}

// The disk is full while the player chooses Player 2 and has room again
// later: whatever writes the settings next, a new game's start or
// Exit alone, writes him, and the next start is his. The refusal is told once.
TEST_F(UnwritableDataFolder, APlayerChosenWhileTheFolderRefusedTheSettingsIsThePlayerOfTheNextStart) {
  for (const bool newGameFirst : {true, false}) {
    SCOPED_TRACE(newGameFirst ? "a new game, then Exit" : "Exit alone");
    const TSmallDisk disk(dataFolder(), TSmallDisk::Writable, "1m");
    if (!disk.mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
    writeDataFile("Cfg.dat",
                  "[Preference]\r\nUserDefault=Player 1\r\n[Users]\r\nUser001=Player 1\r\nUser002=Player 2\r\n");
    ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
    ASSERT_EQ(currentPlayer(), "Player 1");
    said.clear();
    disk.fill();
    std::deque<TAnswer> answers;
    for (int i = 0; i < 20; ++i)
      answers.push_back(later([this](QWidget* box) {
        auto* players = qobject_cast<TfrmPlayers*>(box);
        if (!players) return noteAndAccept(box);
        const QList<QListWidgetItem*> items = players->lboOperatori->findItems("Player 2", Qt::MatchExactly);
        if (items.isEmpty()) return cancel(box);
        players->lboOperatori->setCurrentItem(items.first());
        players->btnOK->click();
      }));
    answerNext(std::move(answers));
    {
      const TFlightsNotWaited flights;
      command("mnuPlayers").trigger();
      ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 10000));
    }
    fnWaitForSyncs();
    ASSERT_EQ(currentPlayer(), "Player 2");
    ASSERT_NE(cfgOnDisk().find("UserDefault=Player 1"), std::string::npos);

    disk.makeRoom();
    if (newGameFirst) endAGame();
    answerNext(answerAll());
    command("mnuEsci").trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window().isVisible(); }, 5000));
    int settingsBoxes = 0;
    for (const std::string& text : said) {
      if (text.find("Your settings could not be saved") == std::string::npos) continue;
      ++settingsBoxes;
      // It tells what the player sees happen: the change waits, and is saved.
      EXPECT_NE(text.find("keeps your changes"), std::string::npos) << text;
      EXPECT_EQ(text.find("may be lost"), std::string::npos) << text;
    }
    EXPECT_EQ(settingsBoxes, 1);
    const std::string cfg = cfgOnDisk();
    EXPECT_NE(cfg.find("UserDefault=Player 2"), std::string::npos) << cfg;

    program_.reset();
    offeredPlayers.clear();
    ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
    EXPECT_EQ(currentPlayer(), "Player 2");
    ASSERT_FALSE(offeredPlayers.empty());
    EXPECT_EQ(offeredPlayers.front(), "Player 2");
    program_.reset();
  }
}

// A win whose end the data folder refused: the game-won window counts it, as
// the statistics will once the folder takes it.
TEST_F(UnwritableDataFolder, AWinTheFolderRefusedCountsInTheGameWonWindow) {
  const struct {
    const char* name;
    int lossesBefore;
    const char* figures;  // won, lost, total, and the share won
  } rows[] = {
      {"the first game ended", 0, "1 0 1 (100%)"},
      {"after two losses written", 2, "1 2 3 (33.3%)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const TSmallDisk disk(dataFolder(), TSmallDisk::Writable, "1m");
    if (!disk.mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
    ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
    fnWriteCfgField(m_ConfirmQuitGame, "N");
    fnCfgWriteInteger("Preference", "Winning_Animations_Time", 1);
    AutoPlayToggle.checked = false;
    for (int i = 0; i < row.lossesBefore; ++i) {
      // A move, then another game: the game ends, lost.
      ASSERT_NO_FATAL_FAILURE(deal(kFiveDigits, "0000000000001"));
      answerNext(answerAll());
      playScript(*this, "five-digits-win.play", 1);
      ASSERT_NO_FATAL_FAILURE(deal(kKlondike, "0000000000001"));
    }
    ASSERT_NO_FATAL_FAILURE(deal(kFiveDigits, "0000000000001"));
    said.clear();
    // The settings the deal changed are in place first: a replace still
    // under way would give the disk back the room of the old file.
    fnWaitForSyncs();
    disk.fill();
    QStringList figures;
    const TAnswer noteFigures = [this, &figures](QWidget* box) {
      auto* won = qobject_cast<TfrmGameWon*>(box);
      if (!won) return answerAll().front()(box);
      figures = {won->lblGraphTotWon->text(), won->lblGraphTotLost->text(), won->lblGraphTotTotal->text(),
                 won->lblGraphTotPercWon->text()};
      won->reject();
    };
    answerNext(std::deque<TAnswer>(12, noteFigures));
    playScript(*this, "five-digits-win.play");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !figures.isEmpty() && !QApplication::activeModalWidget(); }, 20000))
        << "no game-won window";
    EXPECT_EQ(figures.join(' ').toStdString(), row.figures);
    EXPECT_EQ(keptBoxes(), 1);
    EXPECT_EQ(resultBoxes(), 0) << said.front();
    program_.reset();
  }
}

// The disk is full at the first end in a fresh data folder: the one box of
// the kept end, and no statistics file made; with room again, the next end
// writes both games as ends written at once.
TEST_F(UnwritableDataFolder, AFullDiskAtTheFirstEndLeavesTheFolderAsItWas) {
  const TSmallDisk disk(dataFolder(), TSmallDisk::Writable, "1m");
  if (!disk.mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
  ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
  const auto files = [this] {
    std::map<std::string, std::uintmax_t> sizes;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
      if (entry.path().filename() != "fill") sizes[entry.path().filename().string()] = entry.file_size();
    return sizes;
  };
  const auto before = files();
  ASSERT_FALSE(before.contains(kStatFile)) << "the folder holds statistics before the first end";
  said.clear();
  disk.fill();
  endAGame();
  EXPECT_EQ(keptBoxes(), 1);
  EXPECT_EQ(resultBoxes(), 0) << said.front();
  // The settings may have been saved before the disk filled, or not.
  auto after = files();
  after["Cfg.dat"] = before.at("Cfg.dat");
  EXPECT_EQ(after, before);
  const std::vector<std::string> lines = endWithRoomAgain(disk);
  ASSERT_EQ(lines.size(), 2u);
  TStatLogLine first;
  TStatLogLine second;
  ASSERT_TRUE(fnParseStatLogLine(lines[0], first));
  ASSERT_TRUE(fnParseStatLogLine(lines[1], second));
  EXPECT_LE(first.timeOfDay, second.timeOfDay) << "the kept game comes first";
  const TStatRecord record = fnStoredStatRecord(first.gameCode, "Player 1");
  EXPECT_EQ(record.lost, 2);
  EXPECT_EQ(record.currentLosing, 2);
  std::string progression;
  ASSERT_TRUE(fnReadFileBytes(dataFolder() + fnStatPrgFileName("Player 1"), progression));
  EXPECT_EQ(fnUnpackProgressRecords(progression).size(), 2u);
}

}  // namespace
