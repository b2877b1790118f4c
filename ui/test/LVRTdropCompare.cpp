// The comparison plot of the "Zoom" tab: chart curves copied onto value axes of their own, their
// data read from the recording at a resolution that follows the visible window, the default curves,
// clearing, and the column of curve check boxes.
#include "ui/test/LVRTdrop.h"

#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/SamplePyramid.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"

#include <QCheckBox>
#include <QLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cfloat>
#include <cmath>

namespace {
// Chart graphs 0 to 11 are the raw columns and 12 to 35 the RMS columns, so an RMS column is the
// graph index minus 12: graph 30 reads column 18.
constexpr int kRawWidth = 12;
constexpr int kRmsWidth = 24;
// 24 columns times two values; column c has its minimum at 2c and its maximum at 2c + 1 within a
// row.
constexpr int kRmsL1RowFloats = 48;  // minimum and maximum of each RMS column
constexpr qint64 kExactWindow = 256000;  // the raw L0 ring: 20 s at 12800 samples/s
// Upper limit of rows per read, which bounds the buffer to 128000 × 24 floats. The longest exact
// window takes two such reads.
constexpr qint64 kRmsChunk = 128000;
// Stands for the GB profile in the name list and the visibility map, so the stored choice does not
// depend on the translated label.
const char* const kStdKey = "@std";

using GraphData = QSharedPointer<QCPGraphDataContainer>;

// The comparison with DBL_MAX rejects both infinities.
bool isFinite(double v)
{
    return !std::isnan(v) && std::abs(v) <= DBL_MAX;
}

// A curve that is exactly zero everywhere is most likely a channel that was never wired; the
// chart's own data is shown for it instead. NaN counts as not zero.
GraphData dropAllZero(const GraphData& data)
{
    if (!data || data->isEmpty())
        return data;
    for (auto it = data->constBegin(); it != data->constEnd(); ++it)
        if (!(it->value == 0.0))
            return data;
    // The null result tells addCurves() to fall back to the chart's data, while refreshLodGraphs()
    // keeps what the curve already shows.
    return {};
}

void styleCurveAxis(QCPAxis* axis, const QPen& pen, const QString& label, bool left)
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

bool isOverlayGraph(const QCPGraph* graph)
{
    return graph->property("stdCurve").toBool() || graph->property("puRef").toBool();
}
}

void LVRTdrop::addToComparison()
{
    addCurves(false);
}

void LVRTdrop::addToComparisonRight()
{
    addCurves(true);
}

// Copies the chart's selected curves into the comparison plot. All curves of one call share one
// new value axis on the chosen side, so curves that need separate scales have to be added in
// separate calls, as seedZoomPlot() does.
void LVRTdrop::addCurves(bool rightAxis)
{
    if (!plotM || !plotQh || !plotQh->plot())
        return;
    QCustomPlot* chart = plotQh->plot();
    if (plotM->itemCount() == 0)
        createZoomMarkItems(plotM);

    // Without a store the total stays 0 and readLodOverview() returns null, so the curves come
    // from the chart itself.
    LvrtStoreWorker* store = storeThread ? storeThread->worker() : nullptr;
    SamplePyramid* raw = store ? store->rawPyramid() : nullptr;
    const qint64 total = raw ? qint64(raw->totalRows()) : 0;

    QCPAxis* axis = nullptr;
    for (int i = 0; i < chart->graphCount(); ++i) {
        QCPGraph* source = chart->graph(i);
        if (source->selection().isEmpty())
            continue;
        // The recording comes first. The fallback is the chart graph's own container, which
        // QCustomPlot shares between both graphs instead of copying, so a change to the points
        // shows in both.
        GraphData data = readLodOverview(i);
        if (!data || data->isEmpty())
            data = source->data();
        if (!data || data->isEmpty())
            continue;
        // The axis is created when the first curve with data turns up, so a call without a usable
        // selection leaves no empty axis behind.
        if (!axis)
            axis = plotM->axisRect(0)->addAxis(rightAxis ? QCPAxis::atRight : QCPAxis::atLeft);
        QCPGraph* graph = plotM->addGraph(plotM->xAxis, axis);
        graph->setData(data);
        // refreshLodGraphs() finds the source column by this index and compares the two limits
        // with the visible window. 0 to total records that the whole recording is loaded.
        graph->setProperty("srcGraphIndex", i);
        graph->setProperty("lodStart", qint64(0));
        graph->setProperty("lodEnd", total);
        graph->setName(source->name());
        graph->setLineStyle(source->lineStyle());
        const QPen pen = source->pen();
        graph->setPen(pen);
        styleCurveAxis(axis, pen, source->name(), !rightAxis);
        if (QCPPlottableLegendItem* entry = plotM->legend->itemWithPlottable(graph))
            entry->setTextColor(pen.color());
        graph->rescaleKeyAxis(false);
        graph->rescaleValueAxis(false);
        plotM->replot();
    }

    // Dropping the selection keeps the next call from adding the same curves again.
    chart->deselectAll();
    tabpg->setCurrentIndex(1);
    updatePuOverlay();
}

// Gives a curve over the whole recording, keyed by sample row. Raw columns come from level 1, one
// value per bucket; RMS columns try readLodWindow() first. Null or empty data means that nothing
// usable was found.
GraphData LVRTdrop::readLodOverview(int graphIndex)
{
    LvrtStoreWorker* store = storeThread ? storeThread->worker() : nullptr;
    SamplePyramid* raw = store ? store->rawPyramid() : nullptr;
    SamplePyramid* rms = store ? store->rmsPyramid() : nullptr;
    if (!raw || !rms || graphIndex < 0 || graphIndex >= kRawWidth + kRmsWidth)
        return {};
    const qint64 total = qint64(raw->totalRows());
    QVector<QCPGraphData> points;

    if (graphIndex < kRawWidth) {
        const qint64 factor = std::max(raw->l1Factor(), 1);
        const qint64 count = raw->l1Count();
        if (count <= 0)
            return {};
        // The held buckets are the latest ones, so their absolute index is counted back from the
        // end. With 1,000,000 rows, a factor of 100 and 8000 held buckets, first is 10000 - 8000 =
        // 2000 and the first key is 200000.
        const qint64 first = total / factor - count;
        if (raw->isL1Resident()) {
            QList<float> values;
            raw->readL1Channel(graphIndex, 0, count, values);
            points.reserve(values.size());
            for (qsizetype j = 0; j < values.size(); ++j)
                points.append(QCPGraphData(double((first + j) * factor), values[j]));
        } else {
            QList<float> rows;
            // The file returns whole rows of 12 values, from which one column is picked. A failed
            // or short read leaves the points empty, and the caller then uses the chart's data.
            if (store->readRawL1FromHdf5(0, count, rows) && rows.size() >= count * kRawWidth) {
                points.reserve(count);
                for (qint64 j = 0; j < count; ++j)
                    points.append(QCPGraphData(double((first + j) * factor), rows[j * kRawWidth + graphIndex]));
            }
        }
        auto data = GraphData::create();
        data->set(points, true);
        return dropAllZero(data);
    }

    // Up to 256000 rows this yields the exact values, beyond that the envelope with the extremes'
    // positions where known. The plain envelope below is reached when the result is null or empty,
    // which includes a curve of zeros.
    GraphData window = readLodWindow(graphIndex, 0, total);
    if (window && !window->isEmpty())
        return window;

    // The whole RMS level-1 envelope: each bucket's minimum at its start, its maximum half-way.
    const int column = graphIndex - kRawWidth;
    const qint64 factor = std::max(rms->l1Factor(), 1);
    const qint64 count = rms->l1Count();
    if (count <= 0)
        return {};
    const qint64 first = total / factor - count;
    QList<float> minMax;
    if (rms->isL1Resident()) {
        rms->readL1Channel(column, 0, count, minMax);
    } else {
        QList<float> rows;
        if (!store->readRmsL1FromHdf5(0, count, rows) || rows.size() < count * kRmsL1RowFloats)
            return {};
        minMax.reserve(2 * count);
        for (qint64 j = 0; j < count; ++j) {
            minMax.append(rows[j * kRmsL1RowFloats + 2 * column]);
            minMax.append(rows[j * kRmsL1RowFloats + 2 * column + 1]);
        }
    }
    points.reserve(minMax.size());
    for (qsizetype j = 0; 2 * j + 1 < minMax.size(); ++j) {
        const float lo = minMax[2 * j];
        const float hi = minMax[2 * j + 1];
        if (std::isnan(lo) || std::isnan(hi))
            continue;
        const double bucket = double((first + j) * factor);
        points.append(QCPGraphData(bucket, lo));
        points.append(QCPGraphData(bucket + double(factor / 2), hi));
    }
    auto data = GraphData::create();
    data->set(points, true);
    return dropAllZero(data);
}

// Reads an RMS column for the rows from start up to, but not including, end; raw graph indexes
// give null. Short windows are read row by row, longer ones as minimum and maximum per level-1
// bucket.
GraphData LVRTdrop::readLodWindow(int graphIndex, qint64 start, qint64 end)
{
    LvrtStoreWorker* store = storeThread ? storeThread->worker() : nullptr;
    SamplePyramid* raw = store ? store->rawPyramid() : nullptr;
    SamplePyramid* rms = store ? store->rmsPyramid() : nullptr;
    if (!raw || !rms || graphIndex < kRawWidth || graphIndex >= kRawWidth + kRmsWidth)
        return {};
    const int column = graphIndex - kRawWidth;
    const qint64 total = qint64(raw->totalRows());
    start = std::max<qint64>(start, 0);
    end = std::min(end, total);
    if (start >= end)
        return {};

    QVector<QCPGraphData> points;
    if (end - start <= kExactWindow) {
        points.reserve(end - start);
        QList<float> rows;
        // A window of 200000 rows is read as 128000 and then 72000. If either read fails, the
        // whole window is given up, so a curve is not shown with a part cut off.
        for (qint64 i = start; i < end; i += kRmsChunk) {
            const qint64 chunkEnd = std::min(i + kRmsChunk, end);
            if (!store->readRmsFromHdf5(quint64(i), quint64(chunkEnd), rows)
                || rows.size() < (chunkEnd - i) * kRmsWidth)
                return {};
            for (qint64 r = 0; r < chunkEnd - i; ++r) {
                const double v = rows[r * kRmsWidth + column];
                if (isFinite(v))
                    points.append(QCPGraphData(double(i + r), v));
            }
        }
        auto data = GraphData::create();
        data->set(points, true);
        return dropAllZero(data);
    }

    const qint64 factor = std::max(rms->l1Factor(), 1);
    const qint64 held = rms->l1Count();
    // Number of buckets before the first held one. The window must reach beyond them and start
    // before the end of the complete buckets, otherwise level 1 has nothing for it.
    const qint64 offset = total / factor - held;
    if (!(held > 0 && offset < end / factor && start / factor < total / factor))
        return {};
    // Despite its name, count is the end index among the held buckets, and n is the number to
    // read. With 1,000,000 rows, a factor of 100, 8000 held buckets and a window of 300000 to
    // 700000, offset is 2000, count 5000, first 1000 and n 4000.
    const qint64 count = std::min(held, end / factor - offset);
    const qint64 first = std::max<qint64>(start / factor - offset, 0);
    const qint64 n = count - first;
    if (n <= 0)
        return {};

    QList<float> minMax;
    // Filled in the resident case only. After a file read it stays empty, and the loop places the
    // minimum at the bucket's start and the maximum half-way.
    QList<qint64> positions;
    if (rms->isL1Resident()) {
        rms->readL1ChannelWithIndex(column, first, count, minMax, positions);
    } else {
        QList<float> rows;
        if (!store->readRmsL1FromHdf5(first, count, rows) || rows.size() < n * kRmsL1RowFloats)
            return {};
        minMax.reserve(2 * n);
        for (qint64 j = 0; j < n; ++j) {
            minMax.append(rows[j * kRmsL1RowFloats + 2 * column]);
            minMax.append(rows[j * kRmsL1RowFloats + 2 * column + 1]);
        }
    }
    points.reserve(minMax.size());
    for (qsizetype j = 0; 2 * j + 1 < minMax.size(); ++j) {
        const float lo = minMax[2 * j];
        const float hi = minMax[2 * j + 1];
        // A bucket without both values is left out as a whole, so the curve joins its neighbours.
        if (std::isnan(lo) || std::isnan(hi))
            continue;
        const qint64 bucket = (offset + first + j) * factor;
        const qint64 loPos = 2 * j < positions.size() ? positions[2 * j] : -1;
        const qint64 hiPos = 2 * j + 1 < positions.size() ? positions[2 * j + 1] : -1;
        const double loKey = loPos >= 0 ? double(loPos) : double(bucket);
        const double hiKey = hiPos >= 0 ? double(hiPos) : double(bucket + factor / 2);
        // The container is told that the points are sorted, so the earlier extreme has to go in
        // first. With the minimum at 300070 and the maximum at 300020, the maximum is appended
        // first.
        if (hiKey < loKey) {
            points.append(QCPGraphData(hiKey, hi));
            points.append(QCPGraphData(loKey, lo));
        } else {
            points.append(QCPGraphData(loKey, lo));
            points.append(QCPGraphData(hiKey, hi));
        }
    }
    auto data = GraphData::create();
    data->set(points, true);
    return dropAllZero(data);
}

// Reloads the RMS curves for the visible key range. Raw curves keep the overview they were added
// with.
void LVRTdrop::refreshLodGraphs()
{
    if (!plotM)
        return;
    LvrtStoreWorker* store = storeThread ? storeThread->worker() : nullptr;
    SamplePyramid* raw = store ? store->rawPyramid() : nullptr;
    if (!raw)
        return;
    const qint64 total = qint64(raw->totalRows());
    if (total < 1)
        return;
    const QCPRange range = plotM->xAxis->range();
    // Rounded outwards so that the edge samples are included, then cut to the recording: a range
    // of 100.4 to 500.2 gives rows 100 to 501.
    const qint64 start = std::max<qint64>(0, qint64(std::floor(range.lower)));
    const qint64 end = std::min<qint64>(qint64(std::ceil(range.upper)), total);
    if (end - start < 2)
        return;

    bool changed = false;
    for (int i = 0; i < plotM->graphCount(); ++i) {
        QCPGraph* graph = plotM->graph(i);
        const QVariant source = graph->property("srcGraphIndex");
        // Graphs that addCurves() did not create have no such index and are passed over.
        if (!source.isValid() || source.toInt() < kRawWidth)
            continue;
        if (graph->property("lodStart").toLongLong() == start && graph->property("lodEnd").toLongLong() == end)
            continue;
        GraphData data = readLodWindow(source.toInt(), start, end);
        // The old data and the old limits both stay, so the next refresh tries this window again.
        if (!data || data->isEmpty())
            continue;
        graph->setData(data);
        graph->setProperty("lodStart", start);
        graph->setProperty("lodEnd", end);
        changed = true;
    }
    if (changed)
        plotM->replot(QCustomPlot::rpQueuedReplot);
}

// Puts two default curves, RMS columns 0 and 18, into the comparison plot. With onlyIfEmpty set,
// graphs that are already there are kept and nothing is added.
void LVRTdrop::seedZoomPlot(bool onlyIfEmpty)
{
    if (!plotM || !plotQh || !plotQh->plot())
        return;
    QCustomPlot* chart = plotQh->plot();
    if (onlyIfEmpty && plotM->graphCount() > 0)
        return;
    // Graph 30 is accessed below, so at least 31 graphs are needed.
    if (chart->graphCount() <= 30)
        return;
    const int tab = tabpg->currentIndex();
    for (int source : {12, 30}) {
        // The span merely makes the selection non-empty, which is what addCurves() tests; the
        // whole curve is copied. Since addCurves() ends by deselecting everything, the second pass
        // does not add graph 12 again.
        chart->graph(source)->setSelection(QCPDataSelection(QCPDataRange(5, 15)));
        addToComparison();
    }
    // addCurves() switches to tab 1 each time; this puts the user back on the tab that was open.
    tabpg->setCurrentIndex(tab);
}

void LVRTdrop::clearZoomPlot()
{
    if (!plotM)
        return;
    plotM->resetActivePlottable();
    plotM->clearGraphs();
    QCPAxisRect* rect = plotM->axisRect(0);
    for (QCPAxis::AxisType side : {QCPAxis::atRight, QCPAxis::atLeft})
        for (int i = rect->axisCount(side) - 1; i >= 1; --i)
            rect->removeAxis(rect->axis(side, i));
    // This removes the zoom marks too; addCurves() creates them again when it finds no items.
    plotM->clearItems();
    plotM->replot();
    refreshCurveList();
}

void LVRTdrop::refreshCurveList()
{
    if (!plotM || !visPanel)
        return;
    QStringList names;
    bool hasStd = false;
    for (int i = 0; i < plotM->graphCount(); ++i) {
        QCPGraph* graph = plotM->graph(i);
        if (graph->property("stdCurve").toBool())
            hasStd = true;
        // Overlays and unnamed graphs get no box of their own. The GB profile is added once after
        // the loop, however many graphs it consists of.
        if (isOverlayGraph(graph) || graph->name().isEmpty())
            continue;
        names << graph->name();
    }
    if (hasStd)
        names << QString::fromLatin1(kStdKey);
    // With the same names in the same order the boxes are kept, and just the visibility is
    // applied, since graphs may have been replaced under their old names.
    if (names == curveNames) {
        applyCurveVisibility();
        return;
    }
    curveNames = names;

    QLayout* layout = visPanel->layout();
    QLayoutItem* deleteEntry = nullptr;
    // takeAt() hands over the layout item, which must be deleted here along with its widget. The
    // entry of delALL is set aside and reused. The old stretch goes as well, so stretches do not
    // pile up over rebuilds.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->widget() == delALL) {
            deleteEntry = item;
            continue;
        }
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    auto* box = qobject_cast<QVBoxLayout*>(layout);
    for (const QString& name : names) {
        auto* check = new QCheckBox(name == QLatin1String(kStdKey) ? tr("GB profile") : name, visPanel);
        // Set before the signal is connected, so restoring a stored choice does not run the toggle
        // handler. A name without a stored choice starts checked.
        check->setChecked(curveVisibility.value(name, true));
        connect(check, &QCheckBox::toggled, this, [this, name](bool checked) { onCurveCheckToggled(name, checked); });
        layout->addWidget(check);
    }
    if (deleteEntry && box)
        box->insertItem(0, deleteEntry);
    else if (deleteEntry)
        layout->addItem(deleteEntry);
    if (box)
        box->addStretch(1);
    applyCurveVisibility();
}

// Applies the stored choices by name, so curves with the same name are shown or hidden together.
// Graphs without a stored choice keep their state, and puRef graphs are not governed by the boxes.
void LVRTdrop::applyCurveVisibility()
{
    if (!plotM)
        return;
    for (int i = 0; i < plotM->graphCount(); ++i) {
        QCPGraph* graph = plotM->graph(i);
        if (graph->property("puRef").toBool())
            continue;
        const QString key = graph->property("stdCurve").toBool() ? QString::fromLatin1(kStdKey) : graph->name();
        auto it = curveVisibility.constFind(key);
        if (it != curveVisibility.constEnd())
            graph->setVisible(it.value());
    }
}

void LVRTdrop::onCurveCheckToggled(const QString& name, bool checked)
{
    // The choice is stored by name and outlives the graph, so a curve that is cleared and added
    // again comes back as the user left it.
    curveVisibility[name] = checked;
    applyCurveVisibility();
    if (plotM)
        plotM->replot(QCustomPlot::rpQueuedReplot);
}
