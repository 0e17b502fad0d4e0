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

bool waylandSession()
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

// The platforms named by -platform or QT_QPA_PLATFORM, without their options;
// none when Qt chooses.
QStringList chosenPlatforms(const PlatformRequest& request)
{
    const QString chosen =
        request.platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : request.platform;
    QStringList names;
    for (const QString& platform : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names << platform.section(QLatin1Char(':'), 0, 0);
    return names;
}

// The names the platform plugins in Qt's plugin folders answer to, read from
// their metadata without loading them.
QStringList availablePlatforms(const PlatformRequest& request)
{
    QStringList folders;
    const QString direct = request.platformPluginPath.isEmpty()
                               ? qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")
                               : request.platformPluginPath;
    if (!direct.isEmpty())
        folders << direct << direct + QStringLiteral("/platforms");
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

// libxcb's own answer for the display Qt was to open; nothing when it opens.
std::optional<QString> x11Problem(const PlatformRequest& request)
{
    if (request.display.isEmpty() && !qEnvironmentVariableIsSet("DISPLAY"))
        return QStringLiteral("no X display to show the window on (DISPLAY is unset)");
    const QByteArray display =
        request.display.isEmpty() ? qgetenv("DISPLAY") : request.display.toLocal8Bit();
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
// a connection.
std::optional<QString> waylandProblem()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return std::nullopt;
    QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = QStringLiteral("wayland-0");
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

QString platformProblem(const QString& platform, const PlatformRequest& request,
                        const QStringList& available)
{
    const QString name = platform.toLower();
    if (!available.contains(name))
        return QStringLiteral("the Qt platform plugin \"%1\" is not installed (available: %2)")
            .arg(platform, available.join(QStringLiteral(", ")));
    std::optional<QString> problem;
    if (name == QLatin1String("xcb"))
        problem = x11Problem(request);
    else if (name.startsWith(QLatin1String("wayland")))
        problem = waylandProblem();
    return problem.value_or(
        QStringLiteral("the Qt platform plugin \"%1\" could not start (QT_DEBUG_PLUGINS=1 tells "
                       "why)")
            .arg(platform));
}

// Why Qt found no platform that starts. Left to itself, Qt tries Wayland in a
// Wayland session and X11 where there is an X display.
QString noPlatformStarts(const PlatformRequest& request)
{
    QStringList tried = chosenPlatforms(request);
    if (tried.isEmpty()) {
        const bool hasX11 = !request.display.isEmpty() || qEnvironmentVariableIsSet("DISPLAY");
        if (!hasX11 && !waylandSession())
            return QStringLiteral("no display to show the window on (DISPLAY and "
                                  "WAYLAND_DISPLAY are unset)");
        if (waylandSession())
            tried << QStringLiteral("wayland");
        if (hasX11)
            tried << QStringLiteral("xcb");
    }
    const QStringList available = availablePlatforms(request);
    QStringList problems;
    for (const QString& platform : tried)
        problems << platformProblem(platform, request, available);
    return problems.join(QStringLiteral("; "));
}

// libwayland-client writes a line of its own on stderr, before Qt fails, when
// it has no XDG_RUNTIME_DIR to find the compositor in; so where Wayland is all
// Qt would try, the compositor is looked for first.
bool onlyWaylandTried(const PlatformRequest& request)
{
    const QStringList chosen = chosenPlatforms(request);
    if (chosen.isEmpty())
        return waylandSession() && request.display.isEmpty() &&
               !qEnvironmentVariableIsSet("DISPLAY");
    return chosen.size() == 1 &&
           chosen.first().startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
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

// Qt starts on a platform without a screen (linuxfb without a framebuffer),
// on an X display of too few colours to have a paint engine for, and at any
// scale QT_SCALE_FACTOR or QT_FONT_DPI asks for: at 0, NaN or 0.01 the window
// cannot be seen, at 40 it takes gigabytes to draw. Only values that far off are
// refused; a scale that makes the screen a little small for the window is not.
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
const PlatformRequest* startingRequest = nullptr;

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Qt's last word when no platform starts; it aborts after it.
    if (type == QtFatalMsg)
        refuse(noPlatformStarts(*startingRequest));
    heldMessages->append({type, context.category, message});
}

} // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv,
                                               const PlatformRequest& request)
{
    if (onlyWaylandTried(request)) {
        if (const auto problem = waylandProblem())
            refuse(*problem);
    }
    QList<HeldMessage> held;
    heldMessages = &held;
    startingRequest = &request;
    const QtMessageHandler previousHandler = qInstallMessageHandler(holdWhileStarting);
    auto application = std::make_unique<QApplication>(argc, argv);
    if (const auto problem = screenProblem())
        refuse(*problem);
    qInstallMessageHandler(previousHandler);
    heldMessages = nullptr;
    startingRequest = nullptr;
    for (const HeldMessage& message : held)
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category),
                          message.text);
    return application;
}

} // namespace korvellin::ui
