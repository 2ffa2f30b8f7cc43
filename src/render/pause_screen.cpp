/*
 * Replaces the table's picture with a backdrop and two centred pictures, then slides the first
 * from side to side. show() fixes the positions and the range that step() relies on; until it has
 * supplied a picture, step() does nothing.
 */
#include "render/pause_screen.h"

#include <QPainter>
#include <algorithm>

#include "core/platform/gradient.h"
#include "render/display_info.h"
#include "render/surfaces.h"
#include "render/table_background.h"

namespace {

constexpr QRgb kPauseGreen = 0xff008000u;

}  // namespace

void TPauseScreen::show(const QImage& first, const QImage& second) {
  const int width = FormImage.width();
  const int height = FormImage.height();
  {
    QPainter painter(&BackgroundBitmap);
    const QRect all(0, 0, width + 1, height + 1);
    if (fnMoreThan256Colours()) fnFillGradientV(painter, all, QColor::fromRgb(kPauseGreen), Qt::black);
    else painter.fillRect(all, QColor::fromRgb(kPauseGreen));
    // A table taller than the window goes black below it, whatever its
    // picture held there.
    painter.fillRect(QRect(0, all.bottom() + 1, width, BackgroundBitmap.height()), Qt::black);
  }
  fnDrawBackgroundAll(TCanvas::buffer());
  first_ = first.convertToFormat(QImage::Format_RGB32);
  const QImage below = second.convertToFormat(QImage::Format_RGB32);
  x1_ = std::max(5, (width - first_.width()) / 2);
  y1_ = std::max(100, (height - first_.height() - 45 - below.height()) / 2);
  x2_ = std::max(5, (width - below.width()) / 2);
  y2_ = y1_ + first_.height() + 15;
  fnBlitKeyed(first_, first_.rect(), TableBuffer, {x1_, y1_}, kPauseGreen);
  fnBlitKeyed(below, below.rect(), TableBuffer, {x2_, y2_}, kPauseGreen);
  // The slide ends 2 pixels beyond the lower picture's edges. In a window 800 wide with pictures
  // 300 and 500 wide, x1_ is 250, x2_ is 150 and the range 102, so x_ stays within 148 to 352.
  range_ = x1_ - x2_ + 2;
  area_ = QRect(QPoint(x1_ - range_, y1_), QPoint(x1_ + first_.width() + range_, y2_ + below.height()));
  x_ = x1_;
  right_ = true;
  fnCopyBufferToForm();
  fnUpdateWindow();
}

void TPauseScreen::step() {
  if (first_.isNull()) return;
  const int h = first_.height(), w = first_.width();
  int next = x_;
  QRect vacated;
  if (right_) {
    // The step that would pass the end only turns the direction; the picture stands still for it.
    if (x_ + kStep > x1_ + range_) {
      right_ = false;
      return;
    }
    vacated = QRect(x_, y1_, kStep, h);
    next = x_ + kStep;
  } else {
    if (x_ - kStep < x1_ - range_) {
      right_ = true;
      return;
    }
    vacated = QRect(x_ + w - kStep, y1_, kStep, h);
    next = x_ - kStep;
  }
  // The picture moves together with the backdrop in its see-through parts, which works because the
  // backdrop is even along each row. The vacated strip is restored afterwards, as it is still part
  // of the source here.
  fnBlit(TableBuffer, QRect(x_, y1_, w, h), TableBuffer, {next, y1_});
  fnBlit(BackgroundBitmap, vacated, TableBuffer, vacated.topLeft());
  x_ = next;
  fnRepaintRect(area_);
}
