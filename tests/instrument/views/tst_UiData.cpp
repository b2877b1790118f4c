/*
 * Exercises the data pane, in some tests inside a page fixture and in others as a bare UiData.
 * Recorded rows are judged by reading the CSV files back from disk through readLines. The paths of
 * recordings gather in m_created and are deleted after the last test, so the files stay readable
 * until then. Tests that meet a message box without the fixture answer it through the PageDialogs
 * handler, which outlives a single test and is therefore reset at their end.
 */
#include "../page/PageFixture.h"

#include "app/services/OutputDirectory.h"
#include "instrument/PageDialogs.h"
#include "instrument/Qdata.h"
#include "instrument/UiData.h"
#include "tests/support/PlotKeys.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QtTest>

// The data pane: CSV recording of the page's rows into numbered parts under "RecCsv", its file
// names, failures while recording, and the toolbar per data-view page.
class TestUiData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { OutputDirectory::instance().setPath(QDir::currentPath()); } // recordings stay here
    void cleanupTestCase();
    void recordingWritesParts();
    void restartInTheSameSecondKeepsTheFirstFile();
    void failedPartChangeStopsRecording();
    void recordNames_data();
    void recordNames();
    void toolbarFollowsTheTab();
    void clearDataCancelled();
    void curvePictureKeepsTheLayout();

private:
    QStringList m_created;
    static QStringList readLines(const QString& path);
};

void TestUiData::cleanupTestCase()
{
    for (const QString& path : m_created)
        QFile::remove(path);
}

QStringList TestUiData::readLines(const QString& path)
{
    // A file that cannot be opened gives an empty list, just like an empty file. Empty parts are
    // dropped, so a header and one row, each ended by a newline, count as 2 lines and not 3.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestUiData::recordingWritesParts()
{
    PageFixture f(QStringLiteral("T521H"));
    UiData* pane = f.page->m_data;
    QVERIFY(f.connect());
    f.settle();
    // The spy must exist before recording starts, because the signal sent for the first part is
    // counted too.
    QSignalSpy cleared(pane, &UiData::sendClsplot);
    // Set before recording starts, and below the 30 rows awaited further down, so that at least
    // one part change must happen.
    pane->rowsPerPart = 25;
    pane->setRecording(true);
    QVERIFY(pane->recording);
    QCOMPARE(pane->btnRecord->text(), QStringLiteral("Stop"));
    QVERIFY(!pane->cmbFileApart->isEnabled());
    // Read right after the start, this is the name of part 0; the names of the later parts are
    // derived from it below.
    const QString first = pane->recordFilePath();
    QVERIFY(first.contains(QStringLiteral("/RecCsv/127.0.0.1")));
    QVERIFY(first.endsWith(QStringLiteral("-data-0000.csv")));
    QSignalSpy csvRows(f.page.get(), &UiEquipment::writeCsv);
    f.page->comm_start(false);
    // Waits for rows the page has really sent instead of for a fixed time, so a slow machine only
    // takes longer, up to 15 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(csvRows.size() >= 30, 15000);
    f.page->comm_stop();
    pane->qdata->tabpg->setCurrentIndex(0);
    f.page->resize(1100, 700);
    f.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.page.get()));
    pane->grab().save(notesPath(QStringLiteral("instrument-data-view-table.png")));
    // Taken before recording stops, so it names the part that is open at the end.
    const QString last = pane->recordFilePath();
    pane->setRecording(false);
    QVERIFY(!pane->recording);
    QVERIFY(pane->cmbFileApart->isEnabled());

    QVERIFY(last.endsWith(QStringLiteral("-data-0001.csv")) || last.endsWith(QStringLiteral("-data-0002.csv"))
            || last > first);
    // Parts count from zero: a path ending in "-data-0001.csv" gives "0001" after the last dash
    // and before the dot, so 1 + 1 = 2 parts.
    const int parts = last.section('-', -1).section('.', 0, 0).toInt() + 1;
    QVERIFY(parts >= 2);
    // One signal for each part, the first included: the start of recording and each part change
    // ask for the plot to be cleared.
    QCOMPARE(cleared.size(), parts);
    QFile notes(notesPath(QStringLiteral("instrument-reccsv.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    QTextStream out(&notes);
    out << "Recording of a T521H page polling the fake analyser for 30 rows or more, 25 rows per part:\n";
    int rows = 0;
    for (int p = 0; p < parts; ++p) {
        // With p = 0 the name must come back unchanged, so the loop also covers the first file.
        const QString path = UiData::nextPartName(first, p);
        m_created << path;
        const QStringList lines = readLines(path);
        QVERIFY2(!lines.isEmpty(), qPrintable(path));
        QCOMPARE(lines.first(), QStringLiteral("Time,Interval(s),U1,I1"));
        // A part that was followed by another is full: the header and 25 rows make 26 lines. The
        // last part may hold fewer.
        if (p + 1 < parts)
            QCOMPARE(lines.size(), 26);
        for (int i = 1; i < lines.size(); ++i) {
            const QStringList fields = lines.at(i).split(',');
            QCOMPARE(fields.size(), 4);
            QVERIFY(QDateTime::fromString(fields.at(0), "yyyy-MM-dd hh:mm:ss:zzz").isValid());
            QVERIFY(qAbs(fields.at(2).toDouble() - 231.05) < 0.06);
            QVERIFY(qAbs(fields.at(3).toDouble() - 5.15) < 0.06);
        }
        rows += int(lines.size()) - 1;
        out << "\n" << QFileInfo(path).fileName() << " (" << lines.size() - 1 << " rows):\n";
        for (int i = 0; i < qMin(4, int(lines.size())); ++i)
            out << "  " << lines.at(i) << "\n";
    }
    QVERIFY(rows >= 30);
    // A new part starts a new table.
    QVERIFY(f.page->dataView()->tablegrid->rowCount() <= 25);
}

void TestUiData::restartInTheSameSecondKeepsTheFirstFile()
{
    PageFixture f(QStringLiteral("T521H"));
    UiData* pane = f.page->m_data;
    pane->setRecording(true);
    const QString first = pane->recordFilePath();
    // Without this row both files would hold a header alone, and an overwritten first file could
    // not be told from a kept one.
    pane->writeCsv(QStringLiteral("row one\n"));
    pane->setRecording(false);
    // Restarting at once normally falls into the same second, which is as fine as the time in the
    // file name gets, so the time alone cannot keep the two names apart.
    pane->setRecording(true);
    const QString second = pane->recordFilePath();
    pane->setRecording(false);
    m_created << first << second;
    QVERIFY(first != second);
    QCOMPARE(readLines(first).value(1), QStringLiteral("row one"));
    QCOMPARE(readLines(second).size(), 1); // only its header
}

void TestUiData::failedPartChangeStopsRecording()
{
    PageFixture f(QStringLiteral("T521H"));
    UiData* pane = f.page->m_data;
    // With two rows per part, row "b" fills part 0 and sets off the change to part 1, whose name
    // is already taken by a folder.
    pane->rowsPerPart = 2;
    pane->setRecording(true);
    const QString first = pane->recordFilePath();
    const QString blocker = UiData::nextPartName(first, 1);
    QVERIFY(QDir().mkpath(blocker)); // a folder where the next part should go
    m_created << first;
    pane->writeCsv(QStringLiteral("a\n"));
    pane->writeCsv(QStringLiteral("b\n"));
    QVERIFY(f.boxes.contains(QStringLiteral("Prompt|Failed to open Record file!")));
    QVERIFY(!pane->recording);
    QVERIFY(!pane->btnRecord->isChecked());
    QCOMPARE(pane->btnRecord->text(), QStringLiteral("Record"));
    QVERIFY(pane->cmbFileApart->isEnabled());
    // The header, "a" and "b": the row that filled the part is on disk although the change after
    // it failed.
    QCOMPARE(readLines(first).size(), 3);
    // The folder is removed here because cleanupTestCase removes files only.
    QDir().rmdir(blocker);
}

void TestUiData::recordNames_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");
    const QDateTime t(QDate(2026, 3, 4), QTime(5, 6, 7));
    QTest::newRow("ip") << "192.168.1.10" << "192.168.1.1026" "0304-050607-data-0000.csv";
    // Slashes, the backslash and the colon each become an underscore while dots stay, so the
    // address yields a single file name and no folders.
    QTest::newRow("path characters") << "a/../b\\c:d" << "a_.._b_c_d260304-050607-data-0000.csv";
    Q_UNUSED(t)
}

void TestUiData::recordNames()
{
    QFETCH(QString, address);
    QFETCH(QString, name);
    QCOMPARE(UiData::firstRecordName(address, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))), name);
    QCOMPARE(UiData::nextPartName(name, 1), QString(name).replace("-0000.csv", "-0001.csv"));
    // The second argument is the part number itself and not a step: from part 0001, the argument 2
    // gives 0002, not 0003.
    QCOMPARE(UiData::nextPartName(UiData::nextPartName(name, 1), 2), QString(name).replace("-0000.csv", "-0002.csv"));
}

void TestUiData::toolbarFollowsTheTab()
{
    UiData pane(QStringLiteral("x"));
    // The pane is never shown here. QAction::isVisible() reports the action's own flag, so no
    // window is needed. Page 1 offers the curve tools, page 0 the table tools and page 3 neither
    // pair.
    pane.qdata->tabpg->setCurrentIndex(1);
    QVERIFY(pane.actClsCurve->isVisible() && pane.actExportCurve->isVisible());
    QVERIFY(!pane.actExport->isVisible() && !pane.actClear->isVisible());
    pane.qdata->tabpg->setCurrentIndex(0);
    QVERIFY(pane.actExport->isVisible() && pane.actClear->isVisible());
    QVERIFY(!pane.actClsCurve->isVisible() && !pane.actExportCurve->isVisible());
    pane.qdata->tabpg->setCurrentIndex(3);
    for (QAction* a : {pane.actExport, pane.actClear, pane.actClsCurve, pane.actExportCurve})
        QVERIFY(!a->isVisible());
}

void TestUiData::clearDataCancelled()
{
    UiData pane(QStringLiteral("x"));
    pane.qdata->tablegrid->setRowCount(3);
    // The handler stands in for the user's answer: Cancel must leave the 3 rows, and Ok further
    // down must bring them to 0.
    PageDialogs::setHandler([](QMessageBox::Icon, const QString&, const QString&) { return QMessageBox::Cancel; });
    pane.actClear->trigger();
    QCOMPARE(pane.qdata->tablegrid->rowCount(), 3);
    PageDialogs::setHandler([](QMessageBox::Icon, const QString&, const QString&) { return QMessageBox::Ok; });
    pane.actClear->trigger();
    QCOMPARE(pane.qdata->tablegrid->rowCount(), 0);
    PageDialogs::setHandler({});
}

// The zoom curves are dragged and wheeled by pixels right after a picture as before it.
void TestUiData::curvePictureKeepsTheLayout()
{
    UiData pane(QStringLiteral("x"));
    pane.resize(900, 500);
    pane.show();
    // Axis rectangles get their real size only once the window is laid out, so the layout to
    // compare with is taken after this.
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    pane.qdata->tabpg->setCurrentIndex(1);
    QCustomPlot* plot = pane.qdata->plotM;
    QCPGraph* graph = plot->addGraph();
    for (int k = 0; k < 100; ++k)
        graph->addData(k, k % 9);
    plot->rescaleAxes();
    const PlotKeys::Layout onScreen = PlotKeys::layoutOf(plot);
    QStringList boxes;
    PageDialogs::setHandler([&boxes](QMessageBox::Icon, const QString& title, const QString& text) {
        boxes << title + '|' + text;
        return QMessageBox::Ok;
    });
    pane.actExportCurve->trigger();
    PageDialogs::setHandler({});
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().endsWith(QStringLiteral(" Export succeeded!")), qPrintable(boxes.first()));
    // The box text is the path followed by " Export succeeded!"; cutting off the title and that
    // ending leaves the file to delete.
    QFile::remove(boxes.first().section('|', 1).section(QStringLiteral(" Export succeeded!"), 0, 0));
    // An empty text means that nothing moved; otherwise the text tells what did and serves as the
    // failure message.
    const QString moved = PlotKeys::layoutChange(onScreen, plot);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
}

QTEST_MAIN(TestUiData)
#include "tst_UiData.moc"
