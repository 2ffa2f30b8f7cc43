#include "engine/game/autoplay_toggle.h"
#include "engine/game/table_preparation.h"

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "engine/game/card_size.h"
#include "engine/board/main_game.h"
#include "engine/ports/placement_service.h"
#include "engine/rules/rule_loader.h"
#include "engine/rules/rule_params.h"
#include "engine/ports/shell_services.h"
#include "engine/ports/table_view.h"
#include "engine/game/unplaced_piles.h"
#include "engine/rules/special_traits.h"

namespace {
// The margin of the chooser's preview picture.
constexpr int kPreviewMargin = 3;
}  // namespace

bool fnComputePileLayout(std::string& reason) {
  TLayoutArea area;
  if (MainGame.m_bPreviewMode == 1) {
    int width = 0;
    int height = 0;
    fnShellServices().previewSize(width, height);
    area.AreaWidth = width;
    area.FormHeight = height;
    area.AreaBottom = height;
    area.TopOffset = kPreviewMargin;
    area.LeftOffset = kPreviewMargin;
  } else {
    area = fnShellServices().mainWindowArea();
  }
  return fnPlacementService().placePiles(area, reason);
}

bool fnLayOutFreshTable(std::string& reason) {
  fnTableView().startFreshTable();
  fnMarkPilesNotPlaced();
  return fnComputePileLayout(reason);
}

void fnApplyCardSizeForScreen() {
  const std::string sizeBefore = fnReadCfgField(m_CardSize);
  if (fnCfgReadString("Preference", "Automatic_Card_Size", "Y") == "Y")
    fnChooseCardSize(fnShellServices().screenWidth());
  if (fnReadCfgField(m_CardSize) != sizeBefore || MainGame.m_LoadedSuitRule != RuleParams[rpFaceVariant]) {
    fnTableView().loadCardSet();
    MainGame.m_LoadedSuitRule = RuleParams[rpFaceVariant];
  }
}

bool fnPrepareTable() {
  auto& shell = fnShellServices();
  if (!fnLoadGameRules()) return false;

  MainGame.m_HorzSpreadStep = fnSpecialHas(picWideRowSpread) ? 15 : 2;
  MainGame.m_PanelX = -1;
  MainGame.LoadPileTips(fnStrToIntDef(fnReadCfgField(m_GameCode), -1), shell.programFolder());

  fnApplyCardSizeForScreen();
  fnMarkPilesNotPlaced();

  AutoPlayToggle.enabled = RuleParams[rpAutoPlayAvailable] != 0;
  shell.gameStateChanged();

  fnComputeCardOffsets();
  std::string reason;
  if (fnLayOutFreshTable(reason)) return true;
  fnShowInfoMsg("The piles of game " + fnTrimStr(fnReadCfgField(m_GameCode)) + " cannot be placed: " + reason);
  return false;
}
