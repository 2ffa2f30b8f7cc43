#pragma once
// "Game information": the current game's results for the current player and
// for all players, the best scores, the published chance of winning and the
// move counts of the game in progress.
#include <QLabel>
#include <QPushButton>
#include <map>
#include <string>

#include "catalogue/about_game_texts.h"
#include "core/platform/advanced_form.h"

class TfrmAboutGame : public C_TAdvancedForm {
  Q_OBJECT
 public:
  // Filled entirely here from the current game and player.
  explicit TfrmAboutGame(QWidget* owner = nullptr);
  // The label of that object name ("lblCUGamesWon"); nullptr when none.
  QLabel* label(const QString& name) const;
  QPushButton* btnCancel;

 private:
  void fill(const TAboutGameTexts& texts);
};

// The input of the window for the current game and player.
TAboutGameInput fnCurrentAboutGameInput();
// The command: refused with a message while statistics are switched off.
void fnShowGameInformation();
