// The fault recorder's "Load data" table of raw channels: the whole input is the file. A table is
// either read, with sorted keys the chart can hold and twelve values per key, or refused with a
// reason; nothing in between.
#include "tests/fuzz/FuzzSupport.h"
#include "ui/test/shared/session/CsvTimeKey.h"
#include "ui/test/vodevu/session/VodEvuCsvTable.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = FuzzSupport::bytes(data, size);
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly | QIODevice::Text))
        std::abort();
    VodEvuCsvTable table;
    const bool read = table.read(buffer);
    if (read == table.keys.isEmpty() || (!read && table.error.isEmpty()))
        std::abort();
    for (qsizetype i = 0; i < table.keys.size(); ++i) {
        const double key = table.keys[i];
        if (!(key >= -double(CsvTimeKey::kMaxKey) && key <= double(CsvTimeKey::kMaxKey)))
            std::abort();
        if (i > 0 && key < table.keys[i - 1])
            std::abort();
    }
    for (const QVector<double>& column : table.values)
        if (column.size() != table.keys.size())
            std::abort();
    return 0;
}
