#pragma once
// A toolbar picture of the resource library, its top-left pixel's colour
// made transparent; empty when the library has none by that name.
#include <QPixmap>
#include <QString>

QPixmap fnToolbarPixmap(const QString& name);
