/*
 * Asks the user to accept or refuse an action and blocks until the answer comes. The widgets are
 * built once; each confirm() call puts its question into Label2 and the accessible description,
 * then runs the dialog. Opening it leads to showEvent(), which raises the alert, so the
 * description must be set before exec().
 */
#include "ui/windows/TfrmConfirm.h"

#include "ui/look/AccessibleRoles.h"
#include "ui/look/SvgPicture.h"
#include "ui/windows/Controls.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace korvellin::ui {

namespace {

SvgPicture* picture(const char* name, const QString& pictureName, QWidget* parent)
{
    // The size equals that of the rectangles given to place() for both pictures.
    auto* picture = new SvgPicture(pictureName, {32, 32}, parent);
    picture->setObjectName(name);
    return picture;
}

} // namespace

TfrmConfirm::TfrmConfirm(QWidget* parent)
    : DesignedDialog(tr("Confirmation required ..."), {304, 184}, parent)
{
    setObjectName("frmConfirm");
    announceClassAs(staticMetaObject, QAccessible::AlertMessage);
    Bevel1 = place(bevel("Bevel1", BevelShape::Sunken, this), {8, 8, 289, 137});
    Image2 = place(picture("Image2", QStringLiteral("confirm"), this), {16, 16, 32, 32});
    Image2->setAccessibleName(tr("Warning"));
    Image1 = place(picture("Image1", QStringLiteral("korvellin"), this), {256, 16, 32, 32});
    Image1->setAccessibleName(QCoreApplication::applicationName());
    // Sits between the pictures: Image2 ends at 48 and Image1 begins at 256, while this label runs
    // from 56 to 249.
    Label1 = place(centredLabel("Label1", tr("Confirmation of this action is required"),
                                {.points = 10, .wordWrap = true}, this),
                   {56, 16, 193, 41});
    Label2 =
        place(centredLabel("Label2", clearMessage(), {.wordWrap = true}, this), {16, 72, 273, 33});
    Label3 = place(centredLabel("Label3", tr("Any unsaved data will be lost"),
                                {.points = 10, .colour = TextColour::Red}, this),
                   {16, 112, 273, 17});
    BitBtn1 = place(okButton("BitBtn1", this), {8, 152, 75, 25});
    BitBtn2 = place(cancelButton("BitBtn2", this), {88, 152, 75, 25});
}

QString TfrmConfirm::clearMessage()
{
    return tr("Please confirm that you wish to clear the current list of names");
}

QString TfrmConfirm::exitMessage()
{
    return tr("Please confirm that you wish to exit the program");
}

bool TfrmConfirm::confirm(const QString& message)
{
    Label2->setText(message);
    setAccessibleDescription(message);
    // Refits after the text changes, as messages differ in length and by language.
    fitToTexts();
    // Any result other than Accepted counts as a refusal.
    return exec() == QDialog::Accepted;
}

void TfrmConfirm::showEvent(QShowEvent* event)
{
    // Runs on every showing, so a repeated question is announced again. The event can live on the
    // stack because updateAccessibility() does not take ownership of it.
    DesignedDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace korvellin::ui
