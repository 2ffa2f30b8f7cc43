#include "engine/board/row_places.h"

#include "engine/board/board_piles.h"
#include "engine/board/pile_string.h"
#include "engine/ports/pile_geometry_port.h"

TRowPlaces fnRowCardPlaces() {
  TRowPlaces places;
  const std::vector<int> codes = fnPileCodes(TableauPiles[0]);
  for (size_t at = 0; at < codes.size(); ++at)
    if (codes[at] > 0) {
      const TCardPlace place = fnPileGeometry().slotPlace(0, static_cast<int>(at));
      places.push_back({codes[at], {place.x, place.y}});
    }
  return places;
}
