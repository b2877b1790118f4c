/*
 * Writes three made-up events to HDF5, reopens the file and compares attributes, dataset shapes,
 * element types and values. The sample values tell their own place, and the events combine a full
 * window, a shorter one and one without samples, so padding and truncation show. The same checks
 * run for the contiguous and the compressed layout. The remaining tests cover optional units,
 * refused input and the fate of an earlier file at the same path.
 */
#include "store/Hdf5EventRecord.h"
#include "store/Hdf5EventWriter.h"
#include "tests/store/export/ExportFixtures.h"
#include "tests/store/export/H5TestRead.h"
#include "tests/support/TestPaths.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using namespace ExportFixtures;

namespace {

constexpr int kChannels = 36;

// Index 5 has the longest name, seven characters, which sets the width of the fixed strings in
// chNames; shorter names are padded to it.
QStringList channelNames()
{
    QStringList names;
    for (int c = 0; c < kChannels; ++c)
        names << (c == 5 ? QStringLiteral("RMS U12") : QStringLiteral("U%1").arg(c + 1));
    return names;
}

// Samples follow one another, each with its 36 channel values. The value encodes the place: with
// base 0, sample 3 at channel index 7 is 3.07, so swapped axes would be noticed.
QList<float> window(int samples, float base)
{
    QList<float> v;
    for (int k = 0; k < samples; ++k)
        for (int c = 0; c < kChannels; ++c)
            v << base + float(k) + float(c) / 100.0f;
    return v;
}

// A 100-sample DIP, a 60-sample SWELL and an event whose waveform could not be read.
QList<Hdf5EventRecord> threeEvents()
{
    Hdf5EventRecord dip;
    dip.type = QStringLiteral("DIP");
    dip.severity = 2;
    dip.channelMask = 0x41;
    // The fraction matters: event_startSample must hold 3560, cut and not rounded, while tRelMs is
    // still computed from 3560.9.
    dip.startSample = 3560.9;
    dip.endSample = 9000;
    dip.windowStartSample = 1000;
    dip.durMs = 212.5;
    dip.f1 = 61.25;
    dip.f2 = 38.75;
    dip.timeStr = QStringLiteral("2026-12-16 15:37:37.123");
    dip.sampleCount = 100;
    dip.samples = window(100, 0.0f);

    // Copied from dip, so end sample, duration, f1, f2 and time text stay the same and appear
    // twice in the expected lists.
    Hdf5EventRecord swell = dip;
    swell.type = QStringLiteral("SWELL");
    swell.severity = 1;
    swell.channelMask = 2;
    swell.startSample = 20000;
    // The window starts at the event itself, so this time axis begins at 0.
    swell.windowStartSample = 20000;
    swell.sampleCount = 60;
    swell.samples = window(60, 1000.0f);

    // Type and samples stay empty: the file must show UNKNOWN and valid 0, but keep the count of
    // 100.
    Hdf5EventRecord lost;
    lost.timeStr = QStringLiteral("2026-12-16 15:40:00.000+08"); // 26 characters
    lost.sampleCount = 100;
    return {dip, swell, lost};
}

} // namespace

class TestHdf5EventWriter : public QObject
{
    Q_OBJECT

private slots:
    void layoutAndContent_data();
    void layoutAndContent();
    void unitsOnlyWhenGiven();
    void refusesEmptyExports_data();
    void refusesEmptyExports();
    void replacesEarlierFileOnlyWhenComplete();
};

void TestHdf5EventWriter::layoutAndContent_data()
{
    QTest::addColumn<bool>("compress");
    QTest::newRow("contiguous") << false;
    QTest::newRow("compressed") << true;
}

void TestHdf5EventWriter::layoutAndContent()
{
    QFETCH(bool, compress);
    const QString dir = TestPaths::freshDir(QStringLiteral("layout"));
    const QString path = dir + (compress ? "/events_z.h5" : "/events.h5");
    QString error;
    QVERIFY2(Hdf5EventWriter::write(path, 12800, channelNames(), {QStringLiteral("V"),
                                                                  QStringLiteral("kA")},
                                    200, 500, threeEvents(), compress, &error),
             qPrintable(error));
    QCOMPARE(hiddenFiles(dir), QStringList());

    H5TestRead f(path);
    QVERIFY(f.isOpen());
    QCOMPARE(f.attrDouble("/", "fs"), 12800.0);
    QCOMPARE(f.attrTypeOf("/", "fs"), QStringLiteral("float8"));
    QCOMPARE(f.attrInteger("/", "nEvents"), 3);
    QCOMPARE(f.attrInteger("/", "nChannels"), kChannels);
    QCOMPARE(f.attrInteger("/", "preMs"), 200);
    QCOMPARE(f.attrInteger("/", "postMs"), 500);
    for (const char* name : {"nEvents", "nChannels", "preMs", "postMs"})
        QCOMPARE(f.attrTypeOf("/", name), QStringLiteral("integer8"));
    // The text has 19 characters; the length of 20 takes in the closing NUL that is stored with
    // it.
    QCOMPARE(f.attrString("/", "tool"), QByteArray("VodEvu event export", 20));
    // The moment of writing is not known here, so just its form is checked, after chopped(1) has
    // removed the stored NUL.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                .match(QString::fromLatin1(f.attrString("/", "created").chopped(1)))
                .hasMatch());
    QVERIFY(f.attrIsScalar("/", "created"));

    QCOMPARE(f.dims("chNames"), QList<quint64>{kChannels});
    QCOMPARE(f.typeOf("chNames"), QStringLiteral("string7"));
    QVERIFY(f.isSpacePadded("chNames"));
    QCOMPARE(f.fixedStrings("chNames")[0], QStringLiteral("U1     "));
    QCOMPARE(f.fixedStrings("chNames")[5], QStringLiteral("RMS U12"));
    // The width of 2 comes from kA. V and the channels without a unit are filled up with blanks.
    QCOMPARE(f.fixedStrings("chUnits").mid(0, 3),
             (QStringList{QStringLiteral("V "), QStringLiteral("kA"), QStringLiteral("  ")}));

    QCOMPARE(f.integers("event_seq"), (QList<qint64>{1, 2, 3}));
    QCOMPARE(f.integers("event_severity"), (QList<qint64>{2, 1, 0}));
    QCOMPARE(f.integers("event_channelMask"), (QList<qint64>{0x41, 2, 0}));
    QCOMPARE(f.integers("event_startSample"), (QList<qint64>{3560, 20000, 0}));
    QCOMPARE(f.integers("event_endSample"), (QList<qint64>{9000, 9000, 0}));
    QCOMPARE(f.integers("event_windowStartSample"), (QList<qint64>{1000, 20000, 0}));
    QCOMPARE(f.integers("event_sampleCount"), (QList<qint64>{100, 60, 100}));
    QCOMPARE(f.integers("event_valid"), (QList<qint64>{1, 1, 0}));
    QCOMPARE(f.doubles("event_durMs"), (QList<double>{212.5, 212.5, 0}));
    QCOMPARE(f.doubles("event_f1"), (QList<double>{61.25, 61.25, 0}));
    QCOMPARE(f.doubles("event_f2"), (QList<double>{38.75, 38.75, 0}));
    for (const char* name : {"event_seq", "event_severity", "event_channelMask",
                             "event_sampleCount", "event_valid"})
        QCOMPARE(f.typeOf(name), QStringLiteral("integer4"));
    // Sample positions take 8 bytes, unlike the counts and flags above, so values beyond the
    // 32-bit range fit.
    for (const char* name : {"event_startSample", "event_endSample", "event_windowStartSample"})
        QCOMPARE(f.typeOf(name), QStringLiteral("integer8"));
    QVERIFY(f.isSigned("event_startSample"));
    QCOMPARE(f.typeOf("event_durMs"), QStringLiteral("float8"));
    QCOMPARE(f.fixedStrings("event_type"),
             (QStringList{"DIP    ", "SWELL  ", "UNKNOWN"}));
    // The third text is cut from 26 to 23 characters, which drops the +08.
    QCOMPARE(f.fixedStrings("event_timeStr"),
             (QStringList{"2026-12-16 15:37:37.123", "2026-12-16 15:37:37.123",
                          "2026-12-16 15:40:00.000"}));

    // One row per event, as wide as the longest event. Entry j of event e is at e * 100 + j and
    // holds (window start + j - event start) * 1000 / 12800 ms.
    QCOMPARE(f.dims("tRelMs"), (QList<quint64>{3, 100}));
    const QList<double> t = f.doubles("tRelMs");
    // -2560.9 samples are about -200.07 ms; the truncated start of 3560 would give -200 instead.
    QCOMPARE(t[0], (1000 - 3560.9) * 1000 / 12800);
    QCOMPARE(t[1], t[0] + 1000.0 / 12800);
    QCOMPARE(t[100], 0.0);
    QCOMPARE(t[100 + 59], 59 * 1000.0 / 12800);
    // SWELL has 60 samples, so places 60 to 99 of its row are NaN.
    QVERIFY(std::isnan(t[100 + 60]) && std::isnan(t[199]));
    QCOMPARE(t[200 + 99], 99 * 1000.0 / 12800); // no samples, but a time axis

    // The channel runs fastest: event e, sample k, channel c is at (e * 100 + k) * 36 + c.
    QCOMPARE(f.dims("data"), (QList<quint64>{3, 100, kChannels}));
    QCOMPARE(f.typeOf("data"), QStringLiteral("float4"));
    const QList<double> d = f.doubles("data");
    const QList<float> dip = window(100, 0.0f);
    const QList<float> swell = window(60, 1000.0f);
    for (int i = 0; i < 100 * kChannels; ++i)
        QCOMPARE(d[i], double(dip[i]));
    for (int i = 0; i < 60 * kChannels; ++i)
        QCOMPARE(d[100 * kChannels + i], double(swell[i]));
    // One run of NaN from sample 60 of SWELL to the end of the third event, 40 + 100 samples of 36
    // channels.
    for (int i = 60 * kChannels; i < 200 * kChannels; ++i)
        QVERIFY(std::isnan(d[100 * kChannels + i]));

    if (compress) {
        // HDF5 applies filters chunk by chunk, so compression needs a chunked layout. A chunk
        // holds the time axis of one event in tRelMs, and one sample of all channels in data.
        QVERIFY(f.isChunked("tRelMs") && f.isChunked("data"));
        QCOMPARE(f.chunkDims("tRelMs"), (QList<quint64>{1, 100}));
        QCOMPARE(f.chunkDims("data"), (QList<quint64>{1, 1, kChannels}));
        QCOMPARE(f.filters("data"), (QList<int>{2, 1})); // shuffle, then deflate
        QCOMPARE(f.filters("tRelMs"), (QList<int>{2, 1}));
    } else {
        QVERIFY(!f.isChunked("tRelMs") && !f.isChunked("data"));
        QCOMPARE(f.filters("data"), QList<int>());
    }
    QVERIFY(!f.isChunked("event_seq"));
}

// a.h5 gets no units and b.h5 just empty ones, and neither may contain chUnits. c.h5 gets 40 units
// for 36 channels; the surplus must not count for the width either, as "ignored" would turn
// string1 into string7.
void TestHdf5EventWriter::unitsOnlyWhenGiven()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("units"));
    QVERIFY(Hdf5EventWriter::write(dir + "/a.h5", 12800, channelNames(), {}, 0, 0, threeEvents(),
                                   false, nullptr));
    QVERIFY(Hdf5EventWriter::write(dir + "/b.h5", 12800, channelNames(), {"", ""}, 0, 0,
                                   threeEvents(), false, nullptr));
    QStringList many;
    for (int c = 0; c < kChannels + 4; ++c)
        many << (c < kChannels ? QStringLiteral("V") : QStringLiteral("ignored"));
    QVERIFY(Hdf5EventWriter::write(dir + "/c.h5", 12800, channelNames(), many, 0, 0, threeEvents(),
                                   false, nullptr));
    QVERIFY(!H5TestRead(dir + "/a.h5").rootNames().contains("chUnits"));
    QVERIFY(!H5TestRead(dir + "/b.h5").rootNames().contains("chUnits"));
    H5TestRead c(dir + "/c.h5");
    QCOMPARE(c.dims("chUnits"), QList<quint64>{kChannels});
    QCOMPARE(c.typeOf("chUnits"), QStringLiteral("string1"));
}

void TestHdf5EventWriter::refusesEmptyExports_data()
{
    QTest::addColumn<bool>("withChannels");
    QTest::addColumn<int>("events");
    QTest::addColumn<QString>("message");
    // The single event of this case has no samples either, so the message shows that channels are
    // checked before samples.
    QTest::newRow("no channels") << false << 1 << "No channels, cannot export";
    QTest::newRow("no events") << true << 0 << "No events, cannot export";
    QTest::newRow("no samples") << true << 2 << "All events have 0 samples; cannot export";
}

void TestHdf5EventWriter::refusesEmptyExports()
{
    QFETCH(bool, withChannels);
    QFETCH(int, events);
    QFETCH(QString, message);
    const QString dir = TestPaths::freshDir(QStringLiteral("refuse"));
    writeFile(dir + "/e.h5", "earlier");
    // Default-constructed records, whose sample count is 0.
    QList<Hdf5EventRecord> list(events);
    QString error;
    QVERIFY(!Hdf5EventWriter::write(dir + "/e.h5", 12800,
                                    withChannels ? channelNames() : QStringList(), {}, 0, 0, list,
                                    false, &error));
    QCOMPARE(error, message);
    QCOMPARE(readFile(dir + "/e.h5"), QByteArray("earlier"));
}

// A failed export leaves the earlier file as it was; a successful one replaces it.
void TestHdf5EventWriter::replacesEarlierFileOnlyWhenComplete()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("replace"));
    const QString missing = dir + "/nowhere/e.h5";
    QString error;
    QVERIFY(!Hdf5EventWriter::write(missing, 12800, channelNames(), {}, 0, 0, threeEvents(), false,
                                    &error));
    // The message must name the path that was asked for, followed by the system's reason.
    QCOMPARE(error, QStringLiteral("HDF5: cannot create file %1: No such file or directory").arg(missing));

    // This text is not HDF5, so opening the result proves that the content was replaced.
    writeFile(dir + "/e.h5", "earlier");
    QVERIFY(Hdf5EventWriter::write(dir + "/e.h5", 12800, channelNames(), {}, 0, 0, threeEvents(),
                                   false, &error));
    QVERIFY(H5TestRead(dir + "/e.h5").isOpen());
    QCOMPARE(hiddenFiles(dir), QStringList());
}

// A QCoreApplication is enough here. The .moc include below is needed because the Q_OBJECT class
// is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestHdf5EventWriter)
#include "tst_Hdf5EventWriter.moc"
