// The dip-extraction page's "Import": the file's first line that is not blank decides whether it
// is the page's own export (date-time rows of derived curves, as many fields as the header names)
// or a table of raw channels; both are read as the page reads them. Rows come out in time order
// within the key range, and a file that gives no row always says why.
#include "tests/fuzz/FuzzSupport.h"
#include "ui/test/extraction/session/ExtractionCsv.h"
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
    QByteArray header;
    QByteArray line;
    qint64 previous = -1;
    qint64 rows = 0;
    const auto check = [&](qint64 key) {
        if (key <= previous || !CsvImportLog::keyInRange(double(key)))
            std::abort();
        previous = key;
        ++rows;
    };
    if (reader.readHeader(&header) && reader.nextLine(line)) {
        qint64 origin = 0;
        if (ExtractionCsv::isExportedLine(line, origin)) {
            const int fieldCount = int(header.trimmed().split(',').size());
            QList<QByteArray> fields;
            qint64 key = 0;
            do {
                if (ExtractionCsv::exportedRow(line, fieldCount, origin, reader.lineNumber(), reader.log(), key, fields)) {
                    check(key);
                    if (fields.size() < fieldCount)
                        std::abort();
                }
            } while (reader.nextLine(line));
        } else {
            SampleCsvReader::Row row;
            if (reader.readRow(line, row))
                check(row.key);
            while (reader.next(row))
                check(row.key);
        }
    }
    if (reader.log().rows() != rows || (rows == 0 && reader.log().message().isEmpty()))
        std::abort();
    return 0;
}
