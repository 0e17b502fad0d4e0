#pragma once

// A freshly started main window for a test, shown on the offscreen platform, with
// its controls and dialogs found by their object names as a user would find them
// by sight.

#include "TForm1.h"

#include <QObject>

class QDialog;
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
    QStringList sheetLines();
    void trigger(const char* actionName);
    void click(const char* buttonName);

private:
    korvellin::ui::TForm1 window_;
};
