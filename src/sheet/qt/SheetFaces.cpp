#include "sheet/qt/SheetFaces.h"

#include "sheet/model/SheetFaceNames.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace korvellin {

void provideSheetFaces()
{
    static bool provided = false;
    if (provided)
        return;
    provided = true;

    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Dethek.ttf"));
    const QString base = QString::fromUtf8(BaseFace);
    // Drawn to look like it, and packaged by Debian as fonts-comic-neue.
    if (!QFontDatabase::hasFamily(base))
        QFont::insertSubstitution(base, QStringLiteral("Comic Neue"));
}

} // namespace korvellin
