#pragma once
// The pictures of the demonstration window (its three buttons) and of the
// card counter: one small cell per card seen face up (red or black rank),
// seen face down, or not seen, and the suit picture that heads each row.
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

std::vector<std::pair<QString, QImage>> drawTutorPictures();
