#include "core/platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>

bool fnFontInstalled(const QString& face) { return QFontDatabase::families().contains(face, Qt::CaseInsensitive); }
