#include "CommandLine.h"

#include <QCommandLineParser>

#include <array>

namespace korvellin::ui {

namespace {

struct QtOption {
    const char* name;
    const char* valueName; // nullptr for a switch
};

// The options QGuiApplication, QApplication and the X11 platform take out of the
// arguments; without them here, "-style fusion" would be refused as unknown.
constexpr std::array QtOptions{
    QtOption{"platform", "name"},
    QtOption{"platformpluginpath", "path"},
    QtOption{"platformtheme", "name"},
    QtOption{"plugin", "name"},
    QtOption{"qwindowgeometry", "geometry"},
    QtOption{"qwindowicon", "icon"},
    QtOption{"qwindowtitle", "title"},
    QtOption{"session", "id"},
    QtOption{"display", "name"},
    QtOption{"geometry", "geometry"},
    QtOption{"title", "title"},
    QtOption{"icon", "icon"},
    QtOption{"name", "name"},
    QtOption{"visual", "id"},
    QtOption{"style", "name"},
    QtOption{"stylesheet", "file"},
    QtOption{"qmljsdebugger", "settings"},
    QtOption{"reverse", nullptr},
    QtOption{"nograb", nullptr},
    QtOption{"dograb", nullptr},
    QtOption{"widgetcount", nullptr},
    QtOption{"testability", nullptr},
};

const QString HelpOption = QStringLiteral("help");
const QString VersionOption = QStringLiteral("version");

// Single-dash words are whole option names, as Qt's own options are spelled.
void describeOptions(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Invents names for fantasy dwarves, on a name sheet that can be edited, "
                       "saved as RTF and printed.\n\n"
                       "Qt's own options are accepted too, among them -platform NAME, "
                       "-display NAME, -style NAME and -reverse; see korvellin(1)."));
    parser.addOption(
        {{QStringLiteral("h"), HelpOption}, QStringLiteral("Show this help and exit.")});
    parser.addOption(
        {{QStringLiteral("v"), VersionOption}, QStringLiteral("Show the version and exit.")});
    for (const QtOption& qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.valueName)
            option.setValueName(QString::fromLatin1(qt.valueName));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Qt reads "-name value" only ("--platform=xcb" passes it by unseen), except for
// the QML debugger, which it reads only as "-qmljsdebugger=settings".
QStringList qtSpelling(const QCommandLineParser& parser)
{
    QStringList arguments;
    for (const QtOption& qt : QtOptions) {
        const QString name = QString::fromLatin1(qt.name);
        if (!parser.isSet(name))
            continue;
        const QString option = QLatin1Char('-') + name;
        if (!qt.valueName) {
            arguments << option;
            continue;
        }
        for (const QString& value : parser.values(name)) {
            if (name == QLatin1String("qmljsdebugger"))
                arguments << option + QLatin1Char('=') + value;
            else
                arguments << option << value;
        }
    }
    return arguments;
}

// Of an option given more than once, Qt uses the last.
QString lastValue(const QCommandLineParser& parser, const QString& name)
{
    const QStringList values = parser.values(name);
    return values.isEmpty() ? QString() : values.last();
}

} // namespace

CommandLineResult readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    describeOptions(parser);
    // The parser skips the first argument, the program's name.
    if (!parser.parse(QStringList{QStringLiteral("korvellin")} + arguments))
        return {.commandLine = std::nullopt, .error = parser.errorText()};
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return {.commandLine = std::nullopt,
                .error =
                    QStringLiteral("no file or other argument is taken: '%1'").arg(extra.first())};

    CommandLine commandLine;
    commandLine.help = parser.isSet(HelpOption);
    commandLine.version = parser.isSet(VersionOption);
    commandLine.platform = {
        .platform = lastValue(parser, QStringLiteral("platform")),
        .display = lastValue(parser, QStringLiteral("display")),
        .platformPluginPath = lastValue(parser, QStringLiteral("platformpluginpath")),
    };
    commandLine.qtArguments = qtSpelling(parser);
    return {.commandLine = commandLine, .error = {}};
}

QString commandLineHelp()
{
    QCommandLineParser parser;
    describeOptions(parser);
    // Qt names the program in the usage line only once an application object exists.
    QString text = parser.helpText();
    text.remove(0, text.indexOf(QLatin1Char('\n')));
    return QStringLiteral("Usage: korvellin [options]") + text;
}

} // namespace korvellin::ui
