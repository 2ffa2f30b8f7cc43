// The table's scroll bar along its right edge, and the dragged cards'
// scrolling at the table's edges.
#include <QScrollBar>

#include "input/input_hooks.h"
#include "render/board_scroll.h"
#include "render/table_widget.h"
#include "shell/main_window/main_window.h"

void TfrmMain::buildBoardScrollBar() {
  // Over the table rather than beside it: the table keeps its own offsets
  // and leaves the bar's strip out of its layout while the bar shows.
  scrBarMain = new QScrollBar(Qt::Vertical, table_);
  scrBarMain->setObjectName("scrBarMain");
  fnSetBoardScrollBar(scrBarMain);
  fnPlaceBoardScrollBar();
  TTableInputHooks hooks = fnTableInputHooks();
  hooks.scrollPosition = [] { return fnBoardScrollBar() ? fnBoardScrollBar()->value() : 0; };
  hooks.scrollMaximum = [] { return fnBoardScrollBarShown() ? fnBoardScrollBar()->maximum() : 0; };
  hooks.scrollTo = [](int position) {
    if (QScrollBar* bar = fnBoardScrollBar()) bar->setValue(position);
  };
  fnSetTableInputHooks(std::move(hooks));
}
