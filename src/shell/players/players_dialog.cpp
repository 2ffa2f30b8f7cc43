#include "shell/players/players_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/ascii_case.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/file_utils.h"
#include "core/messages.h"
#include "core/session_ending.h"
#include "core/text_utils.h"
#include "engine/game/end_game.h"
#include "engine/game/game_start.h"
#include "shell/chooser/chooser_window.h"
#include "shell/main_window/current_game.h"
#include "shell/main_window/main_window.h"
#include "shell/stats/stats_clear.h"
#include "shell/stats/stats_format.h"
#include "shell/main_window/toolbar_pixmap.h"
#include "stats/player_names.h"
#include "stats/players.h"
#include "stats/stat_files.h"

namespace {

bool beforeIgnoringCase(const std::string& a, const std::string& b) { return fnAsciiLowerStr(a) < fnAsciiLowerStr(b); }

}  // namespace

TfrmPlayers2::TfrmPlayers2(bool adding, const std::string& name, QWidget* parent) : QDialog(parent) {
  setObjectName("frmPlayers2");
  setWindowTitle(adding ? "Add a player" : "Edit a player");
  setProperty("helpContext", adding ? 1003 : 1018);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("&Player's name:", this);
  edtOperatore = new QLineEdit(fnLatin1(name), this);
  edtOperatore->setObjectName("edtOperatore");
  edtOperatore->setMaxLength(kPlayerNameWidth);
  label->setBuddy(edtOperatore);
  layout->addWidget(label);
  layout->addWidget(edtOperatore);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("btnOK");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("btnAnnulla");
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::string TfrmPlayers2::name() const {
  const QString text = edtOperatore->text();
  // Names are stored as Latin-1 bytes: another character cannot be kept.
  for (const QChar c : text)
    if (c.unicode() > 255) return std::string(1, '\x01');
  return fnBytes(text);
}

TfrmPlayers::TfrmPlayers(QWidget* parent) : QDialog(parent) {
  setObjectName("frmPlayers");
  setWindowTitle("Players");
  setProperty("helpContext", 1002);
  auto* layout = new QVBoxLayout(this);
  auto* toolBar = new QToolBar(this);
  toolBar->setObjectName("ToolBar1");
  toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  tbNew = fnNewToolButton(toolBar, "tbNew", "&New", "BTN_NEW");
  tbEdit = fnNewToolButton(toolBar, "tbEdit", "&Edit", "BTN_EDIT");
  tbDelete = fnNewToolButton(toolBar, "tbDelete", "&Delete", "BTN_DELETE");
  layout->addWidget(toolBar);
  auto* label = new QLabel("&Select a player:", this);
  lboOperatori = new QListWidget(this);
  lboOperatori->setObjectName("lboOperatori");
  label->setBuddy(lboOperatori);
  layout->addWidget(label);
  layout->addWidget(lboOperatori, 1);
  auto* rename = new QHBoxLayout;
  lblRename1 = new QLabel("Working:", this);
  lblRename2 = new QLabel(this);
  lblRename2->setObjectName("lblRename2");
  lblRename1->hide();
  lblRename2->hide();
  rename->addWidget(lblRename1);
  rename->addWidget(lblRename2, 1);
  layout->addLayout(rename);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnOK = new QPushButton("Select", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnAnnulla = new QPushButton("Cancel", this);
  btnAnnulla->setObjectName("btnAnnulla");
  buttons->addWidget(btnOK);
  buttons->addWidget(btnAnnulla);
  layout->addLayout(buttons);
  resize(300, 340);

  runPrompt = [](TfrmPlayers2& prompt) { return prompt.exec() == QDialog::Accepted; };
  connect(tbNew, &QToolButton::clicked, this, [this] { EditPlayer(true); });
  connect(tbEdit, &QToolButton::clicked, this, [this] {
    if (selected().empty()) fnShowInfoMsg("Select a player.");
    else EditPlayer(false);
  });
  connect(tbDelete, &QToolButton::clicked, this, [this] { DeletePlayer(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { SelectPlayer(); });
  connect(btnAnnulla, &QPushButton::clicked, this, [this] { reject(); });
  connect(lboOperatori, &QListWidget::itemDoubleClicked, this, [this] { SelectPlayer(); });
  connect(lboOperatori, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });

  m_List = fnCfgPlayerNamesWithCurrent();
  m_CurrentPlayer = fnCurrentPlayer();
  fillList(m_CurrentPlayer);
}

void TfrmPlayers::fillList(const std::string& wanted) {
  std::stable_sort(m_List.begin(), m_List.end(), beforeIgnoringCase);
  lboOperatori->clear();
  for (const std::string& name : m_List) lboOperatori->addItem(fnLatin1(name));
  const auto at = std::find(m_List.begin(), m_List.end(), wanted);
  lboOperatori->setCurrentRow(at == m_List.end() ? -1 : static_cast<int>(at - m_List.begin()));
  updateButtons();
}

std::string TfrmPlayers::selected() const {
  const int row = lboOperatori->currentRow();
  return row >= 0 && row < static_cast<int>(m_List.size()) ? m_List[static_cast<std::size_t>(row)] : std::string();
}

void TfrmPlayers::updateButtons() {
  const bool any = lboOperatori->currentRow() >= 0;
  btnOK->setEnabled(any);
  tbEdit->setEnabled(any);
  tbDelete->setEnabled(any && fnRTrimStr(selected()) != fnRTrimStr(m_CurrentPlayer));
}

void TfrmPlayers::showEvent(QShowEvent* event) {
  m_bSaveOnClose = true;
  m_bListChanged = false;
  m_CurrentPlayer = fnCurrentPlayer();
  updateButtons();
  QDialog::showEvent(event);
}

bool TfrmPlayers::playerExists(const std::string& name) const {
  for (const std::string& other : m_List)
    if (!other.empty() && fnRTrimStr(other) == fnRTrimStr(name)) {
      fnShowInfoMsg("This player name already exists.");
      return true;
    }
  return false;
}

void TfrmPlayers::EditPlayer(bool adding) {
  const std::string old = adding ? std::string() : selected();
  if (adding && static_cast<int>(m_List.size()) >= kMaxPlayers) {
    fnShowInfoMsg(kTooManyPlayers);
    return;
  }
  TfrmPlayers2 prompt(adding, old, this);
  std::string name;
  for (;;) {
    if (!runPrompt(prompt)) return;
    name = prompt.name();
    if (name == std::string(1, '\x01')) {
      fnShowInfoMsg("A Player name can hold only Latin-1 characters.");
      continue;
    }
    // The typed checks first, so that a name like an existing one with a
    // blank after it is refused as existing.
    const std::string problem = fnPlayerNameProblem(name);
    if (name.empty() || !fnIsValidFileName(name)) {
      fnShowInfoMsg(problem);
      continue;
    }
    if ((adding || name != old) && playerExists(name)) continue;
    if (!problem.empty()) {
      fnShowInfoMsg(problem);
      continue;
    }
    break;
  }
  m_bListChanged = true;
  if (adding) {
    if (std::find(m_List.begin(), m_List.end(), name) == m_List.end()) m_List.push_back(name);
    fillList(name);
    return;
  }
  lblRename1->show();
  lblRename2->show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TRenameResult result = fnRenameStatFiles(old, name, [this](int done) {
    lblRename2->setText(QString::number(done));
    lblRename2->repaint();
  });
  QApplication::restoreOverrideCursor();
  lblRename1->hide();
  lblRename2->hide();
  if (!result.ok) {
    fnShowInfoMsg(fnRenameFailureMessage(result));
    fillList(old);
    return;
  }
  std::replace(m_List.begin(), m_List.end(), old, name);
  if (old == m_CurrentPlayer) m_CurrentPlayer = name;
  fillList(name);
  fnShowInfoMsg("Player renamed.");
}

void TfrmPlayers::DeletePlayer() {
  const std::string name = selected();
  if (name.empty()) return;
  if (name == fnCurrentPlayer() || name == m_CurrentPlayer) {
    fnShowInfoMsg("It is impossible to delete the selected player.");
    return;
  }
  if (!StatsQuestion("Are you sure you want to delete the selected player?\nNote: the statistics for this player will "
                     "also be deleted.",
                     true))
    return;
  m_bListChanged = true;
  const TClearReport statistics = fnDeletePlayerStatistics(name);
  if (!statistics.complete()) fnShowInfoMsg(fnClearFailureMessage(statistics, "deleted", " of " + name));
  m_List.erase(std::find(m_List.begin(), m_List.end(), name));
  fillList(m_List.empty() ? std::string() : m_List.front());
}

bool TfrmPlayers::CheckPlayerNames() {
  for (const std::string& name : m_List) {
    const std::string problem = fnPlayerNameProblem(name);
    if (problem.empty()) continue;
    fnShowInfoMsg(problem + "\rPlease rename the Player name:  " + name);
    fillList(name);
    return false;
  }
  return true;
}

void TfrmPlayers::SelectPlayer() {
  const std::string name = selected();
  if (name.empty()) {
    fnShowInfoMsg("Select a player.");
    return;
  }
  if (!CheckPlayerNames()) {
    EditPlayer(false);
    return;
  }
  if (name != m_CurrentPlayer) {
    if (!fnAskQuitGame("Start a new game for player " + fnRTrimStr(name) + "?")) return;
    // The running game ends under the player who played it.
    fnWriteCfgField(m_PlayerName, m_CurrentPlayer);
    fnEndGame();
    fnClearSessionCounters();
    m_bPlayerChanged = true;
  }
  m_bSaveOnClose = false;
  SavePlayers(name);
  accept();
}

void TfrmPlayers::SavePlayers(const std::string& name) {
  fnWriteCfgField(m_PlayerName, name);
  if (m_bListChanged) fnSavePlayerList(m_List, name);
  else fnCfgWriteString("Preference", "UserDefault", name);
  fnUpdateMainCaption();
}

void TfrmPlayers::keyPressEvent(QKeyEvent* event) {
  if (lboOperatori->hasFocus() && event->key() == Qt::Key_Insert) return EditPlayer(true);
  if (lboOperatori->hasFocus() && event->key() == Qt::Key_Delete && !selected().empty()) return DeletePlayer();
  QDialog::keyPressEvent(event);
}

// At the end of the session nobody is there to rename a player: the window
// closes as Cancel with the names unchecked, and the next start checks them.
void TfrmPlayers::closeEvent(QCloseEvent* event) {
  if (!fnSessionEnding() && !CheckPlayerNames()) {
    event->ignore();
    EditPlayer(false);
    return;
  }
  QDialog::closeEvent(event);
}

void TfrmPlayers::reject() {
  if (!fnSessionEnding() && !CheckPlayerNames()) {
    EditPlayer(false);
    return;
  }
  if (m_bSaveOnClose) SavePlayers(m_CurrentPlayer);
  QDialog::reject();
}

void fnShowPlayers() {
  // A change of player ends the game: what a window of its end chose follows
  // the cleared table. Opened from the chooser, the chooser leads on.
  TfrmOpenGame* chooser = fnGameChooser();
  const bool fromChooser = chooser && chooser->isVisible();
  TEndInsideAction change(fromChooser ? TEndInsideAction::TAfter::nothing : TEndInsideAction::TAfter::chosenCommand);
  TfrmPlayers dialog(frmMain);
  dialog.exec();
  if (!dialog.m_bPlayerChanged) return;
  fnClearTable(true, true);
  if (change.finish()) return;
  if (!fromChooser) fnOpenGame();
}

bool fnPlayerNamesValid() {
  const std::vector<std::string> names = fnCfgPlayerNames();
  return std::all_of(names.begin(), names.end(), fnIsUsablePlayerName);
}
