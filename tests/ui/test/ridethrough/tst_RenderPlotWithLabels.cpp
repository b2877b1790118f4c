/*
 * Renders small plots through renderPlotWithLabels and checks the picture's pixel size, the colour
 * of its text items and that the plot gets its own fonts and colours back. Colours are judged by
 * counting pixels within loose ranges, since text edges blend with the background.
 * scaledReportFont, the font scaling, is tested by itself for sizes in points and in pixels. A
 * last case covers a plot that has no axis rect.
 */
#include "toolkit/plot/renderPlotWithLabels.h"

#include <QtTest>
#include <qcustomplot.h>

namespace {

int countPixels(const QImage& image, const std::function<bool(QColor)>& match)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += match(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// The range accepts a strong green such as (0, 160, 0); white, black and grey fall outside because
// red and blue must both stay below 60.
bool isPrintGreen(QColor c)
{
    return c.red() < 60 && c.green() > 140 && c.blue() < 60;
}

// The mark's colour (255, 140, 0) lies inside the range, while an edge pixel blended half with
// white, about (255, 198, 128), does not count.
bool isOrange(QColor c)
{
    return c.red() > 220 && c.green() > 100 && c.green() < 190 && c.blue() < 60;
}

} // namespace

class TstRenderPlotWithLabels : public QObject
{
    Q_OBJECT

private slots:
    void pixmapSize_data();
    void pixmapSize();
    void fontScaling_data();
    void fontScaling();
    void textItemsPrintGreenAndComeBack();
    void plotWithoutAxisRects();
};

void TstRenderPlotWithLabels::pixmapSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QSize>("pixels");
    // The expected pixels are size times scale: 800 x 430 at 2 gives 1600 x 860.
    QTest::newRow("html report") << QSize(800, 430) << 2 << QSize(1600, 860);
    QTest::newRow("axis strip") << QSize(800, 50) << 5 << QSize(4000, 250);
    QTest::newRow("same density") << QSize(300, 200) << 1 << QSize(300, 200);
}

void TstRenderPlotWithLabels::pixmapSize()
{
    QFETCH(QSize, size);
    QFETCH(int, scale);
    QFETCH(QSize, pixels);
    QCustomPlot plot;
    // The widget's size differs from each requested size, so a picture taken at the widget's own
    // size would fail.
    plot.resize(400, 300);
    plot.addGraph()->setData({0, 1, 2}, {1, 3, 2});
    const QPixmap pixmap = renderPlotWithLabels(&plot, size, scale, 0.5);
    QCOMPARE(pixmap.size(), pixels);
}

// QFont holds its size either in points or in pixels and returns -1 for the unit not in use. The
// -1 columns therefore also check that scaling keeps the font's unit.
void TstRenderPlotWithLabels::fontScaling_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<int>("pixelSize");
    QFont points;
    points.setPointSizeF(10);
    QFont pixels15;
    pixels15.setPixelSize(15);
    QFont pixels1;
    pixels1.setPixelSize(1);
    QTest::newRow("10 pt") << points << 5.0 << -1;
    // 15 x 0.5 = 7.5, which becomes 8.
    QTest::newRow("15 px rounds up") << pixels15 << -1.0 << 8;
    // Half a pixel must not become 0, because QFont accepts only pixel sizes above zero.
    QTest::newRow("1 px stays") << pixels1 << -1.0 << 1;
}

void TstRenderPlotWithLabels::fontScaling()
{
    QFETCH(QFont, font);
    QFETCH(double, pointSize);
    QFETCH(int, pixelSize);
    const QFont scaled = scaledReportFont(font, 0.5);
    QCOMPARE(scaled.pointSizeF(), pointSize);
    QCOMPARE(scaled.pixelSize(), pixelSize);
}

// Each font gets a different size, in points or pixels, so that a font restored to the wrong
// element or in the wrong unit shows up in the comparisons after rendering.
void TstRenderPlotWithLabels::textItemsPrintGreenAndComeBack()
{
    QCustomPlot plot;
    plot.resize(400, 300);
    plot.setBackground(QBrush(Qt::white));
    plot.addGraph()->setData({0, 1, 2}, {1, 3, 2});
    plot.xAxis->setLabel(QStringLiteral("time"));
    QFont tickFont;
    tickFont.setPointSizeF(10);
    plot.xAxis->setTickLabelFont(tickFont);
    QFont labelFont;
    labelFont.setPixelSize(15);
    plot.xAxis->setLabelFont(labelFont);
    plot.legend->setVisible(true);
    QFont legendFont;
    legendFont.setPointSizeF(9);
    plot.legend->setFont(legendFont);
    // The plot owns the item, so it is not deleted here.
    auto* mark = new QCPItemText(&plot);
    mark->position->setType(QCPItemPosition::ptAxisRectRatio);
    mark->position->setCoords(0.5, 0.5);
    mark->setText(QStringLiteral("t1"));
    QFont markFont;
    markFont.setPointSizeF(30);
    markFont.setBold(true);
    mark->setFont(markFont);
    mark->setColor(QColor(255, 140, 0));
    mark->setSelectedColor(Qt::blue);
    // A set other than the default, so that a render which changes the antialiasing flags without
    // restoring them is noticed.
    plot.setNotAntialiasedElements(QCP::aeGrid | QCP::aeAxes);
    plot.replot();

    const QImage image = renderPlotWithLabels(&plot, QSize(400, 300), 2, 0.5).toImage();
    QVERIFY(countPixels(image, isPrintGreen) > 50);
    // No orange at all may remain: the item has to be recoloured before the picture is drawn, not
    // painted over.
    QCOMPARE(countPixels(image, isOrange), 0);

    QCOMPARE(plot.xAxis->tickLabelFont(), tickFont);
    QCOMPARE(plot.xAxis->labelFont(), labelFont);
    QCOMPARE(plot.legend->font(), legendFont);
    QCOMPARE(plot.legend->item(0)->parentLegend()->font(), legendFont);
    QCOMPARE(mark->font(), markFont);
    QCOMPARE(mark->color(), QColor(255, 140, 0));
    QCOMPARE(mark->selectedColor(), QColor(Qt::blue));
    QCOMPARE(plot.notAntialiasedElements(), QCP::aeGrid | QCP::aeAxes);

    // After the caller's replot the screen shows the orange mark again.
    plot.replot();
    QVERIFY(countPixels(plot.toPixmap(400, 300, 1).toImage(), isOrange) > 20);
}

void TstRenderPlotWithLabels::plotWithoutAxisRects()
{
    QCustomPlot plot;
    plot.resize(300, 200);
    // Clearing the layout deletes the default axis rect, and its axes and legend go with it, so
    // the render cannot count on any of them.
    plot.plotLayout()->clear();
    plot.setBackground(QBrush(Qt::white));
    auto* text = new QCPItemText(&plot);
    // With no axis rect to refer to, the item is placed in widget pixels.
    text->position->setType(QCPItemPosition::ptAbsolute);
    text->position->setCoords(150, 100);
    text->setText(QStringLiteral("label"));
    QFont font;
    font.setPointSizeF(28);
    text->setFont(font);
    text->setColor(Qt::black);

    // Scale 1 and font factor 1.0 leave the text at its full 28 pt, large enough for more than 20
    // solid green pixels.
    const QImage image = renderPlotWithLabels(&plot, QSize(300, 200), 1, 1.0).toImage();
    QVERIFY(countPixels(image, isPrintGreen) > 20);
    QCOMPARE(text->font(), font);
    QCOMPARE(text->color(), QColor(Qt::black));
}

QTEST_MAIN(TstRenderPlotWithLabels)
#include "tst_RenderPlotWithLabels.moc"
