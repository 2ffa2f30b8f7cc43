#pragma once
// The Players dialog: the list of players, the current one chosen from it,
// and players added, renamed (in every statistics file) and deleted; and
// the small prompt that asks for a name.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

class TfrmPlayers2 : public QDialog {
  Q_OBJECT
 public:
  TfrmPlayers2(bool adding, const std::string& name, QWidget* parent = nullptr);
  QLineEdit* edtOperatore = nullptr;
  std::string name() const;
};

class TfrmPlayers : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmPlayers(QWidget* parent = nullptr);

  QListWidget* lboOperatori = nullptr;
  QLabel* lblRename1 = nullptr;
  QLabel* lblRename2 = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnAnnulla = nullptr;
  QToolButton* tbNew = nullptr;
  QToolButton* tbEdit = nullptr;
  QToolButton* tbDelete = nullptr;

  const std::vector<std::string>& players() const { return m_List; }
  std::string m_CurrentPlayer;
  bool m_bListChanged = false;
  bool m_bSaveOnClose = true;
  bool m_bPlayerChanged = false;

  // The name prompt asks through this; tests answer it (false: Cancel).
  std::function<bool(TfrmPlayers2& prompt)> runPrompt;

  void EditPlayer(bool adding);
  void DeletePlayer();
  void SelectPlayer();
  // False, after naming the first bad name and selecting it, when a name
  // of the list cannot be a player's name.
  bool CheckPlayerNames();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  void fillList(const std::string& selected);
  void updateButtons();
  std::string selected() const;
  bool playerExists(const std::string& name) const;
  void SavePlayers(const std::string& name);
  std::vector<std::string> m_List;
};

// The main window's Players command and the chooser's.
void fnShowPlayers();
// Every stored name can be a player's name.
bool fnPlayerNamesValid();
