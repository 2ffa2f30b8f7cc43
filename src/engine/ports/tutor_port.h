#pragma once
// What the engine tells the hint search and the demonstration while
// MainGame.m_TutorState is not 0: the move, stock press or turn-up it could
// make (each announced before the engine stops or makes it), and the history
// of hints that undo, redo, deals and moves cut. The shell installs the
// tutor; the default answers as if every hint was shown and allows every
// target.
#include <string>
#include <vector>

#include "engine/board/card_metrics.h"

class TTutorPort {
 public:
  virtual ~TTutorPort() = default;
  // Moving card (with the cards above it) to pile index of kind (3 the waste,
  // 4 tableau, 5 foundation, 6 reserve); false when the hint is filtered out
  // and the caller tries its next target.
  virtual bool showMoveHint(int card, int kind, int index, const TTableRect& dragged, const TTableRect& target) {
    return true;
  }
  // The selected cards of a pairing game, in press order, would leave the
  // table as a group; false when the hint is filtered out and the group
  // stays selected.
  virtual bool showGroupHint(const std::vector<int>& cards) { return true; }
  // A press on stock slot (0 the stock, 2 the second stock).
  virtual void showStockHint(int slot) {}
  // Turning up the top card of the named pile.
  virtual void showTurnUpHint(const std::string& pileName) {}
  // Forgets the hints shown; unless all, the last one is kept.
  virtual void resetHintHistory(bool all) {}
  // After a hint, the hinted card may only go to the hinted target.
  virtual bool isHintTargetAllowed(int card, int kind, int index) { return true; }
};

// Installs the tutor (nullptr puts the default back). Not owned.
void fnSetTutorPort(TTutorPort* port);
TTutorPort& fnTutorPort();
