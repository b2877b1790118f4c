// PanelIec: drawing one data block of the meter into the current view: harmonic bars with their
// tables and THD cards, the 5 Hz spectrum, harmonic groups, live and recorded waveforms, and the
// flicker record matrix and trend.

#include "iec/panel/PanelIec.h"

#include "iec/link/ModbusRtu.h"
#include "iec/panel/IecChartStyle.h"
#include "iec/panel/IecWidgetFactory.h"
#include "iec/panel/session/IecDecimate.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecSession.h"
#include "iec/panel/session/IecTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>

#include <qcustomplot.h>

#include <cmath>

namespace {
// Turns raw register blocks into charts, tables and THD cards. drawBlock stores the block, chooses
// a layout by view kind and passes float positions to the helpers, which decode through floatAt.
// Flicker records take a separate path: showFlickRecords fills the table from the session's record
// buffer and calls drawFlickerTrend when that view is current. The result tables are shared
// between views, and a differing column count is what triggers a new header. The x range is set
// only for charts not listed in viewHome, except for an empty trend.
const QColor VoltColour(200, 40, 40);
const QColor CurrColour(40, 90, 200);

// Takes an index counted in floats, not bytes or registers: a float fills two registers, so index
// 505 starts at byte 2020.
double floatAt(const QByteArray& d, int k)
{
    return double(regFloat(d, 4 * k));
}

// Reuses the existing item, so refilling a table of the same size allocates no new items.
void setCellText(QTableWidget* t, int row, int col, const QString& text)
{
    QTableWidgetItem* item = t->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        t->setItem(row, col, item);
    }
    item->setText(text);
}

// Holds the header's resize mode at Fixed while a table is refilled.
class FixedHeader
{
public:
    explicit FixedHeader(QTableWidget* t)
        : header(t->horizontalHeader())
    {
        // Section 0 stands for the whole header, and its mode is later given back to all columns.
        // The columns must therefore exist before construction, which is why the fill methods
        // style the header first.
        mode = header->count() > 0 ? header->sectionResizeMode(0) : QHeaderView::Fixed;
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    // Restoring in the destructor covers whichever way the fill method is left.
    ~FixedHeader() { header->setSectionResizeMode(mode); }

private:
    QHeaderView* header;
    QHeaderView::ResizeMode mode;
};
}

// Expects the block that belongs to the session's current source. An empty block changes nothing,
// so the previous drawing stays.
void PanelIec::drawBlock(const QByteArray& data, bool crcNote)
{
    if (data.isEmpty())
        return;
    // Stored before the source and kind are checked, so the block is kept even when nothing is
    // drawn from it.
    session->lastBlock = data;
    const IecBlock* src = session->currentSource();
    if (!src)
        return;
    // Counts registers of two bytes each and takes the smaller of the declared and the received
    // number, so a short reply reduces the count.
    const int n = qMin(src->registers, int(data.size() / 2));
    const int kind = session->currentViewKind();
    // These kinds are not drawn from a block; kind 7 is the flicker trend, drawn by
    // drawFlickerTrend. Returning before the clearing below keeps their chart intact.
    if (kind == 7 || kind == 8)
        return;
    if (voltTable->isVisible())
        QTimer::singleShot(0, this, [this] { syncResultLayout(true, true); });
    for (QCustomPlot* p : {voltPlot, currPlot}) {
        p->clearPlottables();
        p->clearItems();
        setupChart(p);
    }
    switch (kind) {
    case 1: {
        // From this float index come 40 voltage orders and three voltage totals, then the same for
        // current: current order 1 lies 43 floats on, and its totals at 83 to 85.
        const int b = src->floatOffset;
        drawHarmonicBars(voltPlot, data, b, true);
        drawHarmonicBars(currPlot, data, b + 43, false);
        fillHarmonicTable(voltTable, data, b, true);
        fillHarmonicTable(currTable, data, b + 43, false);
        const int idx[6] = {b + 40, b + 41, b + 42, b + 83, b + 84, b + 85};
        const char* units[6] = {" %", " V", " V", " %", " A", " A"};
        QLabel* labels[6] = {thdULabel, thcULabel, pohcULabel, thdILabel, thcILabel, pohcILabel};
        for (int i = 0; i < 6; ++i) {
            // Checks the end of the float against the block size before reading. With an offset of
            // 0, the last card needs 344 bytes; a missing value becomes NaN and shows as a dash.
            const double v = 4 * idx[i] + 4 <= data.size() ? floatAt(data, idx[i]) : std::nan("");
            labels[i]->setText(std::isfinite(v) ? QString::number(v, 'f', 3) + QString::fromLatin1(units[i])
                                                : QStringLiteral("—"));
        }
        break;
    }
    case 5: {
        const int floats = n / 2;
        double vTotal = n > 1 ? floatAt(data, 0) : 0.0;
        double cTotal = 0;
        int lines;
        int currLines = 0;
        // Index 505, the current total, needs 506 floats or 1012 registers. A shorter block is
        // read as voltage only: the total first, then the lines.
        if (n < 1012) {
            lines = qMax(0, floats - 1);
        } else {
            lines = 504;
            cTotal = floatAt(data, 505);
            // Number of floats from the current total onward. With 1012 registers this is 1, so
            // the total is read but no current line is, and the loop below plots zeros.
            currLines = qMin(floats - 505, 505);
        }
        // At 5 Hz per line, 500 lines end at 2500 Hz.
        lines = qMin(lines, 500);
        QList<double> keys, volt, curr;
        for (int i = 1; i <= lines; ++i) {
            keys << 5.0 * i;
            volt << floatAt(data, i);
            curr << (i < currLines ? floatAt(data, 505 + i) : 0.0);
        }
        addStyledGraph(voltPlot, keys, volt, VoltColour, tr("Voltage"));
        voltPlot->xAxis->setLabel(tr("Frequency (Hz)"));
        voltPlot->yAxis->setLabel(tr("Voltage (V)"));
        setChartTitle(voltPlot, tr("Voltage spectrum · total %1 V").arg(QString::number(vTotal, 'f', 2)));
        addStyledGraph(currPlot, keys, curr, CurrColour, tr("Current"));
        currPlot->xAxis->setLabel(tr("Frequency (Hz)"));
        currPlot->yAxis->setLabel(tr("Current (A)"));
        setChartTitle(currPlot, tr("Current spectrum · total %1 A").arg(QString::number(cTotal, 'f', 4)));
        for (QCustomPlot* p : {voltPlot, currPlot}) {
            autoscaleY(p, false);
            if (!viewHome.contains(p))
                p->xAxis->setRange(0, 2550);
            styleLegend(p, false);
        }
        fillSpectrumTable(voltTable, tr("Voltage"), volt, vTotal, QStringLiteral("V"));
        fillSpectrumTable(currTable, tr("Current"), curr, cTotal, QStringLiteral("A"));
        break;
    }
    case 6: {
        // A series has 51 floats, the sum and 50 orders, which take 102 registers. So 408
        // registers hold 4 series and 816 hold 8; from 918 on the division would give 9 or more,
        // hence the cap.
        const int series = n > 917 ? 8 : n / 102;
        plotGroupBars(voltPlot, data, series, 0, tr("Voltage (V)"), tr("Voltage · order 1–50"));
        plotGroupBars(currPlot, data, series, 4, tr("Current (A)"), tr("Current · order 1–50"));
        fillGroupTable(voltTable, data, series, 0, QStringLiteral("V"));
        fillGroupTable(currTable, data, series, 4, QStringLiteral("A"));
        break;
    }
    case 2: {
        // Live waveform: the block's own scales turn the codes into volts and amperes.
        const int m = n < 6 ? 0 : (n - 4) / 2;
        const double sV = floatAt(data, 0);
        const double sI = floatAt(data, 1);
        QList<double> keys, volt, curr;
        for (int i = 0; i < m; ++i) {
            keys << i;
            // The codes are signed, so 0xFFFF must become -1 and not 65535 before scaling.
            volt << qint16(regU16(data, 8 + 2 * i)) * sV;
            // Current codes follow the whole voltage run: with 512 samples they start at byte
            // 1032.
            curr << qint16(regU16(data, 8 + 2 * m + 2 * i)) * sI;
        }
        addStyledGraph(voltPlot, keys, volt, VoltColour, tr("Voltage"));
        addStyledGraph(currPlot, keys, curr, CurrColour, tr("Current"));
        blankAxis(voltPlot);
        blankAxis(currPlot);
        voltPlot->yAxis->setLabel(tr("Voltage (V)"));
        currPlot->yAxis->setLabel(tr("Current (A)"));
        setChartTitle(voltPlot, tr("Voltage waveform"));
        setChartTitle(currPlot, tr("Current waveform"));
        for (QCustomPlot* p : {voltPlot, currPlot}) {
            if (!viewHome.contains(p))
                p->xAxis->setRange(0, m < 2 ? 1 : m - 1);
            autoscaleY(p, false);
            // Set once more after the autoscale, so this x range is the final one whatever that
            // call leaves behind.
            if (!viewHome.contains(p))
                p->xAxis->setRange(0, m < 2 ? 1 : m - 1);
            styleLegend(p, false);
        }
        break;
    }
    case 3: {
        // One float scale takes the first two registers, the samples follow from byte 4.
        const int samples = qMax(n - 2, 0);
        const double scale = floatAt(data, 0);
        QList<double> keys, values;
        for (int i = 0; i < samples; ++i) {
            keys << i;
            values << qint16(regU16(data, 4 + 2 * i)) * scale;
        }
        // The source's start address decides between voltage and current. Both are drawn in
        // voltPlot, while currPlot stays cleared.
        const bool voltage = src->start == 0xEFA8;
        addStyledGraph(voltPlot, keys, values, voltage ? VoltColour : CurrColour,
                       voltage ? tr("Voltage") : tr("Current"));
        blankAxis(voltPlot);
        voltPlot->yAxis->setLabel(voltage ? tr("Voltage (V)") : tr("Current (A)"));
        setChartTitle(voltPlot, voltage ? tr("Recorded voltage waveform") : tr("Recorded current waveform"));
        autoscaleY(voltPlot, false);
        if (!viewHome.contains(voltPlot))
            voltPlot->xAxis->setRange(0, samples < 2 ? 1 : samples - 1);
        styleLegend(voltPlot, false);
        break;
    }
    case 4: {
        // The normal-data waveform page draws from the scaled waveform rounds; a block read here
        // is shown as what it is: signed register codes, not volts.
        QList<double> keys, values;
        for (int i = 0; i < n; ++i) {
            keys << i;
            values << qint16(regU16(data, 2 * i));
        }
        addStyledGraph(voltPlot, keys, values, VoltColour, QString());
        voltPlot->yAxis->setLabel(tr("Signed integer code"));
        setChartTitle(voltPlot, tr(src->label));
        autoscaleY(voltPlot, false);
        break;
    }
    default:
        break;
    }
    // Must come after the switch, because the cases set the title and would overwrite the note.
    if (crcNote) {
        const QString note = tr("Frame check failed — the waveform may contain bad points");
        const QString title = chartTitle(voltPlot);
        // A title that was not set anew may already carry the note, which must not be added twice.
        if (!title.contains(note))
            setChartTitle(voltPlot, title.isEmpty() ? note : title + QStringLiteral(" · ") + note);
    }
    replotShown(voltPlot);
    replotShown(currPlot);
}

// Reports the failure in the chart title only; curves already drawn stay visible.
void PanelIec::showViewFailure(const QString& note)
{
    if (!voltPlot)
        return;
    // The idle text appears only if nothing is plotted and no acquisition runs.
    if (!session->acquiring && voltPlot->plottableCount() == 0)
        setChartTitle(voltPlot, idlePlaceholderText());
    else
        setChartTitle(voltPlot, note.isEmpty() ? tr("No data") : tr("No data · %1").arg(note));
    replotShown(voltPlot);
}

// The base is the float index of order 1, so order 5 is read at base + 4. Depending on magCombo
// the bars show magnitudes or percentages of the fundamental: 11.5 V at a fundamental of 230 V is
// 5 %.
void PanelIec::drawHarmonicBars(QCustomPlot* chart, const QByteArray& data, int base, bool voltage)
{
    const double fund = floatAt(data, base);
    const bool rate = magCombo->currentIndex() == 1;
    // Keeps a fundamental of practically zero from being used as a divisor.
    const bool useRate = rate && std::fabs(fund) > 1e-12;
    // Leaving out order 1 keeps the fundamental from dwarfing the harmonics.
    const int firstOrder = fundCheck->isChecked() ? 1 : 2;
    QVector<double> keys, values;
    for (int order = firstOrder; order <= 40; ++order) {
        double v = floatAt(data, base + order - 1);
        if (useRate)
            v = v / fund * 100.0;
        keys << order;
        values << v;
    }
    auto* bars = new QCPBars(chart->xAxis, chart->yAxis);
    bars->setWidth(0.7);
    const QColor c = voltage ? VoltColour : CurrColour;
    QColor fill = c;
    fill.setAlpha(150);
    bars->setPen(QPen(c));
    bars->setBrush(QBrush(fill, Qt::SolidPattern));
    // The last argument tells QCustomPlot that the keys are already ascending, which saves a sort.
    bars->setData(keys, values, true);
    bars->setName(voltage ? tr("Voltage") : tr("Current"));
    chart->xAxis->setLabel(tr("Harmonic order"));
    chart->yAxis->setLabel(tr("%1 [%2]").arg(voltage ? tr("Voltage U") : tr("Current I"),
                                             rate ? tr("Harmonic content rate %")
                                                  : (voltage ? QStringLiteral("V") : QStringLiteral("A"))));
    setChartTitle(chart, tr("%1 harmonics order 1–%2 · %3")
                             .arg(voltage ? tr("Voltage") : tr("Current"))
                             .arg(40)
                             .arg(rate ? tr("Harmonic content rate") : tr("Harmonic magnitude")));
    autoscaleY(chart, false);
    if (!viewHome.contains(chart))
        chart->xAxis->setRange(0.5, 40.5);
    setOrderTicker(chart);
    styleLegend(chart, false);
}

// Fills magnitude and share side by side, whatever magCombo and fundCheck say; those affect only
// the bars. Row i holds order i + 1.
void PanelIec::fillHarmonicTable(QTableWidget* table, const QByteArray& data, int base, bool voltage)
{
    if (table->columnCount() != 3)
        styleTableHeader(table, {tr("Harmonic order"), tr("Harmonic magnitude"), tr("Harmonic content rate")});
    const FixedHeader fixed(table);
    table->setRowCount(40);
    const double fund = floatAt(data, base);
    const QString unit = voltage ? QStringLiteral("V") : QStringLiteral("A");
    for (int i = 0; i < 40; ++i) {
        const double v = floatAt(data, base + i);
        setCellText(table, i, 0, i == 0 ? tr("Order 1 (fundamental)") : tr("Order %1").arg(i + 1));
        setCellText(table, i, 1, QString::number(v, 'f', 4) + unit);
        // Without a usable fundamental there is no ratio, so the cell shows a dash.
        setCellText(table, i, 2, std::fabs(fund) > 1e-12 ? QString::number(v / fund * 100.0, 'f', 1) : QStringLiteral("—"));
    }
}

void PanelIec::fillSpectrumTable(QTableWidget* table, const QString& header, const QList<double>& lines, double total,
                                 const QString& unit)
{
    if (table->columnCount() != 2)
        styleTableHeader(table, {tr("Frequency"), header});
    const FixedHeader fixed(table);
    // One row more than there are lines, because row 0 holds the total.
    table->setRowCount(int(lines.size()) + 1);
    setCellText(table, 0, 0, tr("Total"));
    setCellText(table, 0, 1, QString::number(total, 'f', 4) + QLatin1Char(' ') + unit);
    for (int i = 0; i < lines.size(); ++i) {
        // The list starts at the first line, not at 0 Hz: entry 0 is 5 Hz and entry 499 is 2500
        // Hz.
        setCellText(table, i + 1, 0, tr("%1 Hz").arg(5 * (i + 1)));
        setCellText(table, i + 1, 1, QString::number(lines.at(i), 'f', 4) + QLatin1Char(' ') + unit);
    }
}

// firstSeries is 0 for voltage and 4 for current. The second current column is series 5, so its
// order 3 is float 51 * 5 + 3 = 258.
void PanelIec::fillGroupTable(QTableWidget* table, const QByteArray& data, int series, int firstSeries,
                              const QString& unit)
{
    if (table->columnCount() != 5)
        styleTableHeader(table, groupColumnTitles(firstSeries == 0, false));
    const FixedHeader fixed(table);
    table->setRowCount(51);
    for (int n = 0; n <= 50; ++n) {
        setCellText(table, n, 0, n == 0 ? tr("Sum") : tr("Order %1").arg(n));
        for (int c = 1; c <= 4; ++c) {
            const int s = firstSeries + c - 1;
            // Series the block does not contain are shown as zero and never read.
            const double v = s < series ? floatAt(data, 51 * s + n) : 0.0;
            setCellText(table, n, c, QString::number(v, 'f', 4) + QLatin1Char(' ') + unit);
        }
    }
}

// Draws one bar set for each ticked group, side by side around the order. The offset is 0 for
// voltage and 4 for current and selects both the series and its colour.
void PanelIec::plotGroupBars(QCustomPlot* plot, const QByteArray& data, int series, int offset,
                             const QString& valueLabel, const QString& title)
{
    static const QColor colours[8] = {{200, 40, 40}, {220, 140, 50}, {160, 70, 170}, {180, 110, 80},
                                      {40, 90, 200}, {40, 160, 180}, {80, 80, 200},  {70, 130, 150}};
    const QStringList names = groupColumnTitles(offset == 0, false).mid(1);
    QList<int> checked;
    for (int k = 0; k < 4; ++k)
        if (groupChecks[size_t(k)]->isChecked())
            checked << k;
    const int c = int(checked.size());
    for (int j = 0; j < c; ++j) {
        const int k = checked.at(j);
        const int e = k + offset;
        // The sets share 0.8 of an order. With nothing ticked the loop does not run, so there is
        // no division by zero.
        const double w = 0.8 / c;
        QVector<double> keys, values;
        // Entry 0 is the sum and has no place on an axis of orders, so the bars start at 1.
        for (int i = 1; i <= 50; ++i) {
            // Centres the sets on the order: two sets are 0.4 wide and sit at -0.2 and +0.2, three
            // at about -0.27, 0 and +0.27.
            keys << i + (j - (c - 1) / 2.0) * w;
            values << (e < series ? floatAt(data, 51 * e + i) : 0.0);
        }
        auto* bars = new QCPBars(plot->xAxis, plot->yAxis);
        bars->setWidth(0.9 * w);
        QColor fill = colours[e];
        fill.setAlpha(180);
        bars->setBrush(fill);
        bars->setPen(QPen(colours[e].darker(120)));
        bars->setName(names.value(k));
        bars->setData(keys, values, true);
    }
    plot->xAxis->setLabel(tr("Order"));
    plot->yAxis->setLabel(valueLabel);
    setChartTitle(plot, title);
    if (!viewHome.contains(plot))
        plot->xAxis->setRange(0.5, 50.5);
    autoscaleY(plot, false);
    if (!viewHome.contains(plot))
        plot->xAxis->setRange(0.5, 50.5);
    setOrderTicker(plot);
    styleLegend(plot, c > 1);
}

// --- flicker records ------------------------------------------------------------------------------------

void PanelIec::showFlickRecords()
{
    if (!mainTable || session->funcKind != IecFunc::Flicker || mainTable->columnCount() != 10)
        return;
    const int n = qMin(session->flickRecorded, 6000);
    mainTable->setRowCount(n);
    // Byte offsets within a 36-byte record. Even columns are four-byte floats, odd ones the
    // two-byte status that follows: the value at 2 has its status at 6, and the last status ends
    // at byte 36.
    static const int offsets[10] = {2, 6, 8, 12, 14, 18, 24, 28, 30, 34};
    const QByteArray& raw = session->flickRaw;
    for (int r = 0; r < n; ++r) {
        if (!mainTable->verticalHeaderItem(r))
            mainTable->setVerticalHeaderItem(r, new QTableWidgetItem(tr("Record %1").arg(r + 1)));
        for (int j = 0; j < 10; ++j)
            if (!mainTable->item(r, j)) {
                auto* item = new QTableWidgetItem(QStringLiteral("—"));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                mainTable->setItem(r, j, item);
            }
        // The buffer is read only for loaded records; record r starts at byte 36 * r.
        if (session->flickRecordLoaded(r)) {
            const QByteArray rec = raw.mid(36 * r, 36);
            for (int j = 0; j < 10; ++j) {
                QTableWidgetItem* item = mainTable->item(r, j);
                if (j % 2 == 0) {
                    setCell(r, j, double(regFloat(rec, offsets[j])));
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    continue;
                }
                const quint16 st = regU16(rec, offsets[j]);
                item->setText(st == 1 ? tr("Pass") : st == 2 ? tr("Fail") : QStringLiteral("----"));
                item->setTextAlignment(Qt::AlignCenter);
                item->setForeground(QColor(st == 1 ? "#43A047" : st == 2 ? "#E53935" : "#9A9A9A"));
            }
        } else {
            for (int j = 0; j < 10; ++j) {
                QTableWidgetItem* item = mainTable->item(r, j);
                item->setText(QStringLiteral("—"));
                // An empty variant removes the pass or fail colour, so a row reused for a record
                // not yet loaded does not keep the old one.
                item->setData(Qt::ForegroundRole, QVariant());
                item->setToolTip(QString());
            }
        }
    }
    if (session->currentViewKind() == 7)
        drawFlickerTrend();
    fitColumnsToWidth(mainTable);
}

// Plots one flicker quantity over the record number. The graph is kept between calls and only its
// data replaced, unless the quantity changes or the chart no longer holds exactly one graph.
void PanelIec::drawFlickerTrend()
{
    if (!voltPlot)
        return;
    // The same positions as the even columns in showFlickRecords; the order must match the entries
    // of sourceCombo.
    static const int offsets[5] = {2, 8, 14, 24, 30};
    static const QColor colours[5] = {{55, 138, 221}, {216, 90, 48}, {29, 158, 117}, {186, 117, 23}, {127, 119, 221}};
    static const char* names[5] = {"dc [%]", "dmax [%]", "Tmax [mS]", "Pst", "Plt"};
    // Without a combo box, or with no selection (index -1), the first quantity is drawn.
    const int q = qBound(0, sourceCombo ? sourceCombo->currentIndex() : 0, 4);
    const QString name = tr(names[q]);
    if (q != trendQuantityDrawn || voltPlot->graphCount() != 1) {
        voltPlot->clearPlottables();
        voltPlot->clearItems();
        setupChart(voltPlot);
        voltPlot->xAxis->setLabel(tr("Record index"));
        voltPlot->yAxis->setLabel(name);
        QCPGraph* g = addStyledGraph(voltPlot, {}, {}, colours[q], name);
        // The points are already thinned by decimateMinMax, so the plot need not thin them again.
        g->setAdaptiveSampling(false);
        g->setAntialiased(false);
        styleLegend(voltPlot, false);
        applyDarkChart(voltPlot);
        trendQuantityDrawn = q;
    }
    setChartTitle(voltPlot, tr("Flicker trend · Unit %1 · %2").arg(session->currentUnit()).arg(name));
    QList<double> keys, values;
    const int n = qMin(session->flickRecorded, 6000);
    for (int i = 0; i < n; ++i) {
        if (!session->flickRecordLoaded(i))
            break;
        const double v = double(regFloat(session->flickRaw, 36 * i + offsets[q]));
        if (!std::isnan(v)) {
            // Keys count from 1 to agree with the row titles of the record table.
            keys << i + 1;
            values << v;
        }
    }
    // Exists at this point, because the block above rebuilds the chart unless it has exactly one
    // graph.
    QCPGraph* g = voltPlot->graph(0);
    if (!keys.isEmpty()) {
        const int pixels = voltPlot->axisRect() ? qMax(80, voltPlot->axisRect()->width()) : 600;
        QList<double> outX, outY;
        // Thins the points for the visible range and the pixel width, so thousands of records stay
        // quick to draw.
        decimateMinMax(keys, values, voltPlot->xAxis->range().lower, voltPlot->xAxis->range().upper, pixels, &outX, &outY);
        g->setData(QVector<double>(outX.begin(), outX.end()), QVector<double>(outY.begin(), outY.end()), true);
        if (!viewHome.contains(voltPlot) && voltPlot->xAxis->range().upper < keys.last())
            voltPlot->xAxis->setRange(1, qMax(20.0, keys.last()));
    } else {
        g->data()->clear();
        setChartTitle(voltPlot, tr("Flicker trend · Unit %1 · %2 · no records").arg(session->currentUnit()).arg(name));
        voltPlot->xAxis->setRange(1, 20);
    }
    autoscaleY(voltPlot, false);
    if (!keys.isEmpty() && !viewHome.contains(voltPlot))
        voltPlot->xAxis->setRange(1, qMax(20.0, keys.last()));
    replotShown(voltPlot, true);
}
