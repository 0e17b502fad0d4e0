#pragma once

#include "sheet/qt/SheetPrinting.h"

#include <QProgressDialog>

class QWidget;

namespace korvellin::ui {

// A long print's progress, in a dialog over the window that blocks it while the
// print runs, and whose Cancel stops the print. It opens only when the print
// will take longer than about half a second.
class PrintProgressDialog {
public:
    explicit PrintProgressDialog(QWidget* window);

    // For printSheet: moves the bar, lets the dialog see its Cancel, and says
    // stop once it was pressed.
    [[nodiscard]] PrintProgress progress();

private:
    QProgressDialog dialog_;
};

} // namespace korvellin::ui
