/*
 * Selects the installed table view or the headless one, and supplies the base methods that change
 * card state without drawing.
 */
#include "engine/ports/table_view.h"

#include "core/cfg_register.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"

namespace {
TTableView headlessView;
TTableView* current = nullptr;
}  // namespace

void fnSetTableView(TTableView* view) { current = view; }
TTableView& fnTableView() { return current ? *current : headlessView; }

void TTableView::loadCardSet() {
  const std::string letter = fnReadCfgField(m_CardSize);
  // An empty field leaves the metrics as they are; letter[0] would hold no size letter then.
  if (!letter.empty()) fnSetCardMetrics(letter[0]);
}

void TTableView::turnFoundationCards(bool faceDown) {
  // Only CardTable changes, "0" for face down and "1" for face up.
  for (const auto& [foundation, card] : fnFoundationCardsToTurn(faceDown))
    fnSetCardFace(CardTable, card, faceDown ? "0" : "1");
}
