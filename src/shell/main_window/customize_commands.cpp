#include "shell/main_window/customize_commands.h"

#include <QStatusBar>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "customize/customize_dialog.h"
#include "customize/customize_host.h"
#include "customize/options_advanced.h"
#include "customize/random_look.h"
#include "engine/ports/shell_services.h"
#include "render/table_drawing.h"
#include "render/winning_animation.h"
#include "shell/main_window/command_state.h"
#include "shell/main_window/input_filters.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"
#include "shell/stats/stats_clear.h"
#include "shell/main_window/toolbar_prefs.h"
#include "shell/main_window/window_effects.h"

namespace {

void playWinningPreview(const TWinningPreview& preview) {
  fnInstallInputFilter(TInputFilterKind::Animation);
  fnShellServices().refreshWindows();
  const std::string speed = fnReadCfgField(m_SpeedMoveCard);
  fnWriteCfgField(m_SpeedMoveCard, std::to_string(preview.speed));
  fnPlayWinningAnimation(preview.animation, preview.seconds);
  fnWriteCfgField(m_SpeedMoveCard, speed);
  // The thrown cards stay on the window until the table is drawn again.
  fnRedrawBoard();
  fnShellServices().refreshWindows();
  fnRemoveInputFilter();
}

bool endProgramAfterCustomize = false;

}  // namespace

void fnShowCustomize(int page) {
  TfrmCustomize dialog(frmMain, page);
  for (;;) {
    dialog.exec();
    TWinningPreview& preview = dialog.state().winningPreview;
    if (!preview.requested) break;
    playWinningPreview(preview);
    preview.requested = false;
  }
  endProgramAfterCustomize = dialog.state().options.endProgram;
  // Its options may have turned autoplay on or off for the game in play.
  fnUpdateCommandState();
}

void fnCustomizeAndApplySkin(int page) {
  fnShowCustomize(page);
  const bool skins = fnCfgReadString("Preference", "Use_Skins", "") == "Y";
  const std::string name = skins ? fnCfgReadString("Preference", "Skin_name", "") : std::string();
  LaterWindows.applySkin(!name.empty(), true, name);
  if (endProgramAfterCustomize) {
    endProgramAfterCustomize = false;
    CustomizeHost.endProgram();
  }
}

void fnConnectCustomizeCommands(TfrmMain& window) {
  TfrmMain* main = &window;
  window.connectCommand("mnuCustomize", [] { fnCustomizeAndApplySkin(0); });
  window.connectCommand("mnuPopChangeCardSet", [] { fnCustomizeAndApplySkin(1); });
  window.connectCommand("mnuPopChangeDeck", [] { fnCustomizeAndApplySkin(2); });
  window.connectCommand("mnuPopChangebackground", [] { fnCustomizeAndApplySkin(3); });
  CustomizeHost.toolbarLargePref = fnToolbarLargePref;
  CustomizeHost.setLargeToolbar = [](bool large) { WindowEffects.setLargeToolbar(large, false); };
  CustomizeHost.setFlatButtons = [](bool flat) { WindowEffects.setFlatButtons(flat, false); };
  CustomizeHost.showTimePanel = [](bool shown) { WindowEffects.showTimePanel(shown); };
  CustomizeHost.showScorePanel = [](bool shown) { WindowEffects.showScorePanel(shown); };
  CustomizeHost.showMovesPanel = [](bool shown) { WindowEffects.showMovesPanel(shown); };
  CustomizeHost.showStatusBar = [main](bool shown) { main->statusBar()->setVisible(shown); };
  CustomizeHost.setTableCursor = [](int number) { WindowEffects.setTableCursor(number == 0 ? 10 : number); };
  CustomizeHost.endProgram = [] { WindowEffects.close(); };
  fnInstallAdvancedOptionsDialog([] { fnShowClearValues(); });
  LaterWindows.applyRandomLook = [] { fnApplyRandomLook(); };
}
