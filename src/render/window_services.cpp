#include "render/window_services.h"

#include <QPointer>
#include <QWidget>
#include <string>

#include "core/hook_slots.h"
#include "core/platform/folders.h"
#include "core/state.h"
#include "engine/ports/shell_services.h"
#include "engine/game/table_preparation.h"
#include "layout/layout_screen.h"
#include "render/board_scroll.h"
#include "render/display_info.h"
#include "render/input_block.h"
#include "render/surfaces.h"
#include "render/table_drawing.h"
#include "render/window_hook_state.h"

namespace {

QPointer<QWidget> tableWidget;

QSize tableSize() { return tableWidget ? tableWidget->size() : FormImage.size(); }

class TWindowShell : public TShellServices {
 public:
  int screenWidth() override { return fnScreenWidth(); }
  bool manyDisplayColours() override { return fnMoreThan256Colours(); }
  TLayoutArea mainWindowArea() override {
    const QSize size = tableSize();
    return fnWholeWindowArea(size.width() - fnBoardScrollBarWidth(), size.height());
  }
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
