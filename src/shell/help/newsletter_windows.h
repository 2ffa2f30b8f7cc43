#pragma once
// The newsletter invitation, its sign-up window and the product-news
// reminder. The sign-up hands a mail to the player's mail program; nothing
// is sent by this program.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/platform/advanced_form.h"

class TfrmNews : public C_TAdvancedForm {
  Q_OBJECT
 public:
  explicit TfrmNews(QWidget* owner = nullptr);

  QLabel* lblDesc1;
  QCheckBox* chkNotDisplay;
  QPushButton* btnSend;
  QPushButton* btnCancel;

 private:
  void btnSendClick();
};

class TfrmNews2 : public C_TAdvancedForm {
  Q_OBJECT
 public:
  explicit TfrmNews2(QWidget* owner = nullptr);

  QLineEdit* edtName;
  QLineEdit* edtEmail;
  QLabel* lblWWW;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  std::string m_Mailbox;

  void btnOKClick();
};

class TfrmReminderUpgrade : public C_TAdvancedForm {
  Q_OBJECT
 public:
  explicit TfrmReminderUpgrade(QWidget* owner = nullptr);

  QPushButton* Button1;
  QPushButton* btnClose;
  QCheckBox* chkNotDisplay;
};

// The invitation, modal over `owner`; the check box only when asked for.
// True when "Don't show this message box again" was ticked.
bool fnShowNewsletter(QWidget* owner, bool withCheckBox);
// The reminder, modal over `owner`; true when its check box was ticked.
bool fnShowWebReminder(QWidget* owner);

// The envelope drawn for the newsletter windows.
QPixmap fnNewsletterPicture();
