#include "layout/hand_layouts.h"

const std::vector<THandLayoutText>& fnHandLayouts154() {
  static const std::vector<THandLayoutText> layouts = {
  };
  return layouts;
}
