/*
 * Loads the set, offsets and back first, so the redraw shows them.
 */
#include "customize/look_reload.h"

#include "engine/game/card_size.h"
#include "render/card_images.h"
#include "render/table_drawing.h"

void fnReloadLook() {
  fnLoadCardSet();
  fnComputeCardOffsets();
  fnLoadCardBack();
  fnRedrawBoard();
}
