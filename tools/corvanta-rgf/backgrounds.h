#pragma once
// Tileable table textures from seeded noise, and pictures drawn once over the
// whole table (numbers 500 and above).
#include <QImage>
#include <QString>
#include <vector>

struct BackgroundSpec {
  int number;    // built-in picture number, 0 for add-on pictures
  QString name;  // shown to the player (add-on catalogue)
  QString category;
};

std::vector<BackgroundSpec> builtInBackgrounds();
std::vector<BackgroundSpec> addOnBackgrounds();
QImage drawBackground(const BackgroundSpec& item);
std::vector<BackgroundSpec> builtInWholeTablePictures();
QImage drawWholeTablePicture(const BackgroundSpec& item);
