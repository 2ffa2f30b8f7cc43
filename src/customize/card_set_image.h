#pragma once
// The card-set picture made from 52 faces: each face in its cell, silver
// where no face lies.
#include <QImage>
#include <QRgb>

inline constexpr QRgb kEmptySetCellColour = 0xffc0c0c0;

// Faces[0..51] in face order, each cardWidth x cardHeight.
QImage fnBuildCardSetImage(const QImage* faces, int cardWidth, int cardHeight);
