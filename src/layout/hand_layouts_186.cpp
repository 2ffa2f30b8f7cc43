#include "layout/hand_layouts.h"

const std::vector<THandLayoutText>& fnHandLayouts186() {
  static const std::vector<THandLayoutText> layouts = {
  };
  return layouts;
}
