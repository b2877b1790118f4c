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
#include "viewers/UiInput.h"
#include "viewers/UiInputDrop.h"
#include "viewers/data/CsvTimeStamp.h"
#include "viewers/data/DataStorage.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QProcess>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace CsvViewerFixture;

// The plain CSV viewer as a user reaches it: files opened with the main window's "Open csv file"
// command (the program's own LVRT and fault recorder exports and hand-made files with each time
// form and empty fields), columns dropped as curves, the cursor, marks, zoom window, read-out and
// zoom history driven by mouse and keys, the report printed to PDF and read by pdftotext, and the
// CSV exports read back against the rows on screen.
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
}

QTEST_MAIN(TstCsvViewer)
#include "tst_CsvViewer.moc"
