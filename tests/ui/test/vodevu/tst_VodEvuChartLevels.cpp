#include "tests/support/SyntheticRecording.h"
#include "tests/ui/test/shared/BoxAnswerer.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/vodevu/VodEvu.h"
#include "ui/test/vodevu/VodEvudrop.h"

#include <QDir>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

// The fault recorder's chart over an imported recording: the level of the recording it draws as
// the user zooms the time strip with the mouse wheel (full rate up to 20 s on screen, level 1 up
// to 500 s, level 2 beyond, each with at most a minimum and a maximum per pixel column), and the
// rows after Y-Reset.
class TestVodEvuChartLevels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void levelPerZoomWidth_data();
    void levelPerZoomWidth();
    void yResetGivesEveryCurveItsRow();

private:
    std::unique_ptr<BoxAnswerer> m_boxes;
    std::unique_ptr<VodEvu> m_page;
};

namespace {

constexpr qint64 RecordedSamples = 25LL * 12800;

double shownSamples(const VodEvu& page)
{
    return page.plotPanel->widget_axis->xAxis->range().size();
}

// One notch of the wheel over the middle of the time strip; in zooms in.
void wheel(VodEvu& page, bool in)
{
    QCustomPlot* strip = page.plotPanel->widget_axis;
    const QPointF at(strip->axisRect()->center());
    QWheelEvent event(at, strip->mapToGlobal(at), QPoint(), QPoint(0, in ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(strip, &event);
}

} // namespace

void TestVodEvuChartLevels::initTestCase()
{
    m_boxes = std::make_unique<BoxAnswerer>();
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("levels.h5"));
    QFile::remove(path);
    SyntheticRecording recording;
    QVERIFY(recording.writeFile(path, RecordedSamples));

    QString ip = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("1");
    m_page = std::make_unique<VodEvu>(QStringLiteral("t"), ip, port);
    m_page->resize(1920, 1080);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_page->importFile(path);
    QTRY_VERIFY_WITH_TIMEOUT(m_page->hasData, 20000);
    QCOMPARE(shownSamples(*m_page), double(m_page->liveSamples));
}

void TestVodEvuChartLevels::cleanupTestCase()
{
    m_page.reset();
    m_boxes.reset();
}

void TestVodEvuChartLevels::levelPerZoomWidth_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("level");
    // The wheel leaves the window between 85 % of the width asked for and the width itself.
    QTest::newRow("1 s") << 1.0 << 0;
    QTest::newRow("19 s") << 19.0 << 0;
    QTest::newRow("25 s") << 25.0 << 1;
    QTest::newRow("1 min") << 60.0 << 1;
    QTest::newRow("8 min") << 480.0 << 1;
    QTest::newRow("10 min") << 600.0 << 2;
    QTest::newRow("whole hour") << 3600.0 << 2;
}

void TestVodEvuChartLevels::levelPerZoomWidth()
{
    QFETCH(double, seconds);
    QFETCH(int, level);
    VodEvu& page = *m_page;
    const double target = seconds * 12800;
    while (shownSamples(page) <= target)
        wheel(page, false);
    while (shownSamples(page) > target)
        wheel(page, true);
    QVERIFY(shownSamples(page) > 0.8 * target);
    QVERIFY(page.viewLevelFlag);
    QTRY_VERIFY(!page.viewLevelFlag); // the chart redrew for the new width

    QCOMPARE(page.viewLevel, level);
    QCustomPlot* plot = page.plotPanel->plotQh->plot();
    const QCPRange shown = plot->xAxis->range();
    QCOMPARE(shown.size(), shownSamples(page));
    const int pixels = qMax(800, plot->geometry().width());
    for (int g : {0, 1, 12}) {
        const int points = plot->graph(g)->dataCount();
        QVERIFY2(points > 10 && points <= 2 * pixels + 4,
                 qPrintable(QStringLiteral("graph %1: %2 points on %3 px").arg(g).arg(points).arg(pixels)));
        // Every point lies in the window on screen or on the recording.
        QVERIFY(plot->graph(g)->data()->constBegin()->key >= qMax(0.0, shown.lower) - 1280);
        QVERIFY((plot->graph(g)->data()->constEnd() - 1)->key <= qMin(shown.upper, double(RecordedSamples)) + 1280);
    }
}

// Rows made taller with the toolbar's "Y-zoom out", then Y-Reset: the waveforms share rows 0 and 1,
// every further curve has a row of its own, each shown row 150 px tall.
void TestVodEvuChartLevels::yResetGivesEveryCurveItsRow()
{
    VodEvu& page = *m_page;
    QAction* taller = nullptr;
    for (QAction* action : page.findChildren<QAction*>())
        if (action->toolTip() == QStringLiteral("Y-zoom out"))
            taller = action;
    QVERIFY(taller);
    taller->trigger();
    taller->trigger();
    QCustomPlot* plot = page.plotPanel->plotQh->plot();
    QVERIFY(plot->axisRect(0)->maximumSize().height() > 150);

    page.plotPanel->btnReset->click();
    QCOMPARE(page.plotPanel->plotQh->rowCount(), 2 + plot->graphCount() - 12);
    for (int g = 0; g < plot->graphCount(); ++g)
        QCOMPARE(plot->graph(g)->keyAxis()->axisRect(), plot->axisRect(g < 12 ? g % 2 : g - 10));
    int shown = 0;
    for (int row = 0; row < page.plotPanel->plotQh->rowCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        if (!rect->visible())
            continue;
        ++shown;
        QCOMPARE(rect->maximumSize().height(), 150);
    }
    QVERIFY(shown >= 3);
    QCOMPARE(page.plotPanel->plotQh->height(), 150 * shown);
}

QTEST_MAIN(TestVodEvuChartLevels)
#include "tst_VodEvuChartLevels.moc"
