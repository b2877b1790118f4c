#include "settings/frmsetT537.h"

#include "settings/FormChildren.h"
#include "ui_frmsetT537.h"

frmsetT537::frmsetT537(QWidget* parent)
    : QWidget(parent)
    , controls(ElementFormKind::t537())
{
    setAttribute(Qt::WA_StyledBackground, true);
    setAttribute(Qt::WA_QuitOnClose, false);
    ui = new Ui::frmsetT537;
    ui->setupUi(this);
    controls.build(this, ui->verticalLayout_3, ui->toolBox);
    FormChildren::fitPlacedLabels(this);
}

frmsetT537::~frmsetT537()
{
    FormChildren::disconnectFromForm(this);
    delete ui;
}

void frmsetT537::ConnectInfo(QString s)
{
    controls.engine.ConnectInfo(s);
}

// The range dialog's and the flicker panel's lines leave through the form.
void frmsetT537::configsend(QString text)
{
    emit sendCmdS(text);
}

void frmsetT537::SetE1V(bool set) { controls.engine.setUnitRanges(1, true, set); }
void frmsetT537::SetE2V(bool set) { controls.engine.setUnitRanges(2, true, set); }
void frmsetT537::SetE3V(bool set) { controls.engine.setUnitRanges(3, true, set); }
void frmsetT537::SetE4V(bool set) { controls.engine.setUnitRanges(4, true, set); }
void frmsetT537::SetE5V(bool set) { controls.engine.setUnitRanges(5, true, set); }
void frmsetT537::SetE6V(bool set) { controls.engine.setUnitRanges(6, true, set); }
void frmsetT537::SetE1A(bool set) { controls.engine.setUnitRanges(1, false, set); }
void frmsetT537::SetE2A(bool set) { controls.engine.setUnitRanges(2, false, set); }
void frmsetT537::SetE3A(bool set) { controls.engine.setUnitRanges(3, false, set); }
void frmsetT537::SetE4A(bool set) { controls.engine.setUnitRanges(4, false, set); }
void frmsetT537::SetE5A(bool set) { controls.engine.setUnitRanges(5, false, set); }
void frmsetT537::SetE6A(bool set) { controls.engine.setUnitRanges(6, false, set); }

void frmsetT537::on_dialU_valueChanged(int value) { controls.engine.voltageDialMoved(value); }
void frmsetT537::on_dialI_valueChanged(int value) { controls.engine.currentDialMoved(value); }
void frmsetT537::on_autoU_stateChanged(int) { controls.engine.autoRangeChanged(true); }
void frmsetT537::on_autoI_stateChanged(int) { controls.engine.autoRangeChanged(false); }
void frmsetT537::on_ch1_toggled(bool checked) { controls.engine.elementPressed(1, checked); }
void frmsetT537::on_ch0_toggled(bool checked) { controls.engine.elementPressed(0, checked); }
void frmsetT537::on_ch2_toggled(bool checked) { controls.engine.elementPressed(2, checked); }
void frmsetT537::on_ch3_toggled(bool checked) { controls.engine.elementPressed(3, checked); }
void frmsetT537::on_ch4_toggled(bool checked) { controls.engine.elementPressed(4, checked); }
void frmsetT537::on_ch5_toggled(bool checked) { controls.engine.elementPressed(5, checked); }
void frmsetT537::on_ch6_toggled(bool checked) { controls.engine.elementPressed(6, checked); }
void frmsetT537::on_ch7_toggled(bool checked) { controls.engine.elementPressed(7, checked); }
void frmsetT537::on_ch8_toggled(bool checked) { controls.engine.elementPressed(8, checked); }
void frmsetT537::on_switchHold_clicked(bool checked) { controls.engine.holdClicked(checked); }
void frmsetT537::on_switchScaling_clicked(bool checked) { controls.engine.scalingClicked(checked); }
void frmsetT537::on_switchMaxHold_clicked(bool checked) { controls.engine.maxHoldClicked(checked); }
void frmsetT537::on_cmbLineTp_textActivated(QString arg1) { controls.engine.wiringChosen(arg1); }
void frmsetT537::on_switchfilterL_toggled(bool checked) { controls.engine.filterSwitched(false, checked); }
void frmsetT537::on_switchfilterF_toggled(bool checked) { controls.engine.filterSwitched(true, checked); }
void frmsetT537::on_spinF_valueChanged(double arg1) { controls.engine.filterValueChanged(true, arg1); }
void frmsetT537::on_pushButton_clicked() { controls.runConfigure(); }
void frmsetT537::on_cmbthdM_textActivated(QString arg1) { controls.engine.harmonicsActivated(true, arg1); }
void frmsetT537::on_cmbthdS_textActivated(QString arg1) { controls.engine.harmonicsActivated(false, arg1); }
void frmsetT537::on_pushButton_2_clicked() { controls.showPowerTest(); }
// The element choice of "All" is made on its toggle.
void frmsetT537::on_ch0_clicked() {}
void frmsetT537::on_spinFL_valueChanged(double arg1) { controls.engine.filterValueChanged(false, arg1); }
void frmsetT537::on_spinAVG_valueChanged(double arg1) { controls.engine.averagingCountChanged(arg1); }
void frmsetT537::onIntTimerEdited() { controls.engine.onIntTimerEdited(); }
