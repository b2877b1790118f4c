// A sample store chosen with "Load data" on the fast pages: checked and opened for browsing as a
// saved file, then read as the pages' loaders and the Z512 page's RMS rows read it, its min/max
// summary built and read, and the zoom rule asked for its first ranges.
#include "tests/fuzz/FuzzSupport.h"
#include "ui/test/fast/store/RangeCache.h"
#include "ui/test/fast/store/SampleRangeQuery.h"
#include "ui/test/fast/store/SampleStoreView.h"
#include "ui/test/fast/store/SampleSummary.h"

#include <cstdint>
#include <cstdlib>

namespace {

void readRange(const QString& path, double lower, double upper, int rowBound)
{
    const qint64 step = SampleRangeQuery::step(lower, upper, rowBound);
    const SampleRangeQuery::Result rows = SampleRangeQuery::read(path, lower, upper, step, rowBound);
    if (rows.xData.size() > SampleRangeQuery::maxRows(rowBound) || rows.yData.size() != SampleRangeQuery::kValueLists)
        std::abort();
    for (const QList<double>& values : rows.yData) {
        if (values.size() != rows.xData.size())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzSupport::writeInput(data, size, QStringLiteral(".db"));
    SampleStoreView view;
    if (!view.open(path, SampleStoreView::SavedStore))
        return 0;
    const double count = double(view.sampleCount());
    for (int rowBound : {50000, 5000, 7}) {
        readRange(view.readPath(), 0, 19200, rowBound);
        readRange(view.readPath(), -1e18, 1e18, rowBound);
        readRange(view.readPath(), 0, count, rowBound);
    }
    view.readRms(0, 1e6);
    SampleSummary summary(FuzzSupport::freshFolder(QStringLiteral("summary")) + QStringLiteral("/summary.db"));
    if (summary.build(view.readPath())) {
        for (int level = 0; level < SampleSummary::kLevels; ++level) {
            const SampleSummary::Envelope e = summary.readEnvelope(-1e18, 1e18, level);
            if (e.yData.size() != SampleRangeQuery::kValueLists || e.yData.at(0).size() != e.xData.size())
                std::abort();
        }
    }
    RangeCache cache;
    cache.attach(view.sampleCount());
    cache.onRangeChange(0, 9600);
    cache.onRangeChange(-1e300, 1e300);
    return 0;
}
