#include "app/MainWindow.h"
#include "app/services/AppSettings.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/NextFileDialog.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/test/shared/BoxAnswerer.h"
#include "tests/viewers/CsvViewerFixture.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/XyTraceLine.h"
#include "toolkit/plot/XyTracer.h"
#include "viewers/EnvelopeGraph.h"
#include "viewers/MyTicker.h"
#include "viewers/UiInputDropHarm.h"
#include "viewers/UiInputHarm.h"
#include "app/CommandRegistry.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "viewers/UiInput.h"
#include "viewers/UiInputDrop.h"
#include "viewers/data/CsvTimeStamp.h"
#include "viewers/data/DataStorage.h"
#include "viewers/data/DataStorageModel.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QPointer>
#include <QRandomGenerator>
#include <QProcess>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace CsvViewerFixture;

// The plain CSV viewer as a user reaches it: files opened with the main window's "Open csv file"
// command (the program's own LVRT and fault recorder exports and hand-made files with each time
// form and empty fields), columns dropped as curves, the cursor, marks, zoom window, read-out and
// zoom history driven by mouse and keys, the report printed to PDF and read by pdftotext, and the
// CSV exports read back against the rows on screen; both line viewers closed during a load, the
// release dialog closed, and files that are no table refused by all three viewers.
class TstCsvViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void opensFilesFromTheMainWindow_data();
    void opensFilesFromTheMainWindow();
    void cursorMarksZoomWindowAndHistory();
    void reportAndExports();
    void unreadableTimesAreReportedByLine();
    void curvesDrawEachPixelColumnsMinMax();
    void closingDuringALoadStopsIt_data();
    void closingDuringALoadStopsIt();
    void closingTheReleaseDialogKeepsTheProgramUp();
    void filesThatAreNoTableAreRefused_data();
    void filesThatAreNoTableAreRefused();
    void longTimeTextsAreShownCut();
    void valuesPastTheNumberBudgetAreTheFilesOwn();
    void aLongCurveIsMadeWhileTheWindowRunsItsEvents();
    void operationsNoToolCallsDoWhatTheySay();

private:
    // The hand-made file opened by the command, with these columns dropped as curves.
    UiInput* openHandMade(const QStringList& columns);
    std::unique_ptr<MainWindow> m_window;
    QString m_dir;
    QString m_out;
};

namespace {
QByteArray handMadeFile()
{
    // Ten rows 250 ms apart, the millisecond form; row 3 has an empty U2 field.
    QByteArray bytes = "Time,U1,U2,U3\r\n";
    for (int r = 0; r < 10; ++r) {
        const QTime t = QTime(10, 0, 0).addMSecs(250 * r);
        bytes += "2024-03-01 " + t.toString("hh:mm:ss").toLatin1() + ":" + QByteArray::number(t.msec()).rightJustified(3, '0');
        bytes += "," + QByteArray::number(r) + "," + (r == 3 ? QByteArray() : QByteArray::number(10 * r)) + ","
            + QByteArray::number(-r) + "\r\n";
    }
    return bytes;
}

QCustomPlot* chartOf(UiInput* viewer)
{
    return viewer->canvas->plotQh->plot();
}

QPoint pointAt(UiInput* viewer, double key, int graph = 0)
{
    QCPGraph* g = chartOf(viewer)->graph(graph);
    const QCPAxisRect* rect = g->keyAxis()->axisRect();
    return QPoint(int(std::lround(g->keyAxis()->coordToPixel(key))), rect->center().y());
}

} // namespace

void TstCsvViewer::initTestCase()
{
    m_window.reset(enterViewerFolders(QStringLiteral("csv-viewer"), &m_dir, &m_out));
}

void TstCsvViewer::cleanup()
{
    closeViewers();
}

UiInput* TstCsvViewer::openHandMade(const QStringList& columns)
{
    return openWithColumns(m_window.get(), writeFile(m_dir + "/hand.csv", handMadeFile()), columns);
}

void TstCsvViewer::opensFilesFromTheMainWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("column");
    QTest::newRow("LVRT CSV export") << "lvrt" << "U1";
    QTest::newRow("fault recorder CSV export") << "fault" << "I1";
    QTest::newRow("hand-made, milliseconds, empty field") << "hand" << "U2";
    QTest::newRow("hand-made, microseconds") << "micro" << "U1";
    QTest::newRow("hand-made, plain numbers") << "plain" << "U2";
}

void TstCsvViewer::opensFilesFromTheMainWindow()
{
    QFETCH(QString, kind);
    QFETCH(QString, column);
    QString path;
    if (kind == "lvrt")
        path = lvrtExport(m_dir);
    else if (kind == "fault")
        path = faultRecorderExport(m_dir);
    else if (kind == "hand")
        path = writeFile(m_dir + "/hand.csv", handMadeFile());
    else if (kind == "micro")
        path = writeFile(m_dir + "/micro.csv", "Time,U1\n2024-03-01 10:00:00:000125,1.5\n2024-03-01 10:00:00:500250,2.5\n");
    else
        path = writeFile(m_dir + "/plain.csv", "Time,U1,U2\n0,1,\n20,2,7\n40,,8\n");
    QVERIFY(!path.isEmpty());
    BoxAnswerer boxes;
    UiInput* viewer = openFromMainWindow(m_window.get(), path);
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(), path);
    QCOMPARE(boxes.count(QStringLiteral("Prompt")), 0); // every time could be read

    const QList<QStringList> rows = fileRows(path);
    QTableWidget* table = viewer->canvas->tablegrid;
    QCOMPARE(table->columnCount(), rows[0].size());
    QCOMPARE(table->horizontalHeaderItem(0)->text(), rows[0][0]);
    QCOMPARE(viewer->canvas->storage->rowCount(), rows.size() - 1);
    QCOMPARE(table->item(0, 0)->text(), rows[1][0]);

    const int index = int(rows[0].indexOf(column));
    QVERIFY(dropColumn(viewer, column));
    QCOMPARE(chartOf(viewer)->graphCount(), 1);
    QCPGraph* graph = chartOf(viewer)->graph(0);
    QCOMPARE(graph->name(), column);
    QCOMPARE(graph->dataCount(), rows.size() - 1);
    for (int r = 1; r < rows.size(); ++r) {
        const QString field = rows[r].value(index);
        QCOMPARE(graph->data()->at(r - 1)->value, field.isEmpty() ? 0.0 : field.toDouble());
        QCOMPARE(viewer->canvas->storage->cell(r - 1, index), field);
    }
}

void TstCsvViewer::cursorMarksZoomWindowAndHistory()
{
    BoxAnswerer boxes;
    boxes.questionAnswer = QMessageBox::Ok;
    UiInput* viewer = openHandMade({"U1", "U2"});
    QVERIFY(viewer);
    UiInputDrop* canvas = viewer->canvas;
    QCOMPARE(canvas->plotQh->rowCount(), 2);
    QCustomPlot* chart = chartOf(viewer);

    // The cursor follows the pointer: nearest row, its time on the strip, the table paged there.
    mouse(chart, QEvent::MouseMove, pointAt(viewer, 4.4));
    QVERIFY(canvas->cursorLabel);
    QCOMPARE(canvas->cursorLabel->text(), QStringLiteral("2024-03-01 10:00:01:000"));
    QCOMPARE(canvas->firstShownRow, 4);
    QCOMPARE(canvas->tablegrid->verticalHeaderItem(0)->text(), QStringLiteral("4"));
    QCOMPARE(canvas->liveTracers.size(), 2);
    QCOMPARE(canvas->liveTracers[1]->text(), QStringLiteral("40"));

    // Annotation mode by its button; double clicks fix lettered marks at the row below.
    canvas->plotQh->setSelectRangeVisible(false);
    viewer->annotationButton->click();
    QCOMPARE(canvas->annotationMode, 1);
    QVERIFY(canvas->Cls->isVisible());
    mouse(chart, QEvent::MouseMove, pointAt(viewer, 2.3));
    mouse(chart, QEvent::MouseButtonDblClick, pointAt(viewer, 2.3), Qt::LeftButton, Qt::LeftButton);
    mouse(chart, QEvent::MouseMove, pointAt(viewer, 6.3));
    mouse(chart, QEvent::MouseButtonDblClick, pointAt(viewer, 6.3), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(canvas->markLines.size(), 2);
    QCOMPARE(canvas->markLines[0].second->label()->text(), QStringLiteral("A"));
    QCOMPARE(canvas->markLines[1].second->label()->text(), QStringLiteral("B"));
    auto* markLabel = qobject_cast<QCPItemText*>(canvas->markLines[1].first->parent());
    QVERIFY(markLabel);
    QCOMPARE(markLabel->text(), QStringLiteral("2024-03-01\n10:00:01:500"));

    // A double click on a mark's label on the strip clears that mark alone.
    canvas->widget_axis->replot();
    const QPointF labelAt = markLabel->position->pixelPosition();
    mouse(canvas->widget_axis, QEvent::MouseButtonDblClick, labelAt.toPoint(), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!markLabel->visible());
    QVERIFY(!canvas->markLines[1].second->verticalLine()->visible());
    QVERIFY(canvas->markLines[0].second->verticalLine()->visible());

    // The zoom window: the band over the middle fifth, its read-out from the rows' own times.
    viewer->zoomWindowAction->trigger();
    QVERIFY(viewer->zoomWindowOn);
    QVERIFY(viewer->exportDataAction->isVisible());
    const int w = chart->width() / 5;
    QCOMPARE(viewer->selectBand->leftPixel, double(2 * w));
    QCOMPARE(viewer->selectBand->rightPixel, double(3 * w));
    QTableWidget* readout = canvas->ABdata;
    QVERIFY(readout->isVisible());
    QCOMPARE(readout->rowCount(), 3);
    const int leftRow = int(std::lround(std::max(0.0, std::ceil(viewer->selectBand->leftKey) - 1)));
    const int rightRow = int(std::lround(std::max(0.0, std::ceil(viewer->selectBand->rightKey) - 1)));
    QCOMPARE(readout->item(0, 1)->text(), canvas->storage->cell(leftRow, 0));
    QCOMPARE(readout->item(0, 2)->text(), canvas->storage->cell(rightRow, 0));
    QCOMPARE(readout->item(0, 3)->text(), QStringLiteral("%1ms").arg(250 * (rightRow - leftRow)));
    QCOMPARE(readout->item(1, 1)->text(), QString::number(leftRow));
    QCOMPARE(readout->item(2, 0)->text(), QStringLiteral("U2"));

    // Rectangle zooms by mouse are recorded; the back button returns to where zoom mode began.
    viewer->annotationButton->click();
    QCOMPARE(canvas->annotationMode, 0);
    // Leaving annotation mode hid the band but left the zoom window on: the next toggle shows it again.
    QVERIFY(!canvas->plotQh->isSelectRangeVisible());
    viewer->zoomWindowAction->trigger();
    QVERIFY(canvas->plotQh->isSelectRangeVisible());
    viewer->zoomWindowAction->trigger();
    QVERIFY(!canvas->plotQh->isSelectRangeVisible());
    const QCPRange start = canvas->widget_axis->xAxis->range();
    viewer->zoomSelectButton->click();
    QCOMPARE(chart->selectionRectMode(), QCP::srmZoom);
    for (int step = 0; step < 2; ++step) {
        const QPoint from = pointAt(viewer, start.lower + start.size() * (0.2 + 0.1 * step));
        const QPoint to = pointAt(viewer, start.lower + start.size() * (0.6 - 0.05 * step)) + QPoint(0, 20);
        mouse(chart, QEvent::MouseButtonPress, from - QPoint(0, 20), Qt::LeftButton, Qt::LeftButton);
        mouse(chart, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(chart, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    QCOMPARE(viewer->zoomLevel, 3);
    QVERIFY(canvas->widget_axis->xAxis->range().size() < start.size() * 0.5);
    // Dragging the view adds no step.
    canvas->widget_axis->xAxis->moveRange(0.1);
    QCOMPARE(viewer->zoomLevel, 3);
    viewer->zoomBackButton->click();
    viewer->zoomBackButton->click();
    QCOMPARE(canvas->widget_axis->xAxis->range().lower, start.lower);
    QCOMPARE(canvas->widget_axis->xAxis->range().upper, start.upper);
    viewer->zoomBackButton->click();
    QCOMPARE(canvas->widget_axis->xAxis->range().lower, start.lower);

    // Keys: Ctrl+C copies the curves as a picture; Ctrl+D on the "Data" tab does nothing.
    QApplication::clipboard()->clear();
    QTest::keyClick(viewer, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!QApplication::clipboard()->pixmap().isNull());
    QApplication::clipboard()->clear();
    QTest::keyClick(viewer, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->pixmap().isNull());

    // Curves into the comparison plot; its marks read the rows' times (250 ms a row).
    chart->graph(0)->setSelection(QCPDataSelection(QCPDataRange(0, 10)));
    viewer->canvas->addCompare();
    QCOMPARE(canvas->plotM->graphCount(), 1);
    QCOMPARE(canvas->tabpg->currentIndex(), 1);
    bool found = false;
    for (int i = 0; i < canvas->plotM->itemCount(); ++i)
        if (auto* text = qobject_cast<QCPItemText*>(canvas->plotM->item(i)); text && text->text().endsWith("T1 ms")) {
            // T1 at 10 / 3 rows: row 3, 750 ms after row 0.
            QCOMPARE(text->text(), QStringLiteral("750.0\n  T1 ms"));
            found = true;
        }
    QVERIFY(found);
}

void TstCsvViewer::reportAndExports()
{
    BoxAnswerer boxes;
    boxes.questionAnswer = QMessageBox::Ok;
    UiInput* viewer = openHandMade({"U1", "U3"});
    QVERIFY(viewer);
    UiInputDrop* canvas = viewer->canvas;
    QCustomPlot* chart = chartOf(viewer);
    viewer->annotationButton->click();
    mouse(chart, QEvent::MouseMove, pointAt(viewer, 5.3));
    mouse(chart, QEvent::MouseButtonDblClick, pointAt(viewer, 5.3), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(canvas->markLines.size(), 1);

    // The report to PDF through the menu's "PDF": the marks' table is in the text.
    const QString pdf = m_out + "/viewer-report.pdf";
    const QString text = printReportPdf(viewer, pdf);
    QVERIFY(!text.isEmpty());
    QVERIFY2(text.contains("ATime : 2024-03-01 10:00:01:250"), qPrintable(text));
    QVERIFY2(text.contains("U1 : 5"), qPrintable(text));
    QVERIFY2(text.contains("U3 : -5"), qPrintable(text));
    // The title line names the file (pdftotext may join "fi" into one ligature in the folder's name).
    QVERIFY2(text.contains("Report(") && text.contains("/hand.csv)   " + QDate::currentDate().toString("yyyy-MM-dd")),
             qPrintable(text));
    // One page: the chart's and the strip's pictures on it above the marks' table.
    QVERIFY(runTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
    const QStringList images = runTool("pdfimages", {"-list", pdf}).split('\n').filter(QRegularExpression("^\\s+1\\s+\\d+\\s+image"));
    QCOMPARE(images.size(), 2);

    // A PDF that cannot be written says so.
    boxes.clear();
    answerNextFileDialog(m_out + "/no-such-folder/report.pdf");
    viewer->pdfAction->trigger();
    QVERIFY2(boxes.lastText("Prompt").contains("could not be written"), qPrintable(boxes.texts.join("|")));

    // "Export": the shown table, read back equal to the rows on screen.
    const QList<QStringList> written = exportTable(viewer, m_out + "/table.csv");
    QTableWidget* table = canvas->tablegrid;
    QCOMPARE(written.size(), table->rowCount() + 1);
    QCOMPARE(written[0].mid(0, 4), (QStringList{"Time", "U1", "U2", "U3"}));
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            QCOMPARE(written[r + 1][c], table->item(r, c) ? table->item(r, c)->text() : QStringLiteral("0.0"));

    // "Export out data": the rows in the zoom window, each with its own time text.
    viewer->annotationButton->click();
    viewer->zoomWindowAction->trigger();
    QVERIFY(viewer->exportDataAction->isVisible());
    const QString zoomCsv = exportZoomWindow(viewer, m_out);
    QVERIFY(!zoomCsv.isEmpty());
    const QList<QStringList> lines = fileRows(zoomCsv);
    QCOMPARE(lines[0], (QStringList{"Time", "U1", "U3"}));
    QVERIFY(lines.size() >= 3);
    for (int i = 1; i < lines.size(); ++i) {
        const QString time = lines[i][0];
        int row = -1;
        for (int r = 0; r < canvas->storage->rowCount(); ++r)
            if (canvas->storage->cell(r, 0) == time)
                row = r;
        QVERIFY2(row >= 0, qPrintable(time));
        QCOMPARE(lines[i][1], canvas->storage->cell(row, 1));
        QCOMPARE(lines[i][2], canvas->storage->cell(row, 3));
    }
}

void TstCsvViewer::unreadableTimesAreReportedByLine()
{
    BoxAnswerer boxes;
    const QString path = writeFile(m_dir + "/bad.csv", "Time,U1\n0,1\nnoon,2\n40,3\n");
    UiInput* viewer = openFromMainWindow(m_window.get(), path);
    QVERIFY(viewer);
    QCOMPARE(viewer->canvas->storage->rowCount(), 3);
    QVERIFY2(boxes.lastText("Prompt").contains("Line 3: \"noon\""), qPrintable(boxes.texts.join("|")));
}

namespace {
// The line a curve hands to its painter.
class ProbedGraph : public EnvelopeGraph
{
public:
    using EnvelopeGraph::EnvelopeGraph;
    QVector<QCPGraphData> line() const
    {
        QVector<QCPGraphData> data;
        QCPGraphDataContainer::const_iterator begin, end;
        getVisibleDataBounds(begin, end, QCPDataRange(0, dataCount()));
        getOptimizedLineData(&data, begin, end);
        return data;
    }
};
} // namespace

void TstCsvViewer::curvesDrawEachPixelColumnsMinMax()
{
    QCustomPlot plot;
    plot.resize(800, 300);
    plot.replot();
    auto* graph = new ProbedGraph(plot.xAxis, plot.yAxis);
    QVector<double> values(2000000, 1.0);
    values[500123] = 100.0;
    values[1777777] = -50.0;
    graph->setRowValues(values);
    plot.xAxis->setRange(0, values.size() - 1);
    const int pixels = plot.axisRect()->width();
    QVector<QCPGraphData> line = graph->line();
    QVERIFY2(line.size() <= 2 * pixels + 4, qPrintable(QString::number(line.size())));
    const auto [lo, hi] = std::minmax_element(line.cbegin(), line.cend(),
                                              [](const QCPGraphData& a, const QCPGraphData& b) { return a.value < b.value; });
    QCOMPARE(hi->value, 100.0);
    QCOMPARE(lo->value, -50.0);
    // The spike's column lies where the spike's row does, within one pixel.
    QVERIFY(std::abs(plot.xAxis->coordToPixel(hi->key) - plot.xAxis->coordToPixel(500123)) <= 1.0);
    // Zoomed in to a few rows per pixel, every row is drawn as it is.
    plot.xAxis->setRange(500000, 500400);
    line = graph->line();
    QVERIFY(std::any_of(line.cbegin(), line.cend(), [](const QCPGraphData& p) { return p.key == 500123 && p.value == 100.0; }));

    // A dense channel (a period of 256 rows, a thousand periods per pixel column) drawn: every
    // pixel column between its first and its last point crosses the zero line, none is left dark.
    QVector<double> sine(2000000);
    for (int i = 0; i < sine.size(); ++i)
        sine[i] = std::sin(i * 2 * M_PI / 256.0);
    graph->setRowValues(sine);
    graph->setPen(QPen(Qt::red));
    plot.setBackground(Qt::white);
    // As on the viewer's chart: nothing antialiased.
    plot.setNotAntialiasedElements(QCP::aeAll);
    plot.xAxis->setRange(0, sine.size() - 1); // as the viewer fits a new curve
    plot.yAxis->setRange(-2, 2);
    plot.yAxis->setTicks(false); // its tick marks would lie over the curve's first columns
    const QImage image = plot.toPixmap(800, 300).toImage();
    const int zeroLine = int(std::lround(plot.yAxis->coordToPixel(0)));
    const int first = int(std::ceil(plot.xAxis->coordToPixel(0))) + 1;
    const int last = int(std::floor(plot.xAxis->coordToPixel(sine.size() - 1))) - 1;
    QVERIFY(last - first > 600);
    QList<int> dark;
    for (int x = first; x <= last; ++x)
        if (const QColor c = image.pixelColor(x, zeroLine); c.red() < 200 || c.green() > 100)
            dark << x;
    QVERIFY2(dark.isEmpty(), qPrintable(QStringLiteral("%1 of %2 columns dark, the first at %3").arg(dark.size()).arg(last - first + 1).arg(dark.value(0))));
}

void TstCsvViewer::closingDuringALoadStopsIt_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("plain viewer") << "equ_apply_input";
    QTest::newRow("interpolating viewer") << "equ_apply_inlerp";
}

// Another file opened from the list of a viewer opened by its command, and the window closed while
// those rows load: the load stops, the window goes, the program goes on.
void TstCsvViewer::closingDuringALoadStopsIt()
{
    QFETCH(QString, command);
    BoxAnswerer boxes;
    boxes.questionAnswer = QMessageBox::Ok;
    const QString big = largeFile(m_dir + "/big.csv", 300000);
    QPointer<UiInput> viewer = openWithColumns(m_window.get(), writeFile(m_dir + "/hand.csv", handMadeFile()), {"U1"}, command);
    QVERIFY(viewer);
    openFromListWhileClosing(viewer, big);
    QVERIFY(!viewer);
    QCOMPARE(boxes.count("Prompt"), 1); // the question only: the load never reached the last row
    QVERIFY(m_window->isVisible());
}

// A viewer of more than 100000 rows closed, and the release's dialog closed by the user while the
// rows go: the release goes on to the end, nothing of the dialog is used after it went.
void TstCsvViewer::closingTheReleaseDialogKeepsTheProgramUp()
{
    BoxAnswerer boxes;
    const QString big = largeFile(m_dir + "/big.csv", 300000);
    QPointer<UiInput> viewer = openFromMainWindow(m_window.get(), big);
    QVERIFY(viewer);
    QCOMPARE(viewer->canvas->storage->rowCount(), 300000);
    QVERIFY2(boxes.lastText("Prompt").contains("Line 300001: \"never\""), qPrintable(boxes.texts.join("|")));
    QPointer<DataStorage> store = viewer->canvas->storage;
    const std::shared_ptr<bool> dialogClosed = closeReleaseDialogWhenShown(this);
    viewer->close();
    QVERIFY(*dialogClosed);
    QVERIFY(!store || store->rowCount() == 0);
    QTRY_VERIFY(!viewer);
    QVERIFY(m_window->isVisible());
}

void TstCsvViewer::filesThatAreNoTableAreRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QString>("says");
    for (const QString& command : {QStringLiteral("equ_apply_input"), QStringLiteral("equ_apply_inlerp"),
                                   QStringLiteral("equ_apply_inharm")}) {
        QTest::newRow(qPrintable(command + ", one 50 MB line")) << command << QByteArray("line") << "line 1 is longer than 1048576 bytes";
        QTest::newRow(qPrintable(command + ", random bytes")) << command << QByteArray("noise") << "is not a CSV table";
    }
    QTest::newRow("harmonic order 100000000") << "equ_apply_inharm" << QByteArray("Time,U(0),U(1),U(100000000)\nt,1,2,3\n")
                                              << "names the harmonic order 100000000, above the 1000 orders";
    QTest::newRow("harmonic order 2147483647") << "equ_apply_inharm" << QByteArray("Time,U(0),U(2147483647)\nt,1,2\n")
                                               << "names the harmonic order 2147483647";
}

// Each viewer opened by its command on a file that is no table it can show: a message names the
// file and the limit, no curve and no table of it appear, and the program answers.
void TstCsvViewer::filesThatAreNoTableAreRefused()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, kind);
    QFETCH(QString, says);
    QByteArray bytes = kind;
    if (kind == "line") {
        bytes = QByteArray(50 << 20, '5');
    } else if (kind == "noise") {
        bytes.resize(1 << 20);
        QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    }
    const QString path = writeFile(m_dir + "/refused.csv", bytes);
    BoxAnswerer boxes;
    const QWidgetList before = QApplication::topLevelWidgets();
    answerNextFileDialog(path);
    CommandRegistry::instance().execute(command, false);
    QVERIFY2(boxes.lastText("Prompt").contains(says) && boxes.lastText("Prompt").contains(QDir::toNativeSeparators(path)),
             qPrintable(boxes.texts.join("|")));
    std::unique_ptr<UiInputHarm> harmonic;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (before.contains(widget))
            continue;
        if (auto* viewer = qobject_cast<UiInput*>(widget)) {
            QVERIFY(!viewer->isVisible());
            QCOMPARE(viewer->canvas->storage->rowCount(), 0);
        } else if (auto* shown = qobject_cast<UiInputHarm*>(widget)) {
            harmonic.reset(shown);
        }
    }
    if (harmonic) {
        QCOMPARE(harmonic->plotPanel->tablegrid->rowCount(), 0);
        QCOMPARE(harmonic->sourceTree->topLevelItemCount(), 0);
    }
    QVERIFY(m_window->isVisible());
    QFile::remove(path);
}

// A time field of a megabyte opens; wherever a time is shown it is shown by its start.
void TstCsvViewer::longTimeTextsAreShownCut()
{
    BoxAnswerer boxes;
    QByteArray bytes = "Time,U1\n" + QByteArray(1000000, 't') + ",1\n";
    for (int r = 1; r < 20; ++r)
        bytes += "2024-03-01 10:00:00:" + QByteArray::number(100 + r) + "," + QByteArray::number(r) + "\n";
    UiInput* viewer = openWithColumns(m_window.get(), writeFile(m_dir + "/long-time.csv", bytes), {"U1"});
    QVERIFY(viewer);
    QCOMPARE(viewer->canvas->storage->rowCount(), 20);
    QVERIFY2(boxes.lastText("Prompt").contains("Line 2: \"" + QString(40, 't') + QChar(0x2026) + "\""), qPrintable(boxes.texts.join("|")));
    QCustomPlot* chart = chartOf(viewer);
    QCustomPlot* strip = viewer->canvas->widget_axis;
    strip->xAxis->setRange(-0.5, 19.5);
    strip->replot();
    chart->replot();
    for (QCPAxis* axis : {strip->xAxis, chart->axisRect(0)->axis(QCPAxis::atTop)}) {
        QVERIFY(!axis->tickVectorLabels().isEmpty());
        for (const QString& label : axis->tickVectorLabels())
            QVERIFY2(label.size() <= MyTicker::kLabelChars + 1, qPrintable(label.left(80)));
    }
    mouse(chart, QEvent::MouseMove, pointAt(viewer, 0.0));
    QVERIFY(viewer->canvas->cursorLabel);
    QVERIFY(viewer->canvas->cursorLabel->text().size() <= MyTicker::kLabelChars + 1);
    QCOMPARE(viewer->canvas->tablegrid->item(0, 0)->text().size(), DataStorageModel::kShownChars + 1);
}

// The viewer's operations that no tool of its own calls, on a viewer opened by the command.
void TstCsvViewer::valuesPastTheNumberBudgetAreTheFilesOwn()
{
    // A budget of 13 bytes a row stands for the gigabyte a file of ten million rows passes: U1 and
    // U3 are kept in four bytes a number, U2 needs eight from its exponent on and is read from its
    // text then, and U4 is past the budget from the start.
    BoxAnswerer boxes;
    boxes.questionAnswer = QMessageBox::Ok;
    UiInput* viewer = openHandMade({});
    QVERIFY(viewer);
    const int rows = 400;
    QByteArray bytes = "Time,U1,U2,U3,U4\n";
    for (int r = 0; r < rows; ++r)
        bytes += QByteArray::number(250 * r) + "," + QByteArray::number(325.0 * std::sin(r / 9.0), 'f', 4) + ","
            + (r == 300 ? QByteArray("2.5e-3") : QByteArray::number(r % 17) + ".25") + "," + QByteArray::number(-r) + ","
            + QByteArray::number(r / 7.0, 'f', 2) + "\n";
    const QString path = writeFile(m_dir + "/budget.csv", bytes);
    viewer->canvas->storage->setNumberBytes(13 * rows);
    openFromFileList(viewer, path);
    QCOMPARE(viewer->canvas->storage->rowCount(), rows);
    const QStringList columns{"U1", "U2", "U3", "U4"};
    for (const QString& column : columns)
        QVERIFY(dropColumn(viewer, column));
    QCustomPlot* chart = chartOf(viewer);
    chart->replot();
    QCOMPARE(chart->graphCount(), 4);
    const QList<QStringList> lines = fileRows(path);
    for (int k = 0; k < 4; ++k)
        for (int r = 0; r < rows; ++r) {
            const QString text = lines[r + 1][k + 1];
            if (chart->graph(k)->data()->at(r)->value != text.toDouble())
                QFAIL(qPrintable(QStringLiteral("%1 row %2: %3, not %4").arg(columns[k]).arg(r)
                                     .arg(chart->graph(k)->data()->at(r)->value, 0, 'g', 17).arg(text)));
        }
    // The cursor on row 300 reads each curve's value there, and the table shows the row's texts.
    chart->xAxis->setRange(290, 310);
    chart->replot();
    mouse(chart, QEvent::MouseMove, pointAt(viewer, 300.2));
    UiInputDrop* canvas = viewer->canvas;
    QCOMPARE(canvas->firstShownRow, 300);
    QCOMPARE(canvas->liveTracers.size(), 4);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(canvas->liveTracers[k]->text(), QStringLiteral("%1").arg(lines[301][k + 1].toDouble()));
        QCOMPARE(canvas->tablegrid->item(0, k + 1)->text(), lines[301][k + 1]);
    }
}

void TstCsvViewer::aLongCurveIsMadeWhileTheWindowRunsItsEvents()
{
    // A column of more than a million rows: its points are made on another thread while the
    // window's events run; a close that comes in meanwhile is carried out once the curve is in.
    BoxAnswerer boxes;
    boxes.questionAnswer = QMessageBox::Ok;
    UiInput* viewer = openHandMade({});
    QVERIFY(viewer);
    const int rows = 1100000;
    QByteArray bytes = "Time,U1\n";
    bytes.reserve(rows * 16);
    for (int r = 0; r < rows; ++r)
        bytes += QByteArray::number(r) + "," + QByteArray::number((r % 2000) / 8.0 - 100, 'f', 3) + "\n";
    const QString path = writeFile(m_dir + "/long.csv", bytes);
    openFromFileList(viewer, path);
    QCOMPARE(viewer->canvas->storage->rowCount(), rows);

    QPointer<UiInput> alive(viewer);
    int turns = 0;
    QTimer turn;
    connect(&turn, &QTimer::timeout, viewer, [&turns, viewer] {
        if (++turns == 1)
            QCoreApplication::postEvent(viewer->windowHandle(), new QCloseEvent);
    });
    turn.start(0);
    QVERIFY(dropColumn(viewer, "U1"));
    turn.stop();
    QVERIFY(turns > 0);
    QVERIFY(alive);
    QCPGraph* graph = chartOf(viewer)->graph(0);
    QCOMPARE(graph->dataCount(), rows);
    for (int r = 0; r < rows; r += 997)
        QCOMPARE(graph->data()->at(r)->value, QByteArray::number((r % 2000) / 8.0 - 100, 'f', 3).toDouble());
    QCOMPARE(graph->data()->at(rows - 1)->value, QByteArray::number(((rows - 1) % 2000) / 8.0 - 100, 'f', 3).toDouble());
    bool found = false;
    const QCPRange values = graph->getValueRange(found);
    QVERIFY(found);
    QCOMPARE(values.lower, -100.0);
    QCOMPARE(values.upper, 1999 / 8.0 - 100);
    QTRY_VERIFY(!alive || !alive->isVisible());
}

void TstCsvViewer::operationsNoToolCallsDoWhatTheySay()
{
    BoxAnswerer boxes;
    UiInput* viewer = openFromMainWindow(m_window.get(), writeFile(m_dir + "/hand.csv", handMadeFile()));
    QVERIFY(viewer);
    UiInputDrop* canvas = viewer->canvas;
    // Without a curve the zoom window stays off; with one it toggles.
    viewer->toggleZoomWindowIfPlotted();
    QVERIFY(!viewer->zoomWindowOn);
    QVERIFY(dropColumn(viewer, "U1"));
    viewer->toggleZoomWindowIfPlotted();
    QVERIFY(viewer->zoomWindowOn);
    viewer->toggleZoomWindowIfPlotted();
    QVERIFY(!viewer->zoomWindowOn);

    // Rows added to the store go onto every curve, the chart showing them.
    canvas->storage->appendRows({{"2024-03-01 10:00:02:500", "77", "1", "2"}, {"2024-03-01 10:00:02:750", "78", "", "3"}});
    viewer->appendGraphRows(2);
    QCPGraph* graph = chartOf(viewer)->graph(0);
    QCOMPARE(graph->dataCount(), 12);
    QCOMPARE(graph->data()->at(11)->value, 78.0);
    QCOMPARE(chartOf(viewer)->xAxis->range(), QCPRange(10, 12));

    // The light picture comes back; the chart is dark again afterwards.
    const QPixmap light = viewer->lightPicture();
    QVERIFY(!light.isNull());
    QCOMPARE(light.toImage().pixelColor(light.width() / 2, 2), QColor(Qt::white));
    QCOMPARE(canvas->layoutWidget1->styleSheet(), QStringLiteral("background-color: rgba(48,47,47, 255);"));

    // A mark placed by the canvas, hidden and shown with every strip item, and cleared.
    canvas->addMark(3, "2024-03-01 10:00:00:750");
    QCPItemText* mark = nullptr;
    for (int i = 0; i < canvas->widget_axis->itemCount(); ++i)
        if (auto* text = qobject_cast<QCPItemText*>(canvas->widget_axis->item(i)); text && text->position->key() == 3)
            mark = text;
    QVERIFY(mark);
    QCOMPARE(mark->text(), QStringLiteral("2024-03-01\n10:00:00:750"));
    canvas->setStripItemsVisible(false);
    QVERIFY(!mark->visible());
    canvas->setStripItemsVisible(true);
    QVERIFY(mark->visible());
    canvas->clearMarksIfAny();
    QCOMPARE(canvas->widget_axis->itemCount(), 0);

    // The table's page moved by rows; a fixed mark by its other name; the tracker switch.
    canvas->showPageAt(2);
    canvas->movePage(3);
    QCOMPARE(canvas->firstShownRow, 5);
    QCOMPARE(canvas->tablegrid->verticalHeaderItem(0)->text(), QStringLiteral("5"));
    canvas->fixMarkAt(4.0);
    QCOMPARE(canvas->markLines.size(), 1);
    canvas->setTracking(false);
    QVERIFY(!canvas->trackersVisible);
    canvas->setTracking(true);
    QCOMPARE(viewer->reportHtml(), viewer->buildReportHtml());
    QCOMPARE(UiInput::decodeHeaderLine(QByteArray("\xca\xb1\xbc\xe4,U1")), QString::fromUtf8("时间,U1"));

    // A table of more than 100000 rows released in steps, then deleted.
    QPointer<QTableWidget> table = new QTableWidget(120000, 2);
    viewer->releaseTable(table);
    QVERIFY(!table);
}

QTEST_MAIN(TstCsvViewer)
#include "tst_CsvViewer.moc"
