#include "store/LevelEnvelope.h"
#include "store/PixelEnvelope.h"
#include "tests/store/recording/PositionedBucket.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

// LevelEnvelope against one PixelEnvelope per series fed the same points one by one, for runs of
// buckets and of values laid out as the pyramid levels and rows lay them (pairs, runs, anywhere),
// with NaN and the infinities where a column starts, inside it, filling it, and filling a series
// (or only its lowest values), in one run or in several.
class TestLevelEnvelope : public QObject
{
    Q_OBJECT

private slots:
    void seriesGetTheirOwnEnvelope_data();
    void seriesGetTheirOwnEnvelope();
    void positionedBucketsAsEachSeriesAlone_data();
    void positionedBucketsAsEachSeriesAlone();
};

namespace {

enum Layout { Pairs, Runs, Anywhere };

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

bool sameList(const QVector<double>& a, const QVector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i]))))
            return false;
    }
    return true;
}

// What series k of envelope got against what own, the series alone, got (at least atLeast
// points): empty when the same.
QString differs(LevelEnvelope& envelope, int k, PixelEnvelope& own, qsizetype atLeast)
{
    QVector<double> keys;
    QVector<double> got;
    QVector<double> ownKeys;
    QVector<double> ownValues;
    envelope.take(k, keys, got);
    own.take(ownKeys, ownValues);
    if (ownKeys.size() < atLeast)
        return QStringLiteral("series %1: %2 points alone, fewer than %3").arg(k).arg(ownKeys.size()).arg(atLeast);
    if (sameList(keys, ownKeys) && sameList(got, ownValues))
        return QString();
    return QStringLiteral("series %1: %2 points against %3").arg(k).arg(keys.size()).arg(ownKeys.size());
}

} // namespace

void TestLevelEnvelope::seriesGetTheirOwnEnvelope_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("buckets");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("oddShare"); // the share of values that are NaN or infinite
    QTest::addColumn<int>("runs");         // the points given in this many runs, one after the other
    QTest::addColumn<bool>("kept");        // fewer points than two a pixel column: every one kept
    QTest::newRow("24 bucket pairs, a few odd values") << 24 << int(Pairs) << true << 6000 << 792 << 0.01 << 1 << false;
    QTest::newRow("12 bucket pairs, many odd values") << 12 << int(Pairs) << true << 6000 << 792 << 0.2 << 1 << false;
    QTest::newRow("7 buckets anywhere (a group and three)") << 7 << int(Anywhere) << true << 3000 << 300 << 0.05 << 1 << false;
    QTest::newRow("12 values in a run") << 12 << int(Runs) << false << 20000 << 792 << 0.02 << 1 << false;
    QTest::newRow("5 values anywhere") << 5 << int(Anywhere) << false << 5000 << 400 << 0.1 << 1 << false;
    QTest::newRow("24 bucket pairs in three runs") << 24 << int(Pairs) << true << 6000 << 792 << 0.02 << 3 << false;
    QTest::newRow("12 values in runs, one point a column") << 12 << int(Runs) << false << 1700 << 792 << 0.05 << 4 << false;
    QTest::newRow("24 bucket pairs, every value odd") << 24 << int(Pairs) << true << 4000 << 700 << 1.0 << 1 << false;
    QTest::newRow("24 bucket pairs, no odd value") << 24 << int(Pairs) << true << 36000 << 792 << 0.0 << 2 << false;
    // Runs that end inside a pixel column: the next run's first column is one the series have open.
    QTest::newRow("24 bucket pairs in five runs") << 24 << int(Pairs) << true << 6000 << 792 << 0.02 << 5 << false;
    QTest::newRow("12 values in seven runs") << 12 << int(Runs) << false << 20000 << 792 << 0.02 << 7 << false;
    QTest::newRow("24 bucket pairs, every point kept") << 24 << int(Pairs) << true << 700 << 792 << 0.05 << 3 << true;
    QTest::newRow("12 values in runs, every point kept") << 12 << int(Runs) << false << 1500 << 792 << 0.05 << 2 << true;
    QTest::newRow("5 values anywhere, every point kept") << 5 << int(Anywhere) << false << 128 << 792 << 0.1 << 1 << true;
}

void TestLevelEnvelope::seriesGetTheirOwnEnvelope()
{
    QFETCH(int, series);
    QFETCH(int, layout);
    QFETCH(bool, buckets);
    QFETCH(int, points);
    QFETCH(int, pixels);
    QFETCH(double, oddShare);
    QFETCH(int, runs);
    QFETCH(bool, kept);

    // Six floats a series as in a level-2 bucket (lowest, highest, two positions), one a series in
    // a run of rows, or a series' values somewhere in a wider point.
    const int stride = layout == Pairs ? 6 * series : layout == Runs ? series + 3 : 3 * series + 1;
    std::vector<int> lows(static_cast<size_t>(series));
    std::vector<int> highs(static_cast<size_t>(series));
    for (int k = 0; k < series; ++k) {
        lows[size_t(k)] = layout == Pairs ? 6 * k : layout == Runs ? k + 2 : 3 * (series - 1 - k) + 1;
        highs[size_t(k)] = layout == Pairs ? lows[size_t(k)] + 1 : layout == Runs ? lows[size_t(k)] : 3 * k;
    }
    if (!buckets)
        highs = lows;

    std::mt19937 random(20261219u + unsigned(series * 131 + points));
    std::uniform_real_distribution<float> level(-50.0f, 50.0f);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    std::uniform_int_distribution<int> oddKind(0, 3);
    const float odd[4] = {kNaN, kInf, -kInf, kNaN};
    std::vector<float> values(size_t(points) * size_t(stride), 0.0f);
    for (int p = 0; p < points; ++p) {
        float* point = values.data() + size_t(p) * size_t(stride);
        for (int k = 0; k < series; ++k) {
            // Series 3 without a finite value in its second half, series 5 without a finite lowest
            // value there; equal values now and then.
            const bool silent = k == 3 && p >= points / 2;
            const bool lowSilent = k == 5 && p >= points / 2;
            float low = std::round(level(random) * 4.0f) / 4.0f;
            float high = low + std::round(share(random) * 8.0) / 4.0f;
            if (silent || lowSilent || share(random) < oddShare)
                low = odd[oddKind(random)];
            if (silent || share(random) < oddShare)
                high = odd[oddKind(random)];
            point[lows[size_t(k)]] = low;
            if (buckets)
                point[highs[size_t(k)]] = high;
        }
    }

    const double firstKey = 1000.0;
    const double keyStep = 1280.0;
    const double from = firstKey - 0.5 * keyStep;
    const double to = firstKey + double(points) * keyStep;
    const qsizetype expected = buckets ? 2 * qsizetype(points) : qsizetype(points);
    LevelEnvelope envelope(from, to, pixels, series, expected);
    // Points enough to be reduced to the pixel columns, or few enough to be kept.
    QCOMPARE(PixelEnvelope(from, to, pixels, expected).reduces(), !kept);
    const int perRun = (points + runs - 1) / runs;
    for (int first = 0; first < points; first += perRun) {
        const int count = std::min(perRun, points - first);
        const float* start = values.data() + size_t(first) * size_t(stride);
        const double key = firstKey + double(first) * keyStep;
        if (buckets)
            envelope.addBucketRun(key, keyStep, count, start, stride, lows.data(), highs.data());
        else
            envelope.addValueRun(key, keyStep, count, start, stride, lows.data());
    }
    for (int k = 0; k < series; ++k) {
        PixelEnvelope own(from, to, pixels, expected);
        for (int p = 0; p < points; ++p) {
            const float* point = values.data() + size_t(p) * size_t(stride);
            const double key = firstKey + double(p) * keyStep;
            if (buckets)
                own.addBucket(key, point[lows[size_t(k)]], point[highs[size_t(k)]]);
            else
                own.add(key, point[lows[size_t(k)]]);
        }
        const QString difference = differs(envelope, k, own, 1);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

void TestLevelEnvelope::positionedBucketsAsEachSeriesAlone_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<bool>("pairs"); // each series' highest right after its lowest, else anywhere
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("runs");
    QTest::newRow("24 series, buckets over two columns") << 24 << true << 792 << 1;
    QTest::newRow("6 series (a group and two), in runs") << 6 << true << 792 << 7;
    QTest::newRow("7 series anywhere, a column a bucket") << 7 << false << 999 << 3;
    QTest::newRow("8 series, runs of buckets in a column") << 8 << true << 79 << 2;
    QTest::newRow("5 series, every point kept") << 5 << true << 1200 << 2;
    // Eight series at a time where the processor has AVX2, four at a time after them.
    QTest::newRow("12 series (eight and four), in runs") << 12 << true << 792 << 3;
    QTest::newRow("9 series anywhere (eight and one)") << 9 << false << 999 << 2;
}

// Buckets of 128 rows whose extremes lie anywhere in them, or outside (none recorded, beyond the
// bucket, beyond it with the low byte of a row in it), with NaN and the infinities among the values
// and a series without a finite value for a while: each series gets what add() gives it for each
// extreme at its row, in row order.
void TestLevelEnvelope::positionedBucketsAsEachSeriesAlone()
{
    QFETCH(int, series);
    QFETCH(bool, pairs);
    QFETCH(int, pixels);
    QFETCH(int, runs);
    constexpr qint64 kBuckets = 1000;
    constexpr qint64 kFactor = 128;
    constexpr qint64 kFirstRow = 5000;
    const int stride = pairs ? 2 * series + 1 : 3 * series;
    const qsizetype rowStride = 2 * series + 2;
    std::vector<int> lows(static_cast<size_t>(series));
    std::vector<int> highs(static_cast<size_t>(series));
    std::vector<int> rowOffsets(static_cast<size_t>(series));
    for (int k = 0; k < series; ++k) {
        lows[size_t(k)] = pairs ? 2 * k + 1 : 3 * (series - 1 - k);
        highs[size_t(k)] = pairs ? lows[size_t(k)] + 1 : 3 * k + 1;
        rowOffsets[size_t(k)] = 2 * (series - 1 - k) + 2;
    }
    std::mt19937 random(20261220u + unsigned(series));
    std::uniform_int_distribution<int> level(-20, 20);
    std::uniform_int_distribution<int> spread(0, 7);
    std::uniform_int_distribution<int> kind(0, 15);
    std::uniform_int_distribution<int> row(0, int(kFactor) - 1);
    std::vector<float> values(size_t(kBuckets) * size_t(stride), 0.0f);
    // Each extreme's row counted from its bucket's first.
    std::vector<quint16> rows(size_t(kBuckets) * size_t(rowStride), 0);
    for (qint64 p = 0; p < kBuckets; ++p) {
        for (int k = 0; k < series; ++k) {
            // Few distinct values, so that extremes tie within a column.
            float low = float(level(random));
            float high = low + float(spread(random));
            switch (kind(random)) {
            case 0: low = kNaN; break;
            case 1: high = kNaN; break;
            case 2: low = high = kNaN; break;
            case 3: high = kInf; break;
            case 4: low = -kInf; break;
            case 5: high = low; break;
            default: break;
            }
            if (k == 2 && p >= 400 && p < 700)
                low = high = kNaN;
            values[size_t(p * stride + lows[size_t(k)])] = low;
            values[size_t(p * stride + highs[size_t(k)])] = high;
            quint16 lowAt = quint16(row(random));
            quint16 highAt = quint16(row(random));
            switch (kind(random)) {
            case 0: lowAt = 0xFFFF; break; // none recorded
            case 1: highAt = quint16(kFactor + 3); break; // beyond the bucket
            case 2: highAt = quint16(lowAt + 256); break; // its low byte that of a row in it
            case 3: highAt = lowAt; break; // both at one row
            default: break;
            }
            rows[size_t(p * rowStride + rowOffsets[size_t(k)])] = lowAt;
            rows[size_t(p * rowStride + rowOffsets[size_t(k)] + 1)] = highAt;
        }
    }
    const double from = double(kFirstRow + 300);
    const double to = double(kFirstRow + kBuckets * kFactor - 500);

    LevelEnvelope envelope(from, to, pixels, series, 2 * kBuckets);
    const qint64 perRun = (kBuckets + runs - 1) / runs;
    for (qint64 p = 0; p < kBuckets; p += perRun) {
        const qint64 count = std::min(perRun, kBuckets - p);
        envelope.addPositionedBuckets(kFirstRow + p * kFactor, kFactor, count, values.data() + p * stride, stride,
                                      lows.data(), highs.data(), rows.data() + p * rowStride, rowStride,
                                      rowOffsets.data());
    }
    for (int k = 0; k < series; ++k) {
        PixelEnvelope own(from, to, pixels, 2 * kBuckets);
        for (qint64 p = 0; p < kBuckets; ++p) {
            const quint16* at = rows.data() + p * rowStride + rowOffsets[size_t(k)];
            const qint64 start = kFirstRow + p * kFactor;
            addPositionedBucket(own, start, kFactor, start + at[0], values[size_t(p * stride + lows[size_t(k)])],
                                start + at[1], values[size_t(p * stride + highs[size_t(k)])]);
        }
        const QString difference = differs(envelope, k, own, std::min(pixels, 200) + 1);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

QTEST_GUILESS_MAIN(TestLevelEnvelope)
#include "tst_LevelEnvelope.moc"
