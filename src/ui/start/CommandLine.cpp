#include "ui/start/CommandLine.h"

#include <QCommandLineParser>

namespace korvellin::ui {

namespace {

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
}

} // namespace

// Qt reads its options after one dash or two, but a value only as the next
// argument: "--platform=xcb" would pass it by unseen.
QStringList inQtSpelling(const QStringList& arguments)
{
    QStringList spelled;
    for (const QString& argument : arguments) {
        if (!argument.startsWith(QLatin1String("--")) || argument.size() == 2) {
            spelled << argument;
            continue;
        }
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (equals < 0)
            spelled << argument.mid(1);
        else
            spelled << argument.mid(1, equals - 1) << argument.mid(equals + 1);
    }
    return spelled;
}

ArgumentParts splitAtOperands(const QStringList& arguments)
{
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    if (end < 0)
        return {arguments, {}};
    return {arguments.first(end), arguments.sliced(end)};
}

// Of an option given more than once, Qt uses the last.
PlatformRequest platformRequest(const QStringList& arguments)
{
    PlatformRequest request;
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        if (option == QLatin1String("-platform"))
            request.platform = arguments.at(++i);
        else if (option == QLatin1String("-display"))
            request.display = arguments.at(++i);
        else if (option == QLatin1String("-platformpluginpath"))
            request.platformPluginPath = arguments.at(++i);
    }
    return request;
}

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    describeOptions(parser);
    // The parser skips the first argument, the program's name, and reads the
    // options it knows even past one it does not.
    const bool parsed = parser.parse(QStringList{QStringLiteral("korvellin")} + arguments);
    CommandLine commandLine;
    commandLine.help = parser.isSet(HelpOption);
    commandLine.version = parser.isSet(VersionOption);
    if (!parsed)
        commandLine.error = parser.errorText();
    else if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        commandLine.error =
            QStringLiteral("no file or other argument is taken: '%1'").arg(extra.first());
    return commandLine;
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
