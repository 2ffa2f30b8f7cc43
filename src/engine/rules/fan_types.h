#pragma once
// How the cards of a pile group lie (rule parameters 3, 4 and 5): the rules
// ask it as much as the layout does.

enum TFanType : int {
  ftNone = 0,
  ftDown = 1,
  ftRight = 2,
  ftStacked = 3,
  ftSpread = 4,
  ftDownFixed = 5,
  ftRightFixed = 6,
  ftStackedStep = 7,
  ftGrid = 8,
  ftHorizontalSpread = 9,
  ftLeft = 10,
  ftMixed = 11,
  ftDownWide = 12,
  ftDownWider = 13,
};
