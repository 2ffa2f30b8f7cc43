#include "core/preferences.h"

#include <string>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/text_utils.h"

namespace {
constexpr const char* kPreference = "Preference";

struct TTextPreference {
  const char* key;
  const char* fallback;
  CfgField field;
};

// Read in this order; Cards_Shadowed, between them, follows Cards_Animate.
constexpr TTextPreference kTextsBeforeShadow[] = {
    {"Show_ToolTips", "Y", m_ShowToolTips},   {"Card_Size", "B", m_CardSize},
    {"Background_bmp", "323", m_BackgroundBmp}, {"Background_def", "N", m_BackgroundDef},
    {"Fade_Background", "Y", m_FadeBackground}, {"Game_name", "Spider", m_GameName},
    {"Show_Time", "Y", m_ShowTime},           {"Show_Score", "Y", m_ShowScore},
    {"Cards_Animate", "Y", m_CardsAnimate},
};

constexpr TTextPreference kTextsAfterShadow[] = {
    {"Piles_TT", "N", m_PilesTT},
    {"Automatic_FaceUp", "Y", m_AutomaticFaceUp},
    {"Deal_Animation", "Y", m_DealAnimation},
    {"Redeal_Animation", "Y", m_RedealAnimation},
    {"UserDefault", "", m_PlayerName},
    {"Undo_Enabled", "0", m_UndoEnabled},
    {"ConfirmQuitGame", "N", m_ConfirmQuitGame},
    {"ConfirmEnterHiScores", "Y", m_ConfirmEnterHiScores},
    {"Sounds_Enabled", "Y", m_SoundsEnabled},
    {"Sounds_About", "Y", m_SoundsAbout},
    {"Sounds_Autoplay", "Y", m_SoundsAutoplay},
    {"Sounds_CardDown", "Y", m_SoundsCardDown},
    {"Sounds_CardUp", "Y", m_SoundsCardUp},
    {"Sounds_NewHiScores", "Y", m_SoundsNewHiScores},
    {"Sounds_FaceUp", "Y", m_SoundsFaceUp},
    {"Sounds_GameWon", "Y", m_SoundsGameWon},
    {"Sounds_HiScores", "Y", m_SoundsHiScores},
    {"Sounds_NewGame", "N", m_SoundsNewGame},
    {"Sounds_Pairing", "Y", m_SoundsPairing},
    {"Sounds_Redeal", "Y", m_SoundsRedeal},
    {"Sounds_Redeal_Without_Animation", "Y", m_SoundsRedealNoAnim},
    {"Sounds_Redo", "Y", m_SoundsRedo},
    {"Sounds_Restart", "Y", m_SoundsRestart},
    {"Sounds_Shuffle", "Y", m_SoundsShuffle},
    {"Sounds_Splash", "Y", m_SoundsSplash},
    {"Sounds_Stock", "Y", m_SoundsStock},
    {"Sounds_Foundation", "Y", m_SoundsFoundation},
    {"Sounds_Tableau", "Y", m_SoundsTableau},
    {"Sounds_Undo", "Y", m_SoundsUndo},
    {"Random_Background", "N", m_RandomBackground},
    {"Random_Card", "N", m_RandomCard},
    {"Random_Deck", "N", m_RandomDeck},
    {"VertScrollBar", "Y", m_VertScrollBar},
    {"ShowPilesSize", "N", m_ShowPilesSize},
    {"Show_Main_Popup_Menu", "Y", m_ShowMainPopupMenu},
    {"Show_Partial_Hidden_Card", "Y", m_ShowPartialHiddenCard},
    {"RightClick_To_Foundations", "Y", m_RightClickToFoundations},
    {"RightClick_To_Tableaus", "Y", m_RightClickToTableaus},
    {"DoubleClick_To_Foundations", "Y", m_DoubleClickToFoundations},
    {"DoubleClick_To_Tableaus", "N", m_DoubleClickToTableaus},
};

struct TNumberPreference {
  const char* key;
  int fallback;
  CfgField field;
};

constexpr TNumberPreference kNumbers[] = {
    {"Background_Fixed_Col", 0, m_BackgroundFixedCol},
    {"Language", 20000, m_Language},
    {"Speed_Move_Card", 10, m_SpeedMoveCard},
    {"Cursor", 10, m_Cursor},
};

// A picture or set of the player's own (or of the add-on) is in use when its
// key names one.
struct TNamedChoice {
  const char* key;
  CfgField field;
};

constexpr TNamedChoice kNamedChoices[] = {
    {"Customized_Background", m_CustomizedBackground}, {"Additional_Background", m_AdditionalBackground},
    {"Customized_Deck", m_CustomizedDeck},             {"Additional_Deck", m_AdditionalDeck},
    {"Customized_Cards_Set", m_CustomizedCardSet},     {"Additional_Cards_Set", m_AdditionalCardSet},
};

void loadTexts(const TIniDocument& prefs, const auto& table) {
  for (const auto& row : table) fnWriteCfgField(row.field, prefs.readString(kPreference, row.key, row.fallback));
}

std::string cardSetOf(const TIniDocument& prefs, const TDisplayFacts& facts) {
  std::string set = fnZeroPadInt(prefs.readInteger(kPreference, "Card", facts.moreThan256Colours ? 1 : 3), 3);
  if (set == "005") {
    set = "001";
    fnCfgWriteInteger(kPreference, "Card", 1);
  }
  if (set == "004" && !facts.hasCardSet004) set = facts.moreThan256Colours ? "001" : "003";
  return set;
}

void ensureDefaultPlayers() {
  if (!fnReadCfgField(m_PlayerName).empty()) return;
  fnCfgWriteString(kPreference, "UserDefault", "Player 1");
  fnCfgWriteString("Users", "User001", "Player 1");
  fnCfgWriteString("Users", "User002", "Player 2");
  fnCfgWriteString("Users", "User003", "Player 3");
  fnWriteCfgField(m_PlayerName, "Player 1");
}
}  // namespace

void fnLoadPreferencesIntoRegister(const TDisplayFacts& facts) {
  const TIniDocument prefs = fnCfgFile().document();

  const int backCard = prefs.readInteger(kPreference, "Back_Card", 29);
  fnWriteCfgField(m_BackCard, backCard == 0 ? "001" : fnZeroPadInt(backCard, 3));
  fnWriteCfgField(m_CardSet, cardSetOf(prefs, facts));
  const int backgroundCol = prefs.readInteger(kPreference, "Background_Col", facts.buttonFaceColour);
  fnWriteCfgField(m_BackgroundCol, std::to_string(backgroundCol == 0 ? facts.buttonFaceColour : backgroundCol));
  for (const auto& row : kNamedChoices)
    fnWriteCfgField(row.field, prefs.readString(kPreference, row.key, "").empty() ? "N" : "Y");
  fnWriteCfgField(m_GameCode, fnZeroPadInt(prefs.readInteger(kPreference, "Game", 18), 4));
  for (const auto& row : kNumbers)
    fnWriteCfgField(row.field, std::to_string(prefs.readInteger(kPreference, row.key, row.fallback)));

  loadTexts(prefs, kTextsBeforeShadow);
  fnWriteCfgField(m_CardsShadowed, prefs.readString(kPreference, "Cards_Shadowed", fnReadCfgField(m_CardsAnimate)));
  loadTexts(prefs, kTextsAfterShadow);
  if (fnReadCfgField(m_BackgroundBmp).empty()) fnWriteCfgField(m_BackgroundBmp, "0");

  ensureDefaultPlayers();
  fnSetFixedPreferences();
  fnClearSessionCounters();
}

void fnSetFixedPreferences() { fnWriteCfgField(m_ScoreKind, "01"); }

bool fnStatusBarVisible() { return fnCfgReadString(kPreference, "Statusbar", "Y") == "Y"; }
