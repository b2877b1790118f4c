/*
 * Checks two things about LossyChunkEncoder: that a chunk it accepts is byte for byte what HDF5's
 * own filter pipeline stores, and that a recording written through Hdf5Writer reads back bit for
 * bit like one written by HDF5 alone. Both tests build their reference with createLossy, so its
 * filter settings must stay in step with what the writer uses. The chunk test goes through
 * hdf5Bytes, which writes one chunk to a scratch file and fetches its stored bytes. The recording
 * test writes the same three batches to two files, closes both and compares the decoded values.
 */
#include "store/Hdf5Writer.h"
#include "store/LossyChunkEncoder.h"
#include "store/RecordingLayout.h"
#include "tests/support/TestPaths.h"

#include <QRandomGenerator>
#include <QtTest>

#include <hdf5.h>

#include <cmath>
#include <limits>
#include <vector>

// The recording's chunks encoded beside HDF5: every chunk the encoder takes is the bytes HDF5's
// own filters make of it, and a recording written through the encoder reads back as one written
// wholly by HDF5, the chunks it leaves to HDF5 included.
class TestLossyChunkEncoder : public QObject
{
    Q_OBJECT

private slots:
    void chunkIsWhatHdf5Writes_data();
    // When encode declines a chunk, out is not looked at; the row then checks just the return
    // value.
    void chunkIsWhatHdf5Writes();
    void recordingReadsAsHdf5WroteIt();
};

namespace {

constexpr int kRows = 6;
constexpr int kColumns = 64;
// 6 rows of 64 columns make 384 floats, the unit that encode gets in one call.
constexpr int kChunkValues = kRows * kColumns;
const float kMarker = RecordingLayout::kNonFiniteMarker;

using Chunk = std::vector<float>;

// A dataset made as the recording's lossy ones are: 6 rows, chunks of 64 columns, scale-offset
// with the marker as fill value, shuffle, deflate.
hid_t createLossy(hid_t file, const char* name, int decimals)
{
    // The dataset starts with no columns and grows along the second dimension, so callers must
    // call H5Dset_extent before they write.
    const hsize_t dims[2] = {kRows, 0};
    const hsize_t maxDims[2] = {kRows, H5S_UNLIMITED};
    const hsize_t chunk[2] = {kRows, kColumns};
    const hid_t space = H5Screate_simple(2, dims, maxDims);
    const hid_t dcpl = H5Pcreate(H5P_DATASET_CREATE);
    H5Pset_chunk(dcpl, 2, chunk);
    // The scale-offset filter takes the fill value from the creation list. Values equal to it are
    // left out of the minimum and the span and get a code of their own, which is how missing
    // samples survive the rounding.
    H5Pset_fill_value(dcpl, H5T_NATIVE_FLOAT, &kMarker);
    // Filters run in the order they are added here: rounding to integers, then shuffle, then
    // deflate. Another order gives other bytes, and the comparison with the encoder fails.
    H5Pset_scaleoffset(dcpl, H5Z_SO_FLOAT_DSCALE, decimals);
    H5Pset_shuffle(dcpl);
    H5Pset_deflate(dcpl, RecordingLayout::kDeflateLevel);
    const hid_t set = H5Dcreate2(file, name, H5T_NATIVE_FLOAT, space, H5P_DEFAULT, dcpl, H5P_DEFAULT);
    H5Pclose(dcpl);
    H5Sclose(space);
    return set;
}

// The bytes HDF5's filters make of one chunk: written through them, read back as stored.
QByteArray hdf5Bytes(const Chunk& chunk, int decimals)
{
    const QString path = TestPaths::freshDir(QStringLiteral("lossy-chunk")) + "/chunk.h5";
    const hid_t file = H5Fcreate(path.toLocal8Bit().constData(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
    const hid_t set = createLossy(file, "d", decimals);
    const hsize_t dims[2] = {kRows, kColumns};
    // Growing from 0 to 64 columns makes room for exactly one chunk, so the write below covers it
    // whole and nothing is padded with the fill value.
    H5Dset_extent(set, dims);
    H5Dwrite(set, H5T_NATIVE_FLOAT, H5S_ALL, H5S_ALL, H5P_DEFAULT, chunk.data());
    // The flush sends the chunk from HDF5's chunk cache through the filters into the file, so that
    // a stored size exists to ask for.
    H5Dflush(set);
    const hsize_t offset[2] = {0, 0};
    hsize_t size = 0;
    H5Dget_chunk_storage_size(set, offset, &size);
    QByteArray bytes(qsizetype(size), '\0');
    uint32_t filters = 0;
    H5Dread_chunk(set, H5P_DEFAULT, offset, &filters, bytes.data());
    H5Dclose(set);
    H5Fclose(file);
    // A set bit in the mask means that HDF5 left a filter out for this chunk. The text returned
    // instead makes the comparison fail with a readable cause.
    return filters == 0 ? bytes : QByteArray("filter skipped");
}

Chunk filled(const std::function<float(int row, int column)>& value)
{
    // Row after row, as HDF5 lays out a chunk in memory: row 1, column 2 is at 1 * 64 + 2 = 66.
    Chunk chunk(kChunkValues);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            chunk[size_t(r * kColumns + c)] = value(r, c);
    return chunk;
}

} // namespace

void TestLossyChunkEncoder::chunkIsWhatHdf5Writes_data()
{
    QTest::addColumn<QVector<float>>("values");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("encoded");

    const auto row = [](const Chunk& c) { return QVector<float>(c.begin(), c.end()); };
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    QRandomGenerator rng(7);
    // The six phases together span nearly -325 to 325. At 4 decimals that is about 6.5 million
    // steps, which need 23 bits a value.
    const Chunk sine = filled([](int r, int c) { return 325.27f * std::sin(0.0245f * float(c) + 2.094f * float(r)); });
    Chunk noise(kChunkValues);
    for (float& v : noise)
        v = float(rng.bounded(2000.0) - 1000.0);
    QTest::newRow("voltage, 4 decimals") << row(sine) << 4 << true;
    QTest::newRow("power, 2 decimals") << row(filled([](int r, int c) { return 2197.5f + 0.37f * float(r * c); })) << 2
                                       << true;
    QTest::newRow("reactive current, 3 decimals, negative")
        << row(filled([](int r, int c) { return -2.955f + 0.001f * float(c - r); })) << 3 << true;
    // Up to 2000 wide, so as many as 20 million steps of 0.0001: 25 bits a value, and still within
    // the filter's integers.
    QTest::newRow("wide noise") << row(noise) << 4 << true;
    QTest::newRow("all equal") << row(Chunk(kChunkValues, 0.0f)) << 4 << true;
    Chunk marked = sine;
    for (size_t i = 0; i < marked.size(); i += 5)
        marked[i] = kMarker;
    QTest::newRow("missing samples among the values") << row(marked) << 4 << true;
    Chunk firstMissing = sine;
    // The first 100 values are row 0 and 36 columns of row 1, so the minimum has to come from a
    // value well inside the chunk, not from the first one.
    std::fill(firstMissing.begin(), firstMissing.begin() + 100, kMarker);
    QTest::newRow("a chunk starting with missing samples") << row(firstMissing) << 4 << true;

    // Left to HDF5.
    QTest::newRow("only missing samples") << row(Chunk(kChunkValues, kMarker)) << 4 << false;
    Chunk wide = sine;
    // 1.0e6 at 4 decimals is 10,000,000,000 steps, more than 32 bits can count.
    wide[17] = 1.0e6f;
    QTest::newRow("span past the filter's integers") << row(wide) << 4 << false;
    Chunk nan = sine;
    // encode expects non-finite samples to carry the marker already; a bare NaN makes it decline
    // the chunk.
    nan[3] = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("a value not marked") << row(nan) << 4 << false;
}

void TestLossyChunkEncoder::chunkIsWhatHdf5Writes()
{
    QFETCH(QVector<float>, values);
    QFETCH(int, decimals);
    QFETCH(bool, encoded);
    std::vector<unsigned char> out, scratch;
    QCOMPARE(LossyChunkEncoder::encode(values.constData(), values.size(), decimals, RecordingLayout::kDeflateLevel,
                                       out, scratch),
             encoded);
    if (encoded)
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(out.size())),
                 hdf5Bytes(Chunk(values.begin(), values.end()), decimals));
}

void TestLossyChunkEncoder::recordingReadsAsHdf5WroteIt()
{
    // Three batches: whole chunks the encoder takes, one batch with a chunk it leaves to HDF5 (a
    // span too wide) and non-finite samples, and a last, partial batch as at the stop.
    const QString dir = TestPaths::freshDir(QStringLiteral("lossy-recording"));
    // 640 columns are ten whole chunks. The last 100 are one whole chunk and 36 columns of
    // another, so the file ends at column 1380 inside a chunk.
    const int counts[] = {640, 640, 100};
    std::vector<std::vector<float>> voltage, current;
    for (int b = 0; b < 3; ++b) {
        const int n = counts[b];
        std::vector<float> u(size_t(kRows * n)), i(size_t(kRows * n));
        for (int r = 0; r < kRows; ++r)
            for (int k = 0; k < n; ++k) {
                const float t = float(b * 640 + k);
                u[size_t(r * n + k)] = 325.27f * std::sin(0.0245f * t + 2.094f * float(r));
                i[size_t(r * n + k)] = 14.14f * std::sin(0.0245f * t - 0.3f) + 0.01f * float(r);
            }
        if (b == 1) {
            // Row 0, columns 200 and 201 of the batch fall in its fourth chunk (columns 192 to
            // 255). 5.0e5 at 4 decimals is 5,000,000,000 steps, so that chunk cannot be encoded.
            u[200] = 5.0e5f;
            u[201] = std::numeric_limits<float>::quiet_NaN();
            // Row 3, column 70: the second chunk of the batch, which has a non-finite sample but
            // no span too wide.
            i[size_t(3 * n + 70)] = std::numeric_limits<float>::infinity();
        }
        voltage.push_back(u);
        current.push_back(i);
    }
    {
        Hdf5Writer writer;
        QVERIFY(writer.create(dir + "/LVRT.h5", kRows, 12800));
        for (int b = 0; b < 3; ++b)
            QVERIFY(writer.appendRaw(voltage[size_t(b)].data(), current[size_t(b)].data(), counts[b]));
        writer.close();
    }

    // The same samples through HDF5's filters alone, non-finite ones marked as the writer does.
    const QByteArray plainPath = (dir + "/plain.h5").toLocal8Bit();
    const hid_t plain = H5Fcreate(plainPath.constData(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
    const hid_t sets[2] = {createLossy(plain, "voltage", 4), createLossy(plain, "current", 4)};
    hsize_t written = 0;
    for (int b = 0; b < 3; ++b) {
        const int n = counts[b];
        for (int s = 0; s < 2; ++s) {
            std::vector<float> marked(size_t(kRows * n));
            const std::vector<float>& given = s == 0 ? voltage[size_t(b)] : current[size_t(b)];
            RecordingLayout::markNonFinite(given.data(), qsizetype(given.size()), marked.data());
            const hsize_t dims[2] = {kRows, written + hsize_t(n)};
            H5Dset_extent(sets[s], dims);
            // Fetched after the extent has grown; a file space taken earlier would not contain the
            // new columns and the selection would lie outside it.
            const hid_t fileSpace = H5Dget_space(sets[s]);
            const hsize_t start[2] = {0, written};
            const hsize_t count[2] = {kRows, hsize_t(n)};
            H5Sselect_hyperslab(fileSpace, H5S_SELECT_SET, start, nullptr, count, nullptr);
            const hid_t memSpace = H5Screate_simple(2, count, nullptr);
            H5Dwrite(sets[s], H5T_NATIVE_FLOAT, memSpace, fileSpace, H5P_DEFAULT, marked.data());
            H5Sclose(memSpace);
            H5Sclose(fileSpace);
        }
        // Moved on once both datasets have their batch, since both use the same start column.
        written += hsize_t(counts[b]);
    }
    // Closed, so that the values are read back as the filters stored them, not from HDF5's cache.
    H5Dclose(sets[0]);
    H5Dclose(sets[1]);
    H5Fclose(plain);
    const hid_t plainRead = H5Fopen(plainPath.constData(), H5F_ACC_RDONLY, H5P_DEFAULT);
    const hid_t plainSets[2] = {H5Dopen2(plainRead, "voltage", H5P_DEFAULT), H5Dopen2(plainRead, "current", H5P_DEFAULT)};

    const QByteArray path = (dir + "/LVRT.h5").toLocal8Bit();
    const hid_t file = H5Fopen(path.constData(), H5F_ACC_RDONLY, H5P_DEFAULT);
    QVERIFY(file >= 0);
    const char* names[2] = {RecordingLayout::kRawVoltage, RecordingLayout::kRawCurrent};
    for (int s = 0; s < 2; ++s) {
        const hid_t set = H5Dopen2(file, names[s], H5P_DEFAULT);
        std::vector<float> ours(size_t(kRows) * written), theirs(size_t(kRows) * written);
        QVERIFY(H5Dread(set, H5T_NATIVE_FLOAT, H5S_ALL, H5S_ALL, H5P_DEFAULT, ours.data()) >= 0);
        QVERIFY(H5Dread(plainSets[s], H5T_NATIVE_FLOAT, H5S_ALL, H5S_ALL, H5P_DEFAULT, theirs.data()) >= 0);
        H5Dclose(set);
        // Compared as bytes, so equality means the same bits: a NaN matches itself and 0.0 does
        // not match -0.0. Value k is row k / 1380, column k % 1380.
        for (size_t k = 0; k < ours.size(); ++k)
            QVERIFY2(std::memcmp(&ours[k], &theirs[k], sizeof(float)) == 0,
                     qPrintable(QStringLiteral("%1 value %2: %3 against %4")
                                    .arg(names[s])
                                    .arg(k)
                                    .arg(double(ours[k]))
                                    .arg(double(theirs[k]))));
    }
    H5Fclose(file);
    H5Dclose(plainSets[0]);
    H5Dclose(plainSets[1]);
    H5Fclose(plainRead);
}

QTEST_GUILESS_MAIN(TestLossyChunkEncoder)
#include "tst_LossyChunkEncoder.moc"
