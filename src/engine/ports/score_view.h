#pragma once
// What the score and the win check ask of the main window besides the table:
// the score label, the series total, the boxes they show and pending paints.
// The shell installs the windowed implementation; the default shows the
// boxes through the message service and leaves the rest alone.
#include <string>

class TScoreView {
 public:
  virtual ~TScoreView() = default;
  // The score label shows score and repaints at once.
  virtual void showScore(const std::string& score) {}
  // The series window shows the total of the series in progress.
  virtual void updateSeriesScorePanel() {}
  // A box with an OK button; the windowed one shows caption as its title.
  virtual void showMessageBox(const std::string& caption, const std::string& text);
};

// Installs a view (nullptr puts the default back). Not owned.
void fnSetScoreView(TScoreView* view);
TScoreView& fnScoreView();
