#pragma once
// The favorites dialogs: "Favorite games" organizes the list (games in and
// out, folders, moves by drag and drop), "Add Favorite" puts the current game
// in, and "Create New Folder" names a folder for both. Nothing is stored
// before OK.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "catalogue/favorite_tree.h"
#include "core/platform/advanced_form.h"

class TfrmFavoriteAddFolder : public C_TAdvancedForm {
  Q_OBJECT
 public:
  explicit TfrmFavoriteAddFolder(QWidget* owner = nullptr);
  QLabel* lblProgram;
  QLineEdit* edtFolderName;
  QPushButton* btnOK;
  QPushButton* btnCancel;

 private:
  void btnOKClick();
};

class TfrmFavorite : public C_TAdvancedForm {
  Q_OBJECT
 public:
  explicit TfrmFavorite(QWidget* owner = nullptr);
  QListWidget* lbAll;
  QTreeWidget* trvSelected;
  QToolButton* btnAdd;
  QToolButton* btnRemove;
  QToolButton* btnRemoveAll;
  QPushButton* btnCreateFolder;
  QPushButton* btnRenameFolder;
  QPushButton* btnOK;
  QPushButton* btnCancel;

  const TFavoriteTree& favorites() const { return m_Tree; }
  // The list's selected games into the favorites at `target`.
  void addSelectedGames(TFavoritePos target);
  void removeSelected();
  void moveNode(TFavoritePos from, TFavoritePos onto);
  void createFolder();
  void renameFolder();
  void btnOKClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showTree(TFavoritePos selected);
  void selectionChanged();
  TFavoriteTree m_Tree;
};

class TfrmFavoriteAdd : public C_TAdvancedForm {
  Q_OBJECT
 public:
  explicit TfrmFavoriteAdd(QWidget* owner = nullptr);
  QLabel* lblName;
  QTreeWidget* trvGames;
  QPushButton* btnNewFolder;
  QPushButton* btnOK;
  QPushButton* btnCancel;

  void btnOKClick();

 private:
  void newFolder();
  TFavoriteTree m_Tree;
  bool m_Placeholder = false;
};

// Asks for a folder's name; false on Cancel.
bool fnAskFolderName(QWidget* owner, const QString& caption, QString& name);
// Stores the favorites and refreshes the chooser, the menu and the fast search.
void fnSaveFavorites(const TFavoriteTree& favorites);
void fnShowOrganizeFavorites();
void fnShowAddFavorite();
