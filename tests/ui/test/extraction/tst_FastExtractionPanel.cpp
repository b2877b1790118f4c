#include "tests/ui/test/extraction/ExtractionPageFixture.h"

#include "platform/Registry.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/widgets/DataSourceMime.h"
#include "ui/test/extraction/ExtractionCurveList.h"
#include "ui/test/extraction/FastExtraction.h"
#include "ui/test/extraction/FastExtractiondrop.h"
#include "ui/test/extraction/session/ExtractionParameters.h"

#include <QAction>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

// The dip-extraction page's plot panel and curve list on the chart its demonstration prepares
// (twelve channel curves, then one row per derived curve): rows shown and hidden with their
// curves, their heights, "Y-Reset", the value ranges, dropped curves, the drop filter, the range
// views and the marks.
class TstFastExtractionPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void checkBoxesShowAndHideCurvesAndRows();
    void rowHeightsFollowTheZoomButtons_data();
    void rowHeightsFollowTheZoomButtons();
    void resetGivesEveryCurveARow();
    void valueRangesFitTheCurvesInView();
    void droppedCurvesBecomeRows();
    void dropsOverTheTimeTableAreRefused();
    void rangeViewsListTheShownDerivedCurves();
    void marksAtZeroStayAndCanBeDragged();
};

namespace {
QCPAxisRect* row(ExtractionPageFixture& f, int index)
{
    return f.chart()->axisRect(index);
}

void fill(QCPGraph* graph, const QList<double>& values)
{
    graph->data()->clear();
    for (int i = 0; i < values.size(); ++i)
        graph->addData(i * 64.0, values.at(i));
}
}

void TstFastExtractionPanel::init()
{
    Registry::remove(QStringLiteral("FastExtraction"));
    QFile::remove(QStringLiteral("config/fast.xml"));
    ExtractionParameters::nominalFrequency = 50;
}

void TstFastExtractionPanel::checkBoxesShowAndHideCurvesAndRows()
{
    ExtractionPageFixture f;
    FastExtraction* page = f.makePage();
    f.trigger("Demo");
    QCOMPARE(f.chart()->graphCount(), 38);
    QCOMPARE(f.page->plotPanel()->plotQh->rowCount(), 28); // two channel rows, 26 curve rows
    QVERIFY(f.curve("Urms1")->visible());
    QVERIFY(!f.curve("Urms2")->visible());

    // Unticking "RMS" unticks its curves, hides them and every row of theirs.
    f.clickCheckBox(f.item("RMS"));
    QCOMPARE(f.item("Urms1")->checkState(0), Qt::Unchecked);
    QVERIFY(!f.curve("Urms1")->visible());
    for (int r = 2; r < 28; ++r) {
        QVERIFY(!row(f, r)->visible());
        QCOMPARE(row(f, r)->maximumSize().height(), 0);
    }
    QCOMPARE(f.page->plotPanel()->plotQh->height(), 0);

    // One curve ticked again: its row at its height; a row below 50 pixels counts 50.
    row(f, 4)->setProperty("height", 30);
    f.clickCheckBox(f.item("Urms2"));
    QVERIFY(row(f, 4)->visible());
    QCOMPARE(f.page->plotPanel()->plotQh->height(), 50);
    f.clickCheckBox(f.item("Urms1"));
    QCOMPARE(f.page->plotPanel()->plotQh->height(), 50 + 130);

    // While a record is being made or read nothing follows the check boxes, not even the group.
    page->curves()->idle = false;
    f.clickCheckBox(f.item("RMS"));
    QCOMPARE(f.item("RMS")->checkState(0), Qt::Checked);
    QCOMPARE(f.item("Urms3")->checkState(0), Qt::Unchecked);
    QVERIFY(f.curve("Urms2")->visible());
}

void TstFastExtractionPanel::rowHeightsFollowTheZoomButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("expected");
    QTest::newRow("Y-zoom in 100") << "Y-zoom in" << 100.0 << 90.25;
    QTest::newRow("Y-zoom in 21") << "Y-zoom in" << 21.0 << 20.0;
    QTest::newRow("Y-zoom in 20") << "Y-zoom in" << 20.0 << 20.0;
    QTest::newRow("Y-zoom out 100") << "Y-zoom out" << 100.0 << 105.0;
}

void TstFastExtractionPanel::rowHeightsFollowTheZoomButtons()
{
    QFETCH(QString, button);
    QFETCH(double, height);
    QFETCH(double, expected);
    ExtractionPageFixture f;
    f.makePage();
    f.trigger("Demo");
    row(f, 2)->setProperty("height", height);
    f.trigger(button);
    for (int r = 2; r < 28; ++r)
        QCOMPARE(row(f, r)->property("height").toDouble(), expected);
    // Urms1, Irms1, P1 and Iq1 are shown.
    QCOMPARE(row(f, 2)->maximumSize().height(), int(expected));
    QCOMPARE(f.page->plotPanel()->plotQh->height(), int(4 * expected));
}

void TstFastExtractionPanel::resetGivesEveryCurveARow()
{
    ExtractionPageFixture f;
    f.makePage();
    f.trigger("Demo");
    FastExtractiondrop* panel = f.page->plotPanel();
    // Curves moved around rows by hand come back one to a row.
    QCPGraph* irms1 = f.curve("Irms1");
    irms1->setValueAxis(row(f, 2)->axis(QCPAxis::atRight));
    irms1->setKeyAxis(row(f, 2)->axis(QCPAxis::atBottom));
    QTest::mouseClick(panel->btnReallocate, Qt::LeftButton);
    QCOMPARE(panel->plotQh->rowCount(), 28);
    for (int k = 12; k < 38; ++k) {
        QCOMPARE(f.chart()->graph(k)->valueAxis()->axisRect(), row(f, k - 10));
        QCOMPARE(row(f, k - 10)->axis(QCPAxis::atRight)->numberFormat(), QStringLiteral("f"));
        QCOMPARE(row(f, k - 10)->property("height").toInt(), 130);
    }
    // A hidden curve keeps its row, hidden and without height.
    QVERIFY(!row(f, 4)->visible());
    QCOMPARE(row(f, 4)->maximumSize().height(), 0);
    QCOMPARE(panel->plotQh->height(), 4 * 130);
}

void TstFastExtractionPanel::valueRangesFitTheCurvesInView()
{
    ExtractionPageFixture f;
    f.makePage();
    f.trigger("Demo");
    fill(f.curve("Urms1"), {5, 5, 5, 5});
    fill(f.curve("Irms1"), {0, 4, 10, 2});
    row(f, 0)->axis(QCPAxis::atBottom)->setRange(0, 192);
    f.trigger("XY-adaptive");
    QCOMPARE(f.curve("Urms1")->valueAxis()->range(), QCPRange(-1.2, 1.2));
    const QCPRange fitted = f.curve("Irms1")->valueAxis()->range();
    QVERIFY(qFuzzyCompare(fitted.lower, -1.0) && qFuzzyCompare(fitted.upper, 11.0));
    // Points outside the keys in view do not count.
    row(f, 0)->axis(QCPAxis::atBottom)->setRange(0, 64);
    f.trigger("XY-adaptive");
    const QCPRange narrow = f.curve("Irms1")->valueAxis()->range();
    QVERIFY(qFuzzyCompare(narrow.lower, -0.4) && qFuzzyCompare(narrow.upper, 4.4));
}

void TstFastExtractionPanel::droppedCurvesBecomeRows()
{
    ExtractionPageFixture f;
    FastExtraction* page = f.makePage();
    f.trigger("Demo");
    ExtractionCurveList* curves = page->curves();
    const int sources = curves->curveSources.size();
    // A curve of a name already on the chart is not added again.
    emit page->plotPanel()->seleGraph(QStringLiteral("Urms1  13 ffff0000 13"));
    QCOMPARE(f.chart()->graphCount(), 38);
    QCOMPARE(curves->curveSources.size(), sources);

    emit page->plotPanel()->seleGraph(QStringLiteral("Extra  40 ff00ff00 40"));
    QCOMPARE(f.chart()->graphCount(), 39);
    QCOMPARE(curves->curveSources.last(), QStringLiteral("40"));
    QCPGraph* extra = f.curve("Extra");
    QCOMPARE(extra->pen().color(), QColor(0, 255, 0));
    QVERIFY(extra->adaptiveSampling());
    QCOMPARE(page->plotPanel()->plotQh->height(), 29 * 150);
    // The derived curves are listed in "ABdata".
    QTableWidget* table = page->plotPanel()->ABdata;
    QCOMPARE(table->rowCount(), 1 + 39 - 12);
    QCOMPARE(table->item(27, 0)->text(), QStringLiteral("Extra"));
}

void TstFastExtractionPanel::dropsOverTheTimeTableAreRefused()
{
    ExtractionPageFixture f;
    FastExtraction* page = f.makePage();
    FastExtractiondrop* panel = page->plotPanel();
    QMimeData mime;
    mime.setData(DataSourceMime::kMimeType, QByteArray());
    const QPoint table(panel->ABdata->x() - 20, panel->tabpg->y() + 40);
    const QPoint chart(20, 20);
    for (const auto& [at, accepted] : {std::pair{table, false}, std::pair{chart, true}}) {
        // A drag enters the panel (every one is let in), then moves over it.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        move.setAccepted(false);
        QApplication::sendEvent(panel, &move);
        QCOMPARE(move.isAccepted(), accepted);
    }
}

void TstFastExtractionPanel::rangeViewsListTheShownDerivedCurves()
{
    ExtractionPageFixture f;
    FastExtraction* page = f.makePage();
    f.trigger("Demo");
    FastExtractiondrop* panel = page->plotPanel();
    QList<double> ramp;
    for (int i = 0; i < 100; ++i)
        ramp << i;
    for (const char* name : {"U1", "Urms1", "P1"})
        fill(f.curve(name), ramp);
    // Switched off, the range views change nothing.
    const int listed = panel->ABdata->rowCount();
    page->rangDis(false, 0, 6400);
    QCOMPARE(panel->ABdata->rowCount(), listed);
    // Times from the last points before 640 and 1280, and each curve's values at those times.
    page->rangDis(true, 640, 1280);
    QCOMPARE(panel->tablegrid->item(0, 1)->text(), QStringLiteral("45.000"));
    QCOMPARE(panel->tablegrid->item(0, 2)->text(), QStringLiteral("95.000"));
    QCOMPARE(panel->ABdata->rowCount(), 3); // Urms1 and P1: the shown curves holding points
    QCOMPARE(panel->ABdata->item(1, 0)->text(), QStringLiteral("Urms1"));
    QCOMPARE(panel->ABdata->item(2, 0)->text(), QStringLiteral("P1"));
    QCOMPARE(panel->ABdata->item(1, 1)->text(), QStringLiteral("9.000"));
    QCOMPARE(panel->ABdata->item(1, 2)->text(), QStringLiteral("19.000"));
    QCOMPARE(panel->ABdata->item(1, 3)->text(), QStringLiteral("10.000"));

    f.clickCheckBox(f.item("Urms1"));
    page->rangDis(true, 640, 1280);
    QCOMPARE(panel->ABdata->rowCount(), 2);
    QCOMPARE(panel->ABdata->item(1, 0)->text(), QStringLiteral("P1"));
}

void TstFastExtractionPanel::marksAtZeroStayAndCanBeDragged()
{
    ExtractionPageFixture f;
    FastExtraction* page = f.makePage();
    FastExtractiondrop* panel = page->plotPanel();
    QCustomPlot* zoom = panel->plotM;
    zoom->addGraph()->addData({0, 1000}, {0, 1});
    zoom->xAxis->setRange(0, 1000);
    panel->createZoomMarkItems(zoom);
    panel->updateZoomMarks(zoom, 0, 128, 512);
    QVERIFY(panel->labelT0->visible());
    QCOMPARE(panel->labelT0->text(), QStringLiteral("0.0\n  T0 ms"));
    QCOMPARE(panel->spanT01->text(), QStringLiteral("10.0"));
    zoom->replot();

    // T1 grabbed and moved to key 256: its label and both spans follow.
    const QPointF grab(zoom->xAxis->coordToPixel(128), 33);
    QMouseEvent press(QEvent::MouseButtonPress, grab, zoom->mapToGlobal(grab.toPoint()), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    panel->mouse_Press(&press);
    QVERIFY(panel->dragT1 && !panel->dragT0 && !panel->dragT2);
    const QPointF to(zoom->xAxis->coordToPixel(256), 33);
    QMouseEvent move(QEvent::MouseMove, to, zoom->mapToGlobal(to.toPoint()), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    panel->mouse_Move(&move);
    const double key = zoom->xAxis->pixelToCoord(std::round(to.x()));
    QCOMPARE(panel->labelT1->text(), QString::number(key * 0.078125, 'f', 1) + "\n  T1 ms");
    QCOMPARE(panel->spanT12->text(), QString::number((512 - key) * 0.078125, 'f', 1));
}

QTEST_MAIN(TstFastExtractionPanel)
#include "tst_FastExtractionPanel.moc"
