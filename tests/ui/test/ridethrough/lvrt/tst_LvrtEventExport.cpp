/*
 * Records one synthetic waveform into an HDF5 store, then checks what the LVRT event exporter
 * derives from it and writes. The recording and its store are made once and shared by the tests,
 * while each test builds its own exporter with two hand-written events, so altering an event
 * leaves the other tests alone. The expected values come by a second path: rows are read straight
 * from the recording file and compared with the exported text or the decoded records. All sample
 * arithmetic rests on 12800 samples per second, or 12.8 per millisecond.
 */
#include "tests/store/export/ComtradeTestReader.h"
#include "tests/support/SyntheticRecording.h"
#include "tests/support/TestPaths.h"

#include "store/Hdf5Reader.h"
#include "store/LvrtStoreWorker.h"
#include "store/SamplePyramid.h"
#include "ui/test/ridethrough/lvrt/session/LvrtEventExport.h"

#include <QProcess>
#include <QtTest>

#include <cmath>

// Event exports of the LVRT page from a recording with two dips: the per-event CSV files and
// their list, COMTRADE records decoded by an independent reader, and the MAT and HDF5 files as
// h5dump lists them.
class TstLvrtEventExport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the test functions and does not run them if a check in here fails,
    // so they may rely on the store and the recording file.
    void initTestCase();
    void cleanupTestCase();
    void windowsAndChannels();
    void csvFilesAndIndex();
    void comtradeDecodesToTheRecording_data();
    void comtradeDecodesToTheRecording();
    void comtradeEmptyWindowIsAFailureLine();
    void matAndHdf5Datasets();

private:
    // Returns a new exporter by value on each call, so a test may change its events and marks; the
    // store pointer is the one thing the copies share.
    LvrtEventExport exporter() const;
    // Raw and RMS rows [from, to) of the recording as 36-float rows.
    QList<float> recordedRows(qint64 from, qint64 to) const;
    static QStringList readLines(const QString& path);

    // Lives from initTestCase to cleanupTestCase. The exporters borrow it, so none may be used
    // after cleanup.
    LvrtStoreWorker* m_store = nullptr;
    SyntheticRecording m_recording;
    QString m_dir;
    // Four seconds, rows 0 to 51199. Windows of 200 ms before and 1000 ms after both events fit
    // inside; clipping is tested with longer windows.
    static constexpr qint64 kSamples = 4 * 12800;
    // The time of sample 0: sample 12800 falls at kTimeBase + 1000 and sample 32000 at kTimeBase +
    // 2500.
    static constexpr qint64 kTimeBase = 1710497700000; // 2024-03-15 10:15:00 UTC
};

void TstLvrtEventExport::initTestCase()
{
    // These numbers and the marks in exporter() are written out separately and must agree: start
    // is t0, start plus responseDelay is t1, end is t2, and end plus powerRecovery is t3.
    SyntheticRecording::Dip a;
    a.start = 12800;
    a.end = 12800 + 2560;
    a.reactiveCurrent = 30.0;
    a.responseDelay = 256;
    a.powerRecovery = 1280;
    // The copy carries over the reactive current, response delay and power recovery; the span of
    // 300 ms and the residual are its own.
    SyntheticRecording::Dip b = a;
    b.start = 32000;
    b.end = 32000 + 3840;
    b.residual = 0.5;
    m_recording.dips = {a, b};
    m_dir = TestPaths::freshDir(QStringLiteral("event-export"));
    m_store = new LvrtStoreWorker;
    // recordedRows opens the same path later, so the file name must match the one there.
    QVERIFY(m_recording.recordInto(m_store, m_dir + QStringLiteral("/LVRT.h5"), kSamples));
}

void TstLvrtEventExport::cleanupTestCase()
{
    delete m_store;
}

// The first event has all four marks: 12800, 13056, 15360 and 16640. The second has no t3 and is
// left incomplete on purpose; tests that want it finished set t3 themselves.
LvrtEventExport TstLvrtEventExport::exporter() const
{
    LvrtEventExport e;
    e.store = m_store;
    // Taken from the store, so the clipping checks against kSamples also show that the whole
    // recording arrived.
    e.totalRows = qint64(m_store->rawPyramid()->totalRows());
    e.timeBaseMs = kTimeBase;
    e.lineFrequency = 60.0;
    LvrtEvent first;
    first.t0 = 12800;
    first.t1 = 12800 + 256;
    first.t2 = 12800 + 2560;
    first.t3 = 12800 + 2560 + 1280;
    first.complete = true;
    first.conditionIndex = 0;
    first.conditionName = QStringLiteral("Deep");
    LvrtEvent second;
    second.t0 = 32000;
    second.t1 = 32000 + 256;
    second.t2 = 32000 + 3840;
    second.t3 = 0; // power never recovered
    second.conditionIndex = 1;
    second.conditionName = QStringLiteral("Half");
    e.events = {first, second};
    LvrtCaptureCondition deep;
    deep.name = QStringLiteral("Deep");
    LvrtCaptureCondition half;
    half.name = QStringLiteral("Half");
    // The COMTRADE test looks for these two settings in the INF text, as Edy=120.000 and
    // enabled=0.
    half.Edy = 120.0;
    half.enabled = false;
    e.conditions = {deep, half};
    // Indexes into events, counted from 0; file names and messages count from 1, so index 1
    // appears as Event002 or #2.
    e.ticked = {0, 1};
    return e;
}

// Bypasses the exporter and joins 12 raw and 24 RMS floats per row, so channel c of row r is at r
// * 36 + c, in the order of channelNames. The list is empty if the file cannot be opened or either
// range cannot be read.
QList<float> TstLvrtEventExport::recordedRows(qint64 from, qint64 to) const
{
    Hdf5Reader reader;
    QList<float> raw, rms, rows;
    if (!reader.open(m_dir + QStringLiteral("/LVRT.h5")) || !reader.readRawRange(from, to, raw) ||
        !reader.readRmsRange(from, to, rms))
        return rows;
    for (qint64 r = 0; r < to - from; ++r) {
        // Both lists are flat and start at row from: for r = 2 the raw values begin at 24 and the
        // RMS values at 48.
        rows.append(raw.mid(r * 12, 12));
        rows.append(rms.mid(r * 24, 24));
    }
    return rows;
}

// Dropping empty parts keeps the line end after the last row from counting as a line, so sizes are
// header plus data rows. An unreadable file gives an empty list, which the size checks catch.
QStringList TstLvrtEventExport::readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

void TstLvrtEventExport::windowsAndChannels()
{
    const LvrtEventExport e = exporter();
    // 200 ms before t0 and 1000 ms after t3, cut at the end of the recording.
    const LvrtEventExport::Window w = e.windowOf(e.events[0], 200, 1000);
    // 200 ms are 2560 samples and 1000 ms are 12800. With t3 at 16640 the window is 10240 to
    // 29440, the end being one past the last row.
    QCOMPARE(w.first, qint64(12800 - 2560));
    QCOMPARE(w.end, qint64(12800 + 3840 + 12800));
    // 100000 ms would run far beyond row 51200, and 2000 ms is 25600 samples before an onset at
    // 12800, so each limit is clamped to the recording.
    QCOMPARE(e.windowOf(e.events[0], 200, 100000).end, kSamples);
    QCOMPARE(e.windowOf(e.events[0], 2000, 0).first, qint64(0));
    // t3 = 0, an incomplete event: the window runs to its last mark found, t2, plus the after-time.
    const LvrtEventExport::Window incomplete = e.windowOf(e.events[1], 200, 1000);
    QCOMPARE(incomplete.first, qint64(32000 - 2560));
    QCOMPARE(incomplete.end, qint64(32000 + 3840 + 12800));
    // With no mark after the onset it runs 2 s past the onset.
    LvrtEvent onsetOnly = e.events[1];
    onsetOnly.t1 = onsetOnly.t2 = 0;
    // 32000 + 25600 is 57600, past the 51200 rows, so kSamples is the value expected here; the
    // other branch would apply to a longer recording.
    QCOMPARE(e.windowOf(onsetOnly, 0, 0).end, qint64(32000 + 25600) < kSamples ? qint64(32000 + 25600) : kSamples);

    QStringList names, units;
    LvrtEventExport::channelNames(names, units);
    // The position is what counts: raw channels fill 0 to 11, RMS values start at 12 and powers at
    // 24. recordedRows and the COMTRADE checks index by the same layout.
    QCOMPARE(names.size(), 36);
    QCOMPARE(units.size(), 36);
    // Units are those of the stored values: volts, amperes, watts.
    QCOMPARE(names.mid(0, 2), (QStringList{"U1", "I1"}));
    QCOMPARE(units.mid(0, 2), (QStringList{"V", "A"}));
    QCOMPARE(names[12], QStringLiteral("Urms1"));
    QCOMPARE(units.mid(12, 2), (QStringList{"V", "A"}));
    QCOMPARE(names[24], QStringLiteral("P1"));
    QCOMPARE(units[24], QStringLiteral("W"));
    QCOMPARE(names[35], QStringLiteral("Iq6"));
    QCOMPARE(units[35], QStringLiteral("A"));

    const LvrtEventExport::Meta meta = e.metaOf(e.events[0]);
    QCOMPARE(meta.type, QStringLiteral("LVRT"));
    // The duration runs from t0 to t3, 3840 samples or 300 ms, and the trigger time is that of t0.
    QCOMPARE(meta.durationMs, 3840.0 / 12.8);
    QCOMPARE(meta.triggerTime.toMSecsSinceEpoch(), kTimeBase + 1000);
    const LvrtEventExport::Meta invalid = e.metaOf(e.events[1]);
    QCOMPARE(invalid.type, QStringLiteral("INVALID"));
    QCOMPARE(invalid.severity, 0);
    QCOMPARE(invalid.durationMs, 0.0);
}

void TstLvrtEventExport::csvFilesAndIndex()
{
    const QString folder = TestPaths::freshDir(QStringLiteral("event-export-csv"));
    LvrtEventExport e = exporter();
    e.events[1].t3 = 32000 + 3840 + 1280; // both complete here
    // Set by hand, because changing t3 does not update the flag.
    e.events[1].complete = true;
    const LvrtEventExport::Result result = e.writeCsv(folder, 100, 50);
    QVERIFY2(result.failures.isEmpty(), qPrintable(result.failures.join('\n')));
    QCOMPARE(result.written, 2);
    QVERIFY(result.fileWritten);
    QVERIFY(result.fileName.startsWith(QStringLiteral("Lvrt_Events_")));
    QVERIFY(result.fileName.endsWith(QStringLiteral("_index.csv")));

    // The names carry the trigger in local time, so the expected text is formatted here and holds
    // in whatever time zone the test runs. Whole seconds are kept: the second event at 2500 ms
    // loses its half second.
    const QString local1 = QDateTime::fromMSecsSinceEpoch(kTimeBase + 1000).toString("yyyyMMdd_HHmmss");
    const QString local2 = QDateTime::fromMSecsSinceEpoch(kTimeBase + 2500).toString("yyyyMMdd_HHmmss");
    const QString wave1 = QStringLiteral("Lvrt_Event_001_LVRT_%1.csv").arg(local1);
    const QString wave2 = QStringLiteral("Lvrt_Event_002_LVRT_%1.csv").arg(local2);

    const QStringList list = readLines(folder + QLatin1Char('/') + result.fileName);
    QCOMPARE(list.size(), 3);
    QCOMPARE(list[0], QStringLiteral("Seq,Type,Severity,TriggerTime,Duration_ms,TriggerSample,WindowFirstSample,"
                                     "Samples,PreMs,PostMs,Fs,F1,F2,Valid,WaveFile"));
    // value() returns an empty string for a missing column, so a short row fails the comparison
    // instead of aborting the run.
    const QStringList row1 = list[1].split(',');
    QCOMPARE(row1.value(0), QStringLiteral("1"));
    QCOMPARE(row1.value(1), QStringLiteral("LVRT"));
    QCOMPARE(row1.value(5), QStringLiteral("12800"));
    // 100 ms before t0 is 12800 - 1280 = 11520; the window then holds 1280 + 3840 + 640 = 5760
    // rows.
    QCOMPARE(row1.value(6), QStringLiteral("11520"));
    QCOMPARE(row1.value(7), QString::number(1280 + 3840 + 640));
    QCOMPARE(row1.value(8), QStringLiteral("100"));
    QCOMPARE(row1.value(9), QStringLiteral("50"));
    QCOMPARE(row1.value(13), QStringLiteral("1"));
    QCOMPARE(row1.value(14), wave1);
    QCOMPARE(list[2].split(',').value(14), wave2);

    // The waveform file holds the window's rows with the recorded values.
    const QStringList lines = readLines(folder + QLatin1Char('/') + wave1);
    QCOMPARE(lines.size(), 1 + 1280 + 3840 + 640);
    QVERIFY(lines[0].startsWith(QStringLiteral("Time,U1,I1,U2")));
    QVERIFY(lines[0].endsWith(QStringLiteral(",Iq6")));
    const QList<float> recorded = recordedRows(11520, 11520 + 1280 + 3840 + 640);
    // Row 0 opens the window, row 1280 is the onset and row 4000 lies just after t2. Field 0 is
    // the time, hence 37 fields and the offset 1 + c. The tolerance is about 1e-4 near zero and
    // relative for large values.
    for (int r : {0, 1280, 4000}) {
        const QStringList fields = lines[1 + r].split(',');
        QCOMPARE(fields.size(), 37);
        for (int c : {0, 1, 12, 24, 30})
            QVERIFY2(qAbs(fields[1 + c].toDouble() - recorded[r * 36 + c]) <= 1e-4 * (1 + qAbs(recorded[r * 36 + c])),
                     qPrintable(QStringLiteral("row %1 col %2").arg(r).arg(c)));
    }
}

void TstLvrtEventExport::comtradeDecodesToTheRecording_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("cff");
    // The one row that asks for the single-file form; the other two check that no .cff appears.
    QTest::newRow("binary") << 1 << true;
    QTest::newRow("float32") << 0 << false;
    QTest::newRow("ascii") << 2 << false;
}

void TstLvrtEventExport::comtradeDecodesToTheRecording()
{
    QFETCH(int, format);
    QFETCH(bool, cff);
    // The base name is the same for each format, so a shared folder would let the .cff of the
    // binary row show up in the others.
    const QString folder = TestPaths::freshDir(QStringLiteral("event-export-cfg-%1").arg(format));
    LvrtEventExport e = exporter();
    e.events[1].t3 = 32000 + 3840;
    const LvrtEventExport::Result result = e.writeComtrade(folder, 200, 100, format, cff);
    QVERIFY2(result.failures.isEmpty(), qPrintable(result.failures.join('\n')));
    QCOMPARE(result.written, 2);

    const QString local1 = QDateTime::fromMSecsSinceEpoch(kTimeBase + 1000).toString("yyyyMMdd_HHmmss");
    const QString base = folder + QStringLiteral("/Lvrt_%1_Event001").arg(local1);
    ComtradeRecord record;
    QString error;
    // The pair is read in the cff row too, as the single file is written in addition to it.
    QVERIFY2(ComtradeTestReader::readPair(base + ".cfg", base + ".dat", record, error), qPrintable(error));
    QCOMPARE(record.station, QStringLiteral("LVRT"));
    QCOMPARE(record.revYear, 2013);
    QCOMPARE(record.analogCount, 36);
    QCOMPARE(record.lineFreq, 60.0);
    QCOMPARE(record.analogs[0].id, QStringLiteral("U1"));
    QCOMPARE(record.analogs[0].unit, QStringLiteral("V"));
    // Voltage and current alternate in the raw channels, so index 2 is U2 on phase B. Index 27 is
    // the fourth of the block starting at 24, where the phases begin again at A.
    QCOMPARE(record.analogs[2].phase, QStringLiteral("B"));
    QCOMPARE(record.analogs[24].unit, QStringLiteral("W"));
    QCOMPARE(record.analogs[27].phase, QStringLiteral("A"));

    const qint64 first = 12800 - 2560;
    const qint64 count = 2560 + 3840 + 1280;
    QCOMPARE(record.values.size(), count);
    const QList<float> recorded = recordedRows(first, first + count);
    // BINARY keeps 16 bits over each channel's range: half a step of the scale.
    const QString difference = ComtradeTestReader::firstDifference(record, recorded, format);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    if (cff) {
        ComtradeRecord single;
        QVERIFY2(ComtradeTestReader::readCff(base + ".cff", single, error), qPrintable(error));
        QCOMPARE(single.values.size(), count);
        QVERIFY(single.infText.contains(QStringLiteral("THIS_RECORD, event_no=1, total_events=2")));
        // This is the record of event 1, yet it must also carry the settings of the second
        // condition.
        QVERIFY(single.infText.contains(QStringLiteral("SETTING, Half, Edy=120.000")));
        QVERIFY(single.infText.contains(QStringLiteral("enabled=0")));
        QVERIFY(single.infText.contains(QStringLiteral("WINDOW, pre_ms=200, post_ms=100, samples=%1, fs=12800").arg(count)));
    } else {
        QVERIFY(!QFile::exists(base + ".cff"));
    }
}

void TstLvrtEventExport::comtradeEmptyWindowIsAFailureLine()
{
    // The incomplete second event is written and says so; an event past the end of the recording
    // has an empty window and is a failure line.
    const QString folder = TestPaths::freshDir(QStringLiteral("event-export-cfg-empty"));
    LvrtEventExport e = exporter();
    const LvrtEventExport::Result both = e.writeComtrade(folder, 200, 1000, 1, false);
    QCOMPARE(both.written, 2);
    QVERIFY(both.failures.isEmpty());
    QCOMPARE(e.incompleteEvents(), QStringList{QStringLiteral("#2")});
    const QStringList cfgs = QDir(folder).entryList({QStringLiteral("*Event002.cfg")});
    QCOMPARE(cfgs.size(), 1);

    // A reference into e.events, so the shift changes the exporter. The onset moves to 83200, and
    // even 200 ms earlier is still past row 51200.
    LvrtEvent& late = e.events[1];
    late.t0 += kSamples;
    late.t1 += kSamples;
    late.t2 += kSamples;
    const QString emptyFolder = TestPaths::freshDir(QStringLiteral("event-export-cfg-past-end"));
    const LvrtEventExport::Result result = e.writeComtrade(emptyFolder, 200, 1000, 1, false);
    QCOMPARE(result.written, 1);
    QCOMPARE(result.failures, QStringList{QStringLiteral("#2 window is empty")});
    // The .cfg and .dat of the first event; the failed one leaves no file behind.
    QCOMPARE(QDir(emptyFolder).entryList(QDir::Files).size(), 2);

    // The CSV export lists both events; the incomplete one with type INVALID and its waveform.
    const QString csvFolder = TestPaths::freshDir(QStringLiteral("event-export-csv-empty"));
    const LvrtEventExport::Result csv = exporter().writeCsv(csvFolder, 200, 1000);
    QCOMPARE(csv.written, 2);
    QVERIFY(csv.failures.isEmpty());
    const QStringList list = readLines(csvFolder + QLatin1Char('/') + csv.fileName);
    QCOMPARE(list.size(), 3);
    QCOMPARE(list[2].split(',').value(1), QStringLiteral("INVALID"));
    QCOMPARE(list[2].split(',').value(7), QString::number(2560 + 3840 + 12800));
    // Such an ending would mean Valid = 0 with an empty WaveFile column.
    QVERIFY(!list[2].endsWith(QStringLiteral(",0,")));
}

void TstLvrtEventExport::matAndHdf5Datasets()
{
    const QString folder = TestPaths::freshDir(QStringLiteral("event-export-h5"));
    const LvrtEventExport e = exporter();
    const QString mat = folder + QStringLiteral("/events.mat");
    const LvrtEventExport::Result matResult = e.writeMat(mat, 200, 1000, false);
    QVERIFY2(matResult.fileWritten, qPrintable(matResult.fileError));
    QVERIFY(matResult.scriptWritten);
    QCOMPARE(matResult.scriptPath, folder + QStringLiteral("/events_plot_events.m"));
    QVERIFY(QFile::exists(matResult.scriptPath));
    // The second, incomplete event is stored with its waveform up to its last mark.
    QVERIFY2(matResult.failures.isEmpty(), qPrintable(matResult.failures.join(QLatin1Char('|'))));

    const QString h5 = folder + QStringLiteral("/events.h5");
    const LvrtEventExport::Result h5Result = e.writeHdf5(h5, 200, 1000, true);
    QVERIFY2(h5Result.fileWritten, qPrintable(h5Result.fileError));

    // With -H the tool prints the structure without the values, which is enough to look up names.
    // If it cannot be started the text is empty.
    auto dumpHeader = [](const QString& path) {
        QProcess dump;
        dump.start(QStringLiteral("h5dump"), {QStringLiteral("-H"), path});
        dump.waitForFinished(30000);
        return QString::fromUtf8(dump.readAllStandardOutput());
    };
    const QString matDump = dumpHeader(mat);
    // QSKIP leaves the function, so the name checks are dropped for both files, while the results
    // of both writes have been checked by then.
    if (matDump.isEmpty())
        QSKIP("h5dump is not installed");
    for (const char* name : {"fs", "nEvents", "nChannels", "maxSamples", "chNames", "chUnits", "evSeq", "evSeverity",
                             "evStartSample", "evDurMs", "evF1", "evF2", "evSampleCount", "evValid", "evType",
                             "evTimeStr", "tRelMs", "data"})
        QVERIFY2(matDump.contains(QStringLiteral("DATASET \"%1\"").arg(QLatin1String(name))), name);
    const QString h5Dump = dumpHeader(h5);
    for (const char* name : {"chNames", "chUnits", "event_seq", "event_severity", "event_channelMask",
                             "event_startSample", "event_endSample", "event_windowStartSample", "event_sampleCount",
                             "event_valid", "event_durMs", "event_f1", "event_f2", "event_type", "event_timeStr",
                             "tRelMs", "data"})
        QVERIFY2(h5Dump.contains(QStringLiteral("DATASET \"%1\"").arg(QLatin1String(name))), name);
    // nEvents and nChannels are attributes here but datasets in the MAT file, so the two name
    // lists are not interchangeable.
    for (const char* name : {"nEvents", "nChannels", "preMs", "postMs", "created", "tool"})
        QVERIFY2(h5Dump.contains(QStringLiteral("ATTRIBUTE \"%1\"").arg(QLatin1String(name))), name);
    // Keep the listings beside the test's output for the notes.
    QFile out(folder + QStringLiteral("/h5dump.txt"));
    if (out.open(QIODevice::WriteOnly))
        out.write((matDump + h5Dump).toUtf8());
}

// No widgets are used, so a core application is enough. The moc include has to follow because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TstLvrtEventExport)
#include "tst_LvrtEventExport.moc"
