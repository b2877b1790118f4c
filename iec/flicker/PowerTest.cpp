#include "iec/flicker/PowerTest.h"

#include "app/services/OutputDirectory.h"
#include "iec/flicker/FlickerCommands.h"
#include "platform/ReplacedFile.h"
#include "ui_PowerTest.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringEncoder>
#include <QTableWidget>

PowerTest::PowerTest(QWidget* parent)
    : QWidget(parent)
{
    flicker.setUp(this);
}

PowerTest::~PowerTest() = default;

void PowerTest::send(const QString& line)
{
    if (line.isEmpty())
        return;
    qDebug().noquote() << line.trimmed();
    emit sendCmdS(line);
}

void PowerTest::on_RatedFrequency_currentTextChanged(const QString& text)
{
    send(FlickerCommands::frequency(text));
}

void PowerTest::on_RatedFrequency_2_currentTextChanged(const QString& text)
{
    send(FlickerCommands::trace(text));
}

void PowerTest::on_iplineEdit_2_textChanged(const QString& text)
{
    send(flicker.timerLine(text));
}

void PowerTest::on_START_clicked()
{
    send(FlickerCommands::start());
}

void PowerTest::on_STOP_clicked()
{
    send(FlickerCommands::stop());
}

void PowerTest::on_RESET_clicked()
{
    send(FlickerCommands::reset());
}

void PowerTest::on_pushButton_clicked()
{
    send(FlickerCommands::lengthQuery());
}

void PowerTest::on_pushButton_3_clicked()
{
}

void PowerTest::on_pushButton_2_clicked()
{
    const QString proposed = OutputDirectory::instance().filePath(
        tr("powertest") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss")));
    QString fileName = QFileDialog::getSaveFileName(this, tr("Save File"), proposed, tr("file (*.csv)"));
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".csv");
    QString reason;
    const bool ok = exportTableCsv(flicker.table(), fileName, &reason);
    QMessageBox::information(nullptr, tr("Export"), ok ? tr("Success!") : tr("Failed!") + QLatin1Char('\n') + reason,
                             QMessageBox::Ok);
}

bool PowerTest::exportTableCsv(QTableWidget* table, const QString& fileName, QString* reason)
{
    if (!table)
        return false;
    QString text;
    for (int c = 0; c < table->columnCount(); ++c)
        if (QTableWidgetItem* head = table->horizontalHeaderItem(c))
            text += head->text() + QLatin1Char(',');
    text += QLatin1Char('\n');
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            QString value = item ? item->text() : QStringLiteral("0.0");
            value.remove(QLatin1Char('\n'));
            value.replace(QLatin1Char(','), QLatin1Char('_'));
            text += value + QLatin1Char(',');
        }
        text += QLatin1Char('\n');
    }
    QStringEncoder encode(QStringConverter::System);
    return ReplacedFile::writeText(fileName, encode(text), reason);
}
