/*
 * Checks two plot helpers by what they do to a widget or an image. The compare plot is driven with
 * synthetic presses and wheel turns: a press decides the active curve, and the wheel afterwards
 * zooms along the axis that this choice, or a selected axis, implies. The document object is
 * handed text formats that carry a recorded picture; its reported size and the pixels it paints
 * are measured. The compare plot is rebuilt for each test, whereas the document tests create their
 * own objects.
 */
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPDocumentObject.h"

#include <QPicture>
#include <QtTest>

namespace {
// Sends press and release as a pair, so that no button stays down for the next event. The release
// reports no held buttons, as a real one does.
void sendPress(QWidget* target, const QPointF& pos)
{
    QMouseEvent press(QEvent::MouseButtonPress, pos, target->mapToGlobal(pos), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, target->mapToGlobal(pos), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

// One wheel notch away from the user: an angle delta of 120 and no pixel delta.
void sendWheel(QWidget* target, const QPointF& pos)
{
    QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

// Grows a rectangle over every pixel that is not fully transparent. The image must be filled with
// transparent beforehand; if nothing was painted the result is a null rectangle.
QRect paintedBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}
}

// The four members belong to the compare plot tests. The axes and graphs are owned by the plot, so
// deleting it in cleanup() is enough.
class TstCompareAndDocument : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pressNearTheRightAxisPicksItsCurve();
    void pressOnACurveAndOnEmptyArea();
    void edgeZoneWidth_data();
    void edgeZoneWidth();
    void wheelFollowsTheActiveCurve();
    void removedCurveIsForgotten();
    void emptyPlotObject();
    void plotObjectScalesIntoItsRectangle();
    void insertedChartOutlivesTheWidget();
    void strokeFarOutsideKeepsThePlotSize();

private:
    QCPCompareZoomPlot* plot = nullptr;
    QCPAxis* extraRight = nullptr;
    QCPGraph* onRight = nullptr;
    QCPGraph* onLeft = nullptr;
};

// Both curves share the key axis but have their own value axes. onLeft is flat at 5 in a range of
// 0 to 10 and so runs through mid-height; onRight swings between 10 and 90 in a range of 0 to 100.
void TstCompareAndDocument::init()
{
    plot = new QCPCompareZoomPlot;
    QCPAxisRect* rect = plot->axisRect(0);
    plot->yAxis2->setVisible(true);
    extraRight = rect->addAxis(QCPAxis::atRight);
    onRight = plot->addGraph(plot->xAxis, plot->yAxis2);
    onLeft = plot->addGraph(plot->xAxis, plot->yAxis);
    for (int k = 0; k <= 100; ++k) {
        onRight->addData(k, 50 + 40 * std::sin(k * 0.1));
        onLeft->addData(k, 5);
    }
    plot->xAxis->setRange(0, 100);
    plot->yAxis->setRange(0, 10);
    plot->yAxis2->setRange(0, 100);
    plot->resize(800, 500);
    plot->show();
    QVERIFY(QTest::qWaitForWindowExposed(plot));
    plot->replot();
}

void TstCompareAndDocument::cleanup()
{
    delete plot;
    plot = nullptr;
}

// A press close to the right edge activates the curve of the right axis there, raises it to the
// layer "compareTop" and leaves vertical dragging along its axis alone.
void TstCompareAndDocument::pressNearTheRightAxisPicksItsCurve()
{
    QCPAxisRect* rect = plot->axisRect(0);
    // Two right axes; only the first (inner) one carries a graph.
    sendPress(plot, QPointF(rect->right() - 20, rect->center().y()));
    QCOMPARE(plot->activePlottable, onRight);
    QCOMPARE(onRight->layer()->name(), QString("compareTop"));
    QCOMPARE(rect->rangeDragAxis(Qt::Vertical), plot->yAxis2);
    QCOMPARE(rect->rangeDragAxis(Qt::Horizontal), nullptr);
    QCOMPARE(rect->rangeDrag(), Qt::Vertical);
    QVERIFY(extraRight->graphs().isEmpty());
}

// A hit on a curve makes it active; a press on empty ground undoes that, returns the curve to
// "main" and gives dragging back to the key axis.
void TstCompareAndDocument::pressOnACurveAndOnEmptyArea()
{
    QCPAxisRect* rect = plot->axisRect(0);
    const QPointF onLine(plot->xAxis->coordToPixel(50), plot->yAxis->coordToPixel(5));
    sendPress(plot, onLine);
    QCOMPARE(plot->activePlottable, onLeft);
    QCOMPARE(rect->rangeDragAxis(Qt::Vertical), plot->yAxis);

    // At key 50 onLeft is at half the height, and onRight has the value 50 + 40 * sin(5), about
    // 11.6 of 100. A press at 9.5 of 10, 95 percent up, is far from both.
    sendPress(plot, QPointF(plot->xAxis->coordToPixel(50), plot->yAxis->coordToPixel(9.5)));
    QCOMPARE(plot->activePlottable, nullptr);
    QCOMPARE(onLeft->layer()->name(), QString("main"));
    QCOMPARE(rect->rangeDragAxis(Qt::Horizontal), plot->xAxis);
    QCOMPARE(rect->rangeDrag(), Qt::Horizontal);
}

// The zone is as wide as the right margin but at least 30 pixels: a margin of 50 gives 50, one of
// 10 gives 30.
void TstCompareAndDocument::edgeZoneWidth_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("zone");
    QTest::newRow("wide margin") << 50 << 50;
    QTest::newRow("narrow margin") << 10 << 30;
}

void TstCompareAndDocument::edgeZoneWidth()
{
    QFETCH(int, margin);
    QFETCH(int, zone);
    QCPAxisRect* rect = plot->axisRect(0);
    // Automatic margins would replace the given ones at the next layout, so they are switched off
    // first. The replot then applies the new margins before any coordinate is read.
    rect->setAutoMargins(QCP::msNone);
    rect->setMargins(QMargins(40, 10, margin, 30));
    plot->replot();
    const double y = plot->yAxis->coordToPixel(9.5);
    // The two presses are one pixel apart and bracket the boundary: the distance zone + 1 misses
    // and the distance zone hits. The height of 9.5 keeps both clear of the curves.
    sendPress(plot, QPointF(rect->right() - zone - 1, y));
    QCOMPARE(plot->activePlottable, nullptr);
    sendPress(plot, QPointF(rect->right() - zone, y));
    QCOMPARE(plot->activePlottable, onRight);
}

// The choice of the zoom axis has an order: a selected vertical axis first, then the active
// curve's value axis, and the key axis if there is neither.
void TstCompareAndDocument::wheelFollowsTheActiveCurve()
{
    QCPAxisRect* rect = plot->axisRect(0);
    const QPointF middle(rect->center());
    sendWheel(plot, middle);
    QCOMPARE(rect->rangeZoomAxis(Qt::Horizontal), plot->xAxis);
    QCOMPARE(rect->rangeZoomAxis(Qt::Vertical), nullptr);

    sendPress(plot, QPointF(plot->xAxis->coordToPixel(50), plot->yAxis->coordToPixel(5)));
    const QCPRange keys = plot->xAxis->range();
    sendWheel(plot, middle);
    QCOMPARE(rect->rangeZoomAxis(Qt::Vertical), plot->yAxis);
    QCOMPARE(rect->rangeZoomAxis(Qt::Horizontal), nullptr);
    // With a curve active the time range must not move at all.
    QCOMPARE(plot->xAxis->range(), keys);

    // A selected vertical axis wins over the active curve.
    plot->yAxis2->setSelectedParts(QCPAxis::spAxis);
    sendWheel(plot, middle);
    QCOMPARE(rect->rangeZoomAxis(Qt::Vertical), plot->yAxis2);
}

// After the active graph has been deleted, neither the wheel nor a press may reach it, and
// activePlottable reads as null.
void TstCompareAndDocument::removedCurveIsForgotten()
{
    sendPress(plot, QPointF(plot->xAxis->coordToPixel(50), plot->yAxis->coordToPixel(5)));
    QCOMPARE(plot->activePlottable, onLeft);
    plot->removeGraph(onLeft);
    sendWheel(plot, plot->axisRect(0)->center());
    QCOMPARE(plot->activePlottable, nullptr);

    // This press lies in the edge zone and makes onRight active; the reset has to let go of it
    // before the graphs are cleared.
    sendPress(plot, QPointF(plot->axisRect(0)->right() - 5, 100));
    plot->resetActivePlottable();
    plot->clearGraphs();
    sendPress(plot, plot->axisRect(0)->center());
    QCOMPARE(plot->activePlottable, nullptr);
}

// A format without a picture, or with something else in the picture's property, counts as empty:
// it reports 10 by 10 and draws nothing.
void TstCompareAndDocument::emptyPlotObject()
{
    QCPDocumentObject object;
    QTextDocument doc;
    QTextCharFormat format;
    format.setObjectType(QCPDocumentObject::PlotTextFormat);
    // The expected message is registered before the call that logs it; QtTest fails the test if it
    // does not arrive.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Plot object is empty"));
    QCOMPARE(object.intrinsicSize(&doc, 0, format), QSizeF(10, 10));
    format.setProperty(QCPDocumentObject::PicturePropertyId, QString("not a picture"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Plot object is empty"));
    QCOMPARE(object.intrinsicSize(&doc, 0, format), QSizeF(10, 10));

    QImage image(50, 50, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    object.drawObject(&painter, QRectF(0, 0, 50, 50), &doc, 0, format);
    painter.end();
    QVERIFY(paintedBounds(image).isNull());
    // The object type is stored in text formats as a plain integer, so its value is pinned here.
    QCOMPARE(int(QCPDocumentObject::PlotTextFormat), 7998);
}

// The picture is fitted into the rectangle with its proportions kept. For 600 by 360 in 300 by 400
// the factors are 0.5 and 1.11; the smaller wins, giving 300 by 180.
void TstCompareAndDocument::plotObjectScalesIntoItsRectangle()
{
    QPicture picture;
    {
        // The inner scope ends the painter, which completes the recording before the picture's
        // bounds are read.
        QPainter painter(&picture);
        painter.fillRect(QRect(0, 0, 600, 360), Qt::red);
    }
    QCOMPARE(picture.boundingRect().size(), QSize(600, 360));
    QTextCharFormat format;
    format.setObjectType(QCPDocumentObject::PlotTextFormat);
    format.setProperty(QCPDocumentObject::PicturePropertyId, QVariant::fromValue(picture));

    QCPDocumentObject object;
    QTextDocument doc;
    QCOMPARE(object.intrinsicSize(&doc, 0, format), QSizeF(600, 360));
    QImage image(500, 500, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    object.drawObject(&painter, QRectF(40, 20, 300, 400), &doc, 0, format);
    painter.end();
    // Half size, at the target rectangle's corner.
    QCOMPARE(paintedBounds(image), QRect(40, 20, 300, 180));
}

// makePlotFormat records the chart into the format, so the document does not need the widget any
// more; it is deleted before anything is measured or shown.
void TstCompareAndDocument::insertedChartOutlivesTheWidget()
{
    QTextEdit edit;
    auto* object = new QCPDocumentObject(&edit);
    edit.document()->documentLayout()->registerHandler(QCPDocumentObject::PlotTextFormat, object);
    auto* chart = new QCustomPlot;
    chart->addGraph()->setData({0, 1, 2}, {1, 3, 2});
    chart->rescaleAxes();
    QTextCursor cursor = edit.textCursor();
    // The text layout calls a registered handler for this one character; any other would be set as
    // ordinary text.
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), QCPDocumentObject::makePlotFormat(chart, 400, 250));
    delete chart;

    const QTextFormat stored = edit.document()->begin().begin().fragment().charFormat();
    QCOMPARE(stored.objectType(), int(QCPDocumentObject::PlotTextFormat));
    const QSizeF size = object->intrinsicSize(edit.document(), 0, stored);
    QVERIFY(size.width() > 300 && size.width() <= 401);
    edit.resize(600, 400);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    const QImage shot = edit.viewport()->grab().toImage();
    QVERIFY(!shot.isNull());
}

// A plot picture that recorded a stroke far outside the plot (a curve point at an extreme value)
// takes the room the plot was drawn in: its picture's bounds once reached past what an int holds,
// and the size the report laid out overflowed.
void TstCompareAndDocument::strokeFarOutsideKeepsThePlotSize()
{
    QPicture picture;
    QPainter recorder(&picture);
    recorder.drawRect(0, 0, 400, 250);
    // The line ends at -3e9, below the smallest 32-bit int of about -2.1e9, while the area
    // property names the 400 by 250 that count.
    recorder.drawLine(QLineF(10, 10, 10, -3e9));
    recorder.end();
    QTextCharFormat format;
    format.setObjectType(QCPDocumentObject::PlotTextFormat);
    format.setProperty(QCPDocumentObject::PicturePropertyId, QVariant::fromValue(picture));
    format.setProperty(QCPDocumentObject::AreaPropertyId, QRect(0, 0, 400, 250));
    QCPDocumentObject object;
    QTextDocument doc;
    QCOMPARE(object.intrinsicSize(&doc, 0, format), QSizeF(400, 250));

    QImage image(500, 500, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    object.drawObject(&painter, QRectF(0, 0, 400, 250), &doc, 0, format);
    painter.end();
    // Drawn at its own size, the outline of the 250 high rectangle reaches pixel row 250, so
    // anything from 251 on would be a size gone wrong.
    QVERIFY(paintedBounds(image).bottom() < 251);
}

QTEST_MAIN(TstCompareAndDocument)
#include "tst_CompareAndDocument.moc"
