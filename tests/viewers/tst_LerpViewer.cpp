#include "app/CommandRegistry.h"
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
#include "toolkit/widgets/DataSourceMime.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "viewers/EnvelopeGraph.h"
#include "viewers/UiInputLerp.h"
#include "viewers/UiInputLerpDrop.h"
#include "viewers/data/DataStorage.h"

#include <QAction>
#include <QClipboard>
#include <QPrintPreviewDialog>
#include <QDir>
#include <QFileSystemModel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QTableView>
#include <QTableWidget>
#include <QTreeView>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace CsvViewerFixture;

// The interpolating CSV viewer as a user reaches it: files opened with the main window's command,
// columns dropped as curves, the cursor and the zoom window's edges reading times interpolated
// between two rows, a second file appended from the file list, the report printed to PDF and read
// by pdftotext, the CSV exports read back, a large table released after its window closed, and
// the curves of a large file drawn.
class TstLerpViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cursorReadsTheTimeBetweenTwoRows_data();
    void cursorReadsTheTimeBetweenTwoRows();
    void zoomWindowEdgesInterpolate();
    void appendingASecondFileKeepsTheTimeOrder();
    void reportPdfAndExportsReadBack();
    void nameWithBlanksSurvivesTheDrag();
    void comparisonMarksCountSamples();
    void tickLabelsNameTheRows_data();
    void tickLabelsNameTheRows();
    void previewCopiesTheReportAsAPicture();
    void closingReleasesTheTableAfterTheClose();
    void curvesOfALargeFileDrawEveryPixelColumn();

private:
    UiInputLerp* open(const QString& path, const QStringList& columns);
    std::unique_ptr<MainWindow> m_window;
    QString m_dir;
    QString m_out;
};

namespace {
const QString kFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz");
const QDateTime kStart(QDate(2024, 3, 1), QTime(10, 0, 0));

// rows rows, stepMs apart from start, each with U1 = row and U2 = 10 × row; micro adds three digits.
QByteArray timedFile(const QDateTime& start, int rows, int stepMs, bool micro = false)
{
    QByteArray bytes = "Time,U1,U2\r\n";
    for (int r = 0; r < rows; ++r)
        bytes += start.addMSecs(qint64(stepMs) * r).toString(kFormat).toLatin1() + (micro ? "500" : "") + ","
            + QByteArray::number(r) + "," + QByteArray::number(10 * r) + "\r\n";
    return bytes;
}

QByteArray numberFile()
{
    QByteArray bytes = "Time,U1,U2\r\n";
    for (int r = 0; r < 12; ++r)
        bytes += QByteArray::number(0.5 * r) + "," + QByteArray::number(r) + "," + QByteArray::number(-r) + "\r\n";
    return bytes;
}

QCustomPlot* chartOf(UiInputLerp* viewer)
{
    return viewer->canvas->plotQh->plot();
}

int pixelOf(UiInputLerp* viewer, double key)
{
    return int(std::lround(chartOf(viewer)->xAxis->coordToPixel(key)));
}

// The data table as its view shows it.
int tableRows(UiInputLerp* viewer)
{
    return viewer->canvas->tableView->model()->rowCount();
}

QString tableText(UiInputLerp* viewer, int row, int column)
{
    const QAbstractItemModel* model = viewer->canvas->tableView->model();
    return model->data(model->index(row, column)).toString();
}

} // namespace

void TstLerpViewer::initTestCase()
{
    m_window.reset(enterViewerFolders(QStringLiteral("lerp-viewer"), &m_dir, &m_out));
}

void TstLerpViewer::cleanup()
{
    closeViewers();
}

UiInputLerp* TstLerpViewer::open(const QString& path, const QStringList& columns)
{
    return qobject_cast<UiInputLerp*>(openWithColumns(m_window.get(), path, columns, QStringLiteral("equ_apply_inlerp")));
}

void TstLerpViewer::cursorReadsTheTimeBetweenTwoRows_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<double>("key");
    QTest::addColumn<QString>("kind");
    QTest::newRow("milliseconds, 1 s rows, a quarter on") << timedFile(kStart, 12, 1000) << 4.25 << "ms";
    QTest::newRow("milliseconds, 1 s rows, near the next row") << timedFile(kStart, 12, 1000) << 7.9 << "ms";
    QTest::newRow("microseconds, 1 s rows") << timedFile(kStart, 12, 1000, true) << 2.5 << "micro";
    QTest::newRow("plain numbers, 0.5 per row") << numberFile() << 5.5 << "number";
}

void TstLerpViewer::cursorReadsTheTimeBetweenTwoRows()
{
    QFETCH(QByteArray, file);
    QFETCH(double, key);
    QFETCH(QString, kind);
    UiInputLerp* viewer = open(writeFile(m_dir + "/cursor.csv", file), {"U1"});
    QVERIFY(viewer);
    QCustomPlot* chart = chartOf(viewer);
    const int x = pixelOf(viewer, key);
    const double at = chart->xAxis->pixelToCoord(x);
    const int row = int(std::floor(at));
    QVERIFY(row >= 0 && row + 1 < tableRows(viewer));
    mouse(chart, QEvent::MouseMove, QPoint(x, chart->axisRect(0)->center().y()));
    QVERIFY(viewer->canvas->cursorLabel);
    // Rows are 1000 ms (or 0.5) apart: the label lies (at - row) of a step after the row's time.
    const double f = at - row;
    const double t0 = double(kStart.toMSecsSinceEpoch()) + 1000.0 * row + (kind == "micro" ? 0.5 : 0.0);
    const double t = t0 + (t0 + 1000.0 - t0) * f;
    QString expected;
    if (kind == "ms")
        expected = QDateTime::fromMSecsSinceEpoch(qint64(std::trunc(t))).toString(kFormat);
    else if (kind == "micro")
        expected = QDateTime::fromMSecsSinceEpoch(qint64(std::floor(t))).toString(kFormat) + QString::number(t, 'f', 3).right(3);
    else
        expected = QStringLiteral("%1").arg((0.5 * row) / row * at); // the row's number over its index, times the key
    QCOMPARE(viewer->canvas->cursorLabel->text(), expected);
}

void TstLerpViewer::zoomWindowEdgesInterpolate()
{
    UiInputLerp* viewer = open(writeFile(m_dir + "/band.csv", timedFile(kStart, 20, 100)), {"U1", "U2"});
    QVERIFY(viewer);
    viewer->zoomWindowAction->trigger();
    QVERIFY(viewer->exportDataAction->isVisible());
    QCPHighSelectRange* selectBand = viewer->selectBand;
    const double a = selectBand->leftKey;
    const double b = selectBand->rightKey;
    QVERIFY(a > 0 && b > a && b < 19);
    QTableWidget* ab = viewer->canvas->ABdata;
    QVERIFY(ab->isVisible());
    // Each edge's cell shows its row's own text; its label and Δ the time between the rows.
    const int rowA = int(std::floor(a));
    const int rowB = int(std::floor(b));
    QCOMPARE(ab->item(0, 1)->text(), kStart.addMSecs(100 * rowA).toString(kFormat));
    QCOMPARE(ab->item(0, 2)->text(), kStart.addMSecs(100 * rowB).toString(kFormat));
    const auto edgeMs = [](double key) {
        const int row = int(std::floor(key));
        const double t0 = double(kStart.toMSecsSinceEpoch()) + 100.0 * row;
        return t0 + (t0 + 100.0 - t0) * (key - std::floor(key));
    };
    QCOMPARE(selectBand->startLabel->text(), QDateTime::fromMSecsSinceEpoch(qint64(std::floor(edgeMs(a)))).toString(kFormat));
    QCOMPARE(selectBand->endLabel->text(), QDateTime::fromMSecsSinceEpoch(qint64(std::floor(edgeMs(b)))).toString(kFormat));
    QCOMPARE(ab->item(0, 3)->text(), QStringLiteral("%0ms").arg(edgeMs(b) - edgeMs(a), 0, 'g', 6));
    // The curve rows read the values at the edges' rows (U2 = 10 × row).
    QCOMPARE(ab->item(2, 0)->text(), QStringLiteral("U2"));
    QCOMPARE(ab->item(2, 1)->text().toDouble(), 10.0 * rowA);
    // The labels sit by the height the cursor recorded (20 at first): the edges 10 under it, the
    // width 8 above; the band's refresh with a height above 20 moves them, one of 20 or less not.
    const auto heights = [selectBand] {
        return QList<double>{selectBand->startLabel->position->value(), selectBand->endLabel->position->value(),
                             selectBand->widthLabel->position->value()};
    };
    QCOMPARE(heights(), (QList<double>{30, 30, 12}));
    emit selectBand->reSizer(QStringLiteral("35"));
    QCOMPARE(heights(), (QList<double>{45, 45, 27}));
    emit selectBand->reSizer(QStringLiteral("15"));
    QCOMPARE(heights(), (QList<double>{45, 45, 27}));
    QCOMPARE(selectBand->widthLabel->position->key(), (selectBand->leftKey + selectBand->rightKey) / 2);
}

void TstLerpViewer::appendingASecondFileKeepsTheTimeOrder()
{
    BoxAnswerer boxes;
    boxes.questionAnswer = QMessageBox::Ok;
    const QString first = writeFile(m_dir + "/first.csv", timedFile(kStart, 10, 100));
    const QString second = writeFile(m_dir + "/second.csv", timedFile(kStart.addSecs(1), 10, 100));
    UiInputLerp* viewer = open(first, {"U1"});
    QVERIFY(viewer);
    // The file list beside the canvas: the second file selected, "Append" from its menu.
    QTreeView* files = viewer->fileView;
    viewer->fileView->setRootIndex(viewer->fileModel->setRootPath(m_dir));
    QModelIndex index;
    QTRY_VERIFY((index = viewer->fileModel->index(second)).isValid() && files->visualRect(index).isValid());
    files->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    files->setCurrentIndex(index);
    const QPoint at = files->visualRect(index).center();
    QPointer<QMenu> menu;
    const QWidgetList shown = QApplication::topLevelWidgets();
    emit files->customContextMenuRequested(at);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(widget); m && !shown.contains(widget))
            menu = m;
    QVERIFY(menu);
    QAction* append = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == "Append")
            append = action;
    QVERIFY(append);
    append->trigger();
    if (menu)
        menu->close();

    QCOMPARE(tableRows(viewer), 20);
    qint64 last = -1;
    for (int r = 0; r < 20; ++r) {
        const QDateTime t = QDateTime::fromString(tableText(viewer, r, 0), kFormat);
        QVERIFY(t.isValid());
        QVERIFY2(t.toMSecsSinceEpoch() > last, qPrintable(tableText(viewer, r, 0)));
        last = t.toMSecsSinceEpoch();
    }
    QCOMPARE(tableText(viewer, 10, 0), kStart.addSecs(1).toString(kFormat));
    QCOMPARE(viewer->dataSourceTree->topLevelItem(1)->text(0), QStringLiteral("Data-source-second.csv 10--20"));
    // Appending cleared the curves; a column dropped again spans both files, and the cursor
    // between the files' rows reads a time between them.
    QCOMPARE(chartOf(viewer)->graphCount(), 0);
    QVERIFY(dropColumn(viewer, "U1"));
    chartOf(viewer)->replot();
    QCOMPARE(chartOf(viewer)->graph(0)->dataCount(), 20);
    QCustomPlot* chart = chartOf(viewer);
    const int x = pixelOf(viewer, 9.5);
    const double key = chart->xAxis->pixelToCoord(x);
    QCOMPARE(int(std::floor(key)), 9);
    mouse(chart, QEvent::MouseMove, QPoint(x, chart->axisRect(0)->center().y()));
    const qint64 between = 900 + qint64(std::trunc((1000 - 900) * (key - 9)));
    QCOMPARE(viewer->canvas->cursorLabel->text(), kStart.addMSecs(between).toString(kFormat));
}

void TstLerpViewer::reportPdfAndExportsReadBack()
{
    BoxAnswerer boxes;
    boxes.questionAnswer = QMessageBox::Ok;
    UiInputLerp* viewer = open(writeFile(m_dir + "/report.csv", timedFile(kStart, 12, 250)), {"U1", "U2"});
    QVERIFY(viewer);
    QCustomPlot* chart = chartOf(viewer);
    viewer->annotationButton->click();
    const QPoint at(pixelOf(viewer, 5.3), chart->axisRect(0)->center().y());
    mouse(chart, QEvent::MouseMove, at);
    mouse(chart, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(viewer->canvas->markTracers.size(), 1);

    const QString pdf = m_out + "/lerp-report.pdf";
    const QString text = printReportPdf(viewer, pdf);
    QVERIFY(!text.isEmpty());
    // The mark shows its row's own time; the values are the curves' at that row.
    QVERIFY2(text.contains("ATime : 2024-03-01 10:00:01:250"), qPrintable(text));
    QVERIFY2(text.contains("U1 : 5"), qPrintable(text));
    QVERIFY2(text.contains("U2 : 50"), qPrintable(text));
    QVERIFY2(text.contains("Report(") && text.contains("report.csv)"), qPrintable(text));
    QVERIFY(runTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
    // The chart's picture (drawn into the page: its top axis counts seconds from row 0) stands
    // between the title line and the marks' table.
    const qsizetype title = text.indexOf("Report(");
    const qsizetype seconds = text.indexOf("1.000s");
    QVERIFY2(title >= 0 && seconds > title && text.indexOf("ATime") > seconds, qPrintable(text));

    boxes.clear();
    answerNextFileDialog(m_out + "/no-such-folder/report.pdf");
    viewer->pdfAction->trigger();
    QVERIFY2(boxes.lastText("Prompt").contains("could not be written"), qPrintable(boxes.texts.join("|")));

    // "Export": every row and column of the table.
    const QList<QStringList> written = exportTable(viewer, m_out + "/lerp-table.csv");
    QCOMPARE(written.size(), 13);
    QCOMPARE(written[0], (QStringList{"Time", "U1", "U2", ""}));
    for (int r = 0; r < 12; ++r)
        QCOMPARE(written[r + 1], (QStringList{kStart.addMSecs(250 * r).toString(kFormat), QString::number(r),
                                              QString::number(10 * r), ""}));

    // "Export out data": the points in the zoom window, widened by one at each end, with their
    // rows' time texts.
    viewer->annotationButton->click();
    viewer->zoomWindowAction->trigger();
    const double a = viewer->selectBand->leftKey;
    const double b = viewer->selectBand->rightKey;
    const QString zoomCsv = exportZoomWindow(viewer, m_out);
    QVERIFY(!zoomCsv.isEmpty());
    const QList<QStringList> lines = fileRows(zoomCsv);
    QCOMPARE(lines[0], (QStringList{"Time", "U1", "U2"}));
    const int firstRow = int(std::ceil(a)) - 1;
    const int lastRow = int(std::floor(b)) + 1;
    QCOMPARE(lines.size() - 1, lastRow - firstRow + 1);
    for (int i = 1; i < lines.size(); ++i) {
        const int r = firstRow + i - 1;
        QCOMPARE(lines[i], (QStringList{kStart.addMSecs(250 * r).toString(kFormat), QString::number(r), QString::number(10 * r)}));
    }
}

void TstLerpViewer::nameWithBlanksSurvivesTheDrag()
{
    UiInputLerp* viewer = open(writeFile(m_dir + "/blanks.csv", timedFile(kStart, 12, 100)), {});
    QVERIFY(viewer);
    // An instrument page names its tree's channels itself, blanks and all.
    auto* item = new QTreeWidgetItem(viewer->dataSourceTree->topLevelItem(0), 2);
    item->setText(0, QStringLiteral("U 2 rms"));
    item->setWhatsThis(0, QStringLiteral("2 ff00ff00"));
    std::unique_ptr<QMimeData> mime(DataSourceMime::mimeDataFor(item));
    QDropEvent drop(viewer->canvas->rect().center(), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(viewer->canvas)->event(&drop);
    QCustomPlot* chart = chartOf(viewer);
    QCOMPARE(chart->graphCount(), 1);
    QCOMPARE(chart->graph(0)->name(), QStringLiteral("U 2 rms"));
    QCOMPARE(chart->graph(0)->pen().color(), QColor(0, 255, 0));
    QCOMPARE(viewer->plottedColumns, QStringList{"2"});
    QCOMPARE(chart->graph(0)->data()->at(7)->value, 70.0);
}

void TstLerpViewer::comparisonMarksCountSamples()
{
    // A curve copied into the comparison plot keeps its sample keys; T0, T1, T2 read 0.078125 ms
    // a sample, not the rows' times (rows here are 100 ms apart).
    UiInputLerp* viewer = open(writeFile(m_dir + "/compare.csv", timedFile(kStart, 12, 100)), {"U1"});
    QVERIFY(viewer);
    chartOf(viewer)->graph(0)->setSelection(QCPDataSelection(QCPDataRange(0, 12)));
    viewer->canvas->addCompare();
    QCustomPlot* plotM = viewer->canvas->plotM;
    QCOMPARE(plotM->graphCount(), 1);
    QStringList labels;
    for (int i = 0; i < plotM->itemCount(); ++i)
        if (auto* text = qobject_cast<QCPItemText*>(plotM->item(i)); text && text->text().contains(" ms"))
            labels << text->text();
    labels.sort();
    QCOMPARE(labels, (QStringList{"0.0\n  T0 ms", "0.3\n  T1 ms", "0.5\n  T2 ms"}));
}

void TstLerpViewer::tickLabelsNameTheRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("9 rows: no labels") << 9;
    QTest::newRow("10 rows: each tick its row's time") << 10;
    QTest::newRow("40 rows") << 40;
}

void TstLerpViewer::tickLabelsNameTheRows()
{
    QFETCH(int, rows);
    UiInputLerp* viewer = open(writeFile(m_dir + "/ticks.csv", timedFile(kStart, rows, 1500)), {"U1"});
    QVERIFY(viewer);
    QCustomPlot* strip = viewer->canvas->widget_axis;
    strip->replot();
    chartOf(viewer)->replot();
    QCPAxis* bottom = strip->xAxis;
    QCPAxis* top = chartOf(viewer)->axisRect(0)->axis(QCPAxis::atTop);
    const QVector<double> ticks = bottom->tickVector();
    QVERIFY(!ticks.isEmpty());
    int named = 0;
    for (int i = 0; i < ticks.size(); ++i) {
        const int row = int(std::floor(ticks[i]));
        const QString label = bottom->tickVectorLabels().value(i);
        if (rows <= 9 || row < 0 || row >= rows) {
            QVERIFY2(label.isEmpty(), qPrintable(label));
            continue;
        }
        // The bottom axes: the date over the time; the top axis: seconds since row 0.
        const QDateTime t = kStart.addMSecs(1500 * row);
        QCOMPARE(label, t.toString("yyyy-MM-dd") + "\n" + t.toString("hh:mm:ss:zzz"));
        ++named;
    }
    for (int i = 0; i < top->tickVector().size(); ++i) {
        const int row = int(std::floor(top->tickVector()[i]));
        const QString label = top->tickVectorLabels().value(i);
        if (rows > 9 && row >= 0 && row < rows)
            QCOMPARE(label, QString::number(1.5 * row, 'f', 3) + "s");
        else
            QVERIFY2(label.isEmpty(), qPrintable(label));
    }
    QCOMPARE(named > 0, rows > 9);
}

void TstLerpViewer::previewCopiesTheReportAsAPicture()
{
    UiInputLerp* viewer = open(writeFile(m_dir + "/preview.csv", timedFile(kStart, 12, 100)), {"U1"});
    QVERIFY(viewer);
    QApplication::clipboard()->clear();
    QString title;
    bool copied = false;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget()), 10000);
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        title = dialog->windowTitle();
        // Ctrl+Shift+C is no copy; Ctrl+C puts the report's picture on the clipboard.
        QTest::keyClick(dialog, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const bool before = !QApplication::clipboard()->pixmap().isNull();
        QTest::keyClick(dialog, Qt::Key_C, Qt::ControlModifier);
        copied = !before && !QApplication::clipboard()->pixmap().isNull();
        dialog->reject();
    });
    viewer->printAction->trigger();
    QCOMPARE(title, QStringLiteral("Print Ctrl+C (Copy To Clipboard)"));
    QVERIFY(copied);
}

void TstLerpViewer::closingReleasesTheTableAfterTheClose()
{
    BoxAnswerer boxes;
    boxes.questionAnswer = QMessageBox::Ok;
    const QString big = largeFile(m_dir + "/big.csv", 300000);
    const QString small = writeFile(m_dir + "/small.csv", timedFile(kStart, 12, 100));
    // A window its caller keeps (the instrument page's recall windows): closed with more than
    // 100000 rows, the rows go after the close in blocks, the columns stay; the user may close
    // the release's dialog. Shown again, the window loads anew. (A close during a load: the
    // plain viewer's test, for both.)
    auto* viewer = new UiInputLerp;
    viewer->setAttribute(Qt::WA_QuitOnClose, false);
    viewer->show();
    QVERIFY(viewer->loadCsvFile(big, true));
    QCOMPARE(tableRows(viewer), 300000);
    const std::shared_ptr<bool> dialogClosed = closeReleaseDialogWhenShown(viewer);
    viewer->close();
    QCOMPARE(viewer->canvas->storage->rowCount(), 300000);
    QTRY_COMPARE(viewer->canvas->storage->rowCount(), 0);
    QTRY_VERIFY(*dialogClosed);
    QCOMPARE(tableRows(viewer), 0);
    QCOMPARE(viewer->canvas->storage->columnNames(), (QStringList{"Time", "U1", "U2"}));
    viewer->show();
    QVERIFY(viewer->loadCsvFile(small, true));
    QCOMPARE(tableRows(viewer), 12);
    QVERIFY(dropColumn(viewer, "U2"));
    QCOMPARE(chartOf(viewer)->graph(0)->dataCount(), 12);

    // A table of exactly 100000 rows stays as it is.
    QVERIFY(viewer->loadCsvFile(writeFile(m_dir + "/limit.csv", timedFile(kStart, 100000, 1)), true));
    viewer->close();
    QCoreApplication::processEvents();
    QCOMPARE(tableRows(viewer), 100000);
    delete viewer;
}

// Two channels of a large file dragged in: they draw from their min/max envelope, and in each
// row every pixel column between the first and the last row crosses the curve's zero line.
void TstLerpViewer::curvesOfALargeFileDrawEveryPixelColumn()
{
    QByteArray bytes = "Time,U1,U2\n";
    const int rows = 400000;
    bytes.reserve(rows * 40);
    for (int r = 0; r < rows; ++r)
        bytes += "2024-03-01 10:00:00:000," + QByteArray::number(std::sin(r * 2 * M_PI / 64), 'f', 4) + ","
            + QByteArray::number(3 * std::cos(r * 2 * M_PI / 64), 'f', 4) + "\n";
    UiInputLerp* viewer = open(writeFile(m_dir + "/dense.csv", bytes), {"U1", "U2"});
    QVERIFY(viewer);
    QCustomPlot* chart = chartOf(viewer);
    chart->setNotAntialiasedElements(QCP::aeAll);
    const QImage image = chart->toPixmap().toImage();
    for (int k = 0; k < 2; ++k) {
        auto* graph = qobject_cast<EnvelopeGraph*>(chart->graph(k));
        QVERIFY(graph);
        QCOMPARE(graph->dataCount(), rows);
        const int zeroLine = int(std::lround(graph->valueAxis()->coordToPixel(0)));
        const int first = int(std::ceil(graph->keyAxis()->coordToPixel(0))) + 1;
        const int last = int(std::floor(graph->keyAxis()->coordToPixel(rows - 1))) - 1;
        QVERIFY(last - first > 300);
        int dark = 0;
        for (int x = first; x <= last; ++x)
            dark += image.pixelColor(x, zeroLine) != graph->pen().color();
        QCOMPARE(dark, 0);
    }
}

QTEST_MAIN(TstLerpViewer)
#include "tst_LerpViewer.moc"
