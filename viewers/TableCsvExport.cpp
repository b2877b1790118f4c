#include "viewers/TableCsvExport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTableWidget>
#include <QTextStream>

bool exportTableToCsv(QTableWidget* table, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QString text;
    for (int c = 0; c < table->columnCount(); ++c)
        if (const QTableWidgetItem* header = table->horizontalHeaderItem(c))
            text += header->text() + QLatin1Char(',');
    text += QLatin1Char('\n');
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            QString cell = item ? item->text() : QStringLiteral("0.0");
            cell.remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).replace(QLatin1Char(','), QLatin1Char('_'));
            text += cell + QLatin1Char(',');
        }
        text += QLatin1Char('\n');
    }
    return writeLocalText(file, text);
}

bool writeLocalText(QFile& file, const QString& text)
{
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::System);
    stream << text;
    stream.flush();
    file.close();
    return file.error() == QFileDevice::NoError;
}

void exportTableAsCsv(QWidget* parent, QTableWidget* table, const QString& proposed)
{
    const char* context = "UiInput";
    const QString path = QFileDialog::getSaveFileName(parent, QCoreApplication::translate(context, "Save File"), proposed,
                                                      QCoreApplication::translate(context, "file (*.csv)"));
    if (path.isEmpty())
        return;
    const bool ok = exportTableToCsv(table, path);
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate(context, "Export"),
                    ok ? QCoreApplication::translate(context, "Success!") : QCoreApplication::translate(context, "Failed!"),
                    QMessageBox::Ok);
    box.exec();
}
