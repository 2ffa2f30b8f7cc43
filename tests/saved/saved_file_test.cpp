// The file as bytes, and the files the loader refuses: each names what is
// wrong and leaves the running game as it was.
#include <algorithm>
#include <functional>

#include "engine/board/board_piles.h"
#include "saved/saved_game_reader.h"
#include "saved/saved_game_writer.h"
#include "saved/saved_games.h"
#include "saved_fixture.h"
#include "support/play_scripts.h"

namespace {

class SavedFileTest : public SavedGameTest {
 protected:
  // Klondike some moves in, with a history of several steps.
  void SetUp() override {
    SavedGameTest::SetUp();
    const std::vector<std::string> lines = fnPlayScriptLines("klondike-win.play");
    run(fnJoinScript(lines, 0, 40));
    // The save takes its time from this text, so a fixed value makes the seconds in the header
    // predictable.
    fnHeadlessShell().clock = "1:02:03";
    std::string error;
    ASSERT_TRUE(fnSaveGameFile(path_, error)) << error;
  }

  const std::string path_ = files_ / "klondike.gam";
};

TEST_F(SavedFileTest, TheFileIsLatin1LinesEndedByCrLfInTheirFixedPlaces) {
  const std::string bytes = files_.read("klondike.gam");
  ASSERT_GT(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  // Each line feed has to follow a carriage return, so a single line ended the Unix way fails with
  // its byte position.
  for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
    ASSERT_EQ(bytes[at - 1], '\r') << "at byte " << at;

  const std::vector<std::string> lines = fileLines(path_);
  const std::string& header = lines[0];
  // The header has no separators: a value is found by its column alone, so a field one character
  // too wide would shift all that follow it.
  ASSERT_EQ(header.size(), 113u);
  // The four digits at columns 3 to 6 are the version, which the tests on older files overwrite.
  EXPECT_EQ(header.substr(0, 8), "[S-1301]");
  EXPECT_EQ(header.substr(8, 4), "0000");
  // 3600 + 120 + 3 = 3723 seconds, filled with zeros to six digits.
  EXPECT_EQ(header.substr(75, 6), "003723");  // 1:02:03
  EXPECT_EQ(header.substr(81, 2), "01");
  EXPECT_EQ(header.substr(83, 6), fnZeroPadInt(fnStrToInt(fnReadCfgField(m_Score)), 6));
  EXPECT_EQ(header.substr(89, 6), fnZeroPadInt(MainGame.m_PassesMade, 6));
  EXPECT_EQ(header.substr(103, 5), fnZeroPadInt(StateInts[siMoveCount], 5));
  ASSERT_EQ(lines[1].size(), 98u);
  EXPECT_EQ(lines[1].substr(50, 15), fnPadRightStr(fnTrimStr(fnReadCfgField(m_DealNumber)), 15));
  // Start rules take two characters each from column 66: foundation 2 is at 68, and sixteen of
  // them end at 66 + 32 = 98, the length of this line.
  EXPECT_EQ(lines[1].substr(66, 2), "01");  // foundation 1 starts with an Ace
  for (int row = 2; row < 12; ++row) EXPECT_EQ(lines[static_cast<size_t>(row)], "");

  TBoardSnapshot board;
  fnPilesToStrings(board);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 12, lines.begin() + 87), board);
  const int steps = fnUndoStepCount();
  ASSERT_GT(steps, 0);
  size_t row = 87;
  for (const char* marker : {"[UNDO - Stock]", "[UNDO - Foundations]", "[UNDO - Piles]", "[UNDO - Reserves]"}) {
    EXPECT_EQ(lines[row], marker);
    // Moves on to the next marker: one line for the marker itself and the section's rows for each
    // step. With 2 steps the stock section takes 1 + 2 * 3 = 7 lines and the tableau section 1 + 2
    // * 40 = 81.
    row += 1 + static_cast<size_t>(steps) * (std::string(marker) == "[UNDO - Stock]"   ? 3
                                             : std::string(marker) == "[UNDO - Piles]" ? 40
                                                                                       : 16);
  }
  EXPECT_EQ(lines[row], "[UNDO - Log]");
  EXPECT_EQ(lines[row + 1], UndoSeqList);
  // The log is a single line and the last one, so nothing may follow it.
  EXPECT_EQ(lines.size(), row + 2);
}

TEST_F(SavedFileTest, AGameWithoutStepsHasTheFiveMarkersAndAnEmptyLog) {
  run("game 0\ndeal 5\n");
  std::string error;
  ASSERT_TRUE(fnSaveGameFile(path_, error)) << error;
  const std::vector<std::string> lines = fileLines(path_);
  // Without steps the markers stand directly under one another, and the empty log still takes up a
  // line of its own.
  const std::vector<std::string> tail(lines.begin() + 87, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"[UNDO - Stock]", "[UNDO - Foundations]", "[UNDO - Piles]",
                                            "[UNDO - Reserves]", "[UNDO - Log]", ""}));
}

// Every game's deal, with its decks, jokers and selection buffer, reads back.
TEST_F(SavedFileTest, TheDealOfEveryGameReadsBack) {
  for (size_t code = 0; code < MainGame.m_Catalogue.size(); ++code) {
    SCOPED_TRACE("game " + std::to_string(code));
    const std::string output = run("game " + std::to_string(code) + "\ndeal 4242\n");
    ASSERT_EQ(output.find("error"), std::string::npos) << output;
    // Its output is not checked: in a game that does not allow it, the deal is simply saved as it
    // lies.
    run("stock\n");
    std::string error;
    ASSERT_TRUE(fnSaveGameFile(path_, error)) << error;
    TSavedGame game;
    EXPECT_TRUE(fnReadSavedGameFile(path_, game, error)) << error;
  }
}

TEST(SavedGameWriterTest, NegativeNumbersKeepTheirSignAndValuesThatDoNotFitAreRefused) {
  TSavedGame game;
  game.gameCode = 18;
  game.scoreKind = "01";
  game.score = -52;
  game.passes = 1;
  game.pileDirs1 = -1;
  // One entry for each board row, 3 + 16 + 40 + 16, all without cards; the writer used here
  // accepts that, while fnSaveGameFile refuses an empty table.
  game.board.assign(75, "");
  std::vector<std::string> lines;
  std::string error;
  ASSERT_TRUE(fnSavedGameLines(game, lines, error)) << error;
  EXPECT_EQ(lines[0].substr(8, 4), "0018");
  // The sign takes one of the six places, which leaves five digits for a negative score.
  EXPECT_EQ(lines[0].substr(83, 6), "-00052");
  EXPECT_EQ(lines[0].substr(95, 4), "-001");

  struct TCase {
    std::function<void(TSavedGame&)> change;
    const char* named;
  };
  // Each value is one character too wide or more: moves have five places, the score six with its
  // sign, a start rule two and the game code four. A value cut to fit would read back as a
  // different number.
  const TCase cases[] = {
      {[](TSavedGame& g) { g.moves = 123456; }, "moves counter (123456)"},
      {[](TSavedGame& g) { g.score = -123456; }, "score (-123456)"},
      {[](TSavedGame& g) { g.undos = 100000; }, "undo counter"},
      {[](TSavedGame& g) { g.startRules[3] = -10; }, "foundation start rule (-10)"},
      {[](TSavedGame& g) { g.gameCode = 12345; }, "game code"},
  };
  for (const TCase& c : cases) {
    // Works on a copy, so each case has just one value that does not fit.
    TSavedGame changed = game;
    c.change(changed);
    EXPECT_FALSE(fnSavedGameLines(changed, lines, error)) << c.named;
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
    // The lines still held the good file from above, so a refusal has to empty them and not hand
    // back a file half written.
    EXPECT_TRUE(lines.empty());
  }
}

TEST_F(SavedFileTest, ASaveThatCannotBeWrittenLeavesTheOldFileAlone) {
  const std::string before = files_.read("klondike.gam");
  // Six digits do not fit the five places of the moves counter, so the save fails before the old
  // file is replaced.
  StateInts[siMoveCount] = 999999;
  std::string error;
  EXPECT_FALSE(fnSaveGameFile(path_, error));
  EXPECT_NE(error.find("moves counter"), std::string::npos) << error;
  EXPECT_EQ(files_.read("klondike.gam"), before);
  // Back to a value that fits, so that the next refusal is due to the folder alone.
  StateInts[siMoveCount] = 1;
  EXPECT_FALSE(fnSaveGameFile(files_ / "no such folder/x.gam", error));
  EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
  // A table without a card, as a game quit leaves it.
  for (TPileGroup* group : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
    for (TPileString& pile : *group) pile.clear();
  EXPECT_FALSE(fnSaveGameFile(path_, error));
  EXPECT_EQ(error, kNothingToSave);
  // After the refusals the first file is still there, byte for byte.
  EXPECT_EQ(files_.read("klondike.gam"), before);
}

// A damage done to the lines of a good file, and the words of its message.
struct TDamage {
  const char* name;
  std::function<void(std::vector<std::string>&)> damage;
  // Only a part of the expected text: the loader's message may say more around it.
  const char* message;
};

// Row of tableau pile n (from 1) and the first line of a section.
size_t tableauRow(int n) { return 12 + 3 + 16 + static_cast<size_t>(n - 1); }
// Returns the line after the marker, which is the section's first row, or the next marker when the
// section is empty. Without the marker it returns the number of lines, which is past the end and
// must not be used as an index.
size_t sectionLine(const std::vector<std::string>& lines, const std::string& marker) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == marker) return i + 1;
  return lines.size();
}
// A card is four characters, three digits of code and a face flag, so item 1 starts at column 4.
// On an empty row item 0 is simply inserted, since replace() cuts its count to what is there.
void setCard(std::string& row, size_t item, const std::string& text) { row.replace(item * 4, 4, text); }

// Each entry spoils one thing in a file that is otherwise good, so that its message comes from the
// check meant for it.
const TDamage kDamages[] = {
    {"short file", [](auto& l) { l.resize(40); }, "The file holds 40 lines"},
    {"board without cards", [](auto& l) { std::fill(l.begin() + 12, l.begin() + 87, std::string()); },
     "The board holds no cards"},
    {"ends inside the board", [](auto& l) { l.resize(70); }, "ends inside the board"},
    {"game code not a number", [](auto& l) { l[0].replace(8, 4, "00x0"); }, "game code \"00x0\""},
    {"unknown game", [](auto& l) { l[0].replace(8, 4, "7777"); }, "Game 7777 is not among"},
    {"card code out of range", [](auto& l) { setCard(l[tableauRow(7)], 0, "2500"); }, "card code 250 is out of range"},
    {"card of a second deck", [](auto& l) { setCard(l[tableauRow(7)], 0, "0600"); },
     "tableau pile 7: card 060 is not a card of this game"},
    {"joker in a game without", [](auto& l) { setCard(l[tableauRow(7)], 0, "2090"); }, "card 209 is not a card"},
    {"doubled card", [](auto& l) { l[tableauRow(2)] += l[tableauRow(7)].substr(0, 4); }, "lies twice on the board"},
    {"doubled card in the history",
     [](auto& l) {
       const size_t first = sectionLine(l, "[UNDO - Piles]");
       // Within a step, first is tableau pile 1, so this copies the first card of pile 7 onto the
       // end of pile 2. The board itself stays correct and only step 1 of the history is wrong.
       l[first + 1] += l[first + 6].substr(0, 4);
     },
     "lies twice in undo step 1"},
    {"face flag neither 0 nor 1", [](auto& l) { l[tableauRow(7)][3] = '7'; }, "face flag of card"},
    {"non-digits in a card row", [](auto& l) { setCard(l[tableauRow(3)], 0, "01a1"); }, "\"01a1\" is not a card"},
    {"gap shown face up", [](auto& l) { setCard(l[tableauRow(3)], 0, "0001"); }, "\"0001\" is not a card"},
    {"row not whole cards", [](auto& l) { l[tableauRow(4)] += "01"; }, "tableau pile 4: its length"},
    {"non-digits in the history", [](auto& l) { l[sectionLine(l, "[UNDO - Stock]")] = "abcd"; },
     "Undo step 1, stock: \"abcd\" is not a card"},
    {"misaligned undo section",
     [](auto& l) { l.erase(l.begin() + static_cast<std::ptrdiff_t>(sectionLine(l, "[UNDO - Piles]"))); },
     "[UNDO - Piles] holds"},
    {"sections of different steps",
     [](auto& l) {
       const auto first = l.begin() + static_cast<std::ptrdiff_t>(sectionLine(l, "[UNDO - Reserves]"));
       // Sixteen rows are exactly one step of reserves. The section still divides evenly, so only
       // the comparison with the other sections can find the fault.
       l.erase(first, first + 16);
     },
     "[UNDO - Reserves] holds"},
    {"log of other steps", [](auto& l) { l.back() += ","; }, "The undo log holds"},
    {"log that is not marks", [](auto& l) { l.back() = "0x2," + l.back(); }, "not a list of step marks"},
    {"player name with a path", [](auto& l) { l[1].replace(0, 5, "../.."); }, "player's name"},
    // Names the Players dialog refuses: statistics would be kept under them.
    {"player name \"..\"", [](auto& l) { l[1].replace(0, 30, ".." + std::string(28, ' ')); }, "player's name \"..\""},
    {"player name like a section", [](auto& l) { l[1].replace(0, 30, "[0018]" + std::string(24, ' ')); },
     "player's name \"[0018]\""},
    {"player name \"Version\"", [](auto& l) { l[1].replace(0, 30, "Version" + std::string(23, ' ')); },
     "player's name \"Version\""},
    {"player name with a control character", [](auto& l) { l[1][2] = '\t'; }, "player's name"},
    {"game number not a number", [](auto& l) { l[1].replace(50, 3, "12a"); }, "game number"},
    {"passes out of range", [](auto& l) { l[0].replace(89, 6, "099999"); }, "number of passes (99999)"},
    // Its game's end would write the hi-score rows of a kind nobody plays.
    {"scoring kind 02", [](auto& l) { l[0].replace(81, 2, "02"); }, "scoring kind \"02\" is not one"},
    {"scoring kind blank", [](auto& l) { l[0].replace(81, 2, "  "); }, "scoring kind \"  \" is not one"},
    // Every version threshold: the rows its files lack taken out, and one
    // line too few in the undo section its steps are regrouped in.
    {"version 0303 history of 28 tableau rows",
     [](auto& l) {
       l[0].replace(3, 4, "0303");
       l.erase(l.begin() + 59, l.begin() + 87);
       l.erase(l.begin() + static_cast<std::ptrdiff_t>(sectionLine(l, "[UNDO - Piles]")));
     },
     "as its version has them"},
    {"version 0529 history of 28 tableau rows",
     [](auto& l) {
       l[0].replace(3, 4, "0529");
       // The later rows go first, because taking out 59 to 70 would move them up by twelve. These
       // six are reserves 11 to 16, and the next erase removes tableau piles 29 to 40, which
       // leaves 28.
       l.erase(l.begin() + 81, l.begin() + 87);
       l.erase(l.begin() + 59, l.begin() + 71);
       // The history was written with 40 rows a step. One line less makes the count odd, whatever
       // the number of steps, so it cannot be a multiple of 28.
       l.erase(l.begin() + static_cast<std::ptrdiff_t>(sectionLine(l, "[UNDO - Piles]")));
     },
     "not a whole number of steps of 28"},
    {"version 0919 history of 10 reserve rows",
     [](auto& l) {
       l[0].replace(3, 4, "0919");
       l.erase(l.begin() + 81, l.begin() + 87);
       // 16 rows for each step less one is an odd number, which 10 cannot divide.
       l.erase(l.begin() + static_cast<std::ptrdiff_t>(sectionLine(l, "[UNDO - Reserves]")));
     },
     "not a whole number of steps of 10"},
    {"version 1300 history of 12 reserve rows",
     [](auto& l) {
       l[0].replace(3, 4, "1300");
       // Takes out reserves 13 to 16, leaving the 12 this version has.
       l.erase(l.begin() + 83, l.begin() + 87);
       l.erase(l.begin() + static_cast<std::ptrdiff_t>(sectionLine(l, "[UNDO - Reserves]")));
     },
     "not a whole number of steps of 12"},
    {"version 1300 over rows of the current one", [](auto& l) { l[0].replace(3, 4, "1300"); },
     "as its version has them"},
};

TEST_F(SavedFileTest, ADamagedFileNamesWhatIsWrongAndTheRunningGameGoesOn) {
  const std::vector<std::string> good = fileLines(path_);
  run("stock\n");  // the running game is not the saved one
  const TRunningGame running = TRunningGame::now();
  ASSERT_TRUE(running.inProgress);
  for (const TDamage& d : kDamages) {
    SCOPED_TRACE(d.name);
    // A fresh copy for each entry, so that damages do not add up.
    std::vector<std::string> lines = good;
    d.damage(lines);
    const std::string path = writeLines("damaged.gam", lines);
    std::string error;
    // Refused, and not Over: the file could not be read as a game, while Over is the answer for a
    // good file whose game had ended.
    EXPECT_EQ(fnLoadSavedGame(path, error), TLoadOutcome::Refused);
    EXPECT_NE(error.find(d.message), std::string::npos) << error;
    // The same snapshot serves all entries, so a trace left by any refused load shows up at once,
    // and under that entry's name.
    TRunningGame::now().expectUnchanged(running);
  }
  // The loader hands its reason back in error and shows no message itself.
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(SavedFileTest, AMissingFileIsRefused) {
  std::string error;
  EXPECT_EQ(fnLoadSavedGame(files_ / "none.gam", error), TLoadOutcome::Refused);
  // error holds the bare reason; fnReadErrorText puts the heading and the file's path in front of
  // it.
  EXPECT_EQ(fnReadErrorText(files_ / "none.gam", error),
            "Error in reading the file: " + (files_ / "none.gam") + "\r\rThe file cannot be read.");
}

// A header value that is not a number falls back as the fields before it
// were read: the score kept, the passes and directions not.
TEST_F(SavedFileTest, HeaderValuesThatAreNotNumbersFallBack) {
  std::vector<std::string> lines = fileLines(path_);
  // The score ends at column 88, right before the passes, so it is still read although this field
  // is not a number.
  lines[0].replace(89, 6, "******");  // passes
  lines[0].replace(103, 5, "*****");  // moves
  lines[0].replace(75, 6, "**:**:");  // clock
  lines[1].replace(68, 2, "xx");      // start rule of foundation 2
  TSavedGame game;
  std::string error;
  ASSERT_TRUE(fnParseSavedGame(lines, game, error)) << error;
  EXPECT_EQ(game.score, fnStrToInt(fnReadCfgField(m_Score)));
  EXPECT_FALSE(game.passes);
  EXPECT_EQ(game.pileDirs1, 0);
  EXPECT_EQ(game.moves, 0);
  EXPECT_EQ(game.undos, 0);
  EXPECT_EQ(game.seconds, 0);
  EXPECT_EQ(game.startRules[0], 1);
  EXPECT_FALSE(game.startRules[1]);
}

// Files of older versions: the rows and undo rows they lack come in empty.
struct TOldVersion {
  const char* version;
  std::vector<std::pair<int, int>> rowsTakenOut;     // [first, last) from the end backwards
  // The section is an index into the markers in olderFile: 2 is the tableau and 3 the reserves. A
  // section not listed keeps all its rows.
  std::vector<std::pair<int, size_t>> undoRowsKept;  // section, rows of each step kept
  bool withHistory;
  // Version 0300 has 90 characters instead of 98: four start rules of two characters fewer,
  // matching the four foundation rows taken out of its board.
  size_t namesLength;
};

// Takes the lines by value and cuts its own copy, so the caller can use the current file again for
// the next version.
std::vector<std::string> olderFile(std::vector<std::string> lines, const TOldVersion& old) {
  lines[0].replace(3, 4, old.version);
  lines[1].resize(old.namesLength);
  const char* markers[] = {"[UNDO - Stock]", "[UNDO - Foundations]", "[UNDO - Piles]", "[UNDO - Reserves]"};
  const size_t perStep[] = {3, 16, 40, 16};
  for (const auto& [section, kept] : old.undoRowsKept) {
    // Looked up anew for each section, because cutting one moves those after it.
    const size_t first = sectionLine(lines, markers[section]);
    // Runs on to the next marker. Empty rows do no harm: index 0 of an empty std::string gives the
    // null character, which is not a bracket.
    size_t end = first;
    while (end < lines.size() && lines[end][0] != '[') ++end;
    std::vector<std::string> keep;
    // The remainder is the row's place within its step. With 28 of 40 tableau rows kept, 0 to 27
    // stay, 28 to 39 are dropped, and row 40 is the first of the next step.
    for (size_t i = first; i < end; ++i)
      if ((i - first) % perStep[section] < kept) keep.push_back(lines[i]);
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.begin() + static_cast<std::ptrdiff_t>(end));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(first), keep.begin(), keep.end());
  }
  for (const auto& [first, last] : old.rowsTakenOut) lines.erase(lines.begin() + first, lines.begin() + last);
  return lines;
}

TEST_F(SavedFileTest, OlderVersionsReadAsTheCurrentOne) {
  const std::vector<std::string> current = fileLines(path_);
  TSavedGame expected;
  std::string error;
  ASSERT_TRUE(fnParseSavedGame(current, expected, error)) << error;
  const TOldVersion versions[] = {
      {"1300", {{83, 87}}, {{3, 12}}, true, 98},
      {"0919", {{81, 87}}, {{3, 10}}, true, 98},
      {"0529", {{81, 87}, {59, 71}}, {{3, 10}, {2, 28}}, true, 98},
      {"0519", {{81, 87}, {59, 71}, {67, 69}}, {{3, 8}, {2, 28}}, true, 98},
      {"0303", {{81, 87}, {59, 71}, {67, 69}}, {{3, 8}, {2, 28}}, true, 98},
      {"0302", {{81, 87}, {59, 71}, {67, 69}, {52, 54}}, {}, false, 98},
      {"0300", {{81, 87}, {59, 71}, {67, 69}, {52, 54}, {47, 52}, {23, 27}}, {}, false, 90},
  };
  for (const TOldVersion& old : versions) {
    SCOPED_TRACE(old.version);
    TSavedGame game;
    ASSERT_TRUE(fnParseSavedGame(olderFile(current, old), game, error)) << error;
    // The boards can be equal because Klondike leaves empty the rows taken out: it has seven
    // tableau piles, four foundations and no reserves.
    EXPECT_EQ(game.board, expected.board);
    EXPECT_EQ(game.startRules, expected.startRules);
    EXPECT_EQ(game.score, expected.score);
    if (old.withHistory) {
      EXPECT_EQ(game.undo, expected.undo);
      EXPECT_EQ(game.undoLog, expected.undoLog);
    } else {
      // Nothing was cut from the history for these versions, so the file still carries its
      // sections, and the reader has to pass over them.
      for (const auto& section : game.undo) EXPECT_TRUE(section.empty());
      EXPECT_EQ(game.undoLog, "");
    }
  }
}

}  // namespace
