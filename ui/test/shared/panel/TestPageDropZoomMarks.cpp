// The three time marks T0, T1, T2 on a plot, with the spans between them and the arrows joining
// their labels; the dip pages place them, and their lines can be grabbed with the mouse.
#include "ui/test/shared/panel/TestPageDrop.h"

#include <QMouseEvent>
#include <qcustomplot.h>

#include <exception>

namespace {
const QColor kMarkGrey(170, 170, 170);
constexpr int kRightCenter = Qt::AlignCenter | Qt::AlignRight;
constexpr int kTopCenter = Qt::AlignCenter | Qt::AlignTop;
// Milliseconds per sample at 12800 samples per second: 1000 / 12800 = 0.078125.
constexpr double kMsPerKey = 0.078125;
constexpr double kGrabPixels = 5.0;

// The x position is a plot key, so the text travels with its sample when time is zoomed or
// dragged. The y position is in pixels from the top of the plot, so value zooming leaves it in
// place. Clipping is off so that text outside the axis rect is still drawn.
QCPItemText* makeMarkText(QCustomPlot* plot, int weight, int alignment)
{
    auto* text = new QCPItemText(plot);
    text->setClipToAxisRect(false);
    text->setPadding(QMargins(0, 0, 0, 0));
    text->setFont(QFont("Arial", 8, weight));
    text->setColor(kMarkGrey);
    text->setText(QString());
    text->setPositionAlignment(Qt::Alignment(alignment));
    text->position->setTypeX(QCPItemPosition::ptPlotCoords);
    text->position->setTypeY(QCPItemPosition::ptAbsolute);
    return text;
}

// Both ends use the same mix of key and pixel coordinates as the texts, which keeps a mark's line
// under its label at any zoom.
QCPItemLine* makeMarkLine(QCustomPlot* plot, const QPen& pen)
{
    auto* line = new QCPItemLine(plot);
    line->setClipToAxisRect(false);
    line->setPen(pen);
    for (QCPItemPosition* end : {line->start, line->end}) {
        end->setTypeX(QCPItemPosition::ptPlotCoords);
        end->setTypeY(QCPItemPosition::ptAbsolute);
    }
    return line;
}

// Both ends are anchored to the labels, so the arrow follows them and updateZoomMarks never
// positions it. It also becomes a QObject child of the label it starts from and is deleted along
// with that label.
QCPItemLine* makeSpanArrow(QCustomPlot* plot, const QPen& pen, QCPItemText* from, QCPItemText* to)
{
    auto* arrow = new QCPItemLine(plot);
    arrow->setClipToAxisRect(false);
    arrow->setPen(pen);
    arrow->setLayer("axes");
    arrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10, false));
    arrow->start->setParentAnchor(from->bottom);
    arrow->end->setParentAnchor(to->bottom);
    arrow->setParent(from);
    return arrow;
}

// For example, 256 keys give "20.0". A negative difference keeps its minus sign.
QString msText(double keys)
{
    return QString::number(keys * kMsPerKey, 'f', 1);
}

// Items count as absent once their plot has dropped them: clearItems() deletes them.
bool alive(QCustomPlot* plot, QCPAbstractItem* item)
{
    // The null test comes first, then the plot's own item list is searched, so an item that lives
    // on a different plot is refused as well.
    return item && plot->hasItem(item);
}
}

// Creates the items without keys or texts; updateZoomMarks fills them in. A plot without curves
// gets none. The labels have to be made before the arrows, which anchor to them on creation.
void TestPageDrop::createZoomMarkItems(QCustomPlot* plot)
{
    if (!plot || plot->graphCount() == 0)
        return;
    try {
        labelT0 = makeMarkText(plot, 0, kRightCenter);
        labelT2 = makeMarkText(plot, 0, kTopCenter);
        labelT1 = makeMarkText(plot, 0, kTopCenter);
        const QPen pen(QBrush(QColor(0xffaa00)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        lineT0 = makeMarkLine(plot, pen);
        lineT2 = makeMarkLine(plot, pen);
        lineT1 = makeMarkLine(plot, pen);
        spanT01 = makeMarkText(plot, 1, kTopCenter);
        spanT12 = makeMarkText(plot, 1, kTopCenter);
        arrowT01 = makeSpanArrow(plot, pen, labelT0, labelT1);
        arrowT12 = makeSpanArrow(plot, pen, labelT1, labelT2);
    } catch (const std::exception&) {
    }
}

// With t0 = 1280, t1 = 1536 and t2 = 2560 the labels read 100.0, 120.0 and 200.0. The first span
// reads 20.0 at key 1408 and the second 80.0 at key 2048, each halfway between its marks.
void TestPageDrop::updateZoomMarks(QCustomPlot* plot, double t0, double t1, double t2)
{
    if (!plot || plot->graphCount() == 0)
        return;
    try {
        const struct {
            QCPItemText* label;
            QCPItemLine* line;
            double key;
            const char* name;
        } marks[] = {{labelT0, lineT0, t0, "T0"}, {labelT1, lineT1, t1, "T1"}, {labelT2, lineT2, t2, "T2"}};
        for (const auto& mark : marks) {
            if (alive(plot, mark.label)) {
                mark.label->position->setCoords(mark.key, 20);
                mark.label->setText(msText(mark.key) + QStringLiteral("\n  %1 ms").arg(QLatin1String(mark.name)));
            }
            if (alive(plot, mark.line)) {
                // The line covers pixels 28 to 38 from the top of the plot, whatever the value
                // range is.
                mark.line->start->setCoords(mark.key, 28);
                mark.line->end->setCoords(mark.key, 38);
            }
        }
        if (alive(plot, spanT01)) {
            spanT01->position->setCoords((t0 + t1) / 2, 25);
            spanT01->setText(msText(t1 - t0));
        }
        if (alive(plot, spanT12)) {
            spanT12->position->setCoords((t1 + t2) / 2, 25);
            spanT12->setText(msText(t2 - t1));
        }
        // A mark at 0 is not found; it is hidden here and never shown again by this call.
        const auto hide = [plot](std::initializer_list<QCPAbstractItem*> items) {
            for (QCPAbstractItem* item : items)
                if (alive(plot, item))
                    item->setVisible(false);
        };
        // Without T0 the first span has no start, so its text and arrow are hidden together with
        // the mark. T2 takes the second span with it in the same way.
        if (hideMarksAtZero && t0 == 0)
            hide({labelT0, lineT0, spanT01, arrowT01});
        if (hideMarksAtZero && t1 == 0)
            hide({labelT1, lineT1});
        if (hideMarksAtZero && t2 == 0)
            hide({labelT2, lineT2, spanT12, arrowT12});
        plot->replot(QCustomPlot::rpQueuedReplot);
    } catch (const std::exception&) {
    }
}

// The flags are cleared first, so they describe this press alone and a button other than the left
// one holds nothing. Lines lying close together can be held at the same time.
void TestPageDrop::mouse_Press(QMouseEvent* event)
{
    if (plotM->graphCount() == 0)
        return;
    try {
        dragT0 = dragT1 = dragT2 = false;
        if (event->button() == Qt::LeftButton) {
            const QPointF pos = event->position();
            const auto near = [this, pos](QCPItemLine* line) {
                // The distance is measured to the short drawn line, not to the whole column below
                // it. Passing false matters: for an unselectable line selectTest would otherwise
                // return -1, which would pass as near.
                return alive(plotM, line) && line->selectTest(pos, false) <= kGrabPixels;
            };
            dragT0 = near(lineT0);
            dragT1 = near(lineT1);
            dragT2 = near(lineT2);
        }
        plotM->replot(QCustomPlot::rpRefreshHint);
    } catch (const std::exception&) {
    }
}

// Releasing any button lets go of all three marks and turns range dragging on, whether or not a
// line was held.
void TestPageDrop::mouse_Release(QMouseEvent*)
{
    dragT0 = dragT1 = dragT2 = false;
    plotM->setInteraction(QCP::iRangeDrag, true);
}
