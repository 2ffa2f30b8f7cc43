/*
 * Builds the page of check boxes for the toolbar, the display and the mouse, and moves their
 * states between the controls and the preferences. loadSettings ticks the boxes from the register
 * where an option has a field there, and otherwise from Cfg.dat or a helper. storeSettings writes
 * every box back to the document, together with its register field if it has one. showStored then
 * tells the main window about the panels, reading the boxes directly, so it relies on neither the
 * file nor the register.
 */
#include "customize/general_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/cfg_file.h"
#include "core/preferences.h"
#include "customize/customize_host.h"
#include "customize/preference_keys.h"
#include "render/display_info.h"

namespace {

// The object name equals the member's name, so a box can be looked up with findChild.
QCheckBox* box(const char* caption, const char* name, QWidget* parent) {
  auto* check = new QCheckBox(QString::fromLatin1(caption), parent);
  check->setObjectName(name);
  return check;
}

QGroupBox* group(const char* caption, QWidget* parent) { return new QGroupBox(QString::fromLatin1(caption), parent); }

// The left margin of 20 sets the text in, so that it reads as belonging to the check box above it.
QLabel* note(const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setContentsMargins(20, 0, 0, 0);
  return label;
}

// unlessN decides what a value other than Y and N means: "x" ticks the box when unlessN is true
// and leaves it clear when it is false. Pass the one that suits the option's default.
void showFlag(QCheckBox* check, CfgField field, bool unlessN) {
  const std::string value = fnReadCfgField(field);
  check->setChecked(unlessN ? value != "N" : value == "Y");
}

}  // namespace

// Each box is made with its group as parent, so Qt deletes it with the page. An ampersand in a
// caption marks the letter of its keyboard shortcut; keep these letters distinct on the page,
// since Qt does not press a box directly when two share one.
TGeneralPage::TGeneralPage(TCustomizeState& state, QWidget* parent) : TCustomizePage(state, parent) {
  auto* toolbar = group("Toolbar ", this);
  // A group inside the toolbar group, hence the different parent.
  auto* buttons = group("Buttons ", toolbar);
  chkTBLargeIcons = box("&Large buttons", "chkTBLargeIcons", buttons);
  chkTBFlatBtn = box("&Flat buttons", "chkTBFlatBtn", buttons);
  auto* buttonsLayout = new QVBoxLayout(buttons);
  buttonsLayout->addWidget(chkTBLargeIcons);
  buttonsLayout->addWidget(chkTBFlatBtn);
  chkShowToolTips = box("Sho&w ScreenTips on toolbar", "chkShowToolTips", toolbar);
  auto* toolbarLayout = new QVBoxLayout(toolbar);
  toolbarLayout->addWidget(buttons);
  toolbarLayout->addWidget(chkShowToolTips);

  auto* show = group("Show ", this);
  chkShowTime = box("Show tim&e", "chkShowTime", show);
  chkShowScore = box("S&how score", "chkShowScore", show);
  chkVertScrollBar = box("Vertic&al scroll bar", "chkVertScrollBar", show);
  chkPilesSize = box("P&ile info after the pointer", "chkPilesSize", show);
  chkStatusbar = box("Status bar", "chkStatusbar", show);
  chkShowMoves = box("Show tot. mo&ves", "chkShowMoves", show);
  // Two columns of three: time, score and moves on the left; scroll bar, pile info and status bar
  // on the right.
  auto* showLayout = new QGridLayout(show);
  showLayout->addWidget(chkShowTime, 0, 0);
  showLayout->addWidget(chkShowScore, 1, 0);
  showLayout->addWidget(chkShowMoves, 2, 0);
  showLayout->addWidget(chkVertScrollBar, 0, 1);
  showLayout->addWidget(chkPilesSize, 1, 1);
  showLayout->addWidget(chkStatusbar, 2, 1);

  auto* right = group("Right click ", this);
  chkRightFoundations = box("&Move cards to the foundations", "chkRightFoundations", right);
  chkRightTableaus = box("M&ove cards to the tableau piles", "chkRightTableaus", right);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->addWidget(chkRightFoundations);
  rightLayout->addWidget(chkRightTableaus);

  auto* twice = group("Double click ", this);
  chkDoubleFoundations = box("Move cards to the fou&ndations", "chkDoubleFoundations", twice);
  chkDoubleTableaus = box("Move cards to the tablea&u piles", "chkDoubleTableaus", twice);
  auto* twiceLayout = new QVBoxLayout(twice);
  twiceLayout->addWidget(chkDoubleFoundations);
  twiceLayout->addWidget(chkDoubleTableaus);

  auto* options = group("Options ", this);
  chkMainPopupMenu = box("Popup menu in main play a&rea", "chkMainPopupMenu", options);
  chkPartialHiddenCard = box("Reveal a partially hidden card", "chkPartialHiddenCard", options);
  auto* optionsLayout = new QGridLayout(options);
  optionsLayout->addWidget(chkMainPopupMenu, 0, 0);
  // Row 1 holds the notes, each in the same column as its check box in row 0.
  optionsLayout->addWidget(note("(Ctrl + Right click on the area)", options), 1, 0);
  optionsLayout->addWidget(chkPartialHiddenCard, 0, 1);
  optionsLayout->addWidget(note("(Ctrl + Right click on the card)", options), 1, 1);

  auto* layout = new QGridLayout(this);
  layout->addWidget(toolbar, 0, 0);
  layout->addWidget(show, 0, 1);
  layout->addWidget(right, 1, 0);
  layout->addWidget(twice, 1, 1);
  // Spans both columns, as this group is wider than the four above.
  layout->addWidget(options, 2, 0, 1, 2);
  // Row 3 is empty and takes the spare height, which keeps the groups together at the top.
  layout->setRowStretch(3, 1);
}

void TGeneralPage::loadSettings() {
  // Needed for the options without a register field; the showFlag calls do not use it.
  const TIniDocument cfg = fnCfgFile().document();
  // Without a stored value the default follows the screen: a height of 480 gives N and a clear
  // box, 768 gives Y and a ticked one.
  chkTBLargeIcons->setChecked(
      cfg.readString(kPreferenceSection, "ToolBar_Large", fnScreenHeight() <= 500 ? "N" : "Y") == "Y");
  chkTBFlatBtn->setChecked(fnPrefWhenY(cfg, "ToolBar_Flat", "Y"));
  showFlag(chkShowToolTips, m_ShowToolTips, false);
  showFlag(chkVertScrollBar, m_VertScrollBar, false);
  showFlag(chkPilesSize, m_ShowPilesSize, false);
  showFlag(chkMainPopupMenu, m_ShowMainPopupMenu, false);
  showFlag(chkPartialHiddenCard, m_ShowPartialHiddenCard, false);
  // Time, score and the four mouse options count as on unless the register says N, unlike the
  // flags above, which need a Y.
  showFlag(chkShowTime, m_ShowTime, true);
  showFlag(chkShowScore, m_ShowScore, true);
  chkShowMoves->setChecked(fnPrefWhenY(cfg, "Show_Total_Moves", "N"));
  showFlag(chkRightFoundations, m_RightClickToFoundations, true);
  showFlag(chkRightTableaus, m_RightClickToTableaus, true);
  showFlag(chkDoubleFoundations, m_DoubleClickToFoundations, true);
  showFlag(chkDoubleTableaus, m_DoubleClickToTableaus, true);
  // Asks the helper instead of reading the key here, so the rule for its default stays in one
  // place.
  chkStatusbar->setChecked(fnStatusBarVisible());
}

// Changes the document and the register but no window; the file itself is written after all pages
// have stored. The key names must match those read in loadSettings, or a choice would be lost at
// the next opening.
void TGeneralPage::storeSettings(TIniDocument& cfg) {
  fnStoreFlag(cfg, "Show_ToolTips", chkShowToolTips->isChecked(), m_ShowToolTips);
  fnStoreFlag(cfg, "VertScrollBar", chkVertScrollBar->isChecked(), m_VertScrollBar);
  fnStoreFlag(cfg, "ShowPilesSize", chkPilesSize->isChecked(), m_ShowPilesSize);
  fnStoreFlag(cfg, "Show_Main_PopUp_Menu", chkMainPopupMenu->isChecked(), m_ShowMainPopupMenu);
  fnStoreFlag(cfg, "Show_Partial_Hidden_Card", chkPartialHiddenCard->isChecked(), m_ShowPartialHiddenCard);
  // The two toolbar flags, the total moves and the status bar have no register field, so they are
  // passed without one.
  fnStoreFlag(cfg, "ToolBar_Large", chkTBLargeIcons->isChecked());
  fnStoreFlag(cfg, "ToolBar_Flat", chkTBFlatBtn->isChecked());
  fnStoreFlag(cfg, "Show_Time", chkShowTime->isChecked(), m_ShowTime);
  fnStoreFlag(cfg, "Show_Score", chkShowScore->isChecked(), m_ShowScore);
  fnStoreFlag(cfg, "Show_Total_Moves", chkShowMoves->isChecked());
  fnStoreFlag(cfg, "Statusbar", chkStatusbar->isChecked());
  fnStoreFlag(cfg, "RightClick_To_Foundations", chkRightFoundations->isChecked(), m_RightClickToFoundations);
  fnStoreFlag(cfg, "RightClick_To_Tableaus", chkRightTableaus->isChecked(), m_RightClickToTableaus);
  fnStoreFlag(cfg, "DoubleClick_To_Foundations", chkDoubleFoundations->isChecked(), m_DoubleClickToFoundations);
  fnStoreFlag(cfg, "DoubleClick_To_Tableaus", chkDoubleTableaus->isChecked(), m_DoubleClickToTableaus);
}

// Runs once the preferences have been stored, or kept for the run when the file was refused, and
// so takes the states from the boxes.
void TGeneralPage::showStored() {
  CustomizeHost.showTimePanel(chkShowTime->isChecked());
  CustomizeHost.showScorePanel(chkShowScore->isChecked());
  CustomizeHost.showMovesPanel(chkShowMoves->isChecked());
  CustomizeHost.showStatusBar(chkStatusbar->isChecked());
}
