#pragma once
// The About box: the product picture, name, version, release date and
// copyright, the links to the web site, and the newsletter button.
#include <QLabel>
#include <QPushButton>

#include "core/platform/advanced_form.h"

class TfrmAbout : public C_TAdvancedForm {
  Q_OBJECT
 public:
  explicit TfrmAbout(QWidget* owner = nullptr);

  QLabel* lblVersion;
  QLabel* lblCopyright;
  QLabel* lblWeb;
  QLabel* lblSupport;
  QLabel* lblMail;
  QPushButton* btnNewsletter;
  QPushButton* btnOK;

  // "Corvanta 2026 - Version 0.1.0 - 2026-12-14"
  static QString versionLine();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
};

// The Help menu's command: the box, modal over `owner`.
void fnShowAboutBox(QWidget* owner);
