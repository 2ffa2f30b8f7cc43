#include "shell/table_window.h"

#include <QApplication>
#include <QTimer>

#include "core/build_constants.h"
#include "core/cfg_register.h"
#include "core/platform/folders.h"
#include "core/platform/qt_messages.h"
#include "core/platform/qt_waits.h"
#include "core/platform/resources.h"
#include "core/platform/sound_player.h"
#include "core/preferences.h"
#include "core/sounds.h"
#include "core/text_utils.h"
#include "engine/rules/games_file.h"
#include "engine/ports/shell_services.h"
#include "engine/ports/table_view.h"
#include "input/table_input.h"
#include "layout/layout_screen.h"
#include "render/shown_game.h"
#include "render/table_drawing.h"
#include "render/table_view_qt.h"
#include "render/table_widget.h"
#include "render/window_services.h"
#include "shell/command_state.h"
#include "shell/main_window.h"
#include "shell/main_window_ports.h"

namespace {

constexpr int kDefaultGame = 18;
constexpr int kStartWidth = 1024;
constexpr int kStartHeight = 768;

int chosenGame() {
  const int code = fnStrToIntDef(fnReadCfgField(m_GameCode), -1);
  return code >= 0 ? code : kDefaultGame;
}

// The game of the register with a new number; the default game when that
// one cannot be started.
void startFirstGame() {
  if (fnStartShownGame(chosenGame(), "", true)) return;
  fnStartShownGame(kDefaultGame, "", true);
}

}  // namespace

int fnRunProgram() {
  fnInitDataFolder();
  fnInitCfgRegister();
  fnLoadPreferencesIntoRegister(TDisplayFacts{});
  fnInstallQtWaits();
  fnInstallQtMessages();
  const std::string programFolder = fnGetProgramFolder();
  if (!fnLoadResourceLibrary(QString::fromStdString(programFolder))) return 1;
  if (!fnLoadGamesFile(programFolder)) return 1;
  TQtSoundPlayer sounds(fnResourceLibrary());
  fnSetSoundService(&sounds);

  TfrmMain window;
  auto* table = window.table();
  fnAttachTableInput(table);
  window.resize(kStartWidth, kStartHeight);
  fnSetMessageOwner(&window);
  TMainWindowTableView view;
  fnSetTableView(&view);
  fnInstallWindowServices(table);
  fnInstallMainWindowPorts();
  fnLoadFirstCardSet();
  table->setRelayout(fnRedrawBoard);
  window.show();
  // The deal plays once the window is on screen.
  QTimer::singleShot(0, [] {
    startFirstGame();
    fnEnableGameCommands(true);
  });
  const int result = QApplication::exec();
  fnSetTableView(nullptr);
  fnRemoveMainWindowPorts();
  fnSetShellServices(nullptr);
  fnSetLayoutScreen(nullptr);
  fnSetSoundService(nullptr);
  return result;
}
