#include "ui/start/ApplicationSetup.h"

#include "sheet/qt/SheetFaces.h"
#include "ui/look/Pictures.h"

#include <QApplication>
#include <QEvent>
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

// Gives every window, then and later, the program's icon once the first one is
// on the screen. Drawn at every size the window system takes, the icon cost
// more than the rest of showing the window, and nothing needs it before.
class IconOnceShown : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) {
            QApplication::setWindowIcon(pictureIcon(QStringLiteral("korvellin")));
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void setUpApplication()
{
    // The name, not the display name: Qt appends a display name to every window
    // title on X11, which would turn "Configuration" into "Configuration - Korvellin".
    QApplication::setApplicationName(QStringLiteral("Korvellin"));
    qApp->installEventFilter(new IconOnceShown(qApp));
    // Lets the desktop match the running window to the installed entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral(KORVELLIN_APP_ID));
    provideSheetFaces();
    keepNoSettings();
}

} // namespace korvellin::ui
