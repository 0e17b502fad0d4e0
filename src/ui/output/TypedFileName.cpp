#include "ui/output/TypedFileName.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

namespace korvellin::ui {

QString typedFileName(const QFileDialog& dialog)
{
    // The name field of Qt's own dialog; a native dialog has none.
    const auto* field = dialog.findChild<const QLineEdit*>("fileNameEdit");
    if (!field || !field->text().contains(u'"'))
        return dialog.selectedFiles().value(0);
    return QDir::cleanPath(dialog.directory().absoluteFilePath(field->text()));
}

} // namespace korvellin::ui
