/*
 * Records one run of the fake analyser during setup and checks every export against that single
 * recording. Setup leaves the event list and the path of the recording file in members, and the
 * tests share both together with the page. Each export test drives the page through exportAs,
 * works out the expected sample window with windowOf, and compares what it reads back with the
 * rows recordedRows takes from the recording file. The expected values therefore come from the
 * file and not from the page.
 */
#include "tests/store/export/ComtradeTestReader.h"
#include "tests/store/export/H5TestRead.h"
#include "tests/support/FakeAnalyser.h"
#include "tests/support/FakePqDisturbances.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/test/shared/BoxAnswerer.h"
#include "tests/ui/test/ridethrough/fixture/DialogAnswerer.h"

#include "platform/Registry.h"
#include "store/Hdf5Reader.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/vodevu/VodEvu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QtTest>

#include <cmath>
#include <memory>

// The fault recorder's "Export events" button in each of its four formats, on a recording of the
// fake analyser with scripted disturbances; every file is read back by a reader of its own and
// compared with the recorded samples.
class TestVodEvuEventExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void comtradeDecodesToTheRecording_data();
    void comtradeDecodesToTheRecording();
    void matAndHdf5HoldTheRecordedWindows_data();
    void matAndHdf5HoldTheRecordedWindows();
    void csvWaveformsAndIndex();
    void secondExportKeepsTheFirst();
    // Qt Test runs the slots in declaration order. This one takes the recording file away while it
    // runs, and the other export tests read that file, so it stands last.
    void missingSourceFileStopsEveryExport();

private:
    // Sets the "File type" selector, clicks "Export events" and answers its dialogs.
    void exportAs(int type, const QString& target, const std::function<void(QDialog*)>& prepare = {});
    // Rows [from, to) of the recording, 36 floats each, laid out like the exported channels; empty
    // if the file cannot be opened or read.
    QList<float> recordedRows(qint64 from, qint64 to) const;

    // Declared ahead of m_page, so it is also destroyed after it when the members go in reverse
    // order.
    std::unique_ptr<FakeAnalyser> m_fake;
    std::unique_ptr<VodEvu> m_page;
    DialogAnswerer m_answers;
    QString m_recording;
    QList<PqEvent> m_events;
    // Text of the box shown when an export is tried during the run; compared only at the end of
    // setup.
    QString m_refusedWhileRecording;
};

void TestVodEvuEventExport::initTestCase()
{
    // Native file dialogs are not Qt widgets, so code inside the process could not find and answer
    // them.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Both entries and the data folder outlive a test process; removing them keeps an earlier run
    // from influencing which events this one finds.
    Registry::remove(QStringLiteral("VodEvuEvents"));
    Registry::remove(QStringLiteral("VodEvuEventRules"));
    QDir(QStringLiteral("data")).removeRecursively();
    // Lives only as long as this function; in the tests themselves the dialogs are answered by
    // m_answers.
    auto boxes = std::make_unique<BoxAnswerer>();

    // The analyser stays up until the page is gone: its link closing is no part of these tests.
    m_fake = std::make_unique<FakeAnalyser>();
    FakeAnalyser& fake = *m_fake;
    QVERIFY(fake.listen());
    scriptPqDisturbances(fake.frames());
    QString ip = fake.address();
    QString port = QString::number(fake.port());
    m_page = std::make_unique<VodEvu>(QStringLiteral("t"), ip, port);
    m_page->resize(1600, 900);
    m_page->show();
    VodEvu& page = *m_page;
    // A 60 Hz grid: the COMTRADE records carry it as their line frequency.
    page.refFrequencyEdit->setText(QStringLiteral("60"));

    page.connectAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(page.connected, 5000);
    // A timed run: it ends by itself after 7 s, which is why the wait for isAcquiring() to turn
    // false below allows 15 s and nothing presses stop.
    page.timingEnabled->setChecked(true);
    page.timingSeconds->setValue(7);
    page.startAction->trigger();
    // The refusal below is only meaningful once samples have arrived, so the click has to wait for
    // the first ones.
    QTRY_VERIFY_WITH_TIMEOUT(page.session()->sampleCount() > 0, 5000);
    // Exporting while the run records is refused with the reason.
    boxes->clear();
    page.findChild<QPushButton*>(QStringLiteral("exportEvents"))->click();
    QCOMPARE(boxes->count(QStringLiteral("Export")), 1);
    m_refusedWhileRecording = boxes->lastText(QStringLiteral("Export"));

    // The event list and the path are copied only after acquisition has ended, so they describe
    // the finished run. The list must not be empty, or the loops over events in the tests would
    // pass without checking anything.
    QTRY_VERIFY_WITH_TIMEOUT(!page.session()->isAcquiring(), 15000);
    QTRY_VERIFY(page.hasData);
    QTRY_VERIFY(!page.session()->events().isEmpty());
    m_events = page.session()->events();
    m_recording = page.session()->recordingPath();
    QVERIFY(QFile::exists(m_recording));
    QTRY_COMPARE(boxes->count(QStringLiteral("Prompt")), 1);
    // Off the analyser, as a user would after a run.
    page.connectAction->trigger();
    QTRY_VERIFY(!page.connected);
    QCOMPARE(m_refusedWhileRecording,
             QStringLiteral("Acquisition is in progress.\nPlease stop the test before exporting data."));
}

void TestVodEvuEventExport::cleanupTestCase()
{
    m_page.reset();
    m_fake.reset();
}

void TestVodEvuEventExport::exportAs(int type, const QString& target, const std::function<void(QDialog*)>& prepare)
{
    // m_answers then holds the titles and texts of the latest export alone, which the tests count
    // and compare exactly.
    m_answers.clear();
    // The type is looked up as item data, not as a position, so reordering the selector does no
    // harm: 0 is CSV, 1 COMTRADE, 2 MATLAB and 3 HDF5.
    m_page->exportFormatCombo->setCurrentIndex(m_page->exportFormatCombo->findData(type));
    auto* button = m_page->findChild<QPushButton*>(QStringLiteral("exportEvents"));
    m_answers.run([button] { button->click(); }, target, prepare);
}

QList<float> TestVodEvuEventExport::recordedRows(qint64 from, qint64 to) const
{
    Hdf5Reader reader;
    QList<float> raw, rms, rows;
    if (!reader.open(m_recording) || !reader.readRawRange(from, to, raw) || !reader.readRmsRange(from, to, rms))
        return rows;
    // The file is read as two blocks, 12 raw and 24 RMS values a row, which are interleaved here.
    // In the result, columns 0 to 11 are raw and 12 to 35 RMS; column c of row r sits at r * 36 +
    // c.
    for (qint64 r = 0; r < to - from; ++r) {
        rows.append(raw.mid(r * 12, 12));
        rows.append(rms.mid(r * 24, 24));
    }
    return rows;
}

namespace {

// The window of an event as the export options define it, clipped to the recording.
QPair<qint64, qint64> windowOf(const PqEvent& e, int beforeMs, int afterMs, qint64 total)
{
    // The end is exclusive, so end minus first is the row count. At 12800 samples/s, 100 ms before
    // is 1280 samples and 50 ms after is 640: an event from 25600 to 26880 gives 24320 to 27520,
    // or 3200 rows. An event near either edge of the recording gets a shorter window.
    return {qMax<qint64>(0, e.startSample - qint64(beforeMs) * 12800 / 1000),
            qMin<qint64>(total, e.endSample + qint64(afterMs) * 12800 / 1000)};
}

void setTimes(QDialog* dialog, int beforeMs, int afterMs)
{
    // The boxes are told apart only by their order in the dialog, time before first and time after
    // second. The size check catches a third box, but not a swap of the two.
    const QList<QSpinBox*> spins = dialog->findChildren<QSpinBox*>();
    QCOMPARE(spins.size(), 2);
    spins[0]->setValue(beforeMs);
    spins[1]->setValue(afterMs);
}

QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Skipping empty parts drops the piece after the final line break, so the list size is the
    // header plus the data rows. An unreadable file gives an empty list.
    return QString::fromUtf8(file.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
}

} // namespace

void TestVodEvuEventExport::comtradeDecodesToTheRecording_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("cff");
    // The numbers are the item data of the format selector in the dialog. The rows without .cff
    // also check that no such file appears when the box is unticked.
    QTest::newRow("binary with .cff") << 1 << true;
    QTest::newRow("float32") << 0 << false;
    QTest::newRow("ascii") << 2 << false;
}

void TestVodEvuEventExport::comtradeDecodesToTheRecording()
{
    QFETCH(int, format);
    QFETCH(bool, cff);
    const QString folder = TestPaths::freshDir(QStringLiteral("pq-cfg-%1").arg(format));
    exportAs(1, folder, [&](QDialog* dialog) {
        setTimes(dialog, 100, 50);
        auto* combo = dialog->findChild<QComboBox*>();
        combo->setCurrentIndex(combo->findData(format));
        dialog->findChild<QCheckBox*>()->setChecked(cff);
    });
    const int n = int(m_events.size());
    QVERIFY2(m_answers.titles == QStringList{QStringLiteral("Export COMTRADE")},
             qPrintable(m_answers.titles.join(" | ") + " / " + m_answers.texts.join(" | ")));
    // Both %1 take the same number, so the text matches only if every event succeeded.
    QVERIFY2(m_answers.texts.value(0).startsWith(
                 QStringLiteral("Export finished: %1 of %1 events succeeded. Output folder:\n%2").arg(n).arg(folder)),
             qPrintable(m_answers.texts.value(0)));
    // Sorting by name gives event order because the number is padded to three digits: Event_002
    // comes before Event_010. The loop relies on this to pair cfgs[i] with m_events[i].
    const QStringList cfgs = QDir(folder).entryList({QStringLiteral("Event_*.cfg")}, QDir::Files, QDir::Name);
    QCOMPARE(cfgs.size(), n);
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.cff")}).size(), cff ? n : 0);

    const qint64 total = qint64(m_page->session()->sampleCount());
    for (int i = 0; i < n; ++i) {
        const PqEvent& e = m_events[i];
        static const char* const codes[] = {"EVT", "DIP", "SWELL", "INT", "OC", "TRANS"};
        // Types 1 to 5 pick their own code and any other value falls back to EVT. A second event
        // of type 1 must start with "Event_002_DIP_".
        const QString prefix =
            QStringLiteral("Event_%1_%2_").arg(i + 1, 3, 10, QLatin1Char('0')).arg(codes[e.type >= 1 && e.type <= 5 ? e.type : 0]);
        QVERIFY2(cfgs[i].startsWith(prefix), qPrintable(cfgs[i] + " / " + prefix));
        const QString base = QDir(folder).filePath(cfgs[i].chopped(4));
        ComtradeRecord record;
        QString error;
        QVERIFY2(ComtradeTestReader::readPair(base + ".cfg", base + ".dat", record, error), qPrintable(error));
        QCOMPARE(record.station, QStringLiteral("VodEvu"));
        QCOMPARE(record.revYear, 2013);
        QCOMPARE(record.lineFreq, 60.0);
        QCOMPARE(record.analogCount, 36);
        QCOMPARE(record.analogs[0].id, QStringLiteral("U1"));
        QCOMPARE(record.analogs[2].phase, QStringLiteral("B"));
        // The units of the stored values.
        QCOMPARE(record.analogs[0].unit, QStringLiteral("V"));
        QCOMPARE(record.analogs[1].unit, QStringLiteral("A"));
        QCOMPARE(record.analogs[24].unit, QStringLiteral("W"));

        const auto [first, end] = windowOf(e, 100, 50, total);
        QCOMPARE(qint64(record.values.size()), end - first);
        const QList<float> recorded = recordedRows(first, end);
        // Catches a failed read of the recording, which would come back as an empty list.
        QCOMPARE(qint64(recorded.size()), (end - first) * 36);
        const QString difference = ComtradeTestReader::firstDifference(record, recorded, format);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("event %1: %2").arg(i + 1).arg(difference)));

        // Every .cff is counted above, but only the one of the first event is opened.
        if (cff && i == 0) {
            ComtradeRecord single;
            QVERIFY2(ComtradeTestReader::readCff(base + ".cff", single, error), qPrintable(error));
            QCOMPARE(qint64(single.values.size()), end - first);
            QVERIFY(single.infText.contains(QStringLiteral("THIS_RECORD, event_no=1, total_events=%1").arg(n)));
            QVERIFY(single.infText.contains(
                QStringLiteral("WINDOW, pre_ms=100, post_ms=50, samples=%1, fs=12800").arg(end - first)));
            QVERIFY(single.infText.contains(QStringLiteral("NOMINAL, U1, ")));
            // Every line of the event table keeps its ten fields, whatever the channels.
            const QStringList inf = single.infText.split(QLatin1Char('\n'));
            const int head = int(inf.indexOf(
                QStringLiteral("SEQ,TYPE,START_SAMPLE,END_SAMPLE,START_REL_MS,DUR_MS,CHANNELS,F1,F2,SEVERITY")));
            // indexOf gives -1 if the header is missing, and 0 would mean that nothing precedes
            // the table. The n lines after it are the events; value() yields an empty string past
            // the end, which splits into one field and fails the comparison.
            QVERIFY(head > 0);
            for (int k = 1; k <= n; ++k)
                QCOMPARE(inf.value(head + k).split(QLatin1Char(',')).size(), 10);
            QVERIFY(single.hdrText.startsWith(QStringLiteral("VodEvu event export (COMTRADE 2013)\nRecord: event 1 of")));
        }
    }
}

void TestVodEvuEventExport::matAndHdf5HoldTheRecordedWindows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("MATLAB") << 2 << QStringLiteral("events.mat");
    QTest::newRow("HDF5") << 3 << QStringLiteral("events.h5");
}

void TestVodEvuEventExport::matAndHdf5HoldTheRecordedWindows()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    const bool mat = type == 2;
    // These two formats put all events into one file, so the target is a file path and not a
    // folder.
    const QString path = TestPaths::freshDir(QStringLiteral("pq-h5-%1").arg(type)) + QLatin1Char('/') + name;
    exportAs(type, path, [](QDialog* dialog) { setTimes(dialog, 50, 20); });
    QCOMPARE(m_answers.titles, QStringList{mat ? QStringLiteral("Export MATLAB") : QStringLiteral("Export HDF5")});
    const int n = int(m_events.size());
    QVERIFY2(m_answers.texts.value(0).startsWith(
                 QStringLiteral("Export finished: %1 events (%1 with complete waveforms)\nFile: %2").arg(n).arg(path)),
             qPrintable(m_answers.texts.value(0)));
    // The MATLAB export also writes a script beside the data: events.mat comes with
    // events_plot_events.m.
    if (mat)
        QVERIFY(QFile::exists(path.chopped(4) + QStringLiteral("_plot_events.m")));

    H5TestRead file(path);
    QVERIFY(file.isOpen());
    const qint64 total = qint64(m_page->session()->sampleCount());
    // All events share one three-dimensional array, so its sample dimension is that of the longest
    // window. Shorter events fill only their first rows, and the comparison below stays within
    // those.
    qint64 longest = 0;
    for (const PqEvent& e : m_events) {
        const auto [first, end] = windowOf(e, 50, 20, total);
        longest = qMax(longest, end - first);
    }
    const QList<quint64> dims = file.dims(QStringLiteral("data"));
    // MATLAB keeps each event as [samples x channels] in column order, HDF5 as rows of channels.
    QCOMPARE(dims, mat ? (QList<quint64>{quint64(n), 36, quint64(longest)})
                       : (QList<quint64>{quint64(n), quint64(longest), 36}));
    const QList<double> data = file.doubles(QStringLiteral("data"));
    for (int k = 0; k < n; ++k) {
        const auto [first, end] = windowOf(m_events[k], 50, 20, total);
        const QList<float> recorded = recordedRows(first, end);
        // A sample of the data: every 37th row, with columns that include the first and last raw
        // (0, 11) and the first and last RMS (12, 35).
        for (qint64 j = 0; j < end - first; j += 37) {
            for (int c : {0, 1, 11, 12, 24, 35}) {
                // The flat index follows the two layouts. With longest = 1000, event k = 1,
                // channel c = 2 and row j = 5, MATLAB gives (36 + 2) * 1000 + 5 = 38005 and HDF5
                // gives (1000 + 5) * 36 + 2 = 36182.
                const double stored = mat ? data[(k * 36 + c) * longest + j] : data[(k * longest + j) * 36 + c];
                QCOMPARE(stored, double(recorded[j * 36 + c]));
            }
        }
    }
    const QList<double> starts = file.doubles(mat ? QStringLiteral("evStartSample") : QStringLiteral("event_startSample"));
    QCOMPARE(starts.size(), n);
    for (int k = 0; k < n; ++k)
        QCOMPARE(starts[k], double(m_events[k].startSample));
    if (!mat)
        for (int k = 0; k < n; ++k)
            QCOMPARE(file.integers(QStringLiteral("event_channelMask")).value(k), qint64(m_events[k].channelMask));
}

void TestVodEvuEventExport::csvWaveformsAndIndex()
{
    const QString folder = TestPaths::freshDir(QStringLiteral("pq-csv"));
    exportAs(0, folder, [](QDialog* dialog) { setTimes(dialog, 20, 10); });
    QCOMPARE(m_answers.titles, QStringList{QStringLiteral("Export CSV")});
    const int n = int(m_events.size());
    QVERIFY2(m_answers.texts.value(0).startsWith(QStringLiteral("Export finished: waveforms of %1 / %1 events").arg(n)),
             qPrintable(m_answers.texts.value(0)));
    const QStringList lists = QDir(folder).entryList({QStringLiteral("Events_*_index.csv")});
    QCOMPARE(lists.size(), 1);
    const QStringList index = linesOf(QDir(folder).filePath(lists.first()));
    QCOMPARE(index.size(), 1 + n);
    // The underscore right after "Event" keeps the index file, which starts with "Events_", out of
    // this list. Sorted names again follow the event order.
    const QStringList waves = QDir(folder).entryList({QStringLiteral("Event_*.csv")}, QDir::Files, QDir::Name);
    QCOMPARE(waves.size(), n);
    const qint64 total = qint64(m_page->session()->sampleCount());
    for (int i = 0; i < n; ++i) {
        // The index names the waveform file of each event.
        QVERIFY2(index[1 + i].contains(waves[i]), qPrintable(index[1 + i]));
        const auto [first, end] = windowOf(m_events[i], 20, 10, total);
        const QStringList lines = linesOf(QDir(folder).filePath(waves[i]));
        QCOMPARE(qint64(lines.size() - 1), end - first);
        QVERIFY(lines[0].startsWith(QStringLiteral("Time")));
        // 36 commas make 37 fields, the time and then the 36 channels, hence the 1 + c below; 1 +
        // r skips the header line.
        QCOMPARE(lines[0].count(QLatin1Char(',')), 36);
        const QList<float> recorded = recordedRows(first, end);
        // First, middle and last row of the window, so a shift at either end shows.
        for (qint64 r : {qint64(0), (end - first) / 2, end - first - 1}) {
            const QStringList fields = lines[1 + r].split(QLatin1Char(','));
            for (int c : {0, 1, 12, 24, 30}) {
                const double want = recorded[r * 36 + c];
                // The values went through decimal text, so they are compared with a tolerance:
                // about 0.023 for a value of 230, and 0.0001 close to zero.
                QVERIFY2(std::abs(fields[1 + c].toDouble() - want) <= 1e-4 * (1 + std::abs(want)),
                         qPrintable(QStringLiteral("event %1 row %2 col %3: %4 vs %5")
                                        .arg(i + 1).arg(r).arg(c).arg(fields[1 + c]).arg(want)));
            }
        }
    }
}

// The same events exported twice into one folder, within a second: every file of the first export
// stays, the second gets names of its own.
void TestVodEvuEventExport::secondExportKeepsTheFirst()
{
    const int n = int(m_events.size());
    const QString csv = TestPaths::freshDir(QStringLiteral("pq-csv-twice"));
    for (int i = 0; i < 2; ++i)
        exportAs(0, csv, [](QDialog* dialog) { setTimes(dialog, 20, 10); });
    // The star after "index" lets in a suffix that keeps the second index file apart from the
    // first.
    QCOMPARE(QDir(csv).entryList({QStringLiteral("Events_*_index*.csv")}).size(), 2);
    QCOMPARE(QDir(csv).entryList({QStringLiteral("Event_*.csv")}).size(), 2 * n);
    const QString cfg = TestPaths::freshDir(QStringLiteral("pq-cfg-twice"));
    for (int i = 0; i < 2; ++i)
        exportAs(1, cfg, [](QDialog* dialog) { setTimes(dialog, 20, 10); });
    const QStringList records = QDir(cfg).entryList({QStringLiteral("*.cfg")});
    QCOMPARE(records.size(), 2 * n);
    QCOMPARE(QDir(cfg).entryList({QStringLiteral("*.dat")}).size(), 2 * n);
    // Exactly half of the records carry the _2 suffix, so the first export kept its plain names
    // and the second was renamed as a whole.
    QVERIFY2(records.filter(QRegularExpression(QStringLiteral("_2\\.cfg$"))).size() == n, qPrintable(records.join(' ')));
}

void TestVodEvuEventExport::missingSourceFileStopsEveryExport()
{
    // Only the file goes; the page still has its run and its events, so the refusal comes from the
    // check of the source file.
    const QString moved = m_recording + QStringLiteral(".moved");
    QVERIFY(QFile::rename(m_recording, moved));
    for (int type : {0, 1, 2, 3}) {
        // The target is never used: the export has to stop before its first dialog, with a single
        // message naming the missing path.
        exportAs(type, QDir::currentPath());
        QCOMPARE(m_answers.dialogs, 0);
        QCOMPARE(m_answers.texts.size(), 1);
        QVERIFY2(m_answers.texts[0].startsWith(QStringLiteral("Source HDF5 file does not exist:\n") + m_recording),
                 qPrintable(m_answers.texts[0]));
    }
    // Later reads through m_recording, by the page or by recordedRows, need the file under its old
    // name.
    QVERIFY(QFile::rename(moved, m_recording));
}

QTEST_MAIN(TestVodEvuEventExport)
#include "tst_VodEvuEventExport.moc"
