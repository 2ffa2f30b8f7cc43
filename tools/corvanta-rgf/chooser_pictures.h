#pragma once
// The game chooser's pictures: the tree pictures of groups, hints and game
// types with their won, not-won and not-played marks, the feature gauges
// and a fallback picture per game for its preview.
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

std::vector<std::pair<QString, QImage>> drawChooserPictures(int gameCount);
