/*
 * Installs a factory that Qt's accessibility asks for an object's interface; for three widget
 * classes it answers with a plain widget interface under a different role.
 */
#include "AccessibleRoles.h"

#include "SvgPicture.h"
#include "TfrmConfirm.h"
#include "ToolBarRow.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace korvellin::ui {

namespace {

// Qt asks for each class of the object's ancestry, most derived first.
QAccessibleInterface* roleOf(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String(TfrmConfirm::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    if (className == QLatin1String(SvgPicture::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String(ToolBarRow::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::ToolBar);
    // Null leaves the object to the next class name Qt tries or to its other factories, so other
    // widgets keep their usual roles.
    return nullptr;
}

} // namespace

void provideAccessibleRoles()
{
    // The static's initialiser runs once, so the factory goes in a single time, though every
    // DesignedDialog calls this on construction.
    static const bool installed = [] {
        QAccessible::installFactory(roleOf);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace korvellin::ui
