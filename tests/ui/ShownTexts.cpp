/*
 * Collects the texts of a window or dialog into a map whose keys say where each text stands, so
 * that two collections can be compared key by key. A place is either the main window or a command;
 * for a command the dialog is opened in a new window and read while it is showing, and its
 * controls are checked for cut-off text at the same time.
 */
#include "ShownTexts.h"

#include "DialogCommands.h"
#include "WholeTexts.h"
#include "WindowDriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTest>

// The main window comes first, then the commands marked as designed, in table order. The list
// holds pointers, not copies of the names.
QList<const char*> textPlaces()
{
    QList<const char*> places = {"main"};
    for (const DialogCommand& entry : DialogCommands) {
        if (entry.designed)
            places << entry.command;
    }
    return places;
}

namespace {

void addText(Texts& texts, const QObject& owner, const QObject& object, const char* what,
             const QString& text)
{
    if (text.isEmpty())
        return;
    // The window's own texts get keys like "frmAbout.windowTitle", those of its children keys like
    // "frmAbout/Label2.text".
    const QString where =
        &owner == &object ? object.objectName() : owner.objectName() + '/' + object.objectName();
    // Inserting under an existing key replaces its text, so object names must differ within a
    // window for each text to be kept.
    texts.insert(where + '.' + what, text);
}

} // namespace

Texts textsOf(const QWidget& window)
{
    Texts texts;
    addText(texts, window, window, "windowTitle", window.windowTitle());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window)
            continue; // the dialogs are read as their commands show them
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            addText(texts, window, *label, "text", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            addText(texts, window, *button, "text", button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            addText(texts, window, *group, "title", group->title());
        addText(texts, window, *widget, "toolTip", widget->toolTip());
        addText(texts, window, *widget, "accessibleName", widget->accessibleName());
    }
    // A menu is a window of its own, so the loop above passes it by and its title is read here.
    for (const QMenu* menu : window.findChildren<QMenu*>())
        addText(texts, window, *menu, "title", menu->title());
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (action->isSeparator() || action->menu())
            continue; // a menu's own action repeats its title
        addText(texts, window, *action, "text", action->text());
        // QAction returns a tool tip made from its text when none was set, so this entry may
        // repeat the one before.
        addText(texts, window, *action, "toolTip", action->toolTip());
    }
    return texts;
}

Texts textsShownAt(const char* place)
{
    WindowDriver driver;
    if (qstrcmp(place, "main") == 0)
        return textsOf(driver.window());
    Texts texts;
    lookInsideDialogOf(driver, place, [&](QDialog& shown) {
        // Stored before the checks, because a failed one leaves this function at once. The checks
        // belong in here since clippedText() passes over controls that are not visible.
        texts = textsOf(shown);
        for (const QWidget* control : shown.findChildren<QWidget*>())
            QVERIFY2(clippedText(*control).isEmpty(),
                     qPrintable(control->objectName() + ": cut off"));
    });
    return texts;
}
