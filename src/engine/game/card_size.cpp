#include "engine/game/card_size.h"

#include <array>
#include <string>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_params.h"
#include "engine/ports/score_view.h"
#include "engine/ports/shell_services.h"
#include "engine/rules/special_traits.h"

namespace {

constexpr const char* kPreference = "Preference";
constexpr const char* kCustomizedSet = "Customized_Cards_Set";
constexpr const char* kAdditionalSet = "Additional_Cards_Set";
constexpr const char* kCustomizedSetKept = "Customized_Cards_Set_Old_Big";
constexpr const char* kAdditionalSetKept = "Additional_Cards_Set_Old_Big";

constexpr const char* kSmallerSizeAdvice =
    "A smaller Card Size is required for the best graphics display. \n\nCorvanta automatically selects the best "
    "Card Size for the current solitaire and screen resolution.\n\nTo always use the current Card Size, regardless "
    "of screen resolution and solitaire game, clear the \"Automatic Card Size\" check box from the Tools menu, "
    "\"Customize\" option, \"Cards\" tab.";

// Screen widths below which a game's card-size class asks for less.
constexpr int kSmallScreen = 650;
constexpr int kMediumScreen = 810;
constexpr int kLargeScreen = 1100;

std::string field(CfgField f) { return fnRTrimStr(fnReadCfgField(f)); }

// The player's own choice, live and kept while a smaller size is forced.
struct TKeptField {
  CfgField live, kept;
};
constexpr TKeptField kKeptFields[] = {{m_CardSize, m_SavedCardSize},
                                      {m_CardSet, m_SavedCardSet},
                                      {m_CustomizedCardSet, m_SavedCustomizedCardSet},
                                      {m_AdditionalCardSet, m_SavedAdditionalCardSet}};
struct TKeptKey {
  const char* live;
  const char* kept;
};
constexpr TKeptKey kKeptKeys[] = {{kCustomizedSet, kCustomizedSetKept}, {kAdditionalSet, kAdditionalSetKept}};

// One replace of the settings, on the sync thread: the deal does not wait
// for the disk.
void writeLater(const TIniValues& values) {
  TIniFile prefs = fnCfgFile();
  prefs.replaceLater().writeValues(kPreference, values);
}

void keepPlayersChoice() {
  for (const auto& f : kKeptFields) fnWriteCfgField(f.kept, fnReadCfgField(f.live));
  TIniValues kept;
  for (const auto& k : kKeptKeys) kept.emplace_back(k.kept, fnCfgReadString(kPreference, k.live, ""));
  writeLater(kept);
}

void restorePlayersChoice() {
  if (!field(m_SavedCardSet).empty()) {
    for (const auto& f : kKeptFields) {
      fnWriteCfgField(f.live, fnReadCfgField(f.kept));
      fnWriteCfgField(f.kept, "");
    }
    TIniValues restored;
    for (const auto& k : kKeptKeys) {
      restored.emplace_back(k.live, fnCfgReadString(kPreference, k.kept, ""));
      restored.emplace_back(k.kept, "");
    }
    writeLater(restored);
  }
  fnShellServices().setCustomizeEnabled(true);
}

// The size a game of class c forces on a screen w wide; 0 when none.
char forcedSize(int c, int w, const std::string& cur, const std::string& saved) {
  const bool smallSizes = cur == "S" || cur == "X" || saved == "S" || saved == "X";
  const bool extraLarge = cur == "X" || saved == "X";
  if (c == 1 && w < kSmallScreen) return 'M';
  if (c == 2 && w < kSmallScreen) return 'N';
  if (c == 2 && w < kMediumScreen) return 'M';
  if (c == 3 && w < kMediumScreen) return 'N';
  if (c == 2 && w < kLargeScreen && (cur == "S" || cur == "X")) return 'B';
  if (c == 3 && w < kLargeScreen) return 'M';
  if (w < kSmallScreen && smallSizes) return 'B';
  if (w < kMediumScreen && extraLarge) return c == 1 ? 'B' : 'S';
  if (w < kMediumScreen && c == 1 && smallSizes) return 'B';
  return 0;
}

struct TSizeSteps {
  char letter;
  int16_t vertUp, vertDown, horzUp, horzDown, rowGap, gridGapX, gridGapY;
};

constexpr std::array<TSizeSteps, 6> kSizeSteps{{
    {'X', 24, 6, 16, 4, 7, 12, 8},
    {'S', 21, 5, 14, 4, 7, 12, 8},
    {'B', 18, 4, 12, 4, 7, 12, 8},
    {'M', 14, 4, 10, 4, 5, 8, 6},
    {'N', 11, 4, 9, 4, 5, 5, 4},
    {'L', 3, 3, 3, 3, 3, 4, 3},
}};

int16_t scaled(int16_t step, int times, int per) { return static_cast<int16_t>(step * times / per); }

}  // namespace

void fnSetCardSize(char letter) {
  fnWriteCfgField(m_CustomizedCardSet, "N");
  fnWriteCfgField(m_AdditionalCardSet, "N");
  fnWriteCfgField(m_CardSize, std::string(1, letter));
  const bool smallSet = letter == 'M' || letter == 'N' || !fnShellServices().manyDisplayColours();
  fnWriteCfgField(m_CardSet, smallSet ? "003" : "001");
}

void fnChooseCardSize(int screenWidth) {
  const int c = RuleParams[rpCardSizeClass];
  const int w = screenWidth;
  const std::string cur = field(m_CardSize);
  const std::string saved = field(m_SavedCardSize);
  const bool curOrSavedS = cur == "S" || saved == "S";
  const bool curOrSavedX = cur == "X" || saved == "X";

  const bool gameNeedsRoom = (c == 1 && w < kSmallScreen) || ((c == 2 || c == 3) && w < kLargeScreen);
  const bool tooLargeAnyway = (w < kSmallScreen && curOrSavedS) || (w < kMediumScreen && c == 1 && curOrSavedS) ||
                              (w < kMediumScreen && curOrSavedX);
  if (!gameNeedsRoom && !tooLargeAnyway) {
    restorePlayersChoice();
    return;
  }

  const bool mayShrink =
      cur == "B" || cur == "S" || cur == "X" || (c == 3 && w < kLargeScreen) || (c == 2 && w < kSmallScreen);
  if (mayShrink && saved.empty()) keepPlayersChoice();
  else MainGame.m_CardSizeChecked = 1;

  const char size = forcedSize(c, w, cur, saved);
  if (size == 0 || cur == std::string(1, size)) return;
  fnSetCardSize(size);
  if (MainGame.m_CardSizeChecked != 0) return;
  MainGame.m_CardSizeChecked = 1;
  if (MainGame.m_bCardSizeAdviceShown == 0) {
    MainGame.m_bCardSizeAdviceShown = 1;
    fnShowAdviceMsg(kSmallerSizeAdvice, "Msg_Cards_Medium_800x600");
    fnShellServices().refreshWindows();
  }
}

void fnComputeCardOffsets() {
  TMainGame& g = MainGame;
  g.m_VertStepFaceUp = g.m_VertStepFaceDown = g.m_HorzStepFaceUp = g.m_HorzStepFaceDown = 0;
  g.m_VertStepFixed = g.m_HorzStepFixed = 3;
  g.m_SpreadGap = 6;

  const std::string letter = field(m_CardSize);
  const TSizeSteps* steps = nullptr;
  for (const auto& row : kSizeSteps)
    if (letter.size() == 1 && row.letter == letter[0]) steps = &row;
  if (steps == nullptr) return;

  const int tableau = RuleParams[rpTableauFanType];
  const int foundation = RuleParams[rpFoundationFanType];
  const int reserve = RuleParams[rpReserveFanType];
  const int mixed = RuleParams[rpMixedFanScheme];

  const bool vertical =
      tableau == 1 || tableau == 7 || tableau == 12 || tableau == 13 || reserve == 13 || reserve == 1 || mixed != 0;
  if (vertical) {
    g.m_VertStepFaceUp = steps->vertUp;
    g.m_VertStepFaceDown = steps->vertDown;
    if (tableau == 12 && !fnSpecialHas(ruleSlotGaps)) {
      g.m_VertStepFaceUp = scaled(g.m_VertStepFaceUp, 5, 2);
      g.m_VertStepFaceDown = scaled(g.m_VertStepFaceDown, 5, 2);
    }
    if (tableau == 13 || reserve == 13) {
      g.m_VertStepFaceUp = scaled(g.m_VertStepFaceUp, 2, 1);
      g.m_VertStepFaceDown = scaled(g.m_VertStepFaceDown, 2, 1);
    }
  }
  if (tableau == 2 || mixed != 0 || reserve == 2 || foundation == 2) {
    g.m_HorzStepFaceUp = steps->horzUp;
    g.m_HorzStepFaceDown = steps->horzDown;
  }
  if (tableau == 6) g.m_RowGapY = g.m_RowGapX = steps->rowGap;
  g.m_GridGapX = steps->gridGapX;
  g.m_GridGapY = steps->gridGapY;
  if (fnSpecialHas(picTightGridOnSmallCards) && steps->letter == 'N') g.m_GridGapX = g.m_GridGapY = 3;
}
