/*
 * Checks how the channel tree of the page drives its chart, on pages that are not asked to connect
 * or record. The tests build a page of their own, change tree entries or trigger an action, then
 * read the result back from the graphs, the axis rects or CurveColorStore. That store is a
 * singleton that outlives the pages, so it is emptied before each test. Graph numbers and tree
 * entries share one index: entry 12 belongs to graph 12.
 */
#include "toolkit/plot/CurveColorStore.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/lvrt/LVRTdrop.h"

#include <QAction>
#include <QtTest>

#include <cmath>

#include <memory>

// The channel tree of the LVRT page and the view operations on its chart.
class TestLvrtChartView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void channelEntriesCarryNumberAndColour();
    void sectionCheckReachesEveryChannel();
    void channelNameMapTakesTheVoltageEntries();
    void rowHeightZoom_data();
    void rowHeightZoom();

private:
    std::unique_ptr<LVRT> makePage()
    {
        QString ip = QStringLiteral("127.0.0.1");
        QString port = QStringLiteral("30000");
        return std::make_unique<LVRT>(QString(), ip, port, nullptr);
    }
};

// QtTest runs this before each test function and each data row. Without it, visibility saved by
// one test would still be in the store when the next page is built.
void TestLvrtChartView::init()
{
    CurveColorStore::instance().colors = QJsonObject();
    CurveColorStore::instance().visibility = QJsonObject();
}

void TestLvrtChartView::channelEntriesCarryNumberAndColour()
{
    auto page = makePage();
    const QList<QTreeWidgetItem*> entries = page->channelEntries();
    QCOMPARE(entries.size(), 36);
    QCOMPARE(entries.at(0)->text(0), QStringLiteral("U1"));
    QCOMPARE(entries.at(12)->text(0), QStringLiteral("Urms1"));
    QCOMPARE(entries.at(35)->text(0), QStringLiteral("Iq6"));
    for (int k = 0; k < 36; ++k) {
        // Three fields split by single spaces: number, colour, number. Both numbers count from 1,
        // so entry 0 carries 1 and entry 35 carries 36.
        const QStringList fields = entries.at(k)->data(0, Qt::WhatsThisRole).toString().split(' ');
        QCOMPARE(fields.size(), 3);
        QCOMPARE(fields.at(0).toInt(), k + 1);
        QCOMPARE(fields.at(2).toInt(), k + 1);
        // Colour: 8 lower-case hex digits with alpha ff, the text colour of the entry.
        QCOMPARE(fields.at(1).size(), 8);
        QVERIFY(fields.at(1).startsWith("ff"));
        QCOMPARE(fields.at(1), fields.at(1).toLower());
        QCOMPARE(QRgb(fields.at(1).toUInt(nullptr, 16)), entries.at(k)->foreground(0).color().rgba());
        // The golden-angle hues: k * 137.5 rounded, saturation 166, lightness 158.
        const QColor expected = QColor::fromHsl(int(std::lround(k * 137.5)) % 360, 166, 158);
        // For k = 3 the product 412.5 rounds away from zero to 413, which wraps to hue 53.
        QCOMPARE(entries.at(k)->foreground(0).color().rgb(), expected.rgb());
        // The first twelve start checked whatever their name; after them only names ending in 1
        // do, so Urms1 is checked and Iq6 is not.
        const bool checked = k < 12 || entries.at(k)->text(0).endsWith('1');
        QCOMPARE(entries.at(k)->checkState(0) == Qt::Checked, checked);
    }
}

void TestLvrtChartView::sectionCheckReachesEveryChannel()
{
    auto page = makePage();
    page->rebuildChartForRecording();
    page->m_chartReady = true;
    QCustomPlot* plot = page->m_drop->plotQh->plot();
    QTreeWidgetItem* rms = page->channelEntries().at(12)->parent();
    QCOMPARE(rms->text(0), QStringLiteral("RMS"));
    // The channels start out mixed, so unchecking first and checking afterwards takes all 24
    // through both states.
    rms->setCheckState(0, Qt::Unchecked);
    for (int g = 12; g < 36; ++g)
        QVERIFY(!plot->graph(g)->visible());
    rms->setCheckState(0, Qt::Checked);
    for (int g = 12; g < 36; ++g)
        QVERIFY(plot->graph(g)->visible());
    // Each channel's visibility went to the curve store under "LVRT".
    const QJsonObject saved = CurveColorStore::instance().visibility.value("LVRT").toObject();
    // Graphs 12 to 35 make 24 keys; the first twelve lie outside this section and add none.
    QCOMPARE(saved.size(), 24);
    QVERIFY(saved.value("Iq6").toBool());
}

void TestLvrtChartView::channelNameMapTakesTheVoltageEntries()
{
    auto page = makePage();
    const QList<QTreeWidgetItem*> entries = page->channelEntries();
    const QStringList names{"A", "B", "C", "D", "E", "F"};
    for (int c = 0; c < 6; ++c) {
        // The voltages sit on every second entry, 12 to 22. Alternate ones are unchecked to show
        // that the map takes them regardless of check state.
        entries.at(12 + 2 * c)->setText(0, names.at(c));
        entries.at(12 + 2 * c)->setCheckState(0, c % 2 ? Qt::Unchecked : Qt::Checked);
    }
    const QMap<int, QString> map = LVRT::channelNameOfGraph(page->m_channelTree, page->m_drop->plotQh->plot());
    // QMap returns its keys in ascending order, so the values line up with the names as assigned.
    QCOMPARE(map.keys(), (QList<int>{12, 14, 16, 18, 20, 22}));
    QCOMPARE(map.values(), names);
    QVERIFY(LVRT::channelNameOfGraph(nullptr, page->m_drop->plotQh->plot()).isEmpty());
}

// Zooming in takes two steps of 0.95, zooming out one of 1.05. The floor of 30 does not bound the
// end result: 32 goes through 30.4 to 28.88, while 31, whose first step would give 29.45, ends at
// 30.
void TestLvrtChartView::rowHeightZoom_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<bool>("zoomIn");
    QTest::addColumn<double>("to");
    QTest::newRow("in from 100") << 100.0 << true << 90.25;
    QTest::newRow("in from 32") << 32.0 << true << 32.0 * 0.95 * 0.95;
    QTest::newRow("in from 31") << 31.0 << true << 30.0;
    QTest::newRow("out from 100") << 100.0 << false << 105.0;
}

void TestLvrtChartView::rowHeightZoom()
{
    QFETCH(double, from);
    QFETCH(bool, zoomIn);
    QFETCH(double, to);
    auto page = makePage();
    page->rebuildChartForRecording();
    QCustomPlot* plot = page->m_drop->plotQh->plot();
    for (int row = 0; row < plot->axisRectCount(); ++row)
        plot->axisRect(row)->setProperty("height", from);
    QAction* action = nullptr;
    // The action is found by its tool tip, so rewording that text leaves the pointer null and
    // fails the check below.
    for (QAction* candidate : page->findChildren<QAction*>())
        if (candidate->toolTip() == (zoomIn ? QStringLiteral("Y-zoom in") : QStringLiteral("Y-zoom out")))
            action = candidate;
    QVERIFY(action);
    action->trigger();
    for (int row = 0; row < plot->axisRectCount(); ++row)
        QVERIFY(qFuzzyCompare(plot->axisRect(row)->property("height").toDouble(), to));
}

QTEST_MAIN(TestLvrtChartView)
#include "tst_LvrtChartView.moc"
