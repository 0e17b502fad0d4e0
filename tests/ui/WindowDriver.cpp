/*
 * Each control, dialog and action is looked up through find and then require, so an object name
 * that matches nothing ends in an exception carrying that name, not in a null dereference.
 */
#include "WindowDriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QTest>
#include <QTextEdit>

#include <stdexcept>

namespace {

template <class Object> Object& require(Object* object, const char* name)
{
    if (!object)
        throw std::logic_error(std::string("the window has no ") + name);
    return *object;
}

} // namespace

WindowDriver::WindowDriver()
{
    window_.show();
    if (!QTest::qWaitForWindowExposed(&window_))
        throw std::runtime_error("the main window was never shown");
}

QTextEdit& WindowDriver::sheet()
{
    return require(find<QTextEdit>("RichEdit1"), "RichEdit1");
}

QDialog& WindowDriver::dialog(const char* name)
{
    return require(find<QDialog>(name), name);
}

// The sheet's lines, without the empty line on which the insertion point waits.
QStringList WindowDriver::sheetLines()
{
    QStringList lines = sheet().toPlainText().split(QLatin1Char('\n'));
    // A sheet of "a\nb\n" splits into "a", "b" and "", and the last is dropped; an empty sheet
    // splits into one empty string and so gives no lines at all.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void WindowDriver::trigger(const char* actionName)
{
    require(find<QAction>(actionName), actionName).trigger();
}

void WindowDriver::click(const char* buttonName)
{
    QTest::mouseClick(&require(find<QAbstractButton>(buttonName), buttonName), Qt::LeftButton);
}
