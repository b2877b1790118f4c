// A recording file (HDF5) opened by the reader, read in ranges, and imported by the store worker
// as the LVRT page's import does.
#include "store/Hdf5Reader.h"
#include "store/LvrtStoreWorker.h"
#include "store/PqEvent.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzSupport::writeInput(data, size, QStringLiteral(".h5"));
    {
        Hdf5Reader reader;
        if (reader.open(path)) {
            QString start;
            reader.readStartTime(start);
            QList<float> values;
            int count = 0;
            reader.readFrequency(values, count);
            const qint64 raw = reader.rawSamples();
            reader.readRawRange(0, qMin<qint64>(raw, 4096), values);
            reader.readRawRange(qMax<qint64>(0, raw - 100), raw + 100, values);
            const qint64 rms = reader.rmsSamples();
            reader.readRmsRange(0, qMin<qint64>(rms, 4096), values);
            reader.readRawL1Rows(0, 64, values);
            reader.readRmsL1Rows(0, 64, values);
            QList<PqEvent> events;
            reader.readEvents(events);
        }
    }
    LvrtStoreWorker worker;
    worker.PyramidsOnly(12800);
    worker.importFromH5(path);
    return 0;
}
