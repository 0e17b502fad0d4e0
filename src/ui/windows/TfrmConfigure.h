#pragma once

// The configuration dialog. Its controls are the generation options: nothing
// copies them elsewhere, a generation run reads them through options() when it
// starts, and they keep their state for the whole process.
//
//   GroupBox1                  group box     the options
//   RadioButton1, RadioButton2 radio buttons male or female names
//   CheckBox1                  check box     secret names too
//   CheckBox2                  check box     the secret names in Dethek as well;
//                                            enabled only with CheckBox1
//   Label1                     label         where the Dethek face comes from
//   BitBtn1                    button        OK, closes the dialog

#include "generator/compose/TGenerationOptions.h"
#include "ui/windows/DesignedDialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace korvellin::ui {

class TfrmConfigure : public DesignedDialog {
    Q_OBJECT

public:
    explicit TfrmConfigure(QWidget* parent);

    TGenerationOptions options() const;

private:
    void createOptions();
    void createNotice();

    // The Dethek line repeats the secret name, so it is offered only with secret
    // names; turning them on again leaves it off until asked for.
    void CheckBox1Click(bool checked);

    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

} // namespace korvellin::ui
