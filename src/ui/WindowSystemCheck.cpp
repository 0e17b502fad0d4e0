#include "WindowSystemCheck.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace korvellin::ui {

namespace {

struct Candidate {
    QString name;
    // Qt falls back to X11 when nothing asks for it; its failure then says
    // nothing the user needs to hear unless it is the only platform tried.
    bool fallback = false;
};

QString environment(const char* name)
{
    return qEnvironmentVariable(name);
}

// Qt's own order: an explicit choice alone, otherwise Wayland when the session
// has it, then X11.
QList<Candidate> platformsToTry(const PlatformRequest& request)
{
    QString chosen = request.platform;
    if (chosen.isEmpty())
        chosen = environment("QT_QPA_PLATFORM");
    QList<Candidate> candidates;
    if (!chosen.isEmpty()) {
        for (const QString& platform : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            candidates.append({platform.section(QLatin1Char(':'), 0, 0), false});
        return candidates;
    }
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
        environment("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        candidates.append({QStringLiteral("wayland"), false});
    candidates.append({QStringLiteral("xcb"), !qEnvironmentVariableIsSet("DISPLAY")});
    return candidates;
}

QStringList pluginFolders(const PlatformRequest& request)
{
    QStringList folders;
    QString direct = request.platformPluginPath;
    if (direct.isEmpty())
        direct = environment("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!direct.isEmpty())
        folders << direct << direct + QStringLiteral("/platforms");
    const QString pluginPath = environment("QT_PLUGIN_PATH");
    for (const QString& path : pluginPath.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << path + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return folders;
}

// The names the installed platform plugins answer to, read from their metadata
// without loading them, as Qt itself does.
QStringList availablePlatforms(const PlatformRequest& request)
{
    static const QString PlatformInterface =
        QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3");
    QStringList names;
    for (const QString& folder : pluginFolders(request)) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList({QStringLiteral("*.so")}, QDir::Files)) {
            const QJsonObject metaData = QPluginLoader(dir.filePath(file)).metaData();
            if (metaData.value(QLatin1String("IID")).toString() != PlatformInterface)
                continue;
            const QJsonArray keys = metaData.value(QLatin1String("MetaData"))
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

// Only what needs no connection (see knownBeforeStart); a server that cannot be
// reached is told when Qt fails to connect to it.
std::optional<QString> x11Problem(const PlatformRequest& request, bool fallback)
{
    const bool hasDisplay = !request.display.isEmpty() || qEnvironmentVariableIsSet("DISPLAY");
    if (!hasDisplay)
        return fallback ? QStringLiteral("no display to show the window on (DISPLAY and "
                                         "WAYLAND_DISPLAY are unset)")
                        : QStringLiteral("no X display to show the window on (DISPLAY is unset)");
    const QByteArray display =
        request.display.isEmpty() ? qgetenv("DISPLAY") : request.display.toLocal8Bit();
    if (display.isEmpty())
        return QStringLiteral("no X display to show the window on (DISPLAY is empty)");
    char* host = nullptr;
    int number = 0;
    int screen = 0;
    const bool valid = xcb_parse_display(display.constData(), &host, &number, &screen) != 0;
    std::free(host);
    if (!valid)
        return QStringLiteral("the X display name \"%1\" is not valid")
            .arg(QString::fromLocal8Bit(display));
    return std::nullopt;
}

// The compositor's socket, found as libwayland-client finds it.
std::optional<QString> waylandProblem()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return std::nullopt;
    QString name = environment("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = QStringLiteral("wayland-0");
    QString path = name;
    if (!QDir::isAbsolutePath(name)) {
        const QString runtime = environment("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return QStringLiteral("cannot connect to the Wayland display \"%1\" "
                                  "(XDG_RUNTIME_DIR is unset)")
                .arg(name);
        path = runtime + QLatin1Char('/') + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray file = QFile::encodeName(path);
    if (static_cast<std::size_t>(file.size()) >= sizeof address.sun_path)
        return QStringLiteral("cannot connect to the Wayland display \"%1\" (%2)")
            .arg(name, QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)));
    std::memcpy(address.sun_path, file.constData(), static_cast<std::size_t>(file.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected =
        fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    const int error = errno;
    if (fd >= 0)
        close(fd);
    if (connected)
        return std::nullopt;
    return QStringLiteral("cannot connect to the Wayland display \"%1\" (%2)")
        .arg(name, QString::fromLocal8Bit(std::strerror(error)));
}

// Why none of the platforms Qt tries can start, as the check tells for each;
// nothing when one can. The X11 fallback's own failure is left out when another
// platform failed before it.
template <class Check>
std::optional<QString> noPlatformStarts(const PlatformRequest& request, const Check& check)
{
    QStringList problems;
    for (const Candidate& candidate : platformsToTry(request)) {
        const std::optional<QString> problem = check(candidate);
        if (!problem)
            return std::nullopt;
        if (candidate.fallback && !problems.isEmpty())
            continue;
        problems << *problem;
    }
    if (problems.isEmpty())
        return QStringLiteral("no Qt platform plugin is named by -platform or QT_QPA_PLATFORM");
    return problems.join(QStringLiteral("; "));
}

// What can be told before Qt starts, cheaply: the start-up time is the bare Qt
// window's. Even a second X connection costs more, since an X server with no
// other client resets when one leaves and the next connection waits for it.
std::optional<QString> knownBeforeStart(const Candidate& candidate, const PlatformRequest& request)
{
    const QString name = candidate.name.toLower();
    if (name == QLatin1String("xcb"))
        return x11Problem(request, candidate.fallback);
    // libwayland-client writes its own errors to stderr, so Qt must not meet them.
    if (name.startsWith(QLatin1String("wayland")))
        return waylandProblem();
    return std::nullopt;
}

// Qt's messages while the application object is made: held back, so that a
// failure ends in one line, and passed on once the platform has started.
struct HeldMessage {
    QtMsgType type;
    const char* category; // Qt's categories are string literals
    QString text;
};
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage>* heldMessages = nullptr;
const PlatformRequest* startingRequest = nullptr;

// Qt names the display it could not connect to before it gives up.
std::optional<QString> unreachableDisplay()
{
    static const QString Unreachable = QStringLiteral("could not connect to display ");
    for (const HeldMessage& held : *heldMessages) {
        if (qstrcmp(held.category, "qt.qpa.xcb") == 0 && held.text.startsWith(Unreachable))
            return held.text.mid(Unreachable.size());
    }
    return std::nullopt;
}

// Once Qt has failed there is time to look at the installed plugins.
std::optional<QString> knownAfterFailure(const Candidate& candidate, const PlatformRequest& request,
                                         const QStringList& available)
{
    const QString name = candidate.name.toLower();
    if (!available.contains(name))
        return QStringLiteral("the Qt platform plugin \"%1\" is not installed (available: %2)")
            .arg(candidate.name, available.join(QStringLiteral(", ")));
    if (auto problem = knownBeforeStart(candidate, request))
        return problem;
    if (name == QLatin1String("xcb")) {
        if (const auto display = unreachableDisplay())
            return QStringLiteral("cannot open the X display \"%1\"").arg(*display);
    }
    return QStringLiteral("the Qt platform plugin \"%1\" could not start (QT_DEBUG_PLUGINS=1 "
                          "tells why)")
        .arg(candidate.name);
}

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages->append({type, context.category, message});
        return;
    }
    const QStringList available = availablePlatforms(*startingRequest);
    const auto problem = noPlatformStarts(*startingRequest, [&](const Candidate& candidate) {
        return knownAfterFailure(candidate, *startingRequest, available);
    });
    std::fprintf(stderr, "korvellin: %s\n",
                 qPrintable(problem.value_or(QStringLiteral("the window system could not be "
                                                            "started"))));
    std::_Exit(EXIT_FAILURE);
}

} // namespace

std::optional<QString> windowSystemProblem(const PlatformRequest& request)
{
    return noPlatformStarts(
        request, [&](const Candidate& candidate) { return knownBeforeStart(candidate, request); });
}

std::unique_ptr<QApplication> startApplication(int& argc, char** argv,
                                               const PlatformRequest& request)
{
    QList<HeldMessage> held;
    heldMessages = &held;
    startingRequest = &request;
    previousHandler = qInstallMessageHandler(holdWhileStarting);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    heldMessages = nullptr;
    startingRequest = nullptr;
    for (const HeldMessage& message : held)
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category),
                          message.text);
    return application;
}

} // namespace korvellin::ui
