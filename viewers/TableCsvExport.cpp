#include "viewers/TableCsvExport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QAbstractItemModel>
#include <QSaveFile>
#include <QTextStream>

bool exportTableToCsv(const QAbstractItemModel* table, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::System);
    const int columns = table->columnCount();
    for (int c = 0; c < columns; ++c) {
        const QVariant header = table->headerData(c, Qt::Horizontal);
        if (header.isValid())
            stream << header.toString() << ',';
    }
    stream << '\n';
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            const QVariant value = table->data(table->index(r, c));
            QString cell = value.isValid() ? value.toString() : QStringLiteral("0.0");
            cell.remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).replace(QLatin1Char(','), QLatin1Char('_'));
            stream << cell << ',';
        }
        stream << '\n';
    }
    stream.flush();
    return stream.status() == QTextStream::Ok && file.commit();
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

void exportTableAsCsv(QWidget* parent, const QAbstractItemModel* table, const QString& proposed)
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
