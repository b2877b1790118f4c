/*
 * Draws the band, lets the mouse drag one edge or the whole band, and keeps its time labels and
 * marks attached. While the band is dragged or the view is panned, the pixel edges lead:
 * updateItems() derives the keys from them and refreshItems() places the items. After a wheel zoom
 * it runs the other way, and draw() takes the pixels back from the labels' keys. The mouse
 * handlers return whether the band claims the event. A press relies on an earlier move, because
 * the hit test in handleMouseMove() is what sets hitPart.
 */
#include "toolkit/plot/QCPHighSelectRange.h"

#include <QDateTime>

namespace {
const char* const kLayer = "HighSelectRange";
// Pixels on either side of an edge that still grab it: an edge at 200 is hit from x = 195 to 205.
constexpr int kEdgeGrip = 5;
constexpr int kLabelAlign = Qt::AlignLeft | Qt::AlignCenter; // 0x85 as the labels have always used

QPen markerPen()
{
    return QPen(QBrush(Qt::green), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Keys are seconds since the epoch. The product is cut to whole milliseconds, so 1.2345 counts as
// 1234 ms, and is shown in local time.
QString timeText(double key)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(key * 1000)).toString("hh:mm:ss.zzz");
}
}

QCPHighSelectRange::QCPHighSelectRange(QCPAxisRect* rect)
    : QCPLayerable(rect ? rect->parentPlot() : nullptr)
{
    // With a null rect there is no plot and so no layer; hasLayer() then turns setPixelRange(),
    // updateItems() and the mouse moves into no-ops.
    if (QCustomPlot* plot = parentPlot()) {
        plot->addLayer(kLayer, plot->currentLayer(), QCustomPlot::limAbove);
        setLayer(kLayer);
        connect(plot, &QCustomPlot::mouseWheel, this, &QCPHighSelectRange::on_mouse_wheel_in_plot);
    }
    // Hidden until a caller shows it; until then the mouse handlers return false and leave the
    // events to the plot.
    setVisible(false);
}

// QCustomPlot resets xAxis to null when that axis is removed, so the first rect's bottom axis
// stands in for it. Callers must handle null.
QCPAxis* QCPHighSelectRange::keyAxisOf(QCustomPlot* plot)
{
    if (!plot)
        return nullptr;
    if (plot->xAxis)
        return plot->xAxis;
    if (QCPAxisRect* rect = plot->axisRect(0))
        return rect->axis(QCPAxis::atBottom);
    return nullptr;
}

bool QCPHighSelectRange::hasLayer() const
{
    return parentPlot() && parentPlot()->layer(kLayer);
}

bool QCPHighSelectRange::itemsComplete() const
{
    return startLabel && startLine && endLabel && endLine && bracketLine && widthLabel;
}

QCPItemText* QCPHighSelectRange::makeText(const QMargins& padding)
{
    QCustomPlot* plot = parentPlot();
    QCPAxisRect* rect = plot->axisRect(0);
    auto* text = new QCPItemText(plot);
    text->setLayer(kLayer);
    text->setClipToAxisRect(false);
    text->position->setAxisRect(rect);
    text->position->setAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atRight));
    text->setPadding(padding);
    text->setFont(QFont("Arial", 10));
    text->setColor(Qt::green);
    text->setText(QString());
    text->setPositionAlignment(Qt::Alignment(kLabelAlign));
    return text;
}

QCPItemLine* QCPHighSelectRange::makeLine()
{
    QCustomPlot* plot = parentPlot();
    auto* line = new QCPItemLine(plot);
    line->setPen(markerPen());
    line->setLayer(kLayer);
    line->setClipToAxisRect(false);
    line->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10, false));
    return line;
}

// Creates whatever items are missing, then places them. The items are held in QPointers, so after
// clearItems() on the plot they read as null and the next call here builds them again. The pixel
// edges are stored even when no key axis is found.
void QCPHighSelectRange::setPixelRange(double leftEdge, double rightEdge)
{
    if (!hasLayer())
        return;
    leftPixel = leftEdge;
    rightPixel = rightEdge;
    QCPAxis* key = keyAxisOf(parentPlot());
    QCPAxisRect* rect = parentPlot()->axisRect(0);
    if (!key || !rect)
        return;
    leftKey = key->pixelToCoord(leftPixel);
    rightKey = key->pixelToCoord(rightPixel);

    if (!startLabel)
        startLabel = makeText(QMargins(2, 1, 2, 2));
    if (!endLabel)
        endLabel = makeText(QMargins(2, 1, 2, 2));
    for (QCPItemText* label : {startLabel.data(), endLabel.data()}) {
        // X is a time and Y a pixel offset from the top, so the labels move along with the key
        // axis but keep their height when the value axis changes.
        label->position->setTypeX(QCPItemPosition::ptPlotCoords);
        label->position->setTypeY(QCPItemPosition::ptAbsolute);
    }

    QCPAxis* bottom = rect->axis(QCPAxis::atBottom);
    QCPAxis* right = rect->axis(QCPAxis::atRight);
    if (!startLine)
        startLine = makeLine();
    if (!endLine)
        endLine = makeLine();
    for (QCPItemLine* line : {startLine.data(), endLine.data()}) {
        for (QCPItemPosition* pos : {line->start, line->end}) {
            pos->setAxisRect(rect);
            pos->setAxes(bottom, right);
            pos->setTypeY(QCPItemPosition::ptAbsolute);
        }
    }

    if (!widthLabel) {
        widthLabel = makeText(QMargins(2, 2, 2, 2));
        widthLabel->position->setTypeX(QCPItemPosition::ptPlotCoords);
        widthLabel->position->setTypeY(QCPItemPosition::ptAbsolute);
    }
    if (!bracketLine)
        bracketLine = makeLine();

    refreshItems();
}

void QCPHighSelectRange::updateItems()
{
    if (!hasLayer())
        return;
    QCPAxis* key = keyAxisOf(parentPlot());
    if (!key)
        return;
    leftKey = key->pixelToCoord(leftPixel);
    rightKey = key->pixelToCoord(rightPixel);
    refreshItems();
}

// Places the six items from leftKey and rightKey, so both must be current before the call. If even
// one item is gone, nothing moves and reSizer is not emitted.
void QCPHighSelectRange::refreshItems()
{
    if (!itemsComplete())
        return;
    startLabel->position->setCoords(leftKey, 20);
    endLabel->position->setCoords(rightKey, 20);
    startLabel->setText(timeText(leftKey));
    endLabel->setText(timeText(rightKey));

    startLine->start->setCoords(leftKey, 0);
    startLine->end->setCoords(leftKey, 6);
    endLine->start->setCoords(rightKey, 0);
    endLine->end->setCoords(rightKey, 6);

    // Keys are seconds, the text is milliseconds: 10.0 to 12.5 gives "2500ms", centred at 11.25.
    widthLabel->setText(QString("%0ms").arg((rightKey - leftKey) * 1000, 0, 'g'));
    widthLabel->position->setCoords((leftKey + rightKey) * 0.5, 15);

    // The bracket hangs between the two labels, whatever their texts' widths.
    bracketLine->end->setType(QCPItemPosition::ptAbsolute);
    // With a parent anchor the coordinates are offsets from it, so (0, 0) pins the line's end
    // exactly to the label's side.
    bracketLine->end->setParentAnchor(endLabel->left);
    bracketLine->end->setCoords(0, 0);
    bracketLine->start->setType(QCPItemPosition::ptAbsolute);
    bracketLine->start->setParentAnchor(startLabel->right);
    bracketLine->start->setCoords(0, 0);

    emit reSizer("0k");
}

void QCPHighSelectRange::applyDefaultAntialiasingHint(QCPPainter*) const {}

// needUpdate is raised by the wheel handler. QCustomPlot emits mouseWheel before the axes zoom, so
// the new pixels can only be worked out here, once the range has changed. The label positions
// still hold the old times, which keeps the band on the same stretch of data.
void QCPHighSelectRange::draw(QCPPainter* painter)
{
    painter->save();
    QCPAxis* key = keyAxisOf(parentPlot());
    if (needUpdate && key && startLabel && endLabel) {
        leftPixel = key->coordToPixel(startLabel->position->key());
        rightPixel = key->coordToPixel(endLabel->position->key());
    }
    needUpdate = false;
    painter->setPen(QPen(penColor_, 2));
    painter->setBrush(QBrush(brushColor_));
    painter->drawRect(QRectF(leftPixel, -1, rightPixel - leftPixel, parentPlot()->height() + 1));
    painter->restore();
}

// A press beside the band still sets pressed but returns false, so the plot can pan. The moves
// that follow then refresh the keys under the band, which stays at its pixels.
bool QCPHighSelectRange::handleMousePress(QMouseEvent* event)
{
    if (!visible())
        return false;
    pressed = true;
    if (hitPart == 0)
        return false;
    dragging = true;
    pressPos = event->position().toPoint();
    pressLeft = leftPixel;
    pressRight = rightPixel;
    return true;
}

// Until a drag starts, each move finds the part under the cursor; afterwards the test is skipped,
// so crossing the other edge cannot change what is held. The left edge is tested first and wins
// when both are within reach.
bool QCPHighSelectRange::handleMouseMove(QMouseEvent* event)
{
    if (!visible() || !hasLayer())
        return false;
    if (pressed)
        updateItems();
    parentPlot()->layer(kLayer)->replot();

    const QPoint pos = event->position().toPoint();
    if (!dragStarted) {
        const int x = pos.x();
        QCustomPlot* plot = parentPlot();
        int part = 0;
        if (qAbs(leftPixel - x) <= kEdgeGrip) {
            plot->setCursor(Qt::SizeHorCursor);
            part = 1;
        } else if (qAbs(rightPixel - x) <= kEdgeGrip) {
            plot->setCursor(Qt::SizeHorCursor);
            part = 2;
        } else if (QRectF(leftPixel, -1, rightPixel - leftPixel, plot->height() + 1).contains(pos)) {
            plot->unsetCursor();
            part = 3;
        } else {
            plot->unsetCursor();
            hitPart = 0;
            return false;
        }
        // The parts work as bits: 1 is the left edge, 2 the right one, and 3, the inside, moves
        // both.
        hitPart = part;
        if (!dragging)
            return false;
    } else if (!dragging || hitPart == 0) {
        return false;
    }

    dragStarted = true;
    // Measured from the press and not from the previous move, so steps do not add up: pressed at
    // 300 with the left edge at 200, a cursor at 330 puts that edge at 230.
    const int dx = pos.x() - pressPos.x();
    if (hitPart & 1)
        leftPixel = pressLeft + dx;
    if (hitPart & 2)
        rightPixel = pressRight + dx;
    // A band dragged whole keeps its width at the border: edges at -15 and 85 become 0 and 100.
    if (leftPixel < 0) {
        rightPixel += -leftPixel;
        leftPixel = 0;
    }
    const double width = parentPlot()->width();
    if (rightPixel > width) {
        leftPixel -= rightPixel - width;
        rightPixel = width;
    }
    return true;
}

bool QCPHighSelectRange::handleMouseRelease()
{
    pressed = false;
    if (!visible() || !dragging)
        return false;
    // Remembered before the flags are reset; a click without a move leaves the keys and labels as
    // they were.
    const bool moved = dragStarted;
    dragging = false;
    dragStarted = false;
    if (leftPixel > rightPixel)
        std::swap(leftPixel, rightPixel);
    // The moves update the keys one step behind the edges, and an edge dragged across the other
    // leaves them reversed; bring keys and labels to the final, ordered edges.
    if (moved)
        updateItems();
    return hitPart != 0;
}

void QCPHighSelectRange::on_mouse_wheel_in_plot(QWheelEvent*)
{
    if (visible())
        needUpdate = true;
}

// Returns two lists of equal length, both empty when the axis, row or graph does not exist. The
// pixels are converted with the plot's key axis, not the row's own, so the rows must share one key
// range. For points at 1, 2, 3, 4, 5 and a band from 2.5 to 3.5 the keys are 2, 3 and 4.
QPair<QVector<double>, QVector<double>> QCPHighSelectRange::graphDataInRange(int row, int graphIndex) const
{
    QPair<QVector<double>, QVector<double>> result;
    QCustomPlot* plot = parentPlot();
    QCPAxis* key = keyAxisOf(plot);
    if (!key)
        return result;
    QCPAxisRect* rect = plot->axisRect(row);
    if (!rect)
        return result;
    QCPGraph* graph = rect->graphs().value(graphIndex, nullptr);
    if (!graph)
        return result;
    double k0 = key->pixelToCoord(leftPixel);
    // The edges may be crossed while a drag is under way, and the search needs its lower bound
    // first.
    double k1 = key->pixelToCoord(rightPixel);
    if (k0 > k1)
        std::swap(k0, k1);
    const auto data = graph->data();
    auto end = data->findEnd(k1, true);
    for (auto it = data->findBegin(k0, true); it != end; ++it) {
        result.first.append(it->key);
        result.second.append(it->value);
    }
    return result;
}
