#pragma once
// "Advanced options": undo level, confirmations, the mark of a completed
// foundation, autoplay per game, the unfinished game on exit, statistics, the
// data folder, the card movement and the pointer. It works on the Customize
// dialog's copy of the options; the only thing it writes itself is the
// data-folder pointer, after which the program is to end.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data_folder.h"
#include "customize/advanced_options.h"
#include "customize/autoplay_games.h"

class C_TColorComboBox;

inline constexpr std::array<const char*, 6> kFoundationMarks = {"None",     "Dots",  "Solid",
                                                                "Diagonal", "Cross", "Diagonal Cross"};
inline constexpr std::array<const char*, 6> kPointerNames = {"Arrow small",  "Arrow large", "Right-hand 1",
                                                             "Right-hand 2", "Left-hand 1", "Left-hand 2"};

// Where the data folder is and may go.
struct TDataFolderSetting {
  std::string folderInUse;    // DataFolder
  std::string defaultFolder;  // what "[Default Data Folder]" stands for
  std::string pointerFolder;  // where cor_fold.dat is written
};

class TfrmOptionsAdvanced : public QDialog {
 public:
  TfrmOptionsAdvanced(QWidget* owner, const TAdvancedOptions& options, std::vector<TAutoplayEntry> games,
                      TDataFolderSetting folders);

  // After OK: the options as the controls left them.
  bool m_bOK = false;
  TAdvancedOptions result() const { return m_Result; }

  // What the player is asked and the picker he browses with; tests answer
  // in their place.
  std::function<bool(const std::string& question)> askYesNo;
  std::function<std::optional<std::string>(QWidget* owner, const std::string& start)> browseFolder;
  // "Clear &values...", connected by the program.
  std::function<void()> showClearValues = [] {};

  void btnOKClick();
  void btnBrowseFolderClick();
  void DrawFoundationPreview();

  QTabWidget* PageControl1;
  QButtonGroup* rgUndoOptions;
  QCheckBox* chkConfirmOnExit;
  QCheckBox* chkConfirmQuitGame;
  QCheckBox* chkConfirmEnterHiScores;
  QCheckBox* chkConfirmGameWon;
  QCheckBox* chkShowTipsOfTheDay;
  QComboBox* cboMarkFoundation;
  QLabel* lblColor;
  C_TColorComboBox* cboColorFoundation;
  QLabel* imgPreviewFoundation;
  QRadioButton* rbAutoPlayAll;
  QRadioButton* rbAutoplayEachGame;
  QRadioButton* rbAutoplayOffAtBeginning;
  QListWidget* lbAutoplayGames;
  QRadioButton* rbSaveAndExitSignal;
  QRadioButton* rbSaveAndExitNone;
  QComboBox* cboSaveAndExitNone;
  QCheckBox* chkDisableStatistics;
  QPushButton* btnClearValues;
  QWidget* tabStoreFolder;
  QRadioButton* chkFolderDefault;
  QRadioButton* chkFolderOther;
  QGroupBox* grbFolder;
  QStackedWidget* nbkFolder;
  QLineEdit* memDataFolder;
  QLineEdit* edtFolderOther;
  QPushButton* btnBrowseFolder;
  QButtonGroup* rbMoveCardsDragAndDrop;
  QListWidget* lvCursors;
  QPushButton* btnOK;
  QPushButton* btncancel;

 private:
  QWidget* undoPage();
  QWidget* dialogBoxPage();
  QWidget* highlightsPage();
  QWidget* autoplayPage();
  QWidget* holdAndExitPage();
  QWidget* statisticsPage();
  QWidget* storeFolderPage();
  QWidget* accessibilityPage();
  QWidget* pointersPage();
  void fill(const TAdvancedOptions& options);
  void folderChoiceChanged();
  void backToStoreFolder(bool focusEdit);
  void collectResult();

  std::vector<TAutoplayEntry> m_Games;
  TDataFolderSetting m_Folders;
  bool m_bDefaultFolderAtStart = true;
  std::string m_FolderAtStart;
  int m_PointerCode = 10;
  TAdvancedOptions m_Result;
};

// Installs the dialog as the Customize dialog's "A&dvanced..." on this
// program's catalogue, data folder and clear dialog.
void fnInstallAdvancedOptionsDialog(std::function<void()> showClearValues);
