#pragma once
// The program's resource libraries: COR.RGF beside the executable, and the
// add-on package in its "plus" folder, opened the first time it is needed.
#include <QByteArray>
#include <QCursor>
#include <QImage>
#include <QString>

#include "core/platform/resource_library.h"

// Start-up: opens COR.RGF of the program folder and stores the handle
// (fnSetResModule). A missing or damaged file shows "Can't find/load " + the
// path in lower case and gives false; the caller then stops the program.
bool fnLoadResourceLibrary(const QString& programFolder);
void fnFreeResourceLibrary();
// The main library (`ResourceLibrary`); closed until fnLoadResourceLibrary.
TResourceLibrary& fnResourceLibrary();

// An add-on library of the plus folder by file name ("CorAdd.rgf", "c01.rgf",
// ...); nullptr when it cannot be loaded. Each is opened once per run: a
// refused one stays refused until fnLoadResourceLibrary. A damaged one, and a
// missing "CorAdd.rgf" (size-X pictures need it), shows "Can't find/load " +
// its path in lower case when it is refused.
TResourceLibrary* fnAddOnLibrary(const QString& fileName);

// A picture by name: size-X backs, markers, strips and joker from the
// add-on library, everything else from the main library. Null when missing.
QImage fnLoadNamedPicture(const QString& name);
QByteArray fnResourceBytes(const QString& name);
// The same with the colour of its top-left pixel made transparent, as the
// window pictures are drawn.
QImage fnLoadMaskedPicture(const QString& name);

QImage fnSuitPicture(char size, const QString& set, char suit);
QImage fnJokerPicture(char size);
QImage fnBackPicture(char size, const QString& back);
// Marker by suffix ("011", "_TABLEAU").
QImage fnMarkerPicture(char size, const QString& suffix);
// Pile marker by its name ("StockUp", "Foundation7", any case); null for an unknown name.
QImage fnPileMarkerPicture(char size, const QString& markerName);
QImage fnShadowPicture(char size, int edge);
QImage fnDepthEdgePicture(char size, int edge);
// JPEG data of a built-in background below 500.
QByteArray fnBackgroundJpeg(int number);
// The add-on package's pictures by catalogue key.
QImage fnAddOnCardSetPicture(const QString& key);
QImage fnAddOnDeckPicture(const QString& key);
QByteArray fnAddOnBackgroundJpeg(const QString& key);
// Screen cursor 10-15 or 20-25; the standard arrow for any other number or a missing cursor.
QCursor fnResourceCursor(int number);
