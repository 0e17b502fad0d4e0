#pragma once

// Which command opens which of the window's dialogs: the one list the window
// tests take them from, and a way to look inside the dialog a command opens.

#include <QDialog>

#include <functional>

class WindowDriver;

struct DialogCommand {
    const char* command; // the action's object name
    const char* dialog;  // the object name of the dialog it opens
    bool designed;       // one of the program's own dialogs, not one of Qt's
};

inline constexpr DialogCommand DialogCommands[] = {
    {"Configure1", "frmConfigure", true}, {"Clearnames1", "frmConfirm", true},
    {"Exit1", "frmConfirm", true},        {"About1", "frmAbout", true},
    {"Savenames1", "SaveDialog1", false},
};

// Runs the command and the look inside the dialog it opens, which is then closed
// unanswered. A test failure when the command is not on the list, opens no
// dialog, or opens another than the list says.
void lookInsideDialogOf(WindowDriver& driver, const char* command,
                        const std::function<void(QDialog& shown)>& look);
