#pragma once
// The player's notes about each game: a small rich-text editor with the game
// list, buttons that add the player's name, the date and time or the game
// number, and bold, italic and underline. The notes are saved when another
// game is chosen and when "Close" closes the window.
#include <QComboBox>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "core/platform/advanced_form.h"

class TfrmComments : public C_TAdvancedForm {
  Q_OBJECT
 public:
  explicit TfrmComments(QWidget* owner = nullptr);

  QToolBar* ToolBar1;
  QToolButton* tbPlayer;
  QToolButton* tbDateTime;
  QToolButton* tbGameNumber;
  QToolButton* tbCancel;
  QToolButton* tbBold;
  QToolButton* tbItalic;
  QToolButton* tbUnderline;
  QComboBox* cboGames;
  QTextEdit* rchEdit;
  QPushButton* btnClose;
  // The game whose notes the editor holds.
  QString m_CommentGame;
  // Asks before "Clear comment" empties the editor; a test answers it.
  std::function<bool(const QString& question)> m_AskClear;

  void LoadComments();
  void SaveComments();
  void SyncStyleButtons();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void addLine(const QString& line);
  void setStyle(QToolButton* button);
};

// The Tools menu's command.
void fnShowComments(QWidget* owner);
