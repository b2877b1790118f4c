/*
 * Takes a recording file through its whole life: writing, reading samples, cache and events,
 * repair, and reading while another thread still writes. initTestCase writes one recording from
 * the SyntheticRecording signal and keeps the pyramids it was built with. Later tests read that
 * file as it is, or alter a copy, because they share it and must find it unchanged. Hdf5Writer and
 * Hdf5Reader do the work under test, while plain HDF5 calls forge odd files and check shapes
 * independently. Expected values are computed again from the signal functions by sample number.
 */
#include "SyntheticRecording.h"

#include "store/H5BusyRegister.h"
#include "store/Hdf5Reader.h"
#include "store/Hdf5Writer.h"
#include "store/PqEvent.h"
#include "store/SamplePyramid.h"
#include "store/SuperblockFlags.h"
#include "tests/support/TestPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <hdf5.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A multiple of each step the tests count in, so the expected row counts have no remainder: 6400
// points of 10 samples, 500 buckets of 128, 50 of 1280 and 250 frequency values, one per 256
// samples.
constexpr qint64 kSamples = 64000;  // 5 s
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

QByteArray fileHash(const QString& path)
{
    // Compared before and after a call to show that no byte of the file changed. A file that
    // cannot be opened gives an empty array.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

bool hasLink(const QString& path, const char* name)
{
    // False has two causes here, a file that does not open and a link that is not there, so a test
    // that expects false should know that the file exists.
    const hid_t file = H5Fopen(QFile::encodeName(path).constData(), H5F_ACC_RDONLY, H5P_DEFAULT);
    if (file < 0)
        return false;
    const bool exists = H5Lexists(file, name, H5P_DEFAULT) > 0;
    H5Fclose(file);
    return exists;
}

QList<hsize_t> dimsOf(const QString& path, const char* name)
{
    // One entry per dimension, such as {6, 64000} for raw voltage. The handles are not checked, so
    // the file and the dataset must exist.
    QList<hsize_t> dims;
    const hid_t file = H5Fopen(QFile::encodeName(path).constData(), H5F_ACC_RDONLY, H5P_DEFAULT);
    const hid_t dataset = H5Dopen2(file, name, H5P_DEFAULT);
    const hid_t space = H5Dget_space(dataset);
    dims.resize(H5Sget_simple_extent_ndims(space));
    H5Sget_simple_extent_dims(space, dims.data(), nullptr);
    H5Sclose(space);
    H5Dclose(dataset);
    H5Fclose(file);
    return dims;
}

// A file with the six sample datasets in the given shapes, for the layout checks. The samples
// are written (zeros): a reader refuses a dataset larger than its file.
void makeShapedFile(const QString& path, hsize_t rawRows, hsize_t rawCols, hsize_t rmsCols, bool withRmsCurrent = true)
{
    const hid_t file = H5Fcreate(QFile::encodeName(path).constData(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
    // The groups come first: H5Dcreate2 is called without a property list that would create
    // missing parents of a path such as raw/voltage.
    H5Gclose(H5Gcreate2(file, "raw", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
    H5Gclose(H5Gcreate2(file, "rms", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
    const auto make = [&](const char* name, hsize_t rows, hsize_t cols) {
        const hsize_t dims[2] = {rows, cols};
        const hid_t space = H5Screate_simple(2, dims, nullptr);
        const hid_t dataset = H5Dcreate2(file, name, H5T_NATIVE_FLOAT, space, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
        // With no columns there is nothing to write, and the dataset stays empty. The shape row
        // that expects zero samples comes this way.
        const QList<float> zeros(qsizetype(rows * cols), 0.0f);
        if (!zeros.isEmpty())
            H5Dwrite(dataset, H5T_NATIVE_FLOAT, H5S_ALL, H5S_ALL, H5P_DEFAULT, zeros.constData());
        H5Dclose(dataset);
        H5Sclose(space);
    };
    make("raw/voltage", rawRows, rawCols);
    make("raw/current", rawRows, rawCols);
    // The rms datasets keep six rows whatever rawRows is, so a file with five raw rows is wrong in
    // its raw part alone.
    make("rms/voltage", 6, rmsCols);
    if (withRmsCurrent)
        make("rms/current", 6, rmsCols);
    make("rms/activePower", 6, rmsCols);
    make("rms/reactivecurrent", 6, rmsCols);
    H5Fclose(file);
}

// A file's whole pyramid cache as HDF5 reads it (Hdf5Reader::readCacheAll).
struct WholeCache
{
    // The order of the fields matters: cacheMatchesPyramidsAndSamples unpacks this struct by
    // position, and swapping two lists of the same type would still compile.
    QList<float> rawL1, rawL2, rmsL1, rmsL2;
    QList<qint64> rmsIdx;
    // Rows, not values. A row holds 12 floats in rawL1, 24 in rawL2 and 48 in rmsL1 and rmsL2;
    // rmsIdx has 48 positions for each row of rmsL1.
    qint64 rawL1Rows = 0, rawL2Rows = 0, rmsL1Rows = 0, rmsL2Rows = 0;

    bool read(Hdf5Reader& reader)
    {
        // readCacheAll takes the positions between the two rms levels, an order that differs from
        // that of the fields above.
        return reader.readCacheAll(rawL1, rawL2, rmsL1, rmsIdx, rmsL2, rawL1Rows, rawL2Rows, rmsL1Rows, rmsL2Rows);
    }
};

// The cache of the file writer holds open for repair rewritten from pyramids of the recording's
// first `samples` samples.
bool rewriteCacheWith(Hdf5Writer& writer, qint64 samples)
{
    SamplePyramid rawPyr, rmsPyr;
    SyntheticRecording::initPyramids(rawPyr, rmsPyr);
    // With no writer given, the samples reach the pyramids alone; the sample datasets of the file
    // under repair are not appended to.
    SyntheticRecording::feed(nullptr, rawPyr, rmsPyr, 0, samples);
    return writer.rewriteCache(&rawPyr, &rmsPyr);
}

void checkRaw(const QList<float>& out, qint64 from, qint64 count)
{
    // One tolerance serves voltage and current alike.
    const double tolerance = SyntheticRecording::tolerance(0);
    for (qint64 k = 0; k < count; ++k) {
        for (int c = 0; c < 6; ++c) {
            for (int q = 0; q < 2; ++q) {
                const float expected = SyntheticRecording::raw(q, c, from + k);
                // Twelve values a sample, voltage and current side by side for each channel. The
                // current of channel 3 in the third sample is at 2 * 12 + 2 * 3 + 1 = 31. k counts
                // from the start of the buffer, from + k from the start of the recording.
                const float got = out[k * 12 + 2 * c + q];
                if (std::fabs(got - expected) > tolerance)
                    QFAIL(qPrintable(QString("raw sample %1 column %2: %3 != %4").arg(from + k).arg(2 * c + q).arg(got).arg(expected)));
            }
        }
    }
}

} // namespace

class TestRecordingFile : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests, so each one that makes a file picks a name of its own in it.
    QString m_dir;
    QString m_recording;
    // Filled while the recording is written and kept as the reference that the file's cache is
    // compared with.
    SamplePyramid m_rawPyr;
    SamplePyramid m_rmsPyr;

private slots:
    // Qt Test calls this once before the other slots. If a check fails here, the remaining tests
    // are skipped, as they would have no recording to read.
    void initTestCase()
    {
        m_dir = TestPaths::freshDir("recordings");
        m_recording = m_dir + "/LVRT.h5";
        QVERIFY(SyntheticRecording::writeRecording(m_recording, kSamples, m_rawPyr, m_rmsPyr));
        // Writing has ended, so the writer must have taken the path out of the busy register
        // again.
        QVERIFY(!isH5FileBusy(m_recording));
    }

    // The layout as a general HDF5 tool sees it: groups, datasets, types, chunks, filters and
    // attributes.
    void layoutAsH5dumpShowsIt()
    {
        const QString h5dump = QStandardPaths::findExecutable("h5dump");
        if (h5dump.isEmpty())
            QSKIP("h5dump is not installed");
        QProcess process;
        // -p prints the storage properties, chunks and filters among them; -H leaves the data out,
        // so that the text stays small.
        process.start(h5dump, {"-p", "-H", m_recording});
        QVERIFY(process.waitForFinished(30000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        QFile saved("h5dump-recording.txt");
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write(text.toUtf8());

        // STRSIZE 20 fits a start time such as 2026-12-17T10:20:30: 19 characters and the
        // terminating null.
        const QStringList expected = {
            "ATTRIBUTE \"sampleRate\"", "ATTRIBUTE \"channels\"", "ATTRIBUTE \"chunkSize\"",
            "ATTRIBUTE \"startTime\"", "ATTRIBUTE \"testId\"", "STRSIZE 20;", "H5T_STR_NULLTERM",
            "GROUP \"raw\"", "GROUP \"rms\"", "GROUP \"freq\"", "GROUP \"cache\"", "GROUP \"events\"",
            "DATASET \"voltage\"", "DATASET \"current\"", "DATASET \"activePower\"", "DATASET \"reactivecurrent\"",
            "DATASET \"timestamps\"", "DATASET \"f1\"", "DATASET \"raw_l1\"", "DATASET \"raw_l2\"",
            "DATASET \"rms_l1\"", "DATASET \"rms_l1_idx\"", "DATASET \"rms_l2\"", "DATASET \"events\"",
            "SIMPLE { ( 6, 64000 ) / ( 6, H5S_UNLIMITED ) }", "CHUNKED ( 6, 64 )", "CHUNKED ( 64 )",
            "CHUNKED ( 1000, 1 )", "CHUNKED ( 1000, 12 )", "CHUNKED ( 1000, 24 )", "CHUNKED ( 1000, 48 )",
            "SCALEOFFSET", "SHUFFLE", "COMPRESSION DEFLATE { LEVEL 4 }",
            "H5T_STD_I64LE", "H5T_IEEE_F32LE", "H5T_IEEE_F64LE", "H5T_STD_I32LE"};
        for (const QString& item : expected)
            QVERIFY2(text.contains(item), qPrintable(item));
        // contains() is satisfied by a single dataset. The two counts catch one that lost its
        // filter while the others kept theirs.
        QCOMPARE(text.count("SCALEOFFSET"), 6);
        // Fourteen is the number of datasets in the list above: six under raw and rms, timestamps,
        // f1, five in the cache and the event table.
        QCOMPARE(text.count("COMPRESSION DEFLATE { LEVEL 4 }"), 14);
    }

    void samplesRoundTripWithNaN()
    {
        Hdf5Reader reader;
        QVERIFY(reader.open(m_recording));
        QCOMPARE(reader.rawSamples(), kSamples);
        QCOMPARE(reader.rmsSamples(), kSamples);
        // The check takes the count that the recording should have, and both the raw and the rms
        // datasets must agree with it.
        QVERIFY(reader.checkSampleCount(quint64(kSamples)));

        QList<float> raw;
        QVERIFY(reader.readRawRange(0, kSamples, raw));
        QCOMPARE(raw.size(), kSamples * 12);
        checkRaw(raw, 0, kSamples);

        // RMS: NaN where NaN was written (whole first chunks, and a chunk that starts with NaN),
        // every other value intact right next to them.
        QList<float> rms;
        QVERIFY(reader.readRmsRange(0, kSamples, rms));
        int nanCount = 0;
        for (qint64 k = 0; k < kSamples; ++k) {
            for (int c = 0; c < 6; ++c) {
                // Where the four quantities of channel c sit in a row of 24: the first two
                // interleaved in columns 0 to 11, the third in 12 to 17, the fourth in 18 to 23.
                // Channel 2 has columns 4, 5, 14 and 20.
                const int columns[4] = {2 * c, 2 * c + 1, 12 + c, 18 + c};
                for (int q = 0; q < 4; ++q) {
                    const float expected = SyntheticRecording::rms(q, c, k);
                    const float got = rms[k * 24 + columns[q]];
                    if (std::isnan(expected)) {
                        ++nanCount;
                        if (!std::isnan(got))
                            QFAIL(qPrintable(QString("sample %1 q %2: NaN came back as %3").arg(k).arg(q).arg(got)));
                    } else if (!(std::fabs(got - expected) <= SyntheticRecording::tolerance(q))) {
                        // The condition is a negated <=, so a NaN read where a number was written
                        // ends up here too; a plain > would let it pass.
                        QFAIL(qPrintable(QString("rms sample %1 q %2 c %3: %4 != %5").arg(k).arg(q).arg(c).arg(got).arg(expected)));
                    }
                }
            }
        }
        // Counts the NaN values that the signal calls for: 255 samples with all 24 columns, and
        // 480 values more. Without it, a signal that had lost its NaN stretches would pass
        // unnoticed.
        QCOMPARE(nanCount, 255 * 24 + 80 * 6);
    }

    void nonFiniteValuesComeBackAsNaN()
    {
        const QString path = m_dir + "/infinite.h5";
        Hdf5Writer writer;
        QVERIFY(writer.create(path, 6, 12800));
        // appendRaw takes channel after channel: 128 samples of channel 0, then 128 of channel 1.
        // Two chunks of 64 columns hold them.
        QList<float> u(6 * 128), i(6 * 128);
        for (int k = 0; k < u.size(); ++k) {
            // Steps of 1/16 are whole multiples of 0.0001 (625 of them), so rounding to four
            // decimals does not move these values.
            u[k] = 100.0f + float(k) / 16.0f;
            i[k] = -1.5f;
        }
        u[0] = std::numeric_limits<float>::infinity();   // starts the first chunk
        u[64] = kNaN;                                     // starts the second chunk
        // Index 200 is channel 1, sample 72, in the middle of the second chunk. The same chunk
        // thus has a NaN at its start and an infinity inside it.
        u[200] = -std::numeric_limits<float>::infinity();
        QVERIFY(writer.appendRaw(u.constData(), i.constData(), 128));
        writer.close();

        Hdf5Reader reader;
        QVERIFY(reader.open(path));
        QList<float> out;
        QVERIFY(reader.readRawRange(0, 128, out));
        for (int c = 0; c < 6; ++c) {
            for (int k = 0; k < 128; ++k) {
                // Back from the reader's order, sample by sample, to the index in the
                // channel-by-channel input. Reading 200 at c = 1, k = 72 gives 1 * 128 + 72.
                const int index = c * 128 + k;
                const float got = out[k * 12 + 2 * c];
                if (index == 0 || index == 64 || index == 200)
                    QVERIFY2(std::isnan(got), qPrintable(QString::number(index)));
                else
                    QVERIFY2(std::fabs(got - u[index]) < 1e-4, qPrintable(QString::number(index)));
                // The current had no odd values; a marker that slipped into the neighbouring
                // column would show up here.
                QCOMPARE(out[k * 12 + 2 * c + 1], -1.5f);
            }
        }
    }

    void rangeReadsAtTheEdges_data()
    {
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("present");  // samples that exist; the rest read as 0.0
        QTest::newRow("first sample") << qint64(0) << qint64(1) << true << qint64(1);
        QTest::newRow("last sample") << kSamples - 1 << kSamples << true << qint64(1);
        QTest::newRow("across a chunk edge") << qint64(63) << qint64(130) << true << qint64(67);
        // 110 samples are asked for and 10 exist. The call succeeds, and the other 100 come back
        // as zeros.
        QTest::newRow("past the end") << kSamples - 10 << kSamples + 100 << true << qint64(10);
        QTest::newRow("whole file and more") << qint64(0) << kSamples + 100 << true << kSamples;
        // A range without a single existing sample is refused, whereas one that merely runs past
        // the end is filled up.
        QTest::newRow("starts at the end") << kSamples << kSamples + 1 << false << qint64(0);
        QTest::newRow("empty range") << qint64(5) << qint64(5) << false << qint64(0);
        QTest::newRow("reversed range") << qint64(9) << qint64(5) << false << qint64(0);
    }

    void rangeReadsAtTheEdges()
    {
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(bool, ok);
        QFETCH(qint64, present);
        Hdf5Reader reader;
        QVERIFY(reader.open(m_recording));
        // The lists start with a value in them, so that finding them empty later proves that the
        // reader cleared them.
        QList<float> raw{1.0f};
        QList<float> rms{1.0f};
        QCOMPARE(reader.readRawRange(from, to, raw), ok);
        QCOMPARE(reader.readRmsRange(from, to, rms), ok);
        if (from >= to) {
            QVERIFY(raw.isEmpty());
            QVERIFY(rms.isEmpty());
        }
        if (!ok)
            return;
        // The size follows the range that was asked for, not the samples found, so a caller can
        // index by from + k without looking at the file's length.
        QCOMPARE(raw.size(), (to - from) * 12);
        QCOMPARE(rms.size(), (to - from) * 24);
        checkRaw(raw, from, present);
        for (qint64 k = present; k < to - from; ++k) {
            for (int v = 0; v < 12; ++v)
                QCOMPARE(raw[k * 12 + v], 0.0f);
            for (int v = 0; v < 24; ++v)
                QCOMPARE(rms[k * 24 + v], 0.0f);
        }
    }

    void frequencyRoundTrip()
    {
        Hdf5Reader reader;
        QVERIFY(reader.open(m_recording));
        QList<float> frequency;
        // A count that no file can have, so that the value compared below must have been set by
        // the reader.
        int count = -1;
        QVERIFY(reader.readFrequency(frequency, count));
        // One frequency value for each 256 samples, 250 in all; value j belongs to sample 256 * j.
        QCOMPARE(count, int(kSamples / 256));
        for (int j = 0; j < count; ++j)
            QCOMPARE(frequency[j], SyntheticRecording::frequency(256LL * j));
        QString start;
        QVERIFY(reader.readStartTime(start));
        QCOMPARE(start, QString("2026-12-17T10:20:30"));
        QCOMPARE(dimsOf(m_recording, "timestamps"), QList<hsize_t>({hsize_t(kSamples)}));
    }

    // The cache equals the pyramids it was written from, and the levels agree with the raw
    // samples as the file holds them.
    void cacheMatchesPyramidsAndSamples()
    {
        Hdf5Reader reader;
        QVERIFY(reader.open(m_recording));
        WholeCache cache;
        QVERIFY(cache.read(reader));
        // Bound by position in the order of the struct's fields, not by name.
        const auto& [rawL1, rawL2, rmsL1, rmsL2, rmsIdx, rawL1Rows, rawL2Rows, rmsL1Rows, rmsL2Rows] = cache;
        QCOMPARE(rawL1Rows, kSamples / 10);
        QCOMPARE(rawL2Rows, kSamples / 1280);
        QCOMPARE(rmsL1Rows, kSamples / 128);
        QCOMPARE(rmsL2Rows, kSamples / 1280);

        QList<float> snapRawL1, snapRawL2, snapRmsL1, snapRmsL2;
        QList<qint64> snapRawPositions, snapRmsPositions;
        qint64 l1 = 0, l2 = 0;
        m_rawPyr.snapshotForCache(snapRawL1, snapRawPositions, snapRawL2, &l1, &l2);
        m_rmsPyr.snapshotForCache(snapRmsL1, snapRmsPositions, snapRmsL2, &l1, &l2);
        // Exact apart from NaN, which counts as equal to NaN. The cache datasets have no rounding
        // filter, so nothing less than equality is right.
        const auto same = [](const QList<float>& a, const QList<float>& b) {
            if (a.size() != b.size())
                return false;
            for (qsizetype k = 0; k < a.size(); ++k) {
                if (!(a[k] == b[k] || (std::isnan(a[k]) && std::isnan(b[k]))))
                    return false;
            }
            return true;
        };
        QVERIFY(same(rawL1, snapRawL1));
        QVERIFY(same(rawL2, snapRawL2));
        QVERIFY(same(rmsL1, snapRmsL1));
        QVERIFY(same(rmsL2, snapRmsL2));
        QCOMPARE(rmsIdx, snapRmsPositions);

        QList<float> raw, rms;
        QVERIFY(reader.readRawRange(0, kSamples, raw));
        QVERIFY(reader.readRmsRange(0, kSamples, rms));
        // The levels were built from the samples as they were fed, while the samples read back
        // have been rounded by the lossy filter; twice the tolerance leaves room for that.
        const double tolerance = SyntheticRecording::tolerance(0) * 2;
        for (qint64 p = 0; p < rawL1Rows; ++p) {
            for (int v = 0; v < 12; ++v) {
                double sum = 0.0;
                // A level-1 raw point is the mean of ten samples: point 3 covers samples 30 to 39.
                for (int r = 0; r < 10; ++r)
                    sum += raw[(p * 10 + r) * 12 + v];
                QVERIFY(std::fabs(rawL1[p * 12 + v] - sum / 10) < tolerance);
            }
        }
        for (qint64 b = 0; b < rawL2Rows; ++b) {
            for (int v = 0; v < 12; ++v) {
                // Both start far outside the signal, so the first sample of the bucket replaces
                // them.
                float lo = 1e30f, hi = -1e30f;
                for (int r = 0; r < 1280; ++r) {
                    lo = std::min(lo, raw[(b * 1280 + r) * 12 + v]);
                    hi = std::max(hi, raw[(b * 1280 + r) * 12 + v]);
                }
                // Lowest and highest of value v lie next to each other, at 2 * v and 2 * v + 1,
                // which makes 24 floats a bucket from 12 values a sample.
                QVERIFY(std::fabs(rawL2[b * 24 + 2 * v] - lo) < tolerance);
                QVERIFY(std::fabs(rawL2[b * 24 + 2 * v + 1] - hi) < tolerance);
            }
        }
        // RMS L1: each extreme and its position agree with the samples (NaN-only buckets are
        // NaN with position -1).
        for (qint64 p = 0; p < rmsL1Rows; ++p) {
            for (int v = 0; v < 24; ++v) {
                const qint64 minPos = rmsIdx[p * 48 + 2 * v];
                const qint64 maxPos = rmsIdx[p * 48 + 2 * v + 1];
                const float lo = rmsL1[p * 48 + 2 * v];
                const float hi = rmsL1[p * 48 + 2 * v + 1];
                if (minPos < 0) {
                    QVERIFY(std::isnan(lo) && std::isnan(hi) && maxPos == -1);
                    continue;
                }
                // Positions count from the start of the recording, not of the bucket: those of
                // bucket 3 lie between 384 and 511.
                QVERIFY(minPos >= p * 128 && minPos < (p + 1) * 128 && maxPos >= p * 128 && maxPos < (p + 1) * 128);
                // Turns a column into the quantity whose tolerance applies: even and odd columns
                // below 12 are quantities 0 and 1, columns 12 to 17 quantity 2, the rest quantity
                // 3.
                const double tol = 2 * SyntheticRecording::tolerance(v < 12 ? v % 2 : (v < 18 ? 2 : 3));
                QVERIFY(std::fabs(rms[minPos * 24 + v] - lo) < tol);
                QVERIFY(std::fabs(rms[maxPos * 24 + v] - hi) < tol);
                // The two checks before this show that the extremes are real samples; this loop
                // shows that none in the bucket lies beyond them.
                for (qint64 r = p * 128; r < (p + 1) * 128; ++r) {
                    const float x = rms[r * 24 + v];
                    QVERIFY(std::isnan(x) || (x >= lo - tol && x <= hi + tol));
                }
            }
        }
    }

    void levelOneRowWindows()
    {
        Hdf5Reader reader;
        QVERIFY(reader.open(m_recording));
        QList<float> all, window;
        qint64 a = 0, b = 0, c = 0, d = 0;
        QList<float> rawL2, rmsL2;
        // Delivers the level-2 values and the row counts of both levels, so that a caller can
        // choose level-1 windows without loading that level. a and c are the level-1 counts, raw
        // and rms.
        QVERIFY(reader.readCacheL2(rawL2, rmsL2, a, b, c, d));
        QCOMPARE(a, kSamples / 10);
        QCOMPARE(c, kSamples / 128);

        QList<float> rawL1;
        QVERIFY(reader.readRawL1Rows(0, a, rawL1));
        QVERIFY(reader.readRawL1Rows(100, 110, window));
        QCOMPARE(window, rawL1.mid(100 * 12, 10 * 12));
        QVERIFY(reader.readRmsL1Rows(0, c, all));
        // Rows 497 to 509 are asked for and 497 to 499 exist. Level-1 windows are cut to those
        // three rows, unlike sample ranges, which are padded with zeros.
        QVERIFY(reader.readRmsL1Rows(c - 3, c + 10, window));  // only the rows that exist
        QCOMPARE(window.size(), 3 * 48);
        // No row of the window exists, so the call fails and the list is emptied, as the next
        // check shows.
        QVERIFY(!reader.readRmsL1Rows(c, c + 10, window));
        QVERIFY(window.isEmpty());
        QVERIFY(!reader.readRmsL1Rows(5, 5, window));
    }

    void levelOneWindowsAsTheWholeLevel_data()
    {
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("cache as recorded") << false;
        QTest::newRow("cache rewritten whole (chunks of its own size)") << true;
    }

    // Windows of level 1 and of the rows of the rms extremes, which are read chunk by chunk, hold
    // exactly what HDF5 reads of the whole level: windows in a chunk, over chunks' edges, of whole
    // chunks and up to the last partial one.
    void levelOneWindowsAsTheWholeLevel()
    {
        QFETCH(bool, rewritten);
        QString path = m_recording;
        if (rewritten) {
            path = m_dir + "/rewritten.h5";
            QFile::remove(path);
            QVERIFY(QFile::copy(m_recording, path));
            // The rewrite happens in a copy, as the other tests still need the recording with its
            // first cache.
            Hdf5Writer writer;
            QVERIFY(writer.openForRepair(path));
            // 38477 samples, a number that neither 10 nor 128 divides. They fill 3847 raw points,
            // so the last chunk of 1000 rows is not full either.
            QVERIFY(rewriteCacheWith(writer, 3 * 12800 + 77));
            writer.close();
        }
        Hdf5Reader reader;
        QVERIFY(reader.open(path));
        WholeCache cache;
        QVERIFY(cache.read(reader));
        const QList<float>& rawL1 = cache.rawL1;
        const QList<float>& rmsL1 = cache.rmsL1;
        const QList<qint64>& positions = cache.rmsIdx;
        const qint64 rawRows = cache.rawL1Rows;
        const qint64 rmsRows = cache.rmsL1Rows;
        // With fewer rows, the clamping below would fold the raw windows together and the edges at
        // rows 1000 and 2000 would go untested.
        QVERIFY(rawRows > 2000);
        // Compared as bytes: the first rms buckets are NaN, which would not equal itself as a
        // float.
        const auto same = [](const void* a, const void* b, qsizetype bytes) { return std::memcmp(a, b, bytes) == 0; };
        // Kind 0 is raw level 1, kind 1 the rms extremes and kind 2 their positions. The last two
        // share the row count and the width of 48.
        for (int kind = 0; kind < 3; ++kind) {
            const qint64 rows = kind == 0 ? rawRows : rmsRows;
            const int width = kind == 0 ? 12 : 48;
            const QList<std::pair<qint64, qint64>> windows{{0, 1}, {0, 1000}, {999, 1001}, {1, rows}, {rows - 3, rows},
                                                           {rows / 2, rows / 2 + 2500}, {0, rows}};
            for (auto [from, to] : windows) {
                // Fits the windows to a short level. For 500 rms rows, {999, 1001} becomes {499,
                // 500}: from is held at the last row, and to stays at least one row past it.
                from = std::clamp<qint64>(from, 0, rows - 1);
                to = std::clamp<qint64>(to, from + 1, rows);
                const QString where = QString("kind %1, rows %2 to %3").arg(kind).arg(from).arg(to);
                if (kind == 2) {
                    QList<qint64> window;
                    QVERIFY2(reader.readRmsL1Positions(from, to, window), qPrintable(where));
                    QCOMPARE(window.size(), (to - from) * width);
                    QVERIFY2(same(window.constData(), positions.constData() + from * width, window.size() * 8),
                             qPrintable(where));
                    continue;
                }
                QList<float> window;
                QVERIFY2(kind == 0 ? reader.readRawL1Rows(from, to, window) : reader.readRmsL1Rows(from, to, window),
                         qPrintable(where));
                QCOMPARE(window.size(), (to - from) * width);
                const QList<float>& whole = kind == 0 ? rawL1 : rmsL1;
                QVERIFY2(same(window.constData(), whole.constData() + from * width, window.size() * 4),
                         qPrintable(where));
            }
        }
    }

    // Chunks that HDF5 stored with a filter left out (their filter mask says which), and a cache
    // dataset of another layout (deflate alone, chunks of 300 rows), read as HDF5 reads them.
    void levelOneChunksAsStored()
    {
        const QString path = m_dir + "/stored.h5";
        QFile::remove(path);
        QVERIFY(QFile::copy(m_recording, path));
        // 24000 values serve both datasets below: 2000 rows of 12 for raw_l1 and 500 rows of 48
        // for rms_l1.
        QList<float> values(2000 * 12);
        for (qsizetype k = 0; k < values.size(); ++k)
            values[k] = float(k) * 0.25f - 100.0f;
        const hid_t file = H5Fopen(QFile::encodeName(path).constData(), H5F_ACC_RDWR, H5P_DEFAULT);
        QVERIFY(file >= 0);
        // raw_l1's first chunk stored as it is, its second shuffled but not deflated.
        const hid_t raw = H5Dopen2(file, "cache/raw_l1", H5P_DEFAULT);
        const hsize_t first[2] = {0, 0};
        // Bit n of the mask says that filter n was left out. 0x3 names both shuffle and deflate,
        // so the chunk's 48000 bytes go into the file as plain floats.
        QVERIFY(H5Dwrite_chunk(raw, H5P_DEFAULT, 0x3, first, 1000 * 12 * 4, values.constData()) >= 0);
        QByteArray shuffled(1000 * 12 * 4, '\0');
        const auto* bytes = reinterpret_cast<const char*>(values.constData() + 1000 * 12);
        // Does the shuffle filter's work by hand: first byte 0 of each float, then byte 1 of each,
        // and so on. Byte 1 of float 5 lands at 12000 + 5.
        for (int e = 0; e < 1000 * 12; ++e)
            for (int b = 0; b < 4; ++b)
                shuffled[b * 1000 * 12 + e] = bytes[e * 4 + b];
        const hsize_t second[2] = {1000, 0};
        // 0x2 marks deflate alone as left out, so a reader must still undo the shuffle. The offset
        // is given in rows and columns, and row 1000 begins the second chunk.
        QVERIFY(H5Dwrite_chunk(raw, H5P_DEFAULT, 0x2, second, 1000 * 12 * 4, shuffled.constData()) >= 0);
        H5Dclose(raw);
        // rms_l1 made anew: deflate alone, chunks of 300 rows.
        QVERIFY(H5Ldelete(file, "cache/rms_l1", H5P_DEFAULT) >= 0);
        // 500 rows again, as many as the positions dataset has; a different number would make the
        // two disagree.
        const hsize_t dims[2] = {500, 48};
        const hsize_t chunk[2] = {300, 48};
        const hid_t space = H5Screate_simple(2, dims, nullptr);
        const hid_t plist = H5Pcreate(H5P_DATASET_CREATE);
        H5Pset_chunk(plist, 2, chunk);
        H5Pset_deflate(plist, 4);
        const hid_t rms = H5Dcreate2(file, "cache/rms_l1", H5T_NATIVE_FLOAT, space, H5P_DEFAULT, plist, H5P_DEFAULT);
        QVERIFY(H5Dwrite(rms, H5T_NATIVE_FLOAT, H5S_ALL, H5S_ALL, H5P_DEFAULT, values.constData()) >= 0);
        H5Dclose(rms);
        H5Pclose(plist);
        H5Sclose(space);
        H5Fclose(file);

        Hdf5Reader reader;
        QVERIFY(reader.open(path));
        QList<float> window;
        // Takes ten rows from the plain chunk and 990 from the shuffled one, so one window needs
        // both ways of decoding.
        QVERIFY(reader.readRawL1Rows(990, 1990, window));
        QCOMPARE(window, values.mid(990 * 12, 1000 * 12));
        QVERIFY(reader.readRawL1Rows(0, 2000, window));
        QCOMPARE(window, values);
        // Crosses the edge at row 300, where a reader that assumed chunks of 1000 rows would go
        // wrong. The second chunk is only partly used, with 200 rows.
        QVERIFY(reader.readRmsL1Rows(250, 500, window));
        QCOMPARE(window, values.mid(250 * 48, 250 * 48));
    }

    void eventsRoundTrip()
    {
        Hdf5Reader reader;
        QVERIFY(reader.open(m_recording));
        QList<PqEvent> events;
        QVERIFY(reader.readEvents(events));
        const QList<PqEvent> expected = SyntheticRecording::sampleEvents();
        QCOMPARE(events.size(), expected.size());
        // The sizes were compared first, so the index holds for both lists. Field by field, a
        // failure names the field that differs.
        for (int k = 0; k < events.size(); ++k) {
            QCOMPARE(events[k].type, expected[k].type);
            QCOMPARE(events[k].channelMask, expected[k].channelMask);
            QCOMPARE(events[k].startEpochMs, expected[k].startEpochMs);
            QCOMPARE(events[k].startMs, expected[k].startMs);
            QCOMPARE(events[k].startSample, expected[k].startSample);
            QCOMPARE(events[k].endSample, expected[k].endSample);
            QCOMPARE(events[k].durationMs, expected[k].durationMs);
            QCOMPARE(events[k].magnitude, expected[k].magnitude);
            QCOMPARE(events[k].deviationPct, expected[k].deviationPct);
            QCOMPARE(events[k].reserved, expected[k].reserved);
            QCOMPARE(events[k].severity, expected[k].severity);
        }
    }

    void eventFieldsAreTruncatedOnReading()
    {
        const QString path = m_dir + "/fractional-events.h5";
        makeShapedFile(path, 6, 64, 64);
        const hid_t file = H5Fopen(QFile::encodeName(path).constData(), H5F_ACC_RDWR, H5P_DEFAULT);
        // makeShapedFile creates no events group, so the table needs one before it can be made.
        H5Gclose(H5Gcreate2(file, "events", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
        // An event is a row of twelve doubles. Whole-number fields lose their fraction towards
        // zero: -3.7 becomes -3, not -4, and 640.6 becomes 640. The fourth column, startMs, keeps
        // its 1.5.
        const double row[12] = {2.9, -3.7, 1234.99, 1.5, 640.6, -1.2, 2.5, 3.5, 4.5, 5.5, -1.9, 0.0};
        const hsize_t dims[2] = {1, 12};
        const hid_t space = H5Screate_simple(2, dims, nullptr);
        const hid_t dataset = H5Dcreate2(file, "events/events", H5T_NATIVE_DOUBLE, space, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
        H5Dwrite(dataset, H5T_NATIVE_DOUBLE, H5S_ALL, H5S_ALL, H5P_DEFAULT, row);
        H5Dclose(dataset);
        H5Sclose(space);
        H5Fclose(file);

        Hdf5Reader reader;
        QVERIFY(reader.open(path));
        QList<PqEvent> events;
        QVERIFY(reader.readEvents(events));
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].type, 2);
        QCOMPARE(events[0].channelMask, -3);
        QCOMPARE(events[0].startEpochMs, qint64(1234));
        QCOMPARE(events[0].startSample, qint64(640));
        QCOMPARE(events[0].endSample, qint64(-1));
        QCOMPARE(events[0].severity, -1);
        QCOMPARE(events[0].startMs, 1.5);
    }

    void eventsAreWrittenOnce()
    {
        const QString path = m_dir + "/events-once.h5";
        Hdf5Writer writer;
        QVERIFY(writer.create(path, 6, 12800));
        // An empty list is accepted and does not use up the single write, which the next call
        // still gets.
        QVERIFY(writer.writeEvents({}));
        QList<PqEvent> first = SyntheticRecording::sampleEvents().mid(0, 1);
        QVERIFY(writer.writeEvents(first));
        // The second list is refused as a whole; the file keeps the one event of the first.
        QVERIFY(!writer.writeEvents(SyntheticRecording::sampleEvents()));
        writer.close();

        Hdf5Reader reader;
        QVERIFY(reader.open(path));
        QList<PqEvent> events;
        QVERIFY(reader.readEvents(events));
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].startSample, first[0].startSample);
    }

    void emptyRecordingHasOnlyTheSkeleton()
    {
        const QString path = m_dir + "/empty.h5";
        {
            // The writer is not closed by a call: it goes out of scope at the end of this block,
            // before the file is examined.
            Hdf5Writer writer;
            QVERIFY(writer.create(path, 6, 12800));
            writer.writeStartAttributes("2026-01-02T03:04:05", "LVRT_20260102030405");
            // A null pointer is accepted along with a count of zero.
            QVERIFY(writer.appendFrequency(nullptr, 0));
            QVERIFY(writer.writeEvents({}));
            SamplePyramid rawPyr, rmsPyr;
            SyntheticRecording::initPyramids(rawPyr, rmsPyr);
            // The two cache calls differ on empty pyramids: an increment with nothing in it
            // succeeds, a whole cache is refused. Neither may leave a cache group behind, as
            // hasLink checks below.
            QVERIFY(writer.appendPyramidCache(&rawPyr, &rmsPyr, 0, 0, 0, 0, 0, 0, 0, 0));
            QVERIFY(!writer.writeCache(&rawPyr, &rmsPyr));
        }
        for (const char* name : {"raw/voltage", "raw/current", "rms/voltage", "rms/current", "rms/activePower", "rms/reactivecurrent"})
            QCOMPARE(dimsOf(path, name), QList<hsize_t>({6, 0}));
        QCOMPARE(dimsOf(path, "timestamps"), QList<hsize_t>({0}));
        QCOMPARE(dimsOf(path, "freq/f1"), QList<hsize_t>({0, 1}));
        QVERIFY(!hasLink(path, "cache"));
        // The event table is laid out at create and stays empty.
        QCOMPARE(dimsOf(path, "events/events"), QList<hsize_t>({0, 12}));

        Hdf5Reader reader;
        QVERIFY(reader.open(path));
        // The file opens although it has no samples, but zero is not an acceptable count even
        // where zero is expected.
        QVERIFY(!reader.checkSampleCount(0));
        // Both outputs start with something in them; after the failed read the count must be 0 and
        // not the old 5.
        QList<float> frequency{1.0f};
        int count = 5;
        QVERIFY(!reader.readFrequency(frequency, count));
        QCOMPARE(count, 0);
        QList<PqEvent> events;
        QVERIFY(!reader.readEvents(events));
        QString start;
        QVERIFY(reader.readStartTime(start));
        QCOMPARE(start, QString("2026-01-02T03:04:05"));
    }

    void firstCacheIncrementCreatesTheCache()
    {
        const QString path = m_dir + "/increment.h5";
        Hdf5Writer writer;
        QVERIFY(writer.create(path, 6, 12800));
        SamplePyramid rawPyr, rmsPyr;
        SyntheticRecording::initPyramids(rawPyr, rmsPyr);
        // 2560 samples are two buckets of 1280, 20 of 128 and 256 points of ten, the row counts
        // compared below.
        SyntheticRecording::feed(&writer, rawPyr, rmsPyr, 0, 2560);
        // Counts of zero everywhere mean that there is nothing new to append. The call succeeds,
        // and the group is not created until the first real increment.
        QVERIFY(writer.appendPyramidCache(&rawPyr, &rmsPyr, 0, 0, 0, 0, 0, 0, 0, 0));
        writer.flush();
        QVERIFY(!hasLink(path, "cache"));
        // Fresh marks, so this increment starts at the first row and takes in what the pyramids
        // have so far.
        SyntheticRecording::CacheMarks marks;
        QVERIFY(SyntheticRecording::appendCacheIncrement(writer, rawPyr, rmsPyr, marks));
        writer.flush();
        QCOMPARE(dimsOf(path, "cache/raw_l1"), QList<hsize_t>({256, 12}));
        QCOMPARE(dimsOf(path, "cache/raw_l2"), QList<hsize_t>({2, 24}));
        QCOMPARE(dimsOf(path, "cache/rms_l1"), QList<hsize_t>({20, 48}));
        QCOMPARE(dimsOf(path, "cache/rms_l1_idx"), QList<hsize_t>({20, 48}));
        QCOMPARE(dimsOf(path, "cache/rms_l2"), QList<hsize_t>({2, 48}));

        // While the file is open for writing, windows come from the writer itself.
        QList<float> raw;
        QVERIFY(writer.readRawRange(2500, 2600, raw));
        QCOMPARE(raw.size(), 100 * 12);
        // Samples 2500 to 2559 exist, which makes 60 real ones; the remaining 40 are zeros, as the
        // last value shows.
        checkRaw(raw, 2500, 60);
        QCOMPARE(raw.last(), 0.0f);
        QVERIFY(!writer.readRawRange(2560, 2561, raw));
        QVERIFY(!writer.readRawRange(7, 7, raw));
        QVERIFY(raw.isEmpty());
        QList<float> rms;
        // Sample 300 lies beyond the 255 samples at the start whose rms values are NaN, so there
        // is a number to compare.
        QVERIFY(writer.readRmsRange(300, 301, rms));
        QVERIFY(std::fabs(rms[0] - SyntheticRecording::rms(0, 0, 300)) < 1e-3);
        QList<float> l1;
        // Rows 250 to 255 exist, so six rows come back for the fifty requested.
        QVERIFY(writer.readRawL1Rows(250, 300, l1));
        QCOMPARE(l1.size(), 6 * 12);
        QVERIFY(writer.readRmsL1Rows(0, 1, l1));
        QCOMPARE(l1.size(), 48);
        QVERIFY(std::isnan(l1[0]));  // first RMS bucket holds only NaN

        // A reader of this process opens the file while it is being written.
        Hdf5Reader reader;
        QVERIFY(reader.open(path));
        QCOMPARE(reader.rawSamples(), qint64(2560));
        QVERIFY(reader.readRawRange(0, 2560, raw));
        checkRaw(raw, 0, 2560);
    }

    // The store thread appends while another thread reads through the writer and through
    // readers of its own; every HDF5 call on the file is serialised, and what is read is right.
    void readsWhileAnotherThreadWrites()
    {
        const QString path = m_dir + "/concurrent.h5";
        Hdf5Writer writer;
        QVERIFY(writer.create(path, 6, 12800));
        SamplePyramid rawPyr, rmsPyr;
        SyntheticRecording::initPyramids(rawPyr, rmsPyr);
        // Tells the reading thread how many samples have been appended. It is atomic because one
        // thread sets it while the other reads it.
        std::atomic<qint64> written{0};
        QThread* store = QThread::create([&] {
            // 60 batches of 640 samples, 38400 in all, with a flush after each fifth batch, so
            // that reads meet both flushed and unflushed data.
            for (int batch = 0; batch < 60; ++batch) {
                SyntheticRecording::feed(&writer, rawPyr, rmsPyr, qint64(batch) * 640, 640);
                written = qint64(batch + 1) * 640;
                if (batch % 5 == 4)
                    writer.flush();
            }
        });
        store->start();
        // Failures are collected, not asserted at once: the store thread must finish before
        // the writer and the pyramids go out of scope.
        QString error;
        int readerReads = 0;
        QList<float> raw;
        // Goes on until the store thread has ended and at least one reader has read; should the
        // thread finish first, the loop still makes a pass over the complete file.
        while ((!store->isFinished() || readerReads == 0) && error.isEmpty()) {
            // Read once per pass, as the store thread may raise the counter between two uses and
            // the window and the check must speak of the same samples.
            const qint64 available = written;
            if (available > 0) {
                if (!writer.readRawRange(available - 640, available, raw))
                    error = QString("writer read of [%1, %2) failed").arg(available - 640).arg(available);
                // The error is tested before raw is indexed: after a failed read the list may not
                // hold 640 samples.
                for (int k = 0; k < 640 && error.isEmpty(); ++k) {
                    if (std::fabs(raw[k * 12] - SyntheticRecording::raw(0, 0, available - 640 + k)) > 1e-3)
                        error = QString("writer read: sample %1 differs").arg(available - 640 + k);
                }
            }
            // A new reader on each pass, so that files are opened at many different moments of the
            // writing.
            Hdf5Reader reader;
            if (error.isEmpty() && reader.open(path) && reader.rawSamples() > 0) {
                // The counter is set after the append returns, so the file may be ahead of it.
                const qint64 n = std::min<qint64>(reader.rawSamples(), written);
                if (n > 0 && !reader.readRawRange(0, n, raw))
                    error = QString("reader read of %1 samples failed (file had %2 at open, %3 written)")
                                .arg(n).arg(reader.rawSamples()).arg(qint64(written));
                // 97 is not a divisor or a multiple of the 64-column chunk, so the samples checked
                // fall at changing places within the chunks.
                for (qint64 k = 0; k < n && error.isEmpty(); k += 97) {
                    if (std::fabs(raw[k * 12 + 1] - SyntheticRecording::raw(1, 0, k)) > 1e-3)
                        error = QString("reader: sample %1 of %2 differs: %3").arg(k).arg(n).arg(raw[k * 12 + 1]);
                }
                ++readerReads;
            }
        }
        // The thread uses the writer and the pyramids of this function, so it has to end before
        // the writer is closed and the errors are reported.
        QVERIFY(store->wait(30000));
        delete store;
        writer.close();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(readerReads > 0);
    }

    void sampleCountCheck_data()
    {
        QTest::addColumn<int>("rawRows");
        QTest::addColumn<int>("rawCols");
        QTest::addColumn<int>("rmsCols");
        QTest::addColumn<quint64>("expected");
        QTest::addColumn<bool>("ok");
        QTest::newRow("exact") << 6 << 6400 << 6400 << quint64(6400) << true;
        // A difference of two samples is tolerated either way; the row with three more shows where
        // the limit lies.
        QTest::newRow("raw two more") << 6 << 6402 << 6400 << quint64(6400) << true;
        QTest::newRow("raw two fewer") << 6 << 6398 << 6398 << quint64(6400) << true;
        QTest::newRow("raw three more") << 6 << 6403 << 6400 << quint64(6400) << false;
        // 100 columns for 6400 samples: rms with one value per block of 64 is accepted as well as
        // one value per sample. 3000 in the next row is neither.
        QTest::newRow("rms per block") << 6 << 6400 << 100 << quint64(6400) << true;
        QTest::newRow("rms neither") << 6 << 6400 << 3000 << quint64(6400) << false;
        QTest::newRow("five rows") << 5 << 6400 << 6400 << quint64(6400) << false;
        QTest::newRow("expected zero") << 6 << 0 << 0 << quint64(0) << false;
    }

    void sampleCountCheck()
    {
        QFETCH(int, rawRows);
        QFETCH(int, rawCols);
        QFETCH(int, rmsCols);
        QFETCH(quint64, expected);
        QFETCH(bool, ok);
        const QString path = m_dir + "/shape.h5";
        makeShapedFile(path, rawRows, rawCols, rmsCols);
        Hdf5Reader reader;
        // Opening succeeds for the wrong shapes too, five rows included; it is checkSampleCount
        // that turns them down.
        QVERIFY(reader.open(path));
        QCOMPARE(reader.checkSampleCount(expected), ok);
    }

    void optionalPiecesMayBeMissing()
    {
        const QString path = m_dir + "/old.h5";
        // Just the six sample datasets, enough for open() to succeed. Each other piece must then
        // be reported as absent by its own call.
        makeShapedFile(path, 6, 64, 64);
        Hdf5Reader reader;
        QVERIFY(reader.open(path));
        QList<float> frequency;
        int count = 3;
        QVERIFY(!reader.readFrequency(frequency, count));
        QCOMPARE(count, 0);
        QString start;
        QVERIFY(!reader.readStartTime(start));
        QList<float> a, b, c, e;
        QList<qint64> d;
        qint64 n1, n2, n3, n4;
        QVERIFY(!reader.readCacheAll(a, b, c, d, e, n1, n2, n3, n4));
        QVERIFY(!reader.readRawL1Rows(0, 10, a));
        QList<PqEvent> events;
        QVERIFY(!reader.readEvents(events));
        // The handle must go first: HDF5 does not open a file for writing while the same process
        // has it open read-only.
        reader.close();

        // Only blanks as start time: no start time.
        const hid_t file = H5Fopen(QFile::encodeName(path).constData(), H5F_ACC_RDWR, H5P_DEFAULT);
        const hid_t type = H5Tcopy(H5T_C_S1);
        // Four bytes: three blanks and the terminating null.
        H5Tset_size(type, 4);
        const hid_t space = H5Screate(H5S_SCALAR);
        const hid_t attribute = H5Acreate2(file, "startTime", type, space, H5P_DEFAULT, H5P_DEFAULT);
        H5Awrite(attribute, type, "   ");
        H5Aclose(attribute);
        H5Sclose(space);
        H5Tclose(type);
        H5Fclose(file);
        // The same reader is used again after close(), so nothing of the first opening may linger.
        QVERIFY(reader.open(path));
        QVERIFY(!reader.readStartTime(start));
    }

    void missingSampleDatasetRefusesTheFile()
    {
        const QString path = m_dir + "/no-rms-current.h5";
        // false leaves out rms/current, one of the datasets that open() insists on.
        makeShapedFile(path, 6, 64, 64, false);
        Hdf5Reader reader;
        QVERIFY(!reader.open(path));
        // A failed open leaves the reader closed, and a read on it returns false.
        QVERIFY(!reader.isOpen());
        QList<float> out;
        QVERIFY(!reader.readRawRange(0, 1, out));
        QVERIFY(!reader.open(m_dir + "/does-not-exist.h5"));
    }

    void inconsistentCacheIsRefused()
    {
        const QString path = m_dir + "/short-index.h5";
        QVERIFY(QFile::copy(m_recording, path));
        const hid_t file = H5Fopen(QFile::encodeName(path).constData(), H5F_ACC_RDWR, H5P_DEFAULT);
        const hid_t dataset = H5Dopen2(file, "cache/rms_l1_idx", H5P_DEFAULT);
        // 499 rows of positions against 500 rows of extremes: the last bucket would have no
        // positions.
        const hsize_t dims[2] = {hsize_t(kSamples / 128 - 1), 48};
        QVERIFY(H5Dset_extent(dataset, dims) >= 0);
        H5Dclose(dataset);
        H5Fclose(file);

        Hdf5Reader reader;
        QVERIFY(reader.open(path));
        QList<float> a, b, c, e;
        QList<qint64> d;
        qint64 n1, n2, n3, n4;
        // Qt Test fails the test if this warning does not come, so the line checks the message as
        // well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, "[Cache] rms_l1_idx 点数与 rms_l1 不一致，回退重建");
        // One dataset out of step makes the whole cache unusable to the caller, though the file
        // itself opened and its samples can be read.
        QVERIFY(!reader.readCacheAll(a, b, c, d, e, n1, n2, n3, n4));
    }

    void positionsBeyondThirtyTwoBitsSurvive()
    {
        const QString path = m_dir + "/long-positions.h5";
        SamplePyramid rawPyr, rmsPyr;
        SyntheticRecording::initPyramids(rawPyr, rmsPyr);
        const qint64 base = 5000000000LL;  // about 108 hours into a recording
        QList<float> rmsValues(48, 1.0f), rawValues(12, 2.0f), rawPairs(24, 3.0f), rmsPairs(48, 4.0f);
        QList<qint64> positions(48);
        // 5,000,000,000 is above 4,294,967,295, the most that 32 bits can count; cut to that
        // width, the first position would read back as 705,032,704.
        for (int k = 0; k < 48; ++k)
            positions[k] = base + k;
        rawPyr.loadL1(rawValues, {}, rawPairs, 1, 1, quint64(base) + 1280);
        // One level-1 point of 128 rows, its rows from base on (base is a multiple of 128).
        rmsPyr.loadL1(rmsValues, positions, rmsPairs, 1, 1, quint64(base) + 128);
        Hdf5Writer writer;
        QVERIFY(writer.create(path, 6, 12800));
        // The cache is written without any samples in the file, so the long positions need no
        // recording of that length.
        QVERIFY(writer.writeCache(&rawPyr, &rmsPyr));
        writer.close();

        Hdf5Reader reader;
        QVERIFY(reader.open(path));
        QList<float> a, b, c, e;
        QList<qint64> idx;
        qint64 n1, n2, n3, n4;
        QVERIFY(reader.readCacheAll(a, b, c, idx, e, n1, n2, n3, n4));
        QCOMPARE(idx, positions);
    }

    void busyRegisterNormalisesPaths()
    {
        const QString path = m_dir + "/Busy-Case.h5";
        QString nativeMixed = path;
        nativeMixed.replace('/', '\\');
        Hdf5Writer writer;
        QVERIFY(writer.create(path, 6, 12800));
        QVERIFY(isH5FileBusy(path));
        // The register ignores case, so one file cannot appear free merely because its path was
        // typed differently.
        QVERIFY(isH5FileBusy(path.toLower()));
        QVERIFY(isH5FileBusy(path.toUpper().replace(".H5", ".h5")));
        QVERIFY(!isH5FileBusy(QString()));
        QVERIFY(!isH5FileBusy(m_dir + "/other.h5"));
        // Backslashes and slashes must lead to the same key.
        QCOMPARE(normaliseH5Path(nativeMixed), normaliseH5Path(path));
        writer.close();
        QVERIFY(!isH5FileBusy(path));
        writer.close();  // a second close changes nothing
        QVERIFY(!isH5FileBusy(path));

        // A relative path is found under its absolute form.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(m_dir);
        Hdf5Writer relative;
        // Created under a relative name while m_dir is the current directory, and found under the
        // full path straight away.
        QVERIFY(relative.create("relative.h5", 6, 12800));
        QVERIFY(isH5FileBusy(m_dir + "/relative.h5"));
        // Once the directory has changed, the relative name points elsewhere. close() must
        // therefore release the path as it was resolved at create, or the entry would stay busy.
        QDir::setCurrent(previous);
        QVERIFY(isH5FileBusy(m_dir + "/relative.h5"));
        relative.close();  // after the current directory changed
        QVERIFY(!isH5FileBusy(m_dir + "/relative.h5"));

        // A writer whose creation failed never enters the register.
        Hdf5Writer failed;
        QVERIFY(!failed.create(m_dir + "/no-such-folder/x.h5", 6, 12800));
        QVERIFY(!isH5FileBusy(m_dir + "/no-such-folder/x.h5"));
        failed.close();
    }

    void repairLeavesCleanFilesAloneAndRewritesTheCache()
    {
        const QString path = m_dir + "/repair.h5";
        QVERIFY(QFile::copy(m_recording, path));
        const QByteArray before = fileHash(path);
        QFile head(path);
        QVERIFY(head.open(QIODevice::ReadOnly));
        // In an HDF5 file the version follows the eight-byte signature, at byte 8. Byte 11 has the
        // consistency flags: 0x01 for open for writing and 0x04 for single-writer access, together
        // 0x05.
        const QByteArray superblock = head.read(64);
        head.close();
        QCOMPARE(int(superblock[8]), 3);           // version-3 superblock
        QCOMPARE(int(superblock[11]) & 0x05, 0);   // closed normally: flags clear

        // Flags already clear: nothing is rewritten before the file is opened.
        QVERIFY(!SuperblockFlags::clearStaleWriteFlags(path));
        QCOMPARE(fileHash(path), before);
        // From here on a warning that mentions h5clear fails the test, as a file closed normally
        // gives no cause for one.
        QTest::failOnWarning(QRegularExpression("h5clear"));
        Hdf5Writer writer;
        QVERIFY(writer.openForRepair(path));
        QVERIFY(isH5FileBusy(path));
        float block[6 * 64] = {};
        // A file opened for repair takes no new samples, and the writer does not serve sample
        // ranges from it either.
        QVERIFY(!writer.appendRaw(block, block, 64));
        QList<float> out;
        QVERIFY(!writer.readRawRange(0, 64, out));

        // Rewrite the cache from a pyramid of only the first second.
        QVERIFY(rewriteCacheWith(writer, 12800));
        writer.close();
        QVERIFY(!isH5FileBusy(path));

        Hdf5Reader reader;
        QVERIFY(reader.open(path));
        QList<float> a, b, c, e;
        QList<qint64> d;
        qint64 rawL1Rows, rawL2Rows, rmsL1Rows, rmsL2Rows;
        QVERIFY(reader.readCacheAll(a, b, c, d, e, rawL1Rows, rawL2Rows, rmsL1Rows, rmsL2Rows));
        QCOMPARE(rawL1Rows, qint64(1280));
        QCOMPARE(rmsL1Rows, qint64(100));
        QCOMPARE(rawL2Rows, qint64(10));
        QList<PqEvent> events;
        QVERIFY(reader.readEvents(events));  // the rest of the file is untouched
        QCOMPARE(events.size(), 3);
    }

    void repairRefusesWhatItMustNotTouch()
    {
        const QString notHdf5 = m_dir + "/not-hdf5.h5";
        {
            QFile file(notHdf5);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 200 bytes without an HDF5 signature: enough to be a file, but not one that HDF5 can
            // open.
            file.write(QByteArray(200, 'x'));
        }
        const QByteArray before = fileHash(notHdf5);
        Hdf5Writer writer;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^HDF5: Failed to open existing file for repair"));
        QVERIFY(!writer.openForRepair(notHdf5));
        QCOMPARE(fileHash(notHdf5), before);
        QVERIFY(!isH5FileBusy(notHdf5));
        // After the refusal the writer holds no path, just as the register holds no entry.
        QVERIFY(writer.path().isEmpty());

        // A file that a live writer holds is neither reopened nor recreated by a second writer.
        const QString live = m_dir + "/live.h5";
        Hdf5Writer recording;
        QVERIFY(recording.create(live, 6, 12800));
        // Puts on disk what the writer has so far, so that the hash taken next is of settled
        // content.
        recording.flush();
        const QByteArray liveBefore = fileHash(live);
        Hdf5Writer repair;
        QVERIFY(!repair.openForRepair(live));
        QCOMPARE(fileHash(live), liveBefore);
        Hdf5Writer second;
        // create would otherwise start the file anew and lose what the live writer has put there.
        QVERIFY(!second.create(live, 6, 12800));
        // The two refused writers must not take the entry of the first with them.
        QVERIFY(isH5FileBusy(live));
        recording.close();
        // Works as soon as the first writer has closed, and with the very object that was refused
        // before.
        QVERIFY(repair.openForRepair(live));
        repair.close();
    }
};

// Runs the tests on QCoreApplication, so that no display is needed.
QTEST_GUILESS_MAIN(TestRecordingFile)
#include "tst_RecordingFile.moc"
