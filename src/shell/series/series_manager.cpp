#include "shell/series/series_manager.h"

#include <QApplication>
#include <utility>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "core/build_constants.h"
#include "core/cfg_file.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "shell/chooser/game_list_box.h"
#include "shell/main_window/main_window.h"
#include "shell/stats/stats_format.h"
#include "shell/stats/stats_hi_scores.h"
#include "shell/stats/stats_widgets.h"
#include "shell/main_window/toolbar_pixmap.h"
#include "shell/main_window/toolbar_prefs.h"
#include "shell/stats/stats_window.h"
#include "stats/players.h"
#include "stats/series_play.h"
#include "stats/series_store.h"
#include "stats/stat_files.h"

namespace {

constexpr int kBuiltInGroup = -10;
constexpr int kUserGroup = -20;
constexpr int kAddSeries = -21;

QTreeWidgetItem* node(QTreeWidgetItem* parent, const QString& text, int number) {
  auto* item = new QTreeWidgetItem(parent, {text});
  item->setData(0, Qt::UserRole, number);
  return item;
}

int numberOf(const QTreeWidgetItem* item) { return item ? item->data(0, Qt::UserRole).toInt() : 0; }

QString statisticsPicture() { return QString::fromStdString(fnToolbarPicturePrefix()) + "TB_STAT_SMALL"; }

// The editor's arrow buttons show their picture; the text stands in when
// the library has none.
QPushButton* arrowButton(QWidget* parent, const char* name, const char* picture, const char* text, const char* hint) {
  const QPixmap pixmap = fnToolbarPixmap(picture);
  auto* button = fnNewButton(parent, name, pixmap.isNull() ? QString(text) : QString());
  if (!pixmap.isNull()) button->setIcon(pixmap);
  button->setToolTip(hint);
  return button;
}

}  // namespace

TfrmSeriesAdd::TfrmSeriesAdd(int id, QWidget* parent) : QDialog(parent), m_SeriesId(id) {
  setObjectName("frmSeriesAdd");
  setWindowTitle(id < 0 ? "New Series" : "Edit Series");
  setProperty("helpContext", 1041);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Series name:", this));
  edtname = new QLineEdit(this);
  edtname->setObjectName("edtname");
  edtname->setMaxLength(kSeriesNameWidth);
  top->addWidget(edtname, 1);
  layout->addLayout(top);
  middle_ = new QWidget(this);
  auto* lists = new QHBoxLayout(middle_);
  auto* left = new QVBoxLayout;
  auto* allLabel = new QLabel("&Games list:", middle_);
  left->addWidget(allLabel);
  auto* all = new TGameListBox(middle_);
  lbAll = all;
  allLabel->setBuddy(lbAll);
  lbAll->setObjectName("lbAll");
  lbAll->setSelectionMode(QAbstractItemView::ExtendedSelection);
  left->addWidget(lbAll);
  lists->addLayout(left);
  auto* tools = new QVBoxLayout;
  tools->addStretch(1);
  auto* add = arrowButton(middle_, "btnAdd", "MN_ARROW_RIGHT", ">", "Add the selected game");
  auto* remove = arrowButton(middle_, "btnRemove", "MN_ARROW_LEFT", "<", "Remove the selected game");
  auto* removeAll = arrowButton(middle_, "btnRemoveAll", "MN_ARROW_LEFT_ALL", "<<", "Remove all games");
  tools->addWidget(add);
  tools->addWidget(remove);
  tools->addWidget(removeAll);
  tools->addStretch(1);
  lists->addLayout(tools);
  auto* right = new QVBoxLayout;
  auto* selectedLabel = new QLabel("&Selected games:", middle_);
  right->addWidget(selectedLabel);
  auto* selected = new TGameListBox(middle_);
  lbSelected = selected;
  selectedLabel->setBuddy(lbSelected);
  lbSelected->setObjectName("lbSelected");
  lbSelected->setSelectionMode(QAbstractItemView::ExtendedSelection);
  right->addWidget(lbSelected);
  lists->addLayout(right);
  layout->addWidget(middle_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = fnNewButton(this, "btnOK", "OK");
  ok->setDefault(true);
  auto* cancel = fnNewButton(this, "btnCancel", "Cancel");
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  for (const std::string& name : MainGame.AllGameNames()) lbAll->addItem(fnLatin1(fnRTrimStr(name)));
  connect(add, &QPushButton::clicked, this, [this] { btnAddClick(); });
  connect(lbAll, &QListWidget::itemDoubleClicked, this, [this] { btnAddClick(); });
  selected->onDrop = [this] { btnAddClick(); };
  all->onDrop = [this] { btnRemoveClick(); };
  connect(remove, &QPushButton::clicked, this, [this] { btnRemoveClick(); });
  connect(lbSelected, &QListWidget::itemDoubleClicked, this, [this] { btnRemoveClick(); });
  connect(removeAll, &QPushButton::clicked, this, [this] {
    lbSelected->selectAll();
    btnRemoveClick();
  });
  connect(ok, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(520, 380);
}

void TfrmSeriesAdd::keepGames(const QStringList& names) {
  lbSelected->addItems(names);
  middle_->hide();
  adjustSize();
}

void TfrmSeriesAdd::btnAddClick() {
  for (int row = 0; row < lbAll->count(); ++row)
    if (lbAll->item(row)->isSelected()) lbSelected->addItem(lbAll->item(row)->text());
}

void TfrmSeriesAdd::btnRemoveClick() { qDeleteAll(lbSelected->selectedItems()); }

void TfrmSeriesAdd::btnOKClick() {
  std::vector<int> codes;
  for (int row = 0; row < lbSelected->count(); ++row)
    codes.push_back(MainGame.GameCodeOfName(fnBytes(lbSelected->item(row)->text())));
  const TSavedSeries saved = fnSaveUserSeries(m_SeriesId, fnBytes(edtname->text()), codes);
  if (!saved.ok) {
    fnShowInfoMsg(saved.message);
    (codes.empty() ? static_cast<QWidget*>(lbAll) : edtname)->setFocus();
    return;
  }
  m_SeriesId = saved.id;
  accept();
}

TfrmSeriesManager::TfrmSeriesManager(QWidget* parent) : QDialog(parent) {
  setObjectName("frmSeriesManager");
  setWindowTitle("Series manager");
  setProperty("helpContext", 5980);
  auto* layout = new QVBoxLayout(this);
  auto* bars = new QHBoxLayout;
  auto* toolBar = new QToolBar(this);
  toolBar->setObjectName("ToolBar1");
  tbNew = fnNewToolButton(toolBar, "tbNew", "&New", "BTN_NEW");
  tbEdit = fnNewToolButton(toolBar, "tbEdit", "&Edit", "BTN_EDIT");
  tbDelete = fnNewToolButton(toolBar, "tbDelete", "&Delete", "BTN_DELETE");
  auto* statBar = new QToolBar(this);
  statBar->setObjectName("tbStatRul");
  tbStatistics = fnNewToolButton(statBar, "tbStatistics", "   Hi-Scores  ", statisticsPicture());
  bars->addWidget(toolBar);
  bars->addStretch(1);
  bars->addWidget(statBar);
  layout->addLayout(bars);
  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* seriesLabel = new QLabel("&Select a Series:", this);
  left->addWidget(seriesLabel);
  trvSeries = new QTreeWidget(this);
  seriesLabel->setBuddy(trvSeries);
  trvSeries->setObjectName("trvSeries");
  trvSeries->setHeaderHidden(true);
  trvSeries->setMinimumSize(220, 240);
  left->addWidget(trvSeries, 1);
  body->addLayout(left);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel("Games:", this));
  memGames = new QPlainTextEdit(this);
  memGames->setObjectName("memGames");
  memGames->setReadOnly(true);
  right->addWidget(memGames, 1);
  auto* playerLabel = new QLabel("Pla&yer:", this);
  right->addWidget(playerLabel);
  cboPlayers = new QComboBox(this);
  cboPlayers->setObjectName("cboPlayers");
  playerLabel->setBuddy(cboPlayers);
  right->addWidget(cboPlayers);
  chkRandom = new QCheckBox("&Random sequence", this);
  chkRandom->setObjectName("chkRandom");
  right->addWidget(chkRandom);
  body->addLayout(right, 1);
  layout->addLayout(body, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnPlay = fnNewButton(this, "btnPlay", "&Play");
  btnPlay->setDefault(true);
  auto* close = fnNewButton(this, "btnCancel", "Close");
  buttons->addWidget(btnPlay);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  userGroup_ = new QTreeWidgetItem(trvSeries, {"Customized"});
  userGroup_->setData(0, Qt::UserRole, kUserGroup);
  builtInGroup_ = new QTreeWidgetItem(trvSeries, {"All series (alphabetically)"});
  builtInGroup_->setData(0, Qt::UserRole, kBuiltInGroup);
  for (int id : fnBuiltInSeriesOrder()) node(builtInGroup_, fnLatin1(fnGetSeriesName(id)), id);
  builtInGroup_->setExpanded(true);
  for (const std::string& player : fnReadPlayerNames()) cboPlayers->addItem(fnLatin1(player));
  cboPlayers->setCurrentIndex(cboPlayers->findText(fnLatin1(fnCurrentPlayer()), Qt::MatchExactly));
  FillUserGroup();
  userGroup_->setExpanded(true);
  chkRandom->setChecked(fnCfgReadString("Preference", "Series_Random", "N") == "Y");
  const int group = fnCfgReadInteger("Preference", "Series_TreeNum", kBuiltInGroup);
  const int series = fnCfgReadInteger("Preference", "Series_Num", 0);
  QTreeWidgetItem* groupNode = group == kUserGroup ? userGroup_ : group == kBuiltInGroup ? builtInGroup_ : nullptr;
  if (groupNode && series == 0) {
    trvSeries->setCurrentItem(userGroup_);
  } else if (groupNode) {
    for (int i = 0; i < groupNode->childCount(); ++i)
      if (numberOf(groupNode->child(i)) == series) trvSeries->setCurrentItem(groupNode->child(i));
  }

  connect(trvSeries, &QTreeWidget::currentItemChanged, this, [this] { trvSeriesChange(); });
  connect(trvSeries, &QTreeWidget::itemDoubleClicked, this, [this] { PlaySeries(); });
  connect(btnPlay, &QPushButton::clicked, this, [this] { PlaySeries(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(tbNew, &QToolButton::clicked, this, [this] { EditSeries(true); });
  connect(tbEdit, &QToolButton::clicked, this, [this] { EditSeries(false); });
  connect(tbDelete, &QToolButton::clicked, this, [this] {
    QTreeWidgetItem* item = trvSeries->currentItem();
    if (!item) return;
    const auto answer = QMessageBox::question(this, QString::fromLatin1(build::kTitle),
                                              "Are you sure you want to delete this Series:\n" + item->text(0),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    fnDeleteUserSeries(numberOf(item));
    FillUserGroup();
  });
  connect(tbStatistics, &QToolButton::clicked, this, [this] {
    if (!fnRefuseDisabledStatistics()) fnShowSeriesHiScores(true, 0, "", std::max(0, selectedNumber()));
  });
  trvSeriesChange();
  trvSeries->setFocus();
}

int TfrmSeriesManager::selectedNumber() const { return numberOf(trvSeries->currentItem()); }

void TfrmSeriesManager::selectNumber(int number) {
  QTreeWidgetItemIterator it(trvSeries);
  for (; *it; ++it)
    if (numberOf(*it) == number) {
      trvSeries->setCurrentItem(*it);
      return;
    }
  trvSeries->setCurrentItem(trvSeries->topLevelItem(0));
}

void TfrmSeriesManager::FillUserGroup() {
  qDeleteAll(userGroup_->takeChildren());
  for (const TUserSeries& series : fnListUserSeries()) node(userGroup_, fnLatin1(series.name), series.id);
  if (userGroup_->childCount() == 0) node(userGroup_, "(Add a new Series)", kAddSeries);
}

void TfrmSeriesManager::trvSeriesChange() {
  const int number = selectedNumber();
  btnPlay->setEnabled(number > 0);
  tbStatistics->setEnabled(number > 0);
  tbEdit->setEnabled(number > 4999);
  tbDelete->setEnabled(number > 4999);
  QStringList names;
  if (number > 0)
    for (const std::string& code : fnGetSeriesGames(number))
      names << fnLatin1(fnRTrimStr(MainGame.GameNameOfCode(fnStrToIntDef(code, -1))));
  memGames->setPlainText(names.join('\n'));
}

void TfrmSeriesManager::EditSeries(bool adding) {
  QTreeWidgetItem* item = trvSeries->currentItem();
  if (!adding && (!item || selectedNumber() < kFirstUserSeries)) return;
  TfrmSeriesAdd editor(adding ? -1 : selectedNumber(), this);
  if (!adding) {
    editor.edtname->setText(item->text(0).trimmed());
    editor.keepGames(memGames->toPlainText().split('\n', Qt::SkipEmptyParts));
  }
  editor.exec();
  FillUserGroup();
  selectNumber(editor.m_SeriesId);
  trvSeries->setFocus();
}

void TfrmSeriesManager::PlaySeries() {
  const int number = selectedNumber();
  if (number == kAddSeries) return EditSeries(true);
  if (number <= 0) return;
  // The series starts once the manager has left its modal loop: a modal
  // window hidden and shown again from inside its own loop leaves the main
  // window deaf to the mouse.
  playAsked_ = true;
  done(QDialog::Accepted);
}

bool TfrmSeriesManager::startAskedSeries() {
  const int number = selectedNumber();
  QApplication::processEvents();
  const int group = number >= kFirstUserSeries ? kUserGroup : kBuiltInGroup;
  m_bStarted = fnPlaySeries(number, chkRandom->isChecked(), fnBytes(cboPlayers->currentText()),
                            fnBytes(trvSeries->currentItem()->text(0)), group);
  return m_bStarted;
}

void TfrmSeriesManager::done(int result) {
  fnCfgWriteString("Preference", "Series_Random", chkRandom->isChecked() ? "Y" : "N");
  QDialog::done(result);
}

void fnShowSeriesManager() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmSeriesManager manager(frmMain);
  QApplication::restoreOverrideCursor();
  // Shown again while the asked series does not start.
  for (;;) {
    manager.exec();
    if (!std::exchange(manager.playAsked_, false) || manager.startAskedSeries()) return;
  }
}
