/*
 * Lays out the extraction choices with their starting values and closes with OK or Cancel. The
 * widgets are created without a parent and become the dialog's children through its layout, so
 * callers must read them while the dialog still exists.
 */
#include "ui/test/shared/DlgSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

DlgSet::DlgSet(QWidget* parent)
    : QDialog(parent)
{
    sampling = new QComboBox;
    // The first entry of each combo box is preselected: no thinning here, and 50Hz below. Callers
    // that read the index depend on the order of the entries.
    sampling->addItems({tr("Off    (12800/s)"), tr(" 8pts    (1600/s)"), tr("16pts     (800/s)"),
                        tr("32pts     (400/s)"), tr("64pts     (200/s)"), tr("128pts    (100/s)"),
                        tr("256pts     (50/s)"), tr("512pts     (25/s)")});
    baseFrequency = new QComboBox;
    baseFrequency->addItems({QStringLiteral("50Hz"), QStringLiteral("60Hz")});
    // A plain text field without a validator: whoever reads it has to handle text that is no
    // number.
    ratedVoltage = new QLineEdit(QStringLiteral("220"));
    faultHandling = new QCheckBox(tr("Fast sampling"));

    auto* form = new QFormLayout;
    form->addRow(new QLabel(tr("Sampling")), sampling);
    form->addRow(new QLabel(tr("Base frequency")), baseFrequency);
    form->addRow(new QLabel(tr("Rated voltage")), ratedVoltage);
    form->addRow(new QLabel(tr("Fault handling:")), faultHandling);
    form->addRow(new QLabel(tr("Note: Fault handling is based on a voltage change of more than 10%.")));
    auto* row = new QHBoxLayout;
    row->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* box = new QVBoxLayout(this);
    box->addLayout(row);
    box->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}
