/*
 * Shows the advanced options on tabbed pages and hands back an edited copy. The constructor builds
 * the pages, then fill sets the controls from the options; btnOKClick checks a change of the store
 * folder, lets collectResult read the controls into m_Result and closes the dialog. Many options
 * are stored as the index of a list row or the id of a radio button, so the order in which the
 * pages add their choices is part of the meaning of the stored values. The function at the end
 * makes the dialog available to the rest of the program through a runner.
 */
#include "customize/options_advanced.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "core/build_constants.h"
#include "core/data_folder_choice.h"
#include "core/messages.h"
#include "core/platform/box_text.h"
#include "core/platform/color_combo_box.h"
#include "core/platform/folders.h"
#include "core/platform/resources.h"
#include "core/text_macros.h"
#include "customize/advanced_options_port.h"
#include "customize/browse_folders.h"
#include "render/pile_marks.h"

namespace {

struct TNamedColour {
  const char* name;
  QColor colour;
};

// The position in this table is the stored colour number: 0 is Black, 2 Turquoise and 14 Silver.
// Moving or inserting an entry would change the colour of options already stored, so new ones
// belong at the end.
const TNamedColour kFoundationColours[] = {
    {"Black", {0, 0, 0}},           {"Blue", {20, 140, 240}},    {"Turquoise", {0, 255, 255}},
    {"Bright Green", {0, 255, 0}},  {"Pink", {255, 185, 220}},   {"Red", {255, 70, 70}},
    {"Yellow", {255, 255, 128}},    {"Dark Blue", {0, 0, 160}},  {"Teal", {0, 128, 128}},
    {"Green", {0, 128, 64}},        {"Violet", {255, 128, 255}}, {"Dark Red", {128, 0, 64}},
    {"Dark Yellow", {128, 128, 0}}, {"Maroon", {128, 0, 0}},     {"Silver", {192, 192, 192}},
};

QString latin1(const std::string& text) { return QString::fromLatin1(text.c_str()); }
// Folder names go through the local 8-bit encoding in both directions, so path and pathBytes must
// stay a pair; captions and game names use Latin-1 instead.
QString path(const std::string& folder) { return QString::fromLocal8Bit(folder.c_str()); }
std::string pathBytes(const QString& folder) { return folder.toLocal8Bit().toStdString(); }

QCheckBox* check(const char* caption, const char* name, QWidget* parent) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(name);
  return box;
}

QRadioButton* radio(const char* caption, const char* name, QWidget* parent) {
  auto* button = new QRadioButton(QString::fromLatin1(caption), parent);
  button->setObjectName(name);
  return button;
}

// Each mark drawn as a sample before its name, in the first colour.
class TMarkItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect item = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(item, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
    // The height is kept at 1 or more, since an image of no height could not be painted on.
    QImage sample(18, std::max(item.height() - 2, 1), QImage::Format_RGB32);
    sample.fill(option.palette.color(QPalette::Base));
    // The row number is passed as the mark number, so the combo box must list the marks in the
    // order the painter numbers them.
    fnPaintHighlightMark(sample, 0, 0, sample.width(), sample.height(), index.row(), 0, true);
    // A row 20 pixels high gives a sample of 18 by 18, of which 17 lines are drawn from 2 below
    // the top, leaving one line free at the bottom.
    painter->drawImage(item.left() + 2, item.top() + 2, sample, 0, 0, 18, item.height() - 3);
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // The text starts after the left gap of 2, the sample of 18 and a gap of 3, which makes the 23
    // that sizeHint adds to the width.
    painter->drawText(QRect(item.left() + 23, item.top(), item.width() - 23, item.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data().toString());
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(23, 4);
  }
};

// No is the default button, and an answer other than Yes counts as a refusal.
bool askWithBox(QWidget* owner, const std::string& question) {
  return fnRunMessageBox(owner, QMessageBox::Question, QString::fromLatin1(build::kTitle), question,
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace

// m_Result starts as a copy of the options, so a field that no control covers goes back unchanged.
// The games are moved into m_Games before the body runs, because autoplayPage fills its list from
// there.
TfrmOptionsAdvanced::TfrmOptionsAdvanced(QWidget* owner, const TAdvancedOptions& options,
                                         std::vector<TAutoplayEntry> games, TDataFolderSetting folders)
    : QDialog(owner), m_Games(std::move(games)), m_Folders(std::move(folders)), m_Result(options) {
  setObjectName("frmOptionsAdvanced");
  setProperty("helpContext", 1005);
  setWindowTitle("Advanced options");
  // Questions and folder browsing go through replaceable function members, so a caller can answer
  // them without a box on the screen.
  askYesNo = [this](const std::string& question) { return askWithBox(this, question); };
  browseFolder = fnBrowseForFolder;

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->addTab(undoPage(), "&Undo and Redo");
  PageControl1->addTab(dialogBoxPage(), "&Dialog box");
  PageControl1->addTab(highlightsPage(), "H&ighlights");
  PageControl1->addTab(autoplayPage(), "&Autoplay");
  PageControl1->addTab(holdAndExitPage(), "&Hold and exit");
  PageControl1->addTab(statisticsPage(), "&Statistics");
  PageControl1->addTab(storeFolderPage(), "Store Folder");
  PageControl1->addTab(accessibilityPage(), "Accessibilit&y");
  PageControl1->addTab(pointersPage(), "&Pointers");
  // The tabs wrap into rows rather than scroll.
  PageControl1->setUsesScrollButtons(false);

  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btncancel = new QPushButton("Cancel", this);
  btncancel->setObjectName("btncancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btncancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1);
  layout->addLayout(buttons);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btncancel, &QPushButton::clicked, this, &QDialog::reject);

  // Comes last because it sets controls that the page functions above have to create first.
  fill(options);
}

QWidget* TfrmOptionsAdvanced::undoPage() {
  auto* page = new QWidget;
  auto* group = new QGroupBox("Undo/Redo options ", page);
  group->setObjectName("rgUndoOptions");
  rgUndoOptions = new QButtonGroup(group);
  auto* column = new QVBoxLayout(group);
  column->addWidget(new QLabel("Set the level of the Undo/Redo option:", group));
  // The button ids 0, 1 and 2 given in the loop are the values of undoLevel, so 0 stands for
  // unlimited levels. Reordering the captions would change what stored options mean.
  const char* levels[] = {"U&nlimited levels", "Only one &undo/redo", "Di&sable"};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(levels[i], group);
    rgUndoOptions->addButton(button, i);
    column->addWidget(button);
  }
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(group);
  layout->addStretch();
  return page;
}

QWidget* TfrmOptionsAdvanced::dialogBoxPage() {
  auto* page = new QWidget;
  auto* group = new QGroupBox("Dialog box list ", page);
  chkConfirmOnExit = check("Confirm on e&xit", "chkConfirmOnExit", group);
  chkConfirmQuitGame = check("C&onfirm quit game", "chkConfirmQuitGame", group);
  chkConfirmEnterHiScores = check("Enter &Hi-Scores", "chkConfirmEnterHiScores", group);
  chkConfirmGameWon = check("Game &Won", "chkConfirmGameWon", group);
  chkShowTipsOfTheDay = check("Sho&w the Tip of the Day at startup", "chkShowTipsOfTheDay", group);
  auto* column = new QVBoxLayout(group);
  for (QCheckBox* box :
       {chkConfirmOnExit, chkConfirmQuitGame, chkConfirmEnterHiScores, chkConfirmGameWon, chkShowTipsOfTheDay})
    column->addWidget(box);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(group);
  layout->addStretch();
  return page;
}

QWidget* TfrmOptionsAdvanced::highlightsPage() {
  auto* page = new QWidget;
  auto* group = new QGroupBox("Foundation completed", page);
  cboMarkFoundation = new QComboBox(group);
  cboMarkFoundation->setObjectName("cboMarkFoundation");
  cboMarkFoundation->setItemDelegate(new TMarkItemDelegate(cboMarkFoundation));
  // The index in this list is the stored foundationMark; the items are added before the signal is
  // connected, so no preview is drawn while the page is being built.
  for (const char* mark : kFoundationMarks) cboMarkFoundation->addItem(mark);
  auto* markLabel = new QLabel("&Mark:", group);
  markLabel->setBuddy(cboMarkFoundation);
  cboColorFoundation = new C_TColorComboBox(group);
  cboColorFoundation->setObjectName("cboColorFoundation");
  for (const TNamedColour& colour : kFoundationColours) cboColorFoundation->AddColor(colour.name, colour.colour);
  lblColor = new QLabel("&Color: ", group);
  lblColor->setBuddy(cboColorFoundation);
  auto* preview = new QGroupBox("Preview ", group);
  imgPreviewFoundation = new QLabel(preview);
  imgPreviewFoundation->setObjectName("imgPreviewFoundation");
  imgPreviewFoundation->setFixedSize(71, 96);
  auto* previewLayout = new QVBoxLayout(preview);
  previewLayout->addWidget(imgPreviewFoundation, 0, Qt::AlignCenter);
  auto* grid = new QGridLayout(group);
  grid->addWidget(markLabel, 0, 0);
  grid->addWidget(cboMarkFoundation, 0, 1);
  grid->addWidget(lblColor, 1, 0);
  grid->addWidget(cboColorFoundation, 1, 1);
  // The preview spans three rows, the last of which is empty and stretches, so the two choices
  // stay together at the top beside it.
  grid->addWidget(preview, 0, 2, 3, 1);
  grid->setRowStretch(2, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(group);
  layout->addStretch();
  // Mark 0 has no use for a colour, so the colour choice is greyed while it is selected.
  connect(cboMarkFoundation, &QComboBox::currentIndexChanged, this, [this](int mark) {
    lblColor->setEnabled(mark != 0);
    cboColorFoundation->setEnabled(mark != 0);
    DrawFoundationPreview();
  });
  connect(cboColorFoundation, &QComboBox::currentIndexChanged, this, [this] { DrawFoundationPreview(); });
  return page;
}

QWidget* TfrmOptionsAdvanced::autoplayPage() {
  auto* page = new QWidget;
  auto* group = new QGroupBox("Set the Autoplay function: ", page);
  rbAutoPlayAll = radio("For all solitaire games", "rbAutoPlayAll", group);
  rbAutoplayEachGame = radio("Customize for each solitaire game", "rbAutoplayEachGame", group);
  rbAutoplayOffAtBeginning = radio("\"Off\" at beginning of game", "rbAutoplayOffAtBeginning", group);
  lbAutoplayGames = new QListWidget(group);
  lbAutoplayGames->setObjectName("lbAutoplayGames");
  lbAutoplayGames->setFlow(QListView::TopToBottom);
  lbAutoplayGames->setWrapping(true);
  lbAutoplayGames->setResizeMode(QListView::Adjust);
  lbAutoplayGames->setMinimumHeight(180);
  int widest = 0;
  // The rows follow the order of m_Games, and collectResult relies on that to bring the ticks back
  // by index.
  for (const TAutoplayEntry& game : m_Games) {
    auto* item = new QListWidgetItem(latin1(game.name), lbAutoplayGames);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(game.checked ? Qt::Checked : Qt::Unchecked);
    widest = std::max(widest, lbAutoplayGames->sizeHintForIndex(lbAutoplayGames->indexFromItem(item)).width());
  }
  // Three columns, each wide enough for the longest name.
  const QSize cell(widest + 8, lbAutoplayGames->sizeHintForRow(0));
  lbAutoplayGames->setGridSize(cell);
  const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
  // With a longest name of 92 pixels a cell is 100 wide and three need 300. Three quarters of the
  // available screen width is the limit, 960 on a screen of 1280, so long names cannot push the
  // dialog off the screen.
  lbAutoplayGames->setMinimumWidth(std::min(3 * cell.width(), screenWidth * 3 / 4) + 2 * lbAutoplayGames->frameWidth());
  auto* column = new QVBoxLayout(group);
  column->addWidget(rbAutoPlayAll);
  column->addWidget(rbAutoplayEachGame);
  column->addWidget(lbAutoplayGames, 1);
  column->addWidget(rbAutoplayOffAtBeginning);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(group);
  // No choice is checked yet, so the list starts hidden; fill shows it through the handler below
  // if the games are to be set one by one.
  lbAutoplayGames->hide();
  lbAutoplayGames->setEnabled(false);
  // Switching from one choice to another sends toggled twice, from the button going off and the
  // one coming on. The handler reads the button's state instead of the signal's value, so both
  // calls give the same result.
  for (QRadioButton* button : {rbAutoPlayAll, rbAutoplayEachGame, rbAutoplayOffAtBeginning})
    connect(button, &QRadioButton::toggled, this, [this] {
      const bool each = rbAutoplayEachGame->isChecked();
      lbAutoplayGames->setVisible(each);
      lbAutoplayGames->setEnabled(each);
    });
  return page;
}

QWidget* TfrmOptionsAdvanced::holdAndExitPage() {
  auto* page = new QWidget;
  auto* group = new QGroupBox("What would you like to do upon exiting? ", page);
  rbSaveAndExitSignal = radio("&Display a message for any unfinished games", "rbSaveAndExitSignal", group);
  rbSaveAndExitNone = radio("&Never display a message and:", "rbSaveAndExitNone", group);
  cboSaveAndExitNone = new QComboBox(group);
  cboSaveAndExitNone->setObjectName("cboSaveAndExitNone");
  // The index is stored as saveAndExitType: 0 abandons the game with a loss, 1 keeps it for later.
  cboSaveAndExitNone->addItems({"abandon the game (1 loss)", "finish the game later (no loss)"});
  auto* column = new QVBoxLayout(group);
  column->addWidget(rbSaveAndExitSignal);
  column->addWidget(rbSaveAndExitNone);
  column->addWidget(cboSaveAndExitNone);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(group);
  layout->addStretch();
  connect(rbSaveAndExitNone, &QRadioButton::toggled, cboSaveAndExitNone, &QWidget::setEnabled);
  return page;
}

QWidget* TfrmOptionsAdvanced::statisticsPage() {
  auto* page = new QWidget;
  auto* onOff = new QGroupBox("Statistics on/off", page);
  chkDisableStatistics = check("&Disable all statistics", "chkDisableStatistics", onOff);
  (new QVBoxLayout(onOff))->addWidget(chkDisableStatistics);
  auto* clear = new QGroupBox("Clear statistics values ", page);
  btnClearValues = new QPushButton("Clear &values...", clear);
  btnClearValues->setObjectName("btnClearValues");
  (new QHBoxLayout(clear))->addWidget(btnClearValues, 0, Qt::AlignLeft);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(onOff);
  layout->addWidget(clear);
  layout->addStretch();
  // showClearValues is read at the click, not now, because it is assigned after construction. It
  // must be set before the dialog is shown, as calling an empty function object throws.
  connect(btnClearValues, &QPushButton::clicked, this, [this] { showClearValues(); });
  return page;
}

QWidget* TfrmOptionsAdvanced::storeFolderPage() {
  tabStoreFolder = new QWidget;
  tabStoreFolder->setObjectName("tabStoreFolder");
  auto* group = new QGroupBox("Store Folder ", tabStoreFolder);
  // Both folder choices are radio buttons in spite of their chk names, and sharing the parent
  // group makes them exclude each other.
  chkFolderDefault = radio(fnExpandTextMacros("[Program] default Folder").c_str(), "chkFolderDefault", group);
  chkFolderOther = radio("Other Folder", "chkFolderOther", group);
  grbFolder = new QGroupBox(group);
  grbFolder->setObjectName("grbFolder");
  nbkFolder = new QStackedWidget(grbFolder);
  nbkFolder->setObjectName("nbkFolder");
  memDataFolder = new QLineEdit(nbkFolder);
  memDataFolder->setObjectName("memDataFolder");
  memDataFolder->setReadOnly(true);
  auto* fixed = new QWidget(nbkFolder);
  edtFolderOther = new QLineEdit(fixed);
  edtFolderOther->setObjectName("edtFolderOther");
  btnBrowseFolder = new QPushButton("Browse...", fixed);
  btnBrowseFolder->setObjectName("btnBrowseFolder");
  auto* fixedRow = new QHBoxLayout(fixed);
  fixedRow->setContentsMargins(0, 0, 0, 0);
  fixedRow->addWidget(edtFolderOther, 1);
  fixedRow->addWidget(btnBrowseFolder);
  auto* defaultPage = new QWidget(nbkFolder);
  auto* defaultRow = new QHBoxLayout(defaultPage);
  defaultRow->setContentsMargins(0, 0, 0, 0);
  defaultRow->addWidget(memDataFolder);
  // The order of these two calls fixes the page numbers that folderChoiceChanged uses: 0 for the
  // default folder, which is read-only, and 1 for the folder the player can edit.
  nbkFolder->addWidget(defaultPage);
  nbkFolder->addWidget(fixed);
  (new QVBoxLayout(grbFolder))->addWidget(nbkFolder);
  auto* column = new QVBoxLayout(group);
  column->addWidget(chkFolderDefault);
  column->addWidget(chkFolderOther);
  column->addWidget(grbFolder);
  auto* layout = new QVBoxLayout(tabStoreFolder);
  layout->addWidget(group);
  layout->addStretch();
  // One connection is enough for the pair: once a choice is set, every later switch turns this
  // button on or off, and by then the other button already has its new state.
  connect(chkFolderDefault, &QRadioButton::toggled, this, [this] { folderChoiceChanged(); });
  connect(btnBrowseFolder, &QPushButton::clicked, this, [this] { btnBrowseFolderClick(); });
  return tabStoreFolder;
}

QWidget* TfrmOptionsAdvanced::accessibilityPage() {
  auto* page = new QWidget;
  auto* group = new QGroupBox("Card movement ", page);
  group->setObjectName("rbMoveCardsDragAndDrop");
  rbMoveCardsDragAndDrop = new QButtonGroup(group);
  auto* column = new QVBoxLayout(group);
  const char* kinds[] = {"Drag and drop", "Point and click"};
  for (int i = 0; i < 2; ++i) {
    auto* button = new QRadioButton(kinds[i], group);
    // Id 0 means dragging and id 1 clicking; fill and collectResult turn them into the dragAndDrop
    // flag.
    rbMoveCardsDragAndDrop->addButton(button, i);
    column->addWidget(button);
  }
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(group);
  layout->addStretch();
  return page;
}

QWidget* TfrmOptionsAdvanced::pointersPage() {
  auto* page = new QWidget;
  lvCursors = new QListWidget(page);
  lvCursors->setObjectName("lvCursors");
  lvCursors->setViewMode(QListView::IconMode);
  lvCursors->setIconSize({35, 35});
  lvCursors->setMovement(QListView::Static);
  lvCursors->setGridSize({100, 70});
  for (std::size_t i = 0; i < kPointerNames.size(); ++i) {
    // Row i shows the cursor resource 10 + i, and the same sum is the stored pointer code, so the
    // names must stay in the order of the resources.
    const QCursor pointer = fnResourceCursor(10 + static_cast<int>(i));
    QPixmap picture(35, 35);
    picture.fill(Qt::white);
    // A pointer without a pixmap keeps a plain white square, so its row still exists and the
    // numbering holds.
    if (!pointer.pixmap().isNull()) QPainter(&picture).drawPixmap(2, 2, pointer.pixmap());
    new QListWidgetItem(QIcon(picture), kPointerNames[i], lvCursors);
  }
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel("Select the mouse pointer you prefer:", page));
  layout->addWidget(lvCursors);
  return page;
}

// Also records the folder state at the start, which btnOKClick compares with. The closing steps
// set by hand what the signals may not have done, since a control sends no signal when it is given
// the value it already has.
void TfrmOptionsAdvanced::fill(const TAdvancedOptions& options) {
  chkConfirmOnExit->setChecked(options.confirmQuit);
  chkConfirmQuitGame->setChecked(options.confirmQuitGame);
  chkConfirmEnterHiScores->setChecked(options.confirmEnterHiScores);
  chkConfirmGameWon->setChecked(options.showGameWonDialog);
  chkShowTipsOfTheDay->setChecked(options.tipsAtStartUp);
  // An unknown level has no button, so none gets checked; collectResult then stores level 0.
  if (QAbstractButton* level = rgUndoOptions->button(options.undoLevel)) level->setChecked(true);
  chkDisableStatistics->setChecked(options.statisticsOff);
  (options.confirmSaveAndExit ? rbSaveAndExitSignal : rbSaveAndExitNone)->setChecked(true);
  // Set directly because the radio button sends no toggled signal if it was unchecked before and
  // stays so, which would leave the list enabled beside the other choice.
  cboSaveAndExitNone->setEnabled(!options.confirmSaveAndExit);
  cboSaveAndExitNone->setCurrentIndex(options.saveAndExitType);
  cboMarkFoundation->setCurrentIndex(options.foundationMark);
  cboColorFoundation->setCurrentIndex(options.foundationColor);
  // Any number other than 1 or 2 selects the last choice, which collectResult writes back as 3.
  QRadioButton* autoplay = options.autoplayChoice == 1   ? rbAutoPlayAll
                           : options.autoplayChoice == 2 ? rbAutoplayEachGame
                                                         : rbAutoplayOffAtBeginning;
  autoplay->setChecked(true);
  rbMoveCardsDragAndDrop->button(options.dragAndDrop ? 0 : 1)->setChecked(true);
  m_PointerCode = options.cursorCode;

  memDataFolder->setText(path(m_Folders.defaultFolder));
  // The choice is not stored as a flag here but follows from whether the folder in use differs
  // from the default one.
  const bool other = !fnSameDataFolder(m_Folders.folderInUse, m_Folders.defaultFolder);
  (other ? chkFolderOther : chkFolderDefault)->setChecked(true);
  if (other) edtFolderOther->setText(path(m_Folders.folderInUse));
  // Needed when "Other Folder" is the first button to be checked: the default button was off
  // already, sends no signal, and the page and title would not follow.
  folderChoiceChanged();
  // Taken after the edit field is filled, so that an untouched dialog compares equal on OK.
  m_bDefaultFolderAtStart = !other;
  m_FolderAtStart = pathBytes(edtFolderOther->text());

  // As on showing: the mark's state, the preview and the pointer.
  const int mark = cboMarkFoundation->currentIndex();
  lblColor->setEnabled(mark != 0);
  cboColorFoundation->setEnabled(mark != 0);
  DrawFoundationPreview();
  // Code 0 means that no pointer was chosen and shows row 1; other codes are 10 more than their
  // row, so 13 gives row 3.
  const int pointer = m_PointerCode == 0 ? 1 : m_PointerCode - 10;
  // A code outside the list gives -1, and with no row selected collectResult stores 0.
  lvCursors->setCurrentRow(pointer >= 0 && pointer < lvCursors->count() ? pointer : -1);
  if (lvCursors->currentRow() < 0) lvCursors->clearSelection();
}

void TfrmOptionsAdvanced::folderChoiceChanged() {
  const bool other = chkFolderOther->isChecked();
  nbkFolder->setCurrentIndex(other ? 1 : 0);
  // The frame repeats the caption of the chosen button, which for the default folder was expanded
  // from a text macro.
  grbFolder->setTitle((other ? chkFolderOther : chkFolderDefault)->text() + " ");
}

void TfrmOptionsAdvanced::DrawFoundationPreview() {
  // The picture is one pixel larger each way than the label, 72 by 97 for 71 by 96.
  const QSize size = imgPreviewFoundation->size() + QSize(1, 1);
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(palette().color(QPalette::Button));
  fnPaintHighlightMark(picture, 0, 0, size.width(), size.height(), cboMarkFoundation->currentIndex(),
                       cboColorFoundation->currentIndex(), true);
  imgPreviewFoundation->setPixmap(QPixmap::fromImage(picture));
}

void TfrmOptionsAdvanced::btnBrowseFolderClick() {
  // An empty answer from the browser leaves the typed folder as it was.
  if (const auto chosen = browseFolder(this, pathBytes(edtFolderOther->text()))) edtFolderOther->setText(path(*chosen));
  // The slash is added only where it is absent: "D:/Games" becomes "D:/Games/", and "D:/Games/"
  // stays.
  if (!edtFolderOther->text().endsWith('/')) edtFolderOther->setText(edtFolderOther->text() + "/");
}

// Keeps the dialog open after a refused OK and brings the player to the page in question; the edit
// field gets the focus only when its text is the problem.
void TfrmOptionsAdvanced::backToStoreFolder(bool focusEdit) {
  PageControl1->setCurrentWidget(tabStoreFolder);
  if (focusEdit) edtFolderOther->setFocus();
}

// Everything that can turn the folder down comes before the save, and each such return leaves the
// dialog open with nothing stored. The other options are collected only at the end.
void TfrmOptionsAdvanced::btnOKClick() {
  const bool other = chkFolderOther->isChecked();
  const std::string folder = pathBytes(edtFolderOther->text());
  if (other && folder.empty()) {
    fnShowInfoMsg("Please select a valid folder.");
    return backToStoreFolder(true);
  }
  // The first test is true when the choice has flipped: "other" now with the default at the start,
  // or the default now with another folder at the start. If it was "other" both times, the folders
  // themselves are compared. Default both times is no change, whatever the hidden edit field
  // holds.
  const bool changed = other == m_bDefaultFolderAtStart || (other && !fnSameDataFolder(folder, m_FolderAtStart));
  if (changed) {
    // A folder that cannot hold the files is refused before anything is asked.
    const std::string refusal = other ? fnDataFolderRefusal(folder) : std::string();
    if (!refusal.empty()) {
      fnShowInfoMsg(refusal);
      return backToStoreFolder(true);
    }
    // The default choice is shown from the read-only field, so the question names a real folder in
    // both cases.
    const std::string shown = other ? folder : pathBytes(memDataFolder->text());
    if (!askYesNo(std::string("Confirm change folder to") + " " + shown)) return backToStoreFolder(false);
    if (!askYesNo("To activate the new Store folder, you should exit now.\n\nNote: if you want to use your previous "
                  "data files,\nyou should move them manually from the old folder to the new one."))
      return backToStoreFolder(false);
    std::string error;
    // An empty folder stands for the default. The program is asked to end only if the choice was
    // saved; after a failure the error is shown and the remaining options are still accepted.
    if (fnSaveDataFolderChoice(m_Folders.pointerFolder, other ? folder : std::string(), error))
      m_Result.endProgram = true;
    else fnShowInfoMsg(error);
  }
  // The runner looks at this flag, not at the dialog's return code, to tell OK from Cancel.
  m_bOK = true;
  collectResult();
  accept();
}

// The counterpart of fill: each option read here must use the same index or id that fill set.
// endProgram is not touched, as btnOKClick has decided it already.
void TfrmOptionsAdvanced::collectResult() {
  m_Result.confirmQuit = chkConfirmOnExit->isChecked();
  m_Result.confirmQuitGame = chkConfirmQuitGame->isChecked();
  m_Result.confirmEnterHiScores = chkConfirmEnterHiScores->isChecked();
  m_Result.showGameWonDialog = chkConfirmGameWon->isChecked();
  m_Result.tipsAtStartUp = chkShowTipsOfTheDay->isChecked();
  // With no button checked the group answers -1, which is raised to 0.
  m_Result.undoLevel = std::max(rgUndoOptions->checkedId(), 0);
  m_Result.statisticsOff = chkDisableStatistics->isChecked();
  m_Result.confirmSaveAndExit = rbSaveAndExitSignal->isChecked();
  m_Result.saveAndExitType = cboSaveAndExitNone->currentIndex();
  m_Result.foundationMark = cboMarkFoundation->currentIndex();
  m_Result.foundationColor = cboColorFoundation->currentIndex();
  m_Result.autoplayChoice = rbAutoPlayAll->isChecked() ? 1 : rbAutoplayEachGame->isChecked() ? 2 : 3;
  m_Result.dragAndDrop = rbMoveCardsDragAndDrop->checkedId() == 0;
  // Rows and games are matched by position, and the double limit keeps the index inside both
  // lists.
  for (int i = 0; i < lbAutoplayGames->count() && i < static_cast<int>(m_Games.size()); ++i)
    m_Games[static_cast<std::size_t>(i)].checked = lbAutoplayGames->item(i)->checkState() == Qt::Checked;
  // Turns the ticks back into the two texts from which the runner builds the game list when the
  // dialog is next opened.
  fnAutoplayTexts(m_Games, build::kBuiltInGameCount, m_Result.autoplayGames, m_Result.autoplayCustom);
  const QList<QListWidgetItem*> pointer = lvCursors->selectedItems();
  // Reads the selection and not the current row, so a cleared selection gives 0; row 3 gives 13.
  m_Result.cursorCode = pointer.isEmpty() ? 0 : 10 + lvCursors->row(pointer.front());
}

// Registers a runner that builds a new dialog for each call, so nothing is carried over from one
// opening to the next except through the options. The callback is copied into the runner and may
// be needed as long as the runner is installed.
void fnInstallAdvancedOptionsDialog(std::function<void()> showClearValues) {
  fnSetAdvancedOptionsRunner([showClearValues](QWidget* owner, TAdvancedOptions& options) {
    // The places are asked for at each opening, so the dialog compares against the folders as they
    // are then.
    const TDataFolderPlaces places = fnDataFolderPlaces();
    TfrmOptionsAdvanced dialog(owner, options, fnAutoplayEntries(options.autoplayGames, options.autoplayCustom),
                               {DataFolder, places.defaultDataFolder, places.pointerFolder});
    dialog.showClearValues = showClearValues;
    dialog.exec();
    // Leaves the caller's options untouched after Cancel; they are replaced as a whole only after
    // OK.
    if (!dialog.m_bOK) return false;
    options = dialog.result();
    return true;
  });
}
