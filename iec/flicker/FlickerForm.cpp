/*
 * Puts the designer form on its owner and turns the interval field's text into a command line,
 * showing a refusal on the field itself.
 */
#include "iec/flicker/FlickerForm.h"

#include "iec/flicker/FlickerCommands.h"
#include "ui_PowerTest.h"

#include <QCoreApplication>
#include <QRegularExpressionValidator>

FlickerForm::FlickerForm()
    : form(std::make_unique<Ui_PowerTest>())
{
}

// Defined here because unique_ptr needs the complete Ui_PowerTest to delete it.
FlickerForm::~FlickerForm() = default;

void FlickerForm::setUp(QWidget* owner)
{
    // Creates the widgets, so it must run before any other member uses them.
    form->setupUi(owner);
    // Typing can only make a number; text set otherwise is still checked before it is sent.
    form->iplineEdit_2->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,5}(\\.[0-9]{0,3})?")), form->iplineEdit_2));
}

QTableWidget* FlickerForm::table() const
{
    return form->DataLog;
}

QString FlickerForm::timerLine(const QString& text)
{
    const QString line = FlickerCommands::timer(text);
    QLineEdit* edit = form->iplineEdit_2;
    // The validator lets unfinished text such as "5." stand, so the mark can appear while typing
    // and goes with the next valid text.
    if (line.isEmpty()) {
        edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #E53935; }"));
        edit->setToolTip(QCoreApplication::translate("PowerTest", "Enter the interval as a number of minutes; it was not sent."));
    } else {
        edit->setStyleSheet(QString());
        edit->setToolTip(QString());
    }
    return line;
}
