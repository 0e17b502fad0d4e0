/*
 * Turns a picture's name into its resource path or icon: "generate" becomes
 * ":/icons/generate.svg".
 */
#include "ui/look/Pictures.h"

namespace korvellin::ui {

QString picturePath(const QString& name)
{
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

QIcon pictureIcon(const QString& name)
{
    return QIcon(picturePath(name));
}

} // namespace korvellin::ui
