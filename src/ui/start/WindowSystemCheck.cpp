#include "ui/start/WindowSystemCheck.h"

#include <QDir>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QScreen>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace korvellin::ui {

namespace {

[[noreturn]] void refuse(const QString& problem)
{
    std::fprintf(stderr, "korvellin: %s\n", qPrintable(problem));
    std::_Exit(EXIT_FAILURE);
}

// What the options and the environment ask Qt to start on.
struct Surroundings {
    QStringList platforms; // -platform or QT_QPA_PLATFORM, without options; empty: Qt chooses
    std::optional<QByteArray> x11Display;  // -display or DISPLAY, when either is set
    std::optional<QString> waylandDisplay; // when WAYLAND_DISPLAY is set or the session is Wayland
    QString pluginPath;                    // -platformpluginpath or QT_QPA_PLATFORM_PLUGIN_PATH

    explicit Surroundings(const PlatformRequest& request)
        : pluginPath(request.platformPluginPath.isEmpty()
                         ? qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")
                         : request.platformPluginPath)
    {
        const QString chosen =
            request.platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : request.platform;
        for (const QString& platform : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            platforms << platform.section(QLatin1Char(':'), 0, 0).toLower();
        if (!request.display.isEmpty())
            x11Display = request.display.toLocal8Bit();
        else if (qEnvironmentVariableIsSet("DISPLAY"))
            x11Display = qgetenv("DISPLAY");
        // Qt prefers Wayland in a session that says it is one (XDG_SESSION_TYPE).
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
            qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
            waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    }
};

// The names the platform plugins answer to, read from their metadata without
// loading them. Qt lists them only inside its abort message, which advises
// reinstalling the program whatever the cause.
QStringList availablePlatforms(const Surroundings& surroundings)
{
    QStringList folders;
    if (!surroundings.pluginPath.isEmpty())
        folders << surroundings.pluginPath
                << surroundings.pluginPath + QStringLiteral("/platforms");
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    QStringList names;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonArray keys = QPluginLoader(dir.filePath(file))
                                        .metaData()
                                        .value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray();
            for (const auto& key : keys)
                names << key.toString().toLower();
        }
    }
    names.removeDuplicates();
    names.sort();
    return names;
}

// libxcb's own answer for the X display. Qt says only "could not connect to
// display", with the name left blank when it is empty, and from Qt 6.5 on it
// adds that xcb-cursor0 is needed, whatever the cause.
std::optional<QString> x11Problem(const Surroundings& surroundings)
{
    if (!surroundings.x11Display)
        return QStringLiteral("no X display to show the window on (DISPLAY is unset)");
    const QByteArray& display = *surroundings.x11Display;
    if (display.isEmpty())
        return QStringLiteral("no X display to show the window on (DISPLAY is empty)");
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error == XCB_CONN_CLOSED_PARSE_ERR)
        return QStringLiteral("the X display name \"%1\" is not valid")
            .arg(QString::fromLocal8Bit(display));
    if (error != 0)
        return QStringLiteral("cannot open the X display \"%1\"")
            .arg(QString::fromLocal8Bit(display));
    return std::nullopt;
}

// Whether the compositor's socket, where libwayland-client looks for it, takes
// a connection. Qt names neither the display nor the folder it looked in, and
// without XDG_RUNTIME_DIR libwayland-client writes a line of its own on stderr.
std::optional<QString> waylandProblem(const Surroundings& surroundings)
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return std::nullopt;
    const QString name = surroundings.waylandDisplay.value_or(QStringLiteral("wayland-0"));
    const QString unreachable = QStringLiteral("cannot connect to the Wayland display \"%1\" (%2)");
    QString path = name;
    if (!QDir::isAbsolutePath(name)) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return unreachable.arg(name, QStringLiteral("XDG_RUNTIME_DIR is unset"));
        path = runtime + QLatin1Char('/') + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray file = QFile::encodeName(path);
    if (static_cast<std::size_t>(file.size()) >= sizeof address.sun_path)
        return unreachable.arg(name, QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)));
    std::memcpy(address.sun_path, file.constData(), static_cast<std::size_t>(file.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected =
        fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    const int error = errno;
    if (fd >= 0)
        close(fd);
    if (connected)
        return std::nullopt;
    return unreachable.arg(name, QString::fromLocal8Bit(std::strerror(error)));
}

// Where the plugin is there and no probe of ours names the cause, Qt's last
// word is the plugin's own ("Could not find DRM device!").
QString platformProblem(const QString& platform, const Surroundings& surroundings,
                        const QStringList& available, const QString& qtReason)
{
    if (!available.contains(platform))
        return QStringLiteral("the Qt platform plugin \"%1\" is not installed (available: %2)")
            .arg(platform, available.join(QStringLiteral(", ")));
    std::optional<QString> problem;
    if (platform == QLatin1String("xcb"))
        problem = x11Problem(surroundings);
    else if (platform.startsWith(QLatin1String("wayland")))
        problem = waylandProblem(surroundings);
    return problem.value_or(QStringLiteral("the Qt platform plugin \"%1\" could not start: %2")
                                .arg(platform, qtReason.simplified()));
}

// Why no platform started: each platform chosen, or when Qt chose, each display
// the environment names.
QString noPlatformStarts(const Surroundings& surroundings, const QString& qtReason)
{
    QStringList platforms = surroundings.platforms;
    if (platforms.isEmpty()) {
        if (surroundings.waylandDisplay)
            platforms << QStringLiteral("wayland");
        if (surroundings.x11Display)
            platforms << QStringLiteral("xcb");
    }
    if (platforms.isEmpty())
        return QStringLiteral("no display to show the window on (DISPLAY and "
                              "WAYLAND_DISPLAY are unset)");
    const QStringList available = availablePlatforms(surroundings);
    QStringList problems;
    for (const QString& platform : platforms)
        problems << platformProblem(platform, surroundings, available, qtReason);
    return problems.join(QStringLiteral("; "));
}

// libwayland-client's own line comes before Qt's messages can be held, so
// where Wayland is all that Qt would try, the compositor is looked for first.
bool onlyWaylandTried(const Surroundings& surroundings)
{
    if (surroundings.platforms.isEmpty())
        return surroundings.waylandDisplay && !surroundings.x11Display;
    return surroundings.platforms.size() == 1 &&
           surroundings.platforms.first().startsWith(QLatin1String("wayland"));
}

// The settings that scale the window, as the user gave them.
QString scaleSettings(const QScreen& screen)
{
    QStringList settings;
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"}) {
        if (qEnvironmentVariableIsSet(name))
            settings << QStringLiteral("%1=%2").arg(QLatin1String(name),
                                                    qEnvironmentVariable(name));
    }
    if (settings.isEmpty())
        return QStringLiteral("the screen's scale of %1").arg(screen.devicePixelRatio());
    return settings.join(QStringLiteral(", "));
}

// Qt starts on a platform without a screen (linuxfb without a framebuffer:
// "assuming 24-bit color"), on an X display of too few colours to have a paint
// engine for, and at any scale QT_SCALE_FACTOR or QT_FONT_DPI asks for: at 0,
// NaN or 0.01 the window cannot be seen, at 40 it takes gigabytes to draw. Only
// values that far off are refused; a scale that makes the screen a little small
// for the window is not.
std::optional<QString> screenProblem()
{
    constexpr int MinimumDepth = 15;
    constexpr qreal MinimumLinePixels = 6; // a line of text still legible
    constexpr qreal MinimumLines = 10;     // of the window's text on the screen
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QStringLiteral("the Qt platform plugin \"%1\" found no screen to show the window on")
            .arg(QGuiApplication::platformName());
    if (screen->depth() < MinimumDepth)
        return QStringLiteral("the screen shows only %1-bit colour; the window needs %2-bit colour "
                              "or more")
            .arg(screen->depth())
            .arg(MinimumDepth);
    // The comparisons are written to fail on NaN.
    const qreal line = QFontMetricsF(QApplication::font()).height();
    if (!(line * screen->devicePixelRatio() >= MinimumLinePixels))
        return QStringLiteral("at %1 the window would be too small to read")
            .arg(scaleSettings(*screen));
    if (!(screen->availableGeometry().height() >= MinimumLines * line))
        return QStringLiteral("at %1 the window would be too large for the screen")
            .arg(scaleSettings(*screen));
    return std::nullopt;
}

// Qt's messages while the application object is made and its screen looked at:
// held back, so that a failure ends in one line, and passed on once the
// platform has started with a usable screen.
struct HeldMessage {
    QtMsgType type;
    const char* category; // Qt's categories are string literals
    QString text;
};
QList<HeldMessage>* heldMessages = nullptr;
const Surroundings* startingSurroundings = nullptr;

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Qt's last word when no platform starts; it aborts after it.
    if (type == QtFatalMsg)
        refuse(noPlatformStarts(*startingSurroundings, message));
    heldMessages->append({type, context.category, message});
}

} // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv,
                                               const PlatformRequest& request)
{
    const Surroundings surroundings(request);
    if (onlyWaylandTried(surroundings)) {
        if (const auto problem = waylandProblem(surroundings))
            refuse(*problem);
    }
    QList<HeldMessage> held;
    heldMessages = &held;
    startingSurroundings = &surroundings;
    const QtMessageHandler previousHandler = qInstallMessageHandler(holdWhileStarting);
    auto application = std::make_unique<QApplication>(argc, argv);
    if (const auto problem = screenProblem())
        refuse(*problem);
    qInstallMessageHandler(previousHandler);
    heldMessages = nullptr;
    startingSurroundings = nullptr;
    for (const HeldMessage& message : held)
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category),
                          message.text);
    return application;
}

} // namespace korvellin::ui
