#include "shell/later_windows.h"

#include "core/cfg_register.h"
#include "core/text_utils.h"

TLaterWindows LaterWindows;

TChosenGame fnChooseStoredGame() {
  TChosenGame game;
  game.code = fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1);
  game.chosen = game.code >= 0;
  game.name = fnTrimStr(fnReadCfgField(m_GameName));
  game.player = fnTrimStr(fnReadCfgField(m_PlayerName));
  return game;
}
