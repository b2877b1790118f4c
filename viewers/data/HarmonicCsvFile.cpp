/*
 * Reads a file in two passes: open() takes the header and the line count, then readRows() opens
 * the same path again, passes over the header line and hands out the rest line by line. open()
 * must come first, since readRows() relies on its path, header and count. read() runs both and
 * keeps the fields as strings. Each pass leaves the reader's message in error, and an empty
 * message means success.
 */
#include "viewers/data/HarmonicCsvFile.h"

#include <algorithm>

bool HarmonicCsvFile::open(const QString& path)
{
    m_path = path;
    header.clear();
    lineCount = 0;
    error.clear();
    CsvFileReader reader(path);
    if (reader.open()) {
        header = reader.readHeader(Qt::SkipEmptyParts);
        if (!reader.failed())
            lineCount = reader.countLines();
    }
    error = reader.errorString();
    return error.isEmpty();
}

qint64 HarmonicCsvFile::rowLimit() const
{
    // A header of 4 fields allows 2000000 / 4 = 500000 rows; the max keeps an empty header from
    // dividing by zero.
    return std::min<qint64>(lineCount, kMaxCells / std::max<qint64>(1, header.size()));
}

bool HarmonicCsvFile::readRows(const Row& row)
{
    CsvFileReader reader(m_path);
    QByteArray headerLine;
    if (!reader.open() || !reader.readHeaderLine(&headerLine)) {
        error = reader.errorString();
        return false;
    }
    const qsizetype fields = header.size();
    qint64 index = 0;
    QList<QByteArrayView> parts;
    reader.readLines(rowLimit(), 10000, [&](const QByteArrayView* lines, qsizetype count, qint64) {
        for (qsizetype i = 0; i < count; ++i, ++index) {
            parts.clear();
            const QByteArrayView line = lines[i];
            qsizetype start = 0;
            // Splitting stops one field past the header's count, which is enough to reject an
            // overlong line.
            while (start <= line.size() && parts.size() <= fields) {
                qsizetype comma = line.indexOf(',', start);
                if (comma < 0)
                    comma = line.size();
                if (comma > start)
                    parts.append(line.sliced(start, comma - start));
                // After the last field this is size + 1, which ends the loop.
                start = comma + 1;
            }
            if (parts.size() != fields)
                parts.clear();
            row(index, parts);
        }
        return true;
    });
    error = reader.errorString();
    return error.isEmpty();
}

bool HarmonicCsvFile::read(const QString& path)
{
    rows.clear();
    if (!open(path))
        return false;
    return readRows([this](qint64, const QList<QByteArrayView>& fields) {
        QStringList texts;
        for (const QByteArrayView field : fields)
            texts << QString::fromUtf8(field);
        rows << texts;
    });
}
