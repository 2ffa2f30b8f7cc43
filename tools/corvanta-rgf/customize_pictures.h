#pragma once
// The samples of the Customize dialog's effect preview (a card with and
// without shadow, straight and irregular piles, a card flying or jumping as
// film strips on red, the transparent colour) and the sound tree's picture.
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

std::vector<std::pair<QString, QImage>> drawCustomizePictures();
