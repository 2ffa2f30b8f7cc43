#include "layout/hand_layouts.h"

const std::vector<THandLayoutText>& fnHandLayouts216() {
  static const std::vector<THandLayoutText> layouts = {
  };
  return layouts;
}
