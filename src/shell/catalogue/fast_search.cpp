#include "shell/catalogue/fast_search.h"

#include <QActionGroup>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>
#include <QPointer>

#include "catalogue/catalogue_stats.h"
#include "catalogue/favorite_list.h"
#include "catalogue/favorite_tree.h"
#include "catalogue/game_lists.h"
#include "catalogue/recent_lists.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/game/game_start.h"
#include "shell/main_window/current_game.h"
#include "shell/chooser/game_tree_pictures.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/window_effects.h"

namespace {

constexpr const char* kSettings = "Settings";
constexpr int kClientWidth = 189;
constexpr int kClientHeight = 216;

struct TViewItem {
  const char* name;
  const char* caption;
  const char* title;
};
constexpr TViewItem kViews[] = {
    {"mnuAllGames", "All games", "FastSearch [All games]"},
    {"mnuFavoriteGames", "Favorite games only", "FastSearch [Favorite games]"},
    {"mnuSelectedGames", "Selected games only", "FastSearch [Selected games]"},
    {"mnuCustomizedGames", "Customized games only", "FastSearch [Customized games]"},
    {"mnuLostGames", "Lost games only", "FastSearch [Lost games]"},
    {"mnuLastPlayedGames", "My recent games", "FastSearch [My recent games]"},
};

// Owned by the main window, which takes it along when it goes.
QPointer<TfrmFastSearch> window;

std::string currentPlayer() { return fnTrimStr(fnReadCfgField(m_PlayerName)); }

void addGames(QTreeWidget* tree, const std::vector<TGameNode>& games) {
  for (const TGameNode& game : games) fnAddGameNode(tree, nullptr, QString::fromLatin1(game.name), game.code);
}

std::vector<TGameNode> allGames() {
  std::vector<TGameNode> games;
  for (const std::string& name : MainGame.AllGameNames()) {
    const std::string trimmed = fnRTrimStr(name);
    const int code = MainGame.GameCodeOfName(trimmed);
    if (code >= 0) games.push_back({trimmed, code, MainGame.GameTypeOfCode(code)});
  }
  return games;
}

}  // namespace

TfrmFastSearch::TfrmFastSearch(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName("frmFastSearch");
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
  setWindowTitle("Games FastSearch");
  setProperty("helpContext", 4043);
  resize(kClientWidth, kClientHeight);

  trvFastSearch = new QTreeWidget(this);
  trvFastSearch->setObjectName("trvFastSearch");
  trvFastSearch->setHeaderHidden(true);
  trvFastSearch->setRootIsDecorated(false);
  trvFastSearch->setIndentation(19);
  trvFastSearch->setEditTriggers(QAbstractItemView::NoEditTriggers);
  pnlOptions = new QWidget(this);
  pnlOptions->setFixedHeight(20);
  btnOptions = new QPushButton("Options", pnlOptions);
  btnOptions->setObjectName("btnOptions");
  btnOptions->setGeometry(1, 0, 60, 19);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(trvFastSearch, 1);
  layout->addWidget(pnlOptions);

  popFastSearch = new QMenu(this);
  QMenu* show = popFastSearch->addMenu("Show");
  auto* group = new QActionGroup(this);
  for (int view = 0; view < 6; ++view) {
    QAction* item = show->addAction(kViews[view].caption);
    item->setObjectName(kViews[view].name);
    item->setCheckable(true);
    group->addAction(item);
    viewItems[static_cast<size_t>(view)] = item;
    connect(item, &QAction::triggered, this, [this, view] { chooseView(view); });
  }
  popFastSearch->addSeparator();
  mnuStayOnTop = popFastSearch->addAction("Stay on top");
  mnuStayOnTop->setObjectName("mnuStayOnTop");
  mnuStayOnTop->setCheckable(true);

  const int view = MainGame.m_FastSearchType;
  viewItems[static_cast<size_t>(view >= 0 && view < 6 ? view : 0)]->setChecked(true);
  mnuStayOnTop->setChecked(fnCfgReadString(kSettings, "Games_Fast_Search_Stay_On_Top", "N") == "Y");

  connect(trvFastSearch, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* node) { trvFastSearchClick(node); });
  connect(btnOptions, &QPushButton::clicked, this, [this] {
    popFastSearch->popup(mapToGlobal(
        QPoint(btnOptions->x() + btnOptions->width() / 2, pnlOptions->y() + pnlOptions->height() / 2 + 20)));
  });
}

void TfrmFastSearch::RestorePlacement() {
  const int left = fnCfgReadInteger(kSettings, "Games_Fast_Search_Left", x());
  const int top = fnCfgReadInteger(kSettings, "Games_Fast_Search_Top", y());
  const int wide = fnCfgReadInteger(kSettings, "Games_Fast_Search_Width", width());
  const int high = fnCfgReadInteger(kSettings, "Games_Fast_Search_Height", height());
  move(left, top);
  resize(wide, high);
}

QPoint TfrmFastSearch::anchor() const {
  if (!frmMain) return pos();
  int x = 0;
  for (QToolBar* bar : {frmMain->toolBarLarge(), frmMain->toolBarSmall()}) {
    if (!bar || !bar->isVisible()) continue;
    if (QWidget* button = bar->widgetForAction(frmMain->action("mnuOpen"))) x = button->x();
    break;
  }
  const QPoint client = frmMain->mapToGlobal(QPoint(0, 0));
  return {frmMain->frameGeometry().left() + x, client.y() + frmMain->fnToolbarBottom() - 3};
}

void TfrmFastSearch::showEvent(QShowEvent* event) {
  C_TAdvancedForm::showEvent(event);
  if (m_bFirstShow) {
    m_bFirstShow = false;
    move(anchor());
    if (mnuStayOnTop->isChecked()) RestorePlacement();
  } else if (!mnuStayOnTop->isChecked()) {
    move(anchor());
  }
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    if (x() > area.right() - 10 || y() > area.bottom() - 10) move(anchor());
  }
  if (trvFastSearch->topLevelItemCount() == 0) FillTree();
}

void TfrmFastSearch::hideEvent(QHideEvent* event) {
  C_TAdvancedForm::hideEvent(event);
  TIniFile prefs = fnCfgFile();
  prefs.writeValues(kSettings, {{"Games_Fast_Search_Type", std::to_string(MainGame.m_FastSearchType)},
                                {"Games_Fast_Search_Stay_On_Top", mnuStayOnTop->isChecked() ? "Y" : "N"},
                                {"Games_Fast_Search_Left", std::to_string(x())},
                                {"Games_Fast_Search_Top", std::to_string(y())},
                                {"Games_Fast_Search_Width", std::to_string(width())},
                                {"Games_Fast_Search_Height", std::to_string(height())}});
}

void TfrmFastSearch::resizeEvent(QResizeEvent* event) {
  C_TAdvancedForm::resizeEvent(event);
  btnOptions->move(1, 0);
}

void TfrmFastSearch::keyPressEvent(QKeyEvent* event) {
  if (frmMain && frmMain->fullScreen()) {
    frmMain->ShortcutKey(event->key(), event->modifiers());
    return;
  }
  if (frmMain && event->key() == Qt::Key_Space) {
    frmMain->tableKeyPress(QChar(' '));
    return;
  }
  C_TAdvancedForm::keyPressEvent(event);
}

void TfrmFastSearch::FillTree() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  trvFastSearch->clear();
  trvFastSearch->setRootIsDecorated(false);
  const int view = MainGame.m_FastSearchType >= 0 && MainGame.m_FastSearchType < 6 ? MainGame.m_FastSearchType : 0;
  setWindowTitle(kViews[view].title);
  switch (view) {
    case FavoriteGames:
      fnShowFavoriteTree(trvFastSearch, fnFavoriteTree(fnReadFavorites(fnCfgFile())));
      trvFastSearch->setRootIsDecorated(true);
      break;
    case SelectedGames: addGames(trvFastSearch, fnSelectedGames()); break;
    case CustomGames:
      for (const TCustomEntry& game : fnCustomGameEntries())
        fnAddGameNode(trvFastSearch, nullptr, QString::fromLatin1(fnRTrimStr(game.name)), game.code);
      break;
    case LostGames: {
      const std::string player = currentPlayer();
      std::vector<TGameNode> games;
      for (const TGameNode& game : allGames())
        if (CatalogueStats.playedStatus(game.code, player) != 1) games.push_back(game);
      addGames(trvFastSearch, games);
      break;
    }
    case RecentGames: addGames(trvFastSearch, fnGamesOfCodes(fnLastPlayedGames(fnCfgFile()))); break;
    default: addGames(trvFastSearch, allGames());
  }
  QApplication::restoreOverrideCursor();
}

void TfrmFastSearch::trvFastSearchClick(QTreeWidgetItem* node) {
  if (!node) return;
  const bool stay = mnuStayOnTop->isChecked();
  if (!stay) {
    hide();
    WindowEffects.repaint();
  }
  const int code = node->data(0, kGameNodeCodeRole).toInt();
  if (code < 0) {
    if (!isVisible()) show();
    fnShowInfoMsg("Open a game");
    trvFastSearch->setFocus();
    return;
  }
  const std::string name = node->text(0).toLatin1().toStdString();
  if (!fnSelectGame(code, name, currentPlayer(), true, kDrawNewNumber) && !stay) show();
}

void TfrmFastSearch::RemoveGame(const std::string& name) {
  const auto found = trvFastSearch->findItems(QString::fromLatin1(name), Qt::MatchExactly | Qt::MatchRecursive);
  if (!found.isEmpty()) delete found.first();
}

void TfrmFastSearch::chooseView(int view) {
  if (view == MainGame.m_FastSearchType) return;
  MainGame.m_FastSearchType = static_cast<int16_t>(view);
  fnRecreateFastSearch();
}

TfrmFastSearch* fnFastSearch() { return window.data(); }

void fnCreateFastSearch(QWidget* owner) {
  fnFreeFastSearch();
  window = new TfrmFastSearch(owner);
}

void fnRecreateFastSearch() {
  if (!window) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QWidget* owner = window->parentWidget();
  window->hide();
  WindowEffects.repaint();
  // The old window may be the sender of the view item that asked for this.
  window->deleteLater();
  window = new TfrmFastSearch(owner);
  window->RestorePlacement();
  window->show();
  QApplication::restoreOverrideCursor();
}

void fnRefreshFastSearch(bool favoritesOnly) {
  if (!window || !window->isVisible()) return;
  if (favoritesOnly && MainGame.m_FastSearchType != TfrmFastSearch::FavoriteGames) return;
  fnRecreateFastSearch();
}

void fnRefreshFastSearchRecents() {
  if (window && MainGame.m_FastSearchType == TfrmFastSearch::RecentGames) window->FillTree();
}

namespace {

class TPressHides : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) && window &&
        window->isVisible() && !window->mnuStayOnTop->isChecked())
      window->hide();
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void fnHideFastSearchOnPress(QWidget* table) {
  static const QString kName = QStringLiteral("fastSearchPressHides");
  if (table->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) return;
  auto* hides = new TPressHides(table);
  hides->setObjectName(kName);
  table->installEventFilter(hides);
}

void fnRemoveWonGameFromFastSearch(int gameCode) {
  if (window && MainGame.m_FastSearchType == TfrmFastSearch::LostGames)
    window->RemoveGame(MainGame.GameNameOfCode(gameCode));
}

void fnRefreshFastSearchIcon(int gameCode) {
  if (!window) return;
  for (QTreeWidgetItemIterator it(window->trvFastSearch); *it; ++it)
    if ((*it)->data(0, kGameNodeCodeRole).toInt() == gameCode) {
      (*it)->setIcon(0, fnGameNodeIcon(gameCode));
      return;
    }
}

void fnFreeFastSearch() { delete window.data(); }

void fnToggleFastSearch() {
  if (!window) return;
  window->setVisible(!window->isVisible());
}
