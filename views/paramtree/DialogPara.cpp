/*
 * Edits a parameter's name, function text and curve colour, which come in through setPara and go
 * out through getPara as three strings. The colour is kept in m_colour and changed only by
 * showColour, so the button and the result agree. Each change of the name runs updateOk, which
 * enables or disables OK.
 */
#include "views/paramtree/DialogPara.h"

#include "views/paramtree/ParamTreeXml.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "ui_DialogPara.h"

DialogPara::DialogPara(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogPara)
{
    // Also connects the on_..._... slots by object name, so renaming a slot or its widget breaks
    // the link without a compile error.
    ui->setupUi(this);
    label = ui->label;
    lineEdit = ui->lineEdit;
    label_3 = ui->label_3;
    lineEdit_2 = ui->lineEdit_2;
    btnColor = ui->btnColor;
    buttonBox = ui->buttonBox;

    lineEdit->setValidator(new QRegularExpressionValidator(ParamTreeXml::namePattern(), lineEdit));
    lineEdit->setToolTip(tr("Starts with a non-digit, up to 12 characters"));
    btnColor->setToolTip(tr("Please select the curve color"));
    showColour(QColor(0, 255, 0));

    // An empty name could not be written to the tree's file.
    connect(lineEdit, &QLineEdit::textChanged, this, &DialogPara::updateOk);
    // The empty field has not sent textChanged yet, so OK is disabled by this direct call.
    updateOk();
}

QStringList DialogPara::getPara() const
{
    return {lineEdit->text(), lineEdit_2->text(), ParamTreeXml::colourText(m_colour)};
}

void DialogPara::setPara(const QStringList& para)
{
    // A missing entry reads as an empty string, and setting the text updates OK through
    // textChanged.
    lineEdit->setText(para.value(0));
    lineEdit_2->setText(para.value(1));
    const QColor colour = ParamTreeXml::colourFromText(para.value(2));
    showColour(colour.isValid() ? colour : QColor(Qt::black));
}

void DialogPara::on_btnColor_clicked()
{
    const QColor chosen = QColorDialog::getColor(Qt::green, this, tr("Please select the curve color"),
                                                 QColorDialog::ShowAlphaChannel);
    // Cancelling gives an invalid colour and keeps the present one. The new colour is built from
    // red, green and blue only, so a chosen transparency is dropped.
    if (chosen.isValid())
        showColour(QColor(chosen.red(), chosen.green(), chosen.blue()));
}

void DialogPara::on_buttonBox_accepted()
{
}

DialogPara::~DialogPara()
{
    delete ui;
}

// The button is the colour's swatch and names it, in dark letters on a light colour and light ones
// on a dark colour.
void DialogPara::showColour(const QColor& colour)
{
    m_colour = colour;
    // Weighted brightness from 0 to 255: pure green gives about 150 and gets black text, pure blue
    // about 29 and gets white.
    const bool light = 0.299 * colour.red() + 0.587 * colour.green() + 0.114 * colour.blue() > 128;
    btnColor->setText(colour.name());
    btnColor->setStyleSheet(QStringLiteral("background-color:rgb(%0,%1,%2); color:%3;")
                                .arg(colour.red())
                                .arg(colour.green())
                                .arg(colour.blue())
                                .arg(light ? QStringLiteral("black") : QStringLiteral("white")));
}

void DialogPara::updateOk()
{
    const QValidator* validator = lineEdit->validator();
    // validate() takes the text and position by reference and may change them, so it works on
    // copies.
    QString text = lineEdit->text();
    int pos = 0;
    const bool acceptable = validator && validator->validate(text, pos) == QValidator::Acceptable;
    if (QPushButton* ok = buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(acceptable);
}
