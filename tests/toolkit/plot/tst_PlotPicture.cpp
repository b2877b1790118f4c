/*
 * Takes a picture of a plot in three ways, as a PNG file, as a pixmap and as a report object, each
 * for a plain plot and for the plot inside a stacked chart, which makes six rows. Each row records
 * the axis rectangle and one pixel-to-key value after the first layout, takes the picture at
 * another size, and compares both again. Stacked rows go on to place a band, which converts pixels
 * on the same axis.
 */
#include "toolkit/plot/PlotPicture.h"
#include "toolkit/plot/QCPDocumentObject.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"

#include <QTemporaryDir>
#include <QtTest>

// A picture of a plot is drawn at its own size; the plot on screen keeps its layout, so pixels
// turn into the same keys before and after, as a band placed right after an export needs.
class TstPlotPicture : public QObject
{
    Q_OBJECT
private slots:
    void takingAPictureLeavesTheLayout_data();
    void takingAPictureLeavesTheLayout();
};

void TstPlotPicture::takingAPictureLeavesTheLayout_data()
{
    QTest::addColumn<bool>("stacked");
    QTest::addColumn<QString>("picture");
    for (const QString& picture : {"file", "pixmap", "report"}) {
        QTest::addRow("plot, %s", qPrintable(picture)) << false << picture;
        QTest::addRow("stacked chart, %s", qPrintable(picture)) << true << picture;
    }
}

void TstPlotPicture::takingAPictureLeavesTheLayout()
{
    QFETCH(bool, stacked);
    QFETCH(QString, picture);
    QCPHighChart chart;
    QCustomPlot plain;
    // Window and plot differ in the stacked case: the chart is the widget that is sized and shown,
    // while the axis belongs to the plot it holds.
    QWidget* shown = stacked ? static_cast<QWidget*>(&chart) : &plain;
    QCustomPlot* plot = stacked ? chart.plot() : &plain;
    if (stacked) {
        chart.appendRow(true);
        chart.appendRow(true);
    }
    shown->resize(700, 400);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCPAxis* key = plot->axisRect(0)->axis(QCPAxis::atBottom);
    key->setRange(0, 10);
    // The replot lays the plot out at 700 by 400; a reference read earlier could come from an
    // older layout and differ for reasons unrelated to the picture.
    plot->replot();
    const QRect before = plot->axisRect(0)->rect();
    const double keyAt300 = key->pixelToCoord(300);

    QTemporaryDir dir;
    if (picture == QLatin1String("file")) {
        const QString path = dir.filePath(QStringLiteral("plot.png"));
        QVERIFY(PlotPicture::savePng(plot, path));
        QCOMPARE(QImage(path).size(), QSize(1920, 1080));
    } else if (picture == QLatin1String("pixmap")) {
        QCOMPARE(PlotPicture::toPixmap(plot, 1500, 900).size(), QSize(1500, 900));
    } else {
        // A report's chart, drawn into the document at the page's width.
        const QTextCharFormat format = QCPDocumentObject::makePlotFormat(plot, 600, 300);
        QCOMPARE(format.property(QCPDocumentObject::AreaPropertyId).toRect(), QRect(0, 0, 600, 300));
    }
    QCOMPARE(plot->axisRect(0)->rect(), before);
    QCOMPARE(key->pixelToCoord(300), keyAt300);
    if (stacked) {
        QCPHighSelectRange* band = chart.selectRange();
        band->setVisible(true);
        band->setPixelRange(200, 400);
        QCOMPARE(band->leftKey, key->pixelToCoord(200));
        QCOMPARE(band->rightKey, key->pixelToCoord(400));
    }
}

QTEST_MAIN(TstPlotPicture)
#include "tst_PlotPicture.moc"
