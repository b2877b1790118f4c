#pragma once

#include "settings/ElementFormControls.h"

#include <QWidget>

namespace Ui {
class frmsetA;
}

// The settings form of the T573 analyser (model "T573A1", up to six elements, the averaging count
// from a list). It behaves as the T537 form, through the same engine told its six elements: each
// change the user makes becomes a command line on sendCmdS, and the analyser's replies come back
// through ConnectInfo.
class frmsetA : public QWidget
{
    Q_OBJECT
public:
    explicit frmsetA(QWidget* parent = nullptr);
    ~frmsetA() override;

    Ui::frmsetA* ui = nullptr;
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
    void on_switchHold_clicked(bool checked);
    void on_switchScaling_clicked(bool checked);
    void on_switchMaxHold_clicked(bool checked);
    void on_cmbLineTp_textActivated(QString arg1);
    void on_switchfilterL_toggled(bool checked);
    void on_switchfilterF_toggled(bool checked);
    void on_spinF_valueChanged(double arg1);
    void on_spinFL_valueChanged(double arg1);
    void on_pushButton_clicked();
    void on_cmbthdM_textActivated(QString arg1);
    void on_cmbthdS_textActivated(QString arg1);
    void on_pushButton_2_clicked();
    void on_ch0_clicked();
    void onIntTimerEdited();
};
