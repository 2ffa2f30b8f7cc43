#include "render/card_flight.h"

#include <algorithm>
#include <cstdlib>

#include "core/cfg_register.h"
#include "core/flight_pace.h"
#include "core/text_utils.h"
#include "core/waits.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/game/tableau_places.h"
#include "render/card_images.h"
#include "render/card_painter.h"
#include "render/drag_image.h"
#include "render/surfaces.h"

namespace {

bool demonstrationPace() { return MainGame.m_TutorState == kTutorDemo && MainGame.m_bDealingCards == 0; }

int stepDelay() {
  int delay = std::max(0, fnStrToIntDef(fnTrimStr(fnReadCfgField(m_SpeedMoveCard)), 10)) / fnFlightSpeedFactor();
  if (demonstrationPace()) delay *= 3;
  return delay;
}

void buildImage(int card, int x, int y) {
  MainGame.m_HeldCard = static_cast<int16_t>(card);
  DragImageHeight = CardHeight;
  fnSetDragRects(x, y, x + CardWidth, y + CardHeight);
  fnDrawDragImage();
  MainGame.m_HeldCard = 0;
  MainGame.m_HeldTopCard = 0;
  MainGame.m_LastDragX = 0;
  MainGame.m_LastDragY = 0;
}

// The follower moves in proportion to the leader's way, never past its target.
int follow(int leader, int leaderFrom, int leaderTo, int from, int to) {
  if (leaderTo == leaderFrom) return to;
  const int percent = static_cast<int>(std::abs(leader - leaderFrom) * 100.0 / std::abs(leaderTo - leaderFrom) + 0.5);
  const int value = static_cast<int>((to - from) * percent / 100.0) + from;
  return from <= to ? std::min(value, to) : std::max(value, to);
}

}  // namespace

int fnFlightStep(int distance, bool fast, bool demonstration) {
  if (distance <= 0) return 0;
  const double d = distance;
  int step = static_cast<int>(d / (d / 50.0 * 100.0 / 6.25 * 4.0 / 100.0 + 4.0) + 0.5);
  if (fast) step = static_cast<int>(step * 0.9);
  if (demonstration) step = static_cast<int>(step * 0.5);
  return std::clamp(step, 1, distance);
}

void fnAnimateCardMove(int card, int fromX, int fromY, int toX, int toY, bool drop, bool fast, bool lifted,
                       bool makeImage, int angle) {
  const int delay = stepDelay();
  if (lifted && angle == 0) {
    toX -= ShadowSize;
    toY -= ShadowSize;
  }
  if (toX <= kHiddenPosition) toX = -3 * CardWidth;
  if (toY <= kHiddenPosition) toY = -3 * CardHeight;
  const bool xLeads = std::abs(toX - fromX) >= std::abs(toY - fromY);
  const int distance = xLeads ? std::abs(toX - fromX) : std::abs(toY - fromY);
  const int step = fnFlightStep(distance, fast, demonstrationPace());
  if (makeImage) buildImage(card, fromX, fromY);

  const std::string shadows = fnReadCfgField(m_CardsShadowed);
  if (MainGame.m_TutorState != kTutorDemo && MainGame.m_bDealingCards == 0) fnWriteCfgField(m_CardsShadowed, "N");
  fnEraseDragShadow();

  int x = fromX, y = fromY;
  int& leader = xLeads ? x : y;
  const int leaderFrom = xLeads ? fromX : fromY, leaderTo = xLeads ? toX : toY;
  const int direction = leaderTo >= leaderFrom ? 1 : -1;
  const int wait = fast ? delay / 2 : delay;
  while (step > 0) {
    leader += direction * step;
    const bool done = direction > 0 ? leader >= leaderTo : leader <= leaderTo;
    if (done) leader = leaderTo;
    if (xLeads) y = follow(x, fromX, toX, fromY, toY);
    else x = follow(y, fromY, toY, fromX, toX);
    if (wait > 0 || fast) fnWaitMs(wait);
    if (done) break;
    fnMoveDragImage(x, y, false, true, 0);
  }
  fnWriteCfgField(m_CardsShadowed, shadows);

  if (lifted && angle == 0) {
    fnMoveDragImage(toX, toY, false, true, 0);
    toX += ShadowSize;
    toY += ShadowSize;
    if (delay > 0) fnWaitMs(2 * delay);
  }
  const bool moved = fnMoveDragImage(toX, toY, drop, true, angle);
  // A card at rest casts no shadow; the buffer never holds the one just drawn.
  if (!drop && angle == 0 && fnCardsShadowed()) fnEraseDragShadow();
  if (drop && !moved && angle == 0) {
    const QRect at(toX, toY + fnScrollPosition(), CardWidth, DragRect.bottom - DragRect.top);
    fnBlit(DragBitmap, DragSrcRect, TableBuffer, at.topLeft());
  }
  fnUpdateWindow();
}

void fnAnimateCardMove(int card, int fromX, int fromY, int toX, int toY, int angle) {
  fnAnimateCardMove(card, fromX, fromY, toX, toY, false, false, false, true, angle);
}
