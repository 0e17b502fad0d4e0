/*
 * Builds the options dialog and reads a generation run's settings straight from its buttons. The
 * constructor makes the option group, then the notice, then OK. One signal is connected here:
 * CheckBox1 governs whether CheckBox2 can be ticked, so options() can report both boxes as they
 * stand.
 */
#include "ui/windows/TfrmConfigure.h"

#include "ui/windows/Controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace korvellin::ui {

namespace {

template <class Button> Button* optionButton(const char* name, const QString& text, QWidget* parent)
{
    auto* button = new Button(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

TfrmConfigure::TfrmConfigure(QWidget* parent)
    : DesignedDialog(tr("Configuration"), {272, 198}, parent)
{
    setObjectName("frmConfigure");
    createOptions();
    createNotice();
    BitBtn1 = place(okButton("BitBtn1", this), {8, 168, 75, 25});
}

void TfrmConfigure::createOptions()
{
    //: Keep the spaces around the word: the design pads the title with them.
    GroupBox1 = place(new QGroupBox(tr("  Options   "), this), {8, 8, 257, 81});
    GroupBox1->setObjectName("GroupBox1");
    // Both radio buttons have GroupBox1 as parent, which is what makes Qt keep them exclusive.
    RadioButton1 =
        place(optionButton<QRadioButton>("RadioButton1", tr("Male"), GroupBox1), {16, 24, 49, 17});
    RadioButton2 = place(optionButton<QRadioButton>("RadioButton2", tr("Female"), GroupBox1),
                         {16, 48, 65, 17});
    CheckBox1 = place(optionButton<QCheckBox>("CheckBox1", tr("Generate secret names"), GroupBox1),
                      {104, 24, 129, 17});
    CheckBox2 =
        place(optionButton<QCheckBox>("CheckBox2", tr("Show translation in Dethek"), GroupBox1),
              {104, 48, 145, 17});

    // One of the pair must be on from the start, because options() takes an unchecked RadioButton1
    // to mean female.
    RadioButton1->setChecked(true);
    // CheckBox1 starts unticked and toggled fires only on a change, so the matching disabled state
    // is set by hand.
    CheckBox2->setEnabled(false);
    connect(CheckBox1, &QCheckBox::toggled, this, &TfrmConfigure::CheckBox1Click);
}

void TfrmConfigure::createNotice()
{
    Label1 = place(centredLabel("Label1",
                                tr("In order to see the secret name in Dethek, you "
                                   "must have the font installed on your computer.   "
                                   "This font is included with the standard "
                                   "distribution of this program"),
                                {.points = 10, .colour = TextColour::Red, .wordWrap = true}, this),
                   {8, 96, 257, 73});
}

TGenerationOptions TfrmConfigure::options() const
{
    return {.Gender = RadioButton1->isChecked() ? TGender::Male : TGender::Female,
            .SecretNames = CheckBox1->isChecked(),
            .DethekTranslation = CheckBox2->isChecked()};
}

void TfrmConfigure::CheckBox1Click(bool checked)
{
    if (checked) {
        CheckBox2->setEnabled(true);
    } else {
        // A disabled check box keeps its tick, and options() looks only at isChecked(). Without
        // this line, ticking both boxes and then clearing CheckBox1 would give SecretNames false
        // with DethekTranslation true.
        CheckBox2->setChecked(false);
        CheckBox2->setEnabled(false);
    }
}

} // namespace korvellin::ui
