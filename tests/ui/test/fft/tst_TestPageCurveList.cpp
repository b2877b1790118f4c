/*
 * Runs a whole FFT page, built by FftPageFixture, through the actions a user has: dropping items
 * on the panel, ticking and recolouring tree entries, and triggering tool bar actions. Tests that
 * need samples first import a generated sine record, which gives the chart twelve graphs
 * alternating voltage and current, voltages in row 0 and currents in row 1. Others drop encoded
 * text onto an empty chart. Results are read back from the chart's graphs and axes, the tree items
 * and the value table. Page tests build their own fixture, so no page state passes between them,
 * but steps inside one test build on each other.
 */
#include "tests/support/TestPaths.h"
#include "tests/ui/test/fft/FftPageFixture.h"
#include "tests/ui/test/shared/PageTestSupport.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/ChannelBar.h"
#include "toolkit/widgets/DataSourceMime.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/shared/session/DerivedCurve.h"
#include "ui/test/fft/fftTest.h"
#include "ui/test/fft/fftTestdrop.h"

#include <QAction>
#include <QColorDialog>
#include <QMimeData>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

// The curve list of the test pages, on the FFT test page: curves from dropped items (channels and
// curves computed from them), the check boxes and colours of the tree, the value table of the
// selection band and the zoom actions of the tool bar.
class TstTestPageCurveList : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this slot once, ahead of the tests. A slot ending in _data is not a test itself;
    // it supplies the rows for the slot whose name it extends.
    void initTestCase();
    void windowIsOnePeriod_data();
    void windowIsOnePeriod();
    void derivedCurves_data();
    void derivedCurves();
    void droppedCurveIsAddedOnceAndLinksTheStrip();
    void chartHeightFollowsTheRows();
    void checkBoxesShowAndHideCurvesAndRows();
    void colourChosenForACurve();
    void zoomWindowFillsTheValueTable();
    void zoomActions();

private:
    // Kept out of the slots section, since QtTest would otherwise try to treat it as a test.
    bool importSine(FftPageFixture& f, qint64 firstKey, qint64 count);
};

namespace {
// Channel c at sample k: a sine of one 256-sample period (50 Hz), amplitude and phase by channel.
double sine(int c, qint64 k)
{
    // Amplitudes run from 10 for channel 0 to 65 for channel 11, and channel 3 swings around 2
    // instead of zero, from -23 to 27. The phase step matters to the derived curves: with channels
    // 1 and 2 in phase, the mean of |a*b| would equal the product of their RMS values, and the
    // expected curve for number 33 would be zero throughout.
    return (10.0 + 5 * c) * std::sin(2 * M_PI * k / 256.0 + 0.4 * c) + (c == 3 ? 2.0 : 0.0);
}

// The text is a name, two spaces, a number, an ARGB colour in hex and the number again, as in "U1
// 1 ffff0000 1". The event is sent through a QObject pointer because event() is public there but
// protected in QWidget. Delivery is synchronous, so the mime data on the stack outlives its use.
void dropSource(fftTest* page, const QString& text)
{
    QMimeData mime;
    mime.setData(DataSourceMime::kMimeType, DataSourceMime::encode(text));
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Straight to the panel: the application routes drops only to the target of a running drag.
    static_cast<QObject*>(page->plotPanel())->event(&drop);
}

// The search is recursive, so the nesting of the tree does not matter. An unknown name gives null,
// because value(0) on an empty list returns the default.
QTreeWidgetItem* channelItem(fftTest* page, const QString& name)
{
    auto* tree = page->findChild<DragTreeWidget*>("curveTree");
    const QList<QTreeWidgetItem*> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

// The index is a position in the graph's data, not a key: in a record that starts at key 40, index
// 0 holds key 40.
double valueAt(QCPGraph* graph, int index)
{
    return graph->data()->at(index)->value;
}
}

void TstTestPageCurveList::initTestCase()
{
    // The colour test finds the dialog as the active modal widget and operates it through
    // QColorDialog's own functions, so Qt has to draw the dialog itself.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

// A false result means the import failed. Callers wrap the call in QVERIFY, since their later
// graph indexes assume the twelve channels are present.
bool TstTestPageCurveList::importSine(FftPageFixture& f, qint64 firstKey, qint64 count)
{
    const QString path = TestPaths::freshDir(QStringLiteral("records")) + QStringLiteral("/fftTestSine.csv");
    return f.importRecord(path, firstKey, count, sine);
}

void TstTestPageCurveList::windowIsOnePeriod_data()
{
    QTest::addColumn<double>("reference");
    QTest::addColumn<int>("window");
    QTest::addColumn<double>("referenceAfter");
    QTest::newRow("50 Hz") << 50.0 << 256 << 50.0;
    // 256 samples at 50 Hz mean 12800 samples a second. At 60 Hz a period is 12800 / 60 = 213.3
    // samples, and the window is the next whole number, 214.
    QTest::newRow("60 Hz") << 60.0 << 214 << 60.0;
    // A reference of zero or below has no period, so it is replaced by 50 and the window follows
    // from that.
    QTest::newRow("zero") << 0.0 << 256 << 50.0;
    QTest::newRow("negative") << -3.0 << 256 << 50.0;
    // 12800 / 5000 is only 2.56 samples. Here the window falls back to 256 while the reference
    // keeps its value, unlike in the two rows above.
    QTest::newRow("too short a window") << 5000.0 << 256 << 5000.0;
}

// windowLength reports a replaced reference through its argument, so the fetched local is compared
// again after the call. The order of the two comparisons therefore matters.
void TstTestPageCurveList::windowIsOnePeriod()
{
    QFETCH(double, reference);
    QFETCH(int, window);
    QFETCH(double, referenceAfter);
    QCOMPARE(DerivedCurve::windowLength(reference), window);
    QCOMPARE(reference, referenceAfter);
}

void TstTestPageCurveList::derivedCurves_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<qint64>("firstKey");
    QTest::newRow("RMS of U1") << 13 << qint64(0);
    QTest::newRow("RMS of I6") << 24 << qint64(0);
    QTest::newRow("U1 I1 product, record from key 40") << 25 << qint64(40);
    QTest::newRow("reactive part of I1 over U2, from key 40") << 33 << qint64(40);
    QTest::newRow("beyond the formulas") << 40 << qint64(0);
}

// The number in the dropped text selects the formula: 13 to 24 is the RMS of one channel, 25 to 31
// combines two neighbouring channels by their product, 32 to 37 relates that product to their RMS
// values, and from 38 on the curve is zero. The expected values are summed from the samples held
// by the chart, so any rounding during import affects both sides alike.
void TstTestPageCurveList::derivedCurves()
{
    QFETCH(int, number);
    QFETCH(qint64, firstKey);
    FftPageFixture f;
    fftTest* page = f.makePage();
    QVERIFY(importSine(f, firstKey, 1000));
    page->findChild<DragTreeWidget*>("curveTree")->setCurrentItem(nullptr);
    dropSource(page, QStringLiteral("D  %1 ff00aa00 13").arg(number));

    QCustomPlot* chart = f.chart()->plot();
    QCOMPARE(chart->graphCount(), 13);
    QCPGraph* derived = chart->graph(12);
    QCOMPARE(derived->name(), QStringLiteral("D"));
    QCOMPARE(derived->pen().color(), QColor(0x00aa00));
    // The twelve channels fill two rows and the derived curve gets a third of its own.
    QCOMPARE(f.chart()->rowCount(), 3);
    // The imported record ends at its last key; the curve covers the keys before it.
    QCOMPARE(derived->data()->size(), 999);
    const int window = 256;
    // Turns the number into the index of the first input graph: 24 gives 11 (I6), 25 gives 0 (U1)
    // and 33 gives 1 (I1). The second input is the next graph.
    const int a = number < 25 ? number - 13 : (number < 32 ? number - 25 : number - 32);
    QCPGraph* ga = chart->graph(qMin(a, 11));
    // Without the cap, number 24 would pick graph 12, the derived curve itself. The RMS branch
    // does not use this second input.
    QCPGraph* gb = chart->graph(qMin(a + 1, 11));
    for (int i = 0; i < 999; ++i) {
        QCOMPARE(derived->data()->at(i)->key, double(firstKey + i));
        const double got = valueAt(derived, i);
        if (number >= 38) {
            QCOMPARE(got, 0.0);
            continue;
        }
        // A value needs a full window behind it, so indexes 0 to 254 are NaN and index 255, which
        // sums samples 0 to 255, is the first real one.
        if (i < window - 1) {
            QVERIFY2(std::isnan(got), qPrintable(QString::number(i)));
            continue;
        }
        double sa = 0;
        double sb = 0;
        double sab = 0;
        for (int j = i - window + 1; j <= i; ++j) {
            sa += valueAt(ga, j) * valueAt(ga, j);
            sb += valueAt(gb, j) * valueAt(gb, j);
            sab += std::abs(valueAt(ga, j) * valueAt(gb, j));
        }
        double expected = std::sqrt(sa / window);
        // For inputs a and b over the window, the product curve is the root of the mean of |a*b|.
        // From 32 on it is (RMS a * RMS b - mean |a*b|) / RMS a.
        if (number >= 25 && number < 32)
            expected = std::sqrt(sab / window);
        else if (number >= 32)
            expected = (std::sqrt(sa / window) * std::sqrt(sb / window) - sab / window) / std::sqrt(sa / window);
        // The tolerance is absolute near zero and grows with the value: an expected 7.07 allows
        // about 8e-9.
        QVERIFY2(std::abs(got - expected) < 1e-9 * (1 + std::abs(expected)),
                 qPrintable(QStringLiteral("key %1: %2, expected %3").arg(firstKey + i).arg(got).arg(expected)));
    }
}

void TstTestPageCurveList::droppedCurveIsAddedOnceAndLinksTheStrip()
{
    FftPageFixture f;
    fftTest* page = f.makePage();
    dropSource(page, "U1  1 ffff0000 1");
    dropSource(page, "U1  1 ffff0000 1");
    QCustomPlot* chart = f.chart()->plot();
    QCOMPARE(chart->graphCount(), 1);
    QCOMPARE(f.chart()->rowCount(), 1);
    QCOMPARE(chart->graph(0)->pen().color(), QColor(Qt::red));

    // The first curve ties the chart's time axis and the strip's together, both ways.
    QCPAxis* key = chart->axisRect(0)->axis(QCPAxis::atBottom);
    QCPAxis* strip = page->plotPanel()->widget_axis->xAxis;
    // The two directions use different ranges, so the second check cannot pass on values left over
    // from the first.
    key->setRange(100, 900);
    QCOMPARE(strip->range(), QCPRange(100, 900));
    strip->setRange(300, 700);
    QCOMPARE(key->range(), QCPRange(300, 700));
    QCOMPARE(chart->axisRect(0)->axis(QCPAxis::atTop)->range(), QCPRange(300, 700));
}

void TstTestPageCurveList::chartHeightFollowsTheRows()
{
    FftPageFixture f;
    fftTest* page = f.makePage();
    const QStringList names = {"U1", "I1", "U2", "I2", "U3", "I3"};
    // One arg call fills both places of %2, giving for example "U2  3 ff0000ff 3". On the empty
    // chart each dropped channel takes a row of its own.
    for (int i = 0; i < 5; ++i)
        dropSource(page, QStringLiteral("%1  %2 ff0000ff %2").arg(names.at(i)).arg(i + 1));
    QCOMPARE(f.chart()->rowCount(), 5);
    QCOMPARE(f.chart()->height(), int(0.87 * page->plotPanel()->layoutWidget1->height()));
    dropSource(page, "I3  6 ff0000ff 6");
    // Up to the fifth row the chart takes a share of the panel's height; with the sixth it changes
    // to a fixed 900.
    QCOMPARE(f.chart()->height(), 900);
}

// A row and its title bar stay while at least one of the row's curves is shown, and come back as
// soon as one is checked again.
void TstTestPageCurveList::checkBoxesShowAndHideCurvesAndRows()
{
    FftPageFixture f;
    fftTest* page = f.makePage();
    // Before any record there is nothing to show or hide.
    channelItem(page, "U1")->setCheckState(0, Qt::Unchecked);
    QCOMPARE(f.chart()->plot()->graphCount(), 0);

    QVERIFY(importSine(f, 0, 1000));
    QCustomPlot* chart = f.chart()->plot();
    QVERIFY(channelItem(page, "U1")->checkState(0) == Qt::Checked); // the capture checks them all
    channelItem(page, "U1")->setCheckState(0, Qt::Unchecked);
    QVERIFY(!chart->graph(0)->visible());
    QVERIFY(chart->axisRect(0)->visible());
    // U1 is already unchecked, so these five are the rest of row 0. The current curves in row 1
    // are untouched.
    for (const char* name : {"U2", "U3", "U4", "U5", "U6"})
        channelItem(page, name)->setCheckState(0, Qt::Unchecked);
    QVERIFY(!chart->axisRect(0)->visible());
    // isVisibleTo asks about the bar relative to its title only, so the answer does not depend on
    // the window being on screen.
    QVERIFY(!f.chart()->title()->bar(0)->isVisibleTo(f.chart()->title()));
    QVERIFY(chart->axisRect(1)->visible());
    channelItem(page, "U3")->setCheckState(0, Qt::Checked);
    // U3 is graph 4, as the graphs run U1, I1, U2, I2, U3.
    QVERIFY(chart->graph(4)->visible());
    QVERIFY(chart->axisRect(0)->visible());
    QVERIFY(f.chart()->title()->bar(0)->isVisibleTo(f.chart()->title()));
}

void TstTestPageCurveList::colourChosenForACurve()
{
    FftPageFixture f;
    fftTest* page = f.makePage();
    QVERIFY(importSine(f, 0, 1000));
    QTreeWidgetItem* item = channelItem(page, "I2");
    auto* tree = page->findChild<DragTreeWidget*>("curveTree");
    auto* timer = new QTimer;
    timer->setInterval(20);
    // The double click below does not return until the modal dialog closes, so the dialog has to
    // be answered from inside its event loop. The timer is started beforehand and ticks every 20
    // ms until the dialog is up.
    QObject::connect(timer, &QTimer::timeout, [timer] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped first so that no further tick handles the dialog twice, and deleted later
        // because this code runs within the timer's own signal.
        timer->stop();
        timer->deleteLater();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Please select the curve color"));
        dialog->setCurrentColor(QColor(10, 20, 30, 128));
        dialog->accept();
    });
    timer->start();
    PageTestSupport::doubleClickItem(tree, item);
    // The chosen alpha of 128 is not kept: 10, 20, 30 is stored as ff0a141e. The number 4 on both
    // sides is unchanged, and I2 is graph 3, one less than its number.
    QCOMPARE(item->whatsThis(0), QStringLiteral("4 ff0a141e 4"));
    QCOMPARE(item->foreground(0).color().rgb(), QColor(10, 20, 30).rgb());
    QCOMPARE(f.chart()->plot()->graph(3)->pen().color().rgb(), QColor(10, 20, 30).rgb());
}

// The action works as a switch: with curves present, the first trigger shows the band and the next
// hides it. The trigger on the empty chart does not count, since the one after it still shows the
// band.
void TstTestPageCurveList::zoomWindowFillsTheValueTable()
{
    FftPageFixture f;
    fftTest* page = f.makePage();
    QTableWidget* table = page->plotPanel()->tablegrid;
    // On an empty chart only the time row's heading is written.
    f.trigger("Zoom window");
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Time(ms)"));
    QVERIFY(!f.chart()->selectRange()->visible());

    QVERIFY(importSine(f, 0, 1000));
    f.trigger("Zoom window");
    QCPHighSelectRange* band = f.chart()->selectRange();
    QVERIFY(band->visible());
    QVERIFY(f.action("Export out data")->isVisible());
    QVERIFY(!f.action("Export out curve")->isVisible());
    // One row for the time and one for each of the twelve channels.
    QCOMPARE(table->rowCount(), 13);
    QCustomPlot* chart = f.chart()->plot();
    // With its second argument true, findBegin steps back to the last sample below the key, so a
    // band edge at 100.4 gives key 100. The edge may lie between samples, but the table refers to
    // real ones.
    const auto startKey = [](QCPGraph* g, double key) { return g->data()->findBegin(key, true)->key; };
    const double a = startKey(chart->graph(0), band->leftKey);
    const double b = startKey(chart->graph(0), band->rightKey);
    QVERIFY(a > 0 && b > a);
    // One key lasts 1000 / 12800 = 0.078125 ms, so 256 keys read as 20.000.
    QCOMPARE(table->item(0, 1)->text(), QString::number(a * 0.078125, 'f', 3));
    QCOMPARE(table->item(0, 2)->text(), QString::number(b * 0.078125, 'f', 3));
    // The difference is taken before rounding; subtracting the two displayed texts could differ in
    // the last digit.
    QCOMPARE(table->item(0, 3)->text(), QString::number((b - a) * 0.078125, 'f', 3));
    QCOMPARE(band->widthLabel->text(), QString::number((b - a) * 0.078125, 'f', 1) + "ms");
    for (int c = 0; c < 12; ++c) {
        QCOMPARE(table->item(c + 1, 0)->text(), chart->graph(c)->name());
        // Each channel's values at the times A and B that the time row shows.
        const double from = chart->graph(c)->data()->findBegin(a, false)->value;
        const double to = chart->graph(c)->data()->findBegin(b, false)->value;
        // Since b is itself a sample key, the search without the step back has to land exactly on
        // it.
        QCOMPARE(chart->graph(c)->data()->findBegin(b, false)->key, b);
        QCOMPARE(table->item(c + 1, 1)->text(), QString::number(from, 'f', 3));
        QCOMPARE(table->item(c + 1, 2)->text(), QString::number(to, 'f', 3));
        QCOMPARE(table->item(c + 1, 3)->text(), QString::number(to - from, 'f', 3));
    }

    f.trigger("Zoom window");
    QVERIFY(!band->visible());
    QVERIFY(!f.action("Export out data")->isVisible());
    QVERIFY(f.action("Export out curve")->isVisible());
}

void TstTestPageCurveList::zoomActions()
{
    FftPageFixture f;
    fftTest* page = f.makePage();
    QVERIFY(importSine(f, 0, 1000));
    QCustomPlot* chart = f.chart()->plot();
    // Reads the axis anew at each call and returns a copy, so the saved ranges stay as they were
    // while the actions change the axis.
    const auto valueRange = [chart](int row) { return chart->axisRect(row)->axis(QCPAxis::atRight)->range(); };
    const QCPRange before0 = valueRange(0);
    const QCPRange before1 = valueRange(1);
    // This action moves both ends inwards by a tenth of the span and the next one moves them
    // outwards by a tenth of the current span, so the pair does not cancel out: 0 to 100 becomes
    // 10 to 90, then 2 to 98.
    f.trigger("Y-zoom out");
    QVERIFY(std::abs(valueRange(0).lower - (before0.lower + 0.1 * before0.size())) < 1e-9);
    QVERIFY(std::abs(valueRange(1).upper - (before1.upper - 0.1 * before1.size())) < 1e-9);
    const QCPRange narrowed = valueRange(0);
    f.trigger("Y-zoom in");
    QVERIFY(std::abs(valueRange(0).lower - (narrowed.lower - 0.1 * narrowed.size())) < 1e-9);

    QCPAxis* strip = page->plotPanel()->widget_axis->xAxis;
    strip->setRange(0, 1000);
    // On the time axis it is "zoom in" that narrows, the other way round from the value axis. 0 to
    // 1000 loses 100 at each end; the zoom out then adds a tenth of 800, giving 20 to 980.
    f.trigger("X-zoom in");
    QCOMPARE(strip->range(), QCPRange(100, 900));
    QCOMPARE(chart->axisRect(0)->axis(QCPAxis::atBottom)->range(), QCPRange(100, 900));
    f.trigger("X-zoom out");
    QCOMPARE(strip->range(), QCPRange(20, 980));

    // Fit: row 0's value axis spans the voltages seen between keys 20 and 980.
    f.trigger("Y-adaptive");
    double low = 1e300;
    double high = -1e300;
    // Even graphs are the voltages, the curves of row 0. Samples exactly at keys 20 and 980 count
    // as seen.
    for (int c = 0; c < 12; c += 2) {
        for (auto it = chart->graph(c)->data()->constBegin(); it != chart->graph(c)->data()->constEnd(); ++it) {
            if (it->key < 20 || it->key > 980)
                continue;
            low = std::min(low, it->value);
            high = std::max(high, it->value);
        }
    }
    QVERIFY(std::abs(valueRange(0).lower - low) < 1e-9);
    QVERIFY(std::abs(valueRange(0).upper - high) < 1e-9);
}

QTEST_MAIN(TstTestPageCurveList)
#include "tst_TestPageCurveList.moc"
