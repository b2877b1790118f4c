#include "views/paramtree/DialogPara.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
QLabel* makeLabel(const QString& name, const QString& text, int pointSize, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}
}

DialogPara::DialogPara(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("DialogPara");
    setWindowTitle(tr("Dialog"));
    resize(264, 264);

    QLabel* heading = makeLabel("label_2", tr("Para_edit"), 11, this);
    QFont underlined = heading->font();
    underlined.setUnderline(true);
    heading->setFont(underlined);
    label = makeLabel("label", tr("Name"), 10, this);
    lineEdit = new QLineEdit(this);
    lineEdit->setObjectName("lineEdit");
    label_3 = makeLabel("label_3", tr("SCPI"), 10, this);
    lineEdit_2 = new QLineEdit(this);
    lineEdit_2->setObjectName("lineEdit_2");
    QLabel* colourLabel = makeLabel("label_4", tr("Color"), 10, this);
    btnColor = new QPushButton(this);
    btnColor->setObjectName("btnColor");
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName("buttonBox");

    auto* grid = new QGridLayout;
    grid->addWidget(label, 0, 0);
    grid->addWidget(lineEdit, 0, 1);
    grid->addWidget(label_3, 1, 0);
    grid->addWidget(lineEdit_2, 1, 1);
    grid->addWidget(colourLabel, 2, 0);
    grid->addWidget(btnColor, 2, 1);
    auto* box = new QVBoxLayout(this);
    box->addWidget(heading);
    box->addLayout(grid);
    box->addStretch();
    box->addWidget(buttonBox);

    lineEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[一-龥A-Za-z][一-龥A-Za-z0-9-]{0,11}")), lineEdit));
    lineEdit->setToolTip(tr("Starts with a non-digit, up to 12 characters"));
    showColour(QColor(0, 255, 0));

    connect(btnColor, &QPushButton::clicked, this, &DialogPara::on_btnColor_clicked);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DialogPara::on_buttonBox_accepted);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // An empty name could not be written to the tree's file.
    connect(lineEdit, &QLineEdit::textChanged, this, &DialogPara::updateOk);
    updateOk();
}

QStringList DialogPara::getPara() const
{
    return {lineEdit->text(), lineEdit_2->text(), QString::number(0xff000000u | (m_colour.rgb() & 0xffffffu), 16)};
}

void DialogPara::setPara(const QStringList& para)
{
    lineEdit->setText(para.value(0));
    lineEdit_2->setText(para.value(1));
    bool ok = false;
    const qulonglong value = para.value(2).toULongLong(&ok, 16);
    showColour(ok && value <= 0xffffffffull ? QColor(QRgb(value & 0xffffff)) : QColor(Qt::black));
}

void DialogPara::on_btnColor_clicked()
{
    const QColor chosen = QColorDialog::getColor(Qt::green, this, tr("Please select the curve color"),
                                                 QColorDialog::ShowAlphaChannel);
    if (chosen.isValid())
        showColour(QColor(chosen.red(), chosen.green(), chosen.blue()));
}

void DialogPara::on_buttonBox_accepted()
{
}

void DialogPara::showColour(const QColor& colour)
{
    m_colour = colour;
    btnColor->setStyleSheet(
        QStringLiteral("background-color:rgb(%0,%1,%2);").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
}

void DialogPara::updateOk()
{
    const QValidator* validator = lineEdit->validator();
    QString text = lineEdit->text();
    int pos = 0;
    const bool acceptable = validator && validator->validate(text, pos) == QValidator::Acceptable;
    if (QPushButton* ok = buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(acceptable);
}
