// The time marks T0..T3 over the comparison plot with the durations between them. The items are
// tagged with their role so that the marks of a plot other than plotM (the report images) can be
// found again; the panel's own pointers refer to the items of plotM.
#include "ui/test/ridethrough/RideThroughDrop.h"

#include "toolkit/plot/QCPCompareZoomPlot.h"

#include <qcustomplot.h>

namespace {
// Key of the dynamic property that holds an item's role, such as "label0" or "arrow2".
// createZoomMarkItems and updateZoomMarks must spell the roles alike, or findItem returns null.
const char* const kRole = "zoomMarkRole";
const QColor kLabelGrey(0xaa, 0xaa, 0xaa);
const QColor kTickOrange(0xff, 0xaa, 0x00);
constexpr int kAlignT0 = 134;  // right | horizontal centre | vertical centre
constexpr int kAlignTop = 164; // top | horizontal centre | vertical centre

// Turns a sample count into milliseconds at 5/64 ms per sample, which is 12800 samples per second:
// 640 samples give "50.0".
QString ms(double samples)
{
    return QString::number(samples * 5.0 / 64.0, 'f', 1);
}

// The x of a label is in plot coordinates and its y in pixels from the top of the widget, so it
// follows panning and zooming sideways but keeps its height. The plot owns the item.
QCPItemText* makeLabel(QCustomPlot* plot, const QString& role, int alignment)
{
    auto* label = new QCPItemText(plot);
    label->setProperty(kRole, role);
    label->position->setTypeX(QCPItemPosition::ptPlotCoords);
    label->position->setTypeY(QCPItemPosition::ptAbsolute);
    label->setPositionAlignment(Qt::Alignment(alignment));
    label->setFont(QFont(QStringLiteral("Arial"), 8));
    label->setColor(kLabelGrey);
    label->setPadding(QMargins(0, 0, 0, 0));
    // The fixed pixel heights may lie above the axis rect, where a clipped item would be cut off.
    label->setClipToAxisRect(false);
    label->setText(QString());
    return label;
}

QCPItemLine* makeTick(QCustomPlot* plot, const QString& role)
{
    auto* tick = new QCPItemLine(plot);
    tick->setProperty(kRole, role);
    for (QCPItemPosition* end : {tick->start, tick->end}) {
        end->setTypeX(QCPItemPosition::ptPlotCoords);
        end->setTypeY(QCPItemPosition::ptAbsolute);
    }
    tick->setPen(QPen(kTickOrange, 1, Qt::SolidLine));
    tick->setClipToAxisRect(false);
    return tick;
}

// Both ends hang on label anchors, so the arrow follows when a label moves and needs no
// coordinates of its own. The two labels must exist before this is called.
QCPItemLine* makeArrow(QCustomPlot* plot, const QString& role, QCPItemText* from, QCPItemText* to)
{
    auto* arrow = new QCPItemLine(plot);
    arrow->setProperty(kRole, role);
    arrow->setLayer(QStringLiteral("axes"));
    arrow->setPen(QPen(kTickOrange, 1, Qt::SolidLine));
    arrow->setClipToAxisRect(false);
    arrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
    arrow->start->setParentAnchor(from->bottom);
    arrow->end->setParentAnchor(to->bottom);
    // With a parent anchor set, coordinates are an offset from that anchor; (0, 0) puts the end
    // right on the bottom centre of the label.
    arrow->start->setCoords(0, 0);
    arrow->end->setCoords(0, 0);
    return arrow;
}

// Returns the first item with the role. A missing role and an item of another type both give null,
// so callers need one test only.
template <typename T>
T* findItem(QCustomPlot* plot, const QString& role)
{
    for (int i = 0; i < plot->itemCount(); ++i) {
        QCPAbstractItem* item = plot->item(i);
        if (item->property(kRole).toString() == role)
            return qobject_cast<T*>(item);
    }
    return nullptr;
}
}

void RideThroughDrop::createZoomMarkItems(QCustomPlot* plot)
{
    // Any item already on the plot stops the creation, so repeated calls add no second set of
    // marks.
    if (!plot || plot->itemCount() > 0)
        return;
    QCPItemText* labels[4];
    QCPItemLine* ticks[4];
    for (int n = 0; n < 4; ++n) {
        labels[n] = makeLabel(plot, QStringLiteral("label%1").arg(n), n == 0 ? kAlignT0 : kAlignTop);
        ticks[n] = makeTick(plot, QStringLiteral("tick%1").arg(n));
    }
    QCPItemText* intervals[3];
    QCPItemLine* arrows[3];
    for (int n = 0; n < 3; ++n)
        intervals[n] = makeLabel(plot, QStringLiteral("interval%1").arg(n), kAlignTop);
    // Runs after the label loop because arrow n is anchored to labels n and n + 1.
    for (int n = 0; n < 3; ++n)
        arrows[n] = makeArrow(plot, QStringLiteral("arrow%1").arg(n), labels[n], labels[n + 1]);
    // The fourth mark and its interval stay hidden until updateZoomMarks receives a usable t3.
    labels[3]->setVisible(false);
    ticks[3]->setVisible(false);
    intervals[2]->setVisible(false);
    arrows[2]->setVisible(false);

    if (plot == plotM) {
        for (int n = 0; n < 4; ++n) {
            zoomMarkLabels[n] = labels[n];
            zoomMarkTicks[n] = ticks[n];
        }
        for (int n = 0; n < 3; ++n) {
            zoomIntervalLabels[n] = intervals[n];
            zoomIntervalArrows[n] = arrows[n];
        }
    }
}

// Moves the existing items to marks given in samples. The items are all looked up before the first
// is touched, so a plot lacking one of them is left unchanged.
void RideThroughDrop::updateZoomMarks(QCustomPlot* plot, double t0, double t1, double t2, double t3)
{
    if (!plot || plot->graphCount() == 0)
        return;
    QCPItemText* labels[4];
    QCPItemLine* ticks[4];
    QCPItemText* intervals[3];
    QCPItemLine* arrows[3];
    for (int n = 0; n < 4; ++n) {
        labels[n] = findItem<QCPItemText>(plot, QStringLiteral("label%1").arg(n));
        ticks[n] = findItem<QCPItemLine>(plot, QStringLiteral("tick%1").arg(n));
        if (!labels[n] || !ticks[n])
            return;
    }
    for (int n = 0; n < 3; ++n) {
        intervals[n] = findItem<QCPItemText>(plot, QStringLiteral("interval%1").arg(n));
        arrows[n] = findItem<QCPItemLine>(plot, QStringLiteral("arrow%1").arg(n));
        if (!intervals[n] || !arrows[n])
            return;
    }

    const double marks[4] = {t0, t1, t2, t3};
    for (int n = 0; n < 3; ++n) {
        labels[n]->position->setCoords(marks[n], 20);
        labels[n]->setText(ms(marks[n]) + QStringLiteral("\n  T%1 ms").arg(n));
        ticks[n]->start->setCoords(marks[n], 28);
        ticks[n]->end->setCoords(marks[n], 38);
    }
    // The duration stands midway between its two marks: t0 = 1280 and t1 = 3840 give x = 2560 and
    // the text "200.0".
    intervals[0]->position->setCoords((t0 + t1) / 2, 25);
    intervals[0]->setText(ms(t1 - t0));
    intervals[1]->position->setCoords((t1 + t2) / 2, 25);
    intervals[1]->setText(ms(t2 - t1));

    // A t3 of zero, or one not later than t2, hides the whole fourth group rather than showing a
    // zero or negative duration.
    const bool showT3 = t3 > 0 && t3 > t2;
    labels[3]->setVisible(showT3);
    ticks[3]->setVisible(showT3);
    intervals[2]->setVisible(showT3);
    arrows[2]->setVisible(showT3);
    if (showT3) {
        labels[3]->position->setCoords(t3, 20);
        labels[3]->setText(ms(t3) + QStringLiteral("\n  T3 ms"));
        ticks[3]->start->setCoords(t3, 28);
        ticks[3]->end->setCoords(t3, 38);
        intervals[2]->position->setCoords((t2 + t3) / 2, 25);
        intervals[2]->setText(ms(t3 - t2));
        arrows[2]->start->setParentAnchor(labels[2]->bottom);
        arrows[2]->end->setParentAnchor(labels[3]->bottom);
        arrows[2]->start->setCoords(0, 0);
        arrows[2]->end->setCoords(0, 0);
    }
    // A queued replot waits for the event loop, so several updates in a row cost one drawing.
    plot->replot(QCustomPlot::rpQueuedReplot);
}
