#include "ui/output/PrintProgressDialog.h"

#include <QCoreApplication>

namespace korvellin::ui {

PrintProgressDialog::PrintProgressDialog(QWidget* window)
    : dialog_(window)
{
    dialog_.setObjectName("PrintProgressDialog");
    dialog_.setWindowTitle(QCoreApplication::translate("korvellin::ui::TForm1", "Print names"));
    dialog_.setLabelText(
        QCoreApplication::translate("korvellin::ui::PrintProgressDialog", "Printing the names..."));
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setMinimumDuration(500);
    // Kept until the print ends, even at its last page, so that no second one opens.
    dialog_.setAutoReset(false);
    dialog_.setAutoClose(false);
}

PrintProgress PrintProgressDialog::progress()
{
    return [this](int printed, int total) {
        dialog_.setMaximum(total);
        // A window-modal dialog handles its events here, a press of Cancel among them.
        dialog_.setValue(printed);
        return !dialog_.wasCanceled();
    };
}

} // namespace korvellin::ui
