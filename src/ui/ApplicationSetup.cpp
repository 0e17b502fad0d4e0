#include "ApplicationSetup.h"

#include "Pictures.h"
#include "SheetFaces.h"

#include <QApplication>

namespace korvellin::ui {

void setUpApplication()
{
    // The name, not the display name: Qt appends a display name to every window
    // title on X11, which would turn "Configuration" into "Configuration - Korvellin".
    QApplication::setApplicationName(QStringLiteral("Korvellin"));
    QApplication::setWindowIcon(pictureIcon(QStringLiteral("korvellin")));
    // Lets the desktop match the running window to the installed entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral(KORVELLIN_APP_ID));
    provideSheetFaces();
}

} // namespace korvellin::ui
