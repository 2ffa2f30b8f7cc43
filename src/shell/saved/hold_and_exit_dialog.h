#pragma once
// Asked when the main window closes during a game: hold the game for the next
// start, end it as a loss, or stay.
#include <QLabel>
#include <QPushButton>

#include "core/platform/advanced_form.h"

class TfrmHoldAndExit : public C_TAdvancedForm {
  Q_OBJECT
 public:
  explicit TfrmHoldAndExit(QWidget* owner = nullptr);

  QPushButton* btnSave;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  // Set only by "Cancel".
  bool m_bCancelled = false;

 protected:
  // Escape is Cancel; only the close box posts the loss.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void holdAndClose();
};

// Shows the dialog modally; true when the player cancelled the close.
bool fnAskHoldAndExit(QWidget* owner);
