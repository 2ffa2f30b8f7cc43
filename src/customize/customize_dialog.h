#pragma once
// The Customize dialog: seven pages on one pending copy of the preferences.
// Preview tries the chosen look on the running game without storing it; OK
// stores everything in Cfg.dat, the register and the game object; Cancel
// and the close box put the running game back as it was.
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "customize/customize_pages.h"
#include "customize/customize_state.h"

class TLookPage;

class TfrmCustomize : public QDialog {
 public:
  // Loads every page at once; the random look makes one that is never shown.
  TfrmCustomize(QWidget* owner, int startPage);

  TCustomizeState& state() { return state_; }
  TCustomizePage* page(int index) const { return pages_[static_cast<size_t>(index)]; }

  // The Preview buttons: the chosen look on the running game, Cfg.dat untouched.
  void btnApplyClick();
  // Reloads and redraws the look; with m_bRestoreOnClose false the pages
  // first put their choices into the register.
  void ApplyPreview();
  // The random look's lists of the card, deck and background pages; false
  // when the file could not be written (the caller says so).
  bool SaveRandomConfig();

  QTabWidget* TabbedNotebook1;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  QPushButton* btnAdvanced;

 protected:
  void showEvent(QShowEvent* event) override;
  // Every close passes here: OK, Cancel, the close box, the winning preview.
  void done(int result) override;

 private:
  void LoadSettings();
  void RestoreOptions();
  void btnOKClick();
  void btnAdvancedClick();
  // False when Cfg.dat could not be written.
  bool storePreferences();
  std::vector<TLookPage*> lookPages() const;

  TCustomizeState state_;
  std::array<TCustomizePage*, kCustomizePageCount> pages_{};
  int startPage_;
  bool firstShow_ = true;
  std::array<std::string, 15> savedOptions_;
  std::optional<TLookNames> savedLookNames_;
  // OK has written Cfg.dat.
  bool stored_ = false;
};

// The one message for files that could not be saved, a line for each.
std::string fnUnsavedFilesMessage(const std::vector<std::string>& paths);
