#pragma once
// The cribbage square's score sheet: each row's and column's counts, their
// totals and the grand total. It opens where the player left it last time.
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "core/platform/advanced_form.h"
#include "special/cribbage_view.h"

class TCribbageCountGrid;

class TfrmCribbage_Square : public C_TAdvancedForm {
 public:
  explicit TfrmCribbage_Square(QWidget* owner = nullptr);
  ~TfrmCribbage_Square() override;
  void showScore(const TCribbageSquareScore& score);
  // Places the sheet at its saved place, kept a third on the screen.
  void RestorePosition();
  void SavePosition();

  QPushButton* btnOK = nullptr;
  QLabel* lbl_Tot = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

 private:
  std::unique_ptr<TCribbageCountGrid> grid_;
  std::array<QLabel*, 8> lineTotals_{};
};

// Where a sheet of this size goes on a screen: the saved place, centred when
// there is none, pulled back so that a third of it stays visible.
QPoint fnCribbageSheetPlace(int savedLeft, int savedTop, QSize sheet, QSize screen);
