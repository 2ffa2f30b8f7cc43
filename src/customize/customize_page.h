#pragma once
// One page of the Customize dialog. The dialog makes its pages with the
// pending state they share and calls these hooks; a page does nothing by
// default, so it overrides only what it needs.
#include <QWidget>

#include "customize/customize_state.h"

class TIniDocument;

class TCustomizePage : public QWidget {
 public:
  explicit TCustomizePage(TCustomizeState& state, QWidget* parent = nullptr) : QWidget(parent), state_(state) {}

  // Fills the controls from the register, Cfg.dat and the pending state;
  // runs once, when the dialog is made (also for the hidden dialog of the
  // random look).
  virtual void loadSettings() {}
  // The dialog is shown for the first time (before the start page is made current).
  virtual void firstShow() {}
  // The page became the current one.
  virtual void entered() {}
  // OK asks every page in order; a page that refuses has told the player why
  // and the dialog stays open.
  virtual bool acceptsOk() { return true; }
  // OK: the page's keys into the preferences (written once all pages have
  // stored), with the register positions and game fields they mirror.
  // Only writes: the program's windows are told after the write (showStored),
  // never from inside it.
  virtual void storeSettings(TIniDocument& cfg) {}
  // OK stored the pages' keys (or kept them for the run, refused): the
  // program's windows show them.
  virtual void showStored() {}
  // A preview or OK puts the page's look choices into the register.
  virtual void applyToRegister() {}
  // The dialog closes: applied after OK, else the running game is put back.
  virtual void closing(bool applied) {}

 protected:
  TCustomizeState& state() const { return state_; }
  // Closes the dialog as the close box does (the running game is put back).
  void closeDialog();

 private:
  TCustomizeState& state_;
};
