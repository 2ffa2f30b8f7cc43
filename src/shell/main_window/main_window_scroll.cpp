// The table's scroll bar along its right edge, and the dragged cards'
// scrolling at the table's edges.
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "engine/board/main_game.h"
#include "input/input_hooks.h"
#include "input/table_drag.h"
#include "render/board_scroll.h"
#include "render/table_widget.h"
#include "shell/main_window/main_window.h"

namespace {
// A dragged card scrolls the table within this strip along the view's
// edges, a step at every tick, as item views do.
constexpr int kDragScrollMargin = 16;
constexpr int kDragScrollInterval = 50;
}  // namespace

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
  hooks.followDrag = [this](int x, int y) { followDrag(x, y); };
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
  dragScroll_ = new QTimer(this);
  dragScroll_->setInterval(kDragScrollInterval);
  connect(dragScroll_, &QTimer::timeout, this, [this] { dragScrollStep(); });
}

namespace {
// The part of the view the table shows, its own bar left out.
QSize shownPart(const QWidget* view) { return {view->width() - fnBoardScrollBarWidth(), view->height()}; }

bool nearEdge(const QPoint& at, const QSize& shown) {
  return at.x() < kDragScrollMargin || at.x() >= shown.width() - kDragScrollMargin || at.y() < kDragScrollMargin ||
         at.y() >= shown.height() - kDragScrollMargin;
}
}  // namespace

void TfrmMain::followDrag(int x, int y) {
  QWidget* view = scrTable_->viewport();
  dragPointer_ = table_->mapTo(view, QPoint(x, y));
  if (nearEdge(dragPointer_, shownPart(view)) && !dragScroll_->isActive()) dragScroll_->start();
}

// While a held card rests near an edge of the view, the table scrolls a step
// at every tick and the card moves with the pointer over it, as item views
// scroll under a dragged item. Downwards the drag's own step per move
// scrolls the table's bar.
void TfrmMain::dragScrollStep() {
  QWidget* view = scrTable_->viewport();
  if (MainGame.m_HeldCard == 0 || !nearEdge(dragPointer_, shownPart(view))) {
    dragScroll_->stop();
    return;
  }
  QScrollBar* across = scrTable_->horizontalScrollBar();
  const int acrossBefore = across->value();
  if (dragPointer_.x() < kDragScrollMargin) across->setValue(acrossBefore - kBoardScrollSmallChange);
  else if (dragPointer_.x() >= shownPart(view).width() - kDragScrollMargin)
    across->setValue(acrossBefore + kBoardScrollSmallChange);
  const int downBefore = scrBarMain->value();
  const QPoint at = table_->mapFrom(view, dragPointer_);
  fnBoardMouseMove(at.x(), at.y());
  if (across->value() == acrossBefore && scrBarMain->value() == downBefore) dragScroll_->stop();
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
