#pragma once

// The program's command line, read before the application object exists so that
// --help and --version work without a display and a bad option never opens a
// window. Qt's own options (-style, -platform, -display, ...) are accepted and
// handed on to Qt.

#include <QString>
#include <QStringList>

#include <optional>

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
    PlatformRequest platform;
    // Qt's options in the one spelling Qt itself reads ("-style fusion" for
    // "--style=fusion"), for the application object.
    QStringList qtArguments;
};

struct CommandLineResult {
    std::optional<CommandLine> commandLine;
    QString error; // when commandLine is empty
};

// arguments without the program name.
CommandLineResult readCommandLine(const QStringList& arguments);

QString commandLineHelp();

} // namespace korvellin::ui
