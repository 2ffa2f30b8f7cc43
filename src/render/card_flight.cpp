#include "render/card_flight.h"

#include <algorithm>
#include <cmath>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "core/waits.h"
#include "engine/board/card_metrics.h"
#include "render/card_images.h"
#include "render/card_painter.h"
#include "render/surfaces.h"

namespace {
constexpr int kStepPixels = 40;

const QImage& pictureOf(int card) {
  const int index = fnCardDeckIndex(card);
  return card < 0 || index < 0 || index >= kCardPictures ? CardBackBitmap : CardBitmaps[static_cast<size_t>(index)];
}
}  // namespace

void fnAnimateCardMove(int card, int fromX, int fromY, int toX, int toY, int angle) {
  const QImage& picture = pictureOf(card);
  const double distance = std::hypot(toX - fromX, toY - fromY);
  const int steps = std::max(1, static_cast<int>(distance / kStepPixels));
  const int delay = std::clamp(fnStrToIntDef(fnReadCfgField(m_SpeedMoveCard), 10), 0, 50) / 5 + 1;
  // The picture put at the start point is taken away by the first step.
  QRect last = fnCardRectAt(fromX, fromY);
  for (int step = 1; step <= steps; ++step) {
    const int x = fromX + (toX - fromX) * step / steps;
    const int y = fromY + (toY - fromY) * step / steps;
    fnRepaintRect(last);
    QImage image = picture;
    const QRect place = fnCardRectAt(x, y);
    fnCopyCardCorners(TableBuffer, place.translated(0, fnScrollPosition()), image, CardRect);
    if (angle != 0)
      fnDrawBitmapAt(image, x, y, TCanvas::window(), angle);
    else
      fnBlit(image, CardRect, FormImage, place.topLeft());
    TCanvas::window().changed(place);
    last = place;
    fnWaitMs(delay);
  }
}
