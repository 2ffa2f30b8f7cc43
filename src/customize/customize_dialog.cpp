/*
 * Runs the Customize dialog, whose pages share one state_. LoadSettings notes the register's look
 * and fills the pages, showEvent opens the start page, and OK stores the pages in one edit of
 * Cfg.dat. Previews change the register while the dialog is open, so closing goes through done(),
 * which either puts the noted values back or applies the choice, and then reloads the look.
 * state_.restoreOnClose decides between the two: it is true except while btnApplyClick runs and
 * once OK has been accepted by the pages.
 */
#include "customize/customize_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/cfg_file.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "customize/advanced_options_io.h"
#include "customize/advanced_options_port.h"
#include "customize/cfg_edit.h"
#include "customize/customize_host.h"
#include "customize/look_page.h"
#include "customize/look_reload.h"
#include "customize/preference_keys.h"
#include "customize/random_config.h"
#include "customize/start_look.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/play/game_autoplay.h"
#include "engine/ports/shell_services.h"
#include "render/display_info.h"

namespace {

// The look's register positions that a preview changes and a close without
// OK puts back.
constexpr std::array<CfgField, 15> kSavedFields = {m_CardSize,
                                                   m_CardSet,
                                                   m_FadeBackground,
                                                   m_BackCard,
                                                   m_BackgroundBmp,
                                                   m_BackgroundCol,
                                                   m_BackgroundFixedCol,
                                                   m_BackgroundDef,
                                                   m_CustomizedBackground,
                                                   m_AdditionalBackground,
                                                   m_CustomizedDeck,
                                                   m_AdditionalDeck,
                                                   m_CustomizedCardSet,
                                                   m_AdditionalCardSet,
                                                   m_PilesTT};

// Shows the wait cursor for the life of the object. Qt stacks override cursors, so each one set
// needs exactly one restore: the destructor gives it on any way out of the scope, and a copy,
// which would restore twice, is forbidden.
class TWaitCursor {
 public:
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

}  // namespace

TfrmCustomize::TfrmCustomize(QWidget* owner, int startPage) : QDialog(owner), startPage_(startPage) {
  setObjectName("frmCustomize");
  setProperty("helpContext", 1019);
  setWindowTitle("Customize");
  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  for (int index = 0; index < kCustomizePageCount; ++index) {
    pages_[static_cast<size_t>(index)] = fnMakeCustomizePage(index, state_, TabbedNotebook1);
    TabbedNotebook1->addTab(page(index), QString::fromLatin1(kCustomizePageCaptions[static_cast<size_t>(index)]));
  }
  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setObjectName("btnCancel");
  btnAdvanced = new QPushButton("A&dvanced...", this);
  btnAdvanced->setObjectName("btnAdvanced");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnAdvanced);
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TabbedNotebook1);
  layout->addLayout(buttons);

  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] {
    state_.restoreOnClose = true;
    reject();
  });
  connect(btnAdvanced, &QPushButton::clicked, this, [this] { btnAdvancedClick(); });
  // Connected after the tabs are added, since adding the first one already changes the current
  // page and entered() would run before the settings are loaded. The index is -1 when there is no
  // current page.
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this](int index) {
    if (index >= 0) page(index)->entered();
  });

  LoadSettings();
  // A single border: the pages decide the size, at least the dialog's own.
  setFixedSize(sizeHint().expandedTo(QSize(493, 381)));
}

void TfrmCustomize::LoadSettings() {
  const TIniDocument cfg = fnCfgFile().document();
  state_.options = fnLoadAdvancedOptions(cfg);
  // savedOptions_ runs parallel to kSavedFields, and RestoreOptions relies on the same index. The
  // values are taken before the pages load, while the register still holds the look from before
  // the dialog.
  for (size_t i = 0; i < kSavedFields.size(); ++i) savedOptions_[i] = fnReadCfgField(kSavedFields[i]);
  savedLookNames_ = fnWorkingLookNames();
  const TStartLook start = fnStartLook();
  state_.lookNames = start.names;
  const std::string skins = cfg.readString(kPreferenceSection, "Use_Skins", "N");
  // An entry that is present but empty gives ' ', as skins[0] would be no letter.
  state_.skinsAtOpen = skins.empty() ? ' ' : skins[0];
  // Set "003" and size "N" join to "003N", the form that ApplyPreview and the Cards page take
  // apart again.
  state_.chosenCardSet = start.cardSet + start.cardSize;
  state_.fadeAllowed = fnMoreThan256Colours();
  state_.restoreOnClose = true;
  // The pages hold a reference to state_, so it is filled before they load.
  for (TCustomizePage* each : pages_) each->loadSettings();
  const TIniDocument rnd = fnRandomConfig();
  for (TLookPage* each : lookPages()) each->loadRandomList(rnd.sectionValues(each->randomSection()));
}

// Picks the pages that have a random list; for the others the cast gives null and they are
// skipped. The order of the tabs is kept.
std::vector<TLookPage*> TfrmCustomize::lookPages() const {
  std::vector<TLookPage*> found;
  for (TCustomizePage* each : pages_)
    if (auto* look = dynamic_cast<TLookPage*>(each)) found.push_back(look);
  return found;
}

void TfrmCustomize::showEvent(QShowEvent* event) {
  if (firstShow_) {
    for (TCustomizePage* each : pages_) each->firstShow();
    // A start page out of range, such as -1, falls back to the first.
    TabbedNotebook1->setCurrentIndex(startPage_ >= 0 && startPage_ < kCustomizePageCount ? startPage_ : 0);
    // Called directly because setCurrentIndex sends no signal when the page is already the current
    // one, as the first page is on opening.
    page(TabbedNotebook1->currentIndex())->entered();
  }
  firstShow_ = false;
  QDialog::showEvent(event);
}

void TfrmCustomize::btnApplyClick() {
  TWaitCursor wait;
  // False just for this call, so that ApplyPreview writes the choice; back to true afterwards, so
  // that a later Cancel still undoes what was applied.
  state_.restoreOnClose = false;
  ApplyPreview();
  state_.restoreOnClose = true;
}

// With restoreOnClose false the choice is first written to the register. With it true, as when
// done() has just restored the old values, the look is simply reloaded from what the register
// holds.
void TfrmCustomize::ApplyPreview() {
  if (!state_.restoreOnClose) {
    // A shorter code has no size letter, so the register's set and size are left alone.
    if (state_.chosenCardSet.size() >= 4) {
      fnWriteCfgField(m_CardSet, state_.chosenCardSet.substr(0, 3));
      fnWriteCfgField(m_CardSize, state_.chosenCardSet.substr(3, 1));
    }
    for (TCustomizePage* each : pages_) each->applyToRegister();
    // Until OK has stored them, the loaders take the chosen names from here.
    if (stored_) fnSetWorkingLookNames(std::nullopt);
    else fnSetWorkingLookNames(state_.lookNames);
  }
  fnReloadLook();
  fnShellServices().refreshWindows();
}

// Undoes previews in the register and in the working names, but loads nothing itself: done() calls
// ApplyPreview next to make the old look visible.
void TfrmCustomize::RestoreOptions() {
  for (size_t i = 0; i < kSavedFields.size(); ++i) fnWriteCfgField(kSavedFields[i], savedOptions_[i]);
  fnSetWorkingLookNames(savedLookNames_);
}

void TfrmCustomize::btnOKClick() {
  // All pages are asked before anything is written; the first refusal keeps the dialog open with
  // nothing stored.
  for (TCustomizePage* each : pages_)
    if (!each->acceptsOk()) return;
  state_.restoreOnClose = false;
  // A full disk refuses both files: one box tells of them.
  std::vector<std::string> unsaved;
  // The second file is tried even if the first failed, and the dialog closes either way, with the
  // choice applied to the running program.
  if (!storePreferences()) unsaved.push_back(fnCfgFilePath());
  if (!SaveRandomConfig()) unsaved.push_back(DataFolder + kRandomConfigFile);
  if (!unsaved.empty()) fnShowInfoMsg(fnUnsavedFilesMessage(unsaved));
  accept();
}

bool TfrmCustomize::storePreferences() {
  // One edit covers all pages and the advanced options, so they reach the file together or not at
  // all.
  const bool saved = fnEditCfgFile([this](TIniDocument& cfg) {
    for (TCustomizePage* each : pages_) each->storeSettings(cfg);
    fnStoreAdvancedOptions(state_.options, cfg);
  });
  for (TCustomizePage* each : pages_) each->showStored();
  stored_ = true;
  // The chosen set is no longer a forced smaller size.
  fnWriteCfgField(m_SavedCardSize, "");
  fnWriteCfgField(m_SavedCardSet, "");
  ShadowSize = fnCfgFlag(m_CardsShadowed) ? kShadowSize : 0;
  CustomizeHost.setTableCursor(state_.options.cursorCode);
  return saved;
}

void TfrmCustomize::btnAdvancedClick() {
  // The advanced dialog works on a copy, so cancelling it leaves state_.options untouched.
  // Accepted options wait there until OK stores them.
  TAdvancedOptions options = state_.options;
  if (fnRunAdvancedOptions(this, options)) state_.options = options;
  if (MainGame.m_bSkinsOn) update();
}

bool TfrmCustomize::SaveRandomConfig() {
  std::vector<std::pair<std::string, TIniValues>> sections;
  for (const TLookPage* each : lookPages()) sections.emplace_back(each->randomSection(), each->randomList());
  return fnSaveRandomConfig(sections);
}

std::string fnUnsavedFilesMessage(const std::vector<std::string>& paths) {
  std::string message;
  // One line for each path, parted by "\r" with none before the first; two paths give two lines,
  // then a blank line and the closing text.
  for (const std::string& path : paths) message += (message.empty() ? "" : "\r") + ("Error saving the file: " + path);
  return message + "\r\r" + fnKeptSettingsText();
}

// The inner block ends before QDialog::done, so the wait cursor is gone when the caller gets
// control back.
void TfrmCustomize::done(int result) {
  {
    TWaitCursor wait;
    hide();
    fnShellServices().refreshWindows();
    const bool applied = !state_.restoreOnClose;
    // The pages are told before the register is restored, and are given whether the choice stands.
    for (TCustomizePage* each : pages_) each->closing(applied);
    // Has to come before ApplyPreview, which would otherwise reload the look from the previewed
    // values.
    if (!applied) RestoreOptions();
    ApplyPreview();
    if (applied) fnApplyGameAutoplay(fnStrToIntDef(fnReadCfgField(m_GameCode), 0));
    // The toolbar settings are read back from Cfg.dat; a missing or empty entry leaves that side
    // of the toolbar as it is.
    const TIniDocument cfg = fnCfgFile().document();
    const std::string large = cfg.readString(kPreferenceSection, "ToolBar_Large", "");
    const std::string flat = cfg.readString(kPreferenceSection, "ToolBar_Flat", "");
    if (!large.empty()) CustomizeHost.setLargeToolbar(large == "Y");
    if (!flat.empty()) CustomizeHost.setFlatButtons(flat == "Y");
  }
  QDialog::done(result);
}
