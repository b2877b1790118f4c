/*
 * Each test scripts a fake meter, opens the panel on a function, connects, triggers an export or a
 * report and then compares the written text with values worked out from the same registers.
 * Dialogs are modal, so their answers are armed before the click that opens them; an options
 * dialog's handler arms the save dialog's answer in turn and then presses the export button. Work
 * that runs on after the click is awaited through session state, the file's existence or a caught
 * message box. The fixture supplies the meter, the panel and the session, while the output folder
 * is shared by the whole run, so each test writes under its own names.
 */
#include "app/UiTest.h"
#include "iec/link/ModbusRtu.h"
#include "iec/panel/PanelIec.h"
#include "iec/panel/PanelIecRegistration.h"
#include "iec/panel/session/IecSession.h"
#include "iec/panel/session/IecTexts.h"
#include "iec/store/IecDiskStore.h"
#include "tests/iec/PdfToText.h"
#include "tests/support/AnswerFileDialog.h"
#include "tests/iec/panel/PanelFixture.h"
#include "tests/support/FakeIecMeter.h"
#include "tests/support/WhenModal.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// The rows of a CSV file as Python's csv module reads them (byte-order mark dropped).
QList<QStringList> pythonCsv(const QString& path)
{
    // The script prints all rows as one JSON array of string arrays, which carries quotes, commas
    // and line breaks inside cells back to C++ without a second CSV parser here. Opening with
    // newline='' leaves line endings to the csv module.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv,sys,json\n"
                                 "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f))))\n"),
                  path});
    // waitForFinished is also false when python3 cannot be started, so a missing interpreter, a
    // timeout of 30 s and a script error all come back as an empty list. An existing but empty CSV
    // file gives the same result.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    QList<QStringList> rows;
    // csv.reader delivers every cell as a string, so toString loses nothing here. Numbers are
    // therefore compared as the exact text written, trailing zeros included.
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue& c : row.toArray())
            cells << c.toString();
        rows << cells;
    }
    return rows;
}

// Matches the whole label and returns the first hit. A label that occurs in several groups needs
// the group passed as w, not the dialog. Callers use the result directly, so a changed label in
// the panel ends in a null pointer here.
QRadioButton* radio(QWidget* w, const QString& text)
{
    for (QRadioButton* r : w->findChildren<QRadioButton*>())
        if (r->text() == text)
            return r;
    return nullptr;
}

QCheckBox* check(QWidget* w, const QString& text)
{
    for (QCheckBox* c : w->findChildren<QCheckBox*>())
        if (c->text() == text)
            return c;
    return nullptr;
}

// Looks the button up by its standard role, so the text shown on it does not matter. The dialog
// must hold a QDialogButtonBox with an Ok button.
QPushButton* exportButton(QDialog* d)
{
    return d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

} // namespace

// The exports and reports of the IEC panel, reached through the export action and the report
// menu, against the fake meter; the files read back by Python's csv module and by pdftotext.
class TestPanelIecExport : public QObject, public PanelFixture
{
    Q_OBJECT

    QString dir;

    // Answers the save dialog with path and keeps the name it proposed.
    void answerSave(const QString& path, QString* proposed)
    {
        // Must be armed before the click that opens the dialog, since that click does not return
        // while a modal dialog runs. The path is copied into the handler, but proposed is only a
        // pointer: the string has to live until the dialog has been answered.
        whenModal<QFileDialog>([path, proposed](QFileDialog* d) {
            // The proposed name is read before the dialog is answered, because the answer replaces
            // it. fileNameEdit is the object name of the line edit in Qt's own file dialog;
            // without that widget the caller's string stays as it was.
            if (proposed)
                if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    *proposed = name->text();
            answerFileDialog(d, path);
            // Accepting through the event queue lets this handler return first, so the dialog is
            // not closed from inside the code that is still working on it.
            QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        });
    }

    void clickExport()
    {
        // Clicks the tool button instead of triggering the action, so the export starts the way a
        // user starts it and a disabled action would not react.
        QTest::mouseClick(panel->toolBar->widgetForAction(panel->actExportCsv), Qt::LeftButton);
    }

    void waitForExportEnd()
    {
        // Fits only exports that run on in the session. Tests whose file is written at once wait
        // for the file to exist instead.
        QTRY_VERIFY_WITH_TIMEOUT(!session->exportRunning(), 20000);
    }

private slots:
    // The folder is emptied once per run. Several tests wait until their file exists, and a file
    // left from an earlier run would end that wait before the export had written anything.
    void initTestCase()
    {
        PanelFixture::prepare();
        dir = QDir::currentPath() + QStringLiteral("/exports");
        QDir(dir).removeRecursively();
        QVERIFY(QDir().mkpath(dir));
    }

    // Qt Test finds init and cleanup by name among this class's own slots and runs them around
    // every test function and every data row. The fixture's versions are plain functions, so they
    // have to be forwarded.
    void init()
    {
        PanelFixture::init();
    }

    void cleanup()
    {
        PanelFixture::cleanup();
    }

    // The export of the flicker table as shown: no options dialog comes up, only the save dialog.
    void flickerMatrixExport()
    {
        meter->scriptTest(FakeIecMeter::Flicker, 25, 25);
        meter->frontPanel(FakeIecMeter::Flicker, 0);
        open(2);
        connectMeter();
        panel->tabBar->setCurrentIndex(1);
        panel->tabBar->setCurrentIndex(0);
        // Record indexes count from 0, so index 24 is record 25, the last of the scripted test.
        // Exporting before it has been loaded would compare an incomplete table.
        QTRY_VERIFY(session->flickRecordLoaded(24));
        QCOMPARE(panel->actExportCsv->text(), QStringLiteral("Export CSV"));
        const QString path = dir + QStringLiteral("/matrix.csv");
        QString proposed;
        answerSave(path, &proposed);
        clickExport();
        QTRY_VERIFY(QFile::exists(path));
        // The name ends in the moment of the export, so only its shape can be checked: eight
        // digits, an underscore and six digits.
        QVERIFY(QRegularExpression(QStringLiteral("^t1_\\d{8}_\\d{6}\\.csv$")).match(proposed).hasMatch());
        QFile raw(path);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // The byte-order mark has to be checked on the raw bytes, because pythonCsv decodes with
        // utf-8-sig and drops it.
        QVERIFY(raw.readAll().startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> rows = pythonCsv(path);
        // One heading row, 25 records and the closing export time make 27 rows, so record n is
        // found in row n.
        QCOMPARE(rows.size(), 27);
        QCOMPARE(rows.at(0), (QStringList{"Flicker records", "dc [%]", "dc status", "dmax [%]", "dmax status", "Tmax [mS]",
                                          "Tmax status", "Pst", "Pst status", "Plt", "Plt status"}));
        for (int n = 1; n <= 25; ++n) {
            const QStringList& r = rows.at(n);
            QCOMPARE(r.at(0), QStringLiteral("Record %1").arg(n));
            // The sum is formed in float and widened only afterwards, as the meter's registers
            // carry single precision. Record 7 gives 1.07, written with six significant digits as
            // 1.07000.
            QCOMPARE(r.at(1), fmtSig6(double(1.0f + 0.01f * float(n))));
            QCOMPARE(r.at(2), QStringLiteral("Pass"));
            QCOMPARE(r.at(5), fmtSig6(double(100.0f + float(n))));
            QCOMPARE(r.at(9), fmtSig6(double(0.4f + 0.001f * float(n))));
        }
        QCOMPARE(rows.at(26).at(0), QStringLiteral("Export time"));
        // The clock time of the export is not known to the test, so the cell only has to parse in
        // the expected format.
        QVERIFY(QDateTime::fromString(rows.at(26).at(1), QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
    }

    void harmonicRecordsAndRecordedWaveforms()
    {
        meter->scriptTest(FakeIecMeter::Harmonics, 5, 5);
        meter->frontPanel(FakeIecMeter::Harmonics, 0);
        // Recorded waveforms of record 3: a scale and 1024 samples ending in real zeros.
        QList<quint16> volt = floatsToRegs({0.5f});
        // Each block starts with its scale as a float in two registers, followed by the samples as
        // signed 16-bit numbers.
        QList<quint16> curr = floatsToRegs({0.01f});
        for (int i = 0; i < 1024; ++i) {
            // The voltage falls from 1000 to 1 over samples 0 to 999 and then stays at 0 for 24
            // samples, which shows whether an export cuts off trailing zeros. With the scale of
            // 0.5 the first sample is 500 V.
            volt << quint16(qint16(i < 1000 ? 1000 - i : 0));
            // Negative samples check the sign: -5 travels as 0xFFFB and has to come back as -0.05
            // A with the scale of 0.01, not as a large positive current.
            curr << quint16(qint16(-i));
        }
        meter->setBlock(0xEFA8, 3, volt);
        meter->setBlock(0xEFB0, 3, curr);
        open(1);
        connectMeter();
        // The dialog's first estimate names five records, so all of them must have been collected
        // before it opens.
        QTRY_VERIFY(session->harmCollected == 5);
        panel->tabBar->setCurrentIndex(4);
        QCOMPARE(panel->actExportCsv->text(), QStringLiteral("Export records"));

        // Records 2 to 4 of the harmonic data; the estimate follows the range.
        const QString path = dir + QStringLiteral("/records.csv");
        QString proposed, estimate;
        whenModal<QDialog>([&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Export harmonic records · Unit 1"));
            auto* info = d->findChild<QLabel*>(QStringLiteral("estimate"));
            // The column count is index and time plus the three item groups: 2 + 16 + 6 + 80 =
            // 104.
            QCOMPARE(info->text(), QStringLiteral("5 records · 104 columns, about 1 s, cancellable at any time."));
            radio(d, QStringLiteral("Custom"))->setChecked(true);
            d->findChild<QSpinBox*>(QStringLiteral("fromSpin"))->setValue(2);
            d->findChild<QSpinBox*>(QStringLiteral("toSpin"))->setValue(4);
            // Kept now because the next step changes the label. It is compared after the export,
            // where 2 to 4 must have made three records.
            estimate = info->text();
            // With all three groups off there is nothing to write, and the dialog must say so and
            // block the export. Only two groups are ticked again below, so the file gets 2 + 16 +
            // 6 = 24 columns.
            for (const char* c : {"Power snapshot (16 items)", "Indices (6 items)", "Harmonic detail (80 items)"})
                check(d, QString::fromLatin1(c))->setChecked(false);
            QCOMPARE(info->text(), QStringLiteral("Select at least one export item."));
            QVERIFY(!exportButton(d)->isEnabled());
            check(d, QStringLiteral("Power snapshot (16 items)"))->setChecked(true);
            check(d, QStringLiteral("Indices (6 items)"))->setChecked(true);
            answerSave(path, &proposed);
            exportButton(d)->click();
        });
        // Has to exist before the click, as the completion message appears while the export is
        // still being waited for.
        MessageBoxCatcher boxes;
        clickExport();
        waitForExportEnd();
        QCOMPARE(estimate, QStringLiteral("3 records · 104 columns, about 1 s, cancellable at any time."));
        QVERIFY(proposed.startsWith(QStringLiteral("t1_Harmonic records_Unit1_")));
        QTRY_COMPARE(boxes.titles, QStringList{"Export complete"});
        QCOMPARE(panel->statusLabel->text(), QStringLiteral("Export complete · 3 records · %1").arg(path));
        const QList<QStringList> rows = pythonCsv(path);
        // One information row, one heading row and the three records of the chosen range.
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows.at(0).mid(0, 4), (QStringList{"IEC harmonic record export", "Unit", "1", "Start time"}));
        QCOMPARE(rows.at(0).at(4), QStringLiteral("2026-01-15 10:20:30"));
        QCOMPARE(rows.at(0).mid(5, 4),
                 (QStringList{"Record interval", "200 ms (time column derived from the start time)", "Range", "2–4"}));
        QCOMPARE(rows.at(1).size(), 2 + 16 + 6);
        QCOMPARE(rows.at(1).mid(0, 3), (QStringList{"Index", "Time", "U1rms (V)"}));
        QCOMPARE(rows.at(1).at(18), QStringLiteral("U-THD (%)"));
        for (int r = 2; r < 5; ++r) {
            // The row number equals the record number only because two rows come before the data
            // and the range starts at record 2. Another range would need an offset here.
            const int n = r;
            QCOMPARE(rows.at(r).at(0), QString::number(n));
            // Records carry no time of their own in this file; it is the start time plus 200 ms
            // for each earlier record. Record 3 gives 10:20:30 + 2 × 200 ms = 10:20:30.400.
            QCOMPARE(rows.at(r).at(1), QDateTime(QDate(2026, 1, 15), QTime(10, 20, 30))
                                           .addMSecs((n - 1) * 200)
                                           .toString(QString::fromLatin1(rowTimeFormat)));
            // Columns 2, 18 and 23 are the first power item and the first and last of the six
            // indices. In the meter's block they sit at positions 0, 56 and 101, so the comparison
            // also shows that leaving out the harmonic detail does not shift the indices.
            QCOMPARE(rows.at(r).at(2), QString::number(double(FakeIecMeter::blockFloat(0xEF68, n, 0)), 'g', 7));
            QCOMPARE(rows.at(r).at(18), QString::number(double(FakeIecMeter::blockFloat(0xEF68, n, 56)), 'g', 7));
            QCOMPARE(rows.at(r).at(23), QString::number(double(FakeIecMeter::blockFloat(0xEF68, n, 101)), 'g', 7));
        }

        // Record 3's recorded waveforms, the whole 1024 points of each.
        const QString wavePath = dir + QStringLiteral("/recorded-wave.csv");
        whenModal<QDialog>([&](QDialog* d) {
            radio(d, QStringLiteral("Single"))->setChecked(true);
            d->findChild<QSpinBox*>(QStringLiteral("singleSpin"))->setValue(3);
            radio(d, QStringLiteral("Voltage / current waveform"))->setChecked(true);
            // Waveforms have no selectable columns, so choosing them must switch the item groups
            // off.
            QVERIFY(!check(d, QStringLiteral("Indices (6 items)"))->isEnabled());
            QCOMPARE(d->findChild<QLabel*>(QStringLiteral("estimate"))->text(),
                     QStringLiteral("1 records · 1024 points each, about 1 s, cancellable at any time."));
            QCOMPARE(d->findChild<QLabel*>(QStringLiteral("recordTime"))->text(),
                     QStringLiteral("Record 3 · 2026-01-15 10:20:30.400"));
            answerSave(wavePath, &proposed);
            exportButton(d)->click();
        });
        clickExport();
        waitForExportEnd();
        QVERIFY(proposed.startsWith(QStringLiteral("t1_Recorded waveform_Unit1_rec3_")));
        QCOMPARE(panel->statusLabel->text(), QStringLiteral("Exported record 3 · %1").arg(wavePath));
        const QList<QStringList> wave = pythonCsv(wavePath);
        // Six rows come before the samples: the headings stand in row 5 and sample i is in row 6 +
        // i. The count of 1024 includes the zeros at the end of the voltage.
        QCOMPARE(wave.size(), 6 + 1024);
        QCOMPARE(wave.at(3), (QStringList{"Points per record", "1024"}));
        QCOMPARE(wave.at(5), (QStringList{"Voltage (V)", "Current (A)"}));
        for (int i = 0; i < 1024; ++i) {
            QCOMPARE(wave.at(6 + i).at(0), fmtSig6((i < 1000 ? 1000 - i : 0) * 0.5));
            // The scale is widened from float because 0.01f is not exactly 0.01. The minus sign
            // applies to the integer, so sample 0 is a plain 0 and not a negative zero with a sign
            // in its text.
            QCOMPARE(wave.at(6 + i).at(1), fmtSig6(-i * double(0.01f)));
        }
    }

    void cancelledExportLeavesNoFile()
    {
        // 400 records keep the export running long enough to be caught in the middle.
        meter->scriptTest(FakeIecMeter::Harmonics, 400, 400);
        meter->frontPanel(FakeIecMeter::Harmonics, 0);
        open(1);
        connectMeter();
        QTRY_VERIFY(session->harmCollected == 400);
        panel->tabBar->setCurrentIndex(4);
        const QString path = dir + QStringLiteral("/cancelled.csv");
        QFile::remove(path);
        whenModal<QDialog>([&](QDialog* d) {
            answerSave(path, nullptr);
            exportButton(d)->click();
        });
        clickExport();
        // Cancelling only after more than five records makes sure that the export had really begun
        // and had data to discard.
        QTRY_VERIFY(session->exportBusy && session->exportCur > 5);
        QVERIFY(!panel->actExportCsv->isEnabled());
        auto* progress = panel->findChild<QProgressDialog*>(QStringLiteral("exportProgress"));
        QVERIFY(progress && progress->isVisible());
        QCOMPARE(progress->windowTitle(), QStringLiteral("Export harmonic records · Unit 1"));
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        // Checked without waiting: the click on the progress dialog's button must have ended the
        // export by the time it returns.
        QVERIFY(!session->exportBusy);
        QCOMPARE(panel->statusLabel->text().left(16), QStringLiteral("Export cancelled"));
        QVERIFY(!QFile::exists(path));
        // The pattern also covers hidden files and names that only begin with the target's, so a
        // partly written temporary file beside the target would be found too.
        QCOMPARE(QDir(dir).entryList({QStringLiteral("cancelled*")}, QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(panel->actExportCsv->isEnabled());
    }

    void trendFromTheRecording()
    {
        // Units lie 0x100 registers apart and each float takes two registers. Unit index 2 and
        // quantity index 1 give 0x1000 + 0x200 + 2 = 0x1202, the current of unit 3.
        meter->setFloat(quint16(0x1000 + 0x100 * 2 + 2 * 1), std::nanf(""));
        open(0);
        connectMeter();
        panel->intervalCombo->setCurrentIndex(2);
        QTest::mouseClick(panel->toolBar->widgetForAction(panel->actStart), Qt::LeftButton);
        QTRY_VERIFY(session->store->rows() >= 8);
        QTest::mouseClick(panel->toolBar->widgetForAction(panel->actStop), Qt::LeftButton);
        QCOMPARE(panel->actExportCsv->text(), QStringLiteral("Export trend"));
        // Read after the stop, since the number must no longer grow: the status text, the header
        // and the row count of the file are all compared with it.
        const qint64 rows = session->store->rows();
        // Quantity I (A) of units 2 and 3, the whole recording.
        panel->sourceCombo->setCurrentIndex(1);
        const QString path = dir + QStringLiteral("/trend.csv");
        QString proposed, invalid;
        whenModal<QDialog>([&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Export trend"));
            // The search for the labels below is limited to the units group, the last group box of
            // the dialog, so a button named Custom elsewhere in the dialog cannot be picked by
            // mistake.
            auto* units = d->findChildren<QGroupBox*>().last();
            radio(units, QStringLiteral("Custom"))->setChecked(true);
            units->findChildren<QPushButton*>().at(1)->click(); // Clear all
            // No unit is ticked at this point, and an export without columns must not be offered.
            QVERIFY(!exportButton(d)->isEnabled());
            check(units, QStringLiteral("Unit 2"))->setChecked(true);
            check(units, QStringLiteral("Unit 3"))->setChecked(true);
            QVERIFY(exportButton(d)->isEnabled());
            auto* summary = d->findChild<QLabel*>(QStringLiteral("summary"));
            QCOMPARE(summary->text(), QStringLiteral("Will export 2 columns: 1 quantities × 2 units"));
            // A reversed custom range is refused.
            d->findChild<QRadioButton*>(QStringLiteral("customTime"))->setChecked(true);
            auto* to = d->findChild<QDateTimeEdit*>(QStringLiteral("toTime"));
            auto* from = d->findChild<QDateTimeEdit*>(QStringLiteral("fromTime"));
            // Moves the end 60 s before the start. The message is kept in a variable because the
            // return to all data below changes the summary again.
            to->setDateTime(from->dateTime().addSecs(-60));
            invalid = summary->text();
            QVERIFY(!exportButton(d)->isEnabled());
            d->findChild<QRadioButton*>(QStringLiteral("allData"))->setChecked(true);
            QVERIFY(exportButton(d)->isEnabled());
            answerSave(path, &proposed);
            exportButton(d)->click();
        });
        clickExport();
        waitForExportEnd();
        QCOMPARE(invalid, QStringLiteral("Invalid range: the end time must be later than the start time"));
        QVERIFY(proposed.startsWith(QStringLiteral("t1_Acq_")));
        QVERIFY(proposed.contains(QStringLiteral("_I_2 units.csv")));
        QCOMPARE(panel->statusLabel->text(), QStringLiteral("Exported trend · %1 rows · trend.csv").arg(rows));
        const QList<QStringList> csv = pythonCsv(path);
        QCOMPARE(csv.at(0), (QStringList{"Quantity", "I (A)"}));
        QCOMPARE(csv.at(2), (QStringList{"Data points", QString::number(rows), "Quantities", "1", "Units", "2"}));
        QCOMPARE(csv.at(4), (QStringList{"Time", "Unit 2 I (A)", "Unit 3 I (A)"}));
        QCOMPARE(csv.size(), 5 + int(rows));
        for (int r = 0; r < rows; ++r) {
            const QStringList& line = csv.at(5 + r);
            // Times are compared to the millisecond with the session's own history, so a row that
            // is missing, doubled or out of order shows up at its position.
            QCOMPARE(line.at(0), QDateTime::fromMSecsSinceEpoch(session->history.at(r).ms)
                                     .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
            // The fake meter's value for unit 2 stays the same, so every row must show the same
            // current.
            QCOMPARE(line.at(1), fmtSig6(double(FakeIecMeter::normalValue(1, 1))));
            QCOMPARE(line.at(2), QString()); // unit 3's current: NaN at the meter, empty here
        }
    }

    void waveformExportsWholeBlocks()
    {
        // Unit 1's voltage: a sine whose last 100 samples are real zeros.
        QList<quint16> volt;
        // The added 1 keeps the sine's zero crossings away from 0: sample 128 becomes 1. The peaks
        // reach 30001 and -29999, inside the signed 16-bit range, and the only zeros are the 100
        // at the end, from sample 1948 on.
        for (int i = 0; i < 2048; ++i)
            volt << quint16(qint16(i < 1948 ? std::lround(30000 * std::sin(2 * M_PI * i / 256.0)) + 1 : 0));
        meter->setRegisters(0x6810, volt);
        open(0);
        connectMeter();
        panel->tabBar->setCurrentIndex(1);
        QCOMPARE(panel->actExportCsv->text(), QStringLiteral("Export waveform"));
        // Nothing cached yet: the export reads the unit from the meter.
        const QString path = dir + QStringLiteral("/wave.csv");
        QString proposed;
        answerSave(path, &proposed);
        MessageBoxCatcher boxes;
        clickExport();
        waitForExportEnd();
        QVERIFY(proposed.startsWith(QStringLiteral("t1_Wave_Unit 1_")));
        QTRY_COMPARE(boxes.titles, QStringList{"Export complete"});
        QCOMPARE(panel->statusLabel->text(), QStringLiteral("Exported waveform · 1 units · %1").arg(path));
        const QList<QStringList> csv = pythonCsv(path);
        QCOMPARE(csv.at(1), (QStringList{"Unit", "Voltage points", "Current points"}));
        QCOMPARE(csv.at(2), (QStringList{"Unit 1", "2048", "2048"}));
        QCOMPARE(csv.at(4), (QStringList{"Sample index", "Unit 1 Voltage (V)", "Unit 1 Current (A)"}));
        QCOMPARE(csv.size(), 5 + 2048);
        // The current is not scripted by this test, so the expected values are taken from the fake
        // meter's own registers.
        const QList<quint16> curr = meter->registers(0x7010, 2048);
        for (int i = 0; i < 2048; ++i) {
            QCOMPARE(csv.at(5 + i).at(0), QString::number(i));
            // Registers are read as signed and multiplied by a fixed scale, 0.01 for the voltage
            // and 0.001 for the current. The voltage peak of 30001 therefore becomes 300.01 V.
            QCOMPARE(csv.at(5 + i).at(1), fmtSig6(qint16(volt.at(i)) * double(0.01f)));
            QCOMPARE(csv.at(5 + i).at(2), fmtSig6(qint16(curr.at(i)) * double(0.001f)));
        }
        // States the point of the zero tail directly: the last sample is present and is written as
        // a zero, not as an empty cell.
        QCOMPARE(csv.last().at(1), QStringLiteral("0.000000"));

        // Acquiring: the waveform shown is written at once.
        QTest::mouseClick(panel->toolBar->widgetForAction(panel->actStart), Qt::LeftButton);
        // The full waveform has to be in the session first, because this export writes what is
        // shown and its status text names the number of points.
        QTRY_COMPARE(session->waveVolt.size(), 2048);
        const QString shown = dir + QStringLiteral("/wave-shown.csv");
        answerSave(shown, nullptr);
        clickExport();
        QTRY_VERIFY(QFile::exists(shown));
        QCOMPARE(panel->statusLabel->text(),
                 QStringLiteral("Exported waveform · Unit 1 · voltage 2048 pts / current 2048 pts"));
        QCOMPARE(pythonCsv(shown).size(), 5 + 2048);
    }

    void harmonicsPageExport()
    {
        // The 86 floats are the voltage of orders 1 to 40 at 0 to 39, three voltage indices at 40
        // to 42, the current of orders 1 to 40 at 43 to 82 and three current indices at 83 to 85.
        // Index 4 is thus the voltage of order 5, and index 45 the current of order 3.
        QList<float> block(86, 0.0f);
        block[0] = 230.0f;
        block[4] = 11.5f;
        block[40] = 5.0f;
        block[43] = 5.0f;
        block[45] = 0.25f;
        // The current THD is made not a number, to see how the export writes a value that the
        // meter does not have.
        block[83] = std::nanf("");
        meter->setBlock(0xEF38, 1, floatsToRegs(block));
        open(1);
        connectMeter();
        panel->tabBar->setCurrentIndex(1);
        panel->tabBar->setCurrentIndex(0);
        QTRY_VERIFY(!session->lastBlock.isEmpty());
        QCOMPARE(panel->actExportCsv->text(), QStringLiteral("Export harmonics"));
        const QString path = dir + QStringLiteral("/harmonics.csv");
        QString proposed;
        whenModal<QDialog>([&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Export Harmonics order 1–40 (voltage + current)"));
            check(d, QStringLiteral("Extra: power quantities (16 items × real-time/average/min/max)"))->setChecked(true);
            answerSave(path, &proposed);
            exportButton(d)->click();
        });
        clickExport();
        QTRY_VERIFY(QFile::exists(path));
        QVERIFY(proposed.startsWith(QStringLiteral("t1_Harmonics_Unit1_")));
        const QList<QStringList> csv = pythonCsv(path);
        QCOMPARE(csv.at(0), QStringList{"IEC harmonics · order 1–40 · Unit 1 · Real-time"});
        QCOMPARE(csv.at(1), (QStringList{"Order", "Voltage magnitude (V)", "Voltage content rate (%)",
                                         "Current magnitude (A)", "Current content rate (%)"}));
        // Order n stands in row n + 1. The content rate is the share of order 1: 11.5 of 230 V is
        // 5 %, and 0.25 of 5 A is 5 % as well.
        QCOMPARE(csv.at(2), (QStringList{"1", "230.000", "100.000", "5.00000", "100.000"}));
        QCOMPARE(csv.at(6), (QStringList{"5", "11.5000", "5.00000", "0.000000", "0.000000"}));
        QCOMPARE(csv.at(4).at(3), QStringLiteral("0.250000"));
        QCOMPARE(csv.at(4).at(4), QStringLiteral("5.00000"));
        // The title, the headings and 40 orders fill rows 0 to 41. One more row follows, so the
        // section of the indices begins in row 43.
        const int indices = 42 + 1;
        QCOMPARE(csv.at(indices), QStringList{"Three indices"});
        QCOMPARE(csv.at(indices + 2), (QStringList{"Voltage THD", "5.00000", "%"}));
        // A missing index is written as a dash, where the trend export leaves the cell empty.
        QCOMPARE(csv.at(indices + 5), (QStringList{"Current THD", "—", "%"}));
        QCOMPARE(csv.at(indices + 9).mid(0, 2), (QStringList{"Power quantities", "Real-time"}));
        QCOMPARE(csv.at(indices + 10).at(0), QStringLiteral("U1rms (V)"));
        QCOMPARE(csv.last().at(0), QStringLiteral("Export time"));
    }

    // A file that cannot be written is reported, never passed off as exported.
    void unwritableFilesAreReported()
    {
        open(0);
        connectMeter();
        panel->intervalCombo->setCurrentIndex(2);
        QTest::mouseClick(panel->toolBar->widgetForAction(panel->actStart), Qt::LeftButton);
        QTRY_VERIFY(session->store->rows() >= 3);
        QTest::mouseClick(panel->toolBar->widgetForAction(panel->actStop), Qt::LeftButton);
        // A folder that cannot exist: its parent is a file.
        QFile blocker(dir + QStringLiteral("/a-file"));
        // A path below a regular file cannot be created by any user, so the failure does not
        // depend on file permissions or on who runs the tests.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString bad = dir + QStringLiteral("/a-file/out.csv");
        MessageBoxCatcher boxes;
        whenModal<QDialog>([&](QDialog* d) {
            answerSave(bad, nullptr);
            exportButton(d)->click();
        });
        clickExport();
        QTRY_COMPARE(boxes.titles, QStringList{"Error"});
        QVERIFY(boxes.texts.first().startsWith(QStringLiteral("Cannot write file: ") + bad));
        // A failed write must release the busy flag as well.
        QVERIFY(!session->csvBusy);
        QVERIFY(!panel->statusLabel->text().startsWith(QStringLiteral("Exported")));
        // The shown matrix of the flicker records.
        panel->funcCombo->setCurrentIndex(2);
        QCOMPARE(panel->actExportCsv->text(), QStringLiteral("Export CSV"));
        answerSave(bad, nullptr);
        // The lists are compared as a whole, so the first export's box has to be removed before
        // the second one is awaited.
        boxes.titles.clear();
        boxes.texts.clear();
        clickExport();
        QTRY_COMPARE(boxes.texts, QStringList{"Cannot write file: " + bad + " (Not a directory)"});
    }

    void harmonicsReportHoldsTheMetersValues()
    {
        QList<float> avg(86, 0.0f);
        avg[0] = 229.5f;
        avg[4] = 7.25f;
        avg[40] = 3.1f;
        meter->setBlock(0xEF40, 1, floatsToRegs(avg));
        meter->setRegisters(0xEF00, {0, 1});
        meter->setRegisters(0xEF10, {0, 6}); // six records collected
        meter->setRegisters(0xEF14, {0x0135, 0x2513, 0x0001, 0x8EE6}); // 2026-01-15 10:21:18
        open(1);
        connectMeter();
        const QString path = dir + QStringLiteral("/harmonics-report.pdf");
        QString proposed;
        // The report asks for its target through the same kind of save dialog, so the helper
        // serves here too.
        answerSave(path, &proposed);
        MessageBoxCatcher boxes;
        auto* button = panel->findChild<QToolButton*>(QStringLiteral("reportButton"));
        button->menu()->findChild<QAction*>(QStringLiteral("actReportPdf"))->trigger();
        QTRY_COMPARE(boxes.titles, QStringList{"Report"});
        QCOMPARE(boxes.texts, QStringList{"Saved:\n" + QDir::toNativeSeparators(path)});
        QVERIFY(proposed.startsWith(QStringLiteral("IEC_Harmonics_")));
        // The values are searched in the text of the finished PDF, which covers the way from the
        // registers through the session to the printed page.
        const QString text = PdfToText::pages(path).join(QLatin1Char('\n'));
        QVERIFY2(text.contains(QStringLiteral("IEC Harmonic Test Report")), qPrintable(text.left(400)));
        QVERIFY(text.contains(QStringLiteral("2026-01-15 10:21:18")));
        QVERIFY(text.contains(QStringLiteral("229.5")));
        QVERIFY(text.contains(QStringLiteral("7.25")));
        QVERIFY(!text.contains(QStringLiteral("Partial test")));

        // The print preview of the same report, with its pages drawn.
        QString title;
        int pages = 0;
        // The trigger returns only after the preview has closed, so the local variables may be
        // captured by reference and compared right after it. Without a preview widget pages stays
        // 0 and the check below fails.
        whenModal<QPrintPreviewDialog>([&title, &pages](QPrintPreviewDialog* d) {
            title = d->windowTitle();
            if (auto* view = d->findChild<QPrintPreviewWidget*>())
                pages = view->pageCount();
            // The preview has to be closed from here; otherwise the trigger below would not
            // return.
            d->reject();
        });
        button->menu()->findChild<QAction*>(QStringLiteral("actReportPreview"))->trigger();
        QCOMPARE(title, QStringLiteral("IEC harmonics test report · print preview"));
        QVERIFY(pages >= 1);
        QCOMPARE(panel->statusLabel->text(), QStringLiteral("Report preview closed"));

        // A test still running: the report says it is partial.
        meter->scriptTest(FakeIecMeter::Harmonics, 100000, 1);
        meter->frontPanel(FakeIecMeter::Harmonics, 0);
        QTRY_VERIFY_WITH_TIMEOUT(session->acquiring, 10000);
        const QString partialPath = dir + QStringLiteral("/harmonics-partial.pdf");
        answerSave(partialPath, nullptr);
        // The list still holds the title of the first report. Left in place, it would satisfy the
        // wait below before the new report was saved.
        boxes.titles.clear();
        button->menu()->findChild<QAction*>(QStringLiteral("actReportPdf"))->trigger();
        QTRY_COMPARE(boxes.titles, QStringList{"Report"});
        QVERIFY(PdfToText::pages(partialPath).join(QLatin1Char('\n')).contains(QStringLiteral("Partial test")));
    }

    // The report of a test in each state the meter can be in: only a complete test gets a
    // conclusion, and a meter without a test reports no value as the test's.
    void reportsJudgeOnlyWhatTheyRead_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // Texts that would judge a test: the heading of a conclusion and a Pass in the dc row.
        // They must be absent from each flicker report whose test is unfinished or gone.
        const QStringList verdicts{"Overall conclusion:", "dc 3.30 % 0 Pass"};
        QTest::newRow("flicker complete") << 2 << "complete"
            << QStringList{"Overall conclusion: Pass", "Record count 25", "25 entries in total, all listed."}
            << QStringList{"Partial test", "No overall conclusion"};
        // Four records are fewer than the 12 that the test sets for Plt, so Plt has no value. The
        // dc limit of 3.30 is still listed, but its row says Not complete where a verdict would
        // stand.
        QTest::newRow("flicker stopped early") << 2 << "stopped early"
            << QStringList{"Partial test: 4 of 25 records read", "Partial test: no overall conclusion", "Plt — — 0 No value",
                           "dc 3.30 % 0 Not complete"}
            << verdicts;
        QTest::newRow("flicker running") << 2 << "running"
            << QStringList{"Partial test: no overall conclusion", "Not complete"} << verdicts;
        QTest::newRow("flicker reset") << 2 << "reset"
            << QStringList{"No overall conclusion (the meter holds no ", "The meter holds no records.",
                           "dc 3.30 % 0 No records"}
            << (verdicts + QStringList{"entries in total"});
        QTest::newRow("flicker power-on") << 2 << "power-on"
            << QStringList{"No overall conclusion (the meter holds no ", "Record count 0"}
            << (verdicts + QStringList{"entries in total"});
        QTest::newRow("harmonics complete") << 1 << "complete" << QStringList{"229.5", "7.25"}
                                            << QStringList{"Partial test", "No test data"};
        // Six records of 200 ms are 1.2 s, which the report gives as 1 s.
        QTest::newRow("harmonics stopped early") << 1 << "stopped early"
            << QStringList{"Partial test: the test was stopped after 1 s of its 10.00 min", "229.5"} << QStringList{"No test data"};
        QTest::newRow("harmonics running") << 1 << "running"
            << QStringList{"Partial test: the values below were read before the test ended"} << QStringList{"No test data"};
        // The absent 0.0000 makes sure that values which do not exist are not printed as zeros
        // that look like measurements.
        QTest::newRow("harmonics reset") << 1 << "reset"
            << QStringList{"No test data: the meter holds no harmonics test"} << QStringList{"229.5", "7.25", "0.0000"};
        QTest::newRow("harmonics power-on") << 1 << "power-on"
            << QStringList{"No test data: the meter holds no harmonics test"} << QStringList{"229.5", "0.0000"};
    }

    void reportsJudgeOnlyWhatTheyRead()
    {
        QFETCH(int, function);
        QFETCH(QString, state);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        // The function number serves twice: it selects the fake meter's test here and the panel's
        // function in open() below, 1 for harmonics and 2 for flicker.
        const auto f = function == 1 ? FakeIecMeter::Harmonics : FakeIecMeter::Flicker;
        // Harmonics: a 10-minute test, a record every 200 ms; flicker: 25 records, Plt over 12.
        QList<float> avg(86, 0.0f);
        avg[0] = 229.5f;
        avg[4] = 7.25f;
        meter->setBlock(0xEF40, 1, floatsToRegs(avg));
        meter->setRegisters(0xEF06, floatRegs(10.0f));
        meter->setRegisters(0xF10E, {0, 25});
        meter->setRegisters(0xF11C, {0, 12});
        meter->setRegisters(0xF110, floatsToRegs({3.3f}));
        // Ten minutes with a record every 200 ms are 600 s / 0.2 s = 3000 records. For flicker it
        // is the number of 25 set above.
        const int complete = function == 1 ? 3000 : 25;
        // A reset test is first scripted as a complete one and cleared later, so the report is
        // made when results did exist but the meter no longer holds them. At power-on no test is
        // started at all.
        if (state == QLatin1String("complete") || state == QLatin1String("reset"))
            meter->scriptTest(f, complete, complete);
        else if (state == QLatin1String("stopped early"))
            meter->scriptTest(f, function == 1 ? 6 : 4, function == 1 ? 6 : 4);
        else if (state == QLatin1String("running"))
            meter->scriptTest(f, 100000, 1);
        if (state != QLatin1String("power-on")) {
            meter->frontPanel(f, 0);
            meter->registers(function == 1 ? 0xEF10 : 0xF120, 2);
        }
        open(function);
        connectMeter();
        if (state == QLatin1String("running")) {
            QTRY_VERIFY_WITH_TIMEOUT(session->acquiring, 10000);
        } else if (state != QLatin1String("power-on")) {
            // The status word 1 marks the ended test. Waiting for it keeps the report from being
            // made in the middle of a test, and it has to come before the reset, which needs a
            // finished test to clear.
            QTRY_COMPARE_WITH_TIMEOUT(meter->statusWord(f), 1u, 10000);
            if (state == QLatin1String("reset"))
                meter->frontPanel(f, 2);
        }
        // replace() changes state itself, turning stopped early into stopped-early. Comparisons
        // with the state's original text must therefore stay above this line.
        const QString path = dir + QStringLiteral("/report-%1-%2.pdf").arg(function).arg(state.replace(QLatin1Char(' '), QLatin1Char('-')));
        answerSave(path, nullptr);
        MessageBoxCatcher boxes;
        auto* button = panel->findChild<QToolButton*>(QStringLiteral("reportButton"));
        button->menu()->findChild<QAction*>(QStringLiteral("actReportPdf"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.titles, QStringList{"Report"}, 20000);
        QCOMPARE(boxes.texts, QStringList{"Saved:\n" + QDir::toNativeSeparators(path)});
        // All line breaks and runs of spaces become single spaces, so a table row can be searched
        // as one phrase, such as dc 3.30 % 0 Pass, however the PDF text was split.
        const QString text = PdfToText::pages(path).join(QLatin1Char(' ')).simplified();
        for (const QString& p : present)
            QVERIFY2(text.contains(p), qPrintable(p + QStringLiteral(" missing in:\n") + text.left(1500)));
        for (const QString& a : absent)
            QVERIFY2(!text.contains(a), qPrintable(a + QStringLiteral(" found in:\n") + text.left(1500)));
    }

    // The link drops while a flicker test runs; the test ends at the meter meanwhile. After the
    // reconnect the table lists every record and the report is the complete test's.
    void aFlickerTestCutByADropIsCompleteAfterTheReconnect()
    {
        meter->setRegisters(0xF10E, {0, 25});
        meter->scriptTest(FakeIecMeter::Flicker, 25, 4);
        open(2);
        connectMeter();
        click(panel->actStart);
        QTRY_VERIFY_WITH_TIMEOUT(session->flickRecorded >= 16, 20000);
        // The newest record must be loaded as well as counted, so the drop does not fall into its
        // reading.
        QTRY_VERIFY_WITH_TIMEOUT(session->flickRecordLoaded(session->flickRecorded - 1), 10000);
        meter->dropLink();
        QTRY_COMPARE_WITH_TIMEOUT(panel->statusLabel->text(), QStringLiteral("Disconnected · The remote host closed the connection · please reconnect"), 10000);
        // Taken only after the disconnect is shown, since the count can still grow until then.
        const int before = session->flickRecorded;
        // Guards the premise: had all 25 records arrived before the drop, the rest of the test
        // would prove nothing about the reconnect. The table must also keep the rows it already
        // had.
        QVERIFY(before < 25);
        QCOMPARE(panel->mainTable->rowCount(), before);
        // The meter's next status read completes the test.
        meter->scriptTest(FakeIecMeter::Flicker, 25, 25);
        connectMeter();
        QTRY_COMPARE_WITH_TIMEOUT(session->flickRecorded, 25, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(panel->mainTable->rowCount(), 25, 10000);
        for (int r = 0; r < 25; ++r) {
            // Records may arrive one after another following the reconnect, so each row is awaited
            // by itself. Row r shows record r + 1, so row 6 must read 1.07.
            QTRY_VERIFY(session->flickRecordLoaded(r));
            QTRY_COMPARE(panel->mainTable->item(r, 0)->text(), fmtSig6(1.0 + 0.01 * (r + 1)));
        }
        const QString path = dir + QStringLiteral("/flicker-after-reconnect.pdf");
        answerSave(path, nullptr);
        MessageBoxCatcher boxes;
        auto* button = panel->findChild<QToolButton*>(QStringLiteral("reportButton"));
        button->menu()->findChild<QAction*>(QStringLiteral("actReportPdf"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.titles, QStringList{"Report"}, 20000);
        const QString text = PdfToText::pages(path).join(QLatin1Char(' ')).simplified();
        QVERIFY2(text.contains(QStringLiteral("25 entries in total, all listed.")), qPrintable(text.left(1500)));
        QVERIFY(text.contains(QStringLiteral("Overall conclusion: Pass")));
        QVERIFY(!text.contains(QStringLiteral("Partial test")));
    }

    void flickerReportVerdictsAndPartialTests()
    {
        meter->scriptTest(FakeIecMeter::Flicker, 30, 30);
        meter->frontPanel(FakeIecMeter::Flicker, 0);
        meter->setRegisters(0xF110, floatsToRegs({3.3f}));  // dc limit
        meter->setRegisters(0xF118, floatsToRegs({1.0f}));  // Pst limit
        // Only register 3 of record 7 is changed. Its dc value of 1.07 is well under the limit of
        // 3.3, so the record's own status has to lead to the Fail, not a comparison of dc with the
        // limit.
        QList<quint16> failing = FakeIecMeter::flickerRecord(7);
        failing[3] = 2;
        QList<quint16> page1;
        for (int n = 1; n <= 20; ++n)
            page1 += n == 7 ? failing : FakeIecMeter::flickerRecord(n);
        // A page holds 20 records, so the altered record 7 belongs to page 1 and the whole page is
        // replaced. Records 21 to 30 still come from the fake meter.
        meter->setBlock(0xF130, 1, page1);
        open(2);
        connectMeter();
        // The test must have ended at the meter, or the report would be a partial one without a
        // conclusion.
        QTRY_COMPARE(meter->statusWord(FakeIecMeter::Flicker), 1u);
        const QString path = dir + QStringLiteral("/flicker-report.pdf");
        answerSave(path, nullptr);
        MessageBoxCatcher boxes;
        auto* button = panel->findChild<QToolButton*>(QStringLiteral("reportButton"));
        button->menu()->findChild<QAction*>(QStringLiteral("actReportPdf"))->trigger();
        QTRY_COMPARE(boxes.titles, QStringList{"Report"});
        const QString text = PdfToText::pages(path).join(QLatin1Char('\n'));
        QVERIFY2(text.contains(QStringLiteral("IEC Flicker Test Report")), qPrintable(text.left(400)));
        QVERIFY(text.contains(QStringLiteral("Overall conclusion: Fail")));
        QVERIFY(text.contains(QStringLiteral("1.07")));
        QVERIFY(!text.contains(QStringLiteral("Partial test")));
        QCOMPARE(panel->statusLabel->text(), QStringLiteral("Report exported"));

        // 1300 records need 65 pages, and the meter does not deliver the last five (replies of no
        // register): the report is partial and gives no pass for the records it did not read.
        for (int page = 61; page <= 65; ++page)
            meter->setBlock(0xF130, page, {});
        meter->scriptTest(FakeIecMeter::Flicker, 1300, 1300);
        meter->frontPanel(FakeIecMeter::Flicker, 2);
        // The wait after the restart asks for status 1 and no acquisition, which also describes
        // the first test at its end. Seeing the panel empty in between ties that wait to the
        // second test.
        QTRY_VERIFY_WITH_TIMEOUT(!session->acquiring && session->flickRecorded == 0, 10000);
        meter->frontPanel(FakeIecMeter::Flicker, 0);
        QTRY_VERIFY_WITH_TIMEOUT(meter->statusWord(FakeIecMeter::Flicker) == 1 && !session->acquiring, 20000);
        const QString partialPath = dir + QStringLiteral("/flicker-partial.pdf");
        answerSave(partialPath, nullptr);
        boxes.titles.clear();
        button->menu()->findChild<QAction*>(QStringLiteral("actReportPdf"))->trigger();
        // The longer limit leaves time for a report of 1300 records.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.titles, QStringList{"Report"}, 30000);
        const QString partial = PdfToText::pages(partialPath).join(QLatin1Char('\n'));
        QVERIFY2(partial.contains(QStringLiteral("Partial test: 1200 of 1300 records read")), qPrintable(partial.left(600)));
        QVERIFY(!partial.contains(QStringLiteral("Overall conclusion: Pass")));
    }
};

// The tests need widgets, and the macro creates the QApplication for them. The class is declared
// in a source file, so its generated meta-object code has to be included at the end, after the
// class is complete.
QTEST_MAIN(TestPanelIecExport)
#include "tst_PanelIecExport.moc"
