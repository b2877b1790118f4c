// PanelIec: the views of Normal data: the waveform page of one unit, the trend of one quantity
// of one unit (live from the rounds in memory, or the whole recording from the session store's
// minute buckets) and the recording status in the tool bar.

#include "iec/panel/PanelIec.h"

#include "iec/panel/IecChartStyle.h"
#include "iec/panel/session/IecCsv.h"
#include "iec/panel/session/IecDecimate.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecSession.h"
#include "iec/panel/session/IecTexts.h"
#include "iec/store/IecDiskStore.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <qcustomplot.h>

#include <cmath>

namespace {
// Indexed by the zero-based unit number. drawTrend bounds that number to 0..11, so the table must
// keep one entry for each of the twelve units.
const QColor UnitColours[12] = {{55, 138, 221}, {216, 90, 48},  {29, 158, 117}, {186, 117, 23},
                                {127, 119, 221}, {212, 83, 126}, {99, 153, 34},  {24, 95, 165},
                                {153, 60, 29},  {83, 74, 183},  {136, 135, 128}, {226, 75, 74}};

}

// --- waveform ---------------------------------------------------------------------------------------

void PanelIec::onWaveChanged()
{
    // Does nothing unless Normal data is selected and view kind 4, the waveform page, is showing.
    // waveChangedData then stays set, so the new samples are still drawn by a later call.
    if (session->funcKind != IecFunc::Normal || session->currentViewKind() != 4)
        return;
    // While stopped, refreshWaveView picks between the last waveform marked as stopped and blank
    // charts.
    if (!session->acquiring) {
        refreshWaveView();
        return;
    }
    // An unchanged waveform is not drawn again, unless it is another unit's (its title changes).
    if (session->waveChangedData || waveDrawnUnit != session->waveUnit) {
        session->waveChangedData = false;
        drawWaveCharts();
    }
}

// Brings the waveform page in line with the chosen unit and the acquisition state. There are three
// outcomes: a unit that can be read gets its held samples drawn and a new round queued, a stopped
// acquisition keeps the last waveform of the same unit, and anything else ends in blank charts,
// with a note if acquisition is running.
void PanelIec::refreshWaveView()
{
    session->lastWaveMs = 0;
    const int index = unitCombo->currentIndex();
    // The combo index counts from 0 and the unit number c from 1. An empty selection (-1) gives
    // unit 1. The c <= 8 test comes before the lookup because waveSkip is read at c - 1; index 9
    // gives c = 10, which is not looked up at all.
    const int c = qMax(0, index) + 1;
    const bool skipped = c <= 8 && c - 1 < session->waveSkip.size() && session->waveSkip.at(c - 1);
    const bool held = !session->waveVolt.isEmpty() || !session->waveCurr.isEmpty();
    if (session->acquiring && index <= 7 && !skipped) {
        session->setWaveNote(QString());
        if (held)
            drawWaveCharts();
        // The zero timer starts the round from the event loop, after this method has returned.
        // With the session as its context object, the call is dropped if the session is destroyed
        // first.
        if (session->linkUp)
            QTimer::singleShot(0, session, &IecSession::kickWaveRound);
        return;
    }
    // The held samples are reused only if they belong to the chosen unit; otherwise another unit's
    // curve would stand under this selection.
    if (!session->acquiring && !skipped && c == session->waveUnit && held) {
        session->waveBusy = false;
        drawWaveCharts();
        // These titles must come after drawWaveCharts, which sets its own title on both charts and
        // replots them. The extra replots bring the stopped titles to the screen.
        setChartTitle(voltPlot, tr("Unit %1 voltage (V) waveform · stopped").arg(session->waveUnit));
        setChartTitle(currPlot, tr("Unit %1 current (A) waveform · stopped").arg(session->waveUnit));
        replotShown(voltPlot);
        replotShown(currPlot);
        return;
    }
    // Reached when stopped with no samples held for this unit, or when the unit has no waveform or
    // is marked in waveSkip. Emptying both lists makes the held test above fail on the next call,
    // so old samples do not come back.
    session->waveBusy = false;
    session->waveVolt.clear();
    session->waveCurr.clear();
    for (QCustomPlot* p : {voltPlot, currPlot}) {
        p->clearPlottables();
        p->clearItems();
        setupChart(p);
        setChartTitle(p, session->acquiring ? tr("%1 · no waveform data").arg(unitCombo->currentText())
                                            : tr("Acquisition not started"));
        applyDarkChart(p);
        blankAxis(p);
        replotShown(p);
    }
    // While acquiring, an index up to 7 gets this far only if the unit is skipped, so the second
    // branch needs no test of its own.
    if (session->acquiring) {
        if (index > 7)
            session->setWaveNote(tr("%1 has no waveform data (only units 1–8 have waveform blocks), please choose "
                                    "another unit")
                                     .arg(unitCombo->currentText()));
        else
            session->setWaveNote(tr("Unit %1 waveform returns 83 02 — no longer read in this session; switch unit or "
                                    "restart acquisition")
                                     .arg(c));
    }
}

void PanelIec::drawWaveCharts()
{
    // onWaveChanged compares this with the session's unit, so a change of unit redraws the charts
    // even when the samples are marked unchanged.
    waveDrawnUnit = session->waveUnit;
    drawWaveChart(voltPlot, session->waveVolt, QColor(200, 40, 40), tr("U"), tr("Voltage (V)"),
                  tr("Instantaneous voltage (V)"));
    drawWaveChart(currPlot, session->waveCurr, QColor(40, 90, 200), tr("I"), tr("Current (A)"),
                  tr("Instantaneous current (A)"));
}

// Rebuilds one chart from nothing on each call. A line needs two points, so with fewer samples the
// chart keeps its axes, shows no graph and says in its title that there is no data.
void PanelIec::drawWaveChart(QCustomPlot* plot, const QList<double>& values, const QColor& colour, const QString& series,
                             const QString& quantity, const QString& axisLabel)
{
    if (!plot)
        return;
    plot->clearPlottables();
    setupChart(plot);
    plot->yAxis->setLabel(axisLabel);
    setChartTitle(plot, values.size() < 2 ? tr("Unit %1 · no %2 data").arg(session->waveUnit).arg(quantity)
                                          : tr("Unit %1 %2 waveform").arg(session->waveUnit).arg(quantity));
    if (values.size() >= 2) {
        // The samples carry no time here, so the x axis is the sample number from 0 to size - 1.
        QList<double> keys;
        keys.reserve(values.size());
        for (int k = 0; k < values.size(); ++k)
            keys << k;
        addStyledGraph(plot, keys, values, colour, series);
        autoscaleY(plot, false);
    }
    styleLegend(plot, values.size() >= 2);
    applyDarkChart(plot);
    blankAxis(plot);
    replotShown(plot);
}

// --- trend --------------------------------------------------------------------------------------------

bool PanelIec::trendCacheEmpty() const
{
    // The review series is also the mode switch: drawTrend shows the recording while it holds
    // points and the live history when it is empty.
    return review.t.isEmpty();
}

void PanelIec::clearTrendCache()
{
    review = IecTrendSeries();
}

void PanelIec::resetTrendRange()
{
    // -1 lies outside the bounded ranges of quantity (0..8) and unit (0..11), so the next
    // drawTrend is sure to rebuild the chart. Nothing is drawn here.
    trendDrawnQuantity = -1;
    trendDrawnUnit = -1;
}

void PanelIec::onSpanLive()
{
    // The cache has to be emptied before drawTrend, which would otherwise stay in review mode.
    clearTrendCache();
    session->trendFromStore = false;
    drawTrend();
}

void PanelIec::refreshTrend()
{
    if (!trendCacheEmpty())
        loadTrendFromStore();
    else
        drawTrend();
}

void PanelIec::redrawTrendView()
{
    if (session->funcKind == IecFunc::Normal && session->currentViewKind() == 9)
        drawTrend();
}

// Loads the whole recorded span of the selected quantity and unit, then draws it. Without a store
// nothing changes. If there are no rows or no points, the view falls back to live data.
void PanelIec::loadTrendFromStore()
{
    IecDiskStore* s = session->store;
    if (!s)
        return;
    const int q = qBound(0, sourceCombo->currentIndex(), 8);
    const int u = qBound(0, unitCombo->currentIndex(), 11);
    qint64 first = 0, last = 0, rows = 0;
    if (!s->span(&first, &last, &rows)) {
        // Clearing comes before drawTrend. A cached series of another unit or quantity would make
        // drawTrend call this method again, and the two would go on calling each other.
        clearTrendCache();
        showStatus(tr("No records written in this acquisition yet"));
        drawTrend();
        return;
    }
    IecTrendSeries series;
    if (!s->readTrend(q, u, first, last, &series) || series.t.isEmpty()) {
        clearTrendCache();
        showStatus(tr("No %1 data in this range").arg(IecCsv::unitName(u)));
        drawTrend();
        return;
    }
    // The series is stored together with the selection it was read for. drawTrend compares the two
    // and returns here on a mismatch, so both must be set before it is called.
    review = series;
    reviewQuantity = q;
    reviewUnit = u;
    reviewFromMs = first;
    reviewToMs = last;
    // The span is cut to whole seconds and shown in at most two units. For example, 90000 ms gives
    // "1 min 30 s", and 5400000 ms gives S = 5400, H = 1, R = 1800 and so "1 h 30 min". A rest
    // under one minute is dropped once hours are shown.
    const qint64 d = last - first;
    const qint64 S = d / 1000;
    QString spanText;
    if (d <= 0)
        spanText = tr("%1 s").arg(0);
    else if (d < 60000)
        spanText = tr("%1 s").arg(S);
    else if (d < 3600000)
        spanText = S % 60 ? tr("%1 min %2 s").arg(S / 60).arg(S % 60) : tr("%1 min").arg(S / 60);
    else {
        const qint64 H = S / 3600;
        const qint64 R = S - 3600 * H;
        spanText = R < 60 ? tr("%1 h").arg(H) : tr("%1 h %2 min").arg(H).arg(R / 60);
    }
    showStatus(tr("Review · %1 · %2")
                   .arg(spanText, series.fromMinuteBuckets ? tr("1-minute average")
                                                           : tr("Interval %1 ms").arg(session->samplePeriodMs)));
    drawTrend();
}

// Draws the trend in two stages. The chart is rebuilt only when the quantity, unit, mode or number
// of graphs has changed; after that the data is chosen, thinned to suit the plot width and put
// into the graphs. A plain refresh therefore replaces just the data.
void PanelIec::drawTrend()
{
    if (!voltPlot)
        return;
    const int q = qBound(0, sourceCombo->currentIndex(), 8);
    const int u = qBound(0, unitCombo->currentIndex(), 11);
    // State 2 marks a unit that does not respond. Unless the state list has its full twelve
    // entries, the unit is treated as state 0 and gets a graph.
    const int s = session->unitState.size() == 12 ? session->unitState.at(u) : 0;
    const bool reviewMode = !review.t.isEmpty();
    bool band = false;
    int expected;
    if (reviewMode) {
        if (q != reviewQuantity || u != reviewUnit) {
            loadTrendFromStore();
            return;
        }
        spanLiveBtn->setChecked(false);
        spanAllBtn->setChecked(true);
        band = !review.min.isEmpty() && !review.max.isEmpty();
        // The number of graphs this state calls for: none for a silent unit, three for a review
        // with minimum and maximum, otherwise one. A unit that starts to respond goes from 0 to 1,
        // which forces the rebuild below.
        expected = s == 2 ? 0 : (band ? 3 : 1);
    } else {
        spanLiveBtn->setChecked(true);
        spanAllBtn->setChecked(false);
        expected = s == 2 ? 0 : 1;
    }
    const QColor colour = UnitColours[u];
    bool rebuilt = false;
    if (q != trendDrawnQuantity || u != trendDrawnUnit || reviewMode != trendDrawnReview
        || voltPlot->graphCount() != expected) {
        voltPlot->clearPlottables();
        voltPlot->clearItems();
        setupChart(voltPlot);
        auto ticker = QSharedPointer<QCPAxisTickerDateTime>::create();
        ticker->setDateTimeFormat(reviewMode ? QStringLiteral("MM-dd\nhh:mm") : QStringLiteral("hh:mm:ss"));
        voltPlot->xAxis->setTicker(ticker);
        voltPlot->xAxis->setLabel(tr("Time"));
        voltPlot->yAxis->setLabel(IecCsv::quantityName(q));
        QString title = tr("Trend · %1 · %2").arg(IecCsv::quantityName(q), IecCsv::unitName(u));
        if (s == 2)
            title += tr(" (no response)");
        if (reviewMode)
            title += tr(" · review");
        setChartTitle(voltPlot, title);
        if (s != 2) {
            // The order of creation matters: the mean is graph 0, the maximum graph 1 and the
            // minimum graph 2, and the data is assigned by these numbers further down.
            QCPGraph* g = addStyledGraph(voltPlot, {}, {}, colour, IecCsv::unitName(u));
            g->setAdaptiveSampling(false);
            g->setAntialiased(false);
            if (band) {
                QPen dotted(colour.lighter(140), 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
                QCPGraph* mx = voltPlot->addGraph();
                mx->setName(tr("Max"));
                mx->setPen(dotted);
                QCPGraph* mn = voltPlot->addGraph();
                mn->setName(tr("Min"));
                mn->setPen(dotted);
                QColor fill = colour;
                fill.setAlpha(46);
                mn->setBrush(fill);
                // The translucent brush of the minimum graph fills the area up to the maximum
                // graph, which shows the spread as a band.
                mn->setChannelFillGraph(mx);
                for (QCPGraph* x : {mx, mn}) {
                    x->setAdaptiveSampling(false);
                    x->setAntialiased(false);
                }
            }
        }
        styleLegend(voltPlot, band);
        applyDarkChart(voltPlot);
        trendDrawnQuantity = q;
        trendDrawnUnit = u;
        trendDrawnReview = reviewMode;
        rebuilt = true;
    }
    // A silent unit has no graphs, so this must return before graph(0) is used.
    if (s == 2) {
        replotShown(voltPlot, true);
        return;
    }
    QList<double> keys, values, mins, maxs;
    if (reviewMode) {
        keys = review.t;
        values = review.value;
        if (band) {
            mins = review.min;
            maxs = review.max;
        }
    } else {
        const QList<IecHistoryRow>& h = session->history;
        if (h.isEmpty()) {
            voltPlot->graph(0)->data()->clear();
            autoscaleY(voltPlot, false);
            replotShown(voltPlot, true);
            return;
        }
        // The live view covers the last hour, counted back from the newest row and not from the
        // clock. The backward walk stops at the first older row, so it relies on the history being
        // in time order.
        const qint64 L = h.last().ms;
        int first = int(h.size()) - 1;
        while (first > 0 && h.at(first - 1).ms >= L - 3600000)
            --first;
        for (int i = first; i < h.size(); ++i) {
            const QList<double>& v = h.at(i).values;
            // A row holds twelve units for each quantity in turn, so quantity 2 of unit index 3 is
            // at 2 * 12 + 3 = 27. A row too short for that index counts as 0, while NaN is left
            // out and the line joins its neighbours.
            const double x = q * 12 + u < v.size() ? v.at(q * 12 + u) : 0.0;
            if (std::isnan(x))
                continue;
            // The date ticker of the axis expects seconds since the epoch, so milliseconds are
            // divided by 1000.
            keys << h.at(i).ms / 1000.0;
            values << x;
        }
    }
    // The limit is four points per pixel of plot width: 900 pixels allow 3600 points. The width
    // counts as at least 80.
    const int f = voltPlot->axisRect() ? qMax(80, voltPlot->axisRect()->width()) : 600;
    const int limit = voltPlot->axisRect() ? 4 * f : 2400;
    // The three curves share one key list, so they are thinned in the same groups. With 10000
    // points and a limit of 3600, k is 3 and 3334 groups remain. Each takes its first key, the
    // mean of its valid values, its lowest minimum and its highest maximum, so peaks survive. A
    // group without valid values becomes NaN.
    if (band && keys.size() > limit) {
        const int k = int(std::ceil(double(keys.size()) / limit));
        QList<double> rk, rv, rmin, rmax;
        for (int i = 0; i < keys.size(); i += k) {
            const int end = qMin(int(keys.size()), i + k);
            double sum = 0;
            int count = 0;
            double lo = std::nan(""), hi = std::nan("");
            for (int j = i; j < end; ++j) {
                if (!std::isnan(values.at(j))) {
                    sum += values.at(j);
                    ++count;
                }
                if (!std::isnan(mins.value(j, std::nan(""))) && (std::isnan(lo) || mins.at(j) < lo))
                    lo = mins.at(j);
                if (!std::isnan(maxs.value(j, std::nan(""))) && (std::isnan(hi) || maxs.at(j) > hi))
                    hi = maxs.at(j);
            }
            rk << keys.at(i);
            rv << (count ? sum / count : std::nan(""));
            rmin << lo;
            rmax << hi;
        }
        keys = rk;
        values = rv;
        mins = rmin;
        maxs = rmax;
    } else if (keys.size() > limit) {
        QList<double> outX, outY;
        decimateMinMax(keys, values, voltPlot->xAxis->range().lower, voltPlot->xAxis->range().upper, f, &outX, &outY);
        keys = outX;
        values = outY;
    }
    const QVector<double> kv(keys.begin(), keys.end());
    // The last argument tells QCustomPlot that the keys are already sorted, so they must be in
    // ascending order here.
    voltPlot->graph(0)->setData(kv, QVector<double>(values.begin(), values.end()), true);
    if (band && voltPlot->graphCount() >= 3) {
        voltPlot->graph(1)->setData(kv, QVector<double>(maxs.begin(), maxs.end()), true);
        voltPlot->graph(2)->setData(kv, QVector<double>(mins.begin(), mins.end()), true);
    }
    if (!reviewMode && !session->history.isEmpty()) {
        // The slider value is a row index into the history and is clamped in case the history is
        // shorter. Two points with the same x make the line vertical.
        const int i = qBound(0, replaySlider->value(), int(session->history.size()) - 1);
        const double x = session->history.at(i).ms / 1000.0;
        if (!trendCursor) {
            trendCursor = new QCPItemStraightLine(voltPlot);
            trendCursor->setPen(QPen(QColor(230, 80, 80), 1, Qt::DashLine));
        }
        trendCursor->point1->setCoords(x, 0);
        trendCursor->point2->setCoords(x, 1);
    }
    if (rebuilt && viewHome.contains(voltPlot))
        resetYAxis();
    else
        autoscaleY(voltPlot, false);
    replotShown(voltPlot, true);
}

// --- recording status -------------------------------------------------------------------------------

void PanelIec::syncRecordStatus()
{
    IecDiskStore* s = session->store;
    if (!recLabel)
        return;
    if (!s || !s->isOpen()) {
        recAction->setVisible(false);
        recLabel->hide();
        // -1 can't be a row count, so it marks that no count is on display.
        session->recRowsShown = -1;
        return;
    }
    const qint64 rows = s->rows();
    session->recRowsShown = rows;
    const qint64 bytes = s->fileBytes();
    // Elapsed time runs from the first stored row, or from the session's recording start while
    // there is none. It stays 0 without a start time or if the clock was set back. For example,
    // 3725 s is shown as 01:02:05.
    const qint64 start = s->firstMs() > 0 ? s->firstMs() : session->recStartMs;
    qint64 secs = 0;
    if (start >= 1)
        secs = qMax<qint64>(0, (QDateTime::currentMSecsSinceEpoch() - start) / 1000);
    const QString elapsed = QStringLiteral("%1:%2:%3")
                                .arg(secs / 3600, 2, 10, QLatin1Char('0'))
                                .arg((secs / 60) % 60, 2, 10, QLatin1Char('0'))
                                .arg(secs % 60, 2, 10, QLatin1Char('0'));
    const QString size = bytes < 1048576 ? tr("%1 KB").arg(QString::number(bytes / 1024.0, 'f', 0))
                                         : tr("%1 MB").arg(QString::number(bytes / 1048576.0, 'f', 1));
    switch (s->writeState()) {
    case 1:
        recLabel->setText(tr("Recording stopped · 4 GB limit reached · %1 records").arg(rows));
        recLabel->setStyleSheet(QStringLiteral("color:#A32D2D;"));
        break;
    case 2:
        recLabel->setText(tr("Recording failed · disk write error (acquisition unaffected)"));
        recLabel->setStyleSheet(QStringLiteral("color:#A32D2D;"));
        break;
    default: {
        QString text = tr("Recording · %1 · %2 records · %3").arg(elapsed).arg(rows).arg(size);
        if (s->lostRows() != 0)
            text += tr(" · %1 lost").arg(s->lostRows());
        recLabel->setText(text);
        recLabel->setStyleSheet(QStringLiteral("color:#5F5E5A;"));
    }
    }
    recAction->setVisible(true);
}
