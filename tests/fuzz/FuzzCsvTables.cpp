// The CSV tables the program loads: the viewer's CSV reader, the data view's tables, the exported
// times of the dip extraction (its imports have targets of their own) and the ride-through pages'
// "Load data" table with its store copy. The first byte picks the viewer's time column and skipped lines; the rest is the file.
#include "analysis/WaveCsvFileReader.h"
#include "instrument/TableCsv.h"
#include "tests/fuzz/FuzzSupport.h"
#include "ui/test/ridethrough/RideThroughCsvTable.h"
#include "ui/test/extraction/session/ExtractionCsv.h"

#include <QTableWidget>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int control = data[0];
    const QString path = FuzzSupport::writeInput(data + 1, size - 1, QStringLiteral(".csv"));

    WaveCsvFileReader reader;
    if (reader.read(path, control % 4, (control / 4) % 3)) {
        if (!(reader.sampleRate > 0))
            std::abort();
    }

    QTableWidget table;
    TableCsv::load(&table, path);

    const QByteArray text = FuzzSupport::bytes(data + 1, size - 1);
    RideThroughCsvTable copy(64 * 1024);
    for (const QByteArray& line : text.split('\n')) {
        qint64 micros = 0;
        ExtractionCsv::exportedTime(QString::fromLocal8Bit(line.split(',').value(0)), micros);
        TableCsv::splitLine(QString::fromUtf8(line));

        double fields[RideThroughCsvTable::kFields];
        int key = 0;
        if (RideThroughCsvTable::parseLine(QString::fromUtf8(line), fields, &key) == RideThroughCsvTable::Line::Ok)
            copy.put(key, fields);
    }
    if (copy.rows.size() > 12 * 64 * 1024)
        std::abort();
    return 0;
}
