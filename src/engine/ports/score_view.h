#pragma once
// What the score and the win check ask of the main window besides the table:
// the score label, the series total, the boxes they show and pending paints.
// The program answers with the main window; THeadlessScoreView shows the
// boxes through the message service and leaves the rest alone.
#include <string>

class TScoreView {
 public:
  virtual ~TScoreView() = default;
  // The score label shows score and repaints at once.
  virtual void showScore(const std::string& score) = 0;
  // The series window shows the total of the series in progress.
  virtual void updateSeriesScorePanel() = 0;
  // A box with an OK button, caption as its title.
  virtual void showMessageBox(const std::string& caption, const std::string& text) = 0;
};

class THeadlessScoreView : public TScoreView {
 public:
  void showScore(const std::string&) override {}
  void updateSeriesScorePanel() override {}
  void showMessageBox(const std::string& caption, const std::string& text) override;
};

// Installs a view (nullptr puts the headless one back). Not owned.
void fnSetScoreView(TScoreView* view);
TScoreView& fnScoreView();
