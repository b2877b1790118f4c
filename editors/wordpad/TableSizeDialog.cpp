/*
 * Builds a small form of two spin boxes and OK and Cancel buttons; the caller runs it with exec()
 * and, once it is accepted, reads the sizes from the public spin boxes.
 */
#include "editors/wordpad/TableSizeDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

TableSizeDialog::TableSizeDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Insert table"));
    setMinimumWidth(250);
    auto* form = new QFormLayout(this);
    // The dialog is the parent of both boxes and deletes them, so their values must be read while
    // it lives.
    rowsSpin = new QSpinBox(this);
    rowsSpin->setObjectName(QStringLiteral("rowsSpin"));
    rowsSpin->setRange(1, 100);
    rowsSpin->setValue(6);
    colsSpin = new QSpinBox(this);
    colsSpin->setObjectName(QStringLiteral("colsSpin"));
    colsSpin->setRange(1, 100);
    colsSpin->setValue(6);
    form->addRow(tr("Rows:"), rowsSpin);
    form->addRow(tr("Columns:"), colsSpin);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}
