#include "layout/hand_layouts.h"

#include <algorithm>
#include <map>

std::vector<THandLayoutText> fnAllHandLayoutTexts() {
  std::vector<THandLayoutText> all;
  for (const auto* table : {&fnHandLayouts051(), &fnHandLayouts079(), &fnHandLayouts114(), &fnHandLayouts154(),
                            &fnHandLayouts186(), &fnHandLayouts216(), &fnHandLayouts247(), &fnHandLayouts281(),
                            &fnHandLayouts285(), &fnHandLayouts289(), &fnHandLayouts293(), &fnHandLayouts297(),
                            &fnHandLayouts301(), &fnHandLayouts309(), &fnHandLayouts313(), &fnHandLayouts305()})
    all.insert(all.end(), table->begin(), table->end());
  std::sort(all.begin(), all.end(),
            [](const THandLayoutText& a, const THandLayoutText& b) { return a.number < b.number; });
  return all;
}

const TParsedLayout* fnHandLayout(int number) {
  static const std::map<int, TParsedLayout> parsed = [] {
    std::map<int, TParsedLayout> layouts;
    for (const THandLayoutText& layout : fnAllHandLayoutTexts())
      layouts[layout.number] = fnParseLayoutScript(layout.text);
    return layouts;
  }();
  auto it = parsed.find(number);
  return it == parsed.end() ? nullptr : &it->second;
}
