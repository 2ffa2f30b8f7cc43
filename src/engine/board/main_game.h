#pragma once
// The game object: pile positions, fan steps, input and tutor state, the
// statistics gates, the game catalogue with its look-ups, and the pile tips.
// Every subsystem reads and writes the fields directly.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct TRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool operator==(const TRect&) const = default;
};

// Codes from here up are custom games of GAM_CUST.DAT.
inline constexpr int kFirstCustomCode = 8000;
inline constexpr int kCustomGameType = 800;

// What m_TutorState says runs: nothing, a hint (1 and 2 alike: the move is
// only shown, nothing changes), or the demonstration, which makes its moves.
inline constexpr int16_t kTutorNone = 0;
inline constexpr int16_t kTutorHint = 1;
inline constexpr int16_t kTutorHintShown = 2;
inline constexpr int16_t kTutorDemo = 3;

// m_BasePos entries, where the stock slots and foundations stand before their
// depth moves them: slot x 0..2, slot window y 4..6, slot table y 8..10,
// foundation x 12..27, foundation window y 29..44, foundation table y 46..61.
inline constexpr int kBaseStockX = 0;
inline constexpr int kBaseStockY = 4;
inline constexpr int kBaseStockTableY = 8;
inline constexpr int kBaseFoundationX = 12;
inline constexpr int kBaseFoundationY = 29;
inline constexpr int kBaseFoundationTableY = 46;

// The catalogue belongs to the program, not to one game: every copy of the
// game reads and writes the one list, and copying a game copies none of it.
class TCatalogueLines {
 public:
  using TLines = std::vector<std::string>;
  TCatalogueLines() = default;
  TCatalogueLines(const TCatalogueLines&) {}
  TCatalogueLines& operator=(const TCatalogueLines&) { return *this; }
  TCatalogueLines& operator=(TLines lines) {
    shared() = std::move(lines);
    return *this;
  }
  operator const TLines&() const { return shared(); }
  size_t size() const { return shared().size(); }
  bool empty() const { return shared().empty(); }
  const std::string& operator[](size_t i) const { return shared()[i]; }
  TLines::const_iterator begin() const { return shared().begin(); }
  TLines::const_iterator end() const { return shared().end(); }
  void clear() { shared().clear(); }
  void push_back(std::string line) { shared().push_back(std::move(line)); }
  void pop_back() { shared().pop_back(); }
  bool operator==(const TCatalogueLines&) const { return true; }

 private:
  static TLines& shared() {
    static TLines lines;
    return lines;
  }
};

class TMainGame {
 public:
  int16_t m_FoundationX[17]{};
  int16_t m_FoundationY[17]{};
  int16_t m_FoundationAngle[17]{};
  int16_t m_ReserveX[17]{};
  int16_t m_ReserveY[17]{};
  int16_t m_ReserveAngle[17]{};
  int16_t m_StockX[4]{};
  int16_t m_StockY[4]{};
  int16_t m_StockAngle[4]{};
  TRect m_RotatedCardRect[51]{};
  int16_t m_VertStepFaceUp = 0;
  int16_t m_HorzStepFaceUp = 0;
  int16_t m_VertStepFaceDown = 0;
  int16_t m_HorzStepFaceDown = 0;
  int16_t m_TableauFanHeight = 0;
  int16_t m_TableauFanWidth = 0;
  int16_t m_bPreviewMode = 0;
  int16_t m_bCloseRequested = 0;
  int16_t m_SpreadGap = 0;
  int16_t m_PassesMade = 0;
  int16_t m_CardSizeChecked = 0;
  int16_t m_VertStepFixed = 0;
  int16_t m_HorzStepFixed = 0;
  int16_t m_bDragMoved = 0;
  int16_t m_PanelX = 0;
  int16_t m_PanelY = 0;
  int16_t m_PanelWidth = 0;
  int16_t m_bCardSizeAdviceShown = 0;
  int16_t m_RowGapY = 0;
  int16_t m_MouseDownX = 0;
  int16_t m_MouseDownY = 0;
  int16_t m_bTableDrawn = 0;
  int16_t m_bStockPressed = 0;
  int16_t m_ScrollOffset = 0;
  int16_t m_MoveStep = 0;
  int16_t m_PanelTableY = 0;
  int16_t m_LowestDrawnY = 0;
  int16_t m_HeldCard = 0;
  int16_t m_HeldTopCard = 0;
  int16_t m_LastMouseX = 0;
  int16_t m_LastMouseY = 0;
  int16_t m_TurnDownCount = 0;
  int16_t m_JokerLabel = 0;
  int16_t m_GridGapX = 0;
  int16_t m_GridGapY = 0;
  int16_t m_HighlightMark = 0;
  int16_t m_RandomGameType = 0;
  int16_t m_AutoPlayMode = 0;
  int16_t m_LastDragX = 0;
  int16_t m_LastDragY = 0;
  int16_t m_FastSearchType = 0;
  int16_t m_SeriesGameNum = 0;
  int16_t m_TutorState = kTutorNone;
  int16_t m_TutorTicks = 0;
  int16_t m_bMultiCardFill = 0;
  int16_t m_bHintShown = 0;
  int16_t m_DemoMoves = 0;
  int16_t m_bDisableStatistics = 0;
  int16_t m_StatsPlayState = 0;
  int16_t m_bRandomDeal = 0;
  int16_t m_PileDirs1 = 0;
  int16_t m_PileDirs2 = 0;
  int16_t m_TargetSum1 = 0;
  int16_t m_TargetSum2 = 0;
  int16_t m_LoadedSuitRule = 0;
  int16_t m_MultiPlayerTurn = 0;
  int16_t m_bPointAndClickPref = 0;
  int16_t m_bPointAndClick = 0;
  int16_t m_SelectedCard = 0;
  int16_t m_ClickCount = 0;
  int16_t m_bPileInfoShown = 0;
  int16_t m_ShowHiddenCards = 0;
  int16_t m_bSkinsOn = 0;
  int16_t m_HorzSpreadStep = 0;
  int16_t m_MusicPlayNum = 0;
  int16_t m_bSimulatedClick = 0;
  int16_t m_BasePos[63]{};
  TCatalogueLines m_Catalogue;          // shifted back, one line per built-in game
  std::vector<std::string> m_PileTips;  // corr.dat lines of the current game

  // Read by the layout and the drawing besides the fields above.
  int16_t m_RowGapX = 0;
  int16_t m_bDealingCards = 0;
  std::vector<std::string> m_SpareList;

  bool operator==(const TMainGame&) const = default;

  // Lifetime of the owned lists.
  void CreateLists();
  void FreeLists();

  // Positions; the Y getters answer window coordinates (minus the scroll).
  int GetStockX(int i) const { return m_StockX[i]; }
  int GetStockY(int i) const { return m_StockY[i] - m_ScrollOffset; }
  int GetStockAngle(int i) const { return m_StockAngle[i]; }
  int GetFoundationX(int i) const { return m_FoundationX[i]; }
  int GetFoundationY(int i) const { return m_FoundationY[i] - m_ScrollOffset; }
  int GetFoundationAngle(int i) const { return m_FoundationAngle[i]; }
  int GetReserveX(int i) const { return m_ReserveX[i]; }
  int GetReserveY(int i) const { return m_ReserveY[i] - m_ScrollOffset; }
  int GetReserveAngle(int i) const { return m_ReserveAngle[i]; }
  void SetStockX(int i, int16_t v) { m_StockX[i] = v; }
  void SetStockY(int i, int16_t v) { m_StockY[i] = v; }
  void SetStockAngle(int i, int16_t v) { m_StockAngle[i] = v; }
  void SetFoundationX(int i, int16_t v) { m_FoundationX[i] = v; }
  void SetFoundationY(int i, int16_t v) { m_FoundationY[i] = v; }
  void SetFoundationAngle(int i, int16_t v) { m_FoundationAngle[i] = v; }
  void SetReserveX(int i, int16_t v) { m_ReserveX[i] = v; }
  void SetReserveY(int i, int16_t v) { m_ReserveY[i] = v; }
  void SetReserveAngle(int i, int16_t v) { m_ReserveAngle[i] = v; }
  void GetRotatedCardRect(int i, TRect& rect) const { rect = m_RotatedCardRect[i]; }
  void SetRotatedCardRect(int i, const TRect& rect) { m_RotatedCardRect[i] = rect; }

  // Piles: defined with the board model.
  int TopCardOfPile(const std::string& name) const;
  bool IsTopOfTableau(int code) const;

  // Catalogue and custom games.
  int GameCodeOfName(const std::string& name) const;
  std::string GameNameOfCode(int code) const;
  int GameTypeOfCode(int code) const;
  int CatalogIndexOfCode(int code) const;
  int CustomCodeOfName(const std::string& name) const;
  std::string CustomNameOfCode(int code) const;
  // False when GAM_CUST.DAT or the record is missing (baseCode then -1 and
  // ruleLine unchanged); callers must not go on with the game.
  bool CustomBaseGame(int code, int& baseCode, std::string& ruleLine) const;
  bool ReadCustomGames(std::vector<std::string>& names, std::vector<std::string>& codes,
                       std::vector<std::string>& baseCodes, std::vector<std::string>& ruleHeads) const;
  std::vector<std::string> AllGameNames() const;
  // Index in `names` (from AllGameNames) of the game's name, -1 when none;
  // what the game lists and combo boxes select.
  int GameNameIndex(const std::vector<std::string>& names, int code) const;
  bool CheckScreenForGame(int code, int screenWidth) const;

  // Pile tips. The first two need the pile-tip scrambler and are defined
  // with it; the raw steps below do not.
  void LoadPileTips(int code, const std::string& programFolder);
  bool PileTipValue(const std::string& section, const std::string& key, const std::string& defaultValue,
                    std::string& value) const;
  // Fills m_PileTips with the first run of lines of `path` beginning with `tag`.
  void LoadPileTipLines(const std::string& path, const std::string& tag);
  // The still scrambled text after `key` + "=" of the first matching line.
  bool PileTipRawValue(const std::string& key, std::string& rawValue) const;
};

extern TMainGame& MainGame;
