#include "shell/pause.h"

#include <QAction>
#include <QPainter>
#include <algorithm>

#include "core/platform/gradient.h"
#include "core/platform/resources.h"
#include "core/state.h"
#include "render/display_info.h"
#include "render/surfaces.h"
#include "render/table_background.h"
#include "render/table_drawing.h"
#include "shell/command_state.h"
#include "shell/input_filters.h"
#include "shell/main_window.h"

namespace {

constexpr QRgb kPauseGreen = 0xff008000;

bool paused = false;

void drawPauseScreen() {
  const int width = FormImage.width();
  const int height = FormImage.height();
  {
    QPainter painter(&BackgroundBitmap);
    const QRect all(0, 0, width + 1, height + 1);
    if (fnMoreThan256Colours())
      fnFillGradientV(painter, all, QColor(kPauseGreen), Qt::black);
    else
      painter.fillRect(all, QColor(kPauseGreen));
  }
  QImage first = fnLoadNamedPicture("BMP_PAUSE_1");
  QImage second = fnLoadNamedPicture("BMP_PAUSE_2");
  for (QImage* picture : {&first, &second})
    if (!picture->isNull()) {
      QImage mask = picture->createMaskFromColor(kPauseGreen, Qt::MaskOutColor);
      picture->setAlphaChannel(mask);
    }
  QPainter painter(&BackgroundBitmap);
  const int x1 = std::max(5, (width - first.width()) / 2);
  const int y1 = std::max(100, (height - first.height() - 45 - second.height()) / 2);
  painter.drawImage(x1, y1, first);
  painter.drawImage(std::max(5, (width - second.width()) / 2), y1 + first.height() + 15, second);
  painter.end();
  fnDrawBackgroundAll(TCanvas::buffer());
  fnCopyBufferToForm();
  fnRepaintTable();
}

}  // namespace

bool fnIsPaused() { return paused; }

void fnSetPause(bool pause) {
  if (pause == paused) return;
  paused = pause;
  if (frmMain) {
    frmMain->action("mnuPause")->setChecked(pause);
    fnRefreshTimeLabel();
  }
  if (pause) {
    fnSetStateFlag(sfClockRunning, false);
    fnSetStateTime(stClockPaused, TStateClock::now());
    if (frmMain) frmMain->gameClock().pause();
    fnInstallInputFilter(TInputFilterKind::Pause);
    drawPauseScreen();
    return;
  }
  fnRedrawBoard();
  const TDateTime resumed = TStateClock::now() - (fnGetStateTime(stClockPaused) - fnGetStateTime(stGameStart));
  fnSetStateTime(stGameStart, resumed);
  if (frmMain) frmMain->gameClock().resume(resumed);
  fnSetStateFlag(sfClockRunning, true);
  fnRemoveInputFilter();
}
