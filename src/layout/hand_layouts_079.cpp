#include "layout/hand_layouts.h"

const std::vector<THandLayoutText>& fnHandLayouts079() {
  static const std::vector<THandLayoutText> layouts = {
  };
  return layouts;
}
