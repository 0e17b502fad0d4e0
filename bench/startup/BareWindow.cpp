// A bare Qt window with what the program's main window shows at start-up: the
// same menus and entries, a tool bar of six buttons with the same pictures, and a
// rich-text editor. Nothing is generated, no dialog exists.

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QToolBar>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("Fille"));
    QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
    const char* const entries[][2] = {
        {"Generate names", "generate"}, {"Configure...", "configure"}, {"Clear names", "erase"},
        {"Save names...", "save"},      {"Print names...", "print"},   {"Exit", "exit"},
    };
    for (const auto& [caption, picture] : entries) {
        QAction* action = file->addAction(QString::fromLatin1(caption));
        action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(picture))));
        tools->addAction(action);
    }
    window.menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About..."));
    window.setCentralWidget(new QTextEdit);
    window.resize(663, 612);
    window.show();
    return QApplication::exec();
}
