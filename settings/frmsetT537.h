#pragma once

#include "settings/ElementFormControls.h"

#include <QWidget>

namespace Ui {
class frmsetT537;
}

// The settings form of the T537 analyser (model "T537C1", up to eight elements). Each change the
// user makes becomes a command line on sendCmdS, which the instrument page writes; the analyser's
// replies come back through ConnectInfo into the controls, the range dialog and the flicker
// panel's result table. What it does it does through the engine it shares with the T573 form.
class frmsetT537 : public QWidget
{
    Q_OBJECT
public:
    explicit frmsetT537(QWidget* parent = nullptr);
    ~frmsetT537() override;

    Ui::frmsetT537* ui = nullptr;
    ElementFormControls controls;

signals:
    void sendCmdS(QString cmd);

public slots:
    void ConnectInfo(QString s);
    void configsend(QString text);
    void SetE1V(bool set);
    void SetE2V(bool set);
    void SetE3V(bool set);
    void SetE4V(bool set);
    void SetE5V(bool set);
    void SetE6V(bool set);
    void SetE1A(bool set);
    void SetE2A(bool set);
    void SetE3A(bool set);
    void SetE4A(bool set);
    void SetE5A(bool set);
    void SetE6A(bool set);

private slots:
    void on_dialU_valueChanged(int value);
    void on_dialI_valueChanged(int value);
    void on_autoU_stateChanged(int arg1);
    void on_autoI_stateChanged(int arg1);
    void on_ch1_toggled(bool checked);
    void on_ch0_toggled(bool checked);
    void on_ch2_toggled(bool checked);
    void on_ch3_toggled(bool checked);
    void on_ch4_toggled(bool checked);
    void on_ch5_toggled(bool checked);
    void on_ch6_toggled(bool checked);
    void on_ch7_toggled(bool checked);
    void on_ch8_toggled(bool checked);
    void on_switchHold_clicked(bool checked);
    void on_switchScaling_clicked(bool checked);
    void on_switchMaxHold_clicked(bool checked);
    void on_cmbLineTp_textActivated(QString arg1);
    void on_switchfilterL_toggled(bool checked);
    void on_switchfilterF_toggled(bool checked);
    void on_spinF_valueChanged(double arg1);
    void on_pushButton_clicked();
    void on_cmbthdM_textActivated(QString arg1);
    void on_cmbthdS_textActivated(QString arg1);
    void on_pushButton_2_clicked();
    void on_ch0_clicked();
    void on_spinFL_valueChanged(double arg1);
    void on_spinAVG_valueChanged(double arg1);
    void onIntTimerEdited();
};
