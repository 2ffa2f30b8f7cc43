#include "render/shown_game.h"

#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/game/game_start.h"
#include "engine/game/table_preparation.h"
#include "engine/ports/table_view.h"

void fnLoadFirstCardSet() {
  if (fnTrimStr(fnReadCfgField(m_CardSize)).empty()) fnWriteCfgField(m_CardSize, "B");
  fnTableView().loadCardSet();
}

bool fnStartShownGame(int code, const std::string& gameNumber, bool animate) {
  fnWriteCfgField(m_GameCode, std::to_string(code));
  if (!gameNumber.empty()) fnWriteCfgField(m_DealNumber, gameNumber);
  if (!fnPrepareTable()) return false;
  return fnStartGame(true, animate, gameNumber.empty() ? kDrawNewNumber : kStoredNumber, false);
}
