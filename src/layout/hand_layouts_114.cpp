#include "layout/hand_layouts.h"

const std::vector<THandLayoutText>& fnHandLayouts114() {
  static const std::vector<THandLayoutText> layouts = {
  };
  return layouts;
}
