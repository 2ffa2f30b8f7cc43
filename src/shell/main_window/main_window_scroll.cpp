// The table's scroll bar along its right edge, and the dragged cards'
// scrolling at the table's edges.
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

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

void TfrmMain::buildTableView() {
  scrTable_ = new QScrollArea(this);
  scrTable_->setObjectName("scrTable");
  scrTable_->setFrameShape(QFrame::NoFrame);
  scrTable_->setFocusPolicy(Qt::NoFocus);
  // Downwards the table scrolls by its own bar, which knows how far its piles grow.
  scrTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scrTable_->setWidgetResizable(false);
  scrTable_->setWidget(table_);
  scrTable_->viewport()->installEventFilter(this);
  connect(scrTable_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [] { fnPlaceBoardScrollBar(); });
  setCentralWidget(scrTable_);
}

// The table takes the height of the view and, unless its piles need more,
// its width. A change of the view while the table is being fitted (its bar
// came or went) is fitted once more afterwards.
void TfrmMain::fitTableToView() {
  if (fitting_) {
    if (!fitPending_) QTimer::singleShot(0, this, [this] { fitTableToView(); });
    fitPending_ = true;
    return;
  }
  fitPending_ = false;
  fitting_ = true;
  table_->resize(table_->sizeForView(scrTable_->viewport()->size()));
  fitting_ = false;
}
