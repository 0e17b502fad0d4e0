// A plugin Qt loads into the program under test when QT_QPA_GENERIC_PLUGINS names
// it: once the event loop runs and one of the program's windows is exposed, it
// writes a line to the file KORVELLIN_START_PROBE names, so that
// unusable-display.sh sees a start instead of waiting one out, and tells a
// program that hangs from one that runs. It changes nothing in the program.

#include <QFile>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QTimerEvent>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

class StartProbe final : public QObject {
public:
    explicit StartProbe(QString file)
        : file_(std::move(file))
    {
        startTimer(20);
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        if (std::none_of(windows.begin(), windows.end(),
                         [](const QWindow* window) { return window->isExposed(); }))
            return;
        killTimer(event->timerId());
        QFile out(file_);
        if (out.open(QIODevice::WriteOnly))
            out.write("exposed\n");
    }

private:
    QString file_;
};

} // namespace

class StartProbePlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "StartProbe.json")

public:
    QObject* create(const QString& /*key*/, const QString& /*parameters*/) override
    {
        return new StartProbe(qEnvironmentVariable("KORVELLIN_START_PROBE"));
    }
};

#include "StartProbe.moc"
