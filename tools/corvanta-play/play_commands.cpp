// The commands of the headless driver, one small function each.
#include <ostream>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "corvanta-play/game_start.h"
#include "corvanta-play/play_demo.h"
#include "corvanta-play/play_moves.h"
#include "corvanta-play/play_series.h"
#include "corvanta-play/play_session.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_snapshot.h"
#include "engine/board/card_metrics.h"
#include "engine/deal/deal_number.h"
#include "engine/game/end_game.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/rules/rule_params.h"
#include "engine/game/card_size.h"
#include "engine/game/score.h"
#include "engine/game/table_preparation.h"
#include "engine/board/undo_history.h"
#include "engine/play/undo_redo.h"
#include "engine/game/win_check.h"
#include "layout/pile_geometry.h"
#include "layout/shown_piles.h"

namespace {

// m_BasePos entries of the stock slots: x, and y on the table.
constexpr int kStockGroupBaseX = 0;
// Slot s has its x at entry s and its table y at entry 8 + s, so slot 1 uses entries 1 and 9.
constexpr int kStockGroupBaseTableY = 8;

// False for an empty text, so a command given without its number is refused here and never reaches
// fnStrToInt.
bool isDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

std::string noArgument(const std::string& command, const std::string& argument) {
  return argument.empty() ? std::string() : command + " takes no argument";
}

// `game 12` or `game "Name"`.
std::string chooseGame(TPlaySession& session, const std::string& argument) {
  int code = -1;
  // Two characters at least, so that a lone quote is not taken for both the opening and the
  // closing one.
  if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"') {
    const std::string name = argument.substr(1, argument.size() - 2);
    code = MainGame.GameCodeOfName(name);
    if (code < 0) return "no game is named \"" + name + "\"";
  } else if (isDigits(argument) && argument.size() <= 4) {
    // Four digits keep the code at 9999 or below; a code that has no name is refused before
    // anything is stored.
    code = fnStrToInt(argument);
    if (MainGame.GameNameOfCode(code).empty()) return "no game has code " + argument;
  } else {
    return "game needs a code or a name in double quotes";
  }
  session.gameCode = code;
  // The board still holds the former game, so the commands that need a dealt game refuse until the
  // next `deal`.
  session.dealt = false;
  fnWriteCfgField(m_GameCode, std::to_string(code));
  session.out << "game " << code << " " << MainGame.GameNameOfCode(code) << "\n";
  return {};
}

// The number is not passed to fnStartHeadlessGame: it is written to the register first, and the
// start follows. When the start fails, the number stays in the register and session.dealt keeps
// the value it had.
std::string dealGame(TPlaySession& session, const std::string& argument) {
  if (session.gameCode < 0) return "no game chosen";
  if (!isDigits(argument) || argument.size() > static_cast<size_t>(kDealNumberDigits))
    return "deal needs a game number of 1 to 13 digits";
  const std::string number = fnNormalizeDealNumber(argument);
  fnWriteCfgField(m_DealNumber, number);
  std::string error;
  if (!fnStartHeadlessGame(error)) return error;
  session.dealt = true;
  session.out << "deal " << number << "\n";
  return {};
}

void showPile(std::ostream& out, const std::string& name, const TPileString& pile, bool inUse) {
  // An empty pile in use still prints its bare name, without a trailing blank, so a reader of the
  // output can tell it from a pile the game does not have.
  if (!inUse && pile.empty()) return;
  const std::string line = fnPileToSnapshotLine(pile);
  out << name << (line.empty() ? "" : " ") << line << "\n";
}

// Every pile in use (and any other that holds a card), then the move counter.
std::string showBoard(TPlaySession& session, const std::string& argument) {
  if (!session.dealt) return "no game dealt";
  if (std::string fault = noArgument("show", argument); !fault.empty()) return fault;
  // One stock slot means a stock without a waste; from two slots on the waste is listed too.
  const int stockSlots = RuleParams[rpStockSlotCount];
  showPile(session.out, kStockName, StockPiles[kStockSlot], stockSlots >= 1);
  showPile(session.out, kWasteName, StockPiles[kWasteSlot], stockSlots >= 2);
  showPile(session.out, kDiscardName, StockPiles[kDiscardSlot], RuleParams[rpDiscardSlotCount] > 0);
  for (int i = 0; i < kFoundationCount; ++i)
    showPile(session.out, fnFoundationPileName(i + 1), FoundationPiles[static_cast<size_t>(i)],
             i < fnFoundationsInUse());
  for (int i = 0; i < kTableauCount; ++i)
    showPile(session.out, fnTableauPileName(i + 1), TableauPiles[static_cast<size_t>(i)], i < fnTableauPilesInUse());
  for (int i = 0; i < kReserveCount; ++i)
    showPile(session.out, fnReservePileName(i + 1), ReservePiles[static_cast<size_t>(i)], i < fnReservesInUse());
  // Undo steps are added to the moves, not taken off: a move count of 10 and an undo count of 2
  // print as `moves 12`.
  session.out << "moves " << StateInts[siMoveCount] + StateInts[siUndoCount] << "\n";
  session.out << "won " << (fnIsGameWon() ? "yes" : "no") << "\n";
  session.out << "score " << fnTrimStr(fnReadCfgField(m_Score)) << "\n";
  return {};
}

// `layout 1024 768`: the piles placed for a window of that size, one line each.
std::string layoutTable(TPlaySession& session, const std::string& argument) {
  if (!session.dealt) return "no game dealt";
  // Without a blank, as in `layout 1024`, find gives npos: the width takes the whole text and the
  // height stays empty, which isDigits refuses.
  const size_t blank = argument.find(' ');
  const std::string width = argument.substr(0, blank);
  const std::string height = blank == std::string::npos ? std::string() : fnTrimStr(argument.substr(blank + 1));
  constexpr size_t kMaxDigits = 4;
  if (!isDigits(width) || !isDigits(height) || width.size() > kMaxDigits || height.size() > kMaxDigits ||
      fnStrToInt(width) == 0 || fnStrToInt(height) == 0)
    return "layout needs a width and a height of 1 to 9999 pixels";
  // The size is stored before the calls below because none of them is given it. It also stays
  // stored when the layout fails and the reason is returned.
  fnHeadlessShell().windowWidth = fnStrToInt(width);
  fnHeadlessShell().windowHeight = fnStrToInt(height);
  // The screen grows with the window: the game gets the cards the program
  // would draw on a screen that wide.
  fnApplyCardSizeForScreen();
  // Follows the new card size and comes before the piles are placed; in another order the offsets
  // or places would rest on the former cards.
  fnComputeCardOffsets();
  std::string reason;
  if (!fnComputePileLayout(reason)) return reason;
  session.out << "layout " << width << " " << height << "\n";
  for (const TShownPile& pile : fnShownPiles())
    session.out << pile.name << " " << pile.x << " " << pile.y << " " << pile.angle << "\n";
  return {};
}

// The stock slot of a pile name; -1 for another pile.
int stockSlotOfName(const std::string& name) {
  if (name == kStockName) return kStockSlot;
  if (name == kWasteName) return kWasteSlot;
  return name == kDiscardName ? kDiscardSlot : -1;
}

// `cards`: the card size, then every card of every shown pile where the table
// draws it, the top card first ("Fila7 1 x y"), for driving a real mouse.
// The stock, the waste and the discard pile show their top card only, up and
// left of the pile's base by the depth of the stack under it.
std::string cardPlaces(TPlaySession& session, const std::string& argument) {
  if (!session.dealt) return "no game dealt";
  if (std::string fault = noArgument("cards", argument); !fault.empty()) return fault;
  session.out << "card " << CardWidth << " " << CardHeight << "\n";
  for (const TShownPile& shown : fnShownPiles()) {
    // A slot of 0 or more is one of the three stacks and gets at most one line; the -1 of other
    // piles leads on to the loop over every card.
    if (const int slot = stockSlotOfName(shown.name); slot >= 0) {
      const int cards = fnPilePositionCount(StockPiles[static_cast<size_t>(slot)]);
      // With the base at 700,20 and a depth of 4 the line gives 696 16. An empty stack prints
      // nothing.
      const int depth = fnStackDepthOfCards(cards, kStockMaxDepth);
      if (cards > 0)
        session.out << shown.name << " 1 " << MainGame.m_BasePos[kStockGroupBaseX + slot] - depth << " "
                    << MainGame.m_BasePos[kStockGroupBaseTableY + slot] - depth << "\n";
      continue;
    }
    const TPilePlace place = fnPilePlaceOfName(shown.name);
    // A name that leads to no pile counts as 0 and prints nothing. Positions are counted, so a gap
    // in a pile has its number and its line too.
    const int count = place.pile ? fnPilePositionCount(*place.pile) : 0;
    for (int fromTop = 1; fromTop <= count; ++fromTop)
      session.out << shown.name << " " << fromTop << " " << fnCardLeftInPile(shown.name, place.index, fromTop, true)
                  << " " << fnCardTopInPile(shown.name, place.index, fromTop, true) << "\n";
  }
  return {};
}

// Mode 1 undoes and mode 0 redoes. A step that cannot be made is no error of the script: it prints
// `beep` and the command still returns an empty string.
std::string undoOrRedo(TPlaySession& session, const std::string& command, const std::string& argument, int mode) {
  if (!session.dealt) return "no game dealt";
  if (std::string fault = noArgument(command, argument); !fault.empty()) return fault;
  if (!fnUndoRedo(mode)) session.out << "beep\n";
  // Asked after a `beep` as well, not just after a step that went through.
  fnEndGameLostByScore([] { fnEndGame(); });
  return {};
}

std::string undoStep(TPlaySession& session, const std::string& argument) {
  return undoOrRedo(session, "undo", argument, 1);
}

std::string redoStep(TPlaySession& session, const std::string& argument) {
  return undoOrRedo(session, "redo", argument, 0);
}

}  // namespace

// The map is built at the first call and kept for the whole run, so the returned reference stays
// good. A handler gets the session and the text after its command word; it returns an empty string
// when it was carried out, otherwise the reason it was not. A new command needs its line here to
// be found.
const std::map<std::string, TPlayHandler>& fnPlayCommands() {
  static const std::map<std::string, TPlayHandler> commands = {
      {"game", chooseGame},         {"deal", dealGame},
      {"show", showBoard},          {"undo", undoStep},
      {"redo", redoStep},           {"drop", fnPlayDrop},
      {"canplace", fnPlayCanPlace}, {"stock", fnPlayStock},
      {"click", fnPlayClick},       {"auto", fnPlayAuto},
      {"autoplay", fnPlayAutoplay}, {"restart", fnPlayRestart},
      {"end", fnPlayEnd},           {"layout", layoutTable},
      {"press", fnPlayPress},       {"place", fnPlayPlace},
      {"timed", fnPlayTimed},       {"operator", fnPlayOperator},
      {"demo", fnPlayDemo},         {"demotally", fnPlayDemoTally},
      {"cards", cardPlaces},        {"series", fnPlaySeriesCommand},
  };
  return commands;
}
