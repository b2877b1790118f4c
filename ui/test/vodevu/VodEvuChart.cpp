// The fault recorder's stacked chart: built from the curve tree for a run or an import, redrawn for
// the visible window from the store's recording view (the store picks the level of detail and gives
// at most a minimum and a maximum per pixel column), the frequency curve, the rows' heights and
// value ranges, the zoom window with its edge read-outs.
#include "ui/test/vodevu/VodEvu.h"

#include "store/LvrtStoreWorker.h"
#include "store/RecordingLayout.h"
#include "store/RecordingRequest.h"
#include "store/RecordingView.h"
#include "store/RecordingWindow.h"
#include "stream/FreqDetector.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/VodEvuSecTicker.h"
#include "toolkit/plot/VodEvuTimeTicker.h"
#include "ui/test/vodevu/VodEvudrop.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDebug>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidgetItem>

#include <cfloat>
#include <cmath>

namespace {

constexpr double MsPerSample = 0.078125;
constexpr int FrequencyGraph = 36;
// Windows up to the store's ring of newest rows (20 s) are drawn at full rate, up to 500 s at level 1.
constexpr qint64 FullRateSpan = 20LL * 12800;
constexpr qint64 Level1Span = 500LL * 12800;

struct RowRange
{
    double min = DBL_MAX;
    double max = -DBL_MAX;
    bool valid = false;
};

QString ms(double key, int decimals)
{
    return QString::number(key * MsPerSample, 'f', decimals);
}

// Key of the graph's point at or before key (the first point when none lies before it).
double pointKeyAt(QCPGraph* graph, double key)
{
    if (!graph || graph->data()->isEmpty())
        return key;
    auto it = graph->data()->findBegin(key, true);
    if (it == graph->data()->constEnd())
        it = graph->data()->constEnd() - 1;
    return it->key;
}

double valueAtBegin(QCPGraph* graph, double key)
{
    if (!graph || graph->data()->isEmpty())
        return qQNaN();
    auto it = graph->data()->findBegin(key, true);
    if (it == graph->data()->constEnd())
        it = graph->data()->constEnd() - 1;
    return it->value;
}

double valueAtEnd(QCPGraph* graph, double key)
{
    if (!graph || graph->data()->isEmpty())
        return qQNaN();
    auto it = graph->data()->findEnd(key, true);
    if (it == graph->data()->constEnd())
        it = graph->data()->constEnd() - 1;
    return it->value;
}

} // namespace

int VodEvu::graphCount() const
{
    return plotPanel->plotQh->plot()->graphCount();
}

void VodEvu::buildChart()
{
    QCPHighChart* chart = plotPanel->plotQh;
    QCustomPlot* plot = chart->plot();
    graphKeys.clear();
    const QList<QTreeWidgetItem*> items = curveItems();
    for (int i = 0; i < items.size(); ++i) {
        QTreeWidgetItem* item = items.at(i);
        const bool checked = item->checkState(0) == Qt::Checked;
        const QColor colour = item->foreground(0).color();
        const QString whatsThis = item->data(0, Qt::WhatsThisRole).toString();
        QCPGraph* graph = nullptr;
        if (i < 2) {
            addGraph(item->text(0) + QStringLiteral("  ") + whatsThis);
            if (i < plot->graphCount())
                plot->graph(i)->setVisible(checked);
            continue;
        }
        if (i < 12) {
            graph = chart->addGraph(i % 2);
        } else {
            chart->appendRow(true);
            graph = plot->graph(plot->graphCount() - 1);
            graphKeys.append(whatsThis.section(QLatin1Char(' '), 0, 0));
        }
        QPen selected = graph->selectionDecorator()->pen();
        selected.setWidth(1);
        selected.setColor(Qt::blue);
        graph->selectionDecorator()->setPen(selected);
        graph->setPen(QPen(colour));
        graph->setName(item->text(0));
        graph->setVisible(checked);
    }
    chart->title()->refresh();
    layoutRows();
    plot->rescaleAxes();
    plot->replot(QCustomPlot::rpRefreshHint);
    if (plot->axisRectCount() > 0)
        connect(plot->axisRect(0)->axis(QCPAxis::atBottom), qOverload<const QCPRange&>(&QCPAxis::rangeChanged),
                plotPanel->widget_axis->xAxis, [this](const QCPRange& range) { liveWindowSamples = range.size(); },
                Qt::UniqueConnection);

    auto seconds = QSharedPointer<VodEvuSecTicker>::create();
    seconds->setTickStep(1);
    seconds->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    seconds->setTickStepStrategy(QCPAxisTicker::tssReadability);
    if (!timeTicker)
        timeTicker = QSharedPointer<VodEvuTimeTicker>::create();
    timeTicker->startTime = startMs >= 1 ? QDateTime::fromMSecsSinceEpoch(startMs) : QDateTime::currentDateTime();
    timeTicker->setTickStep(1);
    timeTicker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    timeTicker->setTickStepStrategy(QCPAxisTicker::tssReadability);
    plotPanel->widget_axis->xAxis->setTicker(timeTicker);
    plot->xAxis->setTicker(timeTicker);
    plot->xAxis2->setVisible(true);
    plot->xAxis2->setTicker(seconds);
    const QColor grey(170, 170, 170);
    plot->xAxis2->setBasePen(QPen(grey));
    plot->xAxis2->setTickPen(QPen(grey));
    plot->xAxis2->setSubTickPen(QPen(grey));
    plot->xAxis2->setTickLabelColor(grey);
    plot->xAxis2->setUpperEnding(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
    for (int row = 0; row < plot->axisRectCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        rect->axis(QCPAxis::atBottom)->setTicker(plotPanel->widget_axis->xAxis->ticker());
        if (row > 0) {
            QCPAxis* top = rect->axis(QCPAxis::atTop);
            top->setVisible(false);
            top->setTicks(false);
            top->setTickLabels(false);
        }
    }
    plotPanel->updateTracker(false);
    plot->replot(QCustomPlot::rpQueuedReplot);
    plotPanel->widget_axis->replot(QCustomPlot::rpQueuedReplot);
    plotPanel->widget_axis->yAxis2->setNumberFormat("f");
    plotPanel->widget_axis->yAxis2->setNumberPrecision(3);
    plotPanel->widget_axis->yAxis2->setRange(plot->yAxis2->range());
    if (plot->axisRectCount() > 1) {
        for (int row = 0; row < 2; ++row)
            if (auto* legend = qobject_cast<QCPLegend*>(plot->axisRect(row)->insetLayout()->elementAt(0)))
                legend->setVisible(false);
    }
    connectRowRanges();
    plotPanel->scrollArea->verticalScrollBar()->setValue(0);
}

void VodEvu::addGraph(QString text)
{
    qDebug() << "drop:" << text;
    QCPHighChart* chart = plotPanel->plotQh;
    QCustomPlot* plot = chart->plot();
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() < 4)
        return;
    for (int g = 0; g < plot->graphCount(); ++g)
        if (plot->graph(g)->name() == parts[0])
            return;
    bool ok = false;
    const int n = parts[2].toInt(&ok);
    const uint rgb = parts[3].toUInt(&ok, 16);
    chart->appendRow(true);
    graphKeys.append(parts[2]);
    QCPGraph* graph = plot->graph(plot->graphCount() - 1);
    QPen selected = graph->selectionDecorator()->pen();
    selected.setWidth(1);
    selected.setColor(Qt::blue);
    graph->selectionDecorator()->setPen(selected);
    graph->setPen(QPen(QColor::fromRgb(rgb)));
    graph->setName(parts[0]);
    chart->title()->refresh();
    const int rows = plot->axisRectCount();
    chart->setFixedHeight(rows < 6 ? int(0.87 * plotPanel->layoutWidget1->height()) : rows * 150);
    for (int row = 0; row < rows; ++row)
        plot->axisRect(row)->setProperty("height", 150.0);
    if (n > 12) {
        QTableWidget* table = plotPanel->ABdata;
        table->clear();
        table->setColumnCount(5);
        table->setHorizontalHeaderLabels({tr("Type(RMS)"), tr("t0"), tr("t1"), tr("t2"), tr("F(Hz)")});
        table->setRowCount(1);
        table->setItem(0, 0, new QTableWidgetItem(tr("Time")));
        for (int g = 12; g < plot->graphCount(); ++g) {
            table->insertRow(g - 11);
            auto* cell = new QTableWidgetItem(plot->graph(g)->name());
            cell->setForeground(plot->graph(g)->pen().color());
            table->setItem(g - 11, 0, cell);
        }
    }
    if (plot->graphCount() == 1) {
        chart->styleAxis(plotPanel->widget_axis->xAxis);
        if (plot->axisRectCount() > 0) {
            QCPAxis* chartKey = plot->axisRect(0)->axis(QCPAxis::atBottom);
            QCPAxis* stripKey = plotPanel->widget_axis->xAxis;
            connect(chartKey, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), stripKey, [this](const QCPRange& r) {
                plotPanel->widget_axis->xAxis->setRange(r);
                plotPanel->widget_axis->replot(QCustomPlot::rpQueuedReplot);
            });
            connect(stripKey, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), chartKey, [this](const QCPRange& r) {
                QCustomPlot* p = plotPanel->plotQh->plot();
                if (p->axisRectCount() == 0)
                    return;
                p->axisRect(0)->axis(QCPAxis::atBottom)->setRange(r);
                p->axisRect(0)->axis(QCPAxis::atTop)->setRange(r);
                p->replot(QCustomPlot::rpQueuedReplot);
            });
        }
        plot->graph(0)->rescaleAxes();
        plotPanel->widget_axis->yAxis2->setRange(plot->yAxis2->range());
    }
    if (n > 12)
        refreshPlotFromPyramid();
    graph->rescaleAxes();
    plot->replot(QCustomPlot::rpRefreshHint);
    plotPanel->scrollArea->verticalScrollBar()->setValue(plotPanel->scrollArea->verticalScrollBar()->maximum());
}

void VodEvu::refreshPlotFromPyramid()
{
    LvrtStoreWorker* store = m_session ? m_session->store() : nullptr;
    RecordingView* view = m_session ? m_session->view() : nullptr;
    if (!store || !view || !store->rawPyramid() || !store->rmsPyramid() || chartFromCsv)
        return;
    viewLevelFlag = false;
    QCustomPlot* plot = plotPanel->plotQh->plot();
    if (plot->graphCount() < 12)
        return;

    QRect geometry = plot->geometry();
    int pixels = geometry.width() > 0 ? geometry.width() : 1920;
    pixels = qMax(800, pixels);
    QList<RowRange> rows(plot->axisRectCount());
    QHash<QCPGraph*, int> rowOf;
    for (int row = 0; row < plot->axisRectCount(); ++row)
        for (QCPGraph* graph : plot->axisRect(row)->graphs())
            rowOf.insert(graph, row);

    const QCPRange range = plot->xAxis->range();
    const qint64 lo = qint64(range.lower);
    const qint64 hi = qint64(range.upper);
    if (qint64(range.upper - range.lower) < 1 || qint64(view->sampleCount()) <= samplesPerCycle)
        return;

    // The level follows the window's width: full rate while the window fits the store's 20 s ring
    // of newest rows, level 1 up to 500 s, level 2 beyond; each reduced to a minimum and a maximum
    // per pixel column. A running recording is not read back from its file at full rate (level 1
    // serves the window instead).
    RecordingRequest request;
    request.fullRateSpan = FullRateSpan;
    request.level1Span = Level1Span;
    for (int g = 0; g < qMin(plot->graphCount(), RecordingLayout::kSeriesCount); ++g)
        request.series.append(g);
    request.from = lo;
    request.to = hi;
    request.pixels = pixels;
    request.rowsFromFile = !liveRefresh;
    RecordingWindow window;
    if (!view->fetch(request, window))
        return;
    for (const RecordingCurve& curve : window.curves) {
        if (curve.level < 0 || curve.series >= plot->graphCount())
            continue;
        QCPGraph* graph = plot->graph(curve.series);
        const int n = int(qMin(curve.keys.size(), curve.values.size()));
        QVector<QCPGraphData> data(n);
        RowRange* rowRange = nullptr;
        const int row = rowOf.value(graph, -1);
        if (row >= 0 && row < rows.size())
            rowRange = &rows[row];
        for (int j = 0; j < n; ++j) {
            data[j].key = curve.keys[j];
            data[j].value = curve.values[j];
            if (rowRange && std::isfinite(curve.values[j])) {
                rowRange->min = std::min(rowRange->min, curve.values[j]);
                rowRange->max = std::max(rowRange->max, curve.values[j]);
                rowRange->valid = true;
            }
        }
        // The curve is held flat to the view's right edge.
        if (n > 0 && curve.level == 0 && double(hi) > data.last().key)
            data.append(QCPGraphData(double(hi), data.last().value));
        graph->data()->set(data, true);
        if (curve.series == 0) {
            v1Keys = curve.keys;
            v1Values = curve.values;
            v1SampleRate = curve.level == 0 ? 12800.0 : 0.0;
        }
    }

    diagnoseRawBlock(window, request.rowsFromFile);
    diagnoseOverview(window, lo, hi);

    if (!plotFrequencyFromStore(FrequencyGraph))
        plotFrequencyFromWaveform(FrequencyGraph, window.level == 0 ? 12800.0 : 1280.0);

    const bool levelChanged = window.level != viewLevel;
    viewLevel = window.level;
    const bool follow = (!plotPanel->chkScroll || plotPanel->chkScroll->isChecked()) && liveRefresh;
    if (follow || yAdaptive || levelChanged) {
        for (int row = 0; row < rows.size(); ++row) {
            QCPAxisRect* rect = plot->axisRect(row);
            if (!rect->visible() || !rows[row].valid)
                continue;
            // The frequency row keeps the range its curve set.
            bool frequencyRow = false;
            for (QCPGraph* g : rect->graphs())
                frequencyRow = frequencyRow || (plot->graphCount() > FrequencyGraph && g == plot->graph(FrequencyGraph));
            if (frequencyRow)
                continue;
            const double d = rows[row].max - rows[row].min;
            const double pad = d > 1e-9 ? d * 0.05 : std::abs(rows[row].max) * 0.05 + 0.000001;
            QCPAxis* axis = rect->axis(QCPAxis::atRight);
            if (!axis)
                axis = rect->axis(QCPAxis::atLeft);
            axis->setRange(rows[row].min - pad, rows[row].max + pad);
        }
        plotPanel->widget_axis->yAxis2->setRange(plot->yAxis2->range());
    }
    yAdaptive = false;
    plot->replot(QCustomPlot::rpQueuedReplot);
}

bool VodEvu::plotFrequencyFromStore(int graphIndex)
{
    QCustomPlot* plot = plotPanel->plotQh->plot();
    LvrtStoreWorker* store = m_session ? m_session->store() : nullptr;
    if (graphIndex >= plot->graphCount() || !store)
        return false;
    QCPGraph* graph = plot->graph(graphIndex);
    if (!graph->keyAxis())
        return false;
    const QCPRange range = graph->keyAxis()->range();
    if (range.lower >= range.upper)
        return false;
    const quint64 from = range.lower > 0 ? quint64(range.lower) : 0;
    const quint64 to = range.upper > 0 ? quint64(range.upper) : 0;
    qint64 first = 0;
    const QList<float> values = store->frequencySlice(from, to, &first);
    if (values.isEmpty())
        return false;
    const int stride = qMax(1, int(values.size() / 4000));
    QVector<double> keys;
    QVector<double> out;
    keys.reserve(values.size() / stride + 2);
    out.reserve(values.size() / stride + 2);
    double held = lastFrequency;
    for (int k = 0; k < values.size(); k += stride) {
        if (values[k] > 40.0f && values[k] < 70.0f)
            held = values[k];
        keys.append(double(first + k) * 256.0);
        out.append(held);
    }
    if (keys.isEmpty())
        return false;
    setFrequencyCurve(graphIndex, keys, out);
    static bool logged = false;
    if (!logged) {
        logged = true;
        qWarning() << "[FreqSrc] worker 序列可用 pts=" << values.size() << "firstBucket=" << first << "xWin=["
                   << range.lower << "," << range.upper << "]" << "xData=[" << keys.first() << "," << keys.last()
                   << "]" << "stride=" << stride;
    }
    return true;
}

void VodEvu::plotFrequencyFromWaveform(int graphIndex, double sampleRate)
{
    QCustomPlot* plot = plotPanel->plotQh->plot();
    if (graphIndex >= plot->graphCount() || v1Values.isEmpty() || v1Values.size() != v1Keys.size())
        return;
    const double rate = v1SampleRate > 0 ? v1SampleRate : sampleRate;
    FreqDetector detector;
    detector.reset(int(rate));
    double spacing = v1Keys.size() >= 2 ? v1Keys[1] - v1Keys[0] : 1.0;
    spacing = qMax(1.0, spacing);
    const qint64 step = qMax<qint64>(1, qint64(std::ceil(spacing * rate / nominalFrequency)));
    QVector<double> keys;
    QVector<double> values;
    keys.reserve(2048);
    values.reserve(2048);
    double held = lastFrequency;
    qint64 last = 0;
    bool any = false;
    for (int i = 0; i < v1Values.size(); ++i) {
        detector.push(v1Values[i]);
        const qint64 key = qint64(std::llround(v1Keys[i]));
        if (!any || key - last >= step) {
            const double f = detector.frequency();
            if (f > 40.0 && f < 70.0)
                held = f;
            keys.append(double(key));
            values.append(held);
            last = key;
            any = true;
        }
    }
    if (!keys.isEmpty())
        setFrequencyCurve(graphIndex, keys, values);
}

void VodEvu::setFrequencyCurve(int graphIndex, const QVector<double>& keys, const QVector<double>& values)
{
    QCustomPlot* plot = plotPanel->plotQh->plot();
    if (keys.isEmpty() || keys.size() != values.size() || graphIndex >= plot->graphCount())
        return;
    QCPGraph* graph = plot->graph(graphIndex);
    graph->setData(keys, values, true);
    const auto [mn, mx] = std::minmax_element(values.begin(), values.end());
    if (*mx >= *mn && (!liveRefresh || !plotPanel->chkScroll || plotPanel->chkScroll->isChecked())) {
        const double pad = *mx - *mn > 1e-6 ? 0.2 * (*mx - *mn) : 0.02;
        graph->valueAxis()->setRange(*mn - pad, *mx + pad);
        graph->valueAxis()->setNumberFormat("f");
        graph->valueAxis()->setNumberPrecision(3);
    }
}

void VodEvu::layoutRows()
{
    QCPHighChart* chart = plotPanel->plotQh;
    QCustomPlot* plot = chart->plot();
    int visible = 0;
    for (int i = 0; i < plot->axisRectCount(); ++i) {
        QCPAxisRect* rect = plot->axisRect(i);
        bool shown = false;
        for (QCPGraph* g : rect->graphs())
            shown = shown || g->visible();
        if (!shown) {
            rect->setVisible(false);
            rect->setMinimumSize(0, 0);
            rect->setMaximumSize(16777215, 0);
        }
        chart->title()->setRowVisible(i, shown);
        visible += shown ? 1 : 0;
    }
    if (visible == 0)
        return;
    int H = plotPanel->scrollArea->viewport()->height();
    if (H <= 99)
        H = plotPanel->scrollArea->height();
    double h = 0;
    if (H < 100)
        h = visible > 2 ? 500.0 / 3 : qMax(40.0, 500.0 / visible);
    else
        h = visible > 2 ? qMax(40.0, H / 3.0) : qMax(40.0, double(H) / visible);
    double sum = 0;
    for (int i = 0; i < plot->axisRectCount(); ++i) {
        QCPAxisRect* rect = plot->axisRect(i);
        bool shown = false;
        for (QCPGraph* g : rect->graphs())
            shown = shown || g->visible();
        if (!shown)
            continue;
        rect->setVisible(true);
        rect->setProperty("height", h);
        rect->setMinimumSize(0, 0);
        rect->setMaximumSize(16777215, int(h));
        sum += h;
    }
    chart->setFixedHeight(int(sum));
    chart->setMinimumHeight(int(sum));
}

void VodEvu::connectRowRanges()
{
    QCustomPlot* plot = plotPanel->plotQh->plot();
    QList<QCPAxis*> axes;
    for (int row = 0; row < plot->axisRectCount(); ++row)
        axes.append(plot->axisRect(row)->axis(QCPAxis::atBottom));
    axes.append(plotPanel->widget_axis->xAxis);
    for (QCPAxis* axis : axes) {
        if (m_rangeAxes.contains(axis))
            continue;
        m_rangeAxes.append(axis);
        connect(axis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, &VodEvu::onAxisRangeChanged);
        connect(axis, &QObject::destroyed, this, [this, axis] { m_rangeAxes.removeAll(axis); });
    }
}

void VodEvu::onAxisRangeChanged()
{
    viewLevelFlag = true;
    redrawTimer.start(100);
}

void VodEvu::reSizer(QString)
{
    QTableWidget* table = plotPanel->tablegrid;
    QCustomPlot* plot = plotPanel->plotQh->plot();
    if (table->rowCount() < 1)
        table->setRowCount(1);
    table->setItem(0, 0, new QTableWidgetItem(tr("Time(ms)")));
    QCPGraph* first = plot->graphCount() > 0 ? plot->graph(0) : nullptr;
    const double a = pointKeyAt(first, selectRange->leftKey);
    const double b = pointKeyAt(first, selectRange->rightKey);
    if (selectRange->startLabel) {
        selectRange->startLabel->setText(ms(a, 1) + QStringLiteral("ms"));
        selectRange->startLabel->position->setCoords(a, 18);
    }
    if (selectRange->endLabel) {
        selectRange->endLabel->setText(ms(b, 1) + QStringLiteral("ms"));
        selectRange->endLabel->position->setCoords(b, 18);
    }
    if (selectRange->widthLabel) {
        selectRange->widthLabel->setText(ms(b - a, 1) + QStringLiteral("ms"));
        selectRange->widthLabel->position->setCoords((a + b) / 2, 10);
    }
    table->setItem(0, 1, new QTableWidgetItem(ms(a, 3)));
    table->setItem(0, 2, new QTableWidgetItem(ms(b, 3)));
    table->setItem(0, 3, new QTableWidgetItem(ms(b - a, 3)));
    for (int i = 0; i < 12 && i < plot->graphCount() && i + 1 < table->rowCount(); ++i) {
        const double va = valueAtBegin(plot->graph(i), selectRange->leftKey);
        const double vb = valueAtEnd(plot->graph(i), selectRange->rightKey - 2);
        table->setItem(i + 1, 1, new QTableWidgetItem(QString::number(va, 'f', 3)));
        table->setItem(i + 1, 2, new QTableWidgetItem(QString::number(vb, 'f', 3)));
        table->setItem(i + 1, 3, new QTableWidgetItem(QString::number(vb - va, 'f', 3)));
    }
    if (plotPanel->plotM->graphCount() > 0) {
        plotPanel->plotM->xAxis->setRange(selectRange->leftKey, selectRange->rightKey);
        plotPanel->plotM->replot(QCustomPlot::rpQueuedReplot);
    }
}

void VodEvu::rangDis(bool show, double lower, double upper)
{
    if (!show)
        return;
    QCustomPlot* plot = plotPanel->plotQh->plot();
    if (plotPanel->plotM->graphCount() > 0) {
        plotPanel->plotM->xAxis->setRange(lower, upper);
        plotPanel->plotM->replot(QCustomPlot::rpQueuedReplot);
    }
    QTableWidget* table = plotPanel->tablegrid;
    table->clearContents();
    table->setRowCount(1);
    table->setItem(0, 0, new QTableWidgetItem(tr("Time(ms)")));
    QCPGraph* first = plot->graphCount() > 0 ? plot->graph(0) : nullptr;
    const double d = pointKeyAt(first, lower);
    const double e = pointKeyAt(first, upper);
    if (selectRange->startLabel)
        selectRange->startLabel->position->setCoords(d, 18);
    if (selectRange->endLabel)
        selectRange->endLabel->position->setCoords(e, 18);
    if (selectRange->widthLabel) {
        selectRange->widthLabel->setText(ms(e - d, 1) + QStringLiteral("ms"));
        selectRange->widthLabel->position->setCoords((d + e) / 2, 10);
    }
    table->setItem(0, 1, new QTableWidgetItem(ms(d, 3)));
    table->setItem(0, 2, new QTableWidgetItem(ms(e, 3)));
    table->setItem(0, 3, new QTableWidgetItem(ms(e - d, 3)));
    for (int i = 0; i < 12 && i < plot->graphCount(); ++i) {
        QCPGraph* graph = plot->graph(i);
        table->insertRow(i + 1);
        auto* name = new QTableWidgetItem(graph->name());
        name->setForeground(graph->pen().color());
        table->setItem(i + 1, 0, name);
        const double va = valueAtBegin(graph, lower);
        const double vb = valueAtEnd(graph, upper);
        table->setItem(i + 1, 1, new QTableWidgetItem(QString::number(va, 'f', 3)));
        table->setItem(i + 1, 2, new QTableWidgetItem(QString::number(vb, 'f', 3)));
        table->setItem(i + 1, 3, new QTableWidgetItem(QString::number(vb - va, 'f', 3)));
    }
}

void VodEvu::toggleZoomWindow()
{
    zoomWindowOn = !selectRange->visible();
    const int a = plotPanel->plotQh->width() / 5;
    selectRange->setPixelRange(1.5 * a, 3.0 * a);
    if (zoomWindowOn)
        rangDis(true, selectRange->leftKey, selectRange->rightKey);
    selectRange->setVisible(zoomWindowOn);
    for (QCPAbstractItem* item : {static_cast<QCPAbstractItem*>(selectRange->startLabel.data()),
                                  static_cast<QCPAbstractItem*>(selectRange->endLabel.data()),
                                  static_cast<QCPAbstractItem*>(selectRange->startLine.data()),
                                  static_cast<QCPAbstractItem*>(selectRange->endLine.data()),
                                  static_cast<QCPAbstractItem*>(selectRange->widthLabel.data()),
                                  static_cast<QCPAbstractItem*>(selectRange->bracketLine.data())})
        if (item)
            item->setVisible(zoomWindowOn);
    exportDataAction->setVisible(zoomWindowOn);
    if (captureAction)
        captureAction->setVisible(zoomWindowOn);
    exportCurveAction->setVisible(!zoomWindowOn);
    plotPanel->plotQh->plot()->replot(QCustomPlot::rpQueuedReplot);
}

void VodEvu::clearChart()
{
    QCPHighChart* chart = plotPanel->plotQh;
    QCustomPlot* plot = chart->plot();
    if (selectRange->visible() && plot->graphCount() > 0)
        toggleZoomWindow();
    plotPanel->clearTracers();
    // All rows at once (removed one by one, each removal redrew the rows left), then the items:
    // the band's labels and lines are guarded pointers that go with them.
    chart->removeAllRows();
    plot->clearItems();
    plotPanel->eventMarks.clear();
    plot->replot(QCustomPlot::rpQueuedReplot);
    plotPanel->clearAllMarks();
    graphKeys.clear();
    viewLevel = -1;
}
