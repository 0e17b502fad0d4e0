#include "ui/windows/TfrmAbout.h"

#include "ui/look/SvgPicture.h"
#include "ui/look/WindowFonts.h"
#include "ui/windows/Controls.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace korvellin::ui {

namespace {

// The build names the author, the contact address and the web site; an unset
// address leaves its line empty rather than showing an invented one.
QString firstPublished()
{
    const QString webSite = QStringLiteral(KORVELLIN_WEBSITE);
    //: %1 is the address of the web site.
    return webSite.isEmpty() ? QString()
                             : TfrmAbout::tr("Program first published at %1").arg(webSite);
}

} // namespace

QString TfrmAbout::authorShown(const QString& configured)
{
    //: The author when the build names none, on a line of its own below "by",
    //: which it continues.
    return configured == QLatin1String(KORVELLIN_DEFAULT_AUTHOR) ? tr("the Korvellin developers")
                                                                 : configured;
}

TfrmAbout::TfrmAbout(QWidget* parent)
    : DesignedDialog(tr("About the program"), {535, 316}, parent)
{
    setObjectName("frmAbout");
    Image1 =
        place(new SvgPicture(QStringLiteral("dwarf-portrait"), {200, 300}, this), {8, 8, 200, 300});
    Image1->setObjectName("Image1");
    Image1->setAccessibleName(tr("Portrait of a dwarf"));
    Image1->setAccessibleDescription(
        tr("A dwarf in a horned helmet, with a long braided red-brown beard"));
    createTitleBlock();
    createSecretNamesText();
    BitBtn1 = place(okButton("BitBtn1", this), {216, 280, 75, 25});
    // Which release this is goes with the program's name, beside OK, where the
    // design leaves room.
    Label7 = place(centredLabel("Label7", QStringLiteral("Korvellin " KORVELLIN_VERSION), {}, this),
                   {299, 284, 230, 17});
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TfrmAbout::createTitleBlock()
{
    Bevel1 = place(bevel("Bevel1", BevelShape::Raised, this), {216, 8, 313, 137});
    // The design's runes reach 33 pixels down, into Label2; they take the upper
    // half, which is what shows, and Label2 holds the lower half for its own text.
    Label1 =
        place(centredLabel("Label1", QStringLiteral("Korvellin"), {}, this), {224, 16, 297, 16});
    Label1->setFont(dethekFont(10));
    Label2 =
        place(centredLabel("Label2", QStringLiteral("(Korvellin)"), {}, this), {224, 32, 297, 17});
    //: Between the program's name and its author's, each on a line of its own.
    Label3 = place(centredLabel("Label3", tr("by"), {}, this), {224, 48, 297, 17});
    // A long author's name takes two lines rather than widening the whole dialog.
    Label4 = place(centredLabel("Label4", authorShown(QStringLiteral(KORVELLIN_AUTHOR)),
                                {.points = 10, .wordWrap = true}, this),
                   {224, 64, 297, 17});
    Label5 = place(centredLabel("Label5", QStringLiteral(KORVELLIN_CONTACT),
                                {.colour = TextColour::Red}, this),
                   {224, 88, 297, 17});
    Label6 = place(centredLabel("Label6", firstPublished(),
                                {.points = 10, .colour = TextColour::Link, .wordWrap = true}, this),
                   {224, 112, 297, 25});
    // An unset address leaves a gap, not a label that a screen reader reads as empty.
    for (QLabel* address : {Label5, Label6})
        address->setHidden(address->text().isEmpty());
}

void TfrmAbout::createSecretNamesText()
{
    Bevel3 = place(bevel("Bevel3", BevelShape::Raised, this), {216, 152, 313, 121});
    Label9 = place(centredLabel("Label9",
                                tr("Ostrevane maintained that all dwarves have a "
                                   "secret name that they disclose only to others of "
                                   "the same race.   It is common for them to call "
                                   "others by this secret name when people of a "
                                   "different race are out of earshot."),
                                {.wordWrap = true}, this),
                   {224, 160, 297, 57});
    Label10 = place(centredLabel("Label10",
                                 tr("This program, therefore,  includes a facility "
                                    "which allows this secret name to be generated "
                                    "and displayed in Dethek   After all, who am I to "
                                    "argue with such a man."),
                                 {.wordWrap = true}, this),
                    {224, 224, 297, 41});
}

} // namespace korvellin::ui
