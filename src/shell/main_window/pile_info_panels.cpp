#include "shell/main_window/pile_info_panels.h"

#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QVBoxLayout>

#include "core/cfg_register.h"
#include "core/state.h"
#include "engine/board/main_game.h"
#include "input/input_hooks.h"
#include "layout/hit_test.h"
#include "render/table_widget.h"
#include "shell/main_window/key_hooks.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/status_bar.h"
#include "shell/main_window/tick_hooks.h"
#include "tutor/pile_info.h"

namespace {

constexpr int kEdge = 57;
constexpr int kRedealGap = 5;
constexpr int kRestMs = 500;

// A panel in the tool-tip colours; moving the pointer onto it hides it.
class TTipPanel : public QFrame {
 public:
  TTipPanel(QWidget* parent, const QString& name) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    setPalette(colours);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    setMouseTracking(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(0);
    first = new QLabel(this);
    second = new QLabel(this);
    layout->addWidget(first);
    layout->addWidget(second);
    hide();
  }
  QLabel* first;
  QLabel* second;

 protected:
  // pnlPilesSizeMouseMove: a tip never stays under the pointer.
  void mouseMoveEvent(QMouseEvent*) override { fnShowPileTipPanels(false); }
};

QPointer<TTipPanel> pnlPilesSize;
QPointer<TTipPanel> pnlShowRedeals;

int nowMs() { return static_cast<int>(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff); }

void placeTip(bool stock, int x, int y) {
  QWidget* table = pnlPilesSize->parentWidget();
  pnlPilesSize->adjustSize();
  const int textWidth = pnlPilesSize->fontMetrics().horizontalAdvance(pnlPilesSize->first->text());
  pnlPilesSize->resize(std::max(textWidth + 10, pnlPilesSize->width()), pnlPilesSize->height());
  const int height = pnlPilesSize->height();
  int left = x;
  int top = y - height + kEdge;
  if (left + pnlPilesSize->width() > table->width() - kEdge) left = x - pnlPilesSize->width() - 2;
  const int below = stock ? kRedealGap + pnlShowRedeals->sizeHint().height() : 0;
  if (top + height + below > table->height() - kEdge) top = y - height - 2 - below;
  pnlPilesSize->move(left, top);
  pnlPilesSize->show();
  pnlPilesSize->raise();
  pnlPilesSize->repaint();
  if (!stock) return;
  pnlShowRedeals->adjustSize();
  pnlShowRedeals->move(left, top + height + kRedealGap);
  pnlShowRedeals->show();
  pnlShowRedeals->raise();
  pnlShowRedeals->repaint();
}

void tickTip() {
  if (fnReadCfgField(m_ShowPilesSize) != "Y" || StateInts[siLastMouseMove] == -1) return;
  if (nowMs() < StateInts[siLastMouseMove] + kRestMs || fnPileTipShown()) return;
  StateInts[siLastMouseMove] = -1;
  fnShowPileInfo(true, -1, -1);
}

}  // namespace

QWidget* fnPilesSizePanel() { return pnlPilesSize; }
QWidget* fnRedealsPanel() { return pnlShowRedeals; }

void fnShowPileTipPanels(bool visible) {
  for (TTipPanel* panel : {pnlPilesSize.data(), pnlShowRedeals.data()}) {
    if (!panel) continue;
    panel->setVisible(visible);
    panel->repaint();
  }
}

bool fnPileTipShown() { return pnlPilesSize && pnlPilesSize->isVisible(); }

void fnShowPileInfo(bool asTip, int x, int y) {
  if (!frmMain || !fnGetStateFlag(sfGameInProgress)) return;
  if (!asTip && !frmMain->statusBar()->isVisible()) return;
  if (asTip) {
    x = MainGame.m_LastMouseX;
    y = MainGame.m_LastMouseY;
  }
  const TPileHit hit = fnPileAtPoint(x, y, true);
  TPileInfo info = fnDescribePile(hit.pileName);
  if (asTip && info.cards <= 0 && hit.pileName != "Mazzo") return;
  if (!frmMain->fnIsCursorBelowToolbar()) return;
  std::string shortRedeal, longRedeal;
  fnRedealTexts(shortRedeal, longRedeal);
  if (asTip && pnlPilesSize && !info.kind.empty()) {
    fnShowPileTipPanels(false);
    pnlPilesSize->first->setText(QString::fromLatin1(info.kind + " (" + info.count + ")"));
    pnlPilesSize->second->setText(QString::fromLatin1(fnCardsText(info.cards)));
    pnlShowRedeals->second->setText(QString::fromLatin1(shortRedeal));
    placeTip(hit.pileName == "Mazzo", x, y);
  }
  fnApplyPileTips(info);
  TStatusPanels* panels = frmMain->statusPanels();
  const bool none = info.kind.empty();
  panels->setPanelText(0, QString::fromLatin1(info.kind));
  panels->setPanelText(1, none ? QString() : QString::fromLatin1(info.count));
  panels->setPanelText(2, none ? QString() : QString::fromLatin1(fnCardsText(info.cards)));
  panels->setPanelText(3, QString::fromLatin1(info.rule));
  panels->setPanelText(4, QString::fromLatin1(longRedeal));
  if (none) panels->repaint();
}

void fnRefreshPileInfo() {
  if (!frmMain || frmMain->statusPanels()->panelText(0).isEmpty()) return;
  fnShowPileInfo(false, MainGame.m_LastMouseX, MainGame.m_LastMouseY);
}

void fnClearPileInfo() {
  fnShowPileTipPanels(false);
  if (!frmMain) return;
  TStatusPanels* panels = frmMain->statusPanels();
  for (int panel = 0; panel <= 4; ++panel) panels->setPanelText(panel, QString());
  panels->repaint();
}

void fnConnectPileInfo(TfrmMain& window) {
  if (!pnlPilesSize) {
    pnlPilesSize = new TTipPanel(window.table(), "pnlPilesSize");
    pnlShowRedeals = new TTipPanel(window.table(), "pnlShowRedeals");
    pnlShowRedeals->first->setText("Redeals:");
  }
  TTableInputHooks hooks = fnTableInputHooks();
  hooks.showPileInfo = [](int x, int y) { fnShowPileInfo(false, x, y); };
  hooks.hidePileTipPanels = [] { fnShowPileTipPanels(false); };
  fnSetTableInputHooks(std::move(hooks));
  TickHooks.pileSizeTip = tickTip;
  KeyHooks.pileTipShown = fnPileTipShown;
  KeyHooks.hidePileTips = [] { fnShowPileTipPanels(false); };
}
