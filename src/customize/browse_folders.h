#pragma once
// The small folder picker of the advanced options: a list of places (the
// root, the home and documents folders, the mounted volumes) tied to a tree
// of their folders.
#include <QComboBox>
#include <QDialog>
#include <QFileSystemModel>
#include <QTimer>
#include <QTreeView>
#include <optional>
#include <string>

class TfrmBrowseFolders : public QDialog {
 public:
  // The tree opens at `start` (the documents folder when it is empty).
  TfrmBrowseFolders(QWidget* owner, const std::string& start);

  // The folder chosen with OK, nothing after Cancel.
  std::optional<std::string> chosenFolder() const;
  void selectFolder(const QString& folder);

  QComboBox* DriveComboBox1;
  QTreeView* DirectoryListBox1;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void showCurrentFolder();

  QFileSystemModel* m_Model;
  QTimer m_Follow;
  bool m_bFollowing = true;
  bool m_bSelecting = false;
  bool m_bOK = false;
};

// Shows the picker modally; what its OK chose.
std::optional<std::string> fnBrowseForFolder(QWidget* owner, const std::string& start);
