#pragma once
// The engine's questions about card places, answered by the pile geometry.
#include "engine/ports/pile_geometry_port.h"

class TLayoutPileGeometry : public TPileGeometry {
 public:
  TCardPlace cardPlace(const std::string& pileName, int depth, bool nextCard) override;
  int tableauFanType(int index) override;
  TCardPlace slotPlace(int index, int position) override;
  TPointHit pileAtPoint(int x, int y) override;
};

// Installs the layout's geometry for the engine (once, at start-up).
void fnInstallLayoutGeometry();
