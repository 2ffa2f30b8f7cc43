#pragma once
// The main window's pictures: toolbar buttons at two sizes with their
// greyed looks and their older-style twins ("2000_"), the full-screen
// restore buttons, the menu pictures and the status bar's pile types.
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

std::vector<std::pair<QString, QImage>> drawWindowPictures();
