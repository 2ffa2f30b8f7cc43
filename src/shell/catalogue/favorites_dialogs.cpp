#include "shell/catalogue/favorites_dialogs.h"

#include <QApplication>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "catalogue/favorite_list.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/ini_file.h"
#include "core/messages.h"
#include "core/text_macros.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "shell/chooser/chooser_window.h"
#include "shell/catalogue/fast_search.h"
#include "shell/chooser/game_tree_pictures.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"
#include "shell/players/typed_names.h"

namespace {

constexpr int kPlaceholderCode = -101;

// Drops are handled after the drag has finished, on the rebuilt tree; the
// source never removes anything itself.
template <typename View>
class TDropView : public View {
 public:
  std::function<bool(QObject* source)> accepts = [](QObject*) { return false; };
  std::function<void(QObject* source, QPoint at)> dropped = [](QObject*, QPoint) {};

  explicit TDropView(QWidget* parent) : View(parent) {
    this->setDragEnabled(true);
    this->setAcceptDrops(true);
    this->setDragDropMode(QAbstractItemView::DragDrop);
    this->setDefaultDropAction(Qt::CopyAction);
  }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override { take(event); }
  void dragMoveEvent(QDragMoveEvent* event) override { take(event); }
  void dropEvent(QDropEvent* event) override {
    if (!accepts(event->source())) return event->ignore();
    event->setDropAction(Qt::CopyAction);
    event->accept();
    QObject* source = event->source();
    const QPoint at = event->position().toPoint();
    QTimer::singleShot(0, this, [this, source, at] { dropped(source, at); });
  }

 private:
  void take(QDragMoveEvent* event) {
    if (!accepts(event->source())) return event->ignore();
    event->setDropAction(Qt::CopyAction);
    event->accept();
  }
};

// Without its picture a button shows an arrow of text.
QToolButton* arrowButton(QWidget* parent, const char* name, const char* hint, const char* picture, const char* arrow) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  const QImage image = fnLoadTreePicture(picture);
  if (image.isNull()) button->setText(arrow);
  else button->setIcon(QIcon(QPixmap::fromImage(image)));
  return button;
}

// A folder's place the games are added to, kept valid while games go in.
TFavoritePos addTarget(const TFavoriteTree& tree, TFavoritePos pos) {
  const TFavoriteNode* node = fnFavoriteAt(tree, pos);
  if (!node) return {};
  if (pos.child >= 0 || node->isFolder()) return {pos.top, -1};
  return {};
}

std::string currentGameName() { return fnRTrimStr(fnReadCfgField(m_GameName)); }

}  // namespace

// Folder name.

TfrmFavoriteAddFolder::TfrmFavoriteAddFolder(QWidget* owner) : C_TAdvancedForm(owner) {
  setWindowTitle("Create New Folder");
  lblProgram = new QLabel(QString::fromLatin1(fnExpandTextMacros("[Program] will create the following folder.")), this);
  edtFolderName = new QLineEdit("New folder", this);
  edtFolderName->setMaxLength(50);
  btnOK = new QPushButton("OK", this);
  btnCancel = new QPushButton("Cancel", this);
  btnOK->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblProgram);
  layout->addWidget(edtFolderName);
  layout->addLayout(buttons);
  connect(btnOK, &QPushButton::clicked, this, &TfrmFavoriteAddFolder::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmFavoriteAddFolder::btnOKClick() {
  const QString name = edtFolderName->text().trimmed();
  if (name.isEmpty() || !fnFitsLatin1(name)) {
    fnShowInfoMsg(name.isEmpty() ? "Please enter at least 1 character." : kNotLatin1Message);
    edtFolderName->setFocus();
    return;
  }
  accept();
}

bool fnAskFolderName(QWidget* owner, const QString& caption, QString& name) {
  TfrmFavoriteAddFolder dialog(owner);
  if (!caption.isEmpty()) dialog.setWindowTitle(caption);
  if (!name.isEmpty()) dialog.edtFolderName->setText(name);
  dialog.edtFolderName->selectAll();
  if (dialog.exec() != QDialog::Accepted) return false;
  name = dialog.edtFolderName->text().trimmed();
  return true;
}

void fnSaveFavorites(const TFavoriteTree& favorites) {
  TIniFile prefs = fnCfgFile();
  fnWriteFavorites(prefs, fnFavoriteEntries(favorites));
  if (TfrmOpenGame* chooser = fnGameChooser()) chooser->RebuildFavoritesTree(chooser->trees[TfrmOpenGame::Favorites]);
  LaterWindows.buildFavoritesMenu(false);
  fnRefreshFastSearch(true);
}

// Organize.

TfrmFavorite::TfrmFavorite(QWidget* owner) : C_TAdvancedForm(owner) {
  setWindowTitle("Favorite games");
  auto* list = new TDropView<QListWidget>(this);
  auto* tree = new TDropView<QTreeWidget>(this);
  lbAll = list;
  trvSelected = tree;
  lbAll->setObjectName("lbAll");
  lbAll->setSelectionMode(QAbstractItemView::ExtendedSelection);
  for (const std::string& name : MainGame.AllGameNames()) lbAll->addItem(QString::fromLatin1(fnRTrimStr(name)));
  trvSelected->setObjectName("trvSelected");
  trvSelected->setHeaderHidden(true);
  trvSelected->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->accepts = [tree](QObject* source) { return source == tree; };
  list->dropped = [this](QObject*, QPoint) { removeSelected(); };
  tree->accepts = [list, tree](QObject* source) { return source == list || source == tree; };
  tree->dropped = [this, list, tree](QObject* source, QPoint at) {
    const TFavoritePos target = fnFavoritePosOf(tree->itemAt(at));
    if (source == list) addSelectedGames(target);
    else moveNode(fnFavoritePosOf(tree->currentItem()), target);
  };

  btnAdd = arrowButton(this, "btnAdd", "Add the selected game(s)", "MN_ARROW_RIGHT", ">");
  btnRemove = arrowButton(this, "btnRemove", "Remove the selected game(s)", "MN_ARROW_LEFT", "<");
  btnRemoveAll = arrowButton(this, "btnRemoveAll", "Remove all games", "MN_ARROW_LEFT_ALL", "<<");
  btnCreateFolder = new QPushButton("Ne&w Folder...", this);
  btnRenameFolder = new QPushButton("&Rename Folder...", this);
  btnOK = new QPushButton("OK", this);
  btnCancel = new QPushButton("Cancel", this);
  btnOK->setDefault(true);

  auto* arrows = new QVBoxLayout;
  arrows->addStretch();
  for (QToolButton* button : {btnAdd, btnRemove, btnRemoveAll}) arrows->addWidget(button);
  arrows->addStretch();
  auto* lists = new QHBoxLayout;
  lists->addWidget(lbAll, 1);
  lists->addLayout(arrows);
  lists->addWidget(trvSelected, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnCreateFolder);
  buttons->addWidget(btnRenameFolder);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);
  resize(520, 360);

  connect(btnAdd, &QToolButton::clicked, this,
          [this] { addSelectedGames(fnFavoritePosOf(trvSelected->currentItem())); });
  connect(lbAll, &QListWidget::itemDoubleClicked, this,
          [this] { addSelectedGames(fnFavoritePosOf(trvSelected->currentItem())); });
  connect(btnRemove, &QToolButton::clicked, this, &TfrmFavorite::removeSelected);
  connect(btnRemoveAll, &QToolButton::clicked, this, [this] {
    m_Tree.clear();
    showTree(TFavoritePos{});
  });
  connect(btnCreateFolder, &QPushButton::clicked, this, &TfrmFavorite::createFolder);
  connect(btnRenameFolder, &QPushButton::clicked, this, &TfrmFavorite::renameFolder);
  connect(btnOK, &QPushButton::clicked, this, &TfrmFavorite::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(trvSelected, &QTreeWidget::currentItemChanged, this, &TfrmFavorite::selectionChanged);
  trvSelected->installEventFilter(this);

  m_Tree = fnFavoriteTree(fnReadFavorites(fnCfgFile()));
  showTree(TFavoritePos{0, -1});
}

void TfrmFavorite::showTree(TFavoritePos selected) {
  fnShowFavoriteTree(trvSelected, m_Tree);
  trvSelected->setCurrentItem(fnFavoriteNodeAt(trvSelected, selected));
  selectionChanged();
}

void TfrmFavorite::selectionChanged() {
  const TFavoriteNode* node = fnFavoriteAt(m_Tree, fnFavoritePosOf(trvSelected->currentItem()));
  btnRenameFolder->setEnabled(node && node->isFolder());
}

void TfrmFavorite::addSelectedGames(TFavoritePos target) {
  target = addTarget(m_Tree, target);
  TFavoritePos last;
  for (int i = 0; i < lbAll->count(); ++i) {
    if (!lbAll->item(i)->isSelected()) continue;
    const std::string name = lbAll->item(i)->text().toLatin1().toStdString();
    last = fnAddFavoriteGame(m_Tree, target, name, MainGame.GameCodeOfName(name));
  }
  if (last.valid()) showTree(last);
}

void TfrmFavorite::removeSelected() {
  const TFavoritePos pos = fnFavoritePosOf(trvSelected->currentItem());
  if (!pos.valid()) return;
  fnRemoveFavorite(m_Tree, pos);
  showTree(pos.child >= 0 ? TFavoritePos{pos.top, -1}
                          : TFavoritePos{std::min(pos.top, static_cast<int>(m_Tree.size()) - 1), -1});
}

void TfrmFavorite::moveNode(TFavoritePos from, TFavoritePos onto) {
  TFavoritePos moved;
  if (fnMoveFavorite(m_Tree, from, onto, &moved)) showTree(moved);
}

void TfrmFavorite::createFolder() {
  QString name;
  if (!fnAskFolderName(this, "", name)) return;
  showTree(fnAddFavoriteFolder(m_Tree, name.toLatin1().toStdString()));
}

void TfrmFavorite::renameFolder() {
  const TFavoritePos pos = fnFavoritePosOf(trvSelected->currentItem());
  const TFavoriteNode* node = fnFavoriteAt(m_Tree, pos);
  if (!node || !node->isFolder()) return;
  QString name = QString::fromLatin1(node->caption);
  if (!fnAskFolderName(this, "Rename Folder", name)) return;
  m_Tree[static_cast<size_t>(pos.top)].caption = name.toLatin1().toStdString();
  showTree(pos);
}

void TfrmFavorite::btnOKClick() {
  fnSaveFavorites(m_Tree);
  accept();
}

bool TfrmFavorite::eventFilter(QObject* watched, QEvent* event) {
  if (watched == trvSelected && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    removeSelected();
    return true;
  }
  return C_TAdvancedForm::eventFilter(watched, event);
}

// Add.

TfrmFavoriteAdd::TfrmFavoriteAdd(QWidget* owner) : C_TAdvancedForm(owner) {
  setWindowTitle("Add Favorite");
  lblName = new QLabel(
      QString::fromLatin1(fnExpandTextMacros("[Program_sw] will add") + " \"" + currentGameName() + "\""), this);
  lblName->setObjectName("lblName");
  trvGames = new QTreeWidget(this);
  trvGames->setObjectName("trvGames");
  trvGames->setHeaderHidden(true);
  btnNewFolder = new QPushButton("Ne&w Folder...", this);
  btnOK = new QPushButton("OK", this);
  btnCancel = new QPushButton("Cancel", this);
  btnOK->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnNewFolder);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblName);
  layout->addWidget(new QLabel("to your Favorites list.", this));
  layout->addWidget(new QLabel("Create in:", this));
  layout->addWidget(trvGames, 1);
  layout->addLayout(buttons);
  resize(320, 320);

  m_Tree = fnFavoriteTree(fnReadFavorites(fnCfgFile()));
  if (m_Tree.empty()) {
    m_Tree.push_back({"Favorite games", kPlaceholderCode, {}});
    m_Placeholder = true;
  }
  fnShowFavoriteTree(trvGames, m_Tree);
  trvGames->setCurrentItem(nullptr);
  trvGames->clearSelection();
  connect(btnNewFolder, &QPushButton::clicked, this, &TfrmFavoriteAdd::newFolder);
  connect(btnOK, &QPushButton::clicked, this, &TfrmFavoriteAdd::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmFavoriteAdd::newFolder() {
  QString name;
  if (!fnAskFolderName(this, "", name)) return;
  const TFavoritePos pos = fnAddFavoriteFolder(m_Tree, name.toLatin1().toStdString());
  fnShowFavoriteTree(trvGames, m_Tree);
  trvGames->setCurrentItem(fnFavoriteNodeAt(trvGames, pos));
}

void TfrmFavoriteAdd::btnOKClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TFavoritePos target = trvGames->currentItem() && trvGames->currentItem()->isSelected()
                            ? fnFavoritePosOf(trvGames->currentItem())
                            : TFavoritePos{};
  if (m_Placeholder && !m_Tree.empty() && m_Tree.front().code == kPlaceholderCode) {
    m_Tree.erase(m_Tree.begin());
    if (target.top == 0) target = {};
    else if (target.valid()) --target.top;
  }
  const std::string name = currentGameName();
  const int code = fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1);
  QApplication::restoreOverrideCursor();
  const auto askAgain = [this, &name] {
    return QMessageBox::question(this, windowTitle(),
                                 QString::fromLatin1(name + " game is already in the Favorites list. Do you want to "
                                                            "add it again?"),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
  if (fnAddFavoriteGame(m_Tree, target, name, code, askAgain).valid()) fnSaveFavorites(m_Tree);
  accept();
}

void fnShowOrganizeFavorites() {
  TfrmFavorite dialog(frmMain);
  dialog.exec();
}

void fnShowAddFavorite() {
  TfrmFavoriteAdd dialog(frmMain);
  dialog.exec();
}
