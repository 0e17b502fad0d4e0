/*
 * Keeps one table from class name to role, filled by announceClassAs and read by the factory that
 * Qt calls when it needs an object's accessible interface.
 */
#include "ui/look/AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QMetaObject>
#include <QWidget>

namespace korvellin::ui {

namespace {

QHash<QString, QAccessible::Role>& rolesByClass()
{
    static QHash<QString, QAccessible::Role> roles;
    return roles;
}

// Qt asks for each class of the object's ancestry, most derived first.
QAccessibleInterface* roleOf(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    const auto role = rolesByClass().constFind(className);
    // Null passes the question on, so Qt can try the next base class or its own default.
    if (!widget || role == rolesByClass().cend())
        return nullptr;
    return new QAccessibleWidget(widget, *role);
}

} // namespace

void announceClassAs(const QMetaObject& widgetClass, QAccessible::Role role)
{
    // Runs on the first call only; later calls just add or overwrite a table entry.
    static const bool installed = [] {
        QAccessible::installFactory(roleOf);
        return true;
    }();
    Q_UNUSED(installed)
    rolesByClass().insert(QLatin1String(widgetClass.className()), role);
}

} // namespace korvellin::ui
