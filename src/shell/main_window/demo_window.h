#pragma once
// "Game Demo": a small stay-on-top window that plays the current game one
// move every half second, counts the moves and says what each one does.
// Play, Pause and Stop only start or stop its timer, so a paused and resumed
// demonstration never runs one loop inside another.
#include <QDialog>
#include <QTimer>

#include "tutor/demo_run.h"

class QLabel;
class QPushButton;
class QToolButton;
class TTutorScreen;

// A dialog, not a bare widget, so that a skin dresses it as every other window.
class TfrmDemo : public QDialog {
 public:
  TfrmDemo(QWidget* owner, TTutorScreen& screen);

  // "Game Demo" and the Play button.
  void mnuTutorDemoClick();
  void tbPlayClick();
  void tbPauseClick();
  void tbStopClick();

  void describe(const QString& text);
  void showMoves(int moves);
  QLabel* description() const { return lblDescription; }
  QLabel* moveNumber() const { return lblMove; }
  QToolButton* playButton() const { return tbPlay; }
  QToolButton* pauseButton() const { return tbPause; }
  QToolButton* stopButton() const { return tbStop; }
  QPushButton* closeButton() const { return btnClose; }
  bool running() const { return timer_.isActive(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void step();
  void setLabelsEnabled(bool enabled);
  void LoadPosition();

  TTutorScreen& screen_;
  TDemoRun run_;
  QTimer timer_;
  bool placed_ = false;
  QToolButton* tbPlay;
  QToolButton* tbPause;
  QToolButton* tbStop;
  QLabel* Label1;
  QLabel* lblMove;
  QLabel* Label2;
  QLabel* lblDescription;
  QPushButton* btnClose;
};
