/*
 * Drives one LVRT page through its event and data exports and checks the dialogs, message boxes
 * and files that result. initTestCase records a synthetic signal once and plants two hand-written
 * events; the tests share that page, and init() restores the ticks before each of them. Each
 * export runs inside DialogAnswerer::run, which takes the export call, a folder and an optional
 * hook on the dialogs, and whose count, titles and texts are then compared. Tests that alter the
 * events put the originals back themselves, but the file type combo keeps its last setting, so the
 * order of the slots matters.
 */
#include "tests/ui/test/ridethrough/fixture/LvrtPageFixture.h"
#include "tests/ui/test/ridethrough/fixture/DialogAnswerer.h"
#include "tests/support/SyntheticRecording.h"
#include "tests/support/TestPaths.h"

#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/ButtonEdit.h"
#include "ui/test/shared/DlgExport.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/lvrt/session/LvrtSession.h"
#include "ui/test/ridethrough/lvrt/LVRTdrop.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <functional>
#include <memory>

// The export entry points of the LVRT page with their dialogs answered as a user would: the
// checks before any dialog, an event export through the options and folder dialogs, and the
// data export through the export options dialog.
class TstLvrtPageExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void nothingTickedStopsBeforeAnyDialog();
    // Has to stay ahead of the tests that set the file type combo to index 0: it expects the combo
    // as the page opened it, and Qt Test runs the slots in declaration order.
    void comtradeThroughTheDialogs();
    void csvWithEveryWindowEmpty();
    void incompleteEventIsExportedToItsLastMark_data();
    void incompleteEventIsExportedToItsLastMark();
    void wholeRecordingFromSampleZero();

private:
    std::unique_ptr<LVRT> m_page;
    QString m_dir;
    // Answers the dialogs of each export as a user would.
    DialogAnswerer m_answers;
    // Length of the recording: 64000 samples, 5 s at 12800 samples per second. Event marks use the
    // same unit, so sample 38400 is the 3 s point.
    static constexpr qint64 kSamples = 5 * 12800;
};

void TstLvrtPageExport::initTestCase()
{
    // The file dialogs must be Qt's own widgets; a native one has no child widgets for a test to
    // fill in.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    m_dir = TestPaths::freshDir(QStringLiteral("page-export"));
    m_page = LvrtPageFixture::makePage();
    QList<SyntheticRecording::Dip> dips = SyntheticRecording::reportDips();
    // The export checks the windows, not the depths: both dips to the default 20 %, no recovery ramp.
    for (SyntheticRecording::Dip& dip : dips) {
        dip.residual = 0.2;
        dip.reactiveCurrent = 30.0;
        dip.powerRecovery = 0;
    }
    QVERIFY(LvrtPageFixture::recordAndDraw(m_page.get(), m_dir + QStringLiteral("/LVRT.h5"), kSamples, dips));

    // Marks set by hand, so the expected windows do not hang on detection: onset at 1 s, then t1,
    // t2 and t3 at 20, 200 and 250 ms after it (256, 2560 and 3200 samples).
    LvrtEvent first;
    first.t0 = 12800;
    first.t1 = 12800 + 256;
    first.t2 = 12800 + 2560;
    first.t3 = 12800 + 2560 + 640;
    first.complete = true;
    // The copy carries over complete = true; all four marks are replaced: onset at 3 s, t2 300 ms
    // and t3 350 ms later.
    LvrtEvent second = first;
    second.t0 = 38400;
    second.t1 = 38400 + 256;
    second.t2 = 38400 + 3840;
    second.t3 = 38400 + 3840 + 640;
    m_page->session()->eventState().events = {first, second};
    m_page->eventList();
}

void TstLvrtPageExport::cleanupTestCase()
{
    m_page.reset();
}

void TstLvrtPageExport::init()
{
    // Clearing the answers and ticking both events keeps the tests apart: one test clears the
    // ticks, another leaves only the first event ticked.
    m_answers.clear();
    m_page->session()->eventState().tickedEvents = {0, 1};
}

void TstLvrtPageExport::nothingTickedStopsBeforeAnyDialog()
{
    m_page->session()->eventState().tickedEvents.clear();
    // The export has to end at its message box, so the empty folder answer is not needed. Message
    // boxes show up in titles and texts, not in the dialogs count.
    m_answers.run([this] { m_page->exportEventsHdf5(); }, QString());
    QCOMPARE(m_answers.dialogs, 0);
    QCOMPARE(m_answers.titles, QStringList{QStringLiteral("Export events")});
    QVERIFY(m_answers.texts.value(0).startsWith(QStringLiteral("No event is selected.")));
}

void TstLvrtPageExport::comtradeThroughTheDialogs()
{
    const QString folder = TestPaths::freshDir(QStringLiteral("page-export-cfg"));
    // The "File type" combo opens on COMTRADE; the options dialog opens on BINARY.
    QCOMPARE(m_page->m_exportTypeCombo->currentData().toInt(), 1);
    // Stays at -1 if no combo box is found, so the comparison below fails instead of passing by
    // chance.
    int openedOn = -1;
    m_answers.run([this] { m_page->exportEventsComtrade(); }, folder, [&openedOn](QDialog* dialog) {
        if (auto* format = dialog->findChild<QComboBox*>())
            openedOn = format->currentData().toInt();
    });
    QCOMPARE(openedOn, 1);
    // The options dialog and the folder dialog; the closing message box is not among them.
    QCOMPARE(m_answers.dialogs, 2);
    QCOMPARE(m_answers.titles, QStringList{QStringLiteral("Export COMTRADE")});
    QVERIFY2(m_answers.texts.value(0).startsWith(QStringLiteral("Export finished: 2 / 2 events written to\n") + folder),
             qPrintable(m_answers.texts.value(0)));
    // One .cfg and one .dat per event, and no .cff, the COMTRADE form that packs everything into a
    // single file.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.cfg")}).size(), 2);
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.dat")}).size(), 2);
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.cff")}).size(), 0);
}

void TstLvrtPageExport::csvWithEveryWindowEmpty()
{
    // Events past the end of the recording and no time before them: nothing to write, said before
    // the folder dialog.
    const QList<LvrtEvent> kept = m_page->session()->eventState().events;
    // Writing through this loop detaches the list from the copy in kept, which holds on to the
    // original marks. The first onset moves from 12800 to 76800, beyond the 64000 samples
    // recorded.
    for (LvrtEvent& e : m_page->session()->eventState().events) {
        e.t0 += kSamples;
        e.t1 += kSamples;
        e.t2 += kSamples;
        e.t3 += kSamples;
    }
    m_page->m_exportTypeCombo->setCurrentIndex(0);
    m_answers.run([this] { m_page->exportEventsCsv(); }, QString(), [](QDialog* dialog) {
        for (QSpinBox* spin : dialog->findChildren<QSpinBox*>())
            spin->setValue(0);
    });
    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the shifted events to the tests that follow.
    m_page->session()->eventState().events = kept;
    QCOMPARE(m_answers.dialogs, 1);
    QCOMPARE(m_answers.titles, QStringList{QStringLiteral("Export CSV")});
    QCOMPARE(m_answers.texts.value(0),
             QStringLiteral("With the current before/after settings every event window is empty; nothing to export."));
}

void TstLvrtPageExport::incompleteEventIsExportedToItsLastMark_data()
{
    QTest::addColumn<double>("t1");
    QTest::addColumn<double>("t2");
    // The sample from which the time after the event counts: the last mark present or, with t1 and
    // t2 both 0 for not found, 25600 samples (2 s) after the onset.
    QTest::addColumn<qint64>("recordEnd");
    // The first dip: a response but no recovery seen, then no mark at all after the onset.
    QTest::newRow("last mark t1") << 12800.0 + 256 << 0.0 << qint64(12800 + 256);
    QTest::newRow("last mark t2") << 12800.0 + 256 << 12800.0 + 2560 << qint64(12800 + 2560);
    QTest::newRow("no mark after t0") << 0.0 << 0.0 << qint64(12800 + 25600);
}

void TstLvrtPageExport::incompleteEventIsExportedToItsLastMark()
{
    QFETCH(double, t1);
    QFETCH(double, t2);
    QFETCH(qint64, recordEnd);
    const QList<LvrtEvent> kept = m_page->session()->eventState().events;
    // The non-const index detaches the list from kept, so the edits through e leave the saved copy
    // alone.
    LvrtEvent& e = m_page->session()->eventState().events[0];
    e.t1 = t1;
    e.t2 = t2;
    e.t3 = 0;
    e.complete = false;
    // With just the edited event ticked the summary reads 1 / 1; init() ticks both again before
    // the next data row.
    m_page->session()->eventState().tickedEvents = {0};
    // The button click below leaves the choice of format to the page, so index 0 has to lead to
    // the CSV export. The other event tests call their export method directly.
    m_page->m_exportTypeCombo->setCurrentIndex(0);
    const QString folder = TestPaths::freshDir(QStringLiteral("page-export-incomplete"));
    QPushButton* exportButton = nullptr;
    for (QPushButton* b : m_page->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Export events"))
            exportButton = b;
    QVERIFY(exportButton);
    m_answers.run([exportButton] { QTest::mouseClick(exportButton, Qt::LeftButton); }, folder);
    m_page->session()->eventState().events = kept;

    QCOMPARE(m_answers.titles, QStringList{QStringLiteral("Export CSV")});
    const QString summary = m_answers.texts.value(0);
    QVERIFY2(summary.startsWith(QStringLiteral("Export finished: waveforms of 1 / 1 events written")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("1 incomplete events")) && summary.contains(QStringLiteral("#1")),
             qPrintable(summary));
    // An incomplete event has INVALID in its file name; 001 is its number counted from one, like
    // #1 in the summary.
    const QStringList waves = QDir(folder).entryList({QStringLiteral("Lvrt_Event_001_INVALID_*.csv")});
    QCOMPARE(waves.size(), 1);
    QFile wave(QDir(folder).filePath(waves.first()));
    QVERIFY(wave.open(QIODevice::ReadOnly));
    // One line feed per line, less the header's.
    const qint64 rows = wave.readAll().count('\n') - 1;
    // 200 ms before the onset to 1000 ms after the last mark found.
    QCOMPARE(rows, recordEnd + 12800 - (12800 - 2560));
}

void TstLvrtPageExport::wholeRecordingFromSampleZero()
{
    // Typed as .CSV, but expected as .csv both in the message and on disk.
    const QString path = m_dir + QStringLiteral("/whole.CSV");
    m_answers.run([this] { m_page->exportData(false); }, QString(), [path](QDialog* dialog) {
        auto* options = qobject_cast<DlgExport*>(dialog);
        // The cast gives null for any other dialog class. A failed check here marks the test as
        // failed but returns from the hook only.
        QVERIFY(options);
        QCOMPARE(options->windowTitle(), QStringLiteral("Export CSV"));
        QCOMPARE(options->split->currentIndex(), 3);
        QVERIFY(options->path.contains(QStringLiteral("LVRT")));
        options->pathEdit->setText(path);
        options->extraction->setCurrentIndex(7); // every 512th sample
    });
    QCOMPARE(m_answers.titles, QStringList{QStringLiteral("Export Csv")});
    QCOMPARE(m_answers.texts.value(0), m_dir + QStringLiteral("/whole.csv Export succeeded!"));
    QFile file(m_dir + QStringLiteral("/whole.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    // A header and 64000 / 512 = 125 rows. Rows lie 512 / 12800 s = 40 ms apart, which gives the
    // times 0.000 and 40.000 checked below.
    QCOMPARE(lines.size(), 1 + int(kSamples / 512));
    QVERIFY(lines[0].startsWith(QStringLiteral("Time,")));
    QCOMPARE(lines[0].count(','), 36);
    QVERIFY(lines[1].startsWith(QStringLiteral("0.000,")));
    QVERIFY(lines[2].startsWith(QStringLiteral("40.000,")));
}

QTEST_MAIN(TstLvrtPageExport)
#include "tst_LvrtPageExport.moc"
