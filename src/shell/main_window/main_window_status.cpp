// The status bar of the main window.
#include <QApplication>
#include <QScreen>
#include <QStatusBar>

#include "shell/main_window/main_window.h"
#include "shell/main_window/status_bar.h"

void TfrmMain::buildStatusBar() {
  auto* bar = statusBar();
  bar->setObjectName("sbStatusBar");
  bar->setSizeGripEnabled(false);
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSize(8);
  bar->setFont(font);
  statusPanels_ = new TStatusPanels(bar);
  statusPanels_->setObjectName("sbStatusPanels");
  // A normal widget: a menu hint covers it while the menus are browsed. It
  // keeps its room meanwhile, or the bar would shrink and the table under the
  // menus be laid out again.
  QSizePolicy policy = statusPanels_->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  statusPanels_->setSizePolicy(policy);
  bar->addWidget(statusPanels_, 1);
}

int TfrmMain::StatusBarTop() const { return statusBar()->isVisible() ? statusBar()->y() : height(); }

int TfrmMain::StatusBarHeight() const { return statusBar()->isVisible() ? statusBar()->height() : 0; }

void TfrmMain::fnScaleStatusPanels() {
  const QScreen* screen = this->screen();
  statusPanels_->scale(logicalDpiX(), screen ? screen->size().height() : 768);
}
