/*
 * Builds one range command from the tick boxes of a Designer form and hands it on as a signal. The
 * boxes are looked up by object name, composed of the unit number and a range suffix, so the
 * tables below have to match the names in the form. OK checks that a unit is ticked and then
 * builds the line. An empty line means an incomplete choice: a message appears and the dialog
 * stays open. A complete line is emitted first, and the dialog is accepted after that.
 */
#include "settings/Configure.h"

#include "ui_Configure.h"

#include <QCheckBox>
#include <QDebug>
#include <QMessageBox>

namespace {
// The boxes of unit n in the order in which their ranges stand in the command (200 mA before
// 500 mA, although the dialog shows 500 mA first).
const char* const kCurrentBoxes[] = {"A50", "A20", "A10", "A5", "A2", "A1", "A200M", "A500M"};
// Entry r belongs to entry r of the box table above, so both have to be reordered together. The
// comma is part of the token, which lets ranges be appended without a separator check.
const char* const kCurrentTokens[] = {"50A,", "20A,", "10A,", "5A,", "2A,", "1A,", "200mA,", "500mA,"};
const char* const kVoltageBoxes[] = {"V1000", "V600", "V300", "V150", "V100", "V60", "V30", "V15"};
const char* const kVoltageTokens[] = {"1000V,", "600V,", "300V,", "150V,", "100V,", "60V,", "30V,", "15V,"};
constexpr int kUnits = 6;
}

Configure::Configure(QWidget* parent)
    : QDialog(parent)
{
    ui = new Ui::Configure;
    ui->setupUi(this);
    // Closing this dialog as the last visible window must not end the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowModality(Qt::ApplicationModal);
}

Configure::~Configure()
{
    delete ui;
}

bool Configure::anyUnitTicked() const
{
    for (int n = 1; n <= kUnits; ++n) {
        if (findChild<QCheckBox*>(QStringLiteral("E%1").arg(n))->isChecked())
            return true;
    }
    return false;
}

QString Configure::configurationLine() const
{
    QString command;
    // Unit 1 with A50, A20 and V1000 ticked gives ":INPUT:CURRENT:CONFIG:ELEMENT1
    // 50A,20A;:INPUT:VOLTAGE:CONFIG:ELEMENT1 1000V" plus CR LF.
    for (bool current : {true, false}) {
        for (int n = 1; n <= kUnits; ++n) {
            if (!findChild<QCheckBox*>(QStringLiteral("E%1").arg(n))->isChecked())
                continue;
            const QString header = (current ? QStringLiteral(":INPUT:CURRENT:CONFIG:ELEMENT%1 ")
                                            : QStringLiteral(":INPUT:VOLTAGE:CONFIG:ELEMENT%1 "))
                                       .arg(n);
            QString unit = header;
            for (int r = 0; r < 8; ++r) {
                const QString box = QStringLiteral("E%1").arg(n) + QLatin1String(current ? kCurrentBoxes[r] : kVoltageBoxes[r]);
                if (findChild<QCheckBox*>(box)->isChecked())
                    unit += QLatin1String(current ? kCurrentTokens[r] : kVoltageTokens[r]);
            }
            // One ticked unit without a range discards the whole line, including units already
            // added.
            if (unit == header)
                return QString();
            unit.chop(1);
            command += unit + QLatin1Char(';');
        }
    }
    // Removes the last semicolon; on an empty string chop() does nothing, so no ticked unit still
    // yields an empty result.
    command.chop(1);
    return command.isEmpty() ? QString() : command + QStringLiteral("\r\n");
}

// Nothing goes out for a unit without a voltage or current range, nor without any unit: the
// analyser would take an empty line for a configuration.
void Configure::onOk()
{
    if (!anyUnitTicked()) {
        QMessageBox::information(this, tr("Prompt"), tr("Please select at least one unit in the settings"));
        return;
    }
    const QString command = configurationLine();
    if (command.isEmpty()) {
        msgShow();
        return;
    }
    qDebug().noquote() << "Configure:" << command.trimmed();
    emit sendCmdS(command);
    accept();
}

void Configure::msgShow()
{
    QMessageBox::information(this, tr("Prompt"),
                             tr("Please select at least one voltage and current range for each unit in the settings"));
}

void Configure::on_btnOk_clicked()
{
    onOk();
}

void Configure::on_btnCancel_clicked()
{
    reject();
}
