// The LVRT page's stacked chart: 36 graphs in 26 rows, redrawn from the recording store at one of
// three levels of detail, following the newest data while the page acquires.
#include "ui/test/ridethrough/RideThroughPage.h"

#include "store/LvrtStoreWorker.h"
#include "store/RecordingLayout.h"
#include "store/RecordingRequest.h"
#include "store/RecordingView.h"
#include "store/RecordingWindow.h"
#include "toolkit/plot/MyTickerFixed.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/ridethrough/RideThroughChartRows.h"
#include "ui/test/ridethrough/RideThroughDrop.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/ridethrough/session/RideThroughSession.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMutexLocker>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVarLengthArray>

#include <spdlog/spdlog.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
struct RowRange
{
    double min = DBL_MAX;
    double max = -DBL_MAX;
    bool valid = false;
};
// On the stack for as many rows as the chart has (a list asked for anew on every redraw would be
// a trip to the allocator, on memory a redraw does not find in the cache).
using RowRanges = QVarLengthArray<RowRange, 32>;

QCPAxis* keyAxisOfRow0(QCustomPlot* plot)
{
    QCPAxisRect* rect = plot ? plot->axisRect(0) : nullptr;
    return rect ? rect->axis(QCPAxis::atBottom) : nullptr;
}

QCPAxis* rightAxisOfRow0(QCustomPlot* plot)
{
    QCPAxisRect* rect = plot ? plot->axisRect(0) : nullptr;
    return rect ? rect->axis(QCPAxis::atRight) : nullptr;
}

// A graph's data container, read in place: QCPGraph::data() hands out a copy of its shared
// pointer, an atomic count up and down on memory a redraw does not find in the cache.
struct GraphContainer : QCPGraph
{
    static QCPGraphDataContainer* of(const QCPGraph* graph)
    {
        return (graph->*&GraphContainer::mDataContainer).data();
    }
};

void prefetchLines(const void* at, int lines)
{
#if defined(__GNUC__)
    const char* bytes = static_cast<const char*>(at);
    for (int line = 0; line < lines; ++line)
        __builtin_prefetch(bytes + 64 * line, 1);
#else
    Q_UNUSED(at);
    Q_UNUSED(lines);
#endif
}

class GraphFiller
{
public:
    GraphFiller(QCustomPlot* plot, RowRanges& rows, const RideThroughChartRows& chartRows)
        : m_plot(plot), m_rows(rows), m_chartRows(chartRows)
    {
    }

    // The graphs' containers asked for ahead of fill() (the graphs themselves were, by the rows'
    // check), while the store reads.
    void prefetch() const
    {
        const int graphs = std::min(m_plot->graphCount(), RecordingLayout::kSeriesCount);
        for (int g = 0; g < graphs; ++g)
            prefetchLines(GraphContainer::of(m_plot->graph(g)), 1);
    }

    // Every curve of window into its graph. The graphs' containers and their points lie apart in
    // memory, none of them in the cache: each step asks for all of them before the next reads one.
    void fill(const RecordingWindow& window)
    {
        const int graphs = m_plot->graphCount();
        // The request asks for at most one curve a series, kSeriesCount in all.
        const qsizetype curves = std::min<qsizetype>(window.curves.size(), qsizetype(m_containers.size()));
        for (qsizetype c = 0; c < curves; ++c) {
            const RecordingCurve& curve = window.curves.at(c);
            QCPGraphDataContainer* container = nullptr;
            if (curve.level >= 0 && curve.series >= 0 && curve.series < graphs)
                container = GraphContainer::of(m_plot->graph(curve.series));
            m_containers[size_t(c)] = container;
        }
        for (qsizetype c = 0; c < curves; ++c) {
            if (QCPGraphDataContainer* container = m_containers[size_t(c)])
                if (!container->isEmpty())
                    prefetchLines(&*container->begin(), 4);
        }
        for (qsizetype c = 0; c < curves; ++c) {
            if (QCPGraphDataContainer* container = m_containers[size_t(c)]) {
                const RecordingCurve& curve = window.curves.at(c);
                set(curve.series, *container, curve.keys, curve.values);
            }
        }
#ifdef __SSE2__
        // The points were written past the cache (set()): in memory before anything reads them.
        _mm_sfence();
#endif
    }

private:
    void set(int graphIndex, QCPGraphDataContainer& data, const QVector<double>& keys, const QVector<double>& values)
    {
        QCPGraphDataContainer* container = &data;
        const int n = int(std::min(keys.size(), values.size()));
        // The graph's own storage takes the points in place, as far as it reaches; a window with
        // fewer points than the last drops the rest, one with more appends them (a point's
        // constructor is no inline code: filling a new list would call it for every point).
        const int had = container->size();
        const int inPlace = std::min(n, had);
        QCPGraphData* out = inPlace > 0 ? &*container->begin() : nullptr;
        const double* key = keys.constData();
        const double* value = values.constData();
        // The finite values' extremes (NaN compares false; the infinities are left out).
        double low = DBL_MAX;
        double high = -DBL_MAX;
        const auto extremes = [&low, &high](double v) {
            const bool finite = v >= -DBL_MAX && v <= DBL_MAX;
            low = finite && v < low ? v : low;
            high = finite && v > high ? v : high;
        };
        int j = 0;
#ifdef __SSE2__
        // Two points at a time; the extremes differ from the one-by-one ones at most in the sign
        // of a zero, which no range fitted from them shows.
        {
            // The points go straight to memory, past the cache: the graph's storage is not in it
            // after other work, and a write that is not would first read its line. The chart
            // reads them when it next draws. Written as whole 16-byte points where they lie so.
            const bool aligned = (reinterpret_cast<quintptr>(out) & 15) == 0;
            const __m128d top = _mm_set1_pd(DBL_MAX);
            const __m128d bottom = _mm_set1_pd(-DBL_MAX);
            __m128d lows = top;
            __m128d highs = bottom;
            for (; j + 2 <= inPlace; j += 2) {
                const __m128d k = _mm_loadu_pd(key + j);
                const __m128d v = _mm_loadu_pd(value + j);
                if (aligned) {
                    _mm_stream_pd(&out[j].key, _mm_unpacklo_pd(k, v));
                    _mm_stream_pd(&out[j + 1].key, _mm_unpackhi_pd(k, v));
                } else {
                    _mm_storeu_pd(&out[j].key, _mm_unpacklo_pd(k, v));
                    _mm_storeu_pd(&out[j + 1].key, _mm_unpackhi_pd(k, v));
                }
                const __m128d finite = _mm_and_pd(_mm_cmpge_pd(v, bottom), _mm_cmple_pd(v, top));
                lows = _mm_min_pd(lows, _mm_or_pd(_mm_and_pd(finite, v), _mm_andnot_pd(finite, top)));
                highs = _mm_max_pd(highs, _mm_or_pd(_mm_and_pd(finite, v), _mm_andnot_pd(finite, bottom)));
            }
            double lanes[2];
            _mm_storeu_pd(lanes, lows);
            low = std::min(lanes[0], lanes[1]);
            _mm_storeu_pd(lanes, highs);
            high = std::max(lanes[0], lanes[1]);
        }
#endif
        for (; j < inPlace; ++j) {
            const double v = value[j];
            out[j].key = key[j];
            out[j].value = v;
            extremes(v);
        }
        if (n == 0) {
            container->clear();
        } else if (n < had) {
            // The keys come ascending: the points past the new ones, keyed beyond every key, go.
            QCPGraphData* tail = &*container->begin();
            for (int j = n; j < had; ++j)
                tail[j].key = HUGE_VAL;
            container->removeAfter(key[n - 1]);
        } else if (n > had) {
            QVector<QCPGraphData> more(n - had, QCPGraphData(0.0, 0.0));
            for (int j = had; j < n; ++j) {
                const double v = value[j];
                more[j - had].key = key[j];
                more[j - had].value = v;
                extremes(v);
            }
            container->add(more, true);
        }
        const int row = m_chartRows.rowOfGraph(graphIndex);
        if (row >= 0 && row < int(m_rows.size()) && low <= high) {
            RowRange& range = m_rows[row];
            range.min = std::min(range.min, low);
            range.max = std::max(range.max, high);
            range.valid = true;
        }
    }

    QCustomPlot* m_plot;
    RowRanges& m_rows;
    const RideThroughChartRows& m_chartRows;
    std::array<QCPGraphDataContainer*, RecordingLayout::kSeriesCount> m_containers{};
};
}

void RideThroughPage::refreshPlotFromPyramid()
{
    LvrtStoreWorker* store = m_session->store();
    if (!store || !m_drop || !m_drop->plotQh || !m_drop->plotQh->plot())
        return;
    QCustomPlot* plot = m_drop->plotQh->plot();
    // The chart's rows, listed again only when the chart changed.
    RideThroughChartRows& rows = *m_chartRows;
    // Every row's key axis follows the chart's zoom: connected once (again after the list of
    // connected axes was emptied, or when the rows change).
    if (rows.update(plot) || m_connectedKeyAxes.size() != m_connectedAxesListed) {
        for (int row = 0; row < rows.rowCount(); ++row) {
            QCPAxis* key = rows.keyAxis(row);
            if (m_connectedKeyAxes.contains(key))
                continue;
            m_connectedKeyAxes.insert(key);
            connect(key, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
                    &RideThroughPage::onAxisRangeChanged);
        }
        m_connectedAxesListed = m_connectedKeyAxes.size();
    }
    if (!store->rawPyramid() || !store->rmsPyramid() || plot->graphCount() <= 11)
        return;

    RowRanges ranges(rows.rowCount());
    GraphFiller filler(plot, ranges, rows);

    QCPAxis* keyAxis = rows.rowCount() > 0 ? rows.keyAxis(0) : nullptr;
    if (!keyAxis)
        return;
    const QCPRange range = keyAxis->range();
    const qint64 width = qint64(range.upper - range.lower);
    if (width <= 0)
        return;
    RecordingView* view = store->view();
    if (qint64(view->sampleCount()) <= m_session->samplesPerCycle())
        return;

    // The store picks the level of detail for the chart's pixel width; the file is not read for
    // full-rate rows while the page acquires.
    RecordingRequest& request = *m_chartRequest;
    const int series = std::min(plot->graphCount(), RecordingLayout::kSeriesCount);
    if (request.series.size() != series) {
        request.series.clear();
        request.series.reserve(series);
        for (int g = 0; g < series; ++g)
            request.series.append(g);
    }
    request.from = qint64(range.lower);
    request.to = qint64(range.upper);
    request.pixels = std::max(keyAxis->axisRect()->width(), 1);
    request.rowsFromFile = !m_session->isAcquiring();
    // The last answer's storage is written over (RecordingView::fetch reuses it).
    RecordingWindow& window = *m_chartWindow;
    filler.prefetch();
    if (!view->fetch(request, window))
        return;
    filler.fill(window);
    const int level = window.level;

    m_plotLevel = level;
    for (int row = 0; row < int(ranges.size()); ++row) {
        QCPAxisRect* rect = rows.rect(row);
        if (!rect->visible() || !ranges[row].valid)
            continue;
        const RowRange& r = ranges[row];
        const double span = r.max - r.min;
        const double pad = span > 1e-9 ? span * 0.05 : std::abs(r.max) * 0.05 + 1e-6;
        if (QCPAxis* axis = rows.valueAxis(row))
            axis->setRange(r.min - pad, r.max + pad);
    }
    // Row 0's right axis (its value axis when it has one; QCPAxisRect::axis() would copy a list).
    QCPAxis* right = rows.rowCount() > 0 ? rows.valueAxis(0) : nullptr;
    if (right && right->axisType() == QCPAxis::atRight)
        m_drop->widget_axis->yAxis2->setRange(right->range());
    plot->replot(QCustomPlot::rpQueuedReplot);
}

QList<QTreeWidgetItem*> RideThroughPage::channelEntries() const
{
    QList<QTreeWidgetItem*> entries;
    if (!m_channelTree)
        return entries;
    QTreeWidgetItemIterator it(m_channelTree);
    for (; *it; ++it)
        if ((*it)->type() == 2)
            entries.append(*it);
    return entries;
}

QList<LvrtWatchedChannels::Entry> RideThroughPage::channelTicks() const
{
    QList<LvrtWatchedChannels::Entry> ticks;
    for (const QTreeWidgetItem* entry : channelEntries())
        ticks.append({entry->whatsThis(0), entry->checkState(0) == Qt::Checked});
    return ticks;
}

void RideThroughPage::rebuildChartForRecording()
{
    QCPHighChart* chart = m_drop->plotQh;
    QCustomPlot* plot = chart->plot();
    const QList<QTreeWidgetItem*> entries = channelEntries();
    for (int i = 0; i < entries.size(); ++i) {
        QTreeWidgetItem* entry = entries.at(i);
        const bool checked = entry->checkState(0) == Qt::Checked;
        const QColor colour = entry->foreground(0).color();
        if (i < 2) {
            addGraph(entry->text(0) + "  " + entry->data(0, Qt::WhatsThisRole).toString());
            if (i < plot->graphCount())
                plot->graph(i)->setVisible(checked);
            continue;
        }
        QCPGraph* graph = nullptr;
        if (i < 12) {
            graph = chart->addGraph(i % 2);
        } else {
            chart->insertRow(chart->rowCount(), true);
            graph = plot->graph(plot->graphCount() - 1);
        }
        if (!graph)
            continue;
        graph->selectionDecorator()->setPen(QPen(QBrush(Qt::blue), 1));
        graph->setPen(QPen(colour));
        graph->setName(entry->text(0));
        graph->setVisible(checked);
    }
    chart->title()->refresh();
    relayoutChartRows();
    plot->rescaleAxes(false);
    plot->replot(QCustomPlot::rpRefreshHint);

    QCustomPlot* strip = m_drop->widget_axis;
    if (QCPAxis* key0 = keyAxisOfRow0(plot)) {
        connect(key0, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), strip->xAxis, [this, plot] {
            if (QCPAxis* key = keyAxisOfRow0(plot))
                m_followWidth = key->range().size();
        });
    }
    auto ticker = QSharedPointer<MyTickerFixed>::create();
    ticker->setTickStep(1);
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    ticker->setTickStepStrategy(QCPAxisTicker::tssReadability);
    strip->xAxis->setTicker(ticker);
    for (int row = 0; row < plot->axisRectCount(); ++row)
        plot->axisRect(row)->axis(QCPAxis::atBottom)->setTicker(ticker);

    strip->yAxis2->setNumberFormat("f");
    strip->yAxis2->setNumberPrecision(3);
    if (QCPAxis* right = rightAxisOfRow0(plot))
        strip->yAxis2->setRange(right->range());

    for (int row = 0; row < 2 && row < plot->axisRectCount(); ++row) {
        QCPLayoutInset* inset = plot->axisRect(row)->insetLayout();
        if (inset->elementCount() > 0)
            inset->elementAt(0)->setVisible(false);
    }
    m_drop->scrollArea->verticalScrollBar()->setValue(0);
}

void RideThroughPage::clearChart()
{
    QCPHighChart* chart = m_drop->plotQh;
    QCustomPlot* plot = chart->plot();
    if (m_zoomWindowShown && plot->graphCount() > 0)
        toggleZoomWindow();
    // All rows at once: removed one by one, each removal resized the plot, which drew the rows
    // left with the last recording's data again, 26 times over (most of a Start's frozen time).
    // The band's labels and lines are guarded pointers that go with the items.
    chart->removeAllRows();
    plot->clearItems();
    plot->replot(QCustomPlot::rpQueuedReplot);
    m_drop->clearCursorMarks();
}

void RideThroughPage::relayoutChartRows()
{
    QCPHighChart* chart = m_drop->plotQh;
    QCustomPlot* plot = chart->plot();
    QList<int> shown;
    for (int row = 0; row < plot->axisRectCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        bool visible = false;
        for (QCPGraph* graph : rect->graphs())
            visible = visible || graph->visible();
        if (visible) {
            shown.append(row);
        } else {
            rect->setVisible(false);
            rect->setMinimumSize(0, 0);
            rect->setMaximumSize(16777215, 0);
        }
        chart->title()->setRowVisible(row, visible);
    }
    if (shown.isEmpty())
        return;
    int h = m_drop->scrollArea->viewport()->height();
    if (h < 100)
        h = m_drop->scrollArea->height();
    const int r = int(shown.size());
    double d = 0;
    if (h < 100)
        d = r > 2 ? 500.0 / 3.0 : std::max(40.0, 500.0 / r);
    else
        d = r > 2 ? std::max(40.0, h / 3.0) : std::max(40.0, double(h) / r);
    double sum = 0;
    for (int row : shown) {
        QCPAxisRect* rect = plot->axisRect(row);
        rect->setVisible(true);
        rect->setProperty("height", d);
        rect->setMinimumSize(0, 0);
        rect->setMaximumSize(16777215, int(d));
        sum += d;
    }
    chart->setFixedHeight(int(sum));
}

void RideThroughPage::initRecordingChart()
{
    if (!m_drop || !m_drop->plotQh || !m_drop->plotQh->plot()) {
        qWarning() << "[initRecordingChart] chart 无效";
        return;
    }
    QCPHighChart* chart = m_drop->plotQh;
    QCustomPlot* plot = chart->plot();
    showProcessingMessage(tr("Data processing..."));
    const quint64 samples = m_session->sampleCount();
    if (samples < 10000000)
        plot->rescaleAxes(false);
    plot->clearItems();
    spdlog::info("{}初始曲线", m_kind.tag);
    spdlog::info("{}计算,开始", m_kind.tag);

    const QList<QTreeWidgetItem*> entries = channelEntries();
    for (int i = 12; i < entries.size(); ++i) {
        addGraph(entries.at(i)->text(0) + "  " + entries.at(i)->data(0, Qt::WhatsThisRole).toString());
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    closeProcessingMessage();
    if (QCPAxis* key = keyAxisOfRow0(plot))
        key->setRange(double(m_firstKey), double(samples));
    spdlog::info("{}计算,完成", m_kind.tag);
    spdlog::info("{}绘图,开始", m_kind.tag);

    int visibleRows = 0;
    for (int row = 0; row < plot->axisRectCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        bool visible = false;
        for (QCPGraph* graph : rect->graphs())
            visible = visible || graph->visible();
        rect->setProperty("height", 130.0);
        if (visible) {
            rect->setVisible(true);
            rect->setMaximumSize(16777215, 130);
            ++visibleRows;
        } else {
            rect->setVisible(false);
            rect->setMinimumSize(0, 0);
            rect->setMaximumSize(16777215, 0);
        }
        chart->title()->setRowVisible(row, visible);
    }
    chart->setFixedHeight(130 * visibleRows);
    chart->title()->refresh();
    plot->replot(QCustomPlot::rpQueuedReplot);
    spdlog::info("{}绘图,完成", m_kind.tag);
    spdlog::info("{}-Zoom,开始", m_kind.tag);

    if (m_drop->plotM->itemCount() > 0)
        m_drop->plotM->clearItems();
    m_drop->seedZoomPlot(false);
    spdlog::info("{}-Zoom,标签初始化", m_kind.tag);
    m_drop->createZoomMarkItems(m_drop->plotM);

    m_drop->scrollArea->verticalScrollBar()->setValue(0);
    m_channelTree->scrollToTop();
    applyAxisStyle(plot);

    if (!m_zoomPlotFollows) {
        m_zoomPlotFollows = true;
        // The chart's rows are rebuilt at every Start; the follow goes through row 0 at call time.
        connect(m_drop->widget_axis->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
                [this](const QCPRange& range) {
                    if (!m_drop || !m_drop->plotM || m_session->isAcquiring())
                        return;
                    m_drop->plotM->xAxis->setRange(range);
                    m_drop->plotM->replot(QCustomPlot::rpQueuedReplot);
                });
    }
}

void RideThroughPage::onBlockReady()
{
    // The session asks for this at most once per 40 ms while samples arrive: follow the newest
    // samples when "Scroll" is checked, then redraw.
    if (!m_session->isAcquiring())
        return;
    const quint64 samples = m_session->sampleCount();
    if (samples <= quint64(m_session->samplesPerCycle()))
        return;
    QCustomPlot* plot = m_drop->plotQh->plot();
    if (!m_drop->m_autoScroll || m_drop->m_autoScroll->isChecked()) {
        if (QCPAxis* key = keyAxisOfRow0(plot))
            key->setRange(double(samples) - m_followWidth, double(samples));
    }
    m_redrawTimer->stop();
    refreshPlotFromPyramid();
}

void RideThroughPage::onAxisRangeChanged()
{
    m_redrawTimer->start(100);
}

void RideThroughPage::addGraph(QString text)
{
    qDebug() << "drop:" << text;
    if (!m_drop || !m_drop->plotQh || !m_drop->plotQh->plot())
        return;
    QCPHighChart* chart = m_drop->plotQh;
    QCustomPlot* plot = chart->plot();
    const QStringList fields = text.split(QLatin1Char(' '));
    if (fields.size() < 4)
        return;
    for (int g = 0; g < plot->graphCount(); ++g)
        if (plot->graph(g)->name() == fields.at(0))
            return;
    bool ok = false;
    int n = fields.at(2).toInt(&ok);
    if (!ok)
        n = 0;
    const uint colour = fields.at(3).toUInt(&ok, 16);

    chart->insertRow(chart->rowCount(), true);
    QCPAxisRect* rect = plot->axisRect(plot->axisRectCount() - 1);
    QCPGraph* graph = rect->graphs().value(0);
    if (!graph)
        return;
    if (plot->axisRectCount() == 1) {
        plot->xAxis = rect->axis(QCPAxis::atBottom);
        plot->yAxis = rect->axis(QCPAxis::atLeft);
        plot->xAxis2 = rect->axis(QCPAxis::atTop);
        plot->yAxis2 = rect->axis(QCPAxis::atRight);
    }
    graph->selectionDecorator()->setPen(QPen(QBrush(Qt::blue), 1));
    graph->setPen(QPen(QColor::fromRgba(ok ? colour : 0u)));
    graph->setName(fields.at(0));
    chart->title()->refresh();

    const int rowCount = chart->rowCount();
    if (rowCount <= 5)
        chart->setFixedHeight(int(0.87 * m_drop->layoutWidget1->height()));
    else
        chart->setFixedHeight(150 * rowCount);
    const double rowHeight = plot->axisRect(0)->outerRect().height();
    for (int row = 0; row < rowCount; ++row)
        plot->axisRect(row)->setProperty("height", rowHeight);

    if (n > 12) {
        QTableWidget* table = m_drop->ABdata;
        table->clearContents();
        table->setRowCount(1);
        table->setItem(0, 0, new QTableWidgetItem(tr("Time")));
        for (int g = 12; g < plot->graphCount(); ++g) {
            table->insertRow(g - 11);
            auto* item = new QTableWidgetItem(plot->graph(g)->name());
            item->setForeground(plot->graph(g)->pen().color());
            table->setItem(g - 11, 0, item);
        }
    }

    if (plot->graphCount() == 1) {
        QCustomPlot* strip = m_drop->widget_axis;
        chart->styleAxis(strip->xAxis);
        QCPAxis* key0 = rect->axis(QCPAxis::atBottom);
        connect(key0, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), strip, [strip](const QCPRange& range) {
            strip->xAxis->setRange(range);
            strip->replot(QCustomPlot::rpQueuedReplot);
        });
        // The strip outlives the chart's rows: its link to row 0 is made once and finds row 0 at call time.
        if (!m_stripDrivesChart) {
            m_stripDrivesChart = true;
            connect(strip->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
                [this](const QCPRange& range) {
                    QCustomPlot* chartPlot = m_drop->plotQh->plot();
                    QCPAxisRect* first = chartPlot->axisRect(0);
                    if (!first)
                        return;
                    first->axis(QCPAxis::atBottom)->setRange(range);
                    first->axis(QCPAxis::atTop)->setRange(range);
                    chartPlot->replot(QCustomPlot::rpQueuedReplot);
                });
        }
        plot->graph(0)->rescaleAxes();
        if (QCPAxis* right = rightAxisOfRow0(plot))
            strip->yAxis2->setRange(right->range());
    }
    if (n > 12)
        refreshPlotFromPyramid();

    graph->rescaleAxes();
    plot->replot(QCustomPlot::rpRefreshHint);
    QScrollBar* bar = m_drop->scrollArea->verticalScrollBar();
    bar->setValue(bar->maximum());
    applyAxisStyle(plot);
}
