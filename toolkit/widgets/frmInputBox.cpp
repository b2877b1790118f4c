/*
 * Runs a small form that keeps the entered text when the user confirms it. on_btnOk_clicked stores
 * the trimmed text before it ends the dialog, so getValue is ready once exec returns; Cancel and
 * the close button leave the stored value as it was.
 */
#include "toolkit/widgets/frmInputBox.h"

#include "ui_frmInputBox.h"

frmInputBox::frmInputBox(QWidget* parent)
    : QDialog(parent), ui(new Ui::frmInputBox)
{
    ui->setupUi(this);
    setUpWindow();
}

frmInputBox::~frmInputBox()
{
    delete ui;
}

void frmInputBox::setUpWindow()
{
    setProperty("Form", true);
    setProperty("CanMove", true);
    setWindowTitle(ui->lab_Title->text());
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    connect(ui->btnMenu_Close, &QPushButton::clicked, this, &frmInputBox::close);
    connect(ui->btnCancel, &QPushButton::clicked, this, &frmInputBox::close);
}

void frmInputBox::setPrompt(const QString& text)
{
    ui->labInfo->setText(text);
}

void frmInputBox::on_btnOk_clicked()
{
    value = ui->txtValue->text().trimmed();
    done(QDialog::Accepted);
}
