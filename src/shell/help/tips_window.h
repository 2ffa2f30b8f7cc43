#pragma once
// Tip of the day: one tip at a time, paged forward and back; the page and the
// start-up choice are kept in the preferences when the window closes.
#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>

#include "core/platform/advanced_form.h"

class TfrmTips : public C_TAdvancedForm {
  Q_OBJECT
 public:
  explicit TfrmTips(QWidget* owner = nullptr);
  ~TfrmTips() override;

  QStackedWidget* Notebook1;
  QPushButton* btnClose;
  QPushButton* btnNext;
  QPushButton* btnPrevious;
  QCheckBox* chkStartup;

 protected:
  void done(int result) override;
};

// The Help menu's command, also run by the first activation.
void fnShowTipOfTheDay(QWidget* owner);
