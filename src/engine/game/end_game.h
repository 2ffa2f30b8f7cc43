#pragma once
// The end of a game, won or abandoned: the result settled, the clock
// stopped, every record written, a win celebrated, and the player led on.
#include <functional>
#include <string>

// False (and nothing done) when no game is in progress. While the player's
// input is handled (TEndGameAfterInput) the end waits: it returns false, the
// clock stops at once and automatic moves stop, and the records and windows
// of the end follow from fnEndWaitingGame once the handler has returned.
// True when the end led the player on: a won game, or a command chosen in a
// window of the end, which has run by then; also when the session's end has
// begun, so that the command that ended the game deals nothing.
bool fnEndGame();

// A box of the move that decides the game (its result, the rule that lost
// it): the end shows it once the game's end is journaled, before the end's
// own windows, so that nothing waits for the player with the game unwritten.
// With no game in progress to end it shows at once. The windows are
// refreshed after it.
void fnTellAtEnd(std::function<void()> box);

// A command chosen in a window of a game's end (a new game, a restart). It
// runs once that whole end has returned, never inside another box of it; at
// once when no end is running. The last choice of an end counts.
void fnRunAfterGameEnd(std::function<void()> command);

// Held by an action that ends the game as one of its steps (a change of
// player, the quit of a series, closing the game, leaving the program). A
// command chosen in a window of that end runs once the outermost action lets
// go, after the action's own steps; where nothing goes on after the action,
// the end's windows offer no command (fnEndOffersNextGame) and a choice is
// dropped.
class TEndInsideAction {
 public:
  enum class TAfter { chosenCommand, nothing };
  explicit TEndInsideAction(TAfter after = TAfter::chosenCommand);
  ~TEndInsideAction();
  TEndInsideAction(const TEndInsideAction&) = delete;
  TEndInsideAction& operator=(const TEndInsideAction&) = delete;
  // Lets go now: true when a command chosen in the end ran, so the player
  // has been led on.
  bool finish();

 private:
  bool closes_;
  bool finished_ = false;
};

// False while an end runs inside an action after which no game goes on.
bool fnEndOffersNextGame();

// A decided game's end waits for its input handler, or an end runs: the
// player's input acts on no game meanwhile.
bool fnEndPending();

// The move that decides a game, won or lost, stops its clock here, at the
// time it shows, before any box tells the result.
void fnStopClockAtDecision();
// A move has decided the running game, whose end may not have run yet.
bool fnGameDecided();

// Held while a press, a release or a key of the player is handled.
class TEndGameAfterInput {
 public:
  TEndGameAfterInput();
  ~TEndGameAfterInput();
  TEndGameAfterInput(const TEndGameAfterInput&) = delete;
  TEndGameAfterInput& operator=(const TEndGameAfterInput&) = delete;
};

// An end of a game waits for the input handler to return.
bool fnEndGameWaiting();
// Ends the game whose end waited, unless it has ended meanwhile.
void fnEndWaitingGame();
// A game starts: no end of an earlier one waits any longer, and nothing has
// decided it yet.
void fnForgetWaitingEnd();

// Whether a command may abandon the running game; an empty question asks
// "Quit this game?".
bool fnAskQuitGame(const std::string& question);

// What the routine that made a move (or an undo) does last: a won game, or
// one the score has lost, ends. True when the game ended.
bool fnEndGameIfOver();

// Each end of a game in progress counts one; loops that play on by
// themselves stop as soon as the game they began with has ended.
int fnGameSerial();

class TGameWatch {
 public:
  TGameWatch();
  bool gameEnded() const;

 private:
  int serial_;
};
