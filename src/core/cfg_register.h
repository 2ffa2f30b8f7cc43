#pragma once
// The settings register: three blank-padded strings of fixed-width fields,
// addressed by position and width. Positions 1-249 live in the first string,
// 250-499 in the second, 500-999 in the third (which grows for the field at 701).
#include <array>
#include <string>

struct CfgField {
  int pos;
  int len;
};

struct TCfgRegister {
  std::array<std::string, 3> strings;
  bool operator==(const TCfgRegister&) const = default;
};
extern TCfgRegister CfgRegister;
// The register as a start leaves it.
TCfgRegister fnFreshCfgRegister();

void fnWriteCfgField(int pos, int len, const std::string& value);
std::string fnReadCfgField(int pos, int len);
inline void fnWriteCfgField(CfgField f, const std::string& value) { fnWriteCfgField(f.pos, f.len, value); }
inline std::string fnReadCfgField(CfgField f) { return fnReadCfgField(f.pos, f.len); }
void fnResetCfgRegister(bool reset);
void fnInitCfgRegister();
void fnDoneCfgRegister();
void fnClearSessionCounters();

// True when the one-character flag field holds "Y".
inline bool fnCfgFlag(CfgField f) { return fnReadCfgField(f) == "Y"; }

inline constexpr CfgField m_CfgFileName{1, 20};
inline constexpr CfgField m_BackCard{21, 3};
inline constexpr CfgField m_CardSet{24, 3};
inline constexpr CfgField m_BackgroundDef{27, 1};
inline constexpr CfgField m_BackgroundCol{28, 15};
inline constexpr CfgField m_BackgroundBmp{43, 4};
inline constexpr CfgField m_BackgroundFixedCol{47, 15};
inline constexpr CfgField m_GameCode{62, 4};
inline constexpr CfgField m_ShowTime{66, 1};
inline constexpr CfgField m_CardsAnimate{67, 1};
inline constexpr CfgField m_Language{68, 6};
inline constexpr CfgField m_SpeedMoveCard{74, 2};
inline constexpr CfgField m_PlayerName{77, 30};
inline constexpr CfgField m_SessionWon{112, 4};
inline constexpr CfgField m_SessionLost{116, 4};
inline constexpr CfgField m_ScoreKind{120, 2};
inline constexpr CfgField m_Score{122, 6};
inline constexpr CfgField m_CardSize{128, 1};
inline constexpr CfgField m_SavedCardSet{129, 3};
inline constexpr CfgField m_FadeBackground{135, 1};
inline constexpr CfgField m_ShowScore{136, 1};
inline constexpr CfgField m_UndoEnabled{137, 1};
inline constexpr CfgField m_UndoUsed{138, 1};
inline constexpr CfgField m_RedoUsed{139, 1};
inline constexpr CfgField m_SoundsEnabled{141, 1};
inline constexpr CfgField m_SoundsAbout{142, 1};
inline constexpr CfgField m_SoundsAutoplay{143, 1};
inline constexpr CfgField m_SoundsGameWon{144, 1};
inline constexpr CfgField m_SoundsNewGame{145, 1};
inline constexpr CfgField m_SoundsRedo{146, 1};
inline constexpr CfgField m_SoundsRestart{147, 1};
inline constexpr CfgField m_SoundsSplash{148, 1};
inline constexpr CfgField m_SoundsShuffle{149, 1};
inline constexpr CfgField m_SoundsUndo{151, 1};
inline constexpr CfgField m_RandomBackground{152, 1};
inline constexpr CfgField m_DealNumber{153, 15};
inline constexpr CfgField m_SoundsHiScores{171, 1};
inline constexpr CfgField m_Cursor{172, 2};
inline constexpr CfgField m_SoundsNewHiScores{174, 1};
inline constexpr CfgField m_SoundsPairing{175, 1};
inline constexpr CfgField m_SoundsStock{176, 1};
inline constexpr CfgField m_SoundsTableau{177, 1};
inline constexpr CfgField m_CardsShadowed{178, 1};
inline constexpr CfgField m_PilesTT{179, 1};
inline constexpr CfgField m_SoundsFaceUp{180, 1};
inline constexpr CfgField m_SoundsCardDown{181, 1};
inline constexpr CfgField m_SoundsCardUp{182, 1};
inline constexpr CfgField m_SoundsRedeal{183, 1};
inline constexpr CfgField m_SoundsFoundation{184, 1};
inline constexpr CfgField m_ConfirmQuitGame{185, 1};
inline constexpr CfgField m_ConfirmEnterHiScores{186, 1};
inline constexpr CfgField m_RandomCard{187, 1};
inline constexpr CfgField m_RandomDeck{188, 1};
inline constexpr CfgField m_GameName{189, 50};
inline constexpr CfgField m_AutomaticFaceUp{239, 1};
inline constexpr CfgField m_SavedCardSize{240, 1};
inline constexpr CfgField m_DealAnimation{241, 1};
inline constexpr CfgField m_RedealAnimation{242, 1};
inline constexpr CfgField m_VertScrollBar{243, 1};
inline constexpr CfgField m_ShowToolTips{244, 1};
inline constexpr CfgField m_ShowPilesSize{245, 1};
inline constexpr CfgField m_CustomizedBackground{246, 1};
inline constexpr CfgField m_RightClickToFoundations{247, 1};
inline constexpr CfgField m_RightClickToTableaus{248, 1};
inline constexpr CfgField m_DoubleClickToFoundations{249, 1};
inline constexpr CfgField m_DoubleClickToTableaus{251, 1};
inline constexpr CfgField m_SoundsRedealNoAnim{252, 1};
inline constexpr CfgField m_ShowMainPopupMenu{253, 1};
inline constexpr CfgField m_ShowPartialHiddenCard{255, 1};
inline constexpr CfgField m_CustomizedDeck{256, 1};
inline constexpr CfgField m_CustomizedCardSet{257, 1};
inline constexpr CfgField m_AdditionalCardSet{258, 1};
inline constexpr CfgField m_AdditionalDeck{259, 1};
inline constexpr CfgField m_AdditionalBackground{260, 1};
inline constexpr CfgField m_SavedCustomizedCardSet{261, 1};
inline constexpr CfgField m_SavedAdditionalCardSet{262, 1};
inline constexpr CfgField m_BookmarkFile{701, 200};
