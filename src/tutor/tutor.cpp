#include "tutor/tutor.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/messages.h"
#include "core/state.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/game/game_state.h"
#include "engine/play/auto_fill.h"
#include "engine/play/auto_play.h"
#include "engine/play/click_moves.h"
#include "engine/play/stock_press.h"
#include "engine/play/turn_up.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/table_view.h"
#include "engine/ports/tutor_port.h"
#include "engine/rules/special_traits.h"
#include "layout/hit_test.h"
#include "layout/pile_geometry.h"
#include "tutor/hint_filter.h"
#include "tutor/hint_history.h"
#include "tutor/selection_hint.h"

namespace {

constexpr int kWasteKind = 3;
// A group of a pairing game goes to the foundations.
constexpr int kFoundationKind = 5;
constexpr int kSecondStockSlot = 2;

bool demonstrating() { return MainGame.m_TutorState == kTutorDemo; }

struct TPoint {
  int x;
  int y;
};

TPoint centre(const TTableRect& r) { return {r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2}; }

// Cards lying above the card in its pile (0 for the top card).
int cardsAbove(const TPileString& pile, int card) {
  const std::vector<int> codes = fnPileCodes(pile);
  for (size_t at = 0; at < codes.size(); ++at)
    if (codes[at] == card) return static_cast<int>(codes.size() - 1 - at);
  return 0;
}

TTableRect placeRect(const std::string& name, int index, int depth, int width, int height) {
  const int left = fnCardLeftInPile(name, index, depth, false);
  const int top = fnCardTopInPile(name, index, depth, false);
  return {left, top, left + width, top + height};
}

// A covered card of a fanned pile: the arrow starts on the strip of it that shows.
TTableRect arrowSource(int card, const TTableRect& dragged) {
  if (fnIsTopCardOfTableauOrReserve(card)) return dragged;
  const TPileLocation where = fnLocateCard(card);
  if (fnIsTableauLocation(where)) {
    const int fan = fnRuleParam(rpTableauFanType);
    if (fan != ftDown && fan != ftDownWider) return dragged;
    const int t = where - 1;
    return placeRect(fnTableauPileName(t + 1), t, cardsAbove(fnPileAt(TableauPiles, t), card), CardWidth,
                     MainGame.m_VertStepFaceUp);
  }
  if (fnIsReserveLocation(where)) {
    const int r = fnReserveIndexOf(where);
    const int depth = cardsAbove(fnPileAt(ReservePiles, r), card);
    switch (fnRuleParam(rpReserveFanType)) {
      case ftDown: return placeRect(fnReservePileName(r + 1), r, depth, CardWidth, MainGame.m_VertStepFaceUp);
      case ftRight: return placeRect(fnReservePileName(r + 1), r, depth, MainGame.m_HorzStepFaceUp, CardHeight);
      default: return dragged;
    }
  }
  return dragged;
}

class TTutor : public TTutorPort {
 public:
  TTutorScreen* screen = nullptr;

  TTutorScreen& view() { return screen ? *screen : headless_; }

  bool showMoveHint(int card, int kind, int index, const TTableRect& dragged, const TTableRect& target) override {
    if (!fnHintMoveAllowed(card, kind, index)) return false;
    fnRecordHintMove(card, kind, index);
    const TTableRect source = arrowSource(card, dragged);
    TPoint from = centre(source);
    if (fnRuleParam(rpTableauFanType) == ftDownWide) from.y = source.top + (source.bottom - source.top) / 4;
    const TPoint to = centre(target);
    if (demonstrating()) view().describeDemoMove(fnSingleCardHeld() ? "Move a card" : "Move a group of cards");
    else view().drawArrow(from.x, from.y, to.x, to.y);
    return true;
  }

  bool showGroupHint(const std::vector<int>& cards) override {
    if (!demonstrating())
      return !std::all_of(cards.begin(), cards.end(),
                          [](int card) { return fnIsRepeatedHint(card, kFoundationKind, 0); });
    for (const int card : cards) fnRecordHintMove(card, kFoundationKind, 0);
    view().describeDemoMove(cards.size() == 1 ? "Move a card" : "Move a group of cards");
    return true;
  }

  // A hint's group: an arrow from each card to the next, or one pointing up
  // at a card that goes alone.
  void showGroup(const std::vector<TSpecialPress>& presses) {
    for (const TSpecialPress& press : presses) fnRecordHintMove(press.card, kFoundationKind, 0);
    if (presses.size() == 1) {
      const TPoint at = centre(presses.front().rect);
      view().drawArrow(at.x, at.y + CardHeight * 3 / 2, at.x, at.y);
    }
    for (size_t i = 1; i < presses.size(); ++i) {
      const TPoint from = centre(presses[i - 1].rect), to = centre(presses[i].rect);
      view().drawArrow(from.x, from.y, to.x, to.y);
    }
  }

  void showStockHint(int slot) override {
    if (slot == -1) slot = 0;
    const int x = MainGame.GetStockX(slot) - 2 * CardWidth;
    const int y = MainGame.GetStockY(slot) + CardHeight / 2;
    if (demonstrating())
      view().describeDemoMove(fnIsPileEmpty(StockPiles, slot) ? "Click to redeal" : "Click to turn up a card(s)");
    if (MainGame.m_TutorState == kTutorHint) {
      view().drawArrow(x, y, x + CardWidth * 5 / 2, y);
      fnRecordStockHint(slot);
    }
  }

  void showTurnUpHint(const std::string& pileName) override {
    if (demonstrating()) return;
    const TPilePlace place = fnPilePlaceOfName(pileName);
    const int x = fnCardLeftInPile(pileName, place.index, 0, false) + CardWidth / 2;
    const int y = fnCardTopInPile(pileName, place.index, 0, false) + 2 * CardHeight;
    view().drawArrow(x, y, x, y - CardHeight * 3 / 2);
  }

  void resetHintHistory(bool all) override {
    if (!all && demonstrating()) return;
    fnResetHintHistory(all);
  }

  bool isHintTargetAllowed(int card, int kind, int index) override {
    return fnIsHintTargetAllowed(card, kind == pkWaste ? kWasteKind : kind, index);
  }

 private:
  TTutorScreen headless_;
};

TTutor& tutor() {
  static TTutor instance;
  return instance;
}

bool clickMove(const std::string& pileName, int card, const TTableRect& rect, bool toReserves) {
  return fnMoveCardByClick(TClickKind::rightClick, toReserves, pileName, card, rect);
}

// Each card of a pile from the bottom up, or only the top card.
template <typename TTry>
bool eachCard(const TPileString& pile, bool topOnly, TTry tryCard) {
  const std::vector<int> codes = fnPileCodes(pile);
  for (size_t at = topOnly && !codes.empty() ? codes.size() - 1 : 0; at < codes.size(); ++at)
    if (codes[at] > 0 && tryCard(codes[at], static_cast<int>(codes.size() - 1 - at))) return true;
  return false;
}

bool tryWaste() {
  if (fnIsPileEmpty(StockPiles, kWasteSlot) || fnRuleParam(rpWasteNoAutoPlay) != 0) return false;
  const int card = fnTopCardOf(StockPiles, kWasteSlot);
  return !fnIsCardFaceDown(card) && clickMove(kWasteName, card, fnShownCardRect(card), true);
}

bool tryReserves() {
  const bool topOnly = fnRuleParam(rpReserveFanType) == ftStacked;
  for (int r = 0; r < fnReservesInUse(); ++r) {
    const std::string name = fnReservePileName(r + 1);
    if (eachCard(ReservePiles[static_cast<size_t>(r)], topOnly, [&](int card, int depth) {
          return clickMove(name, card, placeRect(name, r, depth, CardWidth, CardHeight), false);
        }))
      return true;
  }
  return false;
}

// A face-down reserve card the game lets a press turn up.
bool tryReserveTurnUp() {
  for (int r = 0; r < fnReservesInUse(); ++r)
    if (fnTurnUpReserveCard(fnTopCardOf(ReservePiles, r), r)) return true;
  return false;
}

bool tryTableau(bool shownRects) {
  const bool topOnly = fnRuleParam(rpTableauFanType) == ftStacked;
  for (int t = 0; t < fnTableauPilesInUse(); ++t) {
    const std::string name = fnTableauPileName(t + 1);
    if (eachCard(TableauPiles[static_cast<size_t>(t)], topOnly, [&](int card, int depth) {
          const TTableRect rect = shownRects ? fnShownCardRect(card) : placeRect(name, t, depth, CardWidth, CardHeight);
          return clickMove(name, card, rect, shownRects);
        }))
      return true;
  }
  return false;
}

// The pairing games: the presses of a group the hints have not shown. The
// demonstration presses them, the player's own selection given up first.
bool trySelectionGroup() {
  const std::vector<TSpecialPress> presses = fnFindSelectionGroup();
  if (presses.empty()) return false;
  if (!demonstrating()) {
    tutor().showGroup(presses);
    return true;
  }
  for (const int card : fnPileCodes(FoundationPiles[0])) fnTableView().markCard(card);
  FoundationPiles[0].clear();
  bool moved = false;
  for (const TSpecialPress& press : presses) moved = fnPressForSelection(press).result;
  return moved;
}

template <typename TPress>
bool simulatedPress(TPress press) {
  MainGame.m_TutorTicks = 0;
  MainGame.m_bSimulatedClick = 1;
  const bool moved = press();
  MainGame.m_bSimulatedClick = 0;
  return moved;
}

bool search(TTutorScreen& screen) {
  // The pairing games never lift a card: their moves are the presses of a group.
  const bool selects = fnPlaysBySelection();
  if (fnRunAutoPlay() || fnAutoFillEmptyTableaus() ||
      (!selects && (tryWaste() || tryReserves() || tryTableau(false) || tryTableau(true))) || tryReserveTurnUp() ||
      (selects && trySelectionGroup()))
    return true;
  if (fnSpecialHas(ruleHintPressesTableau))
    for (int t = 0; t < fnTableauPilesInUse(); ++t)
      if (simulatedPress([&] { return screen.pressTableauNextPlace(t); })) return true;
  if (simulatedPress([&] { return screen.pressStock(kStockSlot); })) return true;
  return fnSpecialFamily() == sgfTenCount && simulatedPress([&] { return screen.pressStock(kSecondStockSlot); });
}

// A hint looks for its move on a copy of the game, in the tutor's hint mode:
// the board, its history and its counters stay exactly as they were, and only
// the hint now shown is marked on the game.
bool hintStep() {
  TGameState copy = fnCurrentGameState();
  bool found = false;
  {
    const TCurrentGameScope onCopy(copy);
    MainGame.m_TutorState = kTutorHint;
    MainGame.m_TutorTicks = 0;
    found = search(tutor().view());
  }
  if (found) {
    HintHistory = std::move(copy.engine.hintHistory);
    MainGame.m_TutorState = kTutorHint;
    MainGame.m_bHintShown = 1;
    return true;
  }
  fnShowInfoMsg(kNoOtherMoves);
  fnResetHintHistory(true);
  return false;
}

}  // namespace

bool TTutorScreen::pressStock(int slot) {
  if (slot == kSecondStockSlot) return fnPressSecondWaste();
  if (fnRuleParam(rpStockSlotCount) < 1 || MainGame.GetStockX(slot) <= -10000) return false;
  // The games that keep a selection take the stock press as the player's press.
  if (fnRuleParam(rpSelectionBuffer) != 0) {
    TSpecialPress press;
    press.pileName = kStockName;
    press.card = std::max(fnTopCardOf(StockPiles, kStockSlot), 0);
    const int x = MainGame.GetStockX(slot), y = MainGame.GetStockY(slot);
    press.rect = {x, y, x + CardWidth, y + CardHeight};
    return fnSpecialGames().pressSelection(press).result;
  }
  return fnPressStockPile();
}

void fnInstallTutor(TTutorScreen* screen) {
  tutor().screen = screen;
  fnSetTutorPort(&tutor());
}

void fnRemoveTutor() {
  fnSetTutorPort(nullptr);
  tutor().screen = nullptr;
}

bool fnDemoStep(TTutorMode mode) {
  if (!fnGetStateFlag(sfGameInProgress) || MainGame.m_HeldCard != 0) return false;
  // The window offers no hint there; asked all the same, it looks for nothing.
  if (mode == TTutorMode::hint && fnRuleParam(rpHintsAvailable) != 1) {
    fnShowInfoMsg(kNoHintsInGame);
    return false;
  }
  fnStopDemo(false);
  if (mode == TTutorMode::hint) return hintStep();
  MainGame.m_TutorTicks = 0;
  const TDateTime dealt = fnGetStateTime(stGameStart);
  const bool found = search(tutor().view());
  // The tries may leave the last card they tried held.
  MainGame.m_HeldCard = 0;
  if (found) {
    MainGame.m_bHintShown = 1;
    return true;
  }
  // A move of the search ended the game (a demonstration's winning move,
  // with its windows): nothing is left to say about that deal.
  if (!fnGetStateFlag(sfGameInProgress) || fnGetStateTime(stGameStart) != dealt) {
    fnResetHintHistory(true);
    return false;
  }
  if (demonstrating()) tutor().view().describeDemoMove(kEndOfDemo);
  else fnShowInfoMsg(kNoOtherMoves);
  fnResetHintHistory(true);
  return false;
}

void fnStopDemo(bool force) {
  if (!force && MainGame.m_TutorState != kTutorHint) return;
  MainGame.m_TutorState = kTutorNone;
  MainGame.m_HeldCard = 0;
  tutor().view().tutorEnded();
}

void fnSuggestMove() { fnDemoStep(TTutorMode::hint); }
