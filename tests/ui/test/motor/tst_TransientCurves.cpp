#include "tests/support/FakeMotorAnalyser.h"
#include "tests/support/WhenModal.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"
#include "tests/ui/test/shared/PageTestSupport.h"
#include "tests/ui/test/motor/MotorPageClicks.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/widgets/DataSourceMime.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/motor/MotorChart.h"
#include "ui/test/motor/MotorCurvePoints.h"
#include "ui/test/motor/engine/MotorRetrieval.h"
#include "ui/test/motor/engine/MotorTableModel.h"
#include "ui/test/motor/engine/MotorTestEngine.h"
#include "ui/test/motor/engine/MotorTraceTable.h"
#include "ui/test/motor/transient.h"
#include "ui/test/motor/transientDrop.h"

#include <QAction>
#include <QColorDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <qcustomplot.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// What a sample of the filled data table holds: a float value, as the analyser sends them.
float sampleValue(int row, int column)
{
    return float(column * 10 + std::sin(row * 0.3 + column) * (column + 1));
}

// The data table as a retrieval of rows values per channel leaves it: every channel's trace and
// the time column (step seconds a row), the table view told.
void fillTable(transient& page, int rows, int offset = 0, double step = 0.001)
{
    auto* model = qobject_cast<MotorTableModel*>(page.panel()->tablegrid->model());
    QVERIFY(model);
    MotorTraceTable& data = page.engine()->retrieval()->table();
    for (int c = 1; c < data.columnCount(); ++c) {
        QVector<float> values(rows);
        for (int i = 0; i < rows; ++i)
            values[i] = sampleValue(i + offset, c);
        data.setTrace(c, values);
    }
    data.setTimes(rows, step);
    model->columnChanged(-1);
}

// A cell's value as the table shows it.
double cell(const QTableView* table, int row, int column)
{
    return MotorPageClicks::cell(table, row, column).toDouble();
}

// The sample whose row the read-out takes at an edge key: the last one whose key lies below it,
// else the first; never past the last.
int sampleRowAt(double key, int rows)
{
    if (key <= 0)
        return 0;
    return std::min(int(std::ceil(key)) - 1, rows - 1);
}

} // namespace

// The transient page's curves, as a user makes and reads them: channels dropped from the channel
// tree (with the payload the tree's own drag carries), the colour dialog of a double click, the
// chart's menu into the comparison area, the view tools and the "Zoom window" band with its range
// table, and the cursor and marks on the time strip. The data table is filled as a retrieval
// fills it.
class TstTransientCurves : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<transient> page;

    transientDrop* panel() const { return page->panel(); }
    QCustomPlot* chart() const { return panel()->plotQh->plot(); }
    QTableView* table() const { return panel()->tablegrid; }

    void makePage(const QString& port = QStringLiteral("1"))
    {
        page = std::make_unique<transient>(QStringLiteral("T1"), QStringLiteral("127.0.0.1"), port);
        page->resize(1600, 1000);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }
    QAction* action(const QString& name) const { return page->findChild<QAction*>(name); }
    void click(const QString& name) { PageTestSupport::clickTool(page.get(), name); }
    QTreeWidgetItem* channel(const QString& name) const
    {
        const QList<QTreeWidgetItem*> found =
            page->findChild<DragTreeWidget*>("paramTree")->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.value(0);
    }
    // The drop the channel tree's drag ends in, onto the panel.
    void dropMime(QMimeData* mime)
    {
        QDropEvent drop(QPointF(400, 100), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        // Straight to the panel: the application routes drops only to the target of a running drag.
        static_cast<QObject*>(panel())->event(&drop);
        // Back in the event loop, as after a real drag: the new rows' channel chips are shown.
        QApplication::processEvents();
    }
    void drop(const QString& name)
    {
        QTreeWidgetItem* item = channel(name);
        QVERIFY2(item, qPrintable(name));
        std::unique_ptr<QMimeData> mime(DataSourceMime::mimeDataFor(item));
        dropMime(mime.get());
    }
    void mouse(QWidget* widget, QEvent::Type type, const QPointF& at, Qt::MouseButton button = Qt::NoButton,
               Qt::MouseButtons held = Qt::NoButton)
    {
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    QPointF chartPointAt(double key) const
    {
        QCPAxis* axis = chart()->axisRect(0)->axis(QCPAxis::atBottom);
        return QPointF(axis->coordToPixel(key), chart()->height() / 2);
    }
    // A left click on the curve's chip in the chart's channel column selects it.
    void selectCurve(const QString& name)
    {
        for (QLabel* label : panel()->plotQh->title()->findChildren<QLabel*>()) {
            if (label->text() == name && label->isVisible()) {
                QTest::mouseClick(label, Qt::LeftButton);
                return;
            }
        }
        QFAIL(qPrintable(name + QStringLiteral(" has no chip")));
    }
    // The right click on the chart and the choice of entry in the menu it opens.
    void chooseInChartMenu(const QString& entry)
    {
        const QPoint at = chartPointAt(5).toPoint();
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, chart()->mapToGlobal(at));
        QApplication::sendEvent(chart(), &menuEvent);
        auto* menu = panel()->findChild<QMenu*>();
        QVERIFY(menu);
        for (QAction* a : menu->actions()) {
            if (a->text() == entry) {
                a->trigger();
                menu->close();
                // Back in the event loop: the menu goes, the tab brought to the front is laid out.
                QApplication::processEvents();
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return;
            }
        }
        QFAIL(qPrintable(entry + QStringLiteral(" is not in the menu")));
    }
    // A page whose chart shows "U,1" of a 300-row table over keys lower to upper.
    void showOneCurveOverKeys(double lower, double upper)
    {
        makePage();
        fillTable(*page, 300);
        drop("U,1");
        panel()->widget_axis->xAxis->setRange(lower, upper);
        chart()->replot();
    }
    // The curve has a point for every filled row of column, its value as the table shows it.
    void checkCurveShowsColumn(const QCPGraph* graph, int column) const
    {
        int rows = 0;
        while (!MotorPageClicks::cell(table(), rows, column).isNull())
            ++rows;
        QVERIFY(rows > 0);
        checkCurveShowsColumnRows(graph, column, rows);
    }
    void checkCurveShowsColumnRows(const QCPGraph* graph, int column, int rows) const
    {
        const MotorCurvePoints points(graph);
        QCOMPARE(points.count(), rows);
        for (int i = 0; i < rows; ++i) {
            QCOMPARE(points.key(i), double(i));
            QCOMPARE(points.value(i), cell(table(), i, column));
        }
    }
    // The range table against the data table at the band's edges.
    void checkReadout(const QStringList& names, const QList<int>& columns)
    {
        QTableWidget* ab = panel()->ABdata;
        const QCPHighSelectRange* band = panel()->plotQh->selectRange();
        const int rows = MotorCurvePoints(chart()->graph(0)).count();
        const int a = sampleRowAt(band->leftKey, rows);
        const int b = sampleRowAt(band->rightKey, rows);
        QVERIFY(ab->isVisible());
        QCOMPARE(ab->rowCount(), 1 + names.size());
        QCOMPARE(ab->item(0, 0)->text(), QStringLiteral("Time"));
        QCOMPARE(ab->item(0, 1)->text(), MotorPageClicks::cell(table(), a, 0));
        QCOMPARE(ab->item(0, 2)->text(), MotorPageClicks::cell(table(), b, 0));
        QCOMPARE(band->startLabel->text(), MotorPageClicks::cell(table(), a, 0));
        QCOMPARE(band->endLabel->text(), MotorPageClicks::cell(table(), b, 0));
        for (int k = 0; k < names.size(); ++k) {
            const double vA = cell(table(), a, columns.at(k));
            const double vB = cell(table(), b, columns.at(k));
            QCOMPARE(ab->item(k + 1, 0)->text(), names.at(k));
            QCOMPARE(ab->item(k + 1, 1)->text(), QStringLiteral("%0").arg(vA));
            QCOMPARE(ab->item(k + 1, 2)->text(), QStringLiteral("%0").arg(vB));
            QCOMPARE(ab->item(k + 1, 3)->text(), QStringLiteral("%0").arg(vB - vA));
        }
    }

private slots:
    void initTestCase()
    {
        // The page names its icons under "./res".
        PageTestSupport::linkRuntimeResources();
    }

    void cleanup() { page.reset(); }

    void droppedChannelsShowTheirTableColumns()
    {
        makePage();
        fillTable(*page, 40);
        drop("U,1");
        drop("I,2");
        drop("U,1");

        QCOMPARE(panel()->plotQh->rowCount(), 3);
        QCOMPARE(chart()->graphCount(), 3);
        const QStringList names{"U,1", "I,2", "U,1"};
        const QList<int> columns{1, 4, 1};
        for (int k = 0; k < 3; ++k) {
            const QCPGraph* graph = panel()->plotQh->graph(k, 0);
            QCOMPARE(graph->name(), names.at(k));
            QCOMPARE(graph->pen().color().rgba(), channel(names.at(k))->foreground(0).color().rgba());
            QCOMPARE(graph->selectionDecorator()->pen().color(), QColor(Qt::blue));
            checkCurveShowsColumn(graph, columns.at(k));
        }
        // The time strip and the rows share one time range, fitted to the curves.
        QCPAxis* stripKey = panel()->widget_axis->xAxis;
        QCOMPARE(stripKey->range().lower, 0.0);
        QCOMPARE(stripKey->range().upper, 39.0);
        stripKey->setRange(5, 25);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(chart()->axisRect(row)->axis(QCPAxis::atBottom)->range(), QCPRange(5, 25));
    }

    // Against the fake analyser: a channel dropped before any data is a curve without points;
    // "CallWave" fills it with the analyser's trace, and the band reads the retrieved table.
    void aRetrievalFillsTheCurvesThatTheBandReads()
    {
        FakeMotorAnalyser fake;
        QVERIFY(fake.listen());
        fake.length = 500;
        fake.elapsed = 12.0;
        MessageBoxCatcher boxes;
        makePage(QString::number(fake.port()));
        drop("U,1");
        QCOMPARE(MotorCurvePoints(chart()->graph(0)).count(), 0);

        click("Connect");
        QCOMPARE(action("Connect")->text(), QStringLiteral("Connected"));
        QTest::mouseClick(page->findChild<QPushButton*>("CallWave"), Qt::LeftButton);
        QCOMPARE(boxes.texts, QStringList());
        const QCPGraph* curve = chart()->graph(0);
        const MotorCurvePoints points(curve);
        QCOMPARE(points.count(), 500);
        for (int i = 0; i < 500; ++i) {
            QCOMPARE(MotorPageClicks::cell(table(), i, 1), QString::number(FakeMotorAnalyser::traceValue("U,1", i), 'f', 3));
            QCOMPARE(points.value(i), cell(table(), i, 1));
        }
        // Y-adaptive ended the retrieval: the row's value range is the curve's; the time axis,
        // and the strip with it, spans the retrieved trace.
        bool found = false;
        QCOMPARE(chart()->axisRect(0)->axis(QCPAxis::atRight)->range(), curve->getValueRange(found));
        QCOMPARE(chart()->axisRect(0)->axis(QCPAxis::atBottom)->range(), QCPRange(0, 499));
        QCOMPARE(panel()->widget_axis->xAxis->range(), QCPRange(0, 499));

        drop("I,A");
        checkCurveShowsColumnRows(chart()->graph(1), 14, 500);
        panel()->widget_axis->xAxis->setRange(0, 499);
        click("Zoom window");
        checkReadout({"U,1", "I,A"}, {1, 14});
        click("Zoom window");

        // A shorter retrieval: the curves fill the whole time axis again, a longer one likewise.
        for (int n : {200, 3000}) {
            fake.length = n;
            QTest::mouseClick(page->findChild<QPushButton*>("CallWave"), Qt::LeftButton);
            QCOMPARE(boxes.texts, QStringList());
            QCOMPARE(MotorCurvePoints(chart()->graph(0)).count(), n);
            QCOMPARE(MotorCurvePoints(chart()->graph(1)).count(), n);
            for (int row = 0; row < 2; ++row)
                QCOMPARE(chart()->axisRect(row)->axis(QCPAxis::atBottom)->range(), QCPRange(0, n - 1));
            QCOMPARE(panel()->widget_axis->xAxis->range(), QCPRange(0, n - 1));
        }
    }

    // A channel dragged over the data table is taken there as anywhere on the panel, also once the
    // range table has been shown beside it.
    void dragsAreTakenOverTheDataTable()
    {
        makePage();
        fillTable(*page, 50);
        drop("U,1");
        click("Zoom window");
        QVERIFY(panel()->ABdata->isVisible());
        std::unique_ptr<QMimeData> mime(DataSourceMime::mimeDataFor(channel("I,1")));
        for (bool rangeShown : {true, false}) {
            if (!rangeShown)
                click("Zoom window");
            QCOMPARE(panel()->ABdata->isVisible(), rangeShown);
            // Where the pointer is over the data table: the first widget under it that takes
            // drops is the panel.
            const QPoint at = table()->mapTo(panel(), table()->rect().center());
            QVERIFY(!table()->acceptDrops());
            QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(panel(), &enter);
            QVERIFY(enter.isAccepted());
            QDragMoveEvent move(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(panel(), &move);
            QVERIFY(move.isAccepted());
        }
        QDropEvent over(QPointF(table()->mapTo(panel(), table()->rect().center())), Qt::CopyAction, mime.get(),
                        Qt::LeftButton, Qt::NoModifier);
        static_cast<QObject*>(panel())->event(&over);
        QCOMPARE(chart()->graphCount(), 2);
        QCOMPARE(chart()->graph(1)->name(), QStringLiteral("I,1"));
        checkCurveShowsColumn(chart()->graph(1), 2);
    }

    void dropTextsMakeCurvesAsTheySay_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("curves");
        QTest::addColumn<int>("column"); // -1: no points
        QTest::addColumn<QColor>("colour");
        QTest::newRow("channel") << "U,3  5 ffff0000" << 1 << 5 << QColor(255, 0, 0);
        QTest::newRow("three fields") << "U,3  5" << 0 << 0 << QColor();
        QTest::newRow("column no number: the time column") << "T  x ff00ff00" << 1 << 0 << QColor(0, 255, 0);
        QTest::newRow("column past the table, colour no number") << "W  99 zz" << 1 << -1 << QColor(0, 0, 0);
    }

    void dropTextsMakeCurvesAsTheySay()
    {
        QFETCH(QString, source);
        QFETCH(int, curves);
        QFETCH(int, column);
        QFETCH(QColor, colour);
        makePage();
        fillTable(*page, 20);
        QMimeData plain;
        plain.setText(source);
        dropMime(&plain);
        QCOMPARE(chart()->graphCount(), 0);

        QMimeData mime;
        mime.setData(DataSourceMime::kMimeType, DataSourceMime::encode(source));
        dropMime(&mime);
        QCOMPARE(chart()->graphCount(), curves);
        if (curves == 0)
            return;
        const QCPGraph* graph = chart()->graph(0);
        QCOMPARE(graph->pen().color().rgba(), colour.rgba());
        if (column < 0)
            QCOMPARE(graph->dataCount(), 0);
        else
            checkCurveShowsColumn(graph, column);
    }

    void aSixthCurveGivesEachRowItsOwnHeight()
    {
        makePage();
        fillTable(*page, 10);
        const QStringList names{"U,1", "I,1", "U,2", "I,2", "U,3"};
        for (const QString& name : names)
            drop(name);
        QCOMPARE(panel()->plotQh->height(), int(panel()->layoutWidget1->height() * 0.87));
        drop("I,3");
        QCOMPARE(panel()->plotQh->height(), 6 * 150);
    }

    void aChosenColourIsKeptOpaqueForLaterCurves()
    {
        makePage();
        fillTable(*page, 10);
        drop("U,2");
        const QColor before = chart()->graph(0)->pen().color();
        auto* tree = page->findChild<DragTreeWidget*>("paramTree");
        QTreeWidgetItem* item = channel("U,2");

        QString title;
        whenModal<QColorDialog>([&title](QColorDialog* dialog) {
            title = dialog->windowTitle();
            dialog->setCurrentColor(QColor(10, 20, 30, 128));
            dialog->accept();
        });
        PageTestSupport::doubleClickItem(tree, item);
        QCOMPARE(title, QStringLiteral("Please select the curve color"));
        QCOMPARE(item->foreground(0).color().rgba(), QColor(10, 20, 30, 128).rgba());
        QCOMPARE(item->whatsThis(0), QStringLiteral("3 ff0a141e"));
        QCOMPARE(chart()->graph(0)->pen().color(), before);
        drop("U,2");
        QCOMPARE(chart()->graph(1)->pen().color().rgba(), QColor(10, 20, 30).rgba());
    }

    void comparedCurvesShareTheirPointsAndOutliveTheChart()
    {
        makePage();
        fillTable(*page, 30);
        drop("U,1");
        drop("I,1");
        QCustomPlot* compare = panel()->plotM;

        selectCurve("I,1");
        QVERIFY(chart()->graph(1)->selected());
        chooseInChartMenu(QStringLiteral("Add to Comparison Area"));
        QCOMPARE(panel()->tabpg->currentIndex(), 1);
        chooseInChartMenu(QStringLiteral("Add to Comparison Area (Right Axis)"));
        QCOMPARE(compare->graphCount(), 2);
        QCPAxisRect* rect = compare->axisRect(0);
        QCOMPARE(rect->axisCount(QCPAxis::atLeft), 2);
        QCOMPARE(rect->axisCount(QCPAxis::atRight), 2);
        QCPAxis* left = rect->axis(QCPAxis::atLeft, 1);
        QCOMPARE(compare->graph(0)->valueAxis(), left);
        QCOMPARE(compare->graph(1)->valueAxis(), rect->axis(QCPAxis::atRight, 1));
        QCOMPARE(left->label(), QStringLiteral("I,1"));
        QCOMPARE(left->labelColor(), chart()->graph(1)->pen().color());
        QCOMPARE(compare->graph(0)->pen(), chart()->graph(1)->pen());

        // A new retrieval refills the chart's curves, and the copies show it; "Clear curve" leaves them.
        fillTable(*page, 30, 7);
        page->refreshGraphs();
        checkCurveShowsColumn(chart()->graph(0), 1);
        checkCurveShowsColumn(chart()->graph(1), 2);
        for (int i = 0; i < 30; ++i)
            QCOMPARE(compare->graph(0)->data()->at(i)->value, cell(table(), i, 2));
        click("Clear curve");
        QCOMPARE(chart()->graphCount(), 0);
        QCOMPARE(panel()->plotQh->rowCount(), 0);
        QCOMPARE(compare->graph(1)->dataCount(), 30);
        QCOMPARE(compare->graph(1)->data()->at(3)->value, cell(table(), 3, 2));

        // The next drop is a first curve again: the strip follows it.
        drop("U,3");
        QCOMPARE(panel()->widget_axis->xAxis->range(), QCPRange(0, 29));
        panel()->widget_axis->xAxis->setRange(2, 9);
        QCOMPARE(chart()->axisRect(0)->axis(QCPAxis::atBottom)->range(), QCPRange(2, 9));
    }

    void aClickOnACopyLetsDragAndWheelActOnItsAxis()
    {
        makePage();
        fillTable(*page, 30);
        drop("U,1");
        drop("U,2");
        selectCurve("U,1");
        chooseInChartMenu(QStringLiteral("Add to Comparison Area"));
        selectCurve("U,2");
        chooseInChartMenu(QStringLiteral("Add to Comparison Area (Right Axis)"));
        QCustomPlot* compare = panel()->plotM;
        compare->replot();
        QCPAxisRect* rect = compare->axisRect(0);

        // A point of the second copy clear of the first copy and of the time axis.
        QCPGraph* copy = compare->graph(1);
        const auto pixelOf = [](const QCPGraph* graph, int row) {
            const double key = graph->data()->at(row)->key;
            const double value = graph->data()->at(row)->value;
            return QPoint(int(graph->keyAxis()->coordToPixel(key)), int(graph->valueAxis()->coordToPixel(value)));
        };
        QPoint on;
        for (int row = 3; row < 27 && on.isNull(); ++row) {
            const QPoint p = pixelOf(copy, row);
            const int margin = rect->height() / 5;
            const bool inMiddle = p.y() > rect->top() + margin && p.y() < rect->bottom() - margin;
            if (inMiddle && std::abs(pixelOf(compare->graph(0), row).y() - p.y()) > 20)
                on = p;
        }
        QVERIFY(!on.isNull());
        QTest::mouseClick(compare, Qt::LeftButton, Qt::NoModifier, on);
        QCOMPARE(rect->rangeDragAxes(Qt::Horizontal), QList<QCPAxis*>{compare->xAxis});
        QCOMPARE(rect->rangeDragAxes(Qt::Vertical), QList<QCPAxis*>{copy->valueAxis()});
        QCOMPARE(rect->rangeZoomAxes(Qt::Vertical), QList<QCPAxis*>{copy->valueAxis()});
        QVERIFY(copy->valueAxis()->selectedParts().testFlag(QCPAxis::spTickLabels));

        // Empty space: every axis again.
        QPoint empty;
        for (int x = rect->left() + 30; x < rect->right() - 30 && empty.isNull(); x += 10) {
            const QPoint p(x, rect->top() + 20);
            if (compare->graph(0)->selectTest(p, false) > 15 && copy->selectTest(p, false) > 15)
                empty = p;
        }
        QVERIFY(!empty.isNull());
        QTest::mouseClick(compare, Qt::LeftButton, Qt::NoModifier, empty);
        QCOMPARE(rect->rangeDragAxes(Qt::Vertical).size(), rect->axes(QCPAxis::atLeft | QCPAxis::atRight).size());
    }

    void theBandReadsTheTableAtItsEdges_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::newRow("whole recording") << 0.0 << 199.0;
        QTest::newRow("left edge before the first sample") << -300.0 << 100.0;
        QTest::newRow("right edge past the last sample") << 120.0 << 400.0;
        QTest::newRow("few samples") << 10.0 << 14.0;
    }

    // A trace far longer than the chart is wide is drawn from the table's samples: the drawn points
    // are so many as the chart's width asks for, each a sample at its own row, and every pixel
    // column shows the smallest and the largest sample that falls on it. Zoomed in, the samples
    // themselves; the band's read-out gives the table's values all along.
    void aLongTraceIsDrawnFromItsSamples()
    {
        constexpr int rows = 200000;
        makePage();
        // A table as long as a wave record's.
        MotorTraceTable& data = page->engine()->retrieval()->table();
        data.setShape(data.columnCount(), rows);
        fillTable(*page, rows);
        drop("U,1");
        drop("I,4");
        chart()->replot();
        QCPGraph* curve = chart()->graph(0);
        QCPAxis* key = curve->keyAxis();
        QCOMPARE(key->range(), QCPRange(0, rows - 1));
        const auto sample = [](int row) { return MotorTraceTable::shownValue(sampleValue(row, 1)); };

        const QCPGraphDataContainer& drawn = *curve->data();
        QVERIFY2(drawn.size() < rows / 10, qPrintable(QString::number(drawn.size())));
        for (auto point = drawn.constBegin(); point != drawn.constEnd(); ++point) {
            QCOMPARE(point->key, std::round(point->key));
            QCOMPARE(point->value, sample(int(point->key)));
        }
        // Each pixel column: the samples' extremes among the drawn points of that column, widened
        // by a column at each side (a slice may straddle a column's edge).
        const int left = int(key->coordToPixel(0));
        const int right = int(key->coordToPixel(rows - 1));
        for (int x = left + 1; x < right - 1; x += 7) {
            const int from = int(std::ceil(key->pixelToCoord(x)));
            const int to = int(std::ceil(key->pixelToCoord(x + 1)));
            const int width = to - from;
            double low = sample(from);
            double high = low;
            for (int r = from; r < to; ++r) {
                low = std::min(low, sample(r));
                high = std::max(high, sample(r));
            }
            double drawnLow = std::numeric_limits<double>::infinity();
            double drawnHigh = -drawnLow;
            for (auto p = drawn.findBegin(from - width, false); p != drawn.constEnd() && p->key < to + width; ++p) {
                drawnLow = std::min(drawnLow, p->value);
                drawnHigh = std::max(drawnHigh, p->value);
            }
            QVERIFY2(drawnLow <= low && drawnHigh >= high, qPrintable(QStringLiteral("pixel %1").arg(x)));
        }

        panel()->widget_axis->xAxis->setRange(120000, 120040);
        chart()->replot();
        QCOMPARE(curve->data()->size(), 43);
        for (int i = 0; i < 43; ++i) {
            QCOMPARE(curve->data()->at(i)->key, double(119999 + i));
            QCOMPARE(curve->data()->at(i)->value, sample(119999 + i));
        }
        click("Zoom window");
        checkReadout({"U,1", "I,4"}, {1, 8});
        panel()->widget_axis->xAxis->setRange(0, rows - 1);
        chart()->replot();
        click("Zoom window");
        click("Zoom window");
        checkReadout({"U,1", "I,4"}, {1, 8});
    }

    void theBandReadsTheTableAtItsEdges()
    {
        QFETCH(double, lower);
        QFETCH(double, upper);
        makePage();
        fillTable(*page, 200);
        drop("U,1");
        drop("I,4");
        panel()->widget_axis->xAxis->setRange(lower, upper);
        QVERIFY(action("Export out curve")->isVisible());

        click("Zoom window");
        QCPHighSelectRange* band = panel()->plotQh->selectRange();
        QVERIFY(band->visible());
        QVERIFY(band->startLabel->visible());
        QVERIFY(!band->widthLabel->visible());
        QVERIFY(action("Export out data")->isVisible());
        QVERIFY(!action("Export out curve")->isVisible());
        QTableWidget* ab = panel()->ABdata;
        QCOMPARE(ab->horizontalHeaderItem(3)->text(), QString(QChar(0x0394)));
        checkReadout({"U,1", "I,4"}, {1, 8});

        // The user drags the band to the right; the read-out follows it.
        QCustomPlot* plot = chart();
        const double before = band->leftKey;
        const QPointF grip((band->leftPixel + band->rightPixel) / 2, plot->height() / 2.0);
        mouse(plot, QEvent::MouseMove, grip);
        mouse(plot, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        mouse(plot, QEvent::MouseMove, grip + QPointF(30, 0), Qt::NoButton, Qt::LeftButton);
        mouse(plot, QEvent::MouseMove, grip + QPointF(61, 0), Qt::NoButton, Qt::LeftButton);
        mouse(plot, QEvent::MouseButtonRelease, grip + QPointF(61, 0), Qt::LeftButton, Qt::NoButton);
        QVERIFY(band->leftKey > before);
        checkReadout({"U,1", "I,4"}, {1, 8});

        click("Zoom window");
        QVERIFY(!band->visible());
        QVERIFY(!ab->isVisible());
        QVERIFY(!action("Export out data")->isVisible());
        QVERIFY(action("Export out curve")->isVisible());
        click("Zoom window");
        checkReadout({"U,1", "I,4"}, {1, 8});
    }

    // "Export out curve" lays the chart out at the picture's size only for the picture: the band
    // that "Zoom window" then places is drawn where its keys are, and its labels, the read-out and
    // "Export out data" name the same rows.
    void aPictureExportLeavesTheBandOnItsKeys()
    {
        makePage();
        fillTable(*page, 200);
        drop("U,1");
        drop("I,4");
        panel()->widget_axis->xAxis->setRange(0, 199);
        QCustomPlot* plot = chart();
        QCPAxis* key = plot->axisRect(0)->axis(QCPAxis::atBottom);
        const QRect onScreen = plot->axisRect(0)->rect();
        MessageBoxCatcher boxes;
        click("Export out curve");
        QCOMPARE(boxes.titles, QStringList{"Export out curve"});
        const QString picture = boxes.texts.at(0).chopped(int(QStringLiteral(" Export succeeded!").size()));
        QCOMPARE(QImage(picture).size(), QSize(1920, 1080));
        QCOMPARE(plot->axisRect(0)->rect(), onScreen);

        click("Zoom window");
        const QCPHighSelectRange* band = panel()->plotQh->selectRange();
        QVERIFY(band->visible());
        QVERIFY(qAbs(key->coordToPixel(band->leftKey) - band->leftPixel) < 1.0);
        QVERIFY(qAbs(key->coordToPixel(band->rightKey) - band->rightPixel) < 1.0);
        QVERIFY(band->leftPixel > onScreen.left() && band->rightPixel < onScreen.right());
        checkReadout({"U,1", "I,4"}, {1, 8});

        boxes.titles.clear();
        boxes.texts.clear();
        click("Export out data");
        QCOMPARE(boxes.titles, QStringList{"Export Csv"});
        QFile data(boxes.texts.at(0).chopped(int(QStringLiteral(" Export succeeded!").size())));
        QVERIFY(data.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(data.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // From the last row at or before the band to the first at or after it (row i at key i).
        const int first = int(std::floor(band->leftKey));
        const int last = int(std::ceil(band->rightKey));
        QCOMPARE(lines.size(), 1 + last - first + 1);
        QCOMPARE(lines.at(1).section(QLatin1Char(','), 0, 0), MotorPageClicks::cell(table(), first, 0));
        QCOMPARE(lines.last().section(QLatin1Char(','), 0, 0), MotorPageClicks::cell(table(), last, 0));
    }

    void theComparisonFollowsTheBandAndClearingClosesIt()
    {
        makePage();
        fillTable(*page, 100);
        // Without a curve the tool does nothing.
        click("Zoom window");
        QVERIFY(!panel()->plotQh->selectRange()->visible());
        QVERIFY(!action("Export out data")->isVisible());

        drop("U,1");
        selectCurve("U,1");
        chooseInChartMenu(QStringLiteral("Add to Comparison Area"));
        click("Zoom window");
        const QCPHighSelectRange* band = panel()->plotQh->selectRange();
        QCOMPARE(panel()->plotM->xAxis->range(), QCPRange(band->leftKey, band->rightKey));

        click("Clear curve");
        QVERIFY(!band->visible());
        QVERIFY(!panel()->ABdata->isVisible());
        QVERIFY(action("Export out curve")->isVisible());
        QVERIFY(!band->startLabel);
    }

    void theViewToolsScaleTimeAndValues()
    {
        makePage();
        fillTable(*page, 50);
        drop("U,1");
        drop("I,6");
        QCPAxis* strip = panel()->widget_axis->xAxis;
        const QCPRange time = strip->range();

        click("X-zoom out");
        click("X-zoom in");
        QCOMPARE(strip->range().center(), time.center());
        QCOMPARE(strip->range().size(), time.size() * 0.96);
        QCOMPARE(chart()->axisRect(0)->axis(QCPAxis::atBottom)->range(), strip->range());
        QCOMPARE(chart()->axisRect(1)->axis(QCPAxis::atBottom)->range(), strip->range());

        QList<QCPRange> values;
        for (int row = 0; row < 2; ++row)
            values << chart()->axisRect(row)->axis(QCPAxis::atRight)->range();
        click("Y-zoom out");
        for (int row = 0; row < 2; ++row) {
            const QCPRange now = chart()->axisRect(row)->axis(QCPAxis::atRight)->range();
            QCOMPARE(now.size(), values.at(row).size() * 0.8);
            QCOMPARE(now.center(), values.at(row).center());
        }
        click("Y-zoom in");
        click("Y-zoom in");
        QVERIFY(chart()->axisRect(0)->axis(QCPAxis::atRight)->range().size() > values.at(0).size());

        // Y-adaptive fits every row to its curve again; the time range stays.
        const QCPRange narrowed = strip->range();
        click("Y-adaptive");
        for (int row = 0; row < 2; ++row) {
            bool found = false;
            const QCPRange data = chart()->graph(row)->getValueRange(found);
            QCOMPARE(chart()->axisRect(row)->axis(QCPAxis::atRight)->range(), data);
        }
        QCOMPARE(strip->range(), narrowed);
    }

    // A row's time text as the cursor writes it.
    void theCursorWritesATimeTextOnItsLines_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("shown");
        QTest::newRow("seconds") << " 1.250 " << "1.250";
        QTest::newRow("date, time and ms") << " 2024-05-01 12:30:45 120 " << "2024-05-01\n12:30:45.120";
        QTest::newRow("four words") << "a b c d" << "a\nb.c";
        QTest::newRow("two words") << "12:30:45 120" << "12:30:45\n120";
        QTest::newRow("none") << QString() << "";
    }

    void theCursorWritesATimeTextOnItsLines()
    {
        QFETCH(QString, time);
        QFETCH(QString, shown);
        QCOMPARE(MotorChart::cursorText(time), shown);
    }

    void theCursorShowsTheTimeOfTheRowUnderThePointer_data()
    {
        QTest::addColumn<double>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("in row 4") << 4.99 << "1.250";
        QTest::newRow("at row 4") << 4.0 << "1.250";
        QTest::newRow("left of the first row") << -0.3 << "";
        QTest::newRow("past the last row") << 305.0 << "";
    }

    void theCursorShowsTheTimeOfTheRowUnderThePointer()
    {
        QFETCH(double, key);
        QFETCH(QString, shown);
        showOneCurveOverKeys(-2, 12);
        // Row 4 at 1.25 s.
        fillTable(*page, 300, 0, 0.3125);
        if (key > 12)
            panel()->widget_axis->xAxis->setRange(290, 310);

        // The pointer stands on whole pixels: on the one next to the key inside the key's row (a
        // row's start falls between two pixels as the chart's width has it).
        QPointF at = chartPointAt(key);
        at.setX(std::floor(key) == key ? std::ceil(at.x()) : std::floor(at.x()));
        mouse(chart(), QEvent::MouseMove, at);
        QVERIFY(panel()->cursorText);
        QCOMPARE(panel()->cursorText->text(), shown);
        QCOMPARE(panel()->cursorText->color(), QColor(Qt::green));
        QCOMPARE(panel()->cursorLine->pen().color(), QColor(Qt::green));
        QCOMPARE(panel()->cursorLine->end->parentAnchor(), panel()->cursorText->top);
        if (!shown.isEmpty())
            QCOMPARE(table()->verticalScrollBar()->sliderPosition(), 4);
    }

    void aDoubleClickFixesAMarkThatItsMenuClears()
    {
        showOneCurveOverKeys(0, 20);
        QCustomPlot* strip = panel()->widget_axis;
        const int before = strip->itemCount();

        const QPointF at = chartPointAt(6.5);
        mouse(chart(), QEvent::MouseMove, at);
        mouse(chart(), QEvent::MouseButtonDblClick, at, Qt::RightButton, Qt::RightButton);
        QCOMPARE(strip->itemCount(), before + 2);
        auto* mark = qobject_cast<QCPItemText*>(strip->item(before));
        QVERIFY(mark);
        QCOMPARE(mark->text(), MotorPageClicks::cell(table(), 6, 0));
        QCOMPARE(mark->color(), QColor(Qt::yellow));
        QCOMPARE(mark->position->key(),
                 double(float(chart()->axisRect(0)->axis(QCPAxis::atBottom)->pixelToCoord(std::round(at.x())))));

        // The cursor moves away; a right click on the mark offers to clear it.
        mouse(chart(), QEvent::MouseMove, chartPointAt(15));
        strip->replot();
        const QPointF onMark = mark->position->pixelPosition();
        QTest::mouseClick(strip, Qt::RightButton, Qt::NoModifier, onMark.toPoint());
        auto* menu = panel()->findChild<QMenu*>();
        QVERIFY(menu);
        QCOMPARE(menu->actions().value(0)->text(), QStringLiteral("Clear this mark"));
        menu->actions().value(0)->trigger();
        QVERIFY(!mark->visible());
        QVERIFY(!strip->item(before + 1)->visible());
        QVERIFY(panel()->cursorText->visible());
    }

    void clearAllMarkTakesTheHiddenCursorAndMarksAndChecksCursor()
    {
        showOneCurveOverKeys(0, 20);
        QCustomPlot* strip = panel()->widget_axis;
        const QPointF at = chartPointAt(3.5);
        mouse(chart(), QEvent::MouseMove, at);
        QTest::mouseClick(panel()->chkTrack, Qt::LeftButton, {}, QPoint(5, panel()->chkTrack->height() / 2));
        QVERIFY(!panel()->cursorText->visible());

        // The hidden cursor's text is still fixed as a visible mark.
        mouse(chart(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        auto* mark = qobject_cast<QCPItemText*>(strip->item(strip->itemCount() - 2));
        QVERIFY(mark && mark->visible());
        QCOMPARE(mark->text(), MotorPageClicks::cell(table(), 3, 0));

        strip->replot();
        QTest::mouseClick(strip, Qt::RightButton, Qt::NoModifier, mark->position->pixelPosition().toPoint());
        auto* menu = panel()->findChild<QMenu*>();
        QVERIFY(menu);
        QCOMPARE(menu->actions().value(1)->text(), QStringLiteral("Clear all mark"));
        menu->actions().value(1)->trigger();
        QCOMPARE(strip->itemCount(), 0);
        QVERIFY(!panel()->cursorText);
        QVERIFY(panel()->chkTrack->isChecked());

        mouse(chart(), QEvent::MouseMove, chartPointAt(8.2));
        QVERIFY(panel()->cursorText && panel()->cursorText->visible());
        QCOMPARE(panel()->cursorText->text(), MotorPageClicks::cell(table(), 8, 0));
        QCOMPARE(strip->itemCount(), 2);
    }
};

QTEST_MAIN(TstTransientCurves)
#include "tst_TransientCurves.moc"
