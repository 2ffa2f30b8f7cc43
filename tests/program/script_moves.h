#pragma once
// The lines of the scripts of tests/play played with the mouse on the table
// of the program built through its real entry: each card is pressed where the
// table's own hit test finds it, and dropped where the target's card lies.
#include <QListWidget>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/text_utils.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/play/drop_moves.h"
#include "engine/rules/lift_rules.h"
#include "end_game_steps.h"
#include "layout/hit_test.h"
#include "layout/pile_geometry.h"
#include "program_fixture.h"
#include "render/card_motion.h"
#include "shell/main_window/tick_hooks.h"
#include "support/play_scripts.h"

inline const TPileString& scriptPileCards(const std::string& pile) {
  if (pile == kStockName) return StockPiles[kStockSlot];
  if (pile == kWasteName) return StockPiles[kWasteSlot];
  if (pile == kDiscardName) return StockPiles[kDiscardSlot];
  return *fnPilePlaceOfName(pile).pile;
}

// The count-th card from the top, gaps not counted.
inline int scriptCardFromTop(const std::string& pile, int count) {
  const std::vector<int> codes = fnPileCodes(scriptPileCards(pile));
  for (auto code = codes.rbegin(); code != codes.rend(); ++code)
    if (*code > 0 && --count == 0) return *code;
  return 0;
}

// The n-th card from the bottom, gaps not counted; the top card without n.
inline int scriptPressedCard(const std::string& pile, int n) {
  int last = 0;
  for (const int code : fnPileCodes(scriptPileCards(pile))) {
    if (code <= 0) continue;
    last = code;
    if (--n == 0) return code;
  }
  return last;
}

inline int stockSlotOf(const std::string& pile) {
  if (pile == kWasteName) return kWasteSlot;
  return pile == kDiscardName ? kDiscardSlot : kStockSlot;
}

// The top-left corner of a card's place on the table; of the pile's place
// when card is 0.
inline QPoint cardCorner(const std::string& pile, int card) {
  if (pile.rfind(kStockName, 0) == 0) {
    const int slot = stockSlotOf(pile);
    return {MainGame.GetStockX(slot), MainGame.GetStockY(slot)};
  }
  int x = 0, y = 0;
  if (card > 0 && fnCardPlaceOnPile(card, pile, x, y)) return {x, y};
  const TPilePlace place = fnPilePlaceOfName(pile);
  return {fnCardLeftInPile(pile, place.index, 0, false), fnCardTopInPile(pile, place.index, 0, false)};
}

// A point where the table's hit test finds the card on its pile: a fan shows
// a covered card by a strip along one of its edges. A card is looked for as
// the table's press looks for it: a row spread over the table names no
// empty place there.
inline QPoint scriptCardPoint(const std::string& pile, int card) {
  const QPoint corner = cardCorner(pile, card);
  const int right = CardWidth - 3, bottom = CardHeight - 3;
  for (const QPoint inside : {QPoint(CardWidth / 2, CardHeight / 2), QPoint(6, 6), QPoint(CardWidth / 2, 2),
                              QPoint(right, 6), QPoint(2, CardHeight / 2), QPoint(right, CardHeight / 2),
                              QPoint(CardWidth / 2, bottom), QPoint(2, bottom), QPoint(right, bottom)}) {
    const QPoint at = corner + inside;
    const TPileHit hit = fnPileAtPoint(at.x(), at.y(), card == 0);
    if (hit.pileName == pile && (hit.card == card || card == 0)) return at;
  }
  ADD_FAILURE() << "the table shows card " << card << " of " << pile << " nowhere near " << corner.x() << ","
                << corner.y();
  return corner + QPoint(CardWidth / 2, CardHeight / 2);
}

// The pile a drop goes to, by the script's kind and number from 1; without a
// number, the first pile of the kind that takes the cards.
inline std::string scriptTarget(const std::string& kind, int index, int card, int count) {
  const auto nameOf = [&kind](int i) {
    if (kind == "foundation") return fnFoundationPileName(i);
    if (kind == "reserve") return fnReservePileName(i);
    if (kind == "waste") return std::string(kWasteName);
    return fnTableauPileName(i);
  };
  if (index > 0) return nameOf(index);
  const int kindCode = kind == "foundation" ? pkFoundation : kind == "reserve" ? pkReserve : pkTableau;
  for (int i = 0; i < kFoundationCount; ++i)
    if (fnCanDropOnKind(card, kindCode, i, count)) return nameOf(i + 1);
  ADD_FAILURE() << "no " << kind << " takes card " << card;
  return nameOf(1);
}

// The events of a move handled and the calls they queued run, with no time
// waited: the tests play thousands of moves.
inline void settle() {
  QApplication::sendPostedEvents();
  QApplication::processEvents();
}

// The strip along the table's edges in which a held card scrolls it.
inline constexpr int kDragScrollEdge = 16;

inline void scriptDrag(ProgramFixture& f, QPoint start, QPoint end) {
  QTest::mousePress(&f.table(), Qt::LeftButton, {}, start);
  QTest::mouseMove(&f.table(), (start + end) / 2);
  QTest::mouseMove(&f.table(), end);
  QTest::mouseRelease(&f.table(), Qt::LeftButton, {}, end);
  settle();
}

inline void scriptClick(ProgramFixture& f, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                        Qt::KeyboardModifiers keys = {}) {
  QTest::mouseClick(&f.table(), button, keys, at);
  settle();
}

// The card dragged by the point the hand holds it at and laid square on the
// target's top card, or on its place when it is empty.
inline void dropOnPile(ProgramFixture& f, const std::string& from, int card, const std::string& to) {
  const QPoint grip = scriptCardPoint(from, card);
  const TPilePlace target = fnPilePlaceOfName(to);
  const int top = target.pile && !target.pile->empty() ? std::max(0, fnPileTopCode(*target.pile)) : 0;
  QPoint end = cardCorner(to, top) + (grip - cardCorner(from, card));
  // A top card below the window's edge is reached as a player reaches it:
  // the hand stops above the edge, where the held card still lies on the
  // pile, and the table does not scroll under it.
  end.setY(std::min(end.y(), f.table().height() - 2 * kDragScrollEdge));
  scriptDrag(f, grip, end);
}

inline QListWidget* operatorBox(ProgramFixture& f, int box) {
  return f.table().findChild<QListWidget*>(QStringLiteral("lbListBox%1").arg(box));
}

// One line of a script, with the mouse; false once the script ends its game.
inline bool playScriptMove(ProgramFixture& f, const std::string& line) {
  std::istringstream words(line);
  std::string verb, pile;
  words >> verb >> pile;
  std::vector<std::string> rest;
  for (std::string word; words >> word;) rest.push_back(word);
  const TFlightsNotWaited flights;
  if (verb == "stock") {
    scriptClick(f, scriptCardPoint(kStockName, 0));
    return true;
  }
  if (verb == "press") {
    const bool right = !rest.empty() && rest.back() == "right";
    const bool ctrl = !rest.empty() && rest.back() == "ctrl";
    if (right || ctrl) rest.pop_back();
    const int card = scriptPressedCard(pile, rest.empty() ? 0 : fnStrToIntDef(rest[0], 0));
    const QPoint at = scriptCardPoint(pile, pile == kStockName ? 0 : card);
    scriptClick(f, at, right ? Qt::RightButton : Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::KeyboardModifiers());
    return true;
  }
  if (verb == "click") {
    // A double click as the window system sends it: a click, then the
    // second press as the double click and its release.
    const QPoint at = scriptCardPoint(pile, scriptCardFromTop(pile, 1));
    QTest::mouseClick(&f.table(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(&f.table(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(&f.table(), Qt::LeftButton, {}, at);
    settle();
    return true;
  }
  if (verb == "place") {
    const auto [start, end] = placeMove(line);
    scriptDrag(f, start, end);
    return true;
  }
  if (verb == "operator") {
    QListWidget* box = operatorBox(f, fnStrToIntDef(pile, 0));
    EXPECT_TRUE(box && !rest.empty()) << line;
    if (!box || rest.empty()) return true;
    const QList<QListWidgetItem*> signs = box->findItems(QString::fromStdString(rest[0]), Qt::MatchExactly);
    EXPECT_EQ(signs.size(), 1) << line;
    if (!signs.isEmpty())
      QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(signs[0]).center());
    settle();
    return true;
  }
  // The clock's step of the games that move on their own after a while.
  if (verb == "timed") {
    TickHooks.forgetMeNotTimedStep();
    return true;
  }
  if (verb == "autoplay") {
    QAction& autoplay = f.command("mnuAutoPlay");
    if (autoplay.isChecked() != (pile == "on")) autoplay.trigger();
    return true;
  }
  if (verb == "end") return false;
  if (verb == "show" || verb == "layout") return true;
  EXPECT_EQ(verb, "drop") << line;
  if (verb != "drop" || rest.size() < 2) return true;
  const int count = fnStrToIntDef(rest[0], 1);
  const int card = scriptCardFromTop(pile, count);
  // The target takes what the press lifts: a card with empty places below
  // it comes out of its column alone.
  const int16_t heldTop = MainGame.m_HeldTopCard;
  const int lifted = fnCanLift(pile, card, true).alone ? 1 : count;
  MainGame.m_HeldTopCard = heldTop;
  dropOnPile(f, pile, card, scriptTarget(rest[1], rest.size() > 2 ? fnStrToIntDef(rest[2], 0) : 0, card, lifted));
  return true;
}

// A script's game and its deal.
inline void dealScript(const std::vector<std::string>& lines) {
  ASSERT_GE(lines.size(), 2u);
  std::string game = lines[0].substr(5);
  game.erase(std::remove(game.begin(), game.end(), '"'), game.end());
  const int code = fnStrToIntDef(game, MainGame.GameCodeOfName(game));
  ASSERT_GE(code, 0) << lines[0];
  deal(code, lines[1].substr(5).c_str());
}

// A script's game and deal, and its first moves played.
inline void playOpening(ProgramFixture& f, const char* script, size_t moves) {
  const std::vector<std::string> lines = fnPlayScriptLines(script);
  ASSERT_GE(lines.size(), moves + 2);
  ASSERT_NO_FATAL_FAILURE(dealScript(lines));
  for (size_t i = 2; i < moves + 2; ++i) {
    playScriptMove(f, lines[i]);
    ASSERT_TRUE(fnGetStateFlag(sfGameInProgress)) << "ended at " << lines[i];
  }
}
