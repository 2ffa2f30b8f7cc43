#pragma once
// A toolbar picture of the resource library, its top-left pixel's colour
// made transparent; empty when the library has none by that name.
#include <QIcon>
#include <QPixmap>
#include <QString>

QPixmap fnToolbarPixmap(const QString& name);

class QToolBar;
class QToolButton;

// A library picture as an icon, with its own greyed picture for the disabled
// look when one is named; a null icon when the library has none.
QIcon fnLibraryIcon(const QString& name, const QString& disabledName = {});

// A tool button with its caption beside the library picture, added to `bar`.
QToolButton* fnNewToolButton(QToolBar* bar, const char* objectName, const QString& caption, const QString& picture);
