#include "store/BucketTree.h"
#include "store/LevelEnvelope.h"
#include "store/PixelEnvelope.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

// The tiers over a level of buckets against one PixelEnvelope per series fed every bucket one by
// one: for levels from a few buckets to more than four tiers deep, windows that start and end
// anywhere in the tiers' nodes, pixel columns of a few buckets to all of them, values that tie, gaps
// of buckets without a finite value and the infinities, series asked in any order and twice.
class TestBucketTree : public QObject
{
    Q_OBJECT

private slots:
    void columnsAsBucketByBucket_data();
    void columnsAsBucketByBucket();
    void unevenBucketsAreLeftToTheBuckets();
    void grownBucketByBucketOrAtOnce();
};

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kWidth = 5;

// count buckets of kWidth columns, per column its lowest then its highest value: few distinct
// values (extremes tie), a bucket without a finite value now and then, a long gap in column 3
// and, in column 4, buckets of infinities only (neither value finite). ramp: instead, values that
// fall (the lowest) and rise (the highest) to a level they keep from bucket `flatFrom` on.
std::vector<float> level(qint64 count, quint32 seed, qint64 flatFrom = -1)
{
    std::vector<float> pairs(size_t(count) * 2 * kWidth);
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (qint64 p = 0; p < count; ++p) {
        for (int c = 0; c < kWidth; ++c) {
            float low = float(int(next() % 30) - 15);
            float high = low + float(next() % 6);
            if (low == 0.0f && next() % 2 == 0)
                low = -0.0f;
            const quint32 odd = next() % 50;
            if (odd == 0 || (c == 3 && p >= count / 3 && p < count / 2))
                low = high = kNaN;
            else if (odd == 1 && c == 4)
                low = -kInf, high = kInf;
            if (flatFrom >= 0) {
                low = float(-std::min(p, flatFrom) - c);
                high = float(std::min(p, flatFrom) + c);
            }
            pairs[size_t(p * 2 * kWidth + 2 * c)] = low;
            pairs[size_t(p * 2 * kWidth + 2 * c + 1)] = high;
        }
    }
    return pairs;
}

bool sameList(const QVector<double>& a, const QVector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // -0 and 0 are told apart: the value a column keeps is the bucket's own.
        if (!((a[i] == b[i] && std::signbit(a[i]) == std::signbit(b[i])) || (std::isnan(a[i]) && std::isnan(b[i]))))
            return false;
    }
    return true;
}

} // namespace

void TestBucketTree::columnsAsBucketByBucket_data()
{
    QTest::addColumn<qint64>("buckets"); // in the level
    QTest::addColumn<qint64>("first");   // the window's buckets
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("before"); // the chart's range starts this many buckets before the window's first
    QTest::addColumn<double>("after");  // and ends this many after its last
    QTest::addColumn<qint64>("flatFrom"); // the values' ramp flat from this bucket on (-1: random values)
    const qint64 kRandom = -1;
    QTest::newRow("a tier, the whole level") << qint64(400) << qint64(0) << qint64(400) << 3 << 0.0 << 0.0 << kRandom;
    QTest::newRow("two tiers, off their nodes")
        << qint64(5000) << qint64(17) << qint64(4700) << 7 << 0.5 << -3.0 << kRandom;
    QTest::newRow("five tiers, a day's columns")
        << qint64(200000) << qint64(1234) << qint64(197000) << 792 << 0.0 << 0.0 << kRandom;
    QTest::newRow("five tiers, few columns")
        << qint64(200000) << qint64(0) << qint64(200000) << 2 << 0.0 << 0.0 << kRandom;
    QTest::newRow("a column of all buckets") << qint64(70000) << qint64(3) << qint64(69990) << 1 << 0.0 << 0.0 << kRandom;
    QTest::newRow("keys before and after the chart")
        << qint64(30000) << qint64(100) << qint64(29000) << 50 << -400.0 << -700.0 << kRandom;
    QTest::newRow("a chart wider than the window")
        << qint64(30000) << qint64(4096) << qint64(20000) << 90 << 3000.0 << 5000.0 << kRandom;
    QTest::newRow("the level's last buckets, no whole node")
        << qint64(65545) << qint64(65536) << qint64(9) << 2 << 0.0 << 0.0 << kRandom;
    // The first of the ties lies in the nodes at the column's right edge, more of them in its last
    // buckets.
    QTest::newRow("ties from the right edge's nodes on")
        << qint64(5000) << qint64(0) << qint64(4005) << 1 << 0.0 << 0.0 << qint64(3900);
    QTest::newRow("ties from the left edge's buckets on")
        << qint64(5000) << qint64(3) << qint64(4000) << 1 << 0.0 << 0.0 << qint64(10);
    QTest::newRow("past the last whole node")
        << qint64(65545) << qint64(60000) << qint64(5545) << 5 << 0.0 << 0.0 << kRandom;
}

void TestBucketTree::columnsAsBucketByBucket()
{
    QFETCH(qint64, buckets);
    QFETCH(qint64, first);
    QFETCH(qint64, count);
    QFETCH(int, pixels);
    QFETCH(double, before);
    QFETCH(double, after);
    QFETCH(qint64, flatFrom);
    const std::vector<float> pairs = level(buckets, quint32(buckets), flatFrom);
    BucketTree tree;
    tree.clear(kWidth);
    tree.grow(pairs.data(), buckets);
    QCOMPARE(tree.count(), buckets);

    // Bucket first + p at row (first + p) * factor: as a pyramid's level 2 of 1280 rows a bucket.
    constexpr double kFactor = 1280.0;
    const double firstKey = double(first) * kFactor;
    const double from = firstKey - before * kFactor;
    const double to = firstKey + double(count + after) * kFactor;
    // Every column (3: a gap, 4: infinities), one twice, in no order.
    const std::vector<int> columns = {4, 0, 3, 2, 0, 1};
    const int n = int(columns.size());
    for (int c : columns)
        QVERIFY(tree.serves(c));

    LevelEnvelope envelope(from, to, pixels, n, 2 * count);
    QVERIFY(envelope.series(0).reduces());
    tree.reduce(pairs.data(), first, count, firstKey, kFactor, columns.data(), envelope);
    for (int k = 0; k < n; ++k) {
        PixelEnvelope own(from, to, pixels, 2 * count);
        for (qint64 p = 0; p < count; ++p) {
            const float* bucket = pairs.data() + (first + p) * 2 * kWidth;
            own.addBucket(firstKey + double(p) * kFactor, bucket[2 * columns[k]], bucket[2 * columns[k] + 1]);
        }
        QVector<double> wantKeys, want, keys, got;
        own.take(wantKeys, want);
        envelope.take(k, keys, got);
        QVERIFY(wantKeys.size() >= qMin(qint64(pixels), count));
        QVERIFY2(sameList(keys, wantKeys) && sameList(got, want),
                 qPrintable(QStringLiteral("series %1 (column %2): %3 points against %4")
                                .arg(k)
                                .arg(columns[k])
                                .arg(keys.size())
                                .arg(wantKeys.size())));
    }
}

// A bucket with one finite value opens a pixel column with that value as both extremes, but moves
// only its own side in a column already open: the tiers do not serve its column.
void TestBucketTree::unevenBucketsAreLeftToTheBuckets()
{
    std::vector<float> pairs = level(1000, 7);
    pairs[size_t(500 * 2 * kWidth + 2 * 1 + 1)] = kNaN;  // column 1: a lowest without a highest
    pairs[size_t(700 * 2 * kWidth + 2 * 2)] = -kInf;     // column 2: a highest with an infinite lowest
    BucketTree tree;
    tree.clear(kWidth);
    tree.grow(pairs.data(), 1000);
    QVERIFY(tree.serves(0));
    QVERIFY(!tree.serves(1));
    QVERIFY(!tree.serves(2));
    QVERIFY(tree.serves(3));
    QVERIFY(!tree.serves(kWidth));
    tree.clear(kWidth);
    QVERIFY(tree.serves(1));
}

// A level that grows a bucket at a time (a recording) has the tiers of one handed over whole (an
// import): the same columns from both.
void TestBucketTree::grownBucketByBucketOrAtOnce()
{
    constexpr qint64 kBuckets = 9000;
    const std::vector<float> pairs = level(kBuckets, 99);
    BucketTree whole;
    whole.clear(kWidth);
    whole.grow(pairs.data(), kBuckets);
    BucketTree grown;
    grown.clear(kWidth);
    for (qint64 p = 1; p <= kBuckets; p += 1 + p % 5)
        grown.grow(pairs.data(), p);
    grown.grow(pairs.data(), kBuckets);
    QCOMPARE(grown.count(), kBuckets);
    QVERIFY(grown.memoryBytes() > 0);
    const std::vector<int> columns = {0, 1, 2, 3, 4};
    LevelEnvelope a(0.0, double(kBuckets), 11, kWidth, 2 * kBuckets);
    LevelEnvelope b(0.0, double(kBuckets), 11, kWidth, 2 * kBuckets);
    whole.reduce(pairs.data(), 0, kBuckets, 0.0, 1.0, columns.data(), a);
    grown.reduce(pairs.data(), 0, kBuckets, 0.0, 1.0, columns.data(), b);
    for (int k = 0; k < kWidth; ++k) {
        QVector<double> ka, va, kb, vb;
        a.take(k, ka, va);
        b.take(k, kb, vb);
        QVERIFY(ka.size() >= 11);
        QVERIFY(sameList(ka, kb) && sameList(va, vb));
    }
}

QTEST_APPLESS_MAIN(TestBucketTree)
#include "tst_BucketTree.moc"
