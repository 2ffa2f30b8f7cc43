/*
 * Lets the tutor play the dealt game step by step and compares the cards on the board with those
 * of the start after each counted move. fnRunDemo does this for both commands: it installs a tutor
 * for its own duration, counts the cards, then steps the run until it stops, a fault shows or the
 * cap is reached. MainGame.m_DemoMoves is the counter shared with the run. A single demonstration
 * needs a game in progress, while the tally deals each number itself and ends what is left
 * unfinished.
 */
#include "corvanta-play/play_demo.h"

#include <map>
#include <ostream>
#include <sstream>

#include "core/cfg_register.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "corvanta-play/game_start.h"
#include "engine/board/board_snapshot.h"
#include "engine/board/main_game.h"
#include "engine/deal/deal_number.h"
#include "engine/game/end_game.h"
#include "engine/rules/rule_params.h"
#include "tutor/demo_run.h"
#include "tutor/hint_history.h"
#include "tutor/tutor.h"

namespace {

// Every card code on the board with how often it lies there.
std::map<int, int> cardsOnBoard() {
  // An item starts with its card code in three characters. One that does not read as a number, or
  // is not above 0, is left out of the count.
  TBoardSnapshot rows;
  fnPilesToStrings(rows);
  std::map<int, int> seen;
  for (const std::string& row : rows)
    for (size_t at = 0; at + kSnapshotItemWidth <= row.size(); at += kSnapshotItemWidth)
      if (const int code = fnStrToIntDef(row.substr(at, 3), 0); code > 0) ++seen[code];
  return seen;
}

// Empty when the counts agree. The loop finds a dealt card that is lost or doubled: card 5 dealt
// once and now gone reads as "lies 0 times".
std::string conservationFault(const std::map<int, int>& dealt, int move) {
  const std::map<int, int> now = cardsOnBoard();
  if (now == dealt) return {};
  for (const auto& [code, count] : dealt)
    if (now.count(code) == 0 || now.at(code) != count)
      return "after move " + std::to_string(move) + " card " + std::to_string(code) + " lies " +
             std::to_string(now.count(code) ? now.at(code) : 0) + " times";
  // Every dealt code has kept its count, so the difference must be a code that was not there at
  // the start.
  return "after move " + std::to_string(move) + " a card appeared that was not dealt";
}

// The tutor answers the engine only while the driver plays a demonstration.
class TTutorScope {
 public:
  // The tutor is installed with the address of screen_, so the scope must outlive its use; the
  // destructor removes the tutor before the member goes.
  TTutorScope() { fnInstallTutor(&screen_); }
  ~TTutorScope() { fnRemoveTutor(); }
  TTutorScreen& screen() { return screen_; }

 private:
  TTutorScreen screen_;
};

std::string dealNumber(long number) {
  fnWriteCfgField(m_DealNumber, fnNormalizeDealNumber(std::to_string(number)));
  std::string error;
  return fnStartHeadlessGame(error) ? std::string() : error;
}

}  // namespace

TDemoOutcome fnRunDemo() {
  TTutorScope tutor;
  // The program's tutor hears every new deal and forgets the moves it showed;
  // the driver's listens only while it demonstrates.
  if (MainGame.m_DemoMoves == 0) fnResetHintHistory(true);
  TDemoOutcome outcome;
  const std::map<int, int> dealt = cardsOnBoard();
  // Started before the first step to notice an end in any of them. fnLastGameWon alone could still
  // speak of an earlier game.
  const TGameWatch watch;
  TDemoRun run;
  run.begin();
  while (outcome.moves < kDemoMoveCap) {
    const bool goesOn = run.step(tutor.screen());
    // A step that did not raise the counter is not checked. The last move is, because this comes
    // before goesOn ends the loop.
    if (MainGame.m_DemoMoves > outcome.moves) {
      outcome.moves = MainGame.m_DemoMoves;
      outcome.fault = conservationFault(dealt, outcome.moves);
      if (!outcome.fault.empty()) break;
    }
    if (!goesOn) break;
  }
  // A run that ends by itself on move 3000 counts as capped too. If it was also won, `demo` prints
  // just won, while the tally counts it in both sums.
  outcome.capped = outcome.moves >= kDemoMoveCap;
  MainGame.m_TutorState = kTutorNone;
  outcome.won = watch.gameEnded() && fnLastGameWon();
  return outcome;
}

std::string fnPlayDemo(TPlaySession& session, const std::string& argument) {
  if (!session.dealt) return "no game dealt";
  if (!argument.empty()) return "demo takes no argument";
  if (!fnGetStateFlag(sfGameInProgress)) return "the game is over";
  const TDemoOutcome outcome = fnRunDemo();
  if (!outcome.fault.empty()) return outcome.fault;
  session.out << "demo " << outcome.moves << " moves "
              << (outcome.won      ? "won"
                  : outcome.capped ? "capped"
                                   : "stopped")
              << "\n";
  return {};
}

std::string fnPlayDemoTally(TPlaySession& session, const std::string& argument) {
  if (session.gameCode < 0) return "no game chosen";
  std::istringstream in(argument);
  long first = 0;
  long last = 0;
  if (!(in >> first >> last) || first < 1 || last < first) return "demotally needs FIRST LAST game numbers";
  int won = 0;
  int capped = 0;
  for (long number = first; number <= last; ++number) {
    if (std::string error = dealNumber(number); !error.empty()) return error;
    session.dealt = true;
    const TDemoOutcome outcome = fnRunDemo();
    if (!outcome.fault.empty()) return "deal " + std::to_string(number) + ": " + outcome.fault;
    won += outcome.won ? 1 : 0;
    capped += outcome.capped ? 1 : 0;
    // A demonstration that stopped short leaves its game running; it is ended before the next
    // number is dealt.
    if (fnGetStateFlag(sfGameInProgress)) fnEndGame();
  }
  session.out << "demotally " << session.gameCode << " " << first << "-" << last << " won " << won << " of "
              << last - first + 1 << " capped " << capped << "\n";
  return {};
}
