/*
 * Fills the advanced options from three places and writes them back to the same ones. Some values
 * are read from the register or the game object rather than from the document, so storing must
 * update those copies as well, or the next load would bring back the old choice.
 */
#include "customize/advanced_options_io.h"

#include "core/text_utils.h"
#include "customize/preference_keys.h"
#include "engine/board/main_game.h"
#include "engine/ports/special_hooks.h"

TAdvancedOptions fnLoadAdvancedOptions(const TIniDocument& cfg) {
  TAdvancedOptions o;
  o.confirmQuit = fnPrefUnlessN(cfg, "ConfirmQuit", "N");
  o.statisticsOff = fnPrefWhenY(cfg, "Disable_Statistics", "N");
  o.confirmQuitGame = fnReadCfgField(m_ConfirmQuitGame) != "N";
  o.confirmEnterHiScores = fnReadCfgField(m_ConfirmEnterHiScores) != "N";
  o.showGameWonDialog = fnPrefUnlessN(cfg, "Show_Game_Won_Dialog_Box", "Y");
  o.tipsAtStartUp = fnPrefUnlessN(cfg, "Tips_StartUp", "N");
  const std::string undo = fnReadCfgField(m_UndoEnabled);
  // Any text other than "1" or "2", an empty one included, counts as 0, unlimited undo.
  o.undoLevel = undo == "2" ? 2 : undo == "1" ? 1 : 0;
  o.confirmSaveAndExit = fnPrefUnlessN(cfg, "ConfirmSaveAndExit", "N");
  o.saveAndExitType = cfg.readInteger(kPreferenceSection, "ConfirmSaveAndExitType", 0);
  o.autoplayChoice = MainGame.m_AutoPlayMode;
  o.autoplayGames = cfg.readString(kAutoplaySection, "Games", "");
  // Starts empty because it holds only changes made in the dialog; left empty, the store writes no
  // "Cust_" key.
  o.autoplayCustom.clear();
  o.dragAndDrop = fnPrefUnlessN(cfg, "Move_Cards_DragAndDrop", "Y");
  o.foundationMark = MainGame.m_HighlightMark;
  o.foundationColor = cfg.readInteger(kPreferenceSection, "HighLights_Foundations_Color", 0);
  o.cursorCode = fnStrToIntDef(fnReadCfgField(m_Cursor), 10);
  o.endProgram = false;
  return o;
}

void fnStoreAdvancedOptions(const TAdvancedOptions& o, TIniDocument& cfg) {
  fnStoreFlag(cfg, "ConfirmQuit", o.confirmQuit);
  // This flag and the next also name their register field, since loading reads them from there.
  fnStoreFlag(cfg, "ConfirmQuitGame", o.confirmQuitGame, m_ConfirmQuitGame);
  fnStoreFlag(cfg, "ConfirmEnterHiScores", o.confirmEnterHiScores, m_ConfirmEnterHiScores);
  fnStoreFlag(cfg, "Show_Game_Won_Dialog_Box", o.showGameWonDialog);
  fnStoreFlag(cfg, "Tips_StartUp", o.tipsAtStartUp);
  cfg.writeString(kPreferenceSection, "Undo_Enabled", std::to_string(o.undoLevel));
  fnWriteCfgField(m_UndoEnabled, std::to_string(o.undoLevel));
  fnStoreFlag(cfg, "ConfirmSaveAndExit", o.confirmSaveAndExit);
  cfg.writeString(kPreferenceSection, "ConfirmSaveAndExitType", std::to_string(o.saveAndExitType));
  fnStoreFlag(cfg, "Disable_Statistics", o.statisticsOff);
  MainGame.m_bDisableStatistics = o.statisticsOff ? 1 : 0;
  fnStoreFlag(cfg, "Move_Cards_DragAndDrop", o.dragAndDrop);
  MainGame.m_bPointAndClickPref = o.dragAndDrop ? 0 : 1;
  MainGame.m_bPointAndClick = MainGame.m_bPointAndClickPref;
  // Must follow the assignment above, which would otherwise overwrite a mode set by the hook.
  fnSpecialGames().forceDragModeForGame();
  cfg.writeString(kPreferenceSection, "AutoPlay_All_Games", std::to_string(o.autoplayChoice));
  MainGame.m_AutoPlayMode = static_cast<int16_t>(o.autoplayChoice);
  cfg.writeString(kAutoplaySection, "Games", o.autoplayGames);
  // Steps through groups of five characters: "1001N1002Y" writes Cust_1001=N and Cust_1002=Y. An
  // incomplete group at the end is ignored.
  for (size_t at = 0; at + 5 <= o.autoplayCustom.size(); at += 5)
    cfg.writeString(kAutoplaySection, "Cust_" + o.autoplayCustom.substr(at, 4), o.autoplayCustom.substr(at + 4, 1));
  cfg.writeString(kPreferenceSection, "Cursor", std::to_string(o.cursorCode));
  fnWriteCfgField(m_Cursor, std::to_string(o.cursorCode));
  cfg.writeString(kPreferenceSection, "HighLights_Foundations_Mark", std::to_string(o.foundationMark));
  MainGame.m_HighlightMark = static_cast<int16_t>(o.foundationMark);
  cfg.writeString(kPreferenceSection, "HighLights_Foundations_Color", std::to_string(o.foundationColor));
}
