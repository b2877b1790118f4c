#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A harmonic CSV file as the harmonic viewer reads it: UTF-8 text, the header in the first line,
// then every further line, the last one included. Fields are separated by ","; empty fields are
// dropped. A line whose field count differs from the header's keeps its place as an empty row.
class HarmonicCsvFile
{
public:
    // False when the file cannot be opened; then nothing is read.
    bool read(const QString& path);

    QStringList header;
    QList<QStringList> rows; // one entry per line after the header; empty for a line that does not fit
};
