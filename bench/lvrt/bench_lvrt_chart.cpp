// Fetch and draw of the LVRT page's 36-graph chart on a one-hour recording, imported as a user
// browses it after a run, for windows of an hour down to 10 ms (chart 792 pixel columns wide, as
// in the main window), each beside its bare anchor, run alternately:
//   fetch: the page's redraw (the store's recording view picks the level and reduces it to the
//          pixel columns, the page fills its graphs) against a plain minimum and maximum per
//          pixel column over the same level's points, in memory (a pyramid level where the
//          pyramid keeps it; full-rate rows, and level 1 kept out of RAM, read from the file
//          beforehand); beside it the view's part alone (RecordingView::fetch of the same request);
//   draw:  the page chart's first replot after its fetch against a bare QCustomPlot that draws the
//          very same pixels (checked, and the count of differing pixels printed once a window):
//          the same rows (their heights and margins), time and value axes as styled (ticks, tick
//          labels, grids), row legends, graphs, data, pens, ranges, background, antialiasing,
//          plotting hints and size; it is set up once and refreshed (its ranges) before its own
//          fetch, as the page chart is.
// Every fetch starts with the caches holding other data. Median [min..max] of the runs in ms (the
// fetches to the microsecond), and the ratios of the medians.
//
// Usage: bench_lvrt_chart [--minutes N] [--runs N] [--keep] [--only <window>] [--serial]
//                         [--l1-budget MiB]   (needs a display; --serial: the page chart draws every
// graph itself instead of in row batches; --l1-budget: the store's level-1 budget)
// The recording is written once into the working folder ("bench_lvrt_60m.h5", about 1.1 GB for an
// hour) and reused by later runs; --keep leaves it there, otherwise it is removed at the end.

#include "bench/common/Spread.h"
#include "bench/lvrt/LvrtChartBench.h"
#include "store/LvrtStoreWorker.h"
#include "store/RecordingRequest.h"
#include "store/RecordingView.h"
#include "store/RecordingWindow.h"
#include "store/SamplePyramid.h"
#include "tests/support/SyntheticRecording.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/lvrt/LVRTdrop.h"
#include "ui/test/ridethrough/lvrt/session/LvrtSession.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using LvrtChartBench::kRate;

// One kind of rows (raw or rms) at the level the view chose, in memory: per point its key and,
// per series, its lowest and highest value.
struct LevelInMemory
{
    int series = 0;
    // Full-rate rows, as read from the file: per row its key and per series the value (pairs:
    // level 1 kept out of RAM, read from the file's cache: per point and series its lowest and
    // highest value).
    std::vector<double> keys;
    std::vector<float> values;
    bool pairs = false;
    // A pyramid level: its points where the pyramid keeps them.
    const SamplePyramid* pyramid = nullptr;
    int level = 0;
    qint64 i0 = 0;
    qint64 i1 = 0;
    qint64 firstKey = 0;
    qint64 factor = 0;
};

bool loadLevel(LvrtStoreWorker* store, bool raw, int level, qint64 from, qint64 to, LevelInMemory& out)
{
    SamplePyramid* pyr = raw ? store->rawPyramid() : store->rmsPyramid();
    const int width = pyr->width();
    out = LevelInMemory();
    out.series = raw ? 12 : 24;
    if (level == 0) {
        QList<float> rows;
        const bool ok = raw ? store->readRawFromHdf5(quint64(from), quint64(to), rows)
                            : store->readRmsFromHdf5(quint64(from), quint64(to), rows);
        if (!ok)
            return false;
        const qint64 n = rows.size() / width;
        for (qint64 j = 0; j < n; ++j) {
            out.keys.push_back(double(from + j));
            for (int c = 0; c < out.series; ++c)
                out.values.push_back(rows[j * width + c]);
        }
        return true;
    }
    SamplePyramid::LevelWindow window;
    if (!pyr->levelWindow(level, from, to, window))
        return false;
    if (level == 1 && !pyr->isL1Resident()) {
        QList<float> points;
        const bool ok = raw ? store->readRawL1FromHdf5(window.first, window.end, points)
                            : store->readRmsL1FromHdf5(window.first, window.end, points);
        const int size = raw ? width : 2 * width;
        if (!ok || points.size() < (window.end - window.first) * size)
            return false;
        out.pairs = true;
        for (qint64 p = 0; p < window.end - window.first; ++p) {
            out.keys.push_back(double(window.firstRow + p * window.factor));
            for (int c = 0; c < out.series; ++c) {
                out.values.push_back(raw ? points[p * size + c] : points[p * size + 2 * c]);
                out.values.push_back(raw ? points[p * size + c] : points[p * size + 2 * c + 1]);
            }
        }
        return true;
    }
    out.pyramid = pyr;
    out.level = level;
    out.i0 = window.first;
    out.i1 = window.end;
    out.firstKey = window.firstRow;
    out.factor = window.factor;
    return true;
}

// The bare fetch: per series and pixel column the lowest and the highest value of its points,
// over the rows in memory or over the pyramid level where the pyramid keeps it.
double bareEnvelope(const LevelInMemory& level, double from, double to, int pixels, std::vector<float>& mins,
                    std::vector<float>& maxs)
{
    const int nc = level.series;
    mins.assign(size_t(nc) * size_t(pixels), FLT_MAX);
    maxs.assign(size_t(nc) * size_t(pixels), -FLT_MAX);
    const double scale = pixels / (to - from);
    const auto reduce = [&](qint64 n, auto keyOf, const float* values, qsizetype stride, int columnStride,
                            int highShift) {
        for (qint64 p = 0; p < n; ++p) {
            const int x = std::clamp(int((keyOf(p) - from) * scale), 0, pixels - 1);
            const float* point = values + p * stride;
            float* mn = mins.data() + size_t(x) * size_t(nc);
            float* mx = maxs.data() + size_t(x) * size_t(nc);
            for (int k = 0; k < nc; ++k) {
                mn[k] = std::min(mn[k], point[k * columnStride]);
                mx[k] = std::max(mx[k], point[k * columnStride + highShift]);
            }
        }
    };
    if (!level.pyramid) {
        reduce(qint64(level.keys.size()), [&level](qint64 p) { return level.keys[size_t(p)]; }, level.values.data(),
               level.pairs ? 2 * nc : nc, level.pairs ? 2 : 1, level.pairs ? 1 : 0);
    } else {
        level.pyramid->visitLevel(level.level, level.i0, level.i1, [&](const SamplePyramid::LevelPoints& points) {
            const double first = double(level.firstKey);
            const double step = double(level.factor);
            reduce(points.count, [first, step](qint64 p) { return first + double(p) * step; }, points.values,
                   points.stride, points.columnStride, points.highShift);
        });
    }
    return mins.empty() ? 0.0 : double(mins[0]);
}

// QCustomPlot keeps its background brush to itself.
struct PlotBackground : QCustomPlot
{
    using QCustomPlot::mBackgroundBrush;
};

// An axis drawn as the page chart's: its ticks, tick labels (their number format and font), pens,
// grid and range; the ticker is shared, so the same ticks come out.
void mirrorAxis(const QCPAxis* source, QCPAxis* axis)
{
    axis->setVisible(source->visible());
    axis->setRange(source->range());
    axis->setRangeReversed(source->rangeReversed());
    axis->setScaleType(source->scaleType());
    axis->setTicker(source->ticker());
    axis->setTicks(source->ticks());
    axis->setSubTicks(source->subTicks());
    axis->setTickLabels(source->tickLabels());
    axis->setTickLabelFont(source->tickLabelFont());
    axis->setTickLabelColor(source->tickLabelColor());
    axis->setTickLabelPadding(source->tickLabelPadding());
    axis->setTickLabelRotation(source->tickLabelRotation());
    axis->setTickLabelSide(source->tickLabelSide());
    axis->setNumberFormat(source->numberFormat());
    axis->setNumberPrecision(source->numberPrecision());
    axis->setTickLengthIn(source->tickLengthIn());
    axis->setTickLengthOut(source->tickLengthOut());
    axis->setSubTickLengthIn(source->subTickLengthIn());
    axis->setSubTickLengthOut(source->subTickLengthOut());
    axis->setBasePen(source->basePen());
    axis->setTickPen(source->tickPen());
    axis->setSubTickPen(source->subTickPen());
    axis->setLabel(source->label());
    axis->setLabelFont(source->labelFont());
    axis->setLabelColor(source->labelColor());
    axis->setLabelPadding(source->labelPadding());
    axis->setPadding(source->padding());
    axis->setOffset(source->offset());
    const QCPGrid* sourceGrid = source->grid();
    QCPGrid* grid = axis->grid();
    grid->setVisible(sourceGrid->visible());
    grid->setSubGridVisible(sourceGrid->subGridVisible());
    grid->setPen(sourceGrid->pen());
    grid->setSubGridPen(sourceGrid->subGridPen());
    grid->setZeroLinePen(sourceGrid->zeroLinePen());
    grid->setAntialiased(sourceGrid->antialiased());
    grid->setAntialiasedSubGrid(sourceGrid->antialiasedSubGrid());
    grid->setAntialiasedZeroLine(sourceGrid->antialiasedZeroLine());
}

// The page row's place on the bare row: its height and margins, so every graph spans the same pixels.
void placeRow(const QCPAxisRect* source, QCPAxisRect* rect)
{
    rect->setMargins(source->margins());
    rect->setMinimumSize(0, source->outerRect().height());
    rect->setMaximumSize(QWIDGETSIZE_MAX, source->outerRect().height());
}

// A bare QCustomPlot drawing what the page chart draws: its rows (their heights and margins), their
// time and value axes as styled, the row legends with their items, the graphs (their data shared),
// pens, antialiasing, plotting hints and size.
void mirrorChart(QCustomPlot* page, QCustomPlot* bare)
{
    bare->clearGraphs();
    bare->plotLayout()->clear();
    QList<QCPAxisRect*> rows;
    QList<QCPLegend*> legends;
    for (int r = 0; r < page->axisRectCount(); ++r) {
        QCPAxisRect* source = page->axisRect(r);
        auto* rect = new QCPAxisRect(bare, false);
        rect->addAxes(QCPAxis::atBottom | QCPAxis::atRight);
        rect->setAutoMargins(QCP::msNone);
        rect->setSizeConstraintRect(QCPLayoutElement::scrOuterRect);
        rect->setBackground(source->backgroundBrush());
        placeRow(source, rect);
        mirrorAxis(source->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atBottom));
        mirrorAxis(source->axis(QCPAxis::atRight), rect->axis(QCPAxis::atRight));
        rect->setVisible(source->visible());
        bare->plotLayout()->addElement(r, 0, rect);
        rows.append(rect);
        // The row's legend, where the page shows one.
        QCPLegend* legend = nullptr;
        const QCPLegend* sourceLegend = source->insetLayout()->elementCount() > 0
                                            ? qobject_cast<QCPLegend*>(source->insetLayout()->elementAt(0))
                                            : nullptr;
        if (sourceLegend) {
            legend = new QCPLegend;
            rect->insetLayout()->addElement(legend, source->insetLayout()->insetAlignment(0));
            legend->setLayer(QStringLiteral("legend"));
            legend->setVisible(sourceLegend->visible());
            legend->setFont(sourceLegend->font());
            legend->setTextColor(sourceLegend->textColor());
            legend->setBrush(sourceLegend->brush());
            legend->setBorderPen(sourceLegend->borderPen());
            legend->setRowSpacing(sourceLegend->rowSpacing());
            legend->setIconSize(sourceLegend->iconSize());
            legend->setMargins(sourceLegend->margins());
        }
        legends.append(legend);
    }
    for (int g = 0; g < page->graphCount(); ++g) {
        QCPGraph* source = page->graph(g);
        const int r = int(page->axisRects().indexOf(source->keyAxis()->axisRect()));
        if (r < 0)
            continue;
        QCPGraph* graph = bare->addGraph(rows[r]->axis(QCPAxis::atBottom), rows[r]->axis(QCPAxis::atRight));
        graph->setData(source->data());
        graph->setName(source->name());
        graph->setPen(source->pen());
        graph->setLineStyle(source->lineStyle());
        graph->setScatterStyle(source->scatterStyle());
        graph->setAdaptiveSampling(source->adaptiveSampling());
        graph->setVisible(source->visible());
        const QCPLegend* sourceLegend = page->axisRect(r)->insetLayout()->elementCount() > 0
                                            ? qobject_cast<QCPLegend*>(page->axisRect(r)->insetLayout()->elementAt(0))
                                            : nullptr;
        if (legends[r] && sourceLegend && sourceLegend->hasItemWithPlottable(source))
            graph->addToLegend(legends[r]);
    }
    bare->plotLayout()->setRowSpacing(page->plotLayout()->rowSpacing());
    bare->plotLayout()->setColumnSpacing(page->plotLayout()->columnSpacing());
    bare->plotLayout()->setMargins(page->plotLayout()->margins());
    // The page's drawing settings (it draws nothing antialiased).
    bare->setAntialiasedElements(page->antialiasedElements());
    bare->setNotAntialiasedElements(page->notAntialiasedElements());
    bare->setPlottingHints(page->plottingHints());
    bare->setBackground(page->*&PlotBackground::mBackgroundBrush);
    bare->resize(page->size());
}

// The page chart's refresh on the bare one: every row's time and value ranges (the data is shared)
// and the place the page's layout gave the row for them.
void mirrorRanges(QCustomPlot* page, QCustomPlot* bare)
{
    for (int r = 0; r < page->axisRectCount() && r < bare->axisRectCount(); ++r) {
        QCPAxisRect* source = page->axisRect(r);
        QCPAxisRect* rect = bare->axisRect(r);
        rect->axis(QCPAxis::atBottom)->setRange(source->axis(QCPAxis::atBottom)->range());
        rect->axis(QCPAxis::atRight)->setRange(source->axis(QCPAxis::atRight)->range());
        placeRow(source, rect);
    }
}

// How many pixels of the two charts, drawn into pictures, differ.
qint64 differingPixels(QCustomPlot* page, QCustomPlot* bare)
{
    const QImage a = page->toPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage b = bare->toPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size())
        return qint64(std::max(a.width(), b.width())) * std::max(a.height(), b.height());
    qint64 differ = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            differ += p[x] != q[x];
    }
    return differ;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto option = [&args](const QString& name, int fallback) {
        const int i = int(args.indexOf(name));
        return i >= 0 && i + 1 < args.size() ? args[i + 1].toInt() : fallback;
    };
    const int minutes = option(QStringLiteral("--minutes"), 60);
    const int runs = std::max(1, option(QStringLiteral("--runs"), 5));
    const bool keep = args.contains(QStringLiteral("--keep"));
    const QString only = args.indexOf(QStringLiteral("--only")) >= 0 ? args.value(args.indexOf(QStringLiteral("--only")) + 1)
                                                                      : QString();
    const qint64 samples = qint64(minutes) * 60 * 12800;
    const QString path = QDir::currentPath() + QStringLiteral("/bench_lvrt_%1m.h5").arg(minutes);

    QElapsedTimer clock;
    if (!QFileInfo::exists(path)) {
        std::printf("writing a %d-minute recording to %s ...\n", minutes, qPrintable(path));
        std::fflush(stdout);
        clock.start();
        SyntheticRecording recording;
        LvrtChartBench::addMiddleDip(recording, samples);
        if (!recording.writeFile(path, samples)) {
            std::printf("cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("written in %.0f s\n", clock.elapsed() / 1000.0);
    }

    QString ip = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("30000");
    LVRT page(QString(), ip, port, nullptr);
    // --l1-budget: the memory level 1 may take, in MiB (level 1 out of RAM for a shorter recording).
    if (args.contains(QStringLiteral("--l1-budget")))
        page.store()->setL1RamBudget(qint64(option(QStringLiteral("--l1-budget"), 512)) << 20);
    double importSeconds = 0;
    if (!LvrtChartBench::openRecording(page, path, samples, &importSeconds))
        return 1;
    LvrtStoreWorker* store = page.store();
    std::printf("recording: %s, %.2f GB\n", qPrintable(path), QFileInfo(path).size() / 1e9);
    std::printf("imported %lld samples (%.1f h) in %.1f s; level 1 in RAM: %s\n",
                qlonglong(store->rawPyramid()->totalRows()), samples / kRate / 3600.0, importSeconds,
                store->rawPyramid()->isL1Resident() ? "yes" : "no");
    QCustomPlot* plot = page.m_drop->plotQh->plot();
    if (args.contains(QStringLiteral("--serial")))
        static_cast<QCPHighPlot*>(plot)->setBatchRendering(false);
    const int pixels = plot->axisRect(0)->width();
    std::printf("chart: %d graphs in %d rows, %d pixel columns, %d x %d pixels; %d alternated runs\n\n",
                plot->graphCount(), plot->axisRectCount(), pixels, plot->width(), plot->height(), runs);

    QCustomPlot bare;
    bare.setAttribute(Qt::WA_DontShowOnScreen);
    bare.show();

    std::printf("%-7s %-5s | %-25s | %-25s | %-5s | %-25s | %-5s || %-25s | %-25s | %-6s | %s\n", "window", "level",
                "fetch (ms)", "bare min/max per pixel", "ratio", "of which the store's view", "ratio", "draw (ms)",
                "bare QCustomPlot", "ratio", "fetch + draw");
    bool allUnder = true;
    for (const LvrtChartBench::Window& w : LvrtChartBench::windows(samples)) {
        if (!only.isEmpty() && only != QLatin1String(w.name))
            continue;
        const double from = LvrtChartBench::windowFrom(samples, w);
        const double to = LvrtChartBench::windowTo(samples, w);
        QCPAxis* key = plot->axisRect(0)->axis(QCPAxis::atBottom);

        // The levels the view takes for this window, and their points in memory for the bare side.
        RecordingRequest request;
        for (int g = 0; g < 36; ++g)
            request.series.append(g);
        request.from = qint64(from);
        request.to = qint64(to);
        request.pixels = pixels;
        RecordingWindow window;
        store->view()->fetch(request, window);
        const int rawLevel = window.curves.value(0).level;
        const int rmsLevel = window.curves.value(12).level;
        LevelInMemory rawPoints;
        LevelInMemory rmsPoints;
        if (!loadLevel(store, true, rawLevel, request.from, request.to + runs + 2, rawPoints)
            || !loadLevel(store, false, rmsLevel, request.from, request.to + runs + 2, rmsPoints)) {
            std::printf("%-7s: the level could not be read\n", w.name);
            continue;
        }

        // The bare chart is set up once, as the page's chart is; each run only refreshes it.
        mirrorChart(plot, &bare);
        std::vector<double> fetches, views, draws, bareFetches, bareDraws, totals;
        std::vector<float> mins, maxs;
        double sink = 0;
        for (int r = 0; r <= runs; ++r) {
            // A neighbouring window each run, so every run really reads.
            const LvrtChartBench::Redraw drawn = LvrtChartBench::redraw(page, from + (r + 1), to + (r + 1), false);
            const double fetch = drawn.fetch;
            const double draw = drawn.draw;
            QElapsedTimer t;

            // The store's part of the fetch: the view's answer for the page's request alone.
            RecordingRequest same = request;
            same.from = qint64(key->range().lower);
            same.to = qint64(key->range().upper);
            LvrtChartBench::evictCaches();
            t.restart();
            store->view()->fetch(same, window);
            const double view = t.nsecsElapsed() / 1e6;

            // The bare chart is refreshed as the page's is: its data is the page's (shared) and its
            // ranges are set before its fetch, so that its draw too starts after a fetch that began
            // with the caches holding other data.
            mirrorRanges(plot, &bare);
            LvrtChartBench::evictCaches();
            t.restart();
            sink += bareEnvelope(rawPoints, from + (r + 1), to + (r + 1), pixels, mins, maxs);
            sink += bareEnvelope(rmsPoints, from + (r + 1), to + (r + 1), pixels, mins, maxs);
            const double bareFetch = t.nsecsElapsed() / 1e6;
            t.restart();
            bare.replot(QCustomPlot::rpImmediateRefresh);
            const double bareDraw = t.nsecsElapsed() / 1e6;
            if (r == 0) {
                std::printf("%-7s: pixels the bare chart draws otherwise than the page chart: %lld\n", w.name,
                            differingPixels(plot, &bare));
                continue; // warm-up
            }
            fetches.push_back(fetch);
            views.push_back(view);
            draws.push_back(draw);
            totals.push_back(fetch + draw);
            bareFetches.push_back(bareFetch);
            bareDraws.push_back(bareDraw);
        }
        const Spread f = Spread::of(fetches), bf = Spread::of(bareFetches), d = Spread::of(draws),
                     bd = Spread::of(bareDraws), t = Spread::of(totals), v = Spread::of(views);
        allUnder = allUnder && t.max < 50.0;
        const std::string level = std::to_string(rawLevel) + "/" + std::to_string(rmsLevel);
        std::printf("%-7s %-5s | %-25s | %-25s | %4.1fx | %-25s | %4.1fx || %-25s | %-25s | %5.2fx | %s\n", w.name,
                    level.c_str(), f.text(6, 3).c_str(), bf.text(6, 3).c_str(), f.median / std::max(bf.median, 1e-3),
                    v.text(6, 3).c_str(), v.median / std::max(bf.median, 1e-3), d.text().c_str(), bd.text().c_str(),
                    d.median / std::max(bd.median, 1e-3), t.text().c_str());
        std::fflush(stdout);
        if (sink == 12345.678)
            std::printf(" ");
    }
    std::printf("\nlevel: of the raw / the rms rows (0 full rate, 1, 2); points of graph 0: %d\n",
                plot->graph(0)->dataCount());
    std::printf("every window under 50 ms (fetch + draw, every run): %s\n", allUnder ? "YES" : "NO");
    if (!keep)
        QFile::remove(path);
    return 0;
}
