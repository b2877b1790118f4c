/*
 * Builds the time marks as QCustomPlot items, moves them to given sample keys and lets the mouse
 * drag them. create makes the items and tags each with a role; place later reaches them through
 * the stored pointers on the comparison plot, or by role on another plot. The mouse path is press,
 * drag, release, linked by the held flags, and it works on the stored items alone. A tick's start
 * key is the record of where its mark stands, from which the spans are recomputed during a drag.
 */
#include "ui/test/shared/panel/ZoomMarks.h"

#include <QMouseEvent>
#include <qcustomplot.h>

namespace {
const char* const kRole = "zoomMarkRole";
const QColor kLabelGrey(0xaa, 0xaa, 0xaa);
const QColor kTickOrange(0xff, 0xaa, 0x00);
constexpr double kGrabPixels = 5.0;

// The x position is a plot key, so the label follows zooming and panning, while y is a pixel
// distance from the widget's top and stays put when the value axis changes.
QCPItemText* makeLabel(QCustomPlot* plot, const QString& role, Qt::Alignment alignment, const QFont& font,
                       bool blank)
{
    auto* label = new QCPItemText(plot);
    label->setProperty(kRole, role);
    label->position->setTypeX(QCPItemPosition::ptPlotCoords);
    label->position->setTypeY(QCPItemPosition::ptAbsolute);
    label->setPositionAlignment(alignment);
    label->setFont(font);
    label->setColor(kLabelGrey);
    label->setPadding(QMargins(0, 0, 0, 0));
    // Without this the label would be cut off where it lies outside the axis rectangle.
    label->setClipToAxisRect(false);
    if (blank)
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

// The arrow hangs on the two labels instead of on keys, so moving a label with placeMark moves the
// arrow too.
QCPItemLine* makeArrow(QCustomPlot* plot, const QString& role, QCPItemText* from, QCPItemText* to)
{
    auto* arrow = new QCPItemLine(plot);
    arrow->setProperty(kRole, role);
    // New items land on the plot's current layer, normally "main"; "axes" is drawn after it.
    arrow->setLayer(QStringLiteral("axes"));
    arrow->setPen(QPen(kTickOrange, 1, Qt::SolidLine));
    arrow->setClipToAxisRect(false);
    arrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
    arrow->start->setParentAnchor(from->bottom);
    arrow->end->setParentAnchor(to->bottom);
    // With a parent anchor the coordinates are offsets from that anchor, so 0, 0 puts the end
    // exactly on the label's bottom.
    arrow->start->setCoords(0, 0);
    arrow->end->setCoords(0, 0);
    return arrow;
}

// Gives the first item with the role, or null when there is none or when that item is not a T.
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

// A pointer that is not null may still belong to another plot; hasItem makes such an item count as
// absent.
bool alive(QCustomPlot* plot, QCPAbstractItem* item)
{
    return item && plot->hasItem(item);
}

} // namespace

// 64 samples last 5 ms, so key 1280 gives 1280 * 5 / 64 = 100 ms unless the style brings its own
// conversion.
double ZoomMarks::ms(double key) const
{
    return style.msAt ? style.msAt(key) : key * 5.0 / 64.0;
}

// Key 1280 with n = 1 writes "100.0" and below it "T1 ms". The y values are pixels from the top,
// which keeps the tick (28 to 38) under the label's anchor at 20.
void ZoomMarks::placeMark(QCPItemText* label, QCPItemLine* tick, double key, int n) const
{
    label->position->setCoords(key, 20);
    label->setText(QString::number(ms(key), 'f', 1) + QStringLiteral("\n  T%1 ms").arg(n));
    tick->start->setCoords(key, 28);
    tick->end->setCoords(key, 38);
}

// From 640 to 1280 the text stands at key 960 and reads 50.0. Each end is converted by itself, so
// a style's own msAt is respected.
void ZoomMarks::placeSpan(QCPItemText* span, double from, double to) const
{
    span->position->setCoords((from + to) / 2, 25);
    span->setText(QString::number(ms(to) - ms(from), 'f', 1));
}

// Uses the fixed sample rate even when the style has msAt: 160 samples give "12.5".
QString ZoomMarks::msText(double samples)
{
    return QString::number(samples * 5.0 / 64.0, 'f', 1);
}

void ZoomMarks::create(QCustomPlot* plot, QCustomPlot* comparison)
{
    // With onceWithCurves only the presence of curves is checked, so calling once per plot is up
    // to the caller. Otherwise any item on the plot, whatever its role, stops the call.
    if (!plot || (style.onceWithCurves ? plot->graphCount() == 0 : plot->itemCount() > 0))
        return;
    const int n = style.count;
    QCPItemText* madeLabels[4] = {};
    QCPItemLine* madeTicks[4] = {};
    const auto label = [&](int k) {
        madeLabels[k] = makeLabel(plot, QStringLiteral("label%1").arg(k),
                                  k == 0 ? style.firstAlignment : style.alignment, style.markFont, style.blankTexts);
    };
    const auto tick = [&](int k) { madeTicks[k] = makeTick(plot, QStringLiteral("tick%1").arg(k)); };
    if (style.byKind) {
        // The creation order is also the drawing order within a layer. This branch makes marks 0
        // to 2, so it goes with a count of 3.
        for (int k : {0, 2, 1})
            label(k);
        for (int k : {0, 2, 1})
            tick(k);
    } else {
        for (int k = 0; k < n; ++k) {
            label(k);
            tick(k);
        }
    }
    QCPItemText* madeSpans[3] = {};
    QCPItemLine* madeArrows[3] = {};
    for (int k = 0; k + 1 < n; ++k)
        madeSpans[k] = makeLabel(plot, QStringLiteral("interval%1").arg(k), style.alignment, style.spanFont,
                                 style.blankTexts);
    // Arrows come last because they anchor to labels that must already exist.
    for (int k = 0; k + 1 < n; ++k)
        madeArrows[k] = makeArrow(plot, QStringLiteral("arrow%1").arg(k), madeLabels[k], madeLabels[k + 1]);
    // T3 and the span and arrow leading to it start hidden; place shows them once its key
    // qualifies.
    if (n == 4) {
        madeLabels[3]->setVisible(false);
        madeTicks[3]->setVisible(false);
        madeSpans[2]->setVisible(false);
        madeArrows[2]->setVisible(false);
    }
    // On another plot the items stay with that plot and are found again by role, so the stored
    // pointers keep referring to the comparison plot.
    if (plot != comparison)
        return;
    for (int k = 0; k < n; ++k) {
        labels[k] = madeLabels[k];
        ticks[k] = madeTicks[k];
    }
    for (int k = 0; k + 1 < n; ++k) {
        spans[k] = madeSpans[k];
        arrows[k] = madeArrows[k];
    }
}

// True only when every item the style's count calls for still exists on this plot, so callers may
// use the stored pointers without further checks.
bool ZoomMarks::complete(QCustomPlot* plot) const
{
    for (int k = 0; k < style.count; ++k)
        if (!alive(plot, labels[k]) || !alive(plot, ticks[k]))
            return false;
    for (int k = 0; k + 1 < style.count; ++k)
        if (!alive(plot, spans[k]) || !alive(plot, arrows[k]))
            return false;
    return true;
}

// All items are collected before the first one is moved; if one is missing, the call returns with
// the marks unchanged. keys[3] is read only when the count is 4.
void ZoomMarks::place(QCustomPlot* plot, QCustomPlot* comparison, const double keys[4])
{
    if (!plot || plot->graphCount() == 0)
        return;
    const int n = style.count;
    QCPItemText* l[4] = {};
    QCPItemLine* t[4] = {};
    QCPItemText* s[3] = {};
    QCPItemLine* a[3] = {};
    if (plot == comparison) {
        if (!complete(plot))
            return;
        for (int k = 0; k < n; ++k) {
            l[k] = labels[k];
            t[k] = ticks[k];
        }
        for (int k = 0; k + 1 < n; ++k) {
            s[k] = spans[k];
            a[k] = arrows[k];
        }
    } else {
        for (int k = 0; k < n; ++k) {
            l[k] = findItem<QCPItemText>(plot, QStringLiteral("label%1").arg(k));
            t[k] = findItem<QCPItemLine>(plot, QStringLiteral("tick%1").arg(k));
            if (!l[k] || !t[k])
                return;
        }
        for (int k = 0; k + 1 < n; ++k) {
            s[k] = findItem<QCPItemText>(plot, QStringLiteral("interval%1").arg(k));
            a[k] = findItem<QCPItemLine>(plot, QStringLiteral("arrow%1").arg(k));
            if (!s[k] || !a[k])
                return;
        }
    }

    for (int k = 0; k < 3; ++k)
        placeMark(l[k], t[k], keys[k], k);
    placeSpan(s[0], keys[0], keys[1]);
    placeSpan(s[1], keys[1], keys[2]);
    if (n == 4) {
        // T3 must lie strictly past T2: with keys[2] = 1280, a keys[3] of 1280 or 0 hides the
        // group and 1281 shows it.
        const bool showT3 = keys[3] > 0 && keys[3] > keys[2];
        for (QCPAbstractItem* item : {static_cast<QCPAbstractItem*>(l[3]), static_cast<QCPAbstractItem*>(t[3]),
                                      static_cast<QCPAbstractItem*>(s[2]), static_cast<QCPAbstractItem*>(a[2])})
            item->setVisible(showT3);
        if (showT3) {
            placeMark(l[3], t[3], keys[3], 3);
            placeSpan(s[2], keys[2], keys[3]);
            a[2]->start->setParentAnchor(l[2]->bottom);
            a[2]->end->setParentAnchor(l[3]->bottom);
            a[2]->start->setCoords(0, 0);
            a[2]->end->setCoords(0, 0);
        }
    }
    if (style.hideAtZero) {
        // A mark at 0 is not found; it is hidden here and never shown again by this call.
        const auto hide = [](std::initializer_list<QCPAbstractItem*> items) {
            for (QCPAbstractItem* item : items)
                item->setVisible(false);
        };
        if (keys[0] == 0)
            hide({l[0], t[0], s[0], a[0]});
        if (keys[1] == 0)
            hide({l[1], t[1]});
        if (keys[2] == 0)
            hide({l[2], t[2], s[1], a[1]});
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Sets every flag anew, so a press with another button or away from the ticks clears earlier
// holds. Ticks lying close together can be held by the same press.
void ZoomMarks::press(QCustomPlot* plot, QMouseEvent* event)
{
    if (plot->graphCount() == 0)
        return;
    for (int k = 0; k < style.count; ++k) {
        // selectTest gives the distance to the tick in pixels and a negative value for no hit; a
        // missing tick is treated as no hit.
        const double d = alive(plot, ticks[k]) ? ticks[k]->selectTest(event->position(), false) : -1.0;
        held[k] = event->button() == Qt::LeftButton && d >= 0 && d <= kGrabPixels;
    }
    plot->replot(QCustomPlot::rpRefreshHint);
}

// An early return leaves key untouched. After that key is set even when no mark is held, so the
// returned list tells whether anything moved.
QList<int> ZoomMarks::drag(QCustomPlot* plot, QMouseEvent* event, double& key)
{
    QList<int> moved;
    if (plot->graphCount() == 0 || plot->itemCount() == 0 || !complete(plot))
        return moved;
    // The x position is rounded to a whole pixel before it becomes a key.
    const QPointF pos(qRound(event->position().x()), event->position().y());
    key = plot->xAxis->pixelToCoord(pos.x());
    bool near = false;
    for (int k = 0; k < style.count; ++k) {
        const double d = ticks[k]->selectTest(pos, false);
        near = near || (d >= 0 && d <= kGrabPixels);
    }
    if (near) {
        plot->setCursor(style.dragCursor);
        // Otherwise the same mouse movement would pan the plot under the mark; release switches
        // range dragging on again.
        plot->setInteraction(QCP::iRangeDrag, false);
    } else {
        plot->setCursor(Qt::ArrowCursor);
    }
    for (int k = 0; k < style.count; ++k) {
        if (!held[k])
            continue;
        // All held marks get the same key, so marks grabbed together end up on top of each other.
        placeMark(labels[k], ticks[k], key, k);
        moved << k;
    }
    writeSpans();
    plot->replot(QCustomPlot::rpQueuedReplot);
    return moved;
}

// Reads the keys back from the ticks, so it must run after placeMark and needs complete to have
// held. The span to T3 is written only while T3 is visible.
void ZoomMarks::writeSpans()
{
    const double t0 = ticks[0]->start->key();
    const double t1 = ticks[1]->start->key();
    const double t2 = ticks[2]->start->key();
    placeSpan(spans[0], t0, t1);
    placeSpan(spans[1], t1, t2);
    if (style.count == 4 && ticks[3]->visible())
        placeSpan(spans[2], t2, ticks[3]->start->key());
}

void ZoomMarks::release(QCustomPlot* plot)
{
    for (bool& mark : held)
        mark = false;
    plot->setInteraction(QCP::iRangeDrag, true);
}
