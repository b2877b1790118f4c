#pragma once

#include "viewers/data/CsvFileReader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A harmonic CSV file as the harmonic viewer reads it: the header in the first line, then every
// further line, the last one included. Fields are separated by ","; empty fields are dropped. A
// line whose field count differs from the header's keeps its place as an empty row. Lines are
// bounded as every viewer's (CsvFileReader), and so are the rows: the table holds every cell as
// an item of a few hundred bytes, so no more rows are read than make kMaxCells cells.
class HarmonicCsvFile
{
public:
    static constexpr qint64 kMaxCells = 2000000;

    // Opens the file, reads the header and counts the lines after it; false when the file cannot
    // be opened or is refused (error says why).
    bool open(const QString& path);
    // The rows read, at most rowLimit() of them: fields gets each line's fields (none for a line
    // that does not fit the header). False when a line is refused.
    using Row = std::function<void(qint64 row, const QList<QByteArrayView>& fields)>;
    bool readRows(const Row& row);
    // How many of the counted lines are read, and whether that is all of them.
    qint64 rowLimit() const;
    bool cut() const { return lineCount > rowLimit(); }

    // Everything at once, for a caller that keeps the rows itself; false as open().
    bool read(const QString& path);

    QStringList header;
    qint64 lineCount = 0;
    QList<QStringList> rows; // filled by read(): one entry per line after the header; empty for a line that does not fit
    QString error;

private:
    QString m_path;
};
