/*
 * A dialog made wholly from its form, which it deletes itself.
 */
#include "app/ExportType.h"

#include "ui_ExportType.h"

ExportType::ExportType(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ExportType)
{
    ui->setupUi(this);
}

ExportType::~ExportType()
{
    delete ui;
}
