/*
 * Saves a table model or a ready text to disk in the system encoding, leaving the replacement of
 * an older file to the platform helpers. The interactive command only picks the path and shows the
 * outcome; exportTableToCsv does the writing and passes failures back through reason.
 */
#include "viewers/TableCsvExport.h"

#include "platform/ReplacedFile.h"
#include "platform/ReplacingFile.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringEncoder>
#include <QTextStream>

bool exportTableToCsv(const QAbstractItemModel* table, const QString& path, QString* reason)
{
    ReplacingFile file(path);
    if (!file.open(reason, QIODevice::Text))
        return false;
    QTextStream stream(file.device());
    stream.setEncoding(QStringConverter::System);
    const int columns = table->columnCount();
    for (int c = 0; c < columns; ++c) {
        const QVariant header = table->headerData(c, Qt::Horizontal);
        if (header.isValid())
            stream << header.toString() << ',';
    }
    // The file was opened with the Text flag, so the device turns this into the platform's own
    // line ending.
    stream << '\n';
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            const QVariant value = table->data(table->index(r, c));
            QString cell = value.isValid() ? value.toString() : QStringLiteral("0.0");
            // No quoting is used, so separators inside a cell have to go: "1,5" is written as
            // "1_5" and stays one field.
            cell.remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).replace(QLatin1Char(','), QLatin1Char('_'));
            stream << cell << ',';
        }
        stream << '\n';
    }
    // The stream buffers its output. Without this flush the last rows could still be in memory
    // when commit closes the replacement.
    stream.flush();
    return file.commit(reason);
}

bool writeLocalText(const QString& path, const QString& text, QString* reason)
{
    QStringEncoder encode(QStringConverter::System);
    return ReplacedFile::writeText(path, encode(text), reason);
}

void exportTableAsCsv(QWidget* parent, const QAbstractItemModel* table, const QString& proposed)
{
    const char* context = "UiInput";
    const QString path = QFileDialog::getSaveFileName(parent, QCoreApplication::translate(context, "Save File"), proposed,
                                                      QCoreApplication::translate(context, "file (*.csv)"));
    if (path.isEmpty())
        return;
    QString reason;
    const bool ok = exportTableToCsv(table, path, &reason);
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate(context, "Export"),
                    ok ? QCoreApplication::translate(context, "Success!")
                       : QCoreApplication::translate(context, "Failed!") + QLatin1Char('\n') + reason,
                    QMessageBox::Ok);
    box.exec();
}
