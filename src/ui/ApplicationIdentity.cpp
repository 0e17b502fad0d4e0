#include "ApplicationIdentity.h"

#include "Pictures.h"

#include <QApplication>

namespace korvellin::ui {

void applyApplicationIdentity()
{
    // The name, not the display name: Qt appends a display name to every window
    // title on X11, which would turn "Configuration" into "Configuration - Korvellin".
    QApplication::setApplicationName(QStringLiteral("Korvellin"));
    QApplication::setWindowIcon(pictureIcon(QStringLiteral("korvellin")));
}

} // namespace korvellin::ui
