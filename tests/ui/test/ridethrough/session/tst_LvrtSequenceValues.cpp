/*
 * Checks the symmetrical components of three-phase voltage and current windows, and the reads that
 * fetch such windows from a recording. The pure computations run on synthetic windows built from
 * Phase entries and are compared with hand values or with a reference solved here by another
 * route. The recording tests share one 30 s file written in initTestCase and regenerate the
 * expected rows from the same script, so recordingScript() must return the same dips on each call.
 * The last test reads a ring buffer while a second thread appends to it.
 */
#include "DipScript.h"

#include "store/LvrtStoreWorker.h"
#include "store/SamplePyramid.h"
#include "tests/support/TestPaths.h"
#include "ui/test/ridethrough/session/LvrtRecordingReads.h"
#include "ui/test/ridethrough/session/LvrtSequenceValues.h"

#include <QtTest>

#include <array>
#include <atomic>
#include <cmath>
#include <complex>
#include <limits>
#include <memory>
#include <vector>

namespace {

using Cx = std::complex<double>;
constexpr double kPi = 3.14159265358979323846;

// Reference written apart from the code under test: a complex one-cycle DFT and the symmetrical
// components obtained by solving Uabc = A * U012 (A = [1 1 1; 1 a^2 a; 1 a a^2]) by elimination.
Cx referenceDft(const std::vector<double>& x)
{
    const int n = int(x.size());
    double mean = 0.0;
    for (double v : x)
        mean += v;
    mean /= n;
    Cx sum = 0.0;
    for (int k = 0; k < n; ++k)
        sum += (x[k] - mean) * std::polar(1.0, -2.0 * kPi * k / n);
    // Scaling by 2 / n yields the peak phasor: a cosine of 230 V RMS that peaks at k = 0 comes out
    // as 325.27 at angle 0, and the factor 1 / sqrt(2) in reference() turns it back into RMS.
    return sum * (2.0 / n);
}

std::array<Cx, 3> referenceSolve(std::array<Cx, 3> abc)
{
    const Cx a = std::polar(1.0, 2.0 * kPi / 3.0);
    Cx m[3][4] = {{1.0, 1.0, 1.0, abc[0]}, {1.0, a * a, a, abc[1]}, {1.0, a, a * a, abc[2]}};
    for (int col = 0; col < 3; ++col) {
        for (int row = col + 1; row < 3; ++row) {
            // No pivot search is needed: the diagonal pivots become 1, a^2 - 1 and 3 a^2, with
            // magnitudes 1, sqrt(3) and 3, so none is near zero.
            const Cx f = m[row][col] / m[col][col];
            for (int k = col; k < 4; ++k)
                m[row][k] -= f * m[col][k];
        }
    }
    std::array<Cx, 3> x;
    for (int row = 2; row >= 0; --row) {
        Cx s = m[row][3];
        for (int k = row + 1; k < 3; ++k)
            s -= m[row][k] * x[k];
        x[row] = s / m[row][row];
    }
    return {x[0], x[1], x[2]};  // zero, positive, negative
}

struct Reference
{
    double u1, u2, u0, i1, i2, i0, u1Angle, u2Angle, i1Angle, i2Angle;
};

// rows: n rows of 12 floats.
Reference reference(const std::vector<float>& rows, int n, int group)
{
    // Columns alternate voltage and current, so group 0 covers columns 0 to 5 and group 1 covers 6
    // to 11.
    const int base = group == 1 ? 6 : 0;
    auto column = [&](int c) {
        std::vector<double> x(n);
        for (int k = 0; k < n; ++k)
            x[k] = rows[size_t(k) * 12 + c];
        return x;
    };
    // The zero sequence is the RMS of the instantaneous mean of three channels, not the DFT result
    // x[0]. It therefore includes DC and harmonics: a common 10 V offset on a balanced set gives
    // 10, where the fundamental alone would give 0.
    auto zeroRms = [&](int a, int b, int c) {
        double acc = 0.0;
        for (int k = 0; k < n; ++k) {
            const double m = (double(rows[size_t(k) * 12 + a]) + rows[size_t(k) * 12 + b] + rows[size_t(k) * 12 + c]) / 3;
            acc += m * m;
        }
        return std::sqrt(acc / n);
    };
    const auto u = referenceSolve({referenceDft(column(base)), referenceDft(column(base + 2)),
                                   referenceDft(column(base + 4))});
    const auto i = referenceSolve({referenceDft(column(base + 1)), referenceDft(column(base + 3)),
                                   referenceDft(column(base + 5))});
    const double r = 1.0 / std::sqrt(2.0);
    return {std::abs(u[1]) * r, std::abs(u[2]) * r, zeroRms(base, base + 2, base + 4),
            std::abs(i[1]) * r, std::abs(i[2]) * r, zeroRms(base + 1, base + 3, base + 5),
            std::arg(u[1]),     std::arg(u[2]),     std::arg(i[1]),
            std::arg(i[2])};
}

// One phase: RMS magnitude, angle in degrees, DC offset, third harmonic RMS.
struct Phase
{
    // Test rows fill these by position, so {230, 10, 5, 20} means 230 V at 10 degrees with a 5 V
    // offset and 20 V of third harmonic.
    double rms = 0, deg = 0, dc = 0, h3 = 0;
    double at(int k, int n) const
    {
        const double th = 2.0 * kPi * k / n;
        // The third harmonic takes no phase angle, so equal values on three phases add up in the
        // zero sequence instead of cancelling.
        return std::sqrt(2.0) * (rms * std::cos(th + deg * kPi / 180.0) + h3 * std::cos(3 * th)) + dc;
    }
};

std::vector<float> window(int n, const QList<Phase>& u, const QList<Phase>& i, int group)
{
    std::vector<float> rows(size_t(n) * 12, 0.0f);
    const int base = group == 1 ? 6 : 0;
    for (int k = 0; k < n; ++k) {
        for (int p = 0; p < 3; ++p) {
            rows[size_t(k) * 12 + base + 2 * p] = float(u[p].at(k, n));
            rows[size_t(k) * 12 + base + 2 * p + 1] = float(i[p].at(k, n));
            // The other group carries something else, which must not leak in.
            rows[size_t(k) * 12 + (6 - base) + 2 * p] = float(100.0 * std::sin(0.1 * k + p));
        }
    }
    return rows;
}

double angleDiff(double a, double b)
{
    // Folds the result into [-pi, pi], so 179 and -179 degrees are 2 degrees apart rather than
    // 358.
    return std::remainder(a - b, 2.0 * kPi);
}

void compareToReference(const LvrtSequenceValues& v, const Reference& r)
{
    // A failing QVERIFY returns from this helper alone; the calling test is marked as failed but
    // carries on with its next statement.
    QVERIFY(v.valid);
    QVERIFY2(std::abs(v.u1 - r.u1) < 1e-3, qPrintable(QString("u1 %1 vs %2").arg(v.u1).arg(r.u1)));
    QVERIFY2(std::abs(v.u2 - r.u2) < 1e-3, qPrintable(QString("u2 %1 vs %2").arg(v.u2).arg(r.u2)));
    QVERIFY2(std::abs(v.u0 - r.u0) < 1e-3, qPrintable(QString("u0 %1 vs %2").arg(v.u0).arg(r.u0)));
    QVERIFY2(std::abs(v.i1 - r.i1) < 1e-3, qPrintable(QString("i1 %1 vs %2").arg(v.i1).arg(r.i1)));
    QVERIFY2(std::abs(v.i2 - r.i2) < 1e-3, qPrintable(QString("i2 %1 vs %2").arg(v.i2).arg(r.i2)));
    QVERIFY2(std::abs(v.i0 - r.i0) < 1e-3, qPrintable(QString("i0 %1 vs %2").arg(v.i0).arg(r.i0)));
    // The angle of a nearly zero phasor is rounding noise, so angles are compared only above 0.1.
    if (r.u1 > 0.1)
        QVERIFY(std::abs(angleDiff(v.u1Angle, r.u1Angle)) < 1e-5);
    if (r.u2 > 0.1)
        QVERIFY(std::abs(angleDiff(v.u2Angle, r.u2Angle)) < 1e-5);
    if (r.i1 > 0.1)
        QVERIFY(std::abs(angleDiff(v.i1Angle, r.i1Angle)) < 1e-5);
    if (r.i2 > 0.1)
        QVERIFY(std::abs(angleDiff(v.i2Angle, r.i2Angle)) < 1e-5);
}

std::vector<float> scriptRows(const DipScript& s, qint64 from, int n)
{
    std::vector<float> rows(size_t(n) * 12);
    for (int k = 0; k < n; ++k)
        for (int c = 0; c < 6; ++c) {
            rows[size_t(k) * 12 + 2 * c] = float(s.rawU(c, from + k));
            rows[size_t(k) * 12 + 2 * c + 1] = float(s.rawI(c, from + k));
        }
    return rows;
}

// Equal magnitudes 120 degrees apart with b lagging a: a pure positive sequence of 10 A at -20
// degrees, so i2 and i0 must come out as zero.
const Phase kBalancedI[3] = {{10, -20}, {10, -140}, {10, 100}};

// 30 s: dips of phase 1 in the file-only part (6 s) and in the last 20 s (26 s).
DipScript recordingScript()
{
    DipScript s;
    ScriptedDip early;
    early.t0 = 60000;
    early.t1 = early.t0 + 100;
    early.t2 = early.t3 = 90000;
    early.residual = 100.0;
    ScriptedDip late = early;
    late.t0 = 332800;
    late.t1 = late.t0 + 100;
    late.t2 = late.t3 = 360000;
    // Bits 0 and 1 dip phases 1 and 2; lateBack stays at -1, so both return at t2.
    late.phases = 0x3;
    s.dips = {early, late};
    return s;
}

constexpr qint64 kRecordingRows = 30 * 12800;

} // namespace

Q_DECLARE_METATYPE(Phase)

class TestLvrtSequenceValues : public QObject
{
    Q_OBJECT

private:
    // Kept for the whole run, since the recording tests read through the worker and not through
    // the file path.
    std::unique_ptr<LvrtStoreWorker> m_worker;

private slots:
    void initTestCase()
    {
        m_worker = std::make_unique<LvrtStoreWorker>();
        const QString path = TestPaths::freshDir(QStringLiteral("sequence")) + QStringLiteral("/LVRT.h5");
        QVERIFY(recordingScript().record(*m_worker, path, kRecordingRows));
    }

    void windowLength_data()
    {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<int>("rows");
        QTest::newRow("50 Hz") << 50.0 << 256;
        // The length is 12800 / f rounded to nearest: 60 Hz gives 213.33 and so 213, while 45.1 Hz
        // gives 283.8 and so 284.
        QTest::newRow("60 Hz") << 60.0 << 213;
        // Frequencies that are too low or not a number are expected to fall back to the 256 rows
        // of 50 Hz; 1 Hz would otherwise ask for 12800 rows.
        QTest::newRow("0 Hz") << 0.0 << 256;
        QTest::newRow("1 Hz") << 1.0 << 256;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 256;
        QTest::newRow("200 Hz") << 200.0 << 64;
        // 400 Hz would give 32 rows, but the expected length does not drop below 64.
        QTest::newRow("400 Hz") << 400.0 << 64;
        QTest::newRow("45.1 Hz") << 45.1 << 284;
    }

    void windowLength()
    {
        QFETCH(double, frequency);
        QFETCH(int, rows);
        QCOMPARE(LvrtSequenceValues::windowLength(frequency), rows);
    }

    void knownSets_data()
    {
        QTest::addColumn<QList<double>>("degrees");  // angles of Ua, Ub, Uc, 230 V each
        QTest::addColumn<double>("dc");
        QTest::addColumn<double>("u1");
        QTest::addColumn<double>("u2");
        QTest::addColumn<double>("u0");
        QTest::newRow("balanced, b lags a") << QList<double>{0, -120, 120} << 0.0 << 230.0 << 0.0 << 0.0;
        // Swapping b and c reverses the rotation, which moves the full 230 V from the positive to
        // the negative sequence.
        QTest::newRow("b and c exchanged") << QList<double>{0, 120, -120} << 0.0 << 0.0 << 230.0 << 0.0;
        QTest::newRow("common +10 V offset") << QList<double>{0, -120, 120} << 10.0 << 230.0 << 0.0 << 10.0;
        QTest::newRow("all in phase") << QList<double>{30, 30, 30} << 0.0 << 0.0 << 0.0 << 230.0;
    }

    void knownSets()
    {
        QFETCH(QList<double>, degrees);
        QFETCH(double, dc);
        QFETCH(double, u1);
        QFETCH(double, u2);
        QFETCH(double, u0);
        const QList<Phase> u{{230, degrees[0], dc}, {230, degrees[1], dc}, {230, degrees[2], dc}};
        const QList<Phase> i{kBalancedI[0], kBalancedI[1], kBalancedI[2]};
        const std::vector<float> rows = window(256, u, i, 0);
        const LvrtSequenceValues v = LvrtSequenceValues::compute(rows.data(), 256, 0);
        QVERIFY(v.valid);
        QVERIFY(std::abs(v.u1 - u1) < 1e-3);
        QVERIFY(std::abs(v.u2 - u2) < 1e-3);
        QVERIFY(std::abs(v.u0 - u0) < 1e-3);
        QVERIFY(std::abs(v.i1 - 10.0) < 1e-4);
        QVERIFY(std::abs(v.i2) < 1e-4);
        QVERIFY(std::abs(v.i0) < 1e-4);
        if (u1 > 0)
            QVERIFY(std::abs(v.u1Angle) < 1e-6);  // the cosine of Ua peaks at the first row
        QVERIFY(std::abs(angleDiff(v.i1Angle, -20.0 * kPi / 180.0)) < 1e-6);
    }

    void matchesTheReference_data()
    {
        QTest::addColumn<QList<Phase>>("u");
        QTest::addColumn<QList<Phase>>("i");
        QTest::addColumn<int>("group");
        QTest::newRow("unbalanced") << QList<Phase>{{230, 0}, {180, -115}, {205, 128}}
                                    << QList<Phase>{{12, -30}, {7, -170}, {9, 95}} << 0;
        QTest::newRow("unbalanced, group 2") << QList<Phase>{{120, 17}, {60, -99}, {200, 140}}
                                             << QList<Phase>{{3, 0}, {30, 45}, {15, -60}} << 1;
        // The voltage offsets average to (5 - 3 + 1) / 3 = 1 V and count in u0, as do the three 20
        // V harmonics; over a whole cycle neither touches u1 or u2.
        QTest::newRow("offsets and third harmonics")
            << QList<Phase>{{230, 10, 5, 20}, {200, -110, -3, 20}, {215, 131, 1, 20}}
            << QList<Phase>{{10, -20, 0.5, 2}, {11, -140, 0, 0}, {9, 100, 0, 1}} << 0;
        // By hand, u1 = (230 + 46 + 46) / 3 = 107.33 and u2 = u0 = (230 - 46) / 3 = 61.33.
        QTest::newRow("two phases down") << QList<Phase>{{230, 0}, {46, -120}, {46, 120}}
                                         << QList<Phase>{{10, -90}, {40, 150}, {40, 30}} << 0;
    }

    void matchesTheReference()
    {
        QFETCH(QList<Phase>, u);
        QFETCH(QList<Phase>, i);
        QFETCH(int, group);
        const std::vector<float> rows = window(256, u, i, group);
        compareToReference(LvrtSequenceValues::compute(rows.data(), 256, group), reference(rows, 256, group));
    }

    void readsTheCycleEndingAtTheSample_data()
    {
        QTest::addColumn<qint64>("sample");
        QTest::addColumn<int>("group");
        QTest::addColumn<double>("u1");
        QTest::newRow("file, before the dip") << qint64(40000) << 0 << 230.0;
        // The early dip lowers phase 1 alone: (100 + 230 + 230) / 3 = 186.6667. With phases 1 and
        // 2 down in the late dip it is (100 + 100 + 230) / 3 = 143.3333.
        QTest::newRow("file, in the dip") << qint64(70000) << 0 << 186.6667;
        QTest::newRow("file, group 2") << qint64(70000) << 1 << 230.0;
        QTest::newRow("memory, two phases down") << qint64(340000) << 0 << 143.3333;
        // The window covers rows 332645 to 332900, of which 101 lie in the dip, so there is no
        // simple hand value; -1 leaves the check to the reference.
        QTest::newRow("memory, across the onset") << qint64(332900) << 0 << -1.0;
        // This window ends on the last stored row, 383999; the refused cases further down start
        // one sample later.
        QTest::newRow("last sample") << kRecordingRows - 1 << 0 << 230.0;
    }

    void readsTheCycleEndingAtTheSample()
    {
        QFETCH(qint64, sample);
        QFETCH(int, group);
        QFETCH(double, u1);
        const LvrtRecordingReads reads(m_worker.get());
        LvrtSequenceValues v;
        QVERIFY(reads.readRawAroundSample(sample, v, group, 50.0));
        // A 50 Hz cycle is 256 rows including the sample itself, hence minus 255. A window shifted
        // by one row would turn the angles by 2 pi / 256 = 0.0245 rad, far over the 1e-5
        // tolerance.
        const std::vector<float> rows = scriptRows(recordingScript(), sample - 255, 256);
        compareToReference(v, reference(rows, 256, group));
        if (u1 > 0)
            QVERIFY(std::abs(v.u1 - u1) < 1e-3);
    }

    void earlySampleUsesTheFirstCycle()
    {
        const LvrtRecordingReads reads(m_worker.get());
        LvrtSequenceValues v;
        // Only 101 rows exist up to sample 100, too few for a cycle, so rows 0 to 255 are expected
        // instead, and rows 0 to 212 at 60 Hz.
        QVERIFY(reads.readRawAroundSample(100, v, 0, 50.0));
        compareToReference(v, reference(scriptRows(recordingScript(), 0, 256), 256, 0));
        QVERIFY(std::abs(v.u1Angle) < 1e-5);  // first row of the recording: Ua's cosine peaks there
        LvrtSequenceValues at60;
        // The signal still runs at 50 Hz, so 213 rows are not a full cycle of it; the reference
        // spans the same rows and shares that effect.
        QVERIFY(reads.readRawAroundSample(100, at60, 0, 60.0));
        compareToReference(at60, reference(scriptRows(recordingScript(), 0, 213), 213, 0));
    }

    void windowOutsideTheRecordingIsRefused_data()
    {
        QTest::addColumn<qint64>("sample");
        QTest::newRow("wholly beyond") << kRecordingRows + 1000;
        QTest::newRow("partly beyond") << kRecordingRows;
    }

    void windowOutsideTheRecordingIsRefused()
    {
        QFETCH(qint64, sample);
        LvrtSequenceValues v;
        // Stale values go in first to prove that a refused read clears the result instead of
        // leaving it.
        v.u1 = 5;
        v.valid = true;
        QVERIFY(!LvrtRecordingReads(m_worker.get()).readRawAroundSample(sample, v, 0, 50.0));
        QCOMPARE(v.u1, 0.0);
        QCOMPARE(v.u1Angle, 0.0);
        QVERIFY(!v.valid);
    }

    void withoutStoreNothingIsRead()
    {
        LvrtSequenceValues v;
        QVERIFY(!LvrtRecordingReads(nullptr).readRawAroundSample(1000, v, 0, 50.0));
        LvrtStoreWorker idle;
        QVERIFY(!LvrtRecordingReads(&idle).readRawAroundSample(1000, v, 0, 50.0));
        // Without a store the output still gets one NaN per requested sample, in place of its old
        // content.
        QList<double> out{1.0};
        LvrtRecordingReads(&idle).readRmsAtSamples(12, {1000}, out);
        QCOMPARE(out.size(), 1);
        QVERIFY(std::isnan(out[0]));
    }

    void rmsValuesAtSamples_data()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::addColumn<int>("graph");
        QTest::addColumn<QList<qint64>>("samples");
        QTest::addColumn<QList<double>>("expected");
        // From 12 up, the graph numbers here are the RMS column of DipScript plus 12: graph 12 is
        // column 0, 14 is column 2, 24 is column 12, 30 is column 18 and 35 is column 23, whose
        // value is 0.5 * 23 = 11.5.
        QTest::newRow("raw graph gives nothing") << 11 << QList<qint64>{1000, 2000} << QList<double>{nan, nan};
        QTest::newRow("negative sample") << 12 << QList<qint64>{-1, 500} << QList<double>{nan, 230};
        QTest::newRow("NaN rows at the start") << 12 << QList<qint64>{254, 255} << QList<double>{nan, 230};
        QTest::newRow("onset of the early dip, from the file")
            << 12 << QList<qint64>{59999, 60000} << QList<double>{230, 100};
        QTest::newRow("Iq6") << 35 << QList<qint64>{1000} << QList<double>{11.5};
        QTest::newRow("Iq1 response, from memory")
            << 30 << QList<qint64>{332899, 332900} << QList<double>{0, 60};
        QTest::newRow("P1 across the whole recording")
            << 24 << QList<qint64>{70000, kRecordingRows - 1} << QList<double>{5, 25};
        QTest::newRow("beyond the recording") << 14 << QList<qint64>{kRecordingRows - 1, kRecordingRows}
                                              << QList<double>{230, nan};
        QTest::newRow("no samples") << 12 << QList<qint64>{} << QList<double>{};
    }

    void rmsValuesAtSamples()
    {
        QFETCH(int, graph);
        QFETCH(QList<qint64>, samples);
        QFETCH(QList<double>, expected);
        // Three leftovers are put in so that a read which appends instead of replacing fails the
        // size check.
        QList<double> out{7.0, 8.0, 9.0};
        LvrtRecordingReads(m_worker.get()).readRmsAtSamples(graph, samples, out);
        QCOMPARE(out.size(), expected.size());
        for (qsizetype k = 0; k < out.size(); ++k) {
            if (std::isnan(expected[k]))
                QVERIFY2(std::isnan(out[k]), qPrintable(QString::number(out[k])));
            else
                QCOMPARE(out[k], expected[k]);
        }
    }

    void ringReadsNeverSlipWhileRowsArrive()
    {
        // Rows appended from another thread while the ring is read: every row read back must
        // be the row asked for (rows carry their own index).
        SamplePyramid pyramid;
        pyramid.init(SamplePyramid::Raw, 128, 12, 10);  // ring of 2560 rows
        std::vector<float> row(12);
        auto append = [&](qint64 k) {
            // A row index is exact as a float here, since 400000 is far below 2^24. The shared row
            // buffer is filled outside the lock, so only one thread may append at a time: this one
            // until start(), the writer afterwards.
            std::fill(row.begin(), row.end(), float(k));
            QMutexLocker lock(&pyramid.mutex());
            pyramid.appendRow(row.data());
        };
        // 3000 rows overrun the ring of 2560, so it has wrapped before the first read and rows 0
        // to 439 are gone.
        for (qint64 k = 0; k < 3000; ++k)
            append(k);
        std::atomic<bool> stop{false};
        QThread* writer = QThread::create([&] {
            for (qint64 k = 3000; k < 400000 && !stop; ++k)
                append(k);
        });
        writer->start();
        int reads = 0;
        while (!writer->isFinished() && reads < 20000) {
            const qint64 total = qint64(pyramid.totalRows());
            QList<float> out;
            // Asks for 64 rows ending 36 short of the count just taken. The writer may move on in
            // the meantime, so a refused read is tolerated and tried again with a new count.
            if (LvrtRecordingReads::readRecentRows(pyramid, total - 100, total - 36, out)) {
                ++reads;
                QCOMPARE(out.size(), 64 * 12);
                for (int r = 0; r < 64; ++r)
                    QCOMPARE(out[r * 12], out[0] + float(r));
                // Consecutive values alone could still be a shifted block; this pins the first row
                // to the one asked for.
                QCOMPARE(out[0], float(total - 100));
            }
        }
        stop = true;
        // The thread's lambda uses locals by reference and a QThread must not be deleted while it
        // runs, so the wait comes before the delete.
        writer->wait();
        delete writer;
        // Catches a run in which every read was refused and nothing was compared.
        QVERIFY(reads > 0);
        QList<float> out;
        QVERIFY(!LvrtRecordingReads::readRecentRows(pyramid, 0, 10, out));  // no longer in the ring
    }
};

QTEST_GUILESS_MAIN(TestLvrtSequenceValues)
#include "tst_LvrtSequenceValues.moc"
