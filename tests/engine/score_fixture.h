/*
 * Lets a test lay out a small board, run the score code and read back both the stored score and
 * the calls it made. SetUp presets the configuration, state and rules and installs the fakes
 * behind the engine's ports; TearDown takes them out again before the fixture is destroyed. The
 * recording fakes share one log, so calls made through different ports can be compared in their
 * true order. Piles are written as words, which lay turns into the engine's pile strings.
 */
#pragma once
// Tiny boards written as card texts, the special-game hooks and score views
// replaced by recording fakes, and the state the score reads set to known values.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/game/score.h"
#include "engine/ports/score_view.h"
#include "engine/ports/shell_services.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/table_view.h"

// Every call the fakes see, in order.
using TCallLog = std::vector<std::string>;

// The defaults describe a game that is not won, so a test sets just the answer it is about.
struct TFakeAnswers {
  bool topSumNinetyOne = false;
  int gridRuns = 0;
  int forgetMeNotMatches = 0;
  int sequenceLength = 0;
  bool groupSumsWon = false;
  bool fiveFoundationSumWon = false;
  bool magicSquareWon = false;
  // The Code82ReserveLeft board leaves this value alone and expects -104 as its score.
  int tableauCardsScore = -104;
};

class TFakeSpecialGames : public TSpecialGameHooks {
 public:
  explicit TFakeSpecialGames(TCallLog& log) : log_(log) {}
  TFakeAnswers answers;
  std::vector<std::pair<std::string, int>> tenCountGroups;

  bool isTopSumNinetyOne() override { return answers.topSumNinetyOne; }
  int countGridRuns() override { return answers.gridRuns; }
  int countForgetMeNotMatches() override { return answers.forgetMeNotMatches; }
  int sequenceLength() override { return answers.sequenceLength; }
  // The hooks report different winning scores (48, 23 and the rule's special value), so the stored
  // score shows which one was asked.
  bool checkGroupSums(int& score) override { return check(answers.groupSumsWon, 48, score); }
  bool checkFiveFoundationSum(int& score) override { return check(answers.fiveFoundationSumWon, 23, score); }
  bool checkMagicSquare(int& score) override {
    return check(answers.magicSquareWon, RuleParams[rpSpecialValue], score);
  }
  int scoreTableauCards() override { return answers.tableauCardsScore; }
  // One point per card of the group, so totals show how the groups were cut.
  int tenCountPartialScore(const std::string& group, int width) override {
    tenCountGroups.emplace_back(group, width);
    // "00110021" at width 4 and "041051" at width 3 both count as two cards. The width must not be
    // 0.
    return static_cast<int>(group.size()) / width;
  }
  void drawFoundationNextCards() override { log_.push_back("foundation next cards"); }
  void drawNextRankCaption() override { log_.push_back("next rank caption"); }
  void drawJokerValues() override { log_.push_back("joker values"); }

 private:
  static bool check(bool won, int wonScore, int& score) {
    // The score is written on a loss as well, so the caller's earlier value does not survive
    // either way.
    score = won ? wonScore : -52;
    return won;
  }
  TCallLog& log_;
};

class TRecordingScoreView : public THeadlessScoreView {
 public:
  explicit TRecordingScoreView(TCallLog& log) : log_(log) {}
  void showScore(const std::string& score) override { log_.push_back("label " + score); }
  void updateSeriesScorePanel() override { log_.push_back("series total"); }
  void showMessageBox(const std::string& caption, const std::string& text) override {
    log_.push_back("box " + caption + ": " + text);
  }

 private:
  TCallLog& log_;
};

class TScoreRecordingShell : public THeadlessShell {
 public:
  explicit TScoreRecordingShell(TCallLog& log) : log_(log) {}
  void refreshWindows() override { log_.push_back("refresh"); }

 private:
  TCallLog& log_;
};

class TRecordingTableView : public TTableView {
 public:
  explicit TRecordingTableView(TCallLog& log) : log_(log) {}
  void drawColumnSums() override { log_.push_back("column sums"); }
  void paintChosenBackground() override { log_.push_back("background"); }
  void copyBufferToForm() override { log_.push_back("copy to window"); }

 private:
  TCallLog& log_;
};

class ScoreTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    fnInitCfgRegister();
    // "01" is the kind under which fnDefaultScore counts; with "02" the tests expect 0.
    fnWriteCfgField(m_ScoreKind, "01");
    // A mark rather than a real score: games whose score must be left alone, such as codes 9 and
    // 59, are expected to still show 777.
    fnWriteCfgField(m_Score, "777");
    StateFlags.fill(false);
    StateInts.fill(0);
    MainGame.m_TurnDownCount = 0;
    // Code 74 scores its columns only on a drawn table, so the tests start with one.
    MainGame.m_bTableDrawn = 1;
    // This gives the usual start of -52, one point off for each card; a test with another deck
    // overwrites it.
    RuleParams[rpCardCount] = 52;
    // The engine keeps pointers to members of this fixture, so TearDown has to clear them before
    // the fixture goes.
    fnSetSpecialGameHooks(&specials);
    fnSetScoreView(&scoreView);
    fnSetTableView(&tableView);
    fnSetShellServices(&shell);
    fnSetMessageService(&messages);
  }
  void TearDown() override {
    fnSetSpecialGameHooks(nullptr);
    fnSetScoreView(nullptr);
    fnSetTableView(nullptr);
    fnSetShellServices(nullptr);
    fnSetMessageService(nullptr);
    // A test may have pointed this at a vector of its own, which no longer exists once the test
    // body has ended.
    fnSetScoreUndoStock(nullptr);
    StateFlags.fill(false);
    StateInts.fill(0);
    MainGame.m_bTableDrawn = 0;
    BoardTest::TearDown();
  }

  // "QH" is the Queen of hearts (suits H D C S, ranks A 2-9 T J Q K), "--" a
  // gap; a trailing "*" lays the card face down.
  static std::string lay(const std::string& cards) {
    static const std::string kRanks = "A23456789TJQK";
    static const std::string kSuits = "HDCS";
    std::istringstream in(cards);
    std::string token;
    std::string pile;
    while (in >> token) {
      if (token == "--") {
        pile += "000";
        continue;
      }
      const auto rank = kRanks.find(token[0]);
      const auto suit = kSuits.find(token[1]);
      EXPECT_TRUE(rank != std::string::npos && suit != std::string::npos) << token;
      // Codes run from 1 to 52, suit by suit: QH is 0 * 13 + 11 + 1 = 12 and AS is 3 * 13 + 0 + 1
      // = 40.
      const int code = static_cast<int>(suit * 13 + rank + 1);
      // The face is set by card code, not by place in the pile, so a card laid twice is face down
      // in both places.
      if (token.size() > 2 && token[2] == '*') fnSetCardFace(CardTable, code, "0");
      pile += fnCardCodeText(code);
    }
    return pile;
  }
  // Lays piles from pile 1 on and makes them the piles in use.
  static void layGroup(TPileGroup& group, int countParam, const std::vector<std::string>& piles) {
    // Piles beyond the list are not cleared; the count set below merely takes them out of use.
    for (size_t i = 0; i < piles.size(); ++i) group[i] = lay(piles[i]);
    RuleParams[static_cast<size_t>(countParam)] = static_cast<int16_t>(piles.size());
  }

  // -9999 shows a field that holds no number.
  static int storedScore() { return fnStrToIntDef(fnReadCfgField(m_Score), -9999); }

  // Declared before the fakes that refer to it, so it is destroyed after them.
  TCallLog log;
  TFakeSpecialGames specials{log};
  TRecordingScoreView scoreView{log};
  TRecordingTableView tableView{log};
  TScoreRecordingShell shell{log};
  THeadlessMessages messages;
};
