#pragma once
// The memory games' result window: for the game just ended, its start, the
// value of a match and of a miss, the matches and misses found and the total
// against the score to win, with a green or red mark for the result. Its
// buttons start a new deal, open another game or restart this one once the
// end of the game is through.
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <functional>

#include "core/platform/advanced_form.h"
#include "special/memory_games.h"

class TfrmMemoryEnd : public C_TAdvancedForm {
 public:
  explicit TfrmMemoryEnd(QWidget* owner = nullptr);
  void showResult(const TMemoryResult& result);
  // What a button asks for once the window has closed (0 none, 1 new, 2 open, 3 restart).
  int chosenCommand() const { return chosen_; }

  QStackedWidget* Notebook1 = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnNew = nullptr;
  QPushButton* btnOpen = nullptr;
  QPushButton* btnRestart = nullptr;

 private:
  int chosen_ = 0;
};

// Shows the window for the results of the memory games from now on; its
// buttons run these commands after the end of the game.
void fnInstallMemoryEndWindow(QWidget* owner, std::function<void()> newGame, std::function<void()> openGame,
                              std::function<void()> restartGame);
