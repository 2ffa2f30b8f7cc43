#pragma once
// "Show a legal move" and the demonstration's search. Neither has a move
// generator of its own: the search sets MainGame.m_TutorState (1 a hint, on
// a copy of the game; 3 the demonstration) and drives the engine's own moves
// in a fixed order; the engine announces each move it could make through the
// tutor port, and for a hint stops there, for the demonstration makes it.
#include <string>

// What the search asks of the window. The defaults are headless: nothing is
// drawn and the stock is pressed through the engine.
class TTutorScreen {
 public:
  virtual ~TTutorScreen() = default;
  // An arrow from (x1, y1) to (x2, y2) over the table, in window coordinates.
  virtual void drawArrow(int x1, int y1, int x2, int y2) {}
  // The demonstration describes the move it is about to make.
  virtual void describeDemoMove(const std::string& text) {}
  // The demonstration's move count.
  virtual void showDemoMoves(int moves) {}
  // The hint or the demonstration ended: the arrow goes, the commands and
  // the clock come back.
  virtual void tutorEnded() {}
  // A left press on stock slot 0 (the stock) or 2 (the second stock), and
  // on the place of tableau pile index's next card; true when it made a move.
  virtual bool pressStock(int slot);
  virtual bool pressTableauNextPlace(int index) { return false; }
};

enum class TTutorMode { hint = 0, demonstration = 1 };

// Installs the tutor with its screen (not owned; nullptr: headless) as the
// engine's tutor port.
void fnInstallTutor(TTutorScreen* screen);
void fnRemoveTutor();

// Finds one move (and in the demonstration plays it); false when none is
// left: "No other moves." for a hint, "End of the Game Demo" for the
// demonstration, and the history starts again.
bool fnDemoStep(TTutorMode mode);

// Without force only a shown hint ends; with force the demonstration too.
void fnStopDemo(bool force);

// "Show a legal move".
void fnSuggestMove();

inline constexpr char kNoOtherMoves[] = "No other moves.";
inline constexpr char kEndOfDemo[] = "End of the Game Demo";
// Said instead of looking, where the game offers no hints.
inline constexpr char kNoHintsInGame[] = "This game has no hints.";
