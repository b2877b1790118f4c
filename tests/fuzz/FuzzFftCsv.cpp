// The FFT test page's "Import": a table of a time in ms and twelve channels, read by the shared
// sample-table reader. Every row it hands out lies in the key range and after the row before; a
// file that gives no row always says why.
#include "tests/fuzz/FuzzSupport.h"
#include "ui/test/shared/session/SampleCsvReader.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray text = FuzzSupport::bytes(data, size);
    QBuffer file(&text);
    file.open(QIODevice::ReadOnly);
    SampleCsvReader reader(&file, 4096);
    qint64 previous = -1;
    qint64 rows = 0;
    if (reader.readHeader()) {
        SampleCsvReader::Row row;
        while (reader.next(row)) {
            if (row.key <= previous || !CsvImportLog::keyInRange(double(row.key)))
                std::abort();
            previous = row.key;
            ++rows;
        }
    }
    const CsvImportLog& log = reader.log();
    if (log.rows() != rows || rows + log.skipped() > text.count('\n') + 1)
        std::abort();
    if (rows == 0 && log.message().isEmpty())
        std::abort();
    if ((log.skipped() == 0) != log.message().isEmpty() && rows > 0)
        std::abort();
    return 0;
}
