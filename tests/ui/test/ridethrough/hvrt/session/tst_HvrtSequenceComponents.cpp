/*
 * Verifies the positive, negative and zero sequence values obtained for the one-cycle window that
 * ends at a given sample. One synthetic recording is made before the tests and shared by them. The
 * result read through the store worker is compared with a reference computed here from the same
 * samples in the file, and with hand-calculated values where the window lies inside one steady
 * state. A window past the end of the recording has to be refused.
 */
#include "tests/support/SyntheticRecording.h"
#include "tests/support/TestPaths.h"

#include "store/Hdf5Reader.h"
#include "store/LvrtStoreWorker.h"
#include "ui/test/ridethrough/hvrt/session/SequenceComponents.h"
#include "ui/test/ridethrough/session/LvrtRecordingReads.h"

#include <QtTest>

#include <complex>
#include <memory>

namespace {

using Cx = std::complex<double>;
constexpr double kPi = 3.14159265358979323846;
constexpr int kCycle = 256;  // 50 Hz at 12800 samples per second

// Reference kept apart from the code under test: the fundamental by a least-squares fit of
// a cos + b sin + c over the window (normal equations solved by Cramer's rule), read as the phasor
// a - jb of x = Re{(a - jb) e^(j theta)}; the sequences by their definition with a = e^(j 120 deg).
Cx fittedPhasor(const QList<float>& rows, int column)
{
    // m collects the products of the basis functions and r their products with the signal. Over
    // one whole cycle the basis is orthogonal, so m is diag(128, 128, 256) up to rounding. For x =
    // 325 cos(theta), r is {41600, 0, 0} and a = 41600 / 128 = 325.
    double m[3][3] = {};
    double r[3] = {};
    for (int k = 0; k < kCycle; ++k) {
        const double th = 2.0 * kPi * k / kCycle;
        const double basis[3] = {std::cos(th), std::sin(th), 1.0};
        // Rows are 12 values wide; reference() takes columns 0, 2 and 4 as the phase voltages and
        // 1, 3 and 5 as the currents.
        const double x = rows[k * 12 + column];
        for (int i = 0; i < 3; ++i) {
            r[i] += basis[i] * x;
            for (int j = 0; j < 3; ++j)
                m[i][j] += basis[i] * basis[j];
        }
    }
    const auto det = [](const double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    double coef[2];
    // Column c of m is replaced by r for each unknown. The constant term is part of the fit but
    // not of the phasor, so the loop stops after two coefficients.
    for (int c = 0; c < 2; ++c) {
        double mc[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                mc[i][j] = j == c ? r[i] : m[i][j];
        coef[c] = det(mc) / det(m);
    }
    return {coef[0], -coef[1]};
}

struct Expected
{
    // Magnitudes are RMS values. u1Angle is in radians, counted from the first sample of the
    // window.
    double u1, u2, u0, i1, i2, u1Angle;
};

// rows must hold at least one full cycle, 256 rows of 12 values.
Expected reference(const QList<float>& rows)
{
    const Cx a = std::polar(1.0, 2.0 * kPi / 3.0);
    const Cx ua = fittedPhasor(rows, 0), ub = fittedPhasor(rows, 2), uc = fittedPhasor(rows, 4);
    const Cx ia = fittedPhasor(rows, 1), ib = fittedPhasor(rows, 3), ic = fittedPhasor(rows, 5);
    // Multiplying by a turns a phasor 120 degrees forward. In a balanced system where ub lags ua
    // by 120 degrees, the three terms of u1 line up and give ua, while those of u2 cancel.
    const Cx u1 = (ua + a * ub + a * a * uc) / 3.0;
    const Cx u2 = (ua + a * a * ub + a * uc) / 3.0;
    const Cx i1 = (ia + a * ib + a * a * ic) / 3.0;
    const Cx i2 = (ia + a * a * ib + a * ic) / 3.0;
    // The zero sequence is the RMS of the momentary mean of the three phases, so it contains
    // whatever the phases have in common and not just the fundamental.
    double zero = 0.0;
    for (int k = 0; k < kCycle; ++k) {
        const double mean = (rows[k * 12] + rows[k * 12 + 2] + rows[k * 12 + 4]) / 3.0;
        zero += mean * mean / kCycle;
    }
    // The fitted phasors carry peak amplitudes and need this factor; u0 is an RMS value already.
    const double rms = 1.0 / std::sqrt(2.0);
    return {std::abs(u1) * rms, std::abs(u2) * rms, std::sqrt(zero), std::abs(i1) * rms, std::abs(i2) * rms,
            std::arg(u1)};
}

} // namespace

class TestHvrtSequenceComponents : public QObject
{
    Q_OBJECT

private:
    LvrtStoreWorker m_worker;
    QString m_path;

private slots:
    // 25 s with a swell of phase U1 alone to 1.3 p.u. early (read from the file) and late (inside
    // the last 20 s the store keeps in memory).
    void initTestCase()
    {
        SyntheticRecording rec;
        // The recording has 320000 samples, so its last 20 s begin at sample 64000: the first
        // swell lies before that point and the second after it. Each lasts 6400 samples, half a
        // second.
        for (qint64 start : {30000, 300000}) {
            SyntheticRecording::Rise r;
            r.start = start;
            r.end = start + 6400;
            r.level = 1.3;
            r.channelMask = 0x1;
            r.reactiveCurrent = 6.0;
            rec.rises.append(r);
        }
        m_path = TestPaths::freshDir(QStringLiteral("sequence")) + "/HVRT.h5";
        QVERIFY(rec.recordInto(&m_worker, m_path, 25 * 12800));
    }

    void matchesTheReferenceAtTheMarks_data()
    {
        QTest::addColumn<qint64>("sample");
        QTest::addColumn<double>("u1");  // closed form where the window lies inside one state
        QTest::addColumn<double>("u2");
        QTest::newRow("before the swell, file") << qint64(29000) << 230.0 << 0.0;
        // One phase at 1.3 * 230 = 299 V and two at 230 V give u1 = (299 + 230 + 230) / 3 = 253
        // and u2 = (299 - 230) / 3 = 23.
        QTest::newRow("inside the swell, file") << qint64(31000) << 253.0 << 23.0;
        // This window covers samples 29845 to 30100 and so mixes both levels. The -1 skips the
        // closed-form check and leaves the reference as the only judge.
        QTest::newRow("window across the swell's start") << qint64(30100) << -1.0 << -1.0;
        QTest::newRow("inside the swell, memory") << qint64(301000) << 253.0 << 23.0;
        QTest::newRow("window across its end, memory") << qint64(306500) << -1.0 << -1.0;
    }

    void matchesTheReferenceAtTheMarks()
    {
        QFETCH(qint64, sample);
        QFETCH(double, u1);
        QFETCH(double, u2);
        SequenceComponents v;
        QVERIFY(LvrtRecordingReads(&m_worker).readRawAroundSample(sample, v, 0, 50.0));
        QVERIFY(v.valid);

        Hdf5Reader reader;
        QVERIFY(reader.open(m_path));
        QList<float> rows;
        // The end of the range is exclusive, so these are the 256 samples of which the marked one
        // is the last.
        QVERIFY(reader.readRawRange(sample - kCycle + 1, sample + 1, rows));
        const Expected r = reference(rows);
        QVERIFY2(std::abs(v.u1 - r.u1) < 1e-3, qPrintable(QStringLiteral("u1 %1 %2").arg(v.u1).arg(r.u1)));
        QVERIFY2(std::abs(v.u2 - r.u2) < 1e-3, qPrintable(QStringLiteral("u2 %1 %2").arg(v.u2).arg(r.u2)));
        QVERIFY2(std::abs(v.u0 - r.u0) < 1e-3, qPrintable(QStringLiteral("u0 %1 %2").arg(v.u0).arg(r.u0)));
        QVERIFY(std::abs(v.i1 - r.i1) < 1e-4);
        QVERIFY(std::abs(v.i2 - r.i2) < 1e-4);
        // Angles just either side of pi differ by almost 2 pi although they are neighbours;
        // remainder brings the difference back to near zero.
        QVERIFY(std::abs(std::remainder(v.u1Angle - r.u1Angle, 2.0 * kPi)) < 1e-6);
        if (u1 >= 0.0) {
            QVERIFY(std::abs(v.u1 - u1) < 0.05);
            QVERIFY(std::abs(v.u2 - u2) < 0.05);
            QVERIFY(std::abs(v.u0 - u2) < 0.05);  // one phase up: zero = negative sequence
        }
    }

    void windowBeyondTheRecordingIsRefused()
    {
        SequenceComponents v;
        // Set to a nonzero value first, so the last check shows that a refused read clears old
        // results.
        v.u1 = 1.0;
        QVERIFY(!LvrtRecordingReads(&m_worker).readRawAroundSample(25 * 12800 + 10, v, 0, 50.0));
        QVERIFY(!v.valid);
        QCOMPARE(v.u1, 0.0);
    }
};

QTEST_GUILESS_MAIN(TestHvrtSequenceComponents)
#include "tst_HvrtSequenceComponents.moc"
