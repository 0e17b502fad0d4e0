#include "WindowFonts.h"

namespace korvellin::ui {

namespace {

QFont namedFont(const QString& face, int points)
{
    QFont font(face);
    font.setPointSize(points);
    return font;
}

} // namespace

QFont windowFont(int points)
{
    return namedFont(QStringLiteral("MS Sans Serif"), points);
}

QFont dethekFont(int points)
{
    return namedFont(QStringLiteral("Dethek"), points);
}

} // namespace korvellin::ui
