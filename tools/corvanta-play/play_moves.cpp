/*
 * Plays moves on the dealt game as the table's mouse would and prints what came of them. A handler
 * parses its words first, then passes the move to playMove, which refuses when no game is running
 * and reports an end. A dragged card goes through press, lift, hold, drop and release in that
 * order: the hit test must find the card, the lift rules must let it go, and fnFinishRelease
 * closes the move. Faults found inside the move come back through a captured string, since
 * playMove's own result speaks only of the state of the game.
 */
#include "corvanta-play/play_moves.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <vector>

#include "core/cfg_register.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "corvanta-play/game_start.h"
#include "engine/play/auto_play.h"
#include "engine/board/board_queries.h"
#include "engine/board/board_snapshot.h"
#include "engine/board/card_table.h"
#include "engine/play/click_moves.h"
#include "engine/play/drop_moves.h"
#include "engine/game/end_game.h"
#include "engine/game/game_start.h"
#include "engine/game/tableau_places.h"
#include "engine/board/main_game.h"
#include "engine/rules/lift_rules.h"
#include "engine/play/pile_action.h"
#include "engine/ports/pile_geometry_port.h"
#include "engine/board/pile_names.h"
#include "engine/play/stock_actions.h"
#include "engine/play/stock_press.h"
#include "engine/play/turn_up.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/table_view.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"
#include "layout/pile_geometry.h"
#include "special/forget_me_not.h"
#include "special/arithmetic_games.h"

namespace {

// Runs a move and then prints how the game ended, when it did.
template <typename TMove>
std::string playMove(TPlaySession& session, TMove move) {
  if (!session.dealt) return "no game dealt";
  if (!fnGetStateFlag(sfGameInProgress)) return "the game is over";
  // The watch starts before the move, so that only an end brought about by this move prints a
  // result. fnLastGameWon by itself would still give the result of an earlier game.
  const TGameWatch watch;
  move();
  if (watch.gameEnded()) session.out << (fnLastGameWon() ? "won" : "lost") << "\n";
  return {};
}

// Splits at white space: several blanks in a row give no empty word, and an empty argument gives
// an empty list.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> list;
  for (std::string word; in >> word;) list.push_back(word);
  return list;
}

// Four digits keep the value at 9999 or below. A 0 passes here, so the callers that count from 1
// refuse it themselves.
bool isNumber(const std::string& text) {
  return !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string::npos;
}

TPileGroup* groupOf(TPileKind kind) {
  // The waste and the stock are slots of one group, so a caller needs the index as well. Other
  // kinds give null; the callers dereference the result and therefore pass a kind that came from
  // findPile.
  switch (kind) {
    case pkTableau: return &TableauPiles;
    case pkFoundation: return &FoundationPiles;
    case pkReserve: return &ReservePiles;
    case pkWaste:
    case pkStock: return &StockPiles;
    default: return nullptr;
  }
}

// A pile as the driver names it: its group and index.
bool findPile(const std::string& name, TPileKind& kind, int& index) {
  // Kind and index are written even when the result is false, so a caller must not use them then.
  // Pile names count from 1 and the index from 0: the third tableau pile has index 2.
  kind = fnPileKindOfName(name);
  index = 0;
  if (name == kWasteName) index = kWasteSlot;
  else if (name == kStockName) index = kStockSlot;
  else if (name == kDiscardName) index = kDiscardSlot;
  else if (kind == pkTableau) index = fnPileNumberOfName(name, kTableauPrefix, kTableauCount) - 1;
  else if (kind == pkFoundation) index = fnPileNumberOfName(name, kFoundationPrefix, kFoundationCount) - 1;
  else if (kind == pkReserve) index = fnPileNumberOfName(name, kReservePrefix, kReserveCount) - 1;
  else return false;
  // The limit comes from the rules of the chosen game, not from the size of the group: with 7
  // tableau piles in use, index 7 is refused. A pile number of 0 has become -1 and fails as well.
  const int inUse = kind == pkTableau      ? fnTableauPilesInUse()
                    : kind == pkFoundation ? fnFoundationsInUse()
                    : kind == pkReserve    ? fnReservesInUse()
                                           : kStockGroupSize;
  return index >= 0 && index < inUse;
}

// The stock is not among the words, so no drop can be aimed at it.
bool kindOfWord(const std::string& word, int& kind) {
  if (word == "foundation") kind = pkFoundation;
  else if (word == "tableau") kind = pkTableau;
  else if (word == "reserve") kind = pkReserve;
  else if (word == "waste") kind = pkWaste;
  else return false;
  return true;
}

TTableRect placeRect(const std::string& pileName) {
  // The sides are left, top, right and bottom: a place at 100,50 and a card of 71 by 96 give 100,
  // 50, 171, 146.
  const TCardPlace place = fnPileGeometry().cardPlace(pileName, 0, false);
  return {place.x, place.y, place.x + CardWidth, place.y + CardHeight};
}

// `<pile> <count> <kind> [<index>]`: the card `count` cards down from the top
// (empty places not counted) and the positions from it to the top,
// the target kind and the 0-based index (-1 when none is given).
struct TDropOrder {
  std::string pileName;
  TPileKind sourceKind = pkNone;
  int position = 0;  // of the card in its pile, gaps counted
  int card = 0;
  int count = 0;
  int kind = 0;
  int index = -1;
};

// The 0-based position of the card `count` cards below the top of a pile,
// empty places skipped; -1 when the pile holds fewer cards.
int cardPosition(const TPileString& pile, int count) {
  // A gap does not lower the count, because the test for 0 stands before the decrement. For the
  // codes 5, 0, 9 from the bottom, a count of 1 gives position 2, a count of 2 gives 0 and a count
  // of 3 gives -1.
  for (int position = fnPilePositionCount(pile) - 1; position >= 0; --position)
    if (fnPileCodeAt(pile, static_cast<size_t>(position) * kCodeWidth) != 0 && --count == 0) return position;
  return -1;
}

std::string parseDrop(const std::string& argument, bool indexRequired, TDropOrder& order) {
  const std::vector<std::string> list = words(argument);
  const std::string usage =
      indexRequired ? "needs <pile> <count> <kind> <index>" : "needs <pile> <count> <kind> [<index>]";
  // Checked before any word is read by its number, so the accesses up to list[2] below are within
  // the list. On a fault the order may be half filled, and the callers return without using it.
  if (list.size() < 3 || list.size() > 4 || (indexRequired && list.size() != 4)) return usage;
  int sourceIndex = 0;
  order.pileName = list[0];
  // The stock is refused as a source with the same words as an unknown name.
  if (!findPile(order.pileName, order.sourceKind, sourceIndex) || order.sourceKind == pkStock)
    return "no pile is named " + list[0];
  if (!isNumber(list[1]) || fnStrToInt(list[1]) < 1) return "the count must be a number from 1";
  if (!kindOfWord(list[2], order.kind)) return "the kind is foundation, tableau, reserve or waste";
  if (list.size() == 4) {
    if (!isNumber(list[3]) || fnStrToInt(list[3]) < 1) return "the index must be a number from 1";
    // Typed from 1, kept from 0. Without a fourth word the index stays at -1, which dropHeld takes
    // as the first pile of the kind that accepts.
    order.index = fnStrToInt(list[3]) - 1;
  }
  const TPileString& pile = fnPileAt(*groupOf(order.sourceKind), sourceIndex);
  order.position = cardPosition(pile, fnStrToInt(list[1]));
  if (order.position < 0) return order.pileName + " holds fewer than " + list[1] + " cards";
  // Counts places, so gaps above the card are included: a pile of 6 places with the card at
  // position 3 gives 3.
  order.count = fnPilePositionCount(pile) - order.position;
  order.card = fnPileCodeAt(pile, static_cast<size_t>(order.position) * kCodeWidth);
  return {};
}

// Where a covered card still shows: its top strip, or its side strip in a
// pile fanned sideways.
int pressX(int fanType, int left) {
  // In a leftward fan the right edge is what shows. With a card 71 wide at x 100 this presses 169,
  // the pixel before the last; a rightward fan is pressed at 101 and an upright one at 135.
  if (fanType == ftLeft) return left + CardWidth - 2;
  if (fanType == ftRight || fanType == ftRightFixed || fanType == ftHorizontalSpread) return left + 1;
  return left + CardWidth / 2;
}

// Presses the card at a 0-based place of a pile where the table shows it,
// as the mouse would. Empty when the hit test finds that card there;
// otherwise what it found, with the pile and the point.
std::string missedPress(const std::string& pileName, int position, int card) {
  TPileKind kind;
  int index = 0;
  // The result is not looked at because the caller has already had the same name accepted.
  findPile(pileName, kind, index);
  int x = 0, y = 0;
  if (kind == pkStock || kind == pkWaste) {
    x = MainGame.GetStockX(index);
    y = MainGame.GetStockY(index);
  } else {
    // The place the table draws the card at.
    const int depth = fnPilePositionCount(fnPileAt(*groupOf(kind), index)) - position;
    const TCardPlace place = fnPileGeometry().cardPlace(pileName, depth, true);
    x = place.x;
    y = place.y;
  }
  if (!fnIsShownPosition(x) || !fnIsShownPosition(y)) return pileName + " is not on the table";
  if (kind == pkTableau || kind == pkReserve) {
    x = pressX(kind == pkTableau ? fnPileGeometry().tableauFanType(index) : fnRuleParam(rpReserveFanType), x);
    // One pixel below the upper edge, which still lies on the card when the next one covers nearly
    // all of it.
    y += 1;
  } else {
    // Piles of the other kinds are pressed in the middle of the card.
    x += CardWidth / 2;
    y += CardHeight / 2;
  }
  const TPointHit hit = fnPileGeometry().pileAtPoint(x, y);
  // Pile and card must both agree. An empty pile is pressed with card 0, so it passes when the hit
  // test names that pile and no card.
  if (hit.pileName == pileName && hit.card == card) return {};
  const std::string press = "the press on " + pileName + " at " + std::to_string(x) + "," + std::to_string(y);
  if (hit.card == 0) return press + " finds no card";
  return press + " finds card " + std::to_string(hit.card) + " of " + hit.pileName + ", not " + std::to_string(card);
}

// A game whose own tableau press decides the lift refuses what that press
// would not let the mouse lift.
bool ownPressLifts(const TDropOrder& order) {
  // Without this trait the press has no say, and liftedCount goes on to fnCanLift.
  if (!fnSpecialHas(prsOwnTableauPressGoesOn)) return true;
  TSpecialPress press;
  press.pileName = order.pileName;
  press.card = order.card;
  press.rect = placeRect(order.pileName);
  return fnSpecialGames().pressCard(press).mayLift;
}

// The press: may these cards be lifted, and how many go with the card.
// 0 when they may not.
int liftedCount(const TDropOrder& order) {
  // The game's own press is asked first; when it refuses, the lift rules are not asked at all.
  if (order.sourceKind == pkTableau && !ownPressLifts(order)) return 0;
  const TLift lift = fnCanLift(order.pileName, order.card, true);
  if (!lift.may) return 0;
  // A card that may only go alone counts as 1 even with others on it: with two places above it the
  // answer is 1, not 3.
  return lift.alone ? 1 : order.count;
}

bool dropHeld(const TDropOrder& order) {
  const TDropFlags flags{false, true, false, false};
  // No index was given, so the search for a pile of the kind is left to this call and no target
  // place is needed.
  if (order.index < 0) return fnDropOnFirstOfKind(order.card, order.kind, flags);
  // Only the corner of the target is used. Its name counts from 1, hence index + 1: index 2 of the
  // foundations is the third pile.
  const TCardPlace place = fnPileGeometry().cardPlace(
      order.kind == pkWaste ? std::string(kWasteName)
                            : (order.kind == pkFoundation ? fnFoundationPileName(order.index + 1)
                               : order.kind == pkTableau  ? fnTableauPileName(order.index + 1)
                                                          : fnReservePileName(order.index + 1)),
      0, false);
  // Left equals right and top equals bottom, so the rectangle is just the corner point of the
  // target; kind and index name the pile as well.
  return fnDropCards(order.card, {place.x, place.y, place.x, place.y}, flags, order.kind, order.index);
}

std::string boardText() {
  // Made to be compared before and after a move. The line break after each pile matters: without
  // it, a card passing from the end of one line to the start of the next would leave the text the
  // same.
  TBoardSnapshot lines;
  fnPilesToStrings(lines);
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The place of the n-th card of a pile counted from its bottom, gaps
// skipped; -1 past the end.
int nthPlace(const TPileString& pile, int n) {
  // The result counts gaps although n does not: for the codes 5, 0, 9 the second card is at
  // position 2.
  const std::vector<int> codes = fnPileCodes(pile);
  for (size_t position = 0; position < codes.size(); ++position)
    if (codes[position] > 0 && --n == 0) return static_cast<int>(position);
  return -1;
}

// A press as the table's mouse makes it in the games whose presses are their own.
TSpecialPressAnswer pressSpecial(const TSpecialPress& press) {
  TSpecialGameHooks& special = fnSpecialGames();
  // A game with a selection buffer gets every press, the stock and the discard pile included, so
  // this test comes before all others.
  if (RuleParams[rpSelectionBuffer] != 0) return special.pressSelection(press);
  const bool selectsStockAndWaste = fnSpecialHas(prsSelectWasteCard);
  if (press.pileName == kStockName) {
    // A game that selects cards from the stock is asked first; if it does not take the press, the
    // stock is pressed in the ordinary way.
    const TSpecialPressAnswer answer = selectsStockAndWaste ? special.pressCard(press) : TSpecialPressAnswer{};
    if (answer.taken) return answer;
    TSpecialPressAnswer stock;
    // Taken even when nothing moved, so that fnPlayPress prints `still` and not `refused`.
    stock.taken = true;
    stock.result = fnPressStockPile();
    fnReleasePressedStock();
    return stock;
  }
  if (press.pileName == kDiscardName) {
    TSpecialPressAnswer discard;
    discard.taken = true;
    discard.result = fnPressSecondWaste();
    return discard;
  }
  // A press on the waste goes to the game only with one of these two traits, whereas a tableau
  // press goes there in any case.
  const bool ownWastePress = selectsStockAndWaste || fnSpecialHas(prsOwnCardPress);
  if (fnPileKindOfName(press.pileName) == pkTableau || (press.pileName == kWasteName && ownWastePress))
    return special.pressCard(press);
  // A face-down reserve card that the game lets the press turn up.
  if (const TPilePlace place = fnPilePlaceOfName(press.pileName); place.kind == pkReserve)
    return {.taken = true, .result = fnTurnUpReserveCard(press.card, place.index)};
  // A pile that none of the cases above covers, such as a foundation: the press is left to the
  // caller.
  return {};
}

// The space key's press, one pixel inside the stock's corner: the table
// presses the stock only where it shows it.
bool stockOnTable() {
  // A coordinate below 0 answers false before the hit test is asked.
  const int x = MainGame.GetStockX(kStockSlot) + 1;
  const int y = MainGame.GetStockY(kStockSlot) + 1;
  return x >= 0 && y >= 0 && fnPileGeometry().pileAtPoint(x, y).pileName == kStockName;
}

}  // namespace

std::string fnPlayPress(TPlaySession& session, const std::string& argument) {
  std::vector<std::string> list = words(argument);
  // The button words are taken off the end first, leaving the pile and perhaps a number. Only one
  // of them can apply: in `ctrl right` the first word stays behind and is then refused as a card
  // number.
  const bool right = !list.empty() && list.back() == "right";
  if (right) list.pop_back();
  const bool ctrl = !right && !list.empty() && list.back() == "ctrl";
  if (ctrl) list.pop_back();
  if (list.empty() || list.size() > 2) return "press needs <pile> [<card number from the bottom>] [right | ctrl]";
  TPileKind kind;
  int index = 0;
  if (!findPile(list[0], kind, index)) return "no pile is named " + list[0];
  if (list.size() == 2 && (!isNumber(list[1]) || fnStrToInt(list[1]) < 1)) return "the card number must be from 1";
  std::string missed;
  const std::string fault = playMove(session, [&] {
    const TPileString& pile = fnPileAt(*groupOf(kind), index);
    TSpecialPress press;
    press.pileName = list[0];
    press.left = !right;
    // Without a number the top place is pressed. An empty pile gives -1 here and card 0 below, and
    // goes on as a press on the bare place; only a number past the end is a fault.
    const int place = list.size() == 2 ? nthPlace(pile, fnStrToInt(list[1])) : fnPilePositionCount(pile) - 1;
    if (list.size() == 2 && place < 0) {
      missed = list[0] + " holds fewer than " + list[1] + " cards";
      return;
    }
    press.card = std::max(
        list.size() == 2 ? fnPileCodeAt(pile, static_cast<size_t>(place) * kCodeWidth) : fnPileTopCode(pile), 0);
    // Has to pass before the game hears of the press, so a press that misses changes nothing and
    // prints no result word.
    missed = missedPress(list[0], std::max(place, 0), press.card);
    if (!missed.empty()) return;
    press.rect = placeRect(list[0]);
    // A right press sends the card on unless the game takes it as its own,
    // the selection games' included, as on the table.
    const bool rightMove = right && !fnSpecialHas(prsOwnRightPress);
    // Ctrl turns a pile that builds its own way over.
    const TSpecialPressAnswer answer =
        ctrl        ? TSpecialPressAnswer{.taken = true,
                                          .result = kind == pkTableau && fnBuildOrderTurns(index) &&
                                             fnSpecialGames().reversePileOrder(index - 2)}
        : rightMove ? TSpecialPressAnswer{}
                    : pressSpecial(press);
    // A selection game's press on the stock is carried out when the button comes up, as on the table.
    if (press.pileName == kStockName) fnReleasePressedStock();
    // Begins with what the game's own press reported; the right click, the question about the lift
    // and the discard below may each replace it.
    bool moved = answer.result;
    if (rightMove || (!answer.taken && right && press.card > 0))
      moved = fnRightClickMove(press.pileName, press.card, press.rect);
    // A left press the game leaves alone asks whether the card may be lifted,
    // as on the table; the asking may itself move a card (the Draw).
    if (!answer.taken && !right && !ctrl && kind == pkTableau && press.card > 0) {
      // The answer of fnCanLift is not used here. Whether the asking moved a card shows only in
      // the move count.
      const int movesBefore = StateInts[siMoveCount];
      fnCanLift(press.pileName, press.card, true);
      moved = StateInts[siMoveCount] != movesBefore;
    }
    // The game asks for the card to be put away. That is done here through the pile action, and a
    // win it brings ends the game at once.
    if (answer.discard && press.card > 0) {
      moved = fnDoPileAction(static_cast<int16_t>(press.card), "Waste");
      if (fnGetStateFlag(sfGameWon)) fnEndGame();
    }
    // The first that holds is printed: beep, then ok for a move, still for a press that was taken
    // without one, and refused for a press that was not taken.
    session.out << (answer.beep ? "beep" : moved ? "ok" : answer.taken ? "still" : "refused") << "\n";
    // Comes after the printed word, so cards that the release itself moves do not change that
    // word.
    fnFinishRelease();
  });
  // A refusal by playMove comes first; in that case the move never ran and `missed` is empty.
  return fault.empty() ? missed : fault;
}

std::string fnPlayPlace(TPlaySession& session, const std::string& argument) {
  const std::vector<std::string> list = words(argument);
  TPileKind fromKind, toKind;
  int from = 0, to = 0;
  if (list.size() != 4 || !isNumber(list[1]) || !isNumber(list[3]))
    return "place needs <pile> <place> <pile> <place>, places from 1 with gaps counted";
  // Both ends must be tableau piles, since the target place below is asked for as a slot of the
  // tableau.
  if (!findPile(list[0], fromKind, from) || fromKind != pkTableau) return "no tableau pile is named " + list[0];
  if (!findPile(list[2], toKind, to) || toKind != pkTableau) return "no tableau pile is named " + list[2];
  const int fromPlace = fnStrToInt(list[1]), toPlace = fnStrToInt(list[3]);
  const TPileString& source = fnPileAt(TableauPiles, from);
  // Checked before the code is read, because the place is turned straight into an offset into the
  // pile's string.
  if (fromPlace < 1 || fromPlace > fnPilePositionCount(source)) return list[0] + " has no place " + list[1];
  if (toPlace < 1 || toPlace > fnPilePositionCount(fnPileAt(TableauPiles, to)))
    return list[2] + " has no place " + list[3];
  std::string missed;
  const std::string fault = playMove(session, [&] {
    const int card = fnPileCodeAt(source, static_cast<size_t>(fromPlace - 1) * kCodeWidth);
    // A gap holds no card: it is not pressed, skips the lift below and prints `refused`.
    if (card > 0) missed = missedPress(list[0], fromPlace - 1, card);
    if (!missed.empty()) return;
    bool moved = false;
    if (card > 0 && fnCanLift(list[0], card, true).may) {
      const TCardPlace slot = fnPileGeometry().slotPlace(to, toPlace - 1);
      const TTableRect rect{slot.x, slot.y, slot.x + CardWidth, slot.y + CardHeight};
      fnHoldCards(card, 1, rect);
      // One number carries both pile and place: place 5 of the third pile, with `to` at 2, gives
      // 100 * 3 + 5 - 1 = 304. The plain pile index used by `drop` could not say which gap is
      // meant.
      moved = fnDropCards(card, rect, TDropFlags{false, true, false, false}, pkTableau, 100 * (to + 1) + toPlace - 1);
      // A refused drop has the table put the card back while it is still held; the release follows
      // in both cases.
      if (!moved) fnTableView().returnDraggedCards(card);
      fnReleaseHeldCards();
    }
    session.out << (moved ? "ok" : "refused") << "\n";
    fnFinishRelease();
  });
  return fault.empty() ? missed : fault;
}

std::string fnPlayTimed(TPlaySession& session, const std::string& argument) {
  if (!argument.empty()) return "timed takes no argument";
  if (!fnSpecialHas(hkForgetMeNotTimedStep)) return "this game has no timed step";
  return playMove(session, [&] {
    // Whether the step did anything is read from the board itself, by comparing its text before
    // and after.
    const std::string before = boardText();
    fnForgetMeNotTimedStep();
    session.out << (boardText() != before ? "moved" : "still") << "\n";
  });
}

std::string fnPlayDrop(TPlaySession& session, const std::string& argument) {
  TDropOrder order;
  // Parsed before playMove, so a wrong order is reported even when the game is over.
  if (std::string fault = parseDrop(argument, false, order); !fault.empty()) return fault;
  std::string missed;
  const std::string fault = playMove(session, [&] {
    // A face-down card is pressed to turn it, never lifted.
    if (order.card > 0 && !fnIsCardFaceDown(order.card))
      missed = missedPress(order.pileName, order.position, order.card);
    if (!missed.empty()) return;
    bool moved = false;
    // A count of 0 means that the cards may not be lifted: nothing is held, no drop is tried and
    // the answer is `refused`.
    if (const int count = liftedCount(order)) {
      fnHoldCards(order.card, count, placeRect(order.pileName));
      moved = dropHeld(order);
      if (!moved) fnTableView().returnDraggedCards(order.card);
      // Needed after a refused drop too, or the cards would still be held when the next command
      // runs.
      fnReleaseHeldCards();
    }
    session.out << (moved ? "ok" : "refused") << "\n";
    fnFinishRelease();
  });
  return fault.empty() ? missed : fault;
}

// Asks the drop rules alone: there is no hit test, no question about the lift and no release, and
// nothing is moved. It does not go through playMove, so a game that is over can be asked too.
std::string fnPlayCanPlace(TPlaySession& session, const std::string& argument) {
  if (!session.dealt) return "no game dealt";
  TDropOrder order;
  if (std::string fault = parseDrop(argument, true, order); !fault.empty()) return fault;
  TPileKind kind;
  int index = 0;
  findPile(order.pileName, kind, index);
  // Set only while the rules are asked, as if the cards were held, and put back to 0 at once so
  // that nothing counts as held afterwards.
  MainGame.m_HeldTopCard = static_cast<int16_t>(fnTopCardOf(*groupOf(kind), index));
  const bool yes = order.card > 0 && fnCanDropOnKind(order.card, order.kind, order.index, order.count);
  MainGame.m_HeldTopCard = 0;
  session.out << (yes ? "yes" : "no") << "\n";
  return {};
}

std::string fnPlayStock(TPlaySession& session, const std::string& argument) {
  if (!argument.empty()) return "stock takes no argument";
  return playMove(session, [&] {
    // A stock that does not show at its place is not pressed at all. The release on the next line
    // follows either way, so no press is left pending.
    const bool moved = stockOnTable() && fnPressStockPile();
    fnReleasePressedStock();
    session.out << (moved ? "ok" : "refused") << "\n";
    fnFinishRelease();
  });
}

std::string fnPlayClick(TPlaySession& session, const std::string& argument) {
  TPileKind kind;
  int index = 0;
  // A `click` on the stock is refused, as that pile has a command of its own.
  if (!findPile(argument, kind, index) || kind == pkStock) return "click needs a pile other than the stock";
  std::string missed;
  const std::string fault = playMove(session, [&] {
    const int card = fnTopCardOf(*groupOf(kind), index);
    // An empty pile has no card to aim at: the hit test is left out and the command prints
    // `refused`.
    if (card > 0) missed = missedPress(argument, fnPilePositionCount(fnPileAt(*groupOf(kind), index)) - 1, card);
    if (!missed.empty()) return;
    const bool moved =
        card > 0 && fnMoveCardByClick(TClickKind::doubleClick, true, argument, card, placeRect(argument));
    // Cleared so that the flag does not carry over from this click into the next command.
    fnSetStateFlag(sfSkipMouseDown, false);
    session.out << (moved ? "ok" : "refused") << "\n";
    fnFinishRelease();
  });
  return fault.empty() ? missed : fault;
}

std::string fnPlayAuto(TPlaySession& session, const std::string& argument) {
  if (!argument.empty()) return "auto takes no argument";
  return playMove(session, [&] {
    const std::string before = boardText();
    // The release alone is the whole command. With no move before it, a change of the board is its
    // own doing.
    fnFinishRelease();
    session.out << (boardText() != before ? "moved" : "still") << "\n";
  });
}

std::string fnPlayAutoplay(TPlaySession& session, const std::string& argument) {
  if (argument != "on" && argument != "off") return "autoplay needs on or off";
  // Outside a running game only the setting changes, so it can be made before the first deal.
  if (!session.dealt || !fnGetStateFlag(sfGameInProgress)) {
    fnSetAutoPlay(argument == "on");
    return {};
  }
  // In a running game the switch goes through playMove, so that an end found by fnEndGameIfOver is
  // printed as won or lost.
  return playMove(session, [&] {
    fnSetAutoPlay(argument == "on");
    fnEndGameIfOver();
  });
}

// Does not go through playMove, so a game that is already over can be dealt again.
std::string fnPlayRestart(TPlaySession& session, const std::string& argument) {
  if (!session.dealt) return "no game dealt";
  if (!argument.empty()) return "restart takes no argument";
  // The end of the running game may turn out a win: nothing is dealt then.
  session.out << (fnRestartDeal() ? "restart" : "won") << "\n";
  return {};
}

std::string fnPlayEnd(TPlaySession& session, const std::string& argument) {
  if (!argument.empty()) return "end takes no argument";
  // Through playMove, so the result of the ended game is printed and a second `end` is refused.
  return playMove(session, [] { fnEndGame(); });
}

std::string fnPlayOperator(TPlaySession& session, const std::string& argument) {
  const std::vector<std::string> list = words(argument);
  static const std::string kSigns = "+-*/";
  // The length test stands before the look at the first character. The sign's place in kSigns is
  // its number: + is 0, - is 1, * is 2 and / is 3.
  if (list.size() != 2 || !isNumber(list[0]) || list[1].size() != 1 || kSigns.find(list[1][0]) == std::string::npos)
    return "operator needs <box 1 to 3> <+, -, * or />";
  const int box = fnStrToInt(list[0]);
  if (box < 1 || box > kOperatorBoxes) return "operator needs <box 1 to 3> <+, -, * or />";
  return playMove(session, [&] {
    const int discards = fnCardCountOf(StockPiles, kDiscardSlot);
    // Boxes count from 0 here, so `operator 2 *` passes 1 and 2.
    fnOperatorBoxClick(box - 1, static_cast<int>(kSigns.find(list[1][0])));
    // A click that was carried out is known by the discard pile alone: `still` means that its card
    // count did not change.
    session.out << (fnCardCountOf(StockPiles, kDiscardSlot) != discards ? "ok" : "still") << "\n";
  });
}
