#pragma once

#include <QDialog>

namespace Ui {
class Configure;
}

// The range configuration dialog of the T537 and T573 settings forms: for each of six units the
// voltage and current ranges it may use. OK turns the ticks into one command line (the current
// ranges of every ticked unit, then the voltage ranges) and emits it; the dialog never talks to
// the instrument itself. Its ticks are kept between openings.
class Configure : public QDialog
{
    Q_OBJECT
public:
    explicit Configure(QWidget* parent = nullptr);
    ~Configure() override;

    // The command line the ticks make (ended by CR LF), or nothing when a ticked unit lacks a
    // voltage or a current range or no unit is ticked.
    QString configurationLine() const;

signals:
    void sendCmdS(QString cmd);

public slots:
    void onOk();
    void msgShow();

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    bool anyUnitTicked() const;

    Ui::Configure* ui = nullptr;
};
