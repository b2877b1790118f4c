/*
 * Records synthetic blocks once through LvrtStoreWorker, stops the recording, and has a Python
 * script dump what h5py reads from the file: the properties as JSON and the values as .bin files.
 * The test slots then compare that dump with three references: fixed tables of shapes and filters,
 * the blocks generated a second time, and the pyramids the worker still holds in memory. They only
 * read the shared members, but all depend on initTestCase having filled them.
 */
#include "SyntheticBlocks.h"

#include "store/LvrtStoreWorker.h"
#include "store/RecordingLayout.h"
#include "store/SamplePyramid.h"
#include "tests/support/DebianPython.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <cmath>
#include <cstring>

// A recording as h5py reads it: every dataset's layout and filters, the samples the store was
// given (within the decimals each dataset keeps, non-finite ones as the fill marker), the
// timestamps and frequency points, and the pyramid cache equal to the pyramids bit for bit.
class TestRecordingInH5py : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutAndFiltersAsWritten_data();
    void layoutAndFiltersAsWritten();
    void samplesAsGiven_data();
    void samplesAsGiven();
    void timestampsAndFrequencyAsGiven();
    void cacheIsThePyramids_data();
    void cacheIsThePyramids();

private:
    // Returns the dumped bytes of one dataset, named by its path in the HDF5 file.
    QByteArray dataset(const QString& name) const;

    QString m_dir;
    // Kept after the recording because the tests regenerate the blocks from it. Its settings must
    // not change after initTestCase, or the expected samples would no longer match those stored.
    SyntheticBlocks m_gen;
    // Lives as long as the test object, since cacheIsThePyramids reads its pyramids after the
    // stop.
    LvrtStoreWorker m_worker;
    // Start time in milliseconds as the worker reports it after StoreInit; the expected timestamps
    // count from here.
    qint64 m_start = 0;
    QJsonObject m_info;
};

namespace {

// 5000 blocks: two cache increments and a last, partial one at the stop, none of them ending on
// a chunk of the cache; 4 blocks left for the last batch.
constexpr qint64 kBlocks = 5004;
// 320256 samples, 25.02 s at 12800 Hz. This is not a multiple of 10 or 1280, so the raw level 1
// and both level 2 pyramids end in a partial point.
constexpr qint64 kSamples = kBlocks * 64;

// Every dataset of the file: its layout and filters printed as JSON, its values written in the
// machine's byte order to <folder>/<name with '_' for '/'>.bin.
const char* const kDumpScript = R"(
import h5py, json, sys
out = {}
with h5py.File(sys.argv[1], 'r') as f:
    def visit(name, obj):
        if not isinstance(obj, h5py.Dataset):
            return
        out[name] = {'shape': list(obj.shape), 'dtype': obj.dtype.str, 'chunks': list(obj.chunks or []),
                     'compression': obj.compression, 'level': obj.compression_opts, 'shuffle': obj.shuffle,
                     'scaleoffset': obj.scaleoffset,
                     'fill': float(obj.fillvalue) if obj.dtype.kind == 'f' else int(obj.fillvalue)}
        obj[()].tofile(sys.argv[2] + '/' + name.replace('/', '_') + '.bin')
    f.visititems(visit)
print(json.dumps(out))
)";

// T must be trivially copyable and match the dataset's type, as the bytes are taken over
// unchanged. Leftover bytes that do not fill a value are dropped, and an empty input gives an
// empty list.
template <typename T>
QList<T> valuesOf(const QByteArray& bytes)
{
    QList<T> values(bytes.size() / qsizetype(sizeof(T)));
    // Copied rather than cast, so the alignment of the byte array does not matter.
    std::memcpy(values.data(), bytes.constData(), size_t(values.size()) * sizeof(T));
    return values;
}

bool sameBits(float a, float b)
{
    // Comparing bytes lets a NaN equal a NaN of the same pattern, which == would reject, and tells
    // 0.0 from -0.0.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

// Qt Test runs this once before the other slots and skips them if it fails, so they can take the
// dump for granted.
void TestRecordingInH5py::initTestCase()
{
    m_dir = TestPaths::freshDir(QStringLiteral("recording-h5py"));
    // From 5.0 s to 5.5 s. It has to be set before the first block is filled, and it accounts for
    // the single row expected in the events dataset.
    m_gen.dips = {{64000, 70400}};
    const QString path = m_dir + "/LVRT.h5";
    QVERIFY(m_worker.StoreInit(path, 6, 12800));
    m_start = m_worker.recordingStartMs();
    auto block = std::make_unique<PowerResult>();
    for (qint64 b = 0; b < kBlocks; ++b) {
        m_gen.fill(*block, b);
        m_worker.onStoreBlock(*block);
    }
    // The file is read only after the stop, which completes it: the last partial cache increment
    // and the events must be in place before the script opens it.
    m_worker.stopRecording();
    // The two arguments are the script's argv[1], the recording, and argv[2], the folder for the
    // .bin files.
    const QJsonValue info = DebianPython::json(QString::fromLatin1(kDumpScript), {path, m_dir});
    QVERIFY2(info.isObject(), "h5py could not read the recording");
    m_info = info.toObject();
}

QByteArray TestRecordingInH5py::dataset(const QString& name) const
{
    // The same '/' to '_' replacement as in the script; change both together.
    QFile file(m_dir + "/" + QString(name).replace('/', '_') + ".bin");
    // A missing file gives an empty array instead of an error here. The callers notice it when
    // they compare sizes or contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestRecordingInH5py::layoutAndFiltersAsWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dtype");
    QTest::addColumn<QList<int>>("shape");
    QTest::addColumn<QList<int>>("chunks");
    QTest::addColumn<int>("decimals");  // -1: no scale-offset filter
    const int samples = int(kSamples);
    // Pyramid levels count complete points only, so the divisions round down: 32025 raw level 1
    // points, 2502 RMS level 1 points and 250 level 2 points. Frequency takes the first sample of
    // each 256 and therefore rounds up, giving 1251.
    const int rawL1 = samples / 10, rmsL1 = samples / 128, l2 = samples / 1280, freq = (samples + 255) / 256;
    QTest::newRow("raw voltage") << "raw/voltage" << "<f4" << QList<int>{6, samples} << QList<int>{6, 64} << 4;
    QTest::newRow("raw current") << "raw/current" << "<f4" << QList<int>{6, samples} << QList<int>{6, 64} << 4;
    QTest::newRow("rms voltage") << "rms/voltage" << "<f4" << QList<int>{6, samples} << QList<int>{6, 64} << 4;
    QTest::newRow("rms current") << "rms/current" << "<f4" << QList<int>{6, samples} << QList<int>{6, 64} << 4;
    QTest::newRow("active power") << "rms/activePower" << "<f4" << QList<int>{6, samples} << QList<int>{6, 64} << 2;
    QTest::newRow("reactive current") << "rms/reactivecurrent" << "<f4" << QList<int>{6, samples}
                                      << QList<int>{6, 64} << 3;
    QTest::newRow("timestamps") << "timestamps" << "<i8" << QList<int>{samples} << QList<int>{64} << -1;
    QTest::newRow("frequency") << "freq/f1" << "<f4" << QList<int>{freq, 1} << QList<int>{1000, 1} << -1;
    QTest::newRow("raw level 1") << "cache/raw_l1" << "<f4" << QList<int>{rawL1, 12} << QList<int>{1000, 12} << -1;
    QTest::newRow("raw level 2") << "cache/raw_l2" << "<f4" << QList<int>{l2, 24} << QList<int>{1000, 24} << -1;
    QTest::newRow("rms level 1") << "cache/rms_l1" << "<f4" << QList<int>{rmsL1, 48} << QList<int>{1000, 48} << -1;
    QTest::newRow("rms level 1 rows") << "cache/rms_l1_idx" << "<i8" << QList<int>{rmsL1, 48}
                                      << QList<int>{1000, 48} << -1;
    QTest::newRow("rms level 2") << "cache/rms_l2" << "<f4" << QList<int>{l2, 48} << QList<int>{1000, 48} << -1;
    QTest::newRow("events") << "events/events" << "<f8" << QList<int>{1, 12} << QList<int>{1000, 12} << -1;
}

void TestRecordingInH5py::layoutAndFiltersAsWritten()
{
    QFETCH(QString, name);
    QFETCH(QString, dtype);
    QFETCH(QList<int>, shape);
    QFETCH(QList<int>, chunks);
    QFETCH(int, decimals);
    // Checked first, so that a missing dataset is reported by name and not as a mismatch of empty
    // values.
    QVERIFY2(m_info.contains(name), qPrintable(name));
    const QJsonObject set = m_info.value(name).toObject();
    QCOMPARE(set.value("dtype").toString(), dtype);
    QList<int> shapeRead, chunksRead;
    for (const QJsonValue v : set.value("shape").toArray())
        shapeRead << v.toInt();
    for (const QJsonValue v : set.value("chunks").toArray())
        chunksRead << v.toInt();
    QCOMPARE(shapeRead, shape);
    QCOMPARE(chunksRead, chunks);
    QCOMPARE(set.value("compression").toString(), QStringLiteral("gzip"));
    QCOMPARE(set.value("level").toInt(), RecordingLayout::kDeflateLevel);
    QVERIFY(set.value("shuffle").toBool());
    if (decimals < 0) {
        // h5py gives None for a dataset without the filter, which arrives as JSON null.
        QVERIFY(set.value("scaleoffset").isNull());
    } else {
        QCOMPARE(set.value("scaleoffset").toInt(), decimals);
        // Narrowed to float before comparing, because the value passed through JSON as a double
        // while the dataset and the marker are floats.
        QCOMPARE(float(set.value("fill").toDouble()), RecordingLayout::kNonFiniteMarker);
    }
}

void TestRecordingInH5py::samplesAsGiven_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("quantity");  // u, i, urms, irms, p, iq
    QTest::addColumn<int>("decimals");
    QTest::newRow("raw voltage") << "raw/voltage" << 0 << 4;
    QTest::newRow("raw current") << "raw/current" << 1 << 4;
    QTest::newRow("rms voltage") << "rms/voltage" << 2 << 4;
    QTest::newRow("rms current") << "rms/current" << 3 << 4;
    QTest::newRow("active power") << "rms/activePower" << 4 << 2;
    QTest::newRow("reactive current") << "rms/reactivecurrent" << 5 << 3;
}

void TestRecordingInH5py::samplesAsGiven()
{
    QFETCH(QString, name);
    QFETCH(int, quantity);
    QFETCH(int, decimals);
    const QList<float> read = valuesOf<float>(dataset(name));
    // Guards the indexing below: six channels of 320256 samples each.
    QCOMPARE(read.size(), 6 * kSamples);
    // Half a step of the kept decimals, and the float's own rounding at these magnitudes.
    const double tolerance = 0.5 * std::pow(10.0, -decimals) + 1e-4;
    auto block = std::make_unique<PowerResult>();
    qint64 markers = 0;
    for (qint64 b = 0; b < kBlocks; ++b) {
        m_gen.fill(*block, b);
        // Pointers to the block's per-channel rows of 64 samples, in the order of the quantity
        // column. The block is refilled in place, so they stay valid within the iteration.
        const double(*given[6])[64] = {block->u, block->i, block->urms, block->irms, block->p, block->iq};
        for (int c = 0; c < 6; ++c) {
            for (int j = 0; j < 64; ++j) {
                const double x = given[quantity][c][j];
                // The file holds one channel after the other, while the generator delivers all
                // channels block by block. Channel index 1, block 2, sample 5 is at 320256 + 128 +
                // 5 = 320389.
                const float got = read[c * kSamples + b * 64 + j];
                const bool marker = !std::isfinite(x);
                markers += marker;
                // Non-finite input must read back as exactly the marker. For finite input the test
                // is written as "not within tolerance", because a NaN read from the file makes any
                // comparison false and would slip through a plain "greater than".
                if (marker ? got != RecordingLayout::kNonFiniteMarker : !(std::abs(double(got) - x) <= tolerance))
                    QFAIL(qPrintable(QStringLiteral("channel %1 sample %2: %3 for %4")
                                         .arg(c + 1).arg(b * 64 + j).arg(got).arg(x)));
            }
        }
    }
    // The RMS quantities start unknown (and the dead channels' reactive current stays so).
    QCOMPARE(markers > 0, quantity >= 2);
}

void TestRecordingInH5py::timestampsAndFrequencyAsGiven()
{
    const QList<qint64> stamps = valuesOf<qint64>(dataset("timestamps"));
    QCOMPARE(stamps.size(), kSamples);
    // A sample lasts 1000 / 12800 = 5/64 ms. Multiplying before dividing keeps this in integers
    // without drift: sample 12 is stamped 0, sample 13 is stamped 1 and sample 64 exactly 5 ms
    // after the start.
    for (qint64 k = 0; k < kSamples; ++k)
        if (stamps[k] != m_start + k * 5 / 64)
            QFAIL(qPrintable(QStringLiteral("sample %1 stamped %2").arg(k).arg(stamps[k] - m_start)));

    const QList<float> freq = valuesOf<float>(dataset("freq/f1"));
    QCOMPARE(freq.size(), (kSamples + 255) / 256);
    auto block = std::make_unique<PowerResult>();
    for (qint64 point = 0; point < freq.size(); ++point) {
        // One point per 256 samples is one per four blocks, so this is always the first sample of
        // a block; point 3 is sample 768, in block 12.
        const qint64 sample = point * 256;
        m_gen.fill(*block, sample / 64);
        const float given = float(block->freq[0][sample % 64]);
        // Any NaN matches any other here, as the bit pattern may change when the double is
        // narrowed to float.
        QVERIFY2(sameBits(freq[point], given) || (std::isnan(given) && std::isnan(freq[point])),
                 qPrintable(QString::number(point)));
    }
}

void TestRecordingInH5py::cacheIsThePyramids_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("raw") << int(SamplePyramid::Raw);
    QTest::newRow("rms") << int(SamplePyramid::Rms);
}

void TestRecordingInH5py::cacheIsThePyramids()
{
    QFETCH(int, kind);
    const bool rms = kind == SamplePyramid::Rms;
    const SamplePyramid* pyramid = rms ? m_worker.rmsPyramid() : m_worker.rawPyramid();
    QVERIFY(pyramid);
    QList<float> l1, l2;
    QList<qint64> rows;
    // Reads both levels over their full range in one call; rows receives the row numbers that
    // belong to the level 1 values.
    pyramid->readL1L2(0, pyramid->l1Count(), 0, pyramid->l2Count(), l1, rows, l2);
    const QList<float> fileL1 = valuesOf<float>(dataset(rms ? "cache/rms_l1" : "cache/raw_l1"));
    const QList<float> fileL2 = valuesOf<float>(dataset(rms ? "cache/rms_l2" : "cache/raw_l2"));
    // Sizes are compared first, because the loops index both lists by the length of the pyramid's.
    QCOMPARE(fileL1.size(), l1.size());
    QCOMPARE(fileL2.size(), l2.size());
    for (qsizetype k = 0; k < l1.size(); ++k)
        if (!sameBits(fileL1[k], l1[k]))
            QFAIL(qPrintable(QStringLiteral("level 1 value %1").arg(k)));
    for (qsizetype k = 0; k < l2.size(); ++k)
        if (!sameBits(fileL2[k], l2[k]))
            QFAIL(qPrintable(QStringLiteral("level 2 value %1").arg(k)));
    // Row numbers are compared for the RMS pyramid only, whose cache has a dataset for them in the
    // layout table.
    if (rms)
        QCOMPARE(valuesOf<qint64>(dataset("cache/rms_l1_idx")), rows);
}

QTEST_GUILESS_MAIN(TestRecordingInH5py)
#include "tst_RecordingInH5py.moc"
