/*
 * Walks a constant table of preferences in order, reads each key's text from the settings file and
 * hands it to the row's effect. The effect stores it in the settings register or in MainGame, or
 * acts on the main window. Many effects rely on values left by earlier rows, so the order of the
 * table is part of its behaviour. Numbers are parsed only when an effect asks for them, with the
 * row's own default behind them.
 */
#include "shell/startup_preferences.h"

#include <iterator>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/preferences.h"
#include "core/text_utils.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/game/autoplay_toggle.h"
#include "render/card_images.h"
#include "render/display_info.h"
#include "shell/later_windows.h"
#include "shell/main_window/window_effects.h"

namespace {

constexpr const char* kPreference = "Preference";
// The run counter stops here: a stored 50 becomes 51, and 51 is not written again.
constexpr int kLastCountedRun = 51;
constexpr int kCardShadowSize = 9;

constexpr const char* kFewColoursAdvice =
    "At this time your video driver supports 256 colors or less. This program takes advantage of the 16 bit "
    "(65,536 colors) or the 24 bit (16.8 million colors) palettes or higher resolutions. \r"
    "If your video driver allows High or True color mode settings (16 bit or 24 bit), modify your screen "
    "resolution using the Display Properties Settings in the Control Panel.";

// Carries the answer of row 4 to row 5, where size and flatness are applied together.
bool largeToolbar = true;

// Effects shared by many rows.
template <CfgField F>
void toField(const TPreferenceRead& read) {
  // The text goes in unchecked, so whoever reads the field must cope with values other than the
  // expected ones.
  fnWriteCfgField(F, read.text);
}
template <CfgField F>
void numberToField(const TPreferenceRead& read) {
  // Goes through number(), so unreadable text is replaced by the row's default: "abc" under
  // Speed_Move_Card is stored as "10".
  fnWriteCfgField(F, std::to_string(read.number()));
}
template <CfgField F, int Width>
void paddedToField(const TPreferenceRead& read) {
  // The default Back_Card "29" is stored as "029" at width 3, and the default Game "18" as "0018"
  // at width 4.
  fnWriteCfgField(F, fnZeroPadInt(read.number(), Width));
}
// A picture or set of the player's own is in use when its key names one.
template <CfgField F>
void namedToField(const TPreferenceRead& read) {
  // The field gets only the yes or no; the name itself is not stored here.
  fnWriteCfgField(F, read.text.empty() ? "N" : "Y");
}
template <int16_t TMainGame::*Field>
void numberToGame(const TPreferenceRead& read) {
  // Narrowed to 16 bits, so only numbers from -32768 to 32767 arrive unchanged.
  MainGame.*Field = static_cast<int16_t>(read.number());
}
template <int16_t TMainGame::*Field>
void flagToGame(const TPreferenceRead& read) {
  // Only a capital "Y" sets the flag; "y", "1" or empty text clears it.
  MainGame.*Field = read.text == "Y" ? 1 : 0;
}

// Rows with effects of their own.
void applySkin(const TPreferenceRead& read) { LaterWindows.applySkin(MainGame.m_bSkinsOn == 1, false, read.text); }
void keepToolbarSize(const TPreferenceRead& read) { largeToolbar = read.text == "Y"; }
// Row 5 applies both toolbar settings, so row 4 must have been read before it.
void applyToolbarLook(const TPreferenceRead& read) {
  WindowEffects.setLargeToolbar(largeToolbar, false);
  WindowEffects.setFlatButtons(read.text == "Y", false);
}
void adviseFewColours(const TPreferenceRead& read) {
  // The display decides, not the text just read. The row's key is passed on with the advice.
  if (!fnMoreThan256Colours()) fnShowAdviceMsg(kFewColoursAdvice, read.row.key, 0);
}
void cardSet(const TPreferenceRead& read) {
  // Padding comes first so that "5" and "005" compare alike. Set 005 is replaced by 001, and the
  // file is changed as well as the register, so the next start reads 1 directly.
  std::string set = fnZeroPadInt(read.number(), 3);
  if (set == "005") {
    set = "001";
    fnCfgWriteInteger(kPreference, read.row.key, 1);
  }
  fnWriteCfgField(m_CardSet, set);
}
void cardSize(const TPreferenceRead& read) {
  fnWriteCfgField(m_CardSize, read.text);
  // Relies on row 8 having put the card set in the register already; the size is stored first so
  // that the check finds it there.
  if (fnReadCfgField(m_CardSet) == "004") fnCheckCardSet004();
}
void pointAndClick(const TPreferenceRead& read) {
  // The key asks about dragging, the field about pointing and clicking, so the answer is inverted:
  // "Y" gives 0, anything else 1. The preference and the mode in use start out equal.
  MainGame.m_bPointAndClickPref = read.text == "Y" ? 0 : 1;
  MainGame.m_bPointAndClick = MainGame.m_bPointAndClickPref;
}
void tableCursor(const TPreferenceRead& read) {
  // Cursor and register both take number(), so unreadable text gives 10, the row's default, in
  // both places.
  WindowEffects.setTableCursor(read.number());
  fnWriteCfgField(m_Cursor, std::to_string(read.number()));
  fnSetFixedPreferences();
}
void correctLookAndShowPanels(const TPreferenceRead&) {
  // Looks for a stored zero: Back_Card "0" was padded to "000" by row 7, parses to 0 and becomes
  // "001". Text that is no number parses to -1 here and is left alone.
  if (fnStrToIntDef(fnReadCfgField(m_BackCard), -1) == 0) fnWriteCfgField(m_BackCard, "001");
  // A stored colour of 0 is replaced by the button face colour, whether or not the player chose
  // it.
  if (fnStrToIntDef(fnReadCfgField(m_BackgroundCol), -1) == 0)
    fnWriteCfgField(m_BackgroundCol, std::to_string(kButtonFaceColour));
  if (fnReadCfgField(m_BackgroundBmp).empty()) fnWriteCfgField(m_BackgroundBmp, "0");
  // Rows 23 and 24 only filled the register; the panels follow it from here, once both values are
  // known.
  WindowEffects.showTimePanel(fnCfgFlag(m_ShowTime));
  WindowEffects.showScorePanel(fnCfgFlag(m_ShowScore));
}
void movesPanel(const TPreferenceRead& read) { WindowEffects.showMovesPanel(read.text == "Y"); }
void defaultPlayers(const TPreferenceRead&) {
  // The test is on the name row 33 put in the register, not on the User001 text this row read.
  // With a name present nothing is written; with none, all three users are.
  if (!fnReadCfgField(m_PlayerName).empty()) return;
  fnCfgWriteString(kPreference, "UserDefault", "Player 1");
  fnCfgWriteString("Users", "User001", "Player 1");
  fnCfgWriteString("Users", "User002", "Player 2");
  fnCfgWriteString("Users", "User003", "Player 3");
  // Row 33 has already run, so the new name must be put in the register here as well as in the
  // file.
  fnWriteCfgField(m_PlayerName, "Player 1");
}
void countRun(const TPreferenceRead& read) {
  if (read.number() < kLastCountedRun) fnCfgWriteInteger(read.row.section, read.row.key, read.number() + 1);
}
void cardSizeChosenAtStart(const TPreferenceRead&) { MainGame.m_CardSizeChecked = 2; }
void autoplay(const TPreferenceRead& read) {
  // The mode comes from row 78, read just before. Autoplay is turned on only for mode 1 together
  // with a "Y".
  if (MainGame.m_AutoPlayMode != 1 || read.text != "Y") return;
  // Put to off first, so that the toggle starts from a known state and not from whatever was there
  // before.
  AutoPlayToggle.checked = false;
  WindowEffects.toggleAutoplay();
}
void startRun(const TPreferenceRead&) {
  fnClearSessionCounters();
  // Uses the register value of row 26. Only "N" removes the shadow; any other text gives the size
  // of 9.
  ShadowSize = fnReadCfgField(m_CardsShadowed) == "N" ? 0 : kCardShadowSize;
}
void migrateFavourites(const TPreferenceRead& read) {
  // An empty Game000 means there is no list to carry over. The row is numbered 80 so that it runs
  // after the catalogue is loaded.
  if (read.text.empty()) return;
  TIniFile prefs = fnCfgFile();
  LaterWindows.migrateFavorites(prefs);
}

// Defaults for the rows whose fallback is nullptr: 4, 8 and 26. A screen 480 high gives a small
// toolbar, one 768 high a large one. Row 26 takes the value row 25 has just stored, so shadows
// follow animation unless set apart. A new row without a fallback needs a case here, otherwise its
// default is empty text and its number 0.
std::string displayDefault(int row) {
  switch (row) {
    case 4: return fnScreenHeight() <= 500 ? "N" : "Y";
    case 8: return fnMoreThan256Colours() ? "1" : "3";
    case 26: return fnReadCfgField(m_CardsAnimate);
    default: return {};
  }
}

// Row numbers must not fall from one entry to the next, since entries run in table order and are
// picked by number. A step without a key repeats the number of the row before it (74, 77 and 79),
// so it always runs in the same range as that row. Moving an entry can break one that reads its
// result, as Skin_name reads the flag set by Use_Skins.
constexpr TStartupPreference kPreferences[] = {
    {1, kPreference, "Use_Skins", "N", flagToGame<&TMainGame::m_bSkinsOn>},
    {2, kPreference, "Skin_name", "", applySkin},
    {3, kPreference, "Show_ToolTips", "Y", toField<m_ShowToolTips>},
    {4, kPreference, "ToolBar_Large", nullptr, keepToolbarSize},
    {5, kPreference, "ToolBar_Flat", "Y", applyToolbarLook},
    {6, "Show_Messages", "Screen_Under_256_Colors", "Y", adviseFewColours},
    {7, kPreference, "Back_Card", "29", paddedToField<m_BackCard, 3>},
    {8, kPreference, "Card", nullptr, cardSet},
    {9, kPreference, "Card_Size", "B", cardSize},
    {10, kPreference, "Background_bmp", "323", toField<m_BackgroundBmp>},
    {11, kPreference, "Background_Fixed_Col", "0", numberToField<m_BackgroundFixedCol>},
    {12, kPreference, "Background_Col", "-2147483633", numberToField<m_BackgroundCol>},
    {13, kPreference, "Background_def", "N", toField<m_BackgroundDef>},
    {14, kPreference, "Fade_Background", "Y", toField<m_FadeBackground>},
    {15, kPreference, "Customized_Background", "", namedToField<m_CustomizedBackground>},
    {16, kPreference, "Additional_Background", "", namedToField<m_AdditionalBackground>},
    {17, kPreference, "Customized_Deck", "", namedToField<m_CustomizedDeck>},
    {18, kPreference, "Additional_Deck", "", namedToField<m_AdditionalDeck>},
    {19, kPreference, "Customized_Cards_Set", "", namedToField<m_CustomizedCardSet>},
    {20, kPreference, "Additional_Cards_Set", "", namedToField<m_AdditionalCardSet>},
    {21, kPreference, "Game", "18", paddedToField<m_GameCode, 4>},
    {22, kPreference, "Game_name", "Spider", toField<m_GameName>},
    {23, kPreference, "Show_Time", "Y", toField<m_ShowTime>},
    {24, kPreference, "Show_Score", "Y", toField<m_ShowScore>},
    {25, kPreference, "Cards_Animate", "Y", toField<m_CardsAnimate>},
    {26, kPreference, "Cards_Shadowed", nullptr, toField<m_CardsShadowed>},
    {27, kPreference, "Piles_TT", "N", toField<m_PilesTT>},
    {28, kPreference, "Automatic_FaceUp", "Y", toField<m_AutomaticFaceUp>},
    {29, kPreference, "Deal_Animation", "Y", toField<m_DealAnimation>},
    {30, kPreference, "Redeal_Animation", "Y", toField<m_RedealAnimation>},
    {31, kPreference, "Language", "20000", numberToField<m_Language>},
    {32, kPreference, "Speed_Move_Card", "10", numberToField<m_SpeedMoveCard>},
    {33, kPreference, "UserDefault", "", toField<m_PlayerName>},
    {34, kPreference, "Undo_Enabled", "0", toField<m_UndoEnabled>},
    {35, kPreference, "ConfirmQuitGame", "N", toField<m_ConfirmQuitGame>},
    {36, kPreference, "ConfirmEnterHiScores", "Y", toField<m_ConfirmEnterHiScores>},
    {37, kPreference, "Sounds_Enabled", "Y", toField<m_SoundsEnabled>},
    {38, kPreference, "Sounds_About", "Y", toField<m_SoundsAbout>},
    {39, kPreference, "Sounds_Autoplay", "Y", toField<m_SoundsAutoplay>},
    {40, kPreference, "Sounds_CardDown", "Y", toField<m_SoundsCardDown>},
    {41, kPreference, "Sounds_CardUp", "Y", toField<m_SoundsCardUp>},
    {42, kPreference, "Sounds_NewHiScores", "Y", toField<m_SoundsNewHiScores>},
    {43, kPreference, "Sounds_FaceUp", "Y", toField<m_SoundsFaceUp>},
    {44, kPreference, "Sounds_GameWon", "Y", toField<m_SoundsGameWon>},
    {45, kPreference, "Sounds_HiScores", "Y", toField<m_SoundsHiScores>},
    {46, kPreference, "Sounds_NewGame", "N", toField<m_SoundsNewGame>},
    {47, kPreference, "Sounds_Pairing", "Y", toField<m_SoundsPairing>},
    {48, kPreference, "Sounds_Redeal", "Y", toField<m_SoundsRedeal>},
    {49, kPreference, "Sounds_Redeal_Without_Animation", "Y", toField<m_SoundsRedealNoAnim>},
    {50, kPreference, "Sounds_Redo", "Y", toField<m_SoundsRedo>},
    {51, kPreference, "Sounds_Restart", "Y", toField<m_SoundsRestart>},
    {52, kPreference, "Sounds_Shuffle", "Y", toField<m_SoundsShuffle>},
    {53, kPreference, "Sounds_Splash", "Y", toField<m_SoundsSplash>},
    {54, kPreference, "Sounds_Stock", "Y", toField<m_SoundsStock>},
    {55, kPreference, "Sounds_Foundation", "Y", toField<m_SoundsFoundation>},
    {56, kPreference, "Sounds_Tableau", "Y", toField<m_SoundsTableau>},
    {57, kPreference, "Sounds_Undo", "Y", toField<m_SoundsUndo>},
    {58, kPreference, "Random_Background", "N", toField<m_RandomBackground>},
    {59, kPreference, "Random_Card", "N", toField<m_RandomCard>},
    {60, kPreference, "Random_Deck", "N", toField<m_RandomDeck>},
    {61, kPreference, "VertScrollBar", "Y", toField<m_VertScrollBar>},
    {62, kPreference, "ShowPilesSize", "N", toField<m_ShowPilesSize>},
    {63, kPreference, "Show_Main_Popup_Menu", "Y", toField<m_ShowMainPopupMenu>},
    {64, kPreference, "Show_Partial_Hidden_Card", "Y", toField<m_ShowPartialHiddenCard>},
    {65, kPreference, "RightClick_To_Foundations", "Y", toField<m_RightClickToFoundations>},
    {66, kPreference, "RightClick_To_Tableaus", "Y", toField<m_RightClickToTableaus>},
    {67, kPreference, "DoubleClick_To_Foundations", "Y", toField<m_DoubleClickToFoundations>},
    {68, kPreference, "DoubleClick_To_Tableaus", "N", toField<m_DoubleClickToTableaus>},
    {69, "Settings", "Games_Fast_Search_Type", "0", numberToGame<&TMainGame::m_FastSearchType>},
    {70, kPreference, "Disable_Statistics", "N", flagToGame<&TMainGame::m_bDisableStatistics>},
    {71, kPreference, "Move_Cards_DragAndDrop", "Y", pointAndClick},
    {72, kPreference, "Cursor", "10", tableCursor},
    {73, kPreference, "HighLights_Foundations_Mark", "0", numberToGame<&TMainGame::m_HighlightMark>},
    {74, "Settings", "Random_Game_Type", "2", numberToGame<&TMainGame::m_RandomGameType>},
    {74, nullptr, nullptr, nullptr, correctLookAndShowPanels},
    {75, kPreference, "Show_Total_Moves", "N", movesPanel},
    {76, "Users", "User001", "", defaultPlayers},
    {77, "Parameters", "Run_Exe", "0", countRun},
    {77, nullptr, nullptr, nullptr, cardSizeChosenAtStart},
    {78, kPreference, "AutoPlay_All_Games", "1", numberToGame<&TMainGame::m_AutoPlayMode>},
    {79, kPreference, "AutoPlay", "Y", autoplay},
    {79, nullptr, nullptr, nullptr, startRun},
    {80, "Favourite Games", "Game000", "", migrateFavourites},
    {81, "Parameters", "Background_Music_Play_Num", "1", numberToGame<&TMainGame::m_MusicPlayNum>},
};

}  // namespace

// Two defaults stand behind the text: "abc" under Back_Card gives 29 from the table, and where the
// table's default is no number either the result is 0. A missing key needs no special case, as the
// text is then already the default.
int TPreferenceRead::number() const {
  const std::string fallback = row.fallback ? row.fallback : displayDefault(row.row);
  return fnStrToIntDef(fnTrimStr(text), fnStrToIntDef(fallback, 0));
}

// Both ends are included. Start-up calls this twice, for 1 to 79 and then for 80 to 81, so that no
// row runs twice.
void fnReadStartupPreferences(int firstRow, int lastRow) {
  for (const TStartupPreference& row : kPreferences) {
    if (row.row < firstRow || row.row > lastRow) continue;
    // Rows write the file as they go (Card, Run_Exe, the players): each
    // reads it as it is at its turn.
    std::string text;
    // A step without a key gets empty text and works only on what earlier rows left.
    if (row.section) {
      // Worked out at the row's turn and not beforehand, because the default of row 26 depends on
      // the register as row 25 left it.
      const std::string fallback = row.fallback ? row.fallback : displayDefault(row.row);
      text = fnCfgReadString(row.section, row.key, fallback);
    }
    // The object lives only until the effect returns, so an effect must copy whatever it wants to
    // keep.
    row.effect(TPreferenceRead{row, text});
  }
}

const TStartupPreference* fnStartupPreferences(int& count) {
  // Counts entries, not row numbers: the three steps without a key make it 84, against a last row
  // number of 81.
  count = static_cast<int>(std::size(kPreferences));
  return kPreferences;
}
