#include "render/board_scroll.h"

#include <QPointer>
#include <QScrollBar>
#include <algorithm>

#include "core/cfg_register.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"
#include "render/surfaces.h"
#include "render/table_background.h"
#include "render/table_drawing.h"
#include "render/table_widget.h"
#include "render/window_services.h"

namespace {

QPointer<QScrollBar> scrollBar;
// The range end as the table counts it: grown by each growth of the table.
int rangeEnd = kBoardScrollStartMax;
// A growth redraws the table, whose drawing adjusts the bar once more.
int adjusting = 0;

}  // namespace

// Games whose piles fan downwards far enough to need a taller table.
bool fnBoardMayGrow() {
  if (!fnCfgFlag(m_VertScrollBar)) return false;
  const int tableau = RuleParams[rpTableauFanType];
  return tableau == 1 || tableau == 8 || tableau == 12 || RuleParams[rpReserveFanType] == 13 ||
         fnSpecialHas(picTableGrows);
}

namespace {

// The bar's own range stops where the buffer ends.
void applyRange() {
  if (!scrollBar) return;
  const int bufferEnd = std::max(0, TableBuffer.height() - FormImage.height());
  scrollBar->setMaximum(std::min(rangeEnd, bufferEnd));
}

void setPositionQuietly(int position) {
  if (!scrollBar) return;
  const QSignalBlocker quiet(scrollBar);
  scrollBar->setValue(position);
}

void follow(int position) {
  fnSyncBoardScroll(position);
  fnCopyBufferToForm();
  fnUpdateWindow();
}

void setShown(bool shown) {
  scrollBar->setVisible(shown);
  fnSetBoardScrollBarVisible(shown);
}

}  // namespace

void fnSetBoardScrollBar(QScrollBar* bar) {
  if (scrollBar) QObject::disconnect(scrollBar, nullptr, nullptr, nullptr);
  scrollBar = bar;
  rangeEnd = kBoardScrollStartMax;
  fnSetBoardScrollBarVisible(false);
  if (!bar) return;
  bar->setOrientation(Qt::Vertical);
  bar->setSingleStep(kBoardScrollSmallChange);
  bar->setPageStep(kBoardScrollLargeChange);
  bar->setMinimum(0);
  bar->setMaximum(kBoardScrollStartMax);
  bar->setValue(0);
  bar->setFixedWidth(kBoardScrollBarWidth);
  bar->setFocusPolicy(Qt::NoFocus);
  bar->hide();
  QObject::connect(bar, &QScrollBar::valueChanged, bar, [](int position) { follow(position); });
}

QScrollBar* fnBoardScrollBar() { return scrollBar; }

bool fnBoardScrollBarShown() { return scrollBar && !scrollBar->isHidden(); }

int fnBoardScrollBarWidth() { return fnBoardScrollBarShown() ? kBoardScrollBarWidth : 0; }

int fnBoardScrollMax() { return rangeEnd; }

void fnAdjustBoardScrollBar() {
  if (!scrollBar || adjusting > 1) return;
  // A table laid out again for its cards has had its bar adjusted.
  if (adjusting == 0 && fnWidenTableForCards()) return;
  ++adjusting;
  const int client = FormImage.height();
  const int lowest = MainGame.m_LowestDrawnY;
  const int twoCards = 2 * CardHeight;
  const bool shown = fnBoardScrollBarShown();
  const bool grow = fnBoardMayGrow();
  const bool need = shown ? TableBuffer.height() - twoCards < lowest : client < lowest;
  const int extra = twoCards + lowest - client;
  if (shown && client >= lowest) {
    rangeEnd = kBoardScrollStartMax;
    setPositionQuietly(0);
    fnSyncBoardScroll(0);
    setShown(false);
    scrollBar->setMaximum(kBoardScrollStartMax);
    // The background fades over the table's height, as on a fresh table.
    fnFitSurfacesToWindow(TUncovered::Redrawn);
    fnRedrawBoard();
  } else if (need && grow) {
    // Grown once, the buffers serve every later game as tall.
    fnGrowSurfacesTo(client + extra, TUncovered::Redrawn);
    rangeEnd += extra - kBoardScrollSmallChange;
    applyRange();
    setShown(true);
    fnPlaceBoardScrollBar();
    fnRedrawBoard();
  } else if (!grow && client < lowest && (!shown || rangeEnd != lowest - client)) {
    // A table that may not grow still scrolls as far as its cards reach
    // when the window is too short for it.
    fnGrowSurfacesTo(lowest, shown ? TUncovered::Black : TUncovered::Redrawn);
    rangeEnd = lowest - client;
    applyRange();
    setShown(true);
    fnPlaceBoardScrollBar();
    // The bar takes its strip from the table.
    if (!shown) fnRedrawBoard();
  }
  --adjusting;
}

void fnHideBoardScrollBar() {
  rangeEnd = kBoardScrollStartMax;
  setPositionQuietly(0);
  fnSyncBoardScroll(0);
  if (scrollBar) setShown(false);
}

void fnScrollBoardToTop() {
  setPositionQuietly(0);
  fnSyncBoardScroll(0);
}

void fnPlaceBoardScrollBar() {
  if (!scrollBar) return;
  const QWidget* table = scrollBar->parentWidget();
  // On a table wider than the window the bar stays at the window's edge.
  const auto* shownTable = dynamic_cast<const TTableWidget*>(table);
  const int width = shownTable ? shownTable->shownRight() : table ? table->width() : FormImage.width();
  const int height = table ? table->height() : FormImage.height();
  scrollBar->setGeometry(width - kBoardScrollBarWidth, 0, kBoardScrollBarWidth, height);
  applyRange();
}

void fnExtendBoardScroll(int lowestTableY) {
  if (lowestTableY > MainGame.m_LowestDrawnY)
    MainGame.m_LowestDrawnY = static_cast<int16_t>(std::min(lowestTableY, 32767));
  // The move has drawn its cards, which raised the lowest edge already: the
  // bar follows it as after a whole drawing.
  fnAdjustBoardScrollBar();
}
