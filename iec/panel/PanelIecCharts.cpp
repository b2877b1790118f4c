// PanelIec: the charts' set-up, the vertical auto-scaling, the view memory that keeps a range the
// user zoomed or panned across data refreshes, and the cursor read-out.

#include "iec/panel/PanelIec.h"

#include "iec/panel/IecChartStyle.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecSession.h"
#include "iec/panel/session/IecTexts.h"

#include <QTimer>
#include <QToolTip>

#include <qcustomplot.h>

#include <cmath>

// Scales the charts, redraws them and shows the value under the cursor. The shared state is
// viewHome: while it holds an entry for a chart, autoscaleY leaves that chart alone in its full
// mode, and the beforeReplot handler from wireChart puts the stored range back ahead of drawing.
// Mouse drags and the wheel fill viewHome through saveViewRange, and resetZoom empties it to
// return to automatic scaling. Code that sets a range itself must therefore update or drop the
// entry first, or the next replot undoes the change.
void PanelIec::replotShown(QCustomPlot* plot, bool queued)
{
    // A hidden chart has no paint buffer to draw into; it is replotted when it is shown.
    if (!plot || !plot->isVisible() || plot->width() < 1 || plot->height() < 1)
        return;
    // A queued replot runs from the event loop, so several requests in one turn end in one
    // drawing; the other form draws before it returns.
    plot->replot(queued ? QCustomPlot::rpQueuedReplot : QCustomPlot::rpRefreshHint);
}

// Runs again after the results are cleared, so it sets only properties that can be set repeatedly;
// the mouse handlers are connected in wireChart.
void PanelIec::setupChart(QCustomPlot* plot)
{
    applyDarkChart(plot);
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    plot->setMouseTracking(true);
    // A fresh numeric ticker replaces whatever the axis had. A date-time ticker left here would
    // make onPlotMouseMove print plain keys as clock times.
    plot->xAxis->setTicker(QSharedPointer<QCPAxisTicker>::create());
}

// With visibleOnly false both axes are fitted to all the data, unless the user's own range is
// stored. With visibleOnly true only the vertical axis is fitted, to the points inside the present
// horizontal range.
void PanelIec::autoscaleY(QCustomPlot* plot, bool visibleOnly)
{
    if (!plot || (!visibleOnly && viewHome.contains(plot)))
        return;
    double lo = 0, hi = 0;
    bool any = false;
    for (int i = 0; i < plot->plottableCount(); ++i) {
        QCPAbstractPlottable* p = plot->plottable(i);
        bool found = false;
        const QCPRange r = visibleOnly ? p->getValueRange(found, QCP::sdBoth, plot->xAxis->range())
                                       : p->getValueRange(found, QCP::sdBoth, QCPRange());
        if (!found)
            continue;
        if (!any) {
            lo = r.lower;
            hi = r.upper;
            any = true;
        } else {
            lo = qMin(lo, r.lower);
            hi = qMax(hi, r.upper);
        }
    }
    if (visibleOnly && !any)
        return;
    if (!visibleOnly) {
        plot->rescaleAxes();
        if (!any) {
            plot->yAxis->setRange(0, 1);
            return;
        }
    }
    // The margin is 5 percent on either side: data from 2 to 12 gives a margin of 0.5 and an axis
    // from 1.5 to 12.5.
    if (hi - lo > 0) {
        const double m = qMax(0.05 * (hi - lo), 0.000000001);
        plot->yAxis->setRange(lo - m, hi + m);
        return;
    }
    // Flat data has no height to scale to, so the axis spans half the value either way: a constant
    // 230 gives 115 to 345. Around zero that span would vanish, hence the fixed 0 to 1.
    const double c = (lo + hi) / 2;
    if (std::fabs(c) < 0.000000000001)
        plot->yAxis->setRange(0, 1);
    else
        plot->yAxis->setRange(c - std::fabs(c) / 2, c + std::fabs(c) / 2);
}

void PanelIec::resetZoom()
{
    // Must come before the scaling: autoscaleY skips a chart that has an entry, and beforeReplot
    // would bring the old range back.
    viewHome.clear();
    for (QCustomPlot* p : {voltPlot, currPlot})
        if (p && p->isVisible())
            autoscaleY(p, false);
    replotShown(voltPlot);
    replotShown(currPlot);
}

void PanelIec::resetYAxis()
{
    for (QCustomPlot* p : {voltPlot, currPlot}) {
        if (!p || !p->isVisible())
            continue;
        autoscaleY(p, true);
        // The stored vertical limits follow the new axis, otherwise the replot below would restore
        // the old ones. The horizontal zoom stays as it was.
        auto it = viewHome.find(p);
        if (it != viewHome.end()) {
            it->yLower = p->yAxis->range().lower;
            it->yUpper = p->yAxis->range().upper;
        }
    }
    replotShown(voltPlot);
    replotShown(currPlot);
}

void PanelIec::saveViewRange(QCustomPlot* plot)
{
    if (!plot)
        return;
    viewHome.insert(plot, {plot->xAxis->range().lower, plot->xAxis->range().upper, plot->yAxis->range().lower,
                           plot->yAxis->range().upper});
}

void PanelIec::wireChart(QCustomPlot* plot)
{
    connect(plot, &QCustomPlot::mousePress, this, [this](QMouseEvent* ev) { pressPos = ev->position().toPoint(); });
    connect(plot, &QCustomPlot::mouseMove, this, [this, plot](QMouseEvent* ev) {
        const QPoint p = ev->position().toPoint();
        // QCustomPlot emits mouseMove before its axis rect applies the drag step, so the save
        // waits one event-loop turn to see the new range. Moves of up to 4 pixels from the press
        // point count as a click.
        if ((ev->buttons() & Qt::LeftButton) && (p - pressPos).manhattanLength() > 4)
            QTimer::singleShot(0, this, [this, plot] { saveViewRange(plot); });
    });
    connect(plot, &QCustomPlot::mouseMove, this, &PanelIec::onPlotMouseMove);
    connect(plot, &QCustomPlot::mouseWheel, this, [this, plot] {
        // The wheel signal also comes before the zoom. The mark makes the replot caused by the
        // zoom store the new range in beforeReplot instead of restoring the old one; the timer
        // then removes it, ahead of the trend redraw queued below.
        rangeChangePlot = plot;
        QTimer::singleShot(0, this, [this] { rangeChangePlot = nullptr; });
        if (plot == voltPlot && session->funcKind == IecFunc::Normal && session->currentViewKind() == 9
            && !trendCacheEmpty())
            QTimer::singleShot(0, this, &PanelIec::redrawTrendView);
    });
    connect(plot, &QCustomPlot::mouseRelease, this, [this, plot](QMouseEvent* ev) {
        if ((ev->position().toPoint() - pressPos).manhattanLength() <= 4)
            return;
        saveViewRange(plot);
        if (plot == voltPlot && session->currentViewKind() == 9 && !trendCacheEmpty())
            QTimer::singleShot(0, this, [this] {
                // The user may have changed the tab before this queued call runs, so the view is
                // tested again.
                if (session->currentViewKind() == 9 && !trendCacheEmpty())
                    redrawTrendView();
            });
    });
    connect(plot, &QCustomPlot::beforeReplot, this, [this, plot] {
        if (plot == rangeChangePlot) {
            saveViewRange(plot);
            return;
        }
        const auto it = viewHome.constFind(plot);
        // The negated comparisons also reject NaN limits, which a plain "less or equal" test would
        // let through.
        if (it == viewHome.constEnd() || !(it->xUpper > it->xLower) || !(it->yUpper > it->yLower))
            return;
        if (plot->xAxis->range() != QCPRange(it->xLower, it->xUpper))
            plot->xAxis->setRange(it->xLower, it->xUpper);
        if (plot->yAxis->range() != QCPRange(it->yLower, it->yUpper))
            plot->yAxis->setRange(it->yLower, it->yUpper);
    });
}

void PanelIec::onPlotMouseMove(QMouseEvent* ev)
{
    auto* plot = qobject_cast<QCustomPlot*>(sender());
    if (!plot)
        return;
    QCPAxisRect* rect = plot->axisRect();
    const QPoint p = ev->position().toPoint();
    if (!rect || !rect->rect().contains(p) || (ev->buttons() & Qt::LeftButton)) {
        QToolTip::hideText();
        hoverText.clear();
        return;
    }
    const double x = plot->xAxis->pixelToCoord(p.x());
    const double y = plot->yAxis->pixelToCoord(p.y());
    double best = 1e99;
    QString name;
    double bk = 0, bv = 0;
    bool found = false;
    for (int i = 0; i < plot->plottableCount(); ++i) {
        QCPAbstractPlottable* pl = plot->plottable(i);
        QCPPlottableInterface1D* data = pl->interface1D();
        if (!data || data->dataCount() < 1)
            continue;
        const int n = data->dataCount();
        // findBegin with expansion yields the point before x, so the neighbour after it is
        // compared too: with keys 1, 2, 3 and x at 2.7 it starts at key 2 and moves on to key 3.
        int j = qMax(0, data->findBegin(x, true));
        if (j < n) {
            if (j + 1 < n && std::fabs(data->dataMainKey(j + 1) - x) < std::fabs(data->dataMainKey(j) - x))
                j = j + 1;
        } else {
            j = n - 1;
        }
        const double k = data->dataMainKey(j);
        const double v = data->dataMainValue(j);
        // Bars are matched by key alone. For curves the value distance dominates, so that among
        // curves sharing their keys the one nearest the pointer wins: 2 off in key and 0.5 off in
        // value counts as 0.52.
        const double d = qobject_cast<QCPBars*>(pl) ? std::fabs(k - x) : 0.01 * std::fabs(k - x) + std::fabs(v - y);
        if (d < best) {
            best = d;
            name = pl->name();
            bk = k;
            bv = v;
            found = true;
        }
    }
    if (!found) {
        QToolTip::hideText();
        hoverText.clear();
        return;
    }
    const QString label = plot->xAxis->label();
    // The key's format follows the ticker first and then the axis label, so a chart with a new
    // kind of label falls through to two plain decimals. On an order axis a key of 0.2 reads as
    // the sum and 3.2 as order 3.
    QString keyText;
    if (plot->xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>())
        keyText = QCPAxisTickerDateTime::keyToDateTime(bk).toLocalTime().toString(QStringLiteral("MM-dd hh:mm:ss.zzz"));
    else if (label.contains(QStringLiteral("Hz"), Qt::CaseInsensitive))
        keyText = tr("%1 Hz").arg(QString::number(bk, 'f', 0));
    else if (label.contains(QStringLiteral("ms"), Qt::CaseInsensitive))
        keyText = tr("%1 ms").arg(QString::number(bk, 'f', 1));
    else if (label.contains(tr("Order")))
        keyText = std::fabs(bk) < 0.4 ? tr("Sum") : tr("Order %1").arg(std::llround(bk));
    else if (label.contains(tr("Index")))
        keyText = tr("Record %1").arg(std::llround(bk));
    else
        keyText = QString::number(bk, 'f', 2);
    QString valueText = fmtSig6(bv);
    if (!plot->yAxis->label().isEmpty())
        valueText += QStringLiteral("  ") + plot->yAxis->label();
    QString text = keyText + QLatin1Char('\n') + valueText;
    if (!name.isEmpty())
        text = name + QLatin1Char('\n') + text;
    const QPoint global = ev->globalPosition().toPoint();
    // The same text within 4 pixels is not shown again. This relies on hoverText being cleared
    // wherever the tip is hidden, or a tip hidden at this spot would not come back.
    if (text == hoverText && (global - hoverPos).manhattanLength() < 4)
        return;
    hoverText = text;
    hoverPos = global;
    QToolTip::showText(global, text, plot);
}
