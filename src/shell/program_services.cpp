#include "shell/program_services.h"

#include <QMessageBox>

#include "core/build_constants.h"
#include "core/platform/qt_messages.h"
#include "core/platform/qt_waits.h"
#include "core/platform/resources.h"
#include "core/platform/sound_player.h"
#include "core/sounds.h"
#include "engine/play/auto_play.h"
#include "engine/ports/end_game_hooks.h"
#include "engine/ports/shell_services.h"
#include "engine/ports/start_hooks.h"
#include "engine/ports/table_view.h"
#include "input/table_input.h"
#include "layout/layout_screen.h"
#include "render/table_drawing.h"
#include "render/table_widget.h"
#include "render/window_services.h"
#include "shell/chooser_window.h"
#include "shell/current_game.h"
#include "shell/later_windows.h"
#include "shell/main_window_ports.h"
#include "shell/window_effects.h"

namespace {

// What the end of a game asks of the main window and the chooser.
class TProgramEndHooks : public TEndGameHooks {
 public:
  void closeMainWindow() override { WindowEffects.close(); }
  void openChooser() override { fnOpenGame(); }
  bool chooserShowsWonLost() override { return LaterWindows.chooserShowsWonLost(); }
  void refreshGameIcons(int gameCode) override {
    if (TfrmOpenGame* chooser = fnGameChooser()) chooser->RefreshGameIcons(gameCode);
  }
  bool confirmQuit(const std::string& question) override {
    return QMessageBox::question(fnCaptionWindow(), QString::fromLatin1(build::kProductName),
                                 QString::fromLatin1(question), QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
  }
};

}  // namespace

struct TProgramServices::TParts {
  std::unique_ptr<TQtSoundPlayer> sounds;
  TMainWindowTableView view;
  TProgramEndHooks endHooks;
};

TProgramServices::TProgramServices() : parts_(std::make_unique<TParts>()) {
  fnInstallQtMessages();
  fnInstallQtWaits();
}

TProgramServices::~TProgramServices() {
  fnSetEndGameHooks(nullptr);
  StartHooks = {};
  fnSetTableView(nullptr);
  fnRemoveMainWindowPorts();
  fnSetShellServices(nullptr);
  fnSetLayoutScreen(nullptr);
  fnSetSoundService(nullptr);
  fnSetMessageService(nullptr);
}

void TProgramServices::connectWindow(QWidget* mainWindow, TTableWidget* table) {
  fnSetMessageOwner(mainWindow);
  parts_->sounds = std::make_unique<TQtSoundPlayer>(fnResourceLibrary());
  fnSetSoundService(parts_->sounds.get());
  fnSetTableView(&parts_->view);
  fnInstallWindowServices(table);
  fnAttachTableInput(table);
  fnInstallMainWindowPorts();
  table->setRelayout(fnRedrawBoard);
  fnConnectAutoMovesToGameStart();
  fnSetEndGameHooks(&parts_->endHooks);
}
