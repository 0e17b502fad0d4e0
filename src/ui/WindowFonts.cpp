/*
 * Makes the windows' fonts from a family name and a point size, after registering what those names
 * need.
 */
#include "WindowFonts.h"

#include "SheetFaces.h"

#include <QFontDatabase>

namespace korvellin::ui {

namespace {

QFont namedFont(const QString& face, int points)
{
    QFont font(face);
    font.setPointSize(points);
    return font;
}

} // namespace

void provideWindowFaces()
{
    provideSheetFaces();
    const QString windowFace = QStringLiteral("MS Sans Serif");
    // The substitution hangs on the name, so windowFont() asks for the same face whether or not it
    // is installed.
    if (!QFontDatabase::hasFamily(windowFace))
        QFont::insertSubstitution(windowFace,
                                  QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

QFont windowFont(int points)
{
    return namedFont(QStringLiteral("MS Sans Serif"), points);
}

QFont dethekFont(int points)
{
    return namedFont(QStringLiteral("Dethek"), points);
}

} // namespace korvellin::ui
