#pragma once
// The built-in background pictures the Customize dialog offers by number,
// each a tileable square drawn from a style and two colours.
#include <QImage>
#include <vector>

struct NumberedBackground {
  int number;
  const char* name;
};

std::vector<NumberedBackground> numberedBackgrounds();
QImage drawNumberedBackground(const NumberedBackground& item);
