// Every script of tests/play played move by move with the mouse in the
// program's window: after each move the table's picture is the one a full
// repaint of the same board draws. A pile drawn again in the wrong place, a
// card left where none lies, a mark a move wiped or drew alone shows up as
// differing pixels.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "app/front_end.h"
#include "core/platform/folders.h"
#include "core/state.h"
#include "engine/game/end_game.h"
#include "engine/game/engine_reset.h"
#include "program/script_moves.h"
#include "program/whole_drawing.h"

namespace {

// Every box of a game's end is closed: a message by its first button, any
// other window as its Cancel would; no box deals a game of its own.
void closeBox(QWidget* box) {
  if (auto* message = qobject_cast<QMessageBox*>(box)) {
    QAbstractButton* ok = message->button(QMessageBox::Ok);
    return (ok ? ok : message->buttons().first())->click();
  }
  ProgramFixture::cancel(box);
}

std::deque<ProgramFixture::TAnswer> closeBoxes() { return std::deque<ProgramFixture::TAnswer>(16, closeBox); }

// A script longer than this many moves is a case of its own, which CTest
// runs as an entry of its own beside the shards of the others.
constexpr size_t kLongScript = 1000;

struct TScriptPart {
  std::string script;
  size_t moves = 0;  // after the game and deal lines
  std::string name;
};

std::vector<TScriptPart> scripts(bool longOnes) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(kPlayScripts, error))
    if (entry.path().extension() == ".play") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  std::vector<TScriptPart> parts;
  for (const std::string& script : names) {
    const size_t moves = fnPlayScriptLines(script).size() - 2;
    if ((moves > kLongScript) != longOnes) continue;
    // The stem with "-" made "_": the build names the entries of the long ones so.
    std::string name = script.substr(0, script.size() - 5);
    std::replace(name.begin(), name.end(), '-', '_');
    parts.push_back({script, moves, name});
  }
  return parts;
}

void PrintTo(const TScriptPart& part, std::ostream* out) { *out << part.script << ", " << part.moves << " moves"; }

// One program for every case of a process: a start costs as much as a
// hundred moves. Each case deals its own game in it, as a player would.
class SharedProgram : public ProgramFixture {
 public:
  void SetUp() override {
    ProgramFixture::SetUp();
    setenv("XDG_DATA_HOME", (sharedHome() / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (sharedHome() / "config").c_str(), 1);
    if (sharedProgram()) {
      program_ = std::move(sharedProgram());
      answerNext(closeBoxes());
      if (fnGetStateFlag(sfGameInProgress)) fnEndGame();
      ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
      settle();
    } else {
      ASSERT_NO_FATAL_FAILURE(startProgram());
    }
    // The scripts were played with autoplay off, unless one turns it on: a
    // card autoplay took would leave a later line of the script without it.
    // The player's choice "off at the start of each game" deals so.
    fnCfgWriteString("Preference", "AutoPlay_All_Games", "3");
    MainGame.m_AutoPlayMode = 3;
    // No question before a game is left, and no flight or sound to wait for.
    fnWriteCfgField(m_ConfirmQuitGame, "N");
    fnWriteCfgField(m_DealAnimation, "N");
    fnWriteCfgField(m_CardsAnimate, "N");
    fnWriteCfgField(m_SoundsEnabled, "N");
    // A won game's end neither celebrates for half a minute nor asks.
    fnCfgWriteInteger("Preference", "Winning_Animations_Time", 0);
    fnCfgWriteString("Preference", "Show_Game_Won_Dialog_Box", "N");
    answerNext(closeBoxes());
  }
  void TearDown() override {
    sharedProgram() = std::move(program_);
    ProgramFixture::TearDown();
  }
  static void SetUpTestSuite() { fnResetEngine(); }
  static void TearDownTestSuite() {
    sharedProgram().reset();
    fnSetProgramFolder("");
    fnStopFrontEnd();
    fnResetEngine();
  }

 private:
  static std::unique_ptr<TProgram>& sharedProgram() {
    static std::unique_ptr<TProgram> program;
    return program;
  }
  static TTempFolder& sharedHome() {
    static TTempFolder home;
    return home;
  }
};

class SteppedDrawing : public SharedProgram, public ::testing::WithParamInterface<TScriptPart> {};

TEST_P(SteppedDrawing, EveryMoveDrawsWhatAFullRepaintDraws) {
  const TScriptPart& part = GetParam();
  const std::vector<std::string> lines = fnPlayScriptLines(part.script);
  ASSERT_NO_FATAL_FAILURE(dealScript(lines));
  EXPECT_EQ(differenceFromWholeDrawing(table()), "") << "as dealt";
  for (size_t i = 0; i < part.moves; ++i) {
    const std::string& line = lines[i + 2];
    if (!playScriptMove(*this, line)) break;
    // A repaint draws nothing of a game that is over; autoplay may end a
    // game before its script does.
    if (!fnGetStateFlag(sfGameInProgress)) break;
    EXPECT_EQ(differenceFromWholeDrawing(table()), "") << "after move " << i + 1 << ": " << line;
  }
}

const auto byName = [](const ::testing::TestParamInfo<TScriptPart>& info) { return info.param.name; };
INSTANTIATE_TEST_SUITE_P(Scripts, SteppedDrawing, ::testing::ValuesIn(scripts(false)), byName);
INSTANTIATE_TEST_SUITE_P(LongScript, SteppedDrawing, ::testing::ValuesIn(scripts(true)), byName);

// Chosen cards keep their marks while the stock turns: Counting House 4, its
// queen, four and seven pressed, then the stock. Each card is pressed where
// the table's press finds it, wherever the layout puts its pile.
QPoint pointShowing(const QWidget& table, const std::string& pile, int card) {
  for (int y = 2; y < table.height(); y += 4)
    for (int x = 2; x < table.width(); x += 4) {
      const TPileHit hit = fnPileAtPoint(x, y, false);
      if (hit.pileName == pile && hit.card == card) return {x, y};
    }
  ADD_FAILURE() << "the table shows card " << card << " of " << pile << " nowhere";
  return {};
}

class ChosenCardsDrawing : public SteppedDrawing {};

TEST_P(ChosenCardsDrawing, AStockPressKeepsTheMarksOfTheChosenCards) {
  ASSERT_NO_FATAL_FAILURE(dealScript({"game \"Counting House\"", "deal 4"}));
  const struct {
    const char* pile;
    int n;  // from the bottom, gaps not counted; 0 the top
    int card;
  } chosen[] = {{"Dest3", 0, 12}, {"Fila1", 2, 17}, {"Fila1", 3, 33}};
  for (const auto& c : chosen) {
    ASSERT_EQ(scriptPressedCard(c.pile, c.n), c.card) << c.pile;
    scriptClick(*this, pointShowing(table(), c.pile, c.card));
    EXPECT_EQ(differenceFromWholeDrawing(table()), "") << "after card " << c.card;
  }
  ASSERT_TRUE(playScriptMove(*this, "stock"));
  EXPECT_EQ(differenceFromWholeDrawing(table()), "") << "after the stock";
}

INSTANTIATE_TEST_SUITE_P(Scripts, ChosenCardsDrawing,
                         ::testing::Values(TScriptPart{"counting-house-win.play", 0, "counting_house_4"}), byName);

// A pile that moves over or off what a game writes on the table (a total,
// plus signs, pile numbers) leaves the writing as a full repaint shows it:
// the writing lies over the piles, and a move draws it again where it draws
// them. A desktop's large font brings the writing over the cards.
struct TMarkedTable {
  const char* name;
  std::vector<std::string> lines;  // the game, its deal and the moves
  int fontPoints = 0;              // 0: the desktop's font
};

void PrintTo(const TMarkedTable& table, std::ostream* out) { *out << table.name; }

class MarkedTables : public SharedProgram, public ::testing::WithParamInterface<TMarkedTable> {
 public:
  void TearDown() override {
    if (font_) QApplication::setFont(*font_);
    SharedProgram::TearDown();
  }

 protected:
  void choose(const TMarkedTable& table) {
    font_ = QApplication::font();
    if (table.fontPoints > 0) {
      QFont large = *font_;
      large.setPointSize(table.fontPoints);
      QApplication::setFont(large);
    }
  }

 private:
  std::optional<QFont> font_;
};

TEST_P(MarkedTables, AMoveKeepsTheWritingAFullRepaintShows) {
  const TMarkedTable& table = GetParam();
  choose(table);
  ASSERT_NO_FATAL_FAILURE(dealScript(table.lines));
  EXPECT_EQ(differenceFromWholeDrawing(this->table()), "") << "as dealt";
  for (size_t i = 2; i < table.lines.size(); ++i) {
    const std::string& line = table.lines[i];
    ASSERT_TRUE(playScriptMove(*this, line)) << line;
    ASSERT_TRUE(fnGetStateFlag(sfGameInProgress)) << line;
    EXPECT_EQ(differenceFromWholeDrawing(this->table()), "") << "after " << line;
  }
}

const TMarkedTable kMarkedTables[] = {
    // The total to make grows down over the foundations.
    {"five_digits_large_font", {"game 104", "deal 1", "drop Fila10 1 foundation 1", "drop Fila1 1 foundation 2"}, 24},
    // The plus signs between the cards grow over their edges.
    {"four_sums_large_font", {"game 105", "deal 1", "press Fila1", "press Fila9", "press Fila2", "press Fila13"}, 24},
    // The numbers of the lower row lie on the piles above them; a drop the
    // rules refuse draws the dragged pile again.
    {"clock_refused_drop", {"game 85", "deal 70", "drop Fila13 1 tableau 8", "drop Fila8 1 tableau 1"}},
};

INSTANTIATE_TEST_SUITE_P(Scripts, MarkedTables, ::testing::ValuesIn(kMarkedTables),
                         [](const ::testing::TestParamInfo<TMarkedTable>& info) { return info.param.name; });

}  // namespace
