#pragma once
// The hand-written tableau layouts: one text per layout number in the layout
// language (layout_script.h), kept in tables by number range.
#include <string>
#include <vector>

#include "layout/layout_script.h"

struct THandLayoutText {
  int number;
  std::string text;
};

// The tables, one per number range.
const std::vector<THandLayoutText>& fnHandLayouts051();
const std::vector<THandLayoutText>& fnHandLayouts079();
const std::vector<THandLayoutText>& fnHandLayouts114();
const std::vector<THandLayoutText>& fnHandLayouts154();
const std::vector<THandLayoutText>& fnHandLayouts186();
const std::vector<THandLayoutText>& fnHandLayouts216();
const std::vector<THandLayoutText>& fnHandLayouts247();
const std::vector<THandLayoutText>& fnHandLayouts281();
const std::vector<THandLayoutText>& fnHandLayouts285();
const std::vector<THandLayoutText>& fnHandLayouts289();
const std::vector<THandLayoutText>& fnHandLayouts293();
const std::vector<THandLayoutText>& fnHandLayouts297();
const std::vector<THandLayoutText>& fnHandLayouts301();
const std::vector<THandLayoutText>& fnHandLayouts309();
const std::vector<THandLayoutText>& fnHandLayouts313();

// The arrangement that layouts 146 and 173 share.
std::string fnRowBetweenReserveColumns();
// A counted row with the stock over its first pile and a block of foundations
// `block` piles wide ending over its last pile (211; 236 and 238).
std::string fnStockOverFirstPile(int block);
// Three rows of eight places over a row of eight reserves, the stock and the
// pile named under it on the left (309 and 314).
std::string fnPlacesOverReserveRow(const std::string& underStock);

// Every layout of the tables, in number order.
std::vector<THandLayoutText> fnAllHandLayoutTexts();

// The parsed layout of a number (parsed once); nullptr when no table has it.
const TParsedLayout* fnHandLayout(int number);
