/*
 * Copies the selected curves of one plot into another on value axes added for them, and reads
 * those copies again when the visible range has changed. The functions are static, so what must
 * last between calls sits on the copied graphs as the properties srcGraphIndex, lodStart and
 * lodEnd. addSelected writes these tags when the options ask for them, and refreshWindows compares
 * them with the plot's range before it reads. Where a reader gives back null or empty data, both
 * fall back on points already at hand.
 */
#include "ui/test/shared/panel/ComparisonArea.h"

#include "store/RecordingLayout.h"
#include "store/RecordingRequest.h"
#include "store/RecordingView.h"
#include "store/RecordingWindow.h"

#include <qcustomplot.h>

#include <cmath>

void ComparisonArea::styleAxis(QCPAxis* axis, const QPen& pen, const QString& label, bool left)
{
    axis->setTickLabelColor(pen.color());
    axis->setLabelColor(pen.color());
    axis->setBasePen(pen);
    axis->setTickPen(pen);
    axis->setSubTickPen(pen);
    axis->setLabel(label);
    axis->setLabelFont(QFont(QStringLiteral("Arial"), 10));
    if (left) {
        axis->setPadding(10);
        axis->setLabelPadding(0);
        axis->setTickLabelPadding(0);
    }
}

void ComparisonArea::addSelected(QCustomPlot* chart, QCustomPlot* plot, bool rightAxis, const Options& options,
                                 const Reader& read)
{
    QCPAxisRect* rect = plot->axisRect(0);
    const QCPAxis::AxisType side = rightAxis ? QCPAxis::atRight : QCPAxis::atLeft;
    // Without axisUpFront the axis stays null until the first curve that is really copied, so a
    // selection with nothing to show leaves no bare axis behind.
    QCPAxis* axis = options.axisUpFront && !options.axisPerCurve ? rect->addAxis(side) : nullptr;
    for (int i = 0; i < chart->graphCount(); ++i) {
        QCPGraph* source = chart->graph(i);
        if (!source->selected())
            continue;
        Data data = read ? read(i) : Data();
        // The fallback hands over the chart's own container, not a copy of it: changing its points
        // in place would change the chart's curve too. refreshWindows avoids that by giving the
        // graph a new container.
        if (!data || data->isEmpty())
            data = source->data();
        if (!data || (options.skipEmpty && data->isEmpty()))
            continue;
        if (!axis || options.axisPerCurve)
            axis = rect->addAxis(side);
        QCPGraph* copy = plot->addGraph(plot->xAxis, axis);
        copy->setData(data);
        // The graph index doubles as the series number in refreshWindows. The range is stored as
        // qint64, the type it is compared in there.
        if (options.tagSources) {
            copy->setProperty("srcGraphIndex", i);
            copy->setProperty("lodStart", qint64(0));
            copy->setProperty("lodEnd", options.total);
        }
        copy->setName(source->name());
        copy->setLineStyle(source->lineStyle());
        copy->setPen(source->pen());
        const QColor colour = source->pen().color();
        // On a shared axis this runs again for each copied curve, so label, colour and range end
        // up as the last one sets them.
        styleAxis(axis, options.penColourOnly ? QPen(colour) : source->pen(), source->name(), !rightAxis);
        if (QCPPlottableLegendItem* entry = plot->legend->itemWithPlottable(copy))
            entry->setTextColor(colour);
        copy->rescaleAxes(false);
        plot->replot(QCustomPlot::rpRefreshHint);
    }
    if (!options.keepSelection)
        chart->deselectAll();
}

void ComparisonArea::clear(QCustomPlot* plot, bool keepFirstAxes)
{
    // Graphs go before the axes they are drawn on. The axes are then removed from the highest
    // index down, since a removal shifts those behind it: with three left axes and keepFirstAxes,
    // 2 and 1 go and 0 stays.
    plot->clearGraphs();
    QCPAxisRect* rect = plot->axisRect(0);
    const int first = keepFirstAxes ? 1 : 0;
    for (QCPAxis::AxisType side : {QCPAxis::atRight, QCPAxis::atLeft})
        for (int i = rect->axisCount(side) - 1; i >= first; --i)
            rect->removeAxis(rect->axis(side, i));
    plot->clearItems();
}

ComparisonArea::Data ComparisonArea::readSeries(RecordingView* view, int series, qint64 from, qint64 to, int pixels,
                                                bool withLevel)
{
    if (!view || series < 0 || series >= RecordingLayout::kSeriesCount)
        return {};
    RecordingRequest request;
    request.series = {series};
    request.from = from;
    request.to = to;
    request.pixels = pixels;
    RecordingWindow window;
    if (!view->fetch(request, window) || window.curves.isEmpty() || (withLevel && window.curves.first().level < 0))
        return {};
    const RecordingCurve& curve = window.curves.first();
    QVector<QCPGraphData> points;
    points.reserve(curve.keys.size());
    bool allZero = true;
    for (qsizetype j = 0; j < curve.keys.size(); ++j) {
        // Gaps are dropped here, so they neither reach the plot nor count against allZero.
        if (!std::isfinite(curve.values[j]))
            continue;
        allZero = allZero && curve.values[j] == 0.0;
        points.append(QCPGraphData(curve.keys[j], curve.values[j]));
    }
    // A curve that is exactly zero everywhere is most likely a channel that was never wired; the
    // chart's own data is shown for it instead.
    if (points.isEmpty() || allZero)
        return {};
    auto data = Data::create();
    // true promises that the points are already sorted, so the view must deliver its keys in
    // ascending order.
    data->set(points, true);
    return data;
}

void ComparisonArea::refreshWindows(QCustomPlot* plot, qint64 total,
                                    const std::function<Data(int series, qint64 from, qint64 to)>& read)
{
    if (!plot || total < 1)
        return;
    const QCPRange range = plot->xAxis->range();
    // Widened to whole samples, then cut to the recording: a visible range of 100.4 to 250.2 with
    // total 200 reads [100, 200).
    const qint64 from = std::max<qint64>(0, qint64(std::floor(range.lower)));
    const qint64 to = std::min<qint64>(qint64(std::ceil(range.upper)), total);
    if (to - from < 2)
        return;
    bool changed = false;
    for (int i = 0; i < plot->graphCount(); ++i) {
        QCPGraph* graph = plot->graph(i);
        bool ok = false;
        // A graph without the tag yields ok = false and is left alone.
        const int series = graph->property("srcGraphIndex").toInt(&ok);
        // Raw curves keep the whole recording they were made with.
        if (!ok || series < RecordingLayout::kRawRowWidth)
            continue;
        if (graph->property("lodStart").toLongLong() == from && graph->property("lodEnd").toLongLong() == to)
            continue;
        const Data data = read(series, from, to);
        // The old points and the old tags both stay, so the next call tries this range again.
        if (!data || data->isEmpty())
            continue;
        graph->setData(data);
        graph->setProperty("lodStart", from);
        graph->setProperty("lodEnd", to);
        changed = true;
    }
    if (changed)
        plot->replot(QCustomPlot::rpQueuedReplot);
}
