#pragma once
// Pictures of the card and deck editors' tool buttons.
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

std::vector<std::pair<QString, QImage>> drawEditorPictures();
