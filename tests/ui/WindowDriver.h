#pragma once

// A freshly started main window for a test, shown on the offscreen platform, with
// its controls and dialogs found by their object names as a user would find them
// by sight.

#include "ui/windows/TForm1.h"

#include <QDialog>
#include <QObject>
#include <QTest>

class QTextEdit;

class WindowDriver {
public:
    WindowDriver();

    korvellin::ui::TForm1& window() { return window_; }

    template <class Widget> Widget* find(const char* name)
    {
        return window_.findChild<Widget*>(name);
    }

    QTextEdit& sheet();
    QDialog& dialog(const char* name);

    // The window's dialog of that name as the kind the test expects; a test
    // failure and null when it is missing or of another kind.
    template <class Dialog> Dialog* dialog(const char* name)
    {
        auto* found = qobject_cast<Dialog*>(find<QDialog>(name));
        if (!found)
            QTest::qFail(qPrintable(QStringLiteral("the window has no %1 named %2")
                                        .arg(QLatin1String(Dialog::staticMetaObject.className()),
                                             QLatin1String(name))),
                         __FILE__, __LINE__);
        return found;
    }
    QStringList sheetLines();
    void trigger(const char* actionName);
    void click(const char* buttonName);

private:
    korvellin::ui::TForm1 window_;
};
