#include "shell/main_window/table_displays.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QTimer>
#include <functional>

#include "core/messages.h"
#include "core/state.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/game/card_size.h"
#include "layout/pile_geometry.h"
#include "render/surfaces.h"
#include "render/table_drawing.h"
#include "render/table_texts.h"
#include "shell/main_window/input_filters.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/status_bar.h"
#include "tutor/pile_info.h"

namespace {

constexpr int kLabelHeight = 36;
constexpr int kWatchMs = 50;

// Waits for the press that ends a display, then ends it.
class TDisplayWatch {
 public:
  void start(std::function<bool()> ended, std::function<void()> finish) {
    ended_ = std::move(ended);
    finish_ = std::move(finish);
    fnInstallInputFilter(TInputFilterKind::Animation);
    timer_.setInterval(kWatchMs);
    QObject::disconnect(&timer_, nullptr, nullptr, nullptr);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (!ended_()) return;
      timer_.stop();
      if (fnInputFilterInstalled(TInputFilterKind::Animation)) fnRemoveInputFilter();
      finish_();
    });
    timer_.start();
  }
  bool running() const { return timer_.isActive(); }

 private:
  QTimer timer_;
  std::function<bool()> ended_;
  std::function<void()> finish_;
};

TDisplayWatch& watch() {
  static TDisplayWatch instance;
  return instance;
}

QFont labelFont() {
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSize(8);
  return font;
}

void busy(bool on) {
  if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

void labelPile(const std::string& name, int index, int cards) {
  fnDrawPileSizeLabel(fnCardLeftInPile(name, index, 0, false), fnCardTopInPile(name, index, 0, false),
                      fnGetPileCaption(name, index), std::to_string(cards));
}

void labelStockSlot(int slot, const std::string& name) {
  if (MainGame.GetStockX(slot) <= -10000) return;
  fnDrawPileSizeLabel(MainGame.GetStockX(slot), MainGame.GetStockY(slot), fnGetPileCaption(name, 0),
                      std::to_string(fnCardCountOf(StockPiles, slot)));
}

}  // namespace

void fnDrawPileSizeLabel(int x, int y, const std::string& caption, const std::string& countText) {
  const QString first = QString::fromLatin1(caption);
  const QString second = QString::fromLatin1(countText == "1" ? "1 card" : countText + " cards");
  const QFontMetrics metrics(labelFont());
  // The caption starts right of its pile picture, which is wider than a
  // small-font letter or two; the box grows with it so that nothing is cut.
  const int width = std::max(fnPileTypeTextWidth(metrics, first) + 3, metrics.horizontalAdvance(second)) + 8;
  const int x0 = x + (CardWidth - width) / 2;
  const int y0 = y + (CardHeight - kLabelHeight) / 2;
  fnDrawInfoBalloon(x0, y0, x0 + width, y0 + kLabelHeight);
  const int y1 = y0 + metrics.height() + 3;
  for (const TCanvas& canvas : {TCanvas::window(), TCanvas::buffer()}) {
    QPainter painter(&canvas.image());
    painter.translate(0, canvas.yOffset());
    painter.setFont(labelFont());
    painter.setPen(Qt::black);
    fnDrawPileTypeText(painter, first, x0 + 1, y0 + 4);
    painter.drawText(x0 + (width - metrics.horizontalAdvance(second)) / 2, y1 + 2 + metrics.ascent(), second);
  }
  TCanvas::window().changed(QRect(x0, y0, width + 3, kLabelHeight + 3));
}

void fnShowPileSizes() {
  if (!fnGetStateFlag(sfGameInProgress) || watch().running()) return;
  busy(true);
  MainGame.m_bPileInfoShown = 1;
  const int fan = fnRuleParam(rpTableauFanType);
  for (int t = 0; t < fnRuleParam(rpTableauCount); ++t) {
    labelPile(fnTableauPileName(t + 1), t,
              fan == ftGrid || fan == ftDownWide ? fnCountPileCards(t) : fnCardCountOf(TableauPiles, t));
  }
  for (int r = 0; r < fnRuleParam(rpReserveCount); ++r)
    labelPile(fnReservePileName(r + 1), r, fnCardCountOf(ReservePiles, r));
  for (int f = 0; f < fnRuleParam(rpFoundationCount); ++f)
    labelPile(fnFoundationPileName(f + 1), f, fnCardCountOf(FoundationPiles, f));
  labelStockSlot(kStockSlot, kStockName);
  labelStockSlot(kWasteSlot, kWasteName);
  labelStockSlot(kDiscardSlot, kDiscardName);
  fnUpdateWindow();
  busy(false);
  watch().start([] { return MainGame.m_bPileInfoShown == 0; },
                [] {
                  busy(true);
                  fnRedrawBoard();
                  busy(false);
                });
}

void fnShowHiddenCards(bool show) {
  busy(true);
  if (show) {
    MainGame.m_ShowHiddenCards = 1;
    MainGame.m_VertStepFaceDown = MainGame.m_VertStepFaceUp;
    MainGame.m_VertStepFixed = MainGame.m_VertStepFaceUp;
    MainGame.m_HorzStepFaceDown = MainGame.m_HorzStepFaceUp;
  } else {
    MainGame.m_ShowHiddenCards = 0;
    fnComputeCardOffsets();
  }
  fnRedrawBoard();
  busy(false);
  if (!show) return;
  if (MainGame.m_ShowHiddenCards == 1) {
    fnShowInfoMsg("No hidden cards to show.");
    fnShowHiddenCards(false);
    return;
  }
  watch().start([] { return MainGame.m_ShowHiddenCards == 0; }, [] { fnShowHiddenCards(false); });
}

void fnConnectTableDisplays() {
  if (!frmMain) return;
  frmMain->connectCommand("mnuShowPilesInfo", [] { fnShowPileSizes(); });
  frmMain->connectCommand("mnuShowHiddenCards", [] {
    if (fnGetStateFlag(sfGameInProgress) && !watch().running()) fnShowHiddenCards(true);
  });
}
