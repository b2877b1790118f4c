#include "settings/FrmIntegrateZ512Detail.h"

#include "ui_FrmIntegrateZ512Detail.h"

#include <QLineEdit>

#include <limits>

FrmIntegrateZ512Detail::FrmIntegrateZ512Detail(QWidget* parent)
    : QDialog(parent)
{
    ui = new Ui::FrmIntegrateZ512Detail;
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->chkIntUnified->setToolTip(tr("Unify timer for all elements only; Independent mode is controlled on the main page"));
    for (int row = 0; row < 4; ++row) {
        for (int part = 0; part < 3; ++part)
            connect(edit(row, part), &QLineEdit::editingFinished, this, &FrmIntegrateZ512Detail::onUnifiedTimerEdited);
    }
}

FrmIntegrateZ512Detail::~FrmIntegrateZ512Detail()
{
    delete ui;
}

QLineEdit* FrmIntegrateZ512Detail::edit(int row, int part) const
{
    QLineEdit* const edits[4][3] = {{ui->intTimerH1, ui->intTimerM1, ui->intTimerS1},
                                    {ui->intTimerH2, ui->intTimerM2, ui->intTimerS2},
                                    {ui->intTimerH3, ui->intTimerM3, ui->intTimerS3},
                                    {ui->intTimerH4, ui->intTimerM4, ui->intTimerS4}};
    return edits[row][part];
}

void FrmIntegrateZ512Detail::setRowTimer(int row, int hours, int minutes, int seconds)
{
    if (row < 0 || row > 3)
        return;
    edit(row, 0)->setText(QString::number(hours));
    edit(row, 1)->setText(QString::number(minutes));
    edit(row, 2)->setText(QString::number(seconds));
}

void FrmIntegrateZ512Detail::rowTimer(int row, int& hours, int& minutes, int& seconds) const
{
    hours = minutes = seconds = 0;
    if (row < 0 || row > 3)
        return;
    const auto read = [this, row](int part, int limit) {
        bool ok = false;
        const qlonglong v = edit(row, part)->text().toLongLong(&ok, 10);
        if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return 0;
        return int(qBound(qlonglong(0), v, qlonglong(limit)));
    };
    hours = read(0, 99999);
    minutes = read(1, 59);
    seconds = read(2, 59);
}

void FrmIntegrateZ512Detail::setUnified(bool unified)
{
    {
        const QSignalBlocker blocker(ui->chkIntUnified);
        ui->chkIntUnified->setChecked(unified);
    }
    updateRowEnables();
    if (unified)
        copyRowOne();
}

void FrmIntegrateZ512Detail::updateRowEnables()
{
    const bool free = !ui->chkIntUnified->isChecked();
    for (int row = 1; row < 4; ++row) {
        for (int part = 0; part < 3; ++part)
            edit(row, part)->setEnabled(free);
    }
}

void FrmIntegrateZ512Detail::copyRowOne()
{
    int h = 0;
    int m = 0;
    int s = 0;
    rowTimer(0, h, m, s);
    for (int row = 1; row < 4; ++row)
        setRowTimer(row, h, m, s);
}

void FrmIntegrateZ512Detail::on_chkIntUnified_toggled(bool checked)
{
    updateRowEnables();
    if (checked)
        copyRowOne();
}

void FrmIntegrateZ512Detail::onUnifiedTimerEdited()
{
    if (ui->chkIntUnified->isChecked())
        copyRowOne();
}
