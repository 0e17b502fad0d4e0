#include "ui/start/ApplicationSetup.h"

#include "sheet/qt/SheetFaces.h"
#include "ui/look/Pictures.h"

#include <QApplication>
#include <QSettings>

namespace korvellin::ui {

namespace {

// The program stores nothing between runs, but Qt's file dialog keeps its folder
// history in the user's settings. The user's settings are pointed below a path
// that is never a folder, so reading them finds nothing and writing them fails
// quietly, and no file is made.
void keepNoSettings()
{
    const QString nowhere = QStringLiteral("/dev/null");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
}

} // namespace

void setUpApplication()
{
    // The name, not the display name: Qt appends a display name to every window
    // title on X11, which would turn "Configuration" into "Configuration - Korvellin".
    QApplication::setApplicationName(QStringLiteral("Korvellin"));
    QApplication::setWindowIcon(pictureIcon(QStringLiteral("korvellin")));
    // Lets the desktop match the running window to the installed entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral(KORVELLIN_APP_ID));
    provideSheetFaces();
    keepNoSettings();
}

} // namespace korvellin::ui
