#include "render/window_services.h"

#include <QPointer>
#include <algorithm>
#include <QWidget>
#include <string>

#include "core/hook_slots.h"
#include "core/platform/folders.h"
#include "core/state.h"
#include "engine/ports/shell_services.h"
#include "engine/game/table_preparation.h"
#include "engine/ports/placement_service.h"
#include "layout/design_fit.h"
#include "layout/layout_screen.h"
#include "render/board_scroll.h"
#include "render/display_info.h"
#include "render/input_block.h"
#include "render/surfaces.h"
#include "render/table_drawing.h"
#include "render/table_widget.h"
#include "render/window_hook_state.h"

namespace {

// Room left of the piles, and as much right of them, on a table wider than the window.
constexpr int kLeastTableMargin = 10;

QPointer<QWidget> tableWidget;

QSize tableSize() { return tableWidget ? tableWidget->size() : FormImage.size(); }

// A window narrower than the game's piles makes the table wider than the
// window, and the window scrolls it sideways. Tried at the width shown, the
// piles tell how wide the table must be.
TLayoutArea tableArea() {
  auto* table = dynamic_cast<TTableWidget*>(tableWidget.data());
  // A hidden window has no view to scroll yet: its table is laid out as it is.
  if (!table || !table->isVisible())
    return fnWholeWindowArea(tableSize().width() - fnBoardScrollBarWidth(), tableSize().height());
  TLayoutArea area = fnWholeWindowArea(table->shownSize().width() - fnBoardScrollBarWidth(), table->height());
  std::string reason;
  int needed = 0;
  if (fnPlacementService().placePiles(area, reason)) {
    const TLayoutBounds piles = fnGetLayoutBounds();
    if (!piles.empty && piles.MaxX > area.AreaWidth) {
      area.AreaWidth = piles.MaxX + std::clamp(piles.MinX, kLeastTableMargin, piles.MaxX);
      needed = area.AreaWidth + fnBoardScrollBarWidth();
    }
  }
  table->setNeededWidth(needed);
  return area;
}

class TWindowShell : public TShellServices {
 public:
  int screenWidth() override { return fnScreenWidth(); }
  bool manyDisplayColours() override { return fnMoreThan256Colours(); }
  TLayoutArea mainWindowArea() override { return tableArea(); }
  std::string programFolder() override { return fnGetProgramFolder(); }
  void showClockText(const std::string& text) override { clock_ = text; }
  std::string clockText() override { return clock_; }
  void refreshWindows() override { fnUpdateWindow(); }
  void blockInput(bool block) override { fnBlockInput(block); }

 private:
  std::string clock_;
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
