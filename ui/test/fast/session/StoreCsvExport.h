#pragma once

#include <QString>
#include <QStringList>

// Writes rows of a sample store to CSV files as they are stored: a header line, then the y text
// of each row with lower <= x <= upper, in key order. Used by both fast pages' exports; it reads
// the store through a read-only connection of its own, so it may run off the GUI thread.
namespace StoreCsvExport {

struct Options
{
    QString storePath;
    QString table = QStringLiteral("data_points");  // or "rms_points"
    double lower = 0.0;
    double upper = 0.0;
    // Keeps the rows at result positions 0, step, 2·step … (1 keeps every row).
    int step = 1;
    // 0 writes one file; else a file takes this many rows and the next one follows.
    qint64 rowsPerFile = 0;
    // Files are base + ".csv", then base + "-0001.csv", "-0002.csv" …, each starting with the header.
    QString base;
    QString header;
};

struct Result
{
    bool ok = false;
    QString error;       // what failed: the query or a file (with the reason)
    QStringList files;   // the files written; none when the export failed (earlier files stay)
    qint64 rows = 0;     // data rows written
};

Result write(const Options& options);

// The name of part n of a split series (0 is the first file).
QString partPath(const QString& base, int part);

} // namespace StoreCsvExport
