#pragma once

// The main window's row of tool bar buttons: a plain widget that the window lays
// out itself (see TForm1::createToolBar), of a class of its own so that screen
// readers are told it is a tool bar.

#include "ui/look/AccessibleRoles.h"

#include <QWidget>

namespace korvellin::ui {

class ToolBarRow : public QWidget {
    Q_OBJECT

public:
    explicit ToolBarRow(QWidget* parent)
        : QWidget(parent)
    {
        announceClassAs(staticMetaObject, QAccessible::ToolBar);
    }
};

} // namespace korvellin::ui
