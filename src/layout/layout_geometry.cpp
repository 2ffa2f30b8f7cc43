#include "layout/layout_geometry.h"

#include "engine/board/pile_names.h"
#include "engine/game/tableau_places.h"
#include "layout/hit_test.h"
#include "layout/pile_geometry.h"

TCardPlace TLayoutPileGeometry::cardPlace(const std::string& pileName, int depth, bool nextCard) {
  const TPilePlace pile = fnPilePlaceOfName(pileName);
  if (pile.kind == pkNone || !fnIsShownPosition(pile.x) || !fnIsShownPosition(pile.y)) return {};
  return {fnCardLeftInPile(pileName, pile.index, depth, nextCard),
          fnCardTopInPile(pileName, pile.index, depth, nextCard)};
}

int TLayoutPileGeometry::tableauFanType(int index) { return fnTableauFanTypeOf(index); }

TCardPlace TLayoutPileGeometry::slotPlace(int index, int position) {
  TCardPlace place;
  int code = 0;
  const int type = fnTableauFanTypeOf(index);
  // A grid cell counts the gaps up to and including the entry; a spread entry is its own place.
  fnFanCardPosition(place.x, place.y, code, index, type == ftGrid ? 3 * (position + 1) : 3 * position);
  return place;
}

TPointHit TLayoutPileGeometry::pileAtPoint(int x, int y) {
  const TPileHit hit = fnPileAtPoint(x, y, false);
  return {hit.pileName, hit.card, {hit.rect.left, hit.rect.top, hit.rect.right, hit.rect.bottom}};
}

void fnInstallLayoutGeometry() {
  static TLayoutPileGeometry geometry;
  fnSetPileGeometry(&geometry);
}
