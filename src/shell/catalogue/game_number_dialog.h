#pragma once
// "Select a game number": a game and a game number chosen on one of three
// pages (typed or recent, a game played before, a number lost and never won)
// and dealt with "Play this game".
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include "core/platform/advanced_form.h"
#include "core/platform/sort_grid.h"

class TfrmSelectGameNumber : public C_TAdvancedForm {
  Q_OBJECT
 public:
  explicit TfrmSelectGameNumber(QWidget* owner = nullptr);

  QTabWidget* TabbedNotebook1;
  QComboBox* cboNumbers;
  QComboBox* cboGames;
  TSortGrid* stgPrevious;
  QComboBox* cboGamesLost;
  TSortGrid* stgLostGames;
  QPushButton* btnViewLog;
  QPushButton* btnOk;
  QPushButton* btnAnnulla;

  void FillPrevious();
  void FillLost();
  void btnOkClick();
  // How often the log was read (the previous games are read once).
  int m_LogReads = 0;

 private:
  void pageChanged(int page);
};

// The menu command: the dialog shown modally; it starts the game itself.
void fnRunGameNumberDialog();
