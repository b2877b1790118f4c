#include "settings/frmsetA.h"

#include "settings/FormChildren.h"
#include "ui_frmsetA.h"

frmsetA::frmsetA(QWidget* parent)
    : QWidget(parent)
    , controls(ElementFormKind::t573())
{
    setAttribute(Qt::WA_StyledBackground, true);
    setAttribute(Qt::WA_QuitOnClose, false);
    ui = new Ui::frmsetA;
    ui->setupUi(this);
    controls.build(this, ui->verticalLayout_3, ui->toolBox);
    FormChildren::fitPlacedLabels(this);
}

frmsetA::~frmsetA()
{
    FormChildren::disconnectFromForm(this);
    delete ui;
}

void frmsetA::ConnectInfo(QString s)
{
    controls.engine.ConnectInfo(s);
}

// The range dialog's and the flicker panel's lines leave through the form.
void frmsetA::configsend(QString text)
{
    emit sendCmdS(text);
}

void frmsetA::SetE1V(bool set) { controls.engine.setUnitRanges(1, true, set); }
void frmsetA::SetE2V(bool set) { controls.engine.setUnitRanges(2, true, set); }
void frmsetA::SetE3V(bool set) { controls.engine.setUnitRanges(3, true, set); }
void frmsetA::SetE4V(bool set) { controls.engine.setUnitRanges(4, true, set); }
void frmsetA::SetE5V(bool set) { controls.engine.setUnitRanges(5, true, set); }
void frmsetA::SetE6V(bool set) { controls.engine.setUnitRanges(6, true, set); }
void frmsetA::SetE1A(bool set) { controls.engine.setUnitRanges(1, false, set); }
void frmsetA::SetE2A(bool set) { controls.engine.setUnitRanges(2, false, set); }
void frmsetA::SetE3A(bool set) { controls.engine.setUnitRanges(3, false, set); }
void frmsetA::SetE4A(bool set) { controls.engine.setUnitRanges(4, false, set); }
void frmsetA::SetE5A(bool set) { controls.engine.setUnitRanges(5, false, set); }
void frmsetA::SetE6A(bool set) { controls.engine.setUnitRanges(6, false, set); }

void frmsetA::on_dialU_valueChanged(int value) { controls.engine.voltageDialMoved(value); }
void frmsetA::on_dialI_valueChanged(int value) { controls.engine.currentDialMoved(value); }
void frmsetA::on_autoU_stateChanged(int) { controls.engine.autoRangeChanged(true); }
void frmsetA::on_autoI_stateChanged(int) { controls.engine.autoRangeChanged(false); }
void frmsetA::on_ch1_toggled(bool checked) { controls.engine.elementPressed(1, checked); }
void frmsetA::on_ch0_toggled(bool checked) { controls.engine.elementPressed(0, checked); }
void frmsetA::on_ch2_toggled(bool checked) { controls.engine.elementPressed(2, checked); }
void frmsetA::on_ch3_toggled(bool checked) { controls.engine.elementPressed(3, checked); }
void frmsetA::on_ch4_toggled(bool checked) { controls.engine.elementPressed(4, checked); }
void frmsetA::on_ch5_toggled(bool checked) { controls.engine.elementPressed(5, checked); }
void frmsetA::on_ch6_toggled(bool checked) { controls.engine.elementPressed(6, checked); }
void frmsetA::on_switchHold_clicked(bool checked) { controls.engine.holdClicked(checked); }
void frmsetA::on_switchScaling_clicked(bool checked) { controls.engine.scalingClicked(checked); }
void frmsetA::on_switchMaxHold_clicked(bool checked) { controls.engine.maxHoldClicked(checked); }
void frmsetA::on_cmbLineTp_textActivated(QString arg1) { controls.engine.wiringChosen(arg1); }
void frmsetA::on_switchfilterL_toggled(bool checked) { controls.engine.filterSwitched(false, checked); }
void frmsetA::on_switchfilterF_toggled(bool checked) { controls.engine.filterSwitched(true, checked); }
void frmsetA::on_spinF_valueChanged(double arg1) { controls.engine.filterValueChanged(true, arg1); }
void frmsetA::on_spinFL_valueChanged(double arg1) { controls.engine.filterValueChanged(false, arg1); }
void frmsetA::on_pushButton_clicked() { controls.runConfigure(); }
void frmsetA::on_cmbthdM_textActivated(QString arg1) { controls.engine.harmonicsActivated(true, arg1); }
void frmsetA::on_cmbthdS_textActivated(QString arg1) { controls.engine.harmonicsActivated(false, arg1); }
void frmsetA::on_pushButton_2_clicked() { controls.showPowerTest(); }
// The element choice of "All" is made on its toggle.
void frmsetA::on_ch0_clicked() {}
void frmsetA::onIntTimerEdited() { controls.engine.onIntTimerEdited(); }
