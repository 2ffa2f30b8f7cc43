#include "render/window_services.h"

#include <QPointer>
#include <algorithm>
#include <QWidget>
#include <string>

#include "core/hook_slots.h"
#include "core/platform/folders.h"
#include "core/state.h"
#include "engine/board/main_game.h"
#include "engine/ports/shell_services.h"
#include "engine/game/table_preparation.h"
#include "engine/ports/placement_service.h"
#include "layout/design_fit.h"
#include "layout/layout_screen.h"
#include "layout/shown_piles.h"
#include "render/board_scroll.h"
#include "render/display_info.h"
#include "render/input_block.h"
#include "render/pile_show.h"
#include "render/surfaces.h"
#include "render/table_drawing.h"
#include "render/table_widget.h"
#include "render/window_hook_state.h"

namespace {

// Room left of the piles, and as much right of them, on a table wider than the window.
constexpr int kLeastTableMargin = 10;
// Layouts that centre their piles need a second try, rarely a third.
constexpr int kWideningTries = 4;

QPointer<QWidget> tableWidget;
// Where the cards reached when the table was last laid out.
TLayoutBounds laidOutBounds;

QSize tableSize() { return tableWidget ? tableWidget->size() : FormImage.size(); }

// A window narrower than the game's cards makes the table wider than the
// window, and the window scrolls it sideways. Tried at the width shown, the
// cards drawn tell how wide the table must be: a grid or a row of cards
// reaches well past its pile's place. A layout that centres its piles moves
// them as the table widens, so the width is tried again until they fit.
TLayoutArea tableArea() {
  auto* table = dynamic_cast<TTableWidget*>(tableWidget.data());
  // A hidden window has no view to scroll yet: its table is laid out as it is.
  if (!table || !table->isVisible())
    return fnWholeWindowArea(tableSize().width() - fnBoardScrollBarWidth(), tableSize().height());
  TLayoutArea area = fnWholeWindowArea(table->shownSize().width() - fnBoardScrollBarWidth(), table->height());
  const int shownWidth = area.AreaWidth;
  for (int tries = 0; tries < kWideningTries; ++tries) {
    std::string reason;
    if (!fnPlacementService().placePiles(area, reason)) break;
    const TLayoutBounds drawn = fnDrawnCardBounds();
    laidOutBounds = drawn;
    if (drawn.empty || (drawn.MinX >= 0 && drawn.MaxX <= area.AreaWidth)) break;
    if (drawn.MinX < 0) area.AreaWidth += 2 * (kLeastTableMargin - drawn.MinX);
    else area.AreaWidth = std::max(area.AreaWidth, drawn.MaxX + std::clamp(drawn.MinX, kLeastTableMargin, drawn.MaxX));
  }
  table->setNeededWidth(area.AreaWidth > shownWidth ? area.AreaWidth + fnBoardScrollBarWidth() : 0);
  return area;
}

// The table's window and the screen; a table drawn into a picture has no
// commands, recent lists or looks of its own.
class TWindowShell : public THeadlessShell {
 public:
  int screenWidth() override { return fnScreenWidth(); }
  bool manyDisplayColours() override { return fnMoreThan256Colours(); }
  TLayoutArea mainWindowArea() override { return tableArea(); }
  std::string programFolder() override { return fnGetProgramFolder(); }
  void refreshWindows() override { fnUpdateWindow(); }
  void blockInput(bool block) override { fnBlockInput(block); }
};

class TWindowLayoutScreen : public TLayoutScreen {
 public:
  int screenWidth() const override { return fnScreenWidth(); }
  int screenHeight() const override { return fnScreenHeight(); }
  int windowFrameHeight() const override {
    if (!tableWidget) return 0;
    return tableWidget->window()->frameGeometry().height() - tableWidget->height();
  }
  int tableScrollPosition() const override { return fnScrollPosition(); }
  // The layouts place piles on the table, so the client area they measure is
  // the part of the table in view; the status bar lies below it.
  int clientWidth() const override { return shownTableSize().width(); }
  int clientHeight() const override { return shownTableSize().height(); }
  int statusBarTop() const override { return clientHeight(); }

 private:
  static QSize shownTableSize() {
    const auto* table = dynamic_cast<const TTableWidget*>(tableWidget.data());
    return table ? table->shownSize() : tableSize();
  }
};

// A new size lays out the game on the table; before the first game there is
// nothing to place.
void layOutForWindow() {
  if (!fnGetStateFlag(sfGameInProgress)) return;
  std::string reason;
  fnComputePileLayout(reason);
}

}  // namespace

TWindowServices fnWindowServices(QWidget* table) {
  static TWindowShell shell;
  static TWindowLayoutScreen screen;
  tableWidget = table;
  fnSetTableHooks({layOutForWindow, {}});
  // Empty, the drawing adjusts the table's own scroll bar.
  fnLeaveHookEmpty(&fnTableHooks().adjustScrollBar);
  return {&shell, &screen};
}

void fnStartFreshTable() {
  if (auto* table = dynamic_cast<TTableWidget*>(tableWidget.data())) table->fitViewNow();
  fnHideBoardScrollBar();
  MainGame.m_LowestDrawnY = 0;
  // A table not sized yet keeps its pictures: the first resize makes them.
  if (!tableSize().isEmpty()) fnResetSurfaces(tableSize().width(), tableSize().height());
  fnForgetShownPiles();
}

bool fnWidenTableForCards() {
  static bool widening = false;
  auto* table = dynamic_cast<TTableWidget*>(tableWidget.data());
  if (widening || !table || !table->isVisible() || !fnGetStateFlag(sfGameInProgress)) return false;
  const TLayoutBounds drawn = fnDrawnCardBounds();
  const int width = table->width() - fnBoardScrollBarWidth();
  const bool fits = drawn.empty || (drawn.MinX >= 0 && drawn.MaxX <= width);
  // A table widened for cards that have left its edges since is laid out
  // again as a fresh layout lays it out: from the width shown.
  const bool widerThanNeeded = table->width() > table->shownSize().width() &&
                               (drawn.empty || drawn.MaxX < laidOutBounds.MaxX || drawn.MinX > laidOutBounds.MinX);
  if (fits && !widerThanNeeded) return false;
  widening = true;
  fnRedrawBoard();
  widening = false;
  return true;
}
