#pragma once

#include "toolkit/plot/QCPHighSelectRange.h"

#include <QCoreApplication>
#include <QList>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>
#include <qcustomplot.h>

// What a user's pixels on a plot stand for: where each axis rect lies and the range of its key
// axis. Taking a picture of a panel must leave both as they were, and a selection band placed
// after it must lie, as drawn, on the keys that its labels and read-outs name.
namespace PlotKeys {

struct Layout
{
    QList<QRect> rects;
    QList<QCPRange> keys;
};

// The plot as laid out once the pending layout of its window is done (a scroll bar that comes
// with the curves narrows it) and it has been drawn again.
inline Layout layoutOf(QCustomPlot* plot)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    plot->replot();
    Layout layout;
    for (int r = 0; r < plot->axisRectCount(); ++r) {
        layout.rects << plot->axisRect(r)->rect();
        layout.keys << plot->axisRect(r)->axis(QCPAxis::atBottom)->range();
    }
    return layout;
}

// Empty while plot is laid out as before; otherwise the first axis rect that moved.
inline QString layoutChange(const Layout& before, QCustomPlot* plot)
{
    Layout now;
    for (int r = 0; r < plot->axisRectCount(); ++r) {
        now.rects << plot->axisRect(r)->rect();
        now.keys << plot->axisRect(r)->axis(QCPAxis::atBottom)->range();
    }
    if (now.rects.size() != before.rects.size())
        return QStringLiteral("%1 axis rects, %2 before").arg(now.rects.size()).arg(before.rects.size());
    for (int r = 0; r < now.rects.size(); ++r) {
        const QRect a = before.rects.at(r);
        const QRect b = now.rects.at(r);
        if (a != b || !(before.keys.at(r) == now.keys.at(r)))
            return QStringLiteral("axis rect %1 at %2,%3 %4x%5 keys %6..%7, before at %8,%9 %10x%11 keys %12..%13")
                .arg(r)
                .arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height())
                .arg(now.keys.at(r).lower).arg(now.keys.at(r).upper)
                .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height())
                .arg(before.keys.at(r).lower).arg(before.keys.at(r).upper);
    }
    return QString();
}

// True when a read-out's time, shown to three decimals, is key or a sample of graph next to it
// (the pages read the curves at their nearest sample).
inline bool readsKey(double shown, const QCPGraph* graph, double key)
{
    const auto data = graph->data();
    auto at = data->findBegin(key, true);
    const auto next = at + 1 != data->constEnd() ? at + 1 : at;
    const auto before = at != data->constBegin() ? at - 1 : at;
    const double gap = std::max(next->key - at->key, at->key - before->key);
    return std::abs(shown - key) <= gap + 0.001;
}

// Empty when the band, drawn again, has its edges at the pixels of leftKey and rightKey on the
// plot's key axis and its edge labels name those keys (or the first curve's samples next to
// them, where a page puts them on a sample); otherwise what lies off.
inline QString bandOffItsKeys(QCPHighSelectRange* band)
{
    QCustomPlot* plot = band->parentPlot();
    plot->replot();
    QCPAxis* key = plot->xAxis ? plot->xAxis : plot->axisRect(0)->axis(QCPAxis::atBottom);
    const double left = key->coordToPixel(band->leftKey);
    const double right = key->coordToPixel(band->rightKey);
    if (std::abs(left - band->leftPixel) >= 1.0 || std::abs(right - band->rightPixel) >= 1.0)
        return QStringLiteral("band drawn over pixels %1..%2, its keys %3..%4 lie at %5..%6")
            .arg(band->leftPixel).arg(band->rightPixel).arg(band->leftKey).arg(band->rightKey).arg(left).arg(right);
    if (!band->startLabel || !band->endLabel || plot->graphCount() == 0)
        return QStringLiteral("the band has no edge labels or the plot no curve");
    const double startLabel = band->startLabel->position->key();
    const double endLabel = band->endLabel->position->key();
    if (!readsKey(startLabel, plot->graph(0), band->leftKey) || !readsKey(endLabel, plot->graph(0), band->rightKey))
        return QStringLiteral("labels at keys %1..%2, band over %3..%4")
            .arg(startLabel).arg(endLabel).arg(band->leftKey).arg(band->rightKey);
    return QString();
}

}
