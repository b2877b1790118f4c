// The fast plot panels, both twins side by side: row heights ("Y-zoom out", "Y-zoom in"), the
// "Y-Reset" rebuild and the relayout after a channel went, the time cursor, where a drag may be
// dropped and what a drop gives, the comparison area; and, on the Z512 page browsing a store, a
// channel dragged from the tree onto the chart, and the band's value tables against the stored
// rows.
#include "tests/ui/test/fast/store/StoreFixture.h"
#include "Z512PageFixture.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/widgets/DataSourceMime.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/fast/FastChartView.h"
#include "ui/test/fast/FastPanel.h"
#include "ui/test/fast/FastSamplingdrop.h"
#include "ui/test/fast/ZeviR512.h"
#include "ui/test/fast/ZeviR512drop.h"
#include "ui/test/fast/store/SampleStoreFiles.h"

#include <QCheckBox>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// One of the twins with `graphs` curves as the pages lay them out: the channels in rows 0 and 1,
// every later curve in a row of its own, each row 150 pixels high.
struct Panel
{
    std::unique_ptr<TestPageDrop> widget;
    FastPanel* twin = nullptr;

    Panel(bool z512, int graphs)
    {
        if (z512) {
            auto* panel = new ZeviR512drop;
            twin = panel->twin();
            widget.reset(panel);
        } else {
            auto* panel = new FastSamplingdrop;
            twin = panel->twin();
            widget.reset(panel);
        }
        widget->resize(1200, 800);
        widget->show();
        QCPHighChart* chart = widget->plotQh;
        const int channels = twin->traits().channelGraphs;
        for (int g = 0; g < graphs; ++g) {
            QCPGraph* graph = nullptr;
            if (g < 2 || g >= channels) {
                chart->insertRow(chart->rowCount(), true);
                graph = chart->plot()->graph(chart->plot()->graphCount() - 1);
            } else {
                graph = chart->addGraph(g % 2);
            }
            graph->setName(QStringLiteral("g%1").arg(g));
            graph->setPen(QPen(QColor::fromHsv(g * 20 % 360, 255, 255)));
            for (int k = 0; k < 200; ++k)
                graph->addData(k, std::sin(k / 10.0 + g) * (g + 1));
        }
        for (QCPAxisRect* rect : chart->plot()->axisRects()) {
            rect->setProperty("height", 150.0);
            rect->setVisible(true);
        }
        chart->plot()->axisRect(0)->axis(QCPAxis::atBottom)->setRange(0, 200);
        chart->plot()->rescaleAxes();
        chart->plot()->replot();
    }
    QCustomPlot* plot() const { return widget->plotQh->plot(); }
};

QString cursorText(TestPageDrop* panel, bool z512)
{
    if (z512) {
        auto* p = static_cast<ZeviR512drop*>(panel);
        return p->cursorText ? p->cursorText->text() : QString();
    }
    return panel->readoutLabel ? panel->readoutLabel->text() : QString();
}

void moveOver(QCustomPlot* plot, QCPAxis* key, double at, TestPageDrop* panel, bool chart)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(key->coordToPixel(at), 20), plot->mapToGlobal(QPointF(0, 0)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    if (chart)
        panel->myMoveEvent(&move);
    else
        panel->myMoveEventA(&move);
}

// The stored rows' keys as a sorted list, and the lookup that gives the band's A and B: the row
// before a key (the last one below it, or the first).
struct StoredRows
{
    QList<qint64> keys;
    qsizetype before(double key) const
    {
        const auto it = std::lower_bound(keys.begin(), keys.end(), key, [](qint64 k, double v) { return double(k) < v; });
        return std::max<qsizetype>(0, (it - keys.begin()) - 1);
    }
};

QString f3(double v)
{
    return QString::number(v, 'f', 3);
}

} // namespace

class TestFastPlotPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void rowHeights_data()
    {
        QTest::addColumn<bool>("z512");
        QTest::addColumn<double>("from");
        QTest::addColumn<bool>("grow");
        QTest::addColumn<double>("to");
        for (const bool z512 : {true, false}) {
            const char* twin = z512 ? "Z512" : "fast";
            QTest::addRow("%s: grow from 150", twin) << z512 << 150.0 << true << 157.5;
            QTest::addRow("%s: shrink from 21 to the floor", twin) << z512 << 21.0 << false << 20.0;
            QTest::addRow("%s: shrink from 22 twice by 0.95", twin) << z512 << 22.0 << false << 19.855;
            QTest::addRow("%s: shrink from 150", twin) << z512 << 150.0 << false << 135.375;
        }
    }

    void rowHeights()
    {
        QFETCH(bool, z512);
        QFETCH(double, from);
        QFETCH(bool, grow);
        QFETCH(double, to);
        Panel panel(z512, panelGraphs(z512) + 3);
        QCPHighChart* chart = panel.widget->plotQh;
        for (QCPAxisRect* rect : panel.plot()->axisRects())
            rect->setProperty("height", from);
        // A hidden row gets the height too, but does not count in the chart's.
        panel.plot()->axisRect(3)->setVisible(false);
        grow ? panel.twin->growRows() : panel.twin->shrinkRows();
        for (QCPAxisRect* rect : panel.plot()->axisRects())
            QCOMPARE(rect->property("height").toDouble(), to);
        QCOMPARE(panel.plot()->axisRect(0)->maximumSize().height(), int(to));
        QCOMPARE(chart->height(), int(to * (chart->rowCount() - 1)));
    }

    void yResetGivesEveryLaterCurveARow_data()
    {
        QTest::addColumn<bool>("z512");
        QTest::addColumn<int>("graphs");
        QTest::newRow("Z512: ten curves") << true << 10;
        QTest::newRow("fast: fourteen curves") << false << 14;
    }

    void yResetGivesEveryLaterCurveARow()
    {
        QFETCH(bool, z512);
        QFETCH(int, graphs);
        Panel panel(z512, graphs);
        QCPHighChart* chart = panel.widget->plotQh;
        // A curve moved into row 0 by the user goes back to a row of its own.
        panel.plot()->graph(graphs - 1)->setKeyAxis(panel.plot()->axisRect(0)->axis(QCPAxis::atBottom));
        panel.plot()->graph(graphs - 1)->setValueAxis(panel.plot()->axisRect(0)->axis(QCPAxis::atRight));
        const int channels = panel.twin->traits().channelGraphs;
        panel.twin->btnReset->click();
        QCOMPARE(chart->rowCount(), 2 + graphs - channels);
        for (int g = channels; g < graphs; ++g)
            QCOMPARE(panel.plot()->graph(g)->keyAxis()->axisRect(), panel.plot()->axisRect(2 + g - channels));
        QCOMPARE(panel.plot()->graph(channels - 1)->keyAxis()->axisRect(), panel.plot()->axisRect(1));
        const int h = z512 ? panel.widget->layoutWidget1->height() / 2 : 150;
        for (QCPAxisRect* rect : panel.plot()->axisRects())
            QCOMPARE(rect->property("height").toDouble(), double(h));
        if (!z512)
            QCOMPARE(chart->height(), 600);
        // A row whose curves are all hidden collapses when a channel goes.
        panel.plot()->graph(channels)->setVisible(false);
        emit chart->title()->GraphDelete();
        QVERIFY(!panel.plot()->axisRect(2)->visible());
        QCOMPARE(chart->height(), 3 * qMax(50, h));
    }

    void cursorFollowsThePointer_data()
    {
        QTest::addColumn<bool>("z512");
        QTest::addColumn<int>("graphs");
        QTest::addColumn<bool>("overChart");
        QTest::addColumn<double>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("Z512: seven curves, over the chart") << true << 7 << true << 100.0 << QString();
        QTest::newRow("Z512: eight curves, over the chart") << true << 8 << true << 150.0 << "0.150s";
        QTest::newRow("Z512: over the strip, key 12345 ms") << true << 7 << false << 12345.0 << "12.345s";
        QTest::newRow("fast: eleven curves, over the chart") << false << 11 << true << 100.0 << QString();
        QTest::newRow("fast: twelve curves, key 12800") << false << 12 << true << 12800.0 << "1.000s";
        QTest::newRow("fast: over the strip, key 9600") << false << 1 << false << 9600.0 << "0.750s";
    }

    void cursorFollowsThePointer()
    {
        QFETCH(bool, z512);
        QFETCH(int, graphs);
        QFETCH(bool, overChart);
        QFETCH(double, key);
        QFETCH(QString, text);
        Panel panel(z512, graphs);
        QCPAxis* chartKey = panel.plot()->axisRect(0)->axis(QCPAxis::atBottom);
        chartKey->setRange(key - 100, key + 100);
        panel.widget->widget_axis->xAxis->setRange(key - 100, key + 100);
        moveOver(overChart ? panel.plot() : panel.widget->widget_axis,
                 overChart ? chartKey : panel.widget->widget_axis->xAxis, key, panel.widget.get(), overChart);
        QCOMPARE(cursorText(panel.widget.get(), z512), text);
    }

    void dropsGiveCurves_data()
    {
        QTest::addColumn<bool>("z512");
        QTest::newRow("Z512") << true;
        QTest::newRow("fast") << false;
    }

    void dropsGiveCurves()
    {
        QFETCH(bool, z512);
        Panel panel(z512, 2);
        QSignalSpy chosen(panel.widget.get(), &TestPageDrop::seleGraph);
        QMimeData mime;
        mime.setData(DataSourceMime::kMimeType, DataSourceMime::encode("Urms1  9 ff00ff00 9"));
        const QPoint overChart = panel.widget->plotQh->mapTo(panel.widget.get(), QPoint(300, 50));
        QDragEnterEvent enter(overChart, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel.widget.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(overChart, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel.widget.get(), &move);
        QVERIFY(move.isAccepted());
        QDropEvent drop(overChart, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel.widget.get(), &drop);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toString(), QStringLiteral("Urms1  9 ff00ff00 9"));

        // With the tab area shown, the tabs left of ABdata take no drop; other data nothing.
        panel.widget->tabpg->show();
        QTRY_VERIFY(panel.twin->ABdata->x() > 0);
        const QPoint overTabs = panel.widget->tabpg->mapTo(panel.widget.get(), QPoint(5, 30));
        QDragMoveEvent refused(overTabs, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel.widget.get(), &refused);
        QVERIFY(!refused.isAccepted());
        QMimeData text;
        text.setText("Urms1");
        QDropEvent other(overChart, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel.widget.get(), &other);
        QCOMPARE(chosen.size(), 1);
    }

    void comparisonAreaLaysCurvesOverEachOther()
    {
        Panel panel(true, 10);
        auto* z512 = static_cast<ZeviR512drop*>(panel.widget.get());
        QCustomPlot* plot = panel.plot();
        for (int g : {0, 9})
            plot->graph(g)->setSelection(QCPDataSelection(plot->graph(g)->data()->dataRange()));
        z512->addSelectedToComparison();
        QCustomPlot* zoom = z512->plotM;
        QCOMPARE(zoom->graphCount(), 2);
        // Each curve on a left axis of its own, the points shared with the chart's curve.
        QCOMPARE(zoom->axisRect(0)->axes(QCPAxis::atLeft).size(), 3);
        QCOMPARE(zoom->graph(0)->valueAxis(), zoom->axisRect(0)->axis(QCPAxis::atLeft, 1));
        QCOMPARE(zoom->graph(1)->valueAxis(), zoom->axisRect(0)->axis(QCPAxis::atLeft, 2));
        QCOMPARE(zoom->graph(1)->data().data(), plot->graph(9)->data().data());
        QVERIFY(z512->tabpg->isVisible());
        QCOMPARE(z512->tabpg->currentIndex(), 1);
        QVERIFY(plot->selectedGraphs().isEmpty());
        z512->plotQh->setFixedHeight(2 * 150 + 150);
        z512->splitter->setSizes({350, 450});
        QTRY_VERIFY(zoom->height() > 300);
        zoom->xAxis->setRange(0, 200);
        zoom->replot();
        QVERIFY(z512->grab().save(QStringLiteral("comparison-area.png")));

        // Points added to the chart's curve show there too; clearing keeps the default axes.
        plot->graph(9)->addData(200, 1);
        QCOMPARE(zoom->graph(1)->dataCount(), 201);
        z512->clearComparison();
        QCOMPARE(zoom->graphCount(), 0);
        QCOMPARE(zoom->axisRect(0)->axes(QCPAxis::atLeft).size(), 1);
        QCOMPARE(zoom->axisRect(0)->axes(QCPAxis::atRight).size(), 1);
        // Copying with nothing selected still brings the tab area up on "Zoom".
        z512->tabpg->hide();
        z512->addSelectedToComparison();
        QVERIFY(z512->tabpg->isVisible());
        QCOMPARE(zoom->graphCount(), 0);
    }

    void fastContextMenuOffersTheComparisonArea()
    {
        Panel panel(false, 13);
        QCustomPlot* plot = panel.plot();
        const auto menuActions = [&] {
            panel.widget->contextMenuRequest(QPoint(100, 100));
            QMenu* menu = panel.widget->findChildren<QMenu*>().value(0);
            QStringList texts;
            if (menu) {
                for (QAction* a : menu->actions())
                    texts << a->text();
                menu->close();
                delete menu;
            }
            return texts;
        };
        QCOMPARE(menuActions(), QStringList());
        plot->graph(12)->setSelection(QCPDataSelection(plot->graph(12)->data()->dataRange()));
        QCOMPARE(menuActions(), (QStringList{"Add to Comparison Area", "Add to Comparison Area (Right Axis)"}));
        panel.widget->addCompareR();
        QCOMPARE(panel.widget->plotM->graphCount(), 1);
        QCOMPARE(panel.widget->plotM->graph(0)->valueAxis()->axisType(), QCPAxis::atRight);
    }

    // On the Z512 page browsing a store: a channel dragged from the tree onto the chart becomes a
    // curve again after it went, and the band's tables hold the stored values at its edges.
    void channelDraggedFromTheTreeOntoTheChart()
    {
        Z512PageFixture fx;
        ZeviR512* page = fx.makePage();
        QVERIFY(fx.waitForGraphs());
        QCustomPlot* plot = page->plotPanel->plotQh->plot();
        // The user deletes Urms2's curve from the channel column, then drags Urms2 back.
        plot->removeGraph(8 + 19);
        QCOMPARE(plot->graphCount(), 119);
        QTreeWidgetItem* urms2 = fx.item("Urms2");
        std::unique_ptr<QMimeData> mime(DataSourceMime::mimeDataFor(urms2));
        const QPoint at = page->plotPanel->plotQh->mapTo(page->plotPanel, QPoint(400, 60));
        QDragEnterEvent enter(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page->plotPanel, &enter);
        QDragMoveEvent move(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page->plotPanel, &move);
        QVERIFY(enter.isAccepted() && move.isAccepted());
        QDropEvent drop(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page->plotPanel, &drop);
        QCOMPARE(plot->graphCount(), 120);
        QCOMPARE(plot->graph(119)->name(), QStringLiteral("Urms2"));
        QCOMPARE(plot->graph(119)->pen().color().rgb(), urms2->foreground(0).color().rgb());
        QCOMPARE(plot->graph(119)->keyAxis()->axisRect(), plot->axisRect(plot->axisRectCount() - 1));
        // A channel whose curve is there adds nothing.
        QApplication::sendEvent(page->plotPanel, &drop);
        QCOMPARE(plot->graphCount(), 120);
    }

    void bandTablesHoldTheStoredValues_data()
    {
        QTest::addColumn<double>("viewLower");
        QTest::addColumn<double>("viewUpper");
        QTest::addColumn<double>("moveTo");  // band moved (left edge at this fraction), -1: not moved
        QTest::newRow("the whole store") << 0.0 << 3000.0 << -1.0;
        QTest::newRow("a few hundred keys") << 1200.0 << 1500.0 << -1.0;
        QTest::newRow("band moved to the left") << 1200.0 << 1500.0 << 0.05;
        QTest::newRow("band over the end of the rows") << 2900.0 << 3100.0 << 0.8;
    }

    void bandTablesHoldTheStoredValues()
    {
        QFETCH(double, viewLower);
        QFETCH(double, viewUpper);
        QFETCH(double, moveTo);
        // A stored Z512 recording: keys 0 … 2999 with known values, RMS quantities 3 and 17.
        const QString store = QDir::current().filePath("ZeviR512band.db");
        QFile::remove(store);
        QVERIFY(SampleStoreFiles::prepareZ512Store(store));
        StoreFixture::insertRows(store, 0, 2999, StoreFixture::z512Row);
        QVERIFY(StoreFixture::exec(store, "INSERT INTO rms_points (x, y) VALUES (0, '3,17')"));
        for (int x = 99; x < 3000; x += 100)
            QVERIFY(StoreFixture::exec(store, QStringLiteral("INSERT INTO rms_points (x, y) VALUES (%1, 't,%2,%3,')")
                                                  .arg(x).arg(f3(x * 0.5)).arg(f3(x * -0.25))));

        Z512PageFixture fx;
        ZeviR512* page = fx.makePage();
        QVERIFY(fx.waitForGraphs());
        page->openSampleFile(store);
        QCustomPlot* plot = page->plotPanel->plotQh->plot();
        QTRY_COMPARE_WITH_TIMEOUT(plot->graph(0)->dataCount(), 51, 10000);
        page->chartView()->keyAxis()->setRange(viewLower, viewUpper);
        QTRY_VERIFY_WITH_TIMEOUT(plot->graph(0)->dataCount() > 51 && page->stateLabel->text().isEmpty(), 10000);

        StoredRows rows;
        for (const StoreFixture::Row& row : StoreFixture::readRows(store))
            rows.keys << row.x;
        // Curves held in memory are what the loader read of the stored rows: check that first.
        for (int i = 0; i < plot->graph(2)->dataCount(); i += 97) {
            const auto point = plot->graph(2)->data()->at(i);
            QCOMPARE(point->value, StoreFixture::value(2, qint64(point->key)));
        }
        fx.trigger("Zoom window");
        QCPHighSelectRange* band = page->selectBand;
        if (moveTo >= 0) {
            const double w = page->plotPanel->plotQh->width();
            band->setPixelRange(w * moveTo, w * moveTo + w * 0.2);
        }
        // The loaded keys: the range held around the view.
        const QCPGraph* first = plot->graph(0);
        StoredRows held;
        for (int i = 0; i < first->dataCount(); ++i)
            held.keys << qint64(first->data()->at(i)->key);
        // Every curve's values at the keys A and B that the time row shows.
        const qint64 a = held.keys.at(held.before(band->leftKey));
        const qint64 b = held.keys.at(held.before(band->rightKey));
        QTableWidget* table = page->plotPanel->tablegrid;
        QCOMPARE(table->item(0, 1)->text(), f3(a));
        QCOMPARE(table->item(0, 2)->text(), f3(b));
        QCOMPARE(table->item(0, 3)->text(), f3(b - a));
        QCOMPARE(table->rowCount(), 9);
        for (int c = 0; c < 8; ++c) {
            const double from = StoreFixture::value(c, a);
            const double to = StoreFixture::value(c, b);
            QCOMPARE(table->item(c + 1, 0)->text(), QStringLiteral("U1,I1,U2,I2,U3,I3,U4,I4").split(',').at(c));
            QCOMPARE(table->item(c + 1, 1)->text(), f3(from));
            QCOMPARE(table->item(c + 1, 2)->text(), f3(to));
            QCOMPARE(table->item(c + 1, 3)->text(), f3(to - from));
        }
        // The RMS table: the shown RMS curves from graph 12 on that hold points (quantity 17,
        // graph 25; quantity 3 is graph 11).
        QTableWidget* rms = page->plotPanel->ABdata;
        QCOMPARE(rms->rowCount(), 2);
        QCOMPARE(rms->item(1, 0)->text(), QStringLiteral("PF1"));
        QCOMPARE(rms->item(0, 3)->text(), f3(b - a));
        QCOMPARE(page->stateLabel->text(), QString());
    }

private:
    static int panelGraphs(bool z512) { return z512 ? 8 : 12; }
};

QTEST_MAIN(TestFastPlotPanel)
#include "tst_FastPlotPanel.moc"
