#pragma once

// The program's command line. --help and --version are answered before Qt
// starts, so that they need no display. Everything else goes to the application
// object, which takes out the options Qt knows (-style, -platform, -display,
// ...); whatever it leaves is refused before any window shows.

#include <QString>
#include <QStringList>

namespace korvellin::ui {

// What the window system check needs to know of Qt's options.
struct PlatformRequest {
    QString platform;           // -platform, overriding QT_QPA_PLATFORM
    QString display;            // -display, overriding DISPLAY
    QString platformPluginPath; // -platformpluginpath, overriding QT_QPA_PLATFORM_PLUGIN_PATH
};

struct CommandLine {
    bool help = false;
    bool version = false;
    QString error; // empty when nothing is wrong
};

// The arguments in the one spelling Qt reads: "-name value" for "--name=value",
// "-name" for "--name".
QStringList inQtSpelling(const QStringList& arguments);

// The arguments split at the first "--". Qt would take its options from
// anywhere, so it is given only those before; "--" and what follows are the
// program's, operands whatever they look like, and never spelled anew.
struct ArgumentParts {
    QStringList options;
    QStringList operands; // "--" first, when there is one
};
ArgumentParts splitAtOperands(const QStringList& arguments);

// -platform, -display and -platformpluginpath as Qt reads them from arguments
// in its spelling.
PlatformRequest platformRequest(const QStringList& arguments);

// arguments without the program name. Before Qt has taken its options out, only
// help and version are to be trusted.
CommandLine readCommandLine(const QStringList& arguments);

QString commandLineHelp();

} // namespace korvellin::ui
