#include "special/swap_games.h"

#include <string>
#include <vector>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/sounds.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/main_game.h"
#include "engine/board/move_counter.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/board/seq_lists.h"
#include "engine/board/undo_history.h"
#include "engine/game/score.h"
#include "engine/game/win_check.h"
#include "engine/ports/pile_geometry_port.h"
#include "engine/ports/table_view.h"
#include "engine/rules/foundation_rules.h"
#include "special/selection_common.h"
#include "special/selection_rules.h"
#include "special/special_codes.h"
#include "special/special_games.h"

namespace {
constexpr int kExchangeGame = 71;
constexpr int kPairTotal = 14;
constexpr int kGridWidth = 5;

TSwapQuestion yesAlways;
TSwapQuestion* question = nullptr;

bool startsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

bool isPairInLine(int a, int b) {
  return fnCardRank(a) + fnCardRank(b) == kPairTotal &&
         fnSameRowOrColumn(fnPileOfFirstCard(a), fnPileOfFirstCard(b), kGridWidth);
}

// The one exchange of the game; false once it was made or when declined.
bool exchange(int first, int second) {
  if (MainGame.m_PileDirs1 != 0 || !fnSwapQuestion().askExchange()) return false;
  fnMarkCard(first);
  FoundationPiles[0].clear();
  fnSwapTableauCards(fnPileOfFirstCard(first), fnPileOfFirstCard(second));
  fnAddMove();
  fnPushUndoSnapshot(false, true);
  fnSeqListReplaceLast(kMarkSpecialMove);
  MainGame.m_PileDirs1 = 1;
  fnUpdateScore();
  fnRefreshWonFlag();
  return true;
}

TSpecialPressAnswer exchangePress(const TSpecialPress& press) {
  if (press.pileName == kStockName) return fnSelectionStockAction(0, "Stock_To_Pile_Monte_Carlo");
  if (!press.left || !startsWith(press.pileName, kTableauPrefix) || press.card <= 0) return fnPressEnds();
  const int card = press.card;
  const bool joined = fnToggleSelected(card);
  const std::vector<int> selected = fnSelectedCards();
  if (!joined || selected.size() < 2) {
    fnMarkCard(card);
    return fnPressEnds();
  }
  TSpecialPressAnswer answer = fnPressEnds();
  if (isPairInLine(selected[0], card)) {
    fnMarkCard(card);
    answer.result = fnRemoveSelectedGroup(false);
    return answer;
  }
  // Made or declined, the exchange leaves a pair the rule refuses: the press beeps.
  const bool exchanged = exchange(selected[0], card);
  answer = fnRefuseCard(card);
  answer.result = exchanged;
  return answer;
}
}  // namespace

void fnSwapTableauCards(int pileA, int pileB) {
  TPileString& a = TableauPiles[static_cast<size_t>(pileA)];
  TPileString& b = TableauPiles[static_cast<size_t>(pileB)];
  fnPushUndoSnapshot(true, true);
  fnPlayGameSound("card_up", fnCfgFlag(m_SoundsCardUp));
  TTableView& view = fnTableView();
  const int cardA = fnBottomCardOf(TableauPiles, pileA), cardB = fnBottomCardOf(TableauPiles, pileB);
  view.flyCard(cardA, fnTableauPileName(pileA + 1), fnTableauPileName(pileB + 1), false);
  view.flyCard(cardB, fnTableauPileName(pileB + 1), fnTableauPileName(pileA + 1), false);
  a.swap(b);
  view.showPile(fnTableauPileName(pileA + 1));
  view.showPile(fnTableauPileName(pileB + 1));
}

void TSpecialGames::swapCardsByRule(int card, int pile) {
  if (pile < 0 || pile >= kTableauCount) return;
  const std::vector<int> codes = fnPileCodes(TableauPiles[static_cast<size_t>(pile)]);
  // The card that lay on the pile before the drop changes places with it.
  if (codes.size() < 2 || codes.back() != card || codes[codes.size() - 2] <= 0) return;
  const int other = codes[codes.size() - 2];
  const std::string name = fnTableauPileName(pile + 1);
  const TCardPlace top = fnPileGeometry().cardPlace(name, 0, false);
  const TCardPlace under = fnPileGeometry().cardPlace(name, 1, false);
  const TTablePoint cardAt{top.x, top.y}, otherAt{under.x, under.y};
  // The two cards pass each other and go back: the pile keeps its order, so
  // there is nothing for an undo step of its own to take back.
  fnPlayGameSound("card_up", fnCfgFlag(m_SoundsCardUp));
  TTableView& view = fnTableView();
  view.liftCard(other, false);
  view.flyCardBetweenPlaces(card, cardAt, otherAt, false);
  view.flyCardBetweenPlaces(other, otherAt, cardAt, false);
  view.flyCardBetweenPlaces(other, cardAt, otherAt, false);
  view.flyCardBetweenPlaces(card, otherAt, cardAt, false);
  view.showPile(name);
}

void fnSetSwapQuestion(TSwapQuestion* q) { question = q; }
TSwapQuestion& fnSwapQuestion() { return question ? *question : yesAlways; }

void fnRegisterSwapGames() { fnRegisterSpecialCodes({kExchangeGame}, {.selectionPress = exchangePress}); }
