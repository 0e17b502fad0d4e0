#pragma once

#include <QGuiApplication>

namespace korvellin::ui {

// Shows the wait cursor over the whole program while a long command runs, and
// restores the cursor however the command ends.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace korvellin::ui
