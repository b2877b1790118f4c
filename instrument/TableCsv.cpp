#include "instrument/TableCsv.h"

#include "platform/ReplacedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTableWidget>
#include <QTextStream>

namespace {
QString quoted(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString t = text;
    t.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}
}

QString TableCsv::joinLine(const QStringList& fields)
{
    QString line;
    for (const QString& f : fields)
        line += quoted(f) + QLatin1Char(',');
    return line + QLatin1Char('\n');
}

QStringList TableCsv::splitLine(const QString& line)
{
    QStringList out;
    QString field;
    bool inQuotes = false;
    bool any = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        any = true;
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            inQuotes = true;
        } else if (c == QLatin1Char(',')) {
            out << field;
            field.clear();
            any = false;
        } else {
            field += c;
        }
    }
    if (any)
        out << field;
    return out;
}

bool TableCsv::save(const QTableWidget* table, const QString& path, QString* reason)
{
    QString text;
    QStringList header;
    for (int c = 0; c < table->columnCount(); ++c) {
        if (const QTableWidgetItem* item = table->horizontalHeaderItem(c))
            header << item->text();
    }
    text += joinLine(header);
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList fields;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            fields << (item ? item->text() : QString());
        }
        text += joinLine(fields);
    }
    return ReplacedFile::writeBytes(path, text.toUtf8(), reason);
}

bool TableCsv::load(QTableWidget* table, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    // A quoted field may hold line breaks: read whole records.
    const auto readRecord = [&in]() {
        QString record = in.readLine();
        while (record.count(QLatin1Char('"')) % 2 == 1 && !in.atEnd())
            record += QLatin1Char('\n') + in.readLine();
        return record;
    };
    table->setRowCount(0);
    if (in.atEnd())
        return true;
    const QStringList header = splitLine(readRecord());
    table->setColumnCount(int(header.size()));
    int rows = 0;
    while (!in.atEnd()) {
        const QStringList fields = splitLine(readRecord());
        const int row = table->rowCount();
        table->insertRow(row);
        for (int c = 0; c < fields.size() && c < table->columnCount(); ++c) {
            if (!fields.at(c).isEmpty())
                table->setItem(row, c, new QTableWidgetItem(fields.at(c)));
        }
        if (++rows % 100000 == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}
