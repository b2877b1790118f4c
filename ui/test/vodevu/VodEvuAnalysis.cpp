// The analysis run after a recording or a loaded table: time points T0..T3 of a dip on the curves the
// chart holds, the comparison plot's cursors at them, and the result table with the curves' values
// there and the frequency.
#include "ui/test/vodevu/VodEvu.h"

#include "stream/FreqDetector.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/vodevu/VodEvudrop.h"
#include "store/RecordingLayout.h"
#include "store/RecordingView.h"
#include "ui/test/vodevu/session/ResponseTimeScan.h"

#include <QMessageBox>
#include <QTableWidget>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// These are graph indices on the chart. A recording's RMS row holds graphs 12 to 35, so the column
// is the index minus 12: Urms1 is column 0, P1 column 12, Iq1 column 18. Graph 36 lies past the 24
// columns of such a row.
constexpr int VoltageGraph = 12;   // Urms1
constexpr int PowerGraph = 24;     // P1
constexpr int ReactiveGraph = 30;  // Iq1
constexpr int FrequencyGraph = 36;
// Rows of the recording read at a time by the analysis (24 floats each).
constexpr qint64 RowsPerRead = 65536;

// The value of the graph's point at the key or, without one there, of the last point before it (the
// first point for a key before them all); 0 on an empty graph. (findBegin with an expanded range would
// give the point before an exact hit.)
double graphValueAt(QCPGraph* graph, double key)
{
    const QSharedPointer<QCPGraphDataContainer> data = graph->data();
    if (data->isEmpty())
        return 0.0;
    // Without the expanded range this lands on the first point whose key is greater than the one
    // asked for, so one step back gives the last point at or before it. With points at 0, 10 and
    // 20, key 10 and key 15 both give the point at 10. When already at the beginning there is
    // nothing to step back to, and the first point is used.
    auto it = data->findEnd(std::max(0.0, key), false);
    if (it != data->constBegin())
        --it;
    return it->value;
}

QString msText(double key)
{
    // One key step is 5/64 = 0.078125 ms, the spacing of samples at 12800 per second; key 640
    // reads "50.00ms".
    return QString::number(key * 5.0 / 64.0, 'f', 2) + QStringLiteral("ms");
}

} // namespace

// Runs the whole analysis in a fixed order: inputs into members, time points from them, then
// cursors and table from the time points. Each early return comes after the reset to zero, so no
// times of an earlier run remain.
void VodEvu::recalculate(bool selectedRange)
{
    spdlog::info("VodEvu计算,开始");
    t0 = t1 = t2 = t3 = 0.0;
    QCustomPlot* plot = plotPanel->plotQh->plot();
    if (plot->graphCount() == 0) {
        QMessageBox::warning(this, tr("Prompt"), tr("Please do the VodEvu-test and try again"));
        return;
    }
    // The factor turns the entry into the value the scan needs: an injection current of 100 gives
    // a reactive threshold of 90. QT_TR_NOOP only marks the text for translation; tr() looks it up
    // when the message is shown.
    const struct { FixEdit* edit; double* target; double factor; const char* message; } fields[5] = {
        {injectionCurrentEdit, &reactiveThreshold, 0.9, QT_TR_NOOP("Please confirm that the injection current is a valid number.")},
        {dropVoltageEdit, &dropTo, 1.0, QT_TR_NOOP("Please confirm that the voltage drop to(V) is a valid number.")},
        {ratedVoltageEdit, &ratedVoltage, 1.0, QT_TR_NOOP("Please confirm that the rated voltage is a valid number.")},
        {ratedPowerEdit, &ratedPower, 1.0, QT_TR_NOOP("Please confirm that the rated power is a valid number.")},
        {refFrequencyEdit, &refFrequency, 1.0, QT_TR_NOOP("Please confirm that the reference frequency is a valid number.")}};
    for (const auto& f : fields) {
        bool ok = false;
        *f.target = f.edit->text().toDouble(&ok) * f.factor;
        if (!ok) {
            QMessageBox::warning(this, tr("Prompt"), tr(f.message));
            return;
        }
    }
    spdlog::info("VodEvu计算,时间点判定");
    detectResponseTimes(selectedRange);
    spdlog::info("VodEvu计算,判断时间点t0:{} t1:{} t2:{} t3:{}", t0, t1, t2, t3);
    try {
        QCustomPlot* compare = plotPanel->plotM;
        // Clearing removes all items of the comparison plot, so a repeated run doesn't stack a
        // second set of cursors. They must be created again before they can be placed.
        if (compare->itemCount() > 0)
            compare->clearItems();
        spdlog::info("VodEvu计算,标签初始化");
        plotPanel->createAnalysisCursors(compare);
        plotPanel->placeAnalysisCursors(compare, t0, t1, t2);
        fillResultTable();
        spdlog::info("VodEvu计算,标签完成");
    } catch (const std::exception& e) {
        // An exception from the cursors or the table is only logged; the time points found above
        // stay in the members.
        spdlog::warn("VodEvu计算,标签失败: {}", e.what());
    }
}

// Feeds Urms1, Iq1 and P1 to the scan in ascending key order and copies its findings to the
// members. It uses the thresholds as recalculate() last stored them.
void VodEvu::detectResponseTimes(bool selectedRange)
{
    QCustomPlot* plot = plotPanel->plotQh->plot();
    // Iq1 has the highest index of the three curves, so this one test covers the other two as
    // well. On return the times keep the values they had, zero when called from recalculate().
    if (plot->graphCount() <= ReactiveGraph)
        return;
    ResponseThresholds limits;
    limits.reactiveThreshold = reactiveThreshold;
    limits.dropTo = dropTo;
    limits.ratedVoltage = ratedVoltage;
    limits.ratedPower = ratedPower;
    ResponseTimeScan scan(limits);
    // The range is half open, from <= key < to, and covers everything unless a selection is asked
    // for and exists.
    double from = -DBL_MAX;
    double to = DBL_MAX;
    if (selectedRange && selectRange) {
        from = selectRange->leftKey;
        to = selectRange->rightKey;
    }
    // The three curves are read at the same keys: the recording's RMS rows one by one (whatever
    // the chart drew for its width), or, for a loaded table, Iq1 and P1 at Urms1's keys.
    RecordingView* view = m_session ? m_session->view() : nullptr;
    const qint64 total = view ? qint64(view->sampleCount()) : 0;
    if (!chartFromCsv && total > 0) {
        // Rounding up both ends gives the same rows as testing from <= k < to: a selection of 10.3
        // to 20.4 reads rows 11 to 20. The open bounds of ±DBL_MAX don't fit a qint64, so the
        // lower one is raised to -1 and the upper one replaced by total before the cast.
        const qint64 first = qint64(std::max(0.0, std::ceil(std::max(from, -1.0))));
        const qint64 last = to >= double(total) ? total : qint64(std::max(0.0, std::ceil(to)));
        QList<float> rows;
        // Reading in blocks bounds the memory to about 6 MB (65536 rows of 24 four-byte floats).
        // With 150000 rows the blocks start at 0, 65536 and 131072, the last one being shorter.
        for (qint64 a = first; a < last; a += RowsPerRead) {
            const qint64 b = std::min(last, a + RowsPerRead);
            if (!view->readRows(RecordingView::RmsRows, a, b, rows)) {
                spdlog::warn("VodEvu计算,RMS 行读取失败 [{}, {})", a, b);
                // After a failed read the scan still gives its result, from the rows fed up to
                // here.
                break;
            }
            const float* row = rows.constData();
            for (qint64 k = a; k < b; ++k, row += RecordingLayout::kRmsRowWidth)
                scan.feed(double(k), row[VoltageGraph - 12], row[ReactiveGraph - 12], row[PowerGraph - 12]);
        }
    } else {
        // This branch also serves a chart without a session or with an empty recording.
        // curveValueAt() then takes its values from the graphs, so an Iq1 or P1 without a point at
        // Urms1's key contributes its last earlier one.
        QCPGraph* voltage = plot->graph(VoltageGraph);
        for (auto it = voltage->data()->constBegin(); it != voltage->data()->constEnd(); ++it)
            if (it->key >= from && it->key < to)
                scan.feed(it->key, it->value, curveValueAt(ReactiveGraph, it->key), curveValueAt(PowerGraph, it->key));
    }
    const ResponseTimes found = scan.result();
    t0 = found.t0;
    t1 = found.t1;
    t2 = found.t2;
    t3 = found.t3;
    t0Rounded = found.t0Rounded;
    viewEnd = found.viewEnd;
}

// Prefers the recording's own row to the chart's points and falls back to the graph for a loaded
// table, an empty recording, a series the recording doesn't hold or a failed read.
double VodEvu::curveValueAt(int graphIndex, double key) const
{
    QCustomPlot* plot = plotPanel->plotQh->plot();
    if (graphIndex < 0 || graphIndex >= plot->graphCount())
        return 0.0;
    RecordingView* view = m_session ? m_session->view() : nullptr;
    const qint64 total = view ? qint64(view->sampleCount()) : 0;
    if (!chartFromCsv && total > 0 && graphIndex < RecordingLayout::kSeriesCount) {
        // The key is rounded down to a row and held within the recording: 100.7 reads row 100, and
        // a key past the end reads the last row.
        const qint64 k = qBound<qint64>(0, qint64(std::floor(std::max(0.0, key))), total - 1);
        // Raw series come first in the index, so their index is the column; the later ones sit in
        // the RMS rows, counted from the end of the raw ones.
        const bool raw = graphIndex < RecordingLayout::kRawRowWidth;
        QList<float> row;
        if (view->readRows(raw ? RecordingView::RawRows : RecordingView::RmsRows, k, k + 1, row))
            return row.value(raw ? graphIndex : graphIndex - RecordingLayout::kRawRowWidth);
    }
    return graphValueAt(plot->graph(graphIndex), key);
}

// Settles the frequency first, because the time row and all curve rows repeat it, then writes one
// row per curve from graph 12 on. Needs t0, t1 and t2 to be set beforehand.
void VodEvu::fillResultTable()
{
    if (!plotPanel || !plotPanel->plotQh || !plotPanel->ABdata)
        return;
    QCustomPlot* plot = plotPanel->plotQh->plot();
    if (plot->graphCount() <= 12)
        return;
    // The reference frequency stands unless a better figure is found. Only values strictly between
    // 40 and 70 Hz count: 49.9, 50.1 and 0 average to 50.0. If the frequency curve has points but
    // none in that band, the reference stays and the detector isn't tried.
    double f = refFrequency;
    if (plot->graphCount() > FrequencyGraph && plot->graph(FrequencyGraph)->dataCount() > 0) {
        double sum = 0.0;
        int count = 0;
        for (const QCPGraphData& d : *plot->graph(FrequencyGraph)->data()) {
            if (d.value > 40.0 && d.value < 70.0) {
                sum += d.value;
                ++count;
            }
        }
        if (count > 0)
            f = sum / count;
    } else if (plot->graph(0)->dataCount() > 0) {
        FreqDetector detector;
        // The figures match the rates in Hz that the capture dialog names for its overview and
        // full resolution, picked by the chart's current view level.
        detector.reset(viewLevel == 1 ? 1280 : viewLevel == 2 ? 100 : 12800);
        for (const QCPGraphData& d : *plot->graph(0)->data())
            detector.push(d.value);
        if (detector.frequency() > 40.0 && detector.frequency() < 70.0)
            f = detector.frequency();
    }
    frequencyEstimate = f;

    QTableWidget* table = plotPanel->ABdata;
    table->clear();
    table->setColumnCount(5);
    table->setHorizontalHeaderLabels({tr("Type(RMS)"), tr("t0"), tr("t1"), tr("t2"), tr("F(Hz)")});
    // Going back to one row drops the curve rows of an earlier run; clear() alone empties the
    // cells and headers but keeps the rows. Row 0 holds the times, so curves start at row 1.
    table->setRowCount(1);
    const QString frequency = QString::number(f, 'f', 3);
    table->setItem(0, 0, new QTableWidgetItem(tr("Time")));
    table->setItem(0, 1, new QTableWidgetItem(msText(t0)));
    table->setItem(0, 2, new QTableWidgetItem(msText(t1)));
    table->setItem(0, 3, new QTableWidgetItem(msText(t2)));
    table->setItem(0, 4, new QTableWidgetItem(frequency));
    int row = 0;
    for (int g = 12; g < plot->graphCount(); ++g) {
        QCPGraph* graph = plot->graph(g);
        if (!graph)
            continue;
        table->insertRow(++row);
        auto* name = new QTableWidgetItem(graph->name());
        name->setForeground(graph->pen().color());
        table->setItem(row, 0, name);
        const double at[3] = {t0, t1, t2};
        for (int c = 0; c < 3; ++c)
            table->setItem(row, c + 1, new QTableWidgetItem(QString::number(curveValueAt(g, at[c]), 'f', 3)));
        table->setItem(row, 4, new QTableWidgetItem(frequency));
    }
}
