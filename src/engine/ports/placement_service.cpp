/*
 * Holds the placement service in use; with none installed, requests succeed without placing
 * anything.
 */
#include "engine/ports/placement_service.h"

namespace {
TPlacementService placesNothing;
TPlacementService* current = nullptr;
}  // namespace

TLayoutArea fnWholeWindowArea(int width, int height) {
  TLayoutArea area;
  area.AreaWidth = width;
  area.FormHeight = height;
  // The last row inside the window: height 768 gives 767.
  area.AreaBottom = height - 1;
  return area;
}

void fnSetPlacementService(TPlacementService* service) { current = service; }
TPlacementService& fnPlacementService() { return current ? *current : placesNothing; }
